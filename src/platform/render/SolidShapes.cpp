/*
 * Finds the solid boxes a drawing comes to and remembers the answer per node id, "not solid"
 * included. A lookup first turns away drawings by their first path, then reuses the entry while
 * the graphics' version and the transform are unchanged. Pruning drops entries whose node has
 * expired.
 */
#include "platform/render/SolidShapes.h"

#include <algorithm>
#include <variant>

namespace platform::render {

using namespace display;

const std::vector<SolidBoxes>* SolidShapes::of(
    const DisplayObject& node, const Graphics& graphics, const Matrix& toDevice)
{
    // Most drawings are told apart by their first step (a picture or a
    // gradient), with no look in the list.
    const std::vector<DrawOp>& ops = graphics.ops();
    const auto first
        = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return !op.path.empty(); });
    if (first != ops.end() && (!first->fill || !std::holds_alternative<SolidFill>(*first->fill)))
        return nullptr;
    std::weak_ptr<const DisplayObject> owner = node.weak_from_this();
    // With no weak pointer to watch, pruning could not tell when such a node is gone, so it gets
    // no entry. The next unowned node overwrites the returned boxes.
    if (owner.expired()) {
        auto fills = solidBoxes(graphics, toDevice);
        if (!fills)
            return nullptr;
        m_unowned = std::move(*fills);
        return &m_unowned;
    }
    const auto [at, added] = m_entries.try_emplace(node.id());
    Entry& entry = at->second;
    // A new entry must be filled even if its default version and matrix happen to match.
    if (added || entry.version != graphics.version() || !(entry.toDevice == toDevice)) {
        auto fills = solidBoxes(graphics, toDevice);
        entry.owner = std::move(owner);
        entry.version = graphics.version();
        entry.toDevice = toDevice;
        entry.solid = fills.has_value();
        entry.fills = fills ? std::move(*fills) : std::vector<SolidBoxes> {};
    }
    return entry.solid ? &entry.fills : nullptr;
}

void SolidShapes::prune()
{
    const uint64_t destroyed = DisplayObject::destroyedCount();
    if (destroyed == m_destroyedSeen)
        return;
    m_destroyedSeen = destroyed;
    std::erase_if(m_entries, [](const auto& entry) { return entry.second.owner.expired(); });
}

} // namespace platform::render
