#include "ui/boxes/Alert.h"

#include "shell/language/LanguageRunner.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"

namespace ui {
namespace {

std::string text(std::string_view key)
{
    return shell::LanguageRunner::getLanguageText(key);
}

constexpr double kButtonY = 220;

} // namespace

Alert::Alert(std::string_view qualifiedName)
    : Canvas(qualifiedName)
{
    GDI::drawBitmap(graphics(), 0, 0, kWidth, kHeight, Toolkit::picture("alert_prompt"));
    txt_title = DastroComponent::addTextField(this,
        {.x = 230, .y = 10, .width = 129, .size = 25, .color = kTextColor, .autoSize = AutoSize::Center});
    txt_title->setName("txt_title");
    txt_message = DastroComponent::addMultiLineTextField(this,
        {.x = 37,
            .y = 110,
            .width = 488,
            .height = 161,
            .size = 30,
            .color = kTextColor,
            .align = Align::Center,
            .type = FieldType::Dynamic});
    txt_message->setName("txt_message");
    txt_message->setSelectable(false);
}

std::shared_ptr<Button> Alert::addButton(
    double x, std::string_view skinKey, std::string_view label, double size)
{
    auto button = DastroComponent::createButton(this,
        {.x = x,
            .y = kButtonY,
            .width = 166,
            .height = 53,
            .skin = skinKey,
            .label = label,
            .size = size,
            .color = 0x000000});
    return button;
}

void Alert::setMessage(std::string_view message)
{
    txt_message->setText(message);
    const double height = txt_message->textHeight();
    if (scroll) {
        const bool scrolls = height > kScrollAbove;
        txt_message->setVisible(!scrolls);
        scroll->setVisible(scrolls);
        if (scrolls) {
            txt_mess->setText(message);
            txt_mess->setHeight(txt_mess->textHeight() + 2 * platform::display::TextField::kGutter);
            auto content = std::make_shared<platform::display::Sprite>();
            content->addChild(txt_mess);
            scroll->addContainer(content);
        }
    }
    txt_message->setY(height > kRaiseAbove ? 83 : 110);
}

void Alert::setTitle(std::string_view title)
{
    txt_title->setText(title);
}

messageAlert::messageAlert()
    : Alert(kQualifiedName)
{
    scroll = std::make_shared<MessageScroll>(490, 125, 462, 4, 123);
    scroll->setName("scroll");
    scroll->setX(45);
    scroll->setY(69);
    scroll->setVisible(false);
    addChild(scroll);
    txt_mess = DastroComponent::addMultiLineTextField(nullptr,
        {.x = 0,
            .y = 0,
            .width = 470,
            .height = 1,
            .size = 30,
            .color = kTextColor,
            .type = FieldType::Dynamic});
    txt_mess->setName("txt_mess");
    btn_ok = addButton(200, "tanChuKuang", text("QUE_DING"), 18);
    btn_ok->setName("btn_ok");
}

ConfimAndCancelAlert::ConfimAndCancelAlert(
    std::optional<std::string> okLabel, std::optional<std::string> cancelLabel)
    : Alert(kQualifiedName)
{
    btn_ok = addButton(37, "tanChuKuang", okLabel ? *okLabel : text("yes"), 24);
    btn_ok->setName("btn_ok");
    btn_cancel = addButton(367, "tanChuClear", cancelLabel ? *cancelLabel : text("no"), 24);
    btn_cancel->setName("btn_cancel");
}

YesNoAndCancelAlert::YesNoAndCancelAlert()
    : Alert(kQualifiedName)
{
    btn_ok = addButton(27, "tanChuKuang", text("yes"), 18);
    btn_ok->setName("btn_ok");
    btn_cancel = addButton(202, "tanChuClear", text("no"), 18);
    btn_cancel->setName("btn_cancel");
    btn_guanbi = addButton(377, "tanChuClear", text("quxiao"), 18);
    btn_guanbi->setName("btn_guanbi");
}

} // namespace ui
