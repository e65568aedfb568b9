/*
 * Adds one labelled input field or one picture button to a parent sprite and returns it, so the
 * screen can go on to read or wire it. Positions are in the parent's coordinates.
 */
#include "modules/phone/AccountForm.h"

#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace phone::form {

std::shared_ptr<platform::display::TextField> field(platform::display::Sprite& parent, std::string_view label,
    double y, std::string_view name, bool password, FieldPlace place)
{
    const double kFieldX = place.fieldX;
    const double kFieldWidth = place.width;
    ui::addLabel(parent, label, place.labelX, y + 4, 18, 0xFFFFFF);
    // The field's own backing, so an empty field shows where to type.
    auto back = std::make_shared<platform::display::Sprite>();
    back->graphics().beginFill(0x000000, 0.35);
    back->graphics().lineStyle(1, 0xFFFFFF, 0.5);
    back->graphics().drawRoundRect(0, 0, kFieldWidth + 12, 36, 8, 8);
    back->graphics().endFill();
    // The box reaches 6 past the text on both sides: with the default place the text spans 390 to
    // 660 and the box 384 to 666.
    back->setX(kFieldX - 6);
    back->setY(y - 2);
    // The backing is decoration only and must not take clicks. It is added before the input, so it
    // is drawn beneath it.
    back->setMouseEnabled(false);
    parent.addChild(back);
    auto input = ui::DastroComponent::addInputTextField(&parent,
        {.x = kFieldX, .y = y + 2, .width = kFieldWidth, .height = 30, .size = 18, .color = 0xFFFFFF});
    input->setName(std::string(name));
    // A password gets no character limit, since a restricted field would silently drop typed
    // characters.
    if (password)
        input->setDisplayAsPassword(true);
    else
        input->setRestrict(std::string(kNameCharacters));
    return input;
}

std::shared_ptr<ui::Button> button(platform::display::Sprite& parent, std::string_view skin,
    std::string_view label, double x, double y, std::string_view name)
{
    auto made = ui::DastroComponent::createButton(
        &parent, {.x = x, .y = y, .width = 110, .height = 48, .skin = skin, .label = label, .size = 20});
    made->setName(std::string(name));
    return made;
}

} // namespace phone::form
