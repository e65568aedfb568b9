/*
 * Adds a selection to a button and carries each change to its label and skin.
 */
#include "ui/components/TabButton.h"

#include "ui/components/DastroComponent.h"

namespace ui {

TabButton::TabButton(int width, int height, uint32_t selectedColor, uint32_t unselectedColor)
    : Button(width, height)
    , m_selectedColor(selectedColor)
    , m_unselectedColor(unselectedColor)
{
    setClassName("TabButton");
}

void TabButton::createChildren()
{
    Button::createChildren();
    _text->setTextColor(0xFFFFFF);
}

void TabButton::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    if (_text) {
        _text->setTextColor(selected ? m_selectedColor : m_unselectedColor);
        DastroComponent::getGlow(*_text);
    }
    // Stored before updateSkin(), because TabButtonSkin picks its picture by selected(); the other
    // way round it would read the former selection.
    m_selected = selected;
    setUseHandCursor(false);
    updateSkin();
}

} // namespace ui
