/*
 * Ties a handle to a content object so that moving one moves the other. update() works out the
 * handle's height and lowest place, on which the later moves rely. setY and a handle drag then go
 * from handle to content, while the arrows, the wheel and update() go from content to handle
 * through setHandlerPosition. Both directions count from m_y0, the target's y at construction. A
 * drag listens on the stage until stopDrag.
 */
#include "ui/lists/ScrollSpriteBar.h"

#include "platform/display/Stage.h"
#include "shell/records/GameConfig.h"
#include "ui/components/GDI.h"

#include <algorithm>
#include <cmath>

namespace ui {

using platform::display::MouseEvent;
using platform::display::Sprite;

namespace {

std::shared_ptr<Sprite> arrow(const char* picture)
{
    auto sprite = std::make_shared<Sprite>();
    GDI::drawBitmap(sprite->graphics(), 0, 0, 21, 20, Toolkit::picture(picture));
    sprite->setButtonMode(true);
    return sprite;
}

} // namespace

// The target's present y is taken as its start, so it has to stand at its top position when the
// bar is made.
ScrollSpriteBar::ScrollSpriteBar(
    platform::display::DisplayObject* target, int scrollHeight, double contentHeight)
    : Sprite("ScrollSpriteBar")
    , m_target(target)
    , m_y0(target->y())
    , m_scrollHeight(scrollHeight)
    , m_up(arrow("scroll_up_1"))
    , m_down(arrow("scroll_down_1"))
    , m_handle(std::make_shared<Sprite>())
{
    m_up->setName("scrollUp");
    m_down->setName("scrollDown");
    m_handle->setName("scrollHandle");
    m_down->setY(scrollHeight - 20);
    m_handle->setButtonMode(true);
    update(contentHeight);
    if (shell::GameConfig::client == 0) {
        m_up->addEventListener(MouseEvent::CLICK, this, &ScrollSpriteBar::onUpClick);
        m_down->addEventListener(MouseEvent::CLICK, this, &ScrollSpriteBar::onDownClick);
        m_handle->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollSpriteBar::dragHandler);
    }
}

ScrollSpriteBar::~ScrollSpriteBar()
{
    // The stage listeners of a drag point at this object, so they must go before it does.
    stopDrag();
}

void ScrollSpriteBar::update(double contentHeight)
{
    const double measured = contentHeight == -1 ? m_target->height() : contentHeight;
    m_contentHeight = std::isfinite(measured) ? int(std::trunc(measured)) : 0;
    const double S = m_scrollHeight;
    // For S = 415 and H = 1000, h is 0.415 x 373 = 154.8 and y2 becomes 238. S is a double, so an
    // H of 0 gives infinity, which the next test turns into 0.
    double h = S / m_contentHeight * (S - 42);
    if (!std::isfinite(h))
        h = 0;
    if (h < kMinHandle)
        h = kMinHandle;
    // The upper bound comes last and so wins on a short bar: S = 60 gives 18, not 28.
    if (h > S - 42)
        h = S - 42;
    m_handleHeight = h;
    drawHandle();
    m_bottom = int(std::trunc((S - 20) - h - 2));
    setHandlerPosition();

    graphics().clear();
    // Taken off first so that a repeated update() adds them again in the same order, or leaves
    // them off if the content now fits.
    for (auto* piece : {m_up.get(), m_handle.get(), m_down.get()}) {
        if (piece->parent() == this)
            removeChild(piece);
    }
    if (m_contentHeight > m_scrollHeight) {
        drawTrack();
        addChild(m_up);
        m_handle->setX(0);
        addChild(m_handle);
        addChild(m_down);
    }
}

void ScrollSpriteBar::drawTrack()
{
    auto& g = graphics();
    const double S = m_scrollHeight;
    GDI::drawBitmap(g, 0, 8, 20, 14, Toolkit::picture("scroll_Backer_up_1"));
    GDI::drawBitmap(g, 0, 22, 20, S - 56, Toolkit::picture("scroll_Backer_center_1"));
    GDI::drawBitmap(g, 0, S - 34, 20, 14, Toolkit::picture("scroll_Backer_down_1"));
}

void ScrollSpriteBar::drawHandle()
{
    auto& g = m_handle->graphics();
    const double h = m_handleHeight;
    g.clear();
    GDI::drawBitmap(g, 2, 0, 16, 14, Toolkit::picture("scroll_handler_up_1"));
    GDI::drawBitmap(g, 2, 14, 16, h - 28, Toolkit::picture("scroll_handler_center_1"));
    // This mark sits at h / 2 - 4. At a height of 28 the stretched middle piece shrinks to nothing
    // and the two 14 px ends meet.
    GDI::drawBitmap(g, 6, 14 + (h - 28) / 2 - 4, 8, 10, Toolkit::picture("scroll_handler_center_2"));
    GDI::drawBitmap(g, 2, h - 14, 16, 14, Toolkit::picture("scroll_handler_down_1"));
}

double ScrollSpriteBar::getY() const
{
    return m_handle->y();
}

void ScrollSpriteBar::setY(double y)
{
    if (!std::isfinite(y))
        return;
    // The limits are compared first because m_bottom may be no greater than 20; clamping to it
    // could then put the handle above its top place.
    m_handle->setY(m_bottom <= kTop ? kTop : std::min(std::max(y, double(kTop)), double(m_bottom)));
    contentFromHandle();
}

void ScrollSpriteBar::contentFromHandle()
{
    // Content only a pixel or two taller than S leaves the handle no room
    // (y2 = 20): that is the top, not 0/0.
    const double range = m_bottom - kTop;
    const double overflow = m_contentHeight - m_scrollHeight;
    if (range <= 0 || overflow <= 0) {
        m_target->setY(m_y0);
        return;
    }
    // With S = 415 and H = 1000 the range is 218 and the overflow 585: a handle at 129 is halfway,
    // so the content stands 292.5 px above its start.
    m_target->setY(m_y0 - (m_handle->y() - kTop) / range * overflow);
}

// The reverse of contentFromHandle, and it leaves the content alone. Content resting below its
// start works out at less than 20, which the clamp holds at 20.
void ScrollSpriteBar::setHandlerPosition()
{
    const double overflow = m_contentHeight - m_scrollHeight;
    double y = kTop;
    if (overflow > 0)
        y = kTop - (m_target->y() - m_y0) / overflow * (m_bottom - kTop);
    m_handle->setY(m_bottom <= kTop ? kTop : std::min(std::max(y, double(kTop)), double(m_bottom)));
}

bool ScrollSpriteBar::scrollLines(int lines)
{
    const double overflow = m_contentHeight - m_scrollHeight;
    if (!(overflow > 0) || lines == 0)
        return false;
    const double from = m_target->y();
    // The overflow test above keeps the bounds in order, as std::clamp requires. Content 10 px
    // above its start moves just those 10 for one line up, and the next call returns false.
    const double to = std::clamp(from + lines * kStep, m_y0 - overflow, m_y0);
    if (to == from)
        return false;
    m_target->setY(to);
    setHandlerPosition();
    return true;
}

void ScrollSpriteBar::removeEvents()
{
    m_up->removeEventListener(MouseEvent::CLICK, this, &ScrollSpriteBar::onUpClick);
    m_down->removeEventListener(MouseEvent::CLICK, this, &ScrollSpriteBar::onDownClick);
    m_handle->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollSpriteBar::dragHandler);
}

// With 50 px of overflow two clicks move the content 38 px; a third does nothing, as just 12 px
// are left.
void ScrollSpriteBar::onDownClick(MouseEvent&)
{
    // Only whole steps: the last stretch is reached by dragging the handle.
    if (m_target->y() > m_y0 - m_contentHeight + m_scrollHeight + kStep)
        m_target->setY(m_target->y() - kStep);
    setHandlerPosition();
}

void ScrollSpriteBar::onUpClick(MouseEvent&)
{
    // Not clamped: it may come to rest up to 18 px below its start.
    if (m_target->y() < m_y0)
        m_target->setY(m_target->y() + kStep);
    setHandlerPosition();
}

double ScrollSpriteBar::pointerY() const
{
    const auto* stage = this->stage();
    if (!stage)
        return m_handle->y();
    return globalToLocal(stage->pointerPosition()).y;
}

void ScrollSpriteBar::dragHandler(MouseEvent&)
{
    auto* stage = this->stage();
    if (!stage)
        return;
    stopDrag();
    // Keeps the grip: a press 7 px below the handle's top stays 7 px below it, so the handle does
    // not jump to the pointer.
    m_dragOffset = pointerY() - m_handle->y();
    m_dragStage = stage->weak_from_this();
    stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollSpriteBar::onStageMove);
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollSpriteBar::onStageUp);
}

void ScrollSpriteBar::onStageMove(MouseEvent&)
{
    m_handle->setX(0);
    setY(pointerY() - m_dragOffset);
}

void ScrollSpriteBar::onStageUp(MouseEvent&)
{
    stopDrag();
}

void ScrollSpriteBar::stopDrag()
{
    // The stage is held weakly, so one already gone is skipped, and a second call finds nothing to
    // undo.
    auto stage = m_dragStage.lock();
    m_dragStage.reset();
    if (!stage)
        return;
    stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollSpriteBar::onStageMove);
    stage->removeEventListener(MouseEvent::MOUSE_UP, this, &ScrollSpriteBar::onStageUp);
}

} // namespace ui
