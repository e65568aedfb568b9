// The vertical bar of a ScrollSpriteContainer: up and down arrows, a track
// and a handle whose height shows how much of the content fits. It moves
// its target (the content holder) between the target's start y0 and
// y0 - (content height - S). On the web edition the arrows step 19 px and
// the handle drags; on phones the bar only shows the position.
//
// Geometry (S = scroll height, H = content height): handle height
// h = S / H x (S - 42) within [28, S - 42]; the handle runs from 20 to
// y2 = int(S - 22 - h). Content not taller than S shows no bar at all.
#pragma once

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace ui {

class ScrollSpriteBar : public platform::display::Sprite {
public:
    static constexpr int kTop = 20;
    static constexpr double kStep = 19;
    static constexpr double kMinHandle = 28;

    // TARGET is moved, not owned; it must outlive the bar (the container
    // owns both).
    ScrollSpriteBar(
        platform::display::DisplayObject* target, int scrollHeight = 100, double contentHeight = -1);
    ~ScrollSpriteBar() override;

    // Measures (or takes) the content height and redraws; -1 measures the target.
    void update(double contentHeight = -1);
    double getY() const;
    // Clamps to [20, y2], moves the handle there and the content to match.
    void setY(double y);
    // Moves the handle to match the content.
    void setHandlerPosition();
    // The mouse wheel: moves the content LINES x 19 px (positive: towards
    // its top) within its range, on every edition. False when it could not
    // move, so a scroller around it may take the wheel instead.
    bool scrollLines(int lines);
    // The arrows and the handle stop taking input.
    void removeEvents();
    // Starts a handle drag (the handle's press listener).
    void dragHandler(platform::display::MouseEvent& press);

    int scrollHeight() const { return m_scrollHeight; }
    int contentHeight() const { return m_contentHeight; }
    double handleHeight() const { return m_handleHeight; }
    int bottomLimit() const { return m_bottom; }
    double startY() const { return m_y0; }
    // Whether the arrows and the handle are shown (content taller than S).
    bool shown() const { return m_handle->parent() == this; }

    const std::shared_ptr<platform::display::Sprite>& upArrow() const { return m_up; }
    const std::shared_ptr<platform::display::Sprite>& downArrow() const { return m_down; }
    const std::shared_ptr<platform::display::Sprite>& handle() const { return m_handle; }

private:
    void drawHandle();
    void drawTrack();
    void contentFromHandle();
    void onUpClick(platform::display::MouseEvent& event);
    void onDownClick(platform::display::MouseEvent& event);
    void onStageMove(platform::display::MouseEvent& event);
    void onStageUp(platform::display::MouseEvent& event);
    double pointerY() const;
    void stopDrag();

    platform::display::DisplayObject* m_target;
    double m_y0;
    int m_scrollHeight;
    int m_contentHeight = 0;
    double m_handleHeight = kMinHandle;
    int m_bottom = kTop;
    double m_dragOffset = 0;
    std::weak_ptr<platform::display::DisplayObject> m_dragStage;
    std::shared_ptr<platform::display::Sprite> m_up;
    std::shared_ptr<platform::display::Sprite> m_down;
    std::shared_ptr<platform::display::Sprite> m_handle;
};

} // namespace ui
