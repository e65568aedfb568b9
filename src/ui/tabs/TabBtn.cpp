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
    label = DastroComponent::addTextField(this, 0xFFFFFF, text, 0, 5, kWidth, 18, false, "center");
    setButtonMode(true);
    setMouseChildren(false);
    btnUp();
}

void TabBtn::paint(std::string_view picture)
{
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
