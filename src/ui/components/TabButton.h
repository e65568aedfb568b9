// A tab's button: its skin shows the selected or the plain picture, its
// label takes the selected or unselected colour when the selection changes
// (white until the first change).
#pragma once

#include "ui/components/Button.h"

#include <cstdint>

namespace ui {

class TabButton : public Button {
public:
    TabButton(int width, int height, uint32_t selectedColor, uint32_t unselectedColor);

    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    // The tab that owns the button (set by the tab; not owned here).
    void* tab = nullptr;

protected:
    void createChildren() override;

private:
    bool m_selected = false;
    uint32_t m_selectedColor;
    uint32_t m_unselectedColor;
};

} // namespace ui
