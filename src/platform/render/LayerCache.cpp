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
    for (auto& [id, entry] : m_entries)
        cairo_surface_destroy(entry.layer.surface);
}

Layer* LayerCache::find(const display::DisplayObject& node, const LayerKey& key)
{
    auto it = m_entries.find(node.id());
    if (it == m_entries.end() || !(it->second.key == key))
        return nullptr;
    it->second.lastUse = ++m_clock;
    return &it->second.layer;
}

Layer* LayerCache::latest(const display::DisplayObject& node, LayerKey* key)
{
    auto it = m_entries.find(node.id());
    if (it == m_entries.end())
        return nullptr;
    if (key)
        *key = it->second.key;
    return &it->second.layer;
}

Layer* LayerCache::rekey(const display::DisplayObject& node, const LayerKey& key)
{
    auto it = m_entries.find(node.id());
    if (it == m_entries.end())
        return nullptr;
    it->second.key = key;
    it->second.lastUse = ++m_clock;
    return &it->second.layer;
}

Layer* LayerCache::store(const display::DisplayObject& node, const LayerKey& key, Layer layer)
{
    evict(node.id());
    Entry entry;
    entry.owner = node.weak_from_this();
    m_unowned = m_unowned || entry.owner.expired();
    entry.key = key;
    entry.layer = layer;
    entry.bytes = size_t(cairo_image_surface_get_stride(layer.surface))
        * size_t(cairo_image_surface_get_height(layer.surface));
    entry.lastUse = ++m_clock;
    m_bytes += entry.bytes;
    auto [it, inserted] = m_entries.emplace(node.id(), entry);
    (void)inserted;
    fitBudget();
    auto found = m_entries.find(node.id());
    return found == m_entries.end() ? nullptr : &found->second.layer;
}

void LayerCache::evict(uint64_t id)
{
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        return;
    m_bytes -= it->second.bytes;
    cairo_surface_destroy(it->second.layer.surface);
    m_entries.erase(it);
}

void LayerCache::fitBudget()
{
    while (m_bytes > m_budget && !m_entries.empty()) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        evict(oldest->first);
    }
}

bool LayerCache::drawnBefore(const display::DisplayObject& node, const LayerKey& key)
{
    auto [it, isNew] = m_drawnOnce.try_emplace(node.id(), Note {node.weak_from_this(), key});
    if (isNew) {
        m_unowned = m_unowned || it->second.owner.expired();
        return false;
    }
    const bool same = it->second.key == key;
    it->second.key = key;
    return same;
}

void LayerCache::prune()
{
    const uint64_t destroyed = display::DisplayObject::destroyedCount();
    if (destroyed == m_destroyedSeen && !m_unowned)
        return;
    m_destroyedSeen = destroyed;
    m_unowned = false;
    std::vector<uint64_t> gone;
    for (const auto& [id, entry] : m_entries)
        if (entry.owner.expired())
            gone.push_back(id);
    for (uint64_t id : gone)
        evict(id);
    std::erase_if(m_drawnOnce, [](const auto& note) { return note.second.owner.expired(); });
}

} // namespace platform::render
