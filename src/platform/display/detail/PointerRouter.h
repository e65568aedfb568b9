// The pointer's state machine for one stage: which object the pointer is
// over (out/over and roll-out/roll-over as it moves), the pressed object
// (a click needs press and release on the same target; a release anywhere,
// outside the window too, ends the press and any drag), double clicks, stray
// taps and dragging.
#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace platform::display {
class DisplayObject;
class InteractiveObject;
class Sprite;
class Stage;
} // namespace platform::display

namespace platform::display::detail {

class PointerRouter {
public:
    explicit PointerRouter(Stage& stage)
        : m_stage(stage)
    {
    }

    void move(Point stagePoint);
    void down(Point stagePoint, int64_t timeMs);
    void up(Point stagePoint, int64_t timeMs);
    void wheel(Point stagePoint, int delta);
    void leave();

    InteractiveObject* overTarget() const;
    bool buttonDown() const { return m_buttonDown; }
    Point position() const { return m_position; }
    // While a click is sent: whether its tap is the second of a quick double
    // tap at one place whose first tap clicked another object (the first tap
    // changed what stands under the pointer).
    bool clickIsStray() const { return m_strayClick; }

    void startDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds);
    void stopDrag();

private:
    void updateOver(InteractiveObject* target);
    void send(InteractiveObject* target, std::string_view type, InteractiveObject* related = nullptr,
        int delta = 0);
    void followDrag();
    std::shared_ptr<InteractiveObject> lockTarget(InteractiveObject* target) const;

    Stage& m_stage;
    Point m_position;
    bool m_buttonDown = false;
    std::weak_ptr<DisplayObject> m_over;
    std::weak_ptr<DisplayObject> m_press;
    std::weak_ptr<DisplayObject> m_lastClick;
    bool m_clicked = false;
    int64_t m_lastClickMs = 0;
    Point m_lastClickAt;
    int64_t m_pressMs = 0;
    bool m_strayClick = false;
    bool m_lastWasDouble = false;
    std::weak_ptr<DisplayObject> m_drag;
    Point m_dragOffset;
    std::optional<Rectangle> m_dragBounds;
};

} // namespace platform::display::detail
