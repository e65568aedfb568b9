/*
 * Turns pointer positions and button changes into mouse events, focus changes, clicks and drags
 * for one stage. Moves, presses, releases and wheel turns store the position before the stage
 * looks for a target, and the out and over events go out before the event of the action itself.
 * Objects are remembered between calls as weak references and locked for use, since a listener may
 * remove or destroy them. A click links a press to its release through m_press, and what is kept
 * of it decides whether the next one is double or stray.
 */
#include "platform/display/detail/PointerRouter.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <vector>

namespace platform::display::detail {

namespace {

// The interactive objects from the target up to (not including) the stage.
std::vector<std::shared_ptr<DisplayObject>> chainOf(InteractiveObject* target, const Stage& stage)
{
    // The shared pointers keep the whole chain alive while its events are sent. The target comes
    // first, its outermost ancestor last; for the stage itself the chain is empty.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* node = target; node && node != &stage; node = node->parent())
        if (auto held = node->weak_from_this().lock())
            chain.push_back(std::move(held));
    return chain;
}

bool inChain(const std::vector<std::shared_ptr<DisplayObject>>& chain, const DisplayObject* node)
{
    return std::any_of(chain.begin(), chain.end(), [&](const auto& each) { return each.get() == node; });
}

InteractiveObject* asInteractive(const std::shared_ptr<DisplayObject>& node)
{
    return dynamic_cast<InteractiveObject*>(node.get());
}

} // namespace

std::shared_ptr<InteractiveObject> PointerRouter::lockTarget(InteractiveObject* target) const
{
    if (!target)
        return nullptr;
    return std::dynamic_pointer_cast<InteractiveObject>(target->weak_from_this().lock());
}

InteractiveObject* PointerRouter::overTarget() const
{
    auto over = m_over.lock();
    // A target taken off the stage no longer counts as under the pointer.
    if (!over || (over.get() != &m_stage && over->stage() != &m_stage))
        return nullptr;
    return dynamic_cast<InteractiveObject*>(over.get());
}

void PointerRouter::send(
    InteractiveObject* target, std::string_view type, InteractiveObject* related, int delta)
{
    // Holds the target through the dispatch. A null target, or one no shared pointer owns, gets no
    // event, so callers need not check.
    auto held = lockTarget(target);
    if (!held)
        return;
    MouseEvent event(type, m_position.x, m_position.y, m_buttonDown, delta);
    event.relatedObject = related;
    held->dispatchEvent(event);
}

void PointerRouter::updateOver(InteractiveObject* target)
{
    auto old = lockTarget(overTarget());
    if (old.get() == target)
        return;
    auto next = lockTarget(target);
    // Set before any event goes out, so a listener that asks for the over target already gets the
    // new one.
    m_over = next ? std::weak_ptr<DisplayObject>(next) : std::weak_ptr<DisplayObject>();
    const auto oldChain = chainOf(old.get(), m_stage);
    const auto newChain = chainOf(next.get(), m_stage);
    if (old)
        send(old.get(), MouseEvent::MOUSE_OUT, next.get());
    // Only objects in one chain and not the other get roll events. Moving from A to B inside a
    // common parent P rolls out of A and over B, while P hears nothing. Roll-outs run from the
    // target outwards, roll-overs from the outside in.
    for (const auto& node : oldChain)
        if (!inChain(newChain, node.get()))
            send(asInteractive(node), MouseEvent::ROLL_OUT, next.get());
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!inChain(oldChain, it->get()))
            send(asInteractive(*it), MouseEvent::ROLL_OVER, old.get());
    if (next)
        send(next.get(), MouseEvent::MOUSE_OVER, old.get());
}

void PointerRouter::move(Point stagePoint)
{
    m_position = stagePoint;
    // The dragged sprite moves first, so the hit test sees it at its new place.
    followDrag();
    InteractiveObject* target = m_stage.hitTarget(stagePoint);
    updateOver(target);
    send(target, MouseEvent::MOUSE_MOVE);
    // The pressed object goes on following the pointer, in its own coordinates, even when another
    // object is now under it.
    if (m_buttonDown)
        if (auto pressed = m_press.lock())
            if (auto* interactive = dynamic_cast<InteractiveObject*>(pressed.get()))
                interactive->pressMoveDefault(pressed->globalToLocal(stagePoint));
}

void PointerRouter::down(Point stagePoint, int64_t timeMs)
{
    m_pressMs = timeMs;
    m_position = stagePoint;
    m_buttonDown = true;
    InteractiveObject* target = m_stage.hitTarget(stagePoint);
    updateOver(target);
    auto held = lockTarget(target);
    m_press = held ? std::weak_ptr<DisplayObject>(held) : std::weak_ptr<DisplayObject>();
    // A press on the stage, on nothing, or on an object that takes no focus clears the focus. This
    // happens before MOUSE_DOWN is sent.
    if (held && held.get() != &m_stage && held->takesFocusOnPress())
        m_stage.setFocus(held.get());
    else
        m_stage.setFocus(nullptr);
    send(target, MouseEvent::MOUSE_DOWN);
    if (held)
        held->pressDefault(held->globalToLocal(stagePoint), false);
}

void PointerRouter::up(Point stagePoint, int64_t timeMs)
{
    m_position = stagePoint;
    followDrag();
    // The button state and the press are taken into locals and cleared before any event, so
    // listeners of the release already see the button up.
    const bool wasDown = m_buttonDown;
    m_buttonDown = false;
    InteractiveObject* target = m_stage.hitTarget(stagePoint);
    auto held = lockTarget(target);
    auto pressed = m_press.lock();
    m_press.reset();
    // The release ends any drag, even outside the window.
    m_drag.reset();
    updateOver(target);
    send(target, MouseEvent::MOUSE_UP);
    if (!wasDown || !held || pressed.get() != held.get())
        return;
    const bool sameTarget = m_lastClick.lock() == held;
    // The time runs from release to release. A double click cannot start another, so three quick
    // clicks on one object give CLICK, DOUBLE_CLICK, CLICK.
    const bool isDouble = held->doubleClickEnabled() && !m_lastWasDouble && sameTarget
        && timeMs - m_lastClickMs <= m_stage.doubleClickIntervalMs();
    const double dx = stagePoint.x - m_lastClickAt.x;
    const double dy = stagePoint.y - m_lastClickAt.y;
    const double slop = Stage::kDoubleTapSlop;
    // Here the time runs from the last click's release to this press. m_clicked keeps the initial
    // zero time and place from passing for a click, and a first target destroyed since then counts
    // as another object.
    m_strayClick = m_clicked && !sameTarget && m_pressMs - m_lastClickMs <= m_stage.doubleClickIntervalMs()
        && dx * dx + dy * dy <= slop * slop;
    send(held.get(), isDouble ? MouseEvent::DOUBLE_CLICK : MouseEvent::CLICK);
    m_strayClick = false;
    m_lastWasDouble = isDouble;
    m_lastClick = held;
    m_clicked = true;
    m_lastClickMs = timeMs;
    m_lastClickAt = stagePoint;
    // The second click of a double click sends its event but skips the default action.
    if (!isDouble)
        held->clickDefault(held->globalToLocal(stagePoint));
}

void PointerRouter::wheel(Point stagePoint, int delta)
{
    m_position = stagePoint;
    updateOver(m_stage.hitTarget(stagePoint));
    // The wheel has its own hit test, so its target can differ from the object the pointer is
    // over.
    send(m_stage.hitTarget(stagePoint, PickFor::Wheel), MouseEvent::MOUSE_WHEEL, nullptr, delta);
}

// Only the over state ends here; the press and any drag last until the release.
void PointerRouter::leave()
{
    updateOver(nullptr);
}

void PointerRouter::startDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds)
{
    auto held = sprite.weak_from_this().lock();
    if (!held || !sprite.parent())
        return;
    m_drag = held;
    // Bounds that are not finite are dropped, leaving the drag unlimited.
    m_dragBounds = bounds && bounds->isFinite() ? bounds : std::nullopt;
    const Point inParent = sprite.parent()->globalToLocal(m_position);
    // Kept in the parent's coordinates: a sprite at x 40 grabbed at 50 has offset -10, so a
    // pointer at 70 puts it at 60. With lockCenter the sprite's own origin sits on the pointer.
    m_dragOffset = lockCenter ? Point {0, 0} : Point {sprite.x() - inParent.x, sprite.y() - inParent.y};
}

void PointerRouter::stopDrag()
{
    m_drag.reset();
}

void PointerRouter::followDrag()
{
    auto dragged = m_drag.lock();
    if (!dragged || !dragged->parent())
        return;
    const Point inParent = dragged->parent()->globalToLocal(m_position);
    double x = inParent.x + m_dragOffset.x;
    double y = inParent.y + m_dragOffset.y;
    if (m_dragBounds) {
        const Rectangle& b = *m_dragBounds;
        // The edges are sorted because std::clamp needs low before high: left 100 and right 20
        // limit x to 20 to 100.
        x = std::clamp(x, std::min(b.left(), b.right()), std::max(b.left(), b.right()));
        y = std::clamp(y, std::min(b.top(), b.bottom()), std::max(b.top(), b.bottom()));
    }
    dragged->setX(x);
    dragged->setY(y);
}

} // namespace platform::display::detail
