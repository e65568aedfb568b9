/*
 * Turns a button's state into a library picture name and shows that picture. Setting the state
 * only stores it: the picture changes at the next update(), which reads the state, or a tab
 * button's selected flag, afresh. Width and height are ignored.
 */
#include "ui/components/Skins.h"

#include "ui/components/TabButton.h"
#include "ui/components/Toolkit.h"

namespace ui {

BitmapSkin::BitmapSkin(UIComponent* component)
    : m_component(component)
{
    setClassName("BitmapSkin");
}

void BitmapSkin::update(int, int)
{
}

void BitmapSkin::show(std::string name)
{
    // Looked up before the name is moved from.
    setBitmapData(Toolkit::picture(name));
    m_shownPicture = std::move(name);
}

ButtonSkin::ButtonSkin(UIComponent* component, std::string key)
    : BitmapSkin(component)
    , m_key(std::move(key))
{
}

void ButtonSkin::update(int, int)
{
    // Any state but mouseDown, hovering included, gives the "_up" picture.
    show("btnSkin_" + m_key + (state() == SkinState::mouseDown ? "_down" : "_up"));
}

void ButtonSkinEx::update(int, int)
{
    const char* suffix = "_up";
    if (state() == SkinState::mouseOver)
        suffix = "_over";
    else if (state() == SkinState::mouseDown)
        suffix = "_down";
    show("btnSkin_" + key() + suffix);
}

TabButtonSkin::TabButtonSkin(TabButton* button, std::string key)
    : BitmapSkin(button)
    , m_button(button)
    , m_key(std::move(key))
{
}

void TabButtonSkin::update(int, int)
{
    show("tabBtn_" + m_key + (m_button && m_button->selected() ? "_selected" : "_up"));
}

} // namespace ui
