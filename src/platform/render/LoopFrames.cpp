/*
 * Spots an animation step that has been drawn before and hands back its pixels. step() merges the
 * changed looping leaves into m_now, a list sorted by node id, and looks for a kept frame whose
 * before and after states both match. When there is none but the new state was seen earlier, it
 * sets m_wanted, and once the frame is drawn keep() copies its pixels. keep() labels them with the
 * m_before and m_now that step() left, so it must run before the next step().
 */
#include "platform/render/LoopFrames.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

#include <algorithm>
#include <bit>
#include <cairo.h>

namespace platform::render {

using namespace display;

namespace {

// A looping leaf's state.
LoopFrames::LeafState stateOf(const LeafChange& leaf)
{
    const DisplayObject& node = *leaf.node;
    LoopFrames::LeafState state {node.id(), 0, 0, false, leaf.toDevice, node.alpha()};
    if (node.kind() == DisplayObject::Kind::Shape) {
        state.drawing = static_cast<const Shape&>(node).graphics().contentKey();
        return state;
    }
    // Only leaves that pass loops() get here, so what is not a Shape is a Bitmap and the cast
    // holds.
    const auto& bitmap = static_cast<const Bitmap&>(node);
    const auto& data = bitmap.bitmapData();
    // A picture is told by its serial and version; a disposed one shows
    // nothing, whatever its version.
    state.drawing = data ? data->serial() : 0;
    state.pixels = !data ? 0 : data->disposed() ? ~uint64_t(0) : data->version();
    state.smoothing = bitmap.smoothing();
    return state;
}

uint64_t mix(uint64_t hash, uint64_t value)
{
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}

// An equal hash is only a hint: smoothing is not mixed in, and step() compares the full states
// before it trusts a match.
uint64_t hashOf(const LoopFrames::State& state)
{
    uint64_t hash = state.size();
    for (const LoopFrames::LeafState& leaf : state) {
        hash = mix(hash, leaf.node);
        hash = mix(hash, leaf.drawing);
        hash = mix(hash, leaf.pixels);
        const Matrix& m = leaf.toDevice;
        for (const double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, leaf.alpha})
            hash = mix(hash, std::bit_cast<uint64_t>(v));
    }
    return hash;
}

} // namespace

bool LoopFrames::loops(const LeafChange& leaf)
{
    const DisplayObject& node = *leaf.node;
    return (node.kind() == DisplayObject::Kind::Shape || node.kind() == DisplayObject::Kind::Bitmap)
        && !node.scrollRect() && !node.cacheAsBitmap();
}

const LoopFrames::Frame* LoopFrames::step(
    const std::vector<LeafChange>& leaves, const std::vector<Rectangle>& damage, const void* target)
{
    m_wanted = false;
    // Every rectangle of damage must be a changed leaf's, drawn into the
    // same target as the frames kept; those of a leaf that does not loop
    // must lie away from what the frames kept redrew.
    size_t covered = 0;
    bool stepped = false;
    bool holds = m_empty || target == m_target;
    for (const LeafChange& leaf : leaves) {
        const size_t count = leaf.damageCount();
        covered += count;
        if (loops(leaf)) {
            stepped = true;
            continue;
        }
        for (size_t i = leaf.damageAt; holds && i < leaf.damageAt + count && i < damage.size(); ++i)
            holds = !damage[i].intersects(m_reach);
    }
    // With three rectangles of damage and leaves that account for two, something other than a leaf
    // changed, so the kept pixels may no longer fit the screen.
    if (covered != damage.size() || !holds) {
        forget();
        return nullptr;
    }
    // No looping leaf changed: the state stands.
    if (!stepped)
        return nullptr;
    m_before = m_now;
    m_beforeHash = m_nowHash;
    for (const LeafChange& leaf : leaves) {
        if (!loops(leaf))
            continue;
        const LeafState state = stateOf(leaf);
        // Sorted order with one entry per node makes two states equal whatever order their leaves
        // changed in. Leaves absent from this step keep their earlier entry.
        const auto at = std::lower_bound(m_now.begin(), m_now.end(), state.node,
            [](const LeafState& s, uint64_t node) { return s.node < node; });
        if (at != m_now.end() && at->node == state.node)
            *at = state;
        else
            m_now.insert(at, state);
    }
    if (m_now.size() > kMaxLeaves) {
        forget();
        return nullptr;
    }
    m_target = target;
    m_empty = false;
    m_nowHash = hashOf(m_now);
    // For states A, B, A, B, A after a forget, the third step finds A seen and wants B to A, the
    // fourth wants A to B, and the fifth gets the kept B to A frame.
    const bool seen = std::find(m_seen.begin(), m_seen.end(), m_nowHash) != m_seen.end();
    if (!seen) {
        if (m_seen.size() >= kMaxSeen)
            m_seen.erase(m_seen.begin());
        m_seen.push_back(m_nowHash);
    }
    // Hashes are compared first because they are cheap. The pointer returned points into m_frames,
    // so it holds only until keep(), drop() or forget() changes that vector.
    for (const Frame& frame : m_frames)
        if (frame.beforeHash == m_beforeHash && frame.afterHash == m_nowHash && frame.before == m_before
            && frame.after == m_now)
            return &frame;
    m_wanted = seen && m_frames.size() < kMaxFrames;
    return nullptr;
}

void LoopFrames::forget()
{
    m_wanted = false;
    if (m_empty)
        return;
    m_frames.clear();
    m_pixels = 0;
    m_reach = {};
    m_now.clear();
    m_before.clear();
    m_nowHash = m_beforeHash = 0;
    m_seen.clear();
    m_target = nullptr;
    m_empty = true;
}

// Matches by address, not content. m_reach is not shrunk, so it may cover more than the remaining
// frames need, never less.
void LoopFrames::drop(const Frame* frame)
{
    const auto at = std::find_if(
        m_frames.begin(), m_frames.end(), [frame](const Frame& kept) { return &kept == frame; });
    if (at == m_frames.end())
        return;
    m_pixels -= at->pixels.size();
    m_frames.erase(at);
}

void LoopFrames::keep(
    const std::vector<Rectangle>& rects, const RenderTarget& target, std::vector<ShownNote> notes)
{
    if (!m_wanted)
        return;
    m_wanted = false;
    size_t count = 0;
    for (const Rectangle& r : rects)
        count += size_t(r.width) * size_t(r.height);
    // Past the budget the new frame is skipped and the older ones stay. Rectangles of 200 by 100
    // take 20000 pixels each, so 52 such frames fit in 1048576.
    if (m_pixels + count > kMaxPixels)
        return;
    Frame frame {m_before, m_now, m_beforeHash, m_nowHash, rects, {}, std::move(notes)};
    frame.pixels.reserve(count);
    cairo_surface_flush(target.surface());
    const uint32_t* shown = target.pixels();
    const size_t stride = size_t(target.strideBytes()) / 4;
    // Rows are packed without gaps in rectangle order, the order in which Renderer::showAgain
    // reads them back. The rectangles must lie on whole pixels inside the target, as nothing is
    // clipped here.
    for (const Rectangle& r : rects)
        for (int y = int(r.y); y < int(r.bottom()); ++y) {
            const uint32_t* row = shown + size_t(y) * stride + size_t(r.x);
            frame.pixels.insert(frame.pixels.end(), row, row + size_t(r.width));
        }
    m_pixels += count;
    for (const Rectangle& r : rects)
        m_reach = m_reach.unionWith(r);
    m_frames.push_back(std::move(frame));
}

} // namespace platform::render
