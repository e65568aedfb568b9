/*
 * Measures finished rasters and keeps them as layers, in a short list of entries per node. store()
 * takes a surface in and makes room, first within the node, then over the whole cache; find() and
 * latest() hand layers back. One counter stamps an entry at each store, find and rekey, and the
 * lowest stamp goes first. The byte and layer totals change only in store() and evict(), so
 * entries have to be dropped through evict(). Layer pointers handed out point into the lists and
 * hold only until entries are added or removed.
 */
#include "platform/render/LayerCache.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cairo.h>
#include <vector>

namespace platform::render {

namespace {

// Interiors smaller than this are not worth a composite of their own.
constexpr int kMinOpaquePixels = 1024;

} // namespace

namespace {

// The largest rectangle of opaque pixels whose rows all pass through the
// middle column; empty when it would be too small to pay for itself.
PixelBox findOpaqueInterior(const unsigned char* pixels, int width, int height, int stride)
{
    PixelBox best;
    if (width * height < kMinOpaquePixels)
        return best;
    // For each row, the run of opaque pixels through the middle column.
    const int middle = width / 2;
    // A row whose middle pixel is not opaque keeps 0 and 0, an empty run that ends any band
    // reaching it. The right end is exclusive.
    std::vector<int> left(size_t(height), 0);
    std::vector<int> right(size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(stride));
        if (row[middle] >> 24 != 0xFF)
            continue;
        int l = middle;
        while (l > 0 && row[l - 1] >> 24 == 0xFF)
            --l;
        int r = middle + 1;
        while (r < width && row[r] >> 24 == 0xFF)
            ++r;
        left[size_t(y)] = l;
        right[size_t(y)] = r;
    }
    // The band of rows, and the columns all of them share, of largest area.
    // A band is only worth starting where the run changes (starting a row
    // higher would add area), so a rounded panel tries a handful of tops.
    int bestArea = 0;
    for (int top = 0; top < height; ++top) {
        if (top > 0 && left[size_t(top)] == left[size_t(top - 1)]
            && right[size_t(top)] == right[size_t(top - 1)])
            continue;
        // The band's columns are the overlap of its rows' runs, which all hold the middle column.
        // In a panel 40 wide and 48 high whose first and last four rows run only from 4 to 36,
        // starting at row 0 gives 32 * 48 = 1536 and at row 4 gives 40 * 40 = 1600, so the second
        // wins.
        int l = 0;
        int r = width;
        for (int bottom = top; bottom < height && left[size_t(bottom)] < right[size_t(bottom)]; ++bottom) {
            l = std::max(l, left[size_t(bottom)]);
            r = std::min(r, right[size_t(bottom)]);
            const int area = (r - l) * (bottom - top + 1);
            if (area > bestArea) {
                bestArea = area;
                best = {l, top, r - l, bottom - top + 1};
            }
        }
    }
    return bestArea < kMinOpaquePixels ? PixelBox {} : best;
}

// The bounding box of the pixels that are not fully transparent.
PixelBox findInk(const unsigned char* pixels, int width, int height, int stride)
{
    int x1 = width, y1 = height, x2 = 0, y2 = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(stride));
        int first = 0;
        // Pixels are premultiplied, so alpha 0 means that the other channels are 0 too, and the
        // whole word is tested at once.
        while (first < width && row[first] == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (row[last] == 0)
            --last;
        x1 = std::min(x1, first);
        x2 = std::max(x2, last + 1);
        y1 = std::min(y1, y);
        y2 = y + 1;
    }
    return x2 > x1 ? PixelBox {x1, y1, x2 - x1, y2 - y1} : PixelBox {};
}

} // namespace

void measureRaster(Layer& layer)
{
    // Cleared first, so that the early returns below leave both boxes empty instead of those of an
    // earlier raster.
    layer.ink = layer.opaque = {};
    cairo_surface_t* surface = layer.surface;
    if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return;
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    if (!pixels)
        return;
    measurePixels(pixels, width, height, stride, layer.ink, layer.opaque);
}

void measurePixels(
    const unsigned char* pixels, int width, int height, int stride, PixelBox& ink, PixelBox& opaque)
{
    ink = findInk(pixels, width, height, stride);
    opaque = findOpaqueInterior(pixels, width, height, stride);
}

LayerCache::LayerCache(size_t budgetBytes)
    : m_budget(budgetBytes)
{
}

LayerCache::~LayerCache()
{
    // Layer holds a raw surface pointer and does not release it, so the reference each entry owns
    // is given up here.
    for (auto& [id, node] : m_nodes)
        for (Entry& entry : node.entries)
            cairo_surface_destroy(entry.layer.surface);
}

LayerCache::Entry* LayerCache::entryOf(uint64_t id, const LayerKey& key)
{
    auto it = m_nodes.find(id);
    if (it == m_nodes.end())
        return nullptr;
    for (Entry& entry : it->second.entries)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

Layer* LayerCache::find(const display::DisplayObject& node, const LayerKey& key)
{
    Entry* entry = entryOf(node.id(), key);
    if (!entry)
        return nullptr;
    entry->lastUse = ++m_clock;
    return &entry->layer;
}

const Layer* LayerCache::peek(const display::DisplayObject& node, const LayerKey& key) const
{
    auto it = m_nodes.find(node.id());
    if (it == m_nodes.end())
        return nullptr;
    for (const Entry& entry : it->second.entries)
        if (entry.key == key)
            return &entry.layer;
    return nullptr;
}

Layer* LayerCache::latest(const display::DisplayObject& node, LayerKey* key)
{
    auto it = m_nodes.find(node.id());
    if (it == m_nodes.end() || it->second.entries.empty())
        return nullptr;
    Entry* last = &it->second.entries.front();
    for (Entry& entry : it->second.entries)
        if (entry.lastUse > last->lastUse)
            last = &entry;
    if (key)
        *key = last->key;
    return &last->layer;
}

Layer* LayerCache::rekey(const display::DisplayObject& node, const LayerKey& key)
{
    LayerKey was;
    if (!latest(node, &was))
        return nullptr;
    Node& kept = m_nodes[node.id()];
    // Another layer under KEY has to go, or two entries would share it. When the latest already
    // has KEY, it must not evict itself.
    for (size_t i = 0; i < kept.entries.size(); ++i)
        if (kept.entries[i].key == key && !(key == was)) {
            evict(kept, i);
            break;
        }
    // The eviction may have shifted the entries, so the layer is looked up again by its old key.
    // Its byte count is not taken anew: a change in place has to keep the surface's size.
    Entry* entry = entryOf(node.id(), was);
    entry->key = key;
    entry->lastUse = ++m_clock;
    return &entry->layer;
}

// The surface belongs to the cache even when null comes back: it has then been destroyed, and the
// caller must not touch it. A layer larger than the whole budget pushes out all the others before
// it goes itself, being the newest.
Layer* LayerCache::store(const display::DisplayObject& node, const LayerKey& key, Layer layer, Others others)
{
    if (others == Others::Drop)
        evictAll(node.id());
    Node& kept = m_nodes[node.id()];
    kept.owner = node.weak_from_this();
    // For a node no shared pointer owns, weak_from_this() is expired from the start; the flag
    // makes the next prune() look even if nothing was destroyed.
    m_unowned = m_unowned || kept.owner.expired();
    for (size_t i = 0; i < kept.entries.size(); ++i)
        if (kept.entries[i].key == key) {
            evict(kept, i);
            break;
        }
    if (kept.entries.size() >= kKeptPerNode) {
        size_t oldest = 0;
        for (size_t i = 1; i < kept.entries.size(); ++i)
            if (kept.entries[i].lastUse < kept.entries[oldest].lastUse)
                oldest = i;
        evict(kept, oldest);
    }
    Entry entry;
    entry.key = key;
    entry.layer = layer;
    entry.bytes = size_t(cairo_image_surface_get_stride(layer.surface))
        * size_t(cairo_image_surface_get_height(layer.surface));
    entry.lastUse = ++m_clock;
    m_bytes += entry.bytes;
    ++m_count;
    kept.entries.push_back(entry);
    fitBudget();
    // fitBudget() may have evicted the new entry and erased its node, so KEPT can dangle here; the
    // lookup starts afresh.
    return find(node, key);
}

// Later entries move down one place, so indexes and pointers into the list go stale. The node
// stays in the map even with an empty list; erasing it is left to the callers.
void LayerCache::evict(Node& node, size_t at)
{
    Entry& entry = node.entries[at];
    m_bytes -= entry.bytes;
    --m_count;
    cairo_surface_destroy(entry.layer.surface);
    node.entries.erase(node.entries.begin() + long(at));
}

void LayerCache::evictAll(uint64_t id)
{
    auto it = m_nodes.find(id);
    if (it == m_nodes.end())
        return;
    while (!it->second.entries.empty())
        evict(it->second, it->second.entries.size() - 1);
    m_nodes.erase(it);
}

void LayerCache::fitBudget()
{
    if (m_bytes <= m_budget)
        return;
    // Each round scans all nodes for the lowest stamp. Emptied nodes stay until the loop is done
    // and are then erased together.
    while (m_bytes > m_budget && m_count > 0) {
        Node* oldestNode = nullptr;
        size_t oldestAt = 0;
        for (auto& [id, node] : m_nodes)
            for (size_t i = 0; i < node.entries.size(); ++i)
                if (!oldestNode || node.entries[i].lastUse < oldestNode->entries[oldestAt].lastUse) {
                    oldestNode = &node;
                    oldestAt = i;
                }
        evict(*oldestNode, oldestAt);
    }
    std::erase_if(m_nodes, [](const auto& node) { return node.second.entries.empty(); });
}

bool LayerCache::drawnBefore(const display::DisplayObject& node, const LayerKey& key, uint64_t frame)
{
    // An existing note is left as it is. Key A gives false at frame 1, false again if repeated at
    // once in that frame, and true at frame 2; A, B, A over three frames gives false, false, true.
    auto [it, isNew] = m_drawnOnce.try_emplace(node.id(), Note {node.weak_from_this(), {}, frame});
    if (isNew)
        m_unowned = m_unowned || it->second.owner.expired();
    std::vector<LayerKey>& keys = it->second.keys;
    // Drawn again in the same frame (another part of the screen): no return.
    if (!isNew && it->second.frame == frame && !keys.empty() && keys.back() == key)
        return false;
    it->second.frame = frame;
    const auto seen = std::find(keys.begin(), keys.end(), key);
    const bool before = seen != keys.end();
    // A key that returns moves to the end and a new one pushes out the front, so the list stays in
    // order of drawing and within kKeptPerNode.
    if (before)
        keys.erase(seen);
    else if (keys.size() >= kKeptPerNode)
        keys.erase(keys.begin());
    keys.push_back(key);
    return before;
}

void LayerCache::prune()
{
    const uint64_t destroyed = display::DisplayObject::destroyedCount();
    if (destroyed == m_destroyedSeen && !m_unowned)
        return;
    m_destroyedSeen = destroyed;
    m_unowned = false;
    // evictAll() erases from the map, which would invalidate the iterator of a loop over it, so
    // the ids are collected first.
    std::vector<uint64_t> gone;
    for (const auto& [id, node] : m_nodes)
        if (node.owner.expired())
            gone.push_back(id);
    for (uint64_t id : gone)
        evictAll(id);
    std::erase_if(m_drawnOnce, [](const auto& note) { return note.second.owner.expired(); });
}

} // namespace platform::render
