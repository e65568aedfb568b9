/*
 * Walks the display tree from front to back, taking the point down into each node's own
 * coordinates and handing a Pick back up. A miss lets the search go on to the sibling beneath. A
 * target or a pass-through ends it, and a pass-through climbs until a mouse-enabled container
 * takes it.
 */
#include "platform/display/HitTest.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace platform::display {

namespace {

Pick resolveToSelf(InteractiveObject* self)
{
    return self && self->mouseEnabled() ? Pick {Pick::Kind::Target, self}
                                        : Pick {Pick::Kind::PassThrough, nullptr};
}

} // namespace

Pick pickAt(DisplayObject& node, Point parentPoint, Point stagePoint, PickFor purpose)
{
    if (!node.visible() || node.isMask())
        return {};
    const Point local = node.contentMatrix().inverted().transformPoint(parentPoint);
    if (const auto& scroll = node.scrollRect(); scroll && !scroll->contains(local.x, local.y))
        return {};
    // The mask is tested with the stage point, so it need not share this node's coordinates.
    if (const auto& mask = node.mask(); mask && !mask->hitTestPoint(stagePoint.x, stagePoint.y, true))
        return {};

    if (node.kind() != DisplayObject::Kind::Container) {
        if (!node.hitTestContent(local, true))
            return {};
        return resolveToSelf(
            node.kind() == DisplayObject::Kind::Text ? static_cast<InteractiveObject*>(&node) : nullptr);
    }

    auto& container = static_cast<DisplayObjectContainer&>(node);
    if (!container.mouseEnabled() && !container.mouseChildren())
        return {};
    auto* sprite = dynamic_cast<Sprite*>(&container);
    const bool inWheelArea = purpose == PickFor::Wheel && sprite && sprite->wheelArea()
        && sprite->wheelArea()->contains(local.x, local.y);
    // Nothing below can be hit outside the subtree's bounds (a hit area may
    // lie elsewhere).
    if (!(sprite && sprite->hitArea()) && !inWheelArea) {
        const Rectangle b = container.localBounds();
        // Written as a negated inside test so that NaN, which fails every comparison, counts as
        // outside.
        if (!(local.x >= b.left() && local.x <= b.right() && local.y >= b.top() && local.y <= b.bottom()))
            return {};
    }
    const auto& children = container.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Pick hit = pickAt(**it, local, stagePoint, purpose);
        if (hit.kind == Pick::Kind::Miss)
            continue;
        if (hit.kind == Pick::Kind::Target && container.mouseChildren())
            return hit;
        // Reached by a pass-through, or by a target while mouseChildren is off. A mouse-disabled
        // container passes the hit on to its own parent, and siblings beneath stay covered.
        return resolveToSelf(&container);
    }
    const bool ownHit = sprite && sprite->hitArea()
        ? sprite->hitArea()->hitTestPoint(stagePoint.x, stagePoint.y, true)
        : container.hitTestContent(local, true);
    if (ownHit || inWheelArea)
        return resolveToSelf(&container);
    return {};
}

} // namespace platform::display
