#include "platform/render/LayerCache.h"

#include "platform/display/DisplayObject.h"

#include <cairo.h>
#include <vector>

namespace platform::render {

LayerCache::LayerCache(size_t budgetBytes)
    : m_budget(budgetBytes)
{
}

LayerCache::~LayerCache()
{
    for (auto& [id, entry] : m_entries)
        cairo_surface_destroy(entry.layer.surface);
}

const Layer* LayerCache::find(const display::DisplayObject& node, const LayerKey& key)
{
    auto it = m_entries.find(node.id());
    if (it == m_entries.end() || !(it->second.key == key))
        return nullptr;
    it->second.lastUse = ++m_clock;
    return &it->second.layer;
}

const Layer* LayerCache::store(const display::DisplayObject& node, const LayerKey& key, Layer layer)
{
    evict(node.id());
    Entry entry;
    entry.owner = node.weak_from_this();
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

void LayerCache::prune()
{
    std::vector<uint64_t> gone;
    for (const auto& [id, entry] : m_entries)
        if (entry.owner.expired())
            gone.push_back(id);
    for (uint64_t id : gone)
        evict(id);
}

} // namespace platform::render
