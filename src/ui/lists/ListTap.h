// The tap test of a button inside a scrolling list: the list scrolls by
// dragging, so a press and a release on the button count as a tap only when
// the pointer moved less than 10 px on each axis between them (measured in
// ROW's coordinates).
//
//   m_taps.watch(*btn_look, *this, [this] { m_list.dispatchEvent(PlayerEvent(PLAYERLIST, m_entry)); });
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/MouseEvent.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class ListTap {
public:
    static constexpr double kSlop = 10;

    // Calls ON_TAP for each tap of BUTTON; both must outlive this.
    void watch(
        platform::EventDispatcher& button, platform::display::DisplayObject& row, std::function<void()> onTap)
    {
        auto press = std::make_shared<Press>();
        m_ears.push_back(button.addEventListener<platform::display::MouseEvent>(
            platform::display::MouseEvent::MOUSE_DOWN, [press, &row](platform::display::MouseEvent& event) {
                const auto at = row.globalToLocal({event.stageX(), event.stageY()});
                *press = {true, at.x, at.y};
            }));
        m_ears.push_back(
            button.addEventListener<platform::display::MouseEvent>(platform::display::MouseEvent::MOUSE_UP,
                [press, &row, onTap = std::move(onTap)](platform::display::MouseEvent& event) {
                    if (!press->waiting)
                        return;
                    press->waiting = false;
                    const auto at = row.globalToLocal({event.stageX(), event.stageY()});
                    if (std::abs(at.x - press->x) >= kSlop || std::abs(at.y - press->y) >= kSlop)
                        return;
                    onTap();
                }));
    }

private:
    struct Press {
        bool waiting = false;
        double x = 0;
        double y = 0;
    };
    std::vector<platform::ListenerToken> m_ears;
};

} // namespace ui
