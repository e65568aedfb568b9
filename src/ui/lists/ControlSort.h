// Lays a set of controls (the main screen's shortcut buttons) in a row from
// a starting point, forwards or backwards along x or y; past ten controls
// the rest go 85 px lower, each under the control ten before it.
//
//   ControlSort bar(buttons, 5, "x", false);   // grows leftwards
//   bar.x = 830; bar.y = 560; bar.update();
#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class ControlSort {
public:
    using Controls = std::vector<std::shared_ptr<platform::display::DisplayObject>>;

    ControlSort(Controls controls, int space, std::string axis = "x", bool forward = true);

    void update();
    // Takes every occurrence out of the row (not off the display) and lays
    // the rest out again.
    void removeBtn(const platform::display::DisplayObject* button);

    const Controls& controls() const { return m_controls; }

    int x = 0;
    int y = 0;

private:
    Controls m_controls;
    int m_space;
    bool m_alongX;
    int m_direction;
};

} // namespace ui
