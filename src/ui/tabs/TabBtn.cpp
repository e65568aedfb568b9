/*
 * A tab button that shows its state only through the picture painted on it. It keeps no chosen
 * flag, so its owner has to call btnUp and btnDwon in step with the choice.
 */
#include "ui/tabs/TabBtn.h"

#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"

namespace ui {

TabBtn::TabBtn(std::string_view text, std::string name, int id)
    : Sprite("TabBtn")
    , id(id)
    , type(text)
{
    setName(std::move(name));
    label = DastroComponent::addTextField(this,
        {.text = text,
            .x = 0,
            .y = 5,
            .width = kWidth,
            .size = 18,
            .color = 0xFFFFFF,
            .autoSize = AutoSize::Center});
    setButtonMode(true);
    // Keeps the label from becoming the target of a click, so the button itself receives it.
    setMouseChildren(false);
    btnUp();
}

void TabBtn::paint(std::string_view picture)
{
    // Both states paint into the same graphics, so the previous picture goes first.
    graphics().clear();
    GDI::drawBitmap(graphics(), 0, 0, kWidth, kHeight, Toolkit::picture(picture));
}

void TabBtn::btnUp()
{
    paint("btnSkin_TABbtn_up");
}

void TabBtn::btnDwon()
{
    paint("btnSkin_TABbtn_down");
}

void TabBtn::setValue(std::string_view text)
{
    label->setText(text);
}

} // namespace ui
