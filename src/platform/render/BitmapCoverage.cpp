/*
 * Remembers one entry per bitmap address: the first of() for a version only records it, a call in
 * a different frame scans the pixels, and further calls return the stored boxes until the version
 * changes.
 */
#include "platform/render/BitmapCoverage.h"

#include <vector>

namespace platform::render {

const BitmapCoverage::Facts* BitmapCoverage::of(
    const std::shared_ptr<display::BitmapData>& data, uint64_t frame)
{
    if (!data || data->disposed())
        return nullptr;
    auto [it, isNew] = m_entries.try_emplace(data.get());
    Entry& entry = it->second;
    // A bitmap freed and another made at its address start afresh.
    if (isNew || entry.owner.expired() || entry.version != data->version()) {
        entry = {data, data->version(), frame, false, {}};
        return nullptr;
    }
    if (!entry.measured) {
        // First shown in frame 7, a version stays unmeasured however often frame 7 asks; a call
        // from frame 8 scans it.
        if (entry.frame == frame)
            return nullptr;
        measurePixels(reinterpret_cast<const unsigned char*>(data->data()), data->width(), data->height(),
            data->strideBytes(), entry.facts.ink, entry.facts.opaque);
        entry.measured = true;
    }
    // Points into the map: adding other bitmaps leaves it valid, but prune() may erase the entry.
    return &entry.facts;
}

const BitmapCoverage::Facts* BitmapCoverage::known(const std::shared_ptr<display::BitmapData>& data) const
{
    if (!data || data->disposed())
        return nullptr;
    const auto it = m_entries.find(data.get());
    if (it == m_entries.end() || !it->second.measured || it->second.owner.expired()
        || it->second.version != data->version())
        return nullptr;
    return &it->second.facts;
}

void BitmapCoverage::prune()
{
    std::erase_if(m_entries, [](const auto& entry) { return entry.second.owner.expired(); });
}

} // namespace platform::render
