/*
 * Builds a box with an input field and two buttons over a background picture. The picture comes
 * through a shared loader, which has to be registered before the box is made, as the constructor
 * asks for it once. The box listens for being put on stage and then gives the field the keyboard
 * focus.
 */
#include "ui/boxes/AlertInputTxt.h"

#include "platform/display/Stage.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/GameConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace ui {
namespace {

BitmapDataLoader*& loaderSlot()
{
    static BitmapDataLoader* loader = nullptr;
    return loader;
}

} // namespace

void AlertInputTxt::setBitmapLoader(BitmapDataLoader* loader)
{
    // The pointer is kept without ownership, so the loader must stay alive while boxes can still
    // be made.
    loaderSlot() = loader;
}

AlertInputTxt::AlertInputTxt()
{
    setClassName("AlertInputTxt");
    background = std::make_shared<MxBitmap>();
    addChild(background);
    if (auto* loader = loaderSlot())
        loader->load(shell::GameConfig::resourcePath + kBackground, background);
    txt_message = DastroComponent::addMultiLineTextField(this,
        {.x = 25,
            .y = 67,
            .width = 460,
            .height = 161,
            .size = 18,
            .color = 0x3C4360,
            .type = FieldType::Input});
    txt_message->setName("txt_message");
    txt_message->setMouseEnabled(true);
    txt_message->setMaxChars(40);
    // Added after the field, whose area (y 67 to 228) covers the button's, so that the button lies
    // on top.
    btn_ok = DastroComponent::createButton(this,
        {.x = 227,
            .y = 157,
            .width = 69,
            .height = 25,
            .skin = "zhuanjia",
            .label = shell::LanguageRunner::getLanguageText("QUE_DING"),
            .size = 18,
            .color = 0x000000});
    btn_ok->setName("btn_ok");
    btn_clear = DastroComponent::createButton(
        this, {.x = 450, .y = 10, .width = 43, .height = 36, .skin = "Vkclose", .label = "", .size = 20});
    btn_clear->setName("btn_clear");
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &AlertInputTxt::onAddedToStage);
}

void AlertInputTxt::onAddedToStage(platform::Event& event)
{
    if (event.target() == this && stage())
        stage()->setFocus(txt_message.get());
}

} // namespace ui
