/*
 * Keeps an ordered list of owned children and moves nodes between parents while telling listeners
 * about it. Adding links the node into the list, hands it the stage and marks it dirty before any
 * event goes out. Removing runs the events first and unlinks afterwards, in detach. Listeners may
 * change the tree in the middle of either, so each step after an event looks at parent() again and
 * works on a shared pointer taken beforehand.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/core/Log.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace platform::display {

namespace {

// Every node of a subtree, parents first, so stage events reach the outer
// nodes before the inner ones (as Flash sends them).
void collectSubtree(
    const std::shared_ptr<DisplayObject>& node, std::vector<std::shared_ptr<DisplayObject>>& out)
{
    // Held by shared pointer, so a listener that drops a node cannot free it before its turn.
    out.push_back(node);
    if (node->kind() == DisplayObject::Kind::Container)
        for (const auto& child : static_cast<DisplayObjectContainer&>(*node).children())
            collectSubtree(child, out);
}

// The list is complete before the first event goes out, so listeners may add or remove children
// without upsetting the walk. Each node gets an Event of its own.
void sendToSubtree(const std::shared_ptr<DisplayObject>& node, std::string_view type)
{
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    collectSubtree(node, nodes);
    for (const auto& each : nodes) {
        Event event(type);
        each->dispatchEvent(event);
    }
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer()
{
    for (const auto& child : m_children)
        child->setParent(nullptr);
}

DisplayObject* DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child)
{
    // For a node already here the last slot is one lower, since setChildIndex takes it out before
    // putting it back: with 3 children the top is index 2, not 3.
    const int top = numChildren() - (child && child->parent() == this ? 1 : 0);
    return addChildAt(std::move(child), top);
}

DisplayObject* DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    if (!child) {
        log::warn("display", "addChild: no child given");
        return nullptr;
    }
    // A cycle would make the recursive walks over children, such as setStageRecursive, run without
    // end.
    if (child.get() == this || child->isAncestorOf(this)) {
        log::warn("display", "addChild: '", child->name(), "' would become its own descendant");
        return nullptr;
    }
    // A node already here is only reordered: no events are sent, and an index outside the list
    // leaves it where it was.
    if (child->parent() == this) {
        setChildIndex(child.get(), index);
        return child.get();
    }
    if (index < 0 || index > numChildren()) {
        log::warn("display", "addChildAt: index ", index, " out of range");
        return nullptr;
    }
    if (DisplayObjectContainer* old = child->parent()) {
        old->removeChild(child.get());
        // A listener of the removal may have put it somewhere else again.
        if (child->parent())
            return nullptr;
        // Removal listeners may also have taken children from this container: index 3 of 3 becomes
        // 2 when one has gone.
        index = std::min(index, numChildren());
    }
    // List, parent and stage are all set before announceAdded, so listeners see the node in its
    // final place.
    m_children.insert(m_children.begin() + index, child);
    child->setParent(this);
    if (stage())
        child->setStageRecursive(stage());
    child->invalidate();
    announceAdded(*child);
    return child.get();
}

void DisplayObjectContainer::announceAdded(DisplayObject& child)
{
    // A listener may remove the child, and the list may hold its last reference.
    std::shared_ptr<DisplayObject> keep = childPtr(&child);
    if (!keep)
        return;
    Event added(Event::ADDED, Bubbles::Yes);
    keep->dispatchEvent(added);
    // The stage event goes out only if the ADDED listeners left the child here.
    if (stage() && keep->parent() == this)
        sendToSubtree(keep, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child)
{
    if (!child || child->parent() != this)
        return nullptr;
    std::shared_ptr<DisplayObject> keep = childPtr(child);
    if (!keep)
        return nullptr;
    // Reached when a listener of the removal below removes the child again. It is detached at
    // once, and the outer call then finds another parent() and skips its own detach.
    if (keep->m_leaving) {
        detach(*keep);
        return keep;
    }
    // Flash tells the child before it leaves.
    keep->m_leaving = true;
    Event removed(Event::REMOVED, Bubbles::Yes);
    keep->dispatchEvent(removed);
    if (keep->stage() && keep->parent() == this)
        sendToSubtree(keep, Event::REMOVED_FROM_STAGE);
    keep->m_leaving = false;
    // A listener may already have moved or removed it.
    if (keep->parent() == this)
        detach(*keep);
    return keep;
}

// Unlinks without sending events. The area last drawn is handed to the stage first, because the
// bounds are cleared right after.
void DisplayObjectContainer::detach(DisplayObject& child)
{
    auto it = std::find_if(
        m_children.begin(), m_children.end(), [&](const auto& each) { return each.get() == &child; });
    if (it == m_children.end())
        return;
    if (Stage* s = stage())
        s->addDamage(child.lastDrawnBounds);
    // Off the screen now: the renderer reads bounds as "on show".
    child.lastDrawnBounds = {};
    // Erasing may drop the list's last reference, while child is still used below.
    std::shared_ptr<DisplayObject> keep = *it;
    m_children.erase(it);
    child.setParent(nullptr);
    child.setStageRecursive(nullptr);
    invalidateSubtree();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    DisplayObject* child = getChildAt(index);
    return child ? removeChild(child) : nullptr;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex)
{
    beginIndex = std::max(beginIndex, 0);
    endIndex = std::min(endIndex, numChildren() - 1);
    // Copied first, as each removal shifts the later indexes and listeners may change the list. In
    // an empty container endIndex becomes -1 and nothing is collected.
    std::vector<std::shared_ptr<DisplayObject>> doomed;
    for (int i = beginIndex; i <= endIndex; ++i)
        doomed.push_back(m_children[size_t(i)]);
    for (const auto& child : doomed)
        removeChild(child.get());
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return m_children[size_t(index)].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const
{
    // With duplicate names the lowest in drawing order wins.
    for (const auto& child : m_children)
        if (child->name() == name)
            return child.get();
    return nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childPtr(const DisplayObject* child) const
{
    for (const auto& each : m_children)
        if (each.get() == child)
            return each;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    if (!child)
        return -1;
    // The hint may be stale, so it counts only if that slot still holds this child; otherwise the
    // scan below finds the place and stores it.
    if (const size_t hint = child->m_childIndexHint;
        hint < m_children.size() && m_children[hint].get() == child)
        return int(hint);
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child) {
            child->m_childIndexHint = i;
            return int(i);
        }
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index)
{
    // The index is the place after the child has been taken out: moving A to 2 in A B C D leaves B
    // C D, then gives B C A D.
    const int from = getChildIndex(child);
    if (from < 0 || index < 0 || index >= numChildren() || from == index)
        return;
    std::shared_ptr<DisplayObject> keep = m_children[size_t(from)];
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + index, keep);
    keep->invalidate();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b)
{
    // A node that is not a child gives -1, which swapChildrenAt ignores.
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b)
{
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren() || a == b)
        return;
    std::swap(m_children[size_t(a)], m_children[size_t(b)]);
    m_children[size_t(a)]->invalidate();
    m_children[size_t(b)]->invalidate();
}

bool DisplayObjectContainer::contains(const DisplayObject* node) const
{
    return node && (node == this || isAncestorOf(node));
}

void DisplayObjectContainer::setStageRecursive(Stage* stage)
{
    // Each node stores its own stage pointer, so the whole subtree is walked, with null when it is
    // detached.
    DisplayObject::setStageRecursive(stage);
    for (const auto& child : m_children)
        child->setStageRecursive(stage);
}

} // namespace platform::display
