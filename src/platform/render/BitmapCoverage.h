// Where a bitmap's pixels have ink and where they are all opaque, so a paste
// blends only its ink and copies its opaque interior, and a frame skips what
// lies hidden under it. A version of the pixels is measured once it shows in
// a second frame: pixels written every frame are never scanned.
//
//   BitmapCoverage coverage;
//   if (const auto* facts = coverage.of(data, frame))    // null until measured
//       direct.paint(*data, x, y, alpha, facts);
#pragma once

#include "platform/display/BitmapData.h"
#include "platform/render/LayerCache.h"

#include <memory>
#include <unordered_map>

namespace platform::render {

class BitmapCoverage {
public:
    struct Facts {
        PixelBox ink;
        PixelBox opaque;
    };

    // What is known of DATA's pixels as they are now; null when this version
    // was not measured. Notes that the version is being shown in FRAME (a
    // frame may show it more than once).
    const Facts* of(const std::shared_ptr<display::BitmapData>& data, uint64_t frame);
    // What is known without noting anything: for looking ahead in a frame.
    const Facts* known(const std::shared_ptr<display::BitmapData>& data) const;
    // Forgets the bitmaps that are gone.
    void prune();
    size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const display::BitmapData> owner;
        uint64_t version = 0;
        uint64_t frame = 0; // the frame it first showed in
        bool measured = false;
        Facts facts;
    };
    std::unordered_map<const display::BitmapData*, Entry> m_entries;
};

} // namespace platform::render
