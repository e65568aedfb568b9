#include "platform/render/Backing.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform::render {

using namespace display;

namespace {

DisplayObject* firstChangeBelow(DisplayObjectContainer& parent)
{
    for (const auto& child : parent.children()) {
        if (!child->needsRender())
            continue;
        // A node's own change comes before its children's; a container
        // whose children came or went, with none of them changed, is where
        // the change lies.
        if (child->selfDirty() || child->kind() != DisplayObject::Kind::Container)
            return child.get();
        DisplayObject* below = firstChangeBelow(static_cast<DisplayObjectContainer&>(*child));
        return below ? below : child.get();
    }
    return nullptr;
}

// How many ancestors NODE has.
int depthOf(const DisplayObject* node)
{
    int depth = 0;
    for (; node->parent(); node = node->parent())
        ++depth;
    return depth;
}

} // namespace

DisplayObject* Backing::firstChange(Stage& stage)
{
    return stage.needsRender() ? firstChangeBelow(stage) : nullptr;
}

bool Backing::drawnBefore(const DisplayObject& a, const DisplayObject& b)
{
    // Up from the deeper of the two to the other's depth, then up from both
    // to the children of their common parent (asked every frame: no lists).
    const int depthA = depthOf(&a);
    const int depthB = depthOf(&b);
    const DisplayObject* up = &a;
    const DisplayObject* down = &b;
    for (int d = depthA; d > depthB; --d)
        up = up->parent();
    for (int d = depthB; d > depthA; --d)
        down = down->parent();
    if (up == down)
        return depthB > depthA; // A holds B; B holding A, or the same node, is not before
    while (up->parent() != down->parent()) {
        up = up->parent();
        down = down->parent();
    }
    const auto* parent = static_cast<const DisplayObjectContainer*>(up->parent());
    if (!parent)
        return false; // two trees
    return parent->getChildIndex(up) < parent->getChildIndex(down);
}

const DisplayObject* Backing::drawnJustBefore(const DisplayObject& node)
{
    const auto* parent = static_cast<const DisplayObjectContainer*>(node.parent());
    if (!parent)
        return nullptr;
    const int at = parent->getChildIndex(&node);
    if (at <= 0)
        return parent;
    const DisplayObject* last = parent->getChildAt(at - 1);
    while (last->kind() == DisplayObject::Kind::Container
        && static_cast<const DisplayObjectContainer*>(last)->numChildren() > 0) {
        const auto* container = static_cast<const DisplayObjectContainer*>(last);
        last = container->getChildAt(container->numChildren() - 1);
    }
    return last;
}

bool Backing::drawnStraight(const DisplayObject& node)
{
    for (const DisplayObject* at = node.parent(); at && at->parent(); at = at->parent())
        if (!at->visible() || at->alpha() < 1 || at->mask() || at->isMask() || !at->filters().empty()
            || at->cacheAsBitmap() || at->scrollRect())
            return false;
    return node.stage() != nullptr;
}

std::vector<int> Backing::pathTo(const DisplayObject& node)
{
    std::vector<int> path;
    for (const DisplayObject* at = &node; at->parent(); at = at->parent())
        path.push_back(static_cast<const DisplayObjectContainer*>(at->parent())->getChildIndex(at));
    return path;
}

bool Backing::standsWhereItStood(const DisplayObject& node) const
{
    // The path kept runs from the node up: compared level by level while
    // walking up, with no list made (every frame asks).
    size_t level = 0;
    for (const DisplayObject* at = &node; at->parent(); at = at->parent(), ++level)
        if (level >= m_path.size()
            || static_cast<const DisplayObjectContainer*>(at->parent())->getChildIndex(at) != m_path[level])
            return false;
    return level == m_path.size();
}

void Backing::check(DisplayObject* first, bool lost)
{
    if (!holds())
        return;
    const std::shared_ptr<DisplayObject> node = m_node.lock();
    // Nothing drawn before the node changed, and it stands where it stood
    // among its ancestors' children (none went from before it to after).
    if (lost || !node || !node->stage() || (first && first != node.get() && !drawnBefore(*node, *first))
        || !standsWhereItStood(*node) || !drawnStraight(*node))
        drop();
}

bool Backing::wanted(DisplayObject* first)
{
    const bool again = first && m_lastFirst.lock().get() == first;
    m_firstAgain = again ? m_firstAgain + 1 : 1;
    m_lastFirst = first ? first->weak_from_this() : std::weak_ptr<DisplayObject> {};
    return again && m_firstAgain >= kAnimatedFrames && !holds() && m_declined.lock().get() != first
        && drawnStraight(*first);
}

void Backing::keep(DisplayObject& node, std::unique_ptr<RenderTarget> pixels)
{
    m_node = node.weak_from_this();
    m_path = pathTo(node);
    m_pixels = std::move(pixels);
    const PixelBox whole {0, 0, m_pixels->width(), m_pixels->height()};
    m_raster = {m_pixels->surface(), 0, 0, 0, 0, whole, whole, false, {}, {}};
}

void Backing::decline()
{
    m_declined = m_node;
    drop();
}

void Backing::drop()
{
    m_pixels.reset();
    m_raster = {};
    m_node.reset();
    m_path.clear();
}

} // namespace platform::render
