// Pointer events on the display tree. Local coordinates are the current
// target's, filled in as the event travels; stage coordinates stay fixed.
#pragma once

#include "platform/core/Event.h"

#include <string_view>

namespace platform::display {

class InteractiveObject;

class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view DOUBLE_CLICK = "doubleClick";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";

    // Roll-over and roll-out do not bubble; every other mouse event does.
    explicit MouseEvent(
        std::string_view type, double stageX = 0, double stageY = 0, bool buttonDown = false, int delta = 0);

    double stageX() const { return m_stageX; }
    double stageY() const { return m_stageY; }
    // In the current target's coordinates (the target's before dispatch).
    double localX() const { return m_localX; }
    double localY() const { return m_localY; }
    void setLocal(double x, double y)
    {
        m_localX = x;
        m_localY = y;
    }
    bool buttonDown() const { return m_buttonDown; }
    int delta() const { return m_delta; }
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
    // The object the pointer came from (over) or went to (out).
    InteractiveObject* relatedObject = nullptr;

private:
    double m_stageX;
    double m_stageY;
    double m_localX = 0;
    double m_localY = 0;
    bool m_buttonDown;
    int m_delta;
};

} // namespace platform::display
