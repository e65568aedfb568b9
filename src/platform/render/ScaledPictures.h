// Rasters of pictures drawn scaled, turned or off whole pixels: a button's
// skin stretched to its size, a bar's middle piece stretched to its length,
// a pop-up centred on a half pixel. Cairo filters such a picture afresh on
// every paint, which costs far more than pasting the pixels it made, so a
// picture shown again at the same transform but for a whole-pixel move is
// pasted from the raster it gave before. A raster is kept by the picture
// (its pixels as they are now), its smoothing, the transform's scale and
// turn, and its sub-pixel phase, so buttons sharing a skin share it. Such a
// picture is always drawn through its raster, even the first time: cairo's
// filter rounds its samples differently at different translations, and a
// frame must show what a fresh one would.
//
//   if (const Layer* raster = pictures.raster(bitmap, toDevice))
//       paste(*raster, std::floor(toDevice.tx) + raster->originX, std::floor(toDevice.ty) + raster->originY);
//   else
//       paintBitmap(cr, bitmap, toDevice, alpha);   // too big to keep
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Matrix.h"
#include "platform/render/LayerCache.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::render {

class ScaledPictures {
public:
    static constexpr size_t kDefaultBudget = 16u << 20;
    // The most transforms kept for one picture.
    static constexpr size_t kKeptPerPicture = 8;
    // Bigger rasters are not kept.
    static constexpr int kMaxPixels = 1024 * 1024;

    explicit ScaledPictures(size_t budgetBytes = kDefaultBudget);
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // Whether a bitmap drawn at TODEVICE is drawn through a raster of its
    // own: scaled or turned, or SMOOTHED off whole pixels (unsmoothed at its
    // own size, its pixels land on whole pixels as they are).
    static bool applies(const display::Matrix& toDevice, bool smoothed);

    // The raster of BITMAP's picture drawn at TODEVICE at full alpha, its
    // origin counted from the whole pixels of TODEVICE's translation: the
    // one kept, or one made now; null when it would be too big to keep.
    const Layer* raster(const display::Bitmap& bitmap, const display::Matrix& toDevice);
    // The raster kept, without making anything: for looking ahead in a frame,
    // or for what a bitmap showed before.
    const Layer* known(const display::Bitmap& bitmap, const display::Matrix& toDevice) const;
    const Layer* known(const std::shared_ptr<const display::BitmapData>& data, bool smoothing,
        const display::Matrix& toDevice) const;
    // Drops the rasters of pictures that are gone or were written since.
    void prune();
    size_t size() const;
    size_t bytes() const { return m_bytes; }
    // How many rasters were made so far.
    uint64_t made() const { return m_made; }

private:
    struct Key {
        uint64_t version = 0;
        bool smoothing = false;
        double a = 1, b = 0, c = 0, d = 1, fracX = 0, fracY = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        Layer layer;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    struct Picture {
        std::weak_ptr<const display::BitmapData> owner;
        std::vector<Entry> entries;
    };
    static Key keyOf(const display::BitmapData& data, bool smoothing, const display::Matrix& m);
    // The picture's entries when they are of this very picture (not of one
    // gone whose address it took), or null.
    const Picture* pictureOf(const std::shared_ptr<const display::BitmapData>& data) const;
    void drop(Entry& entry);
    // Drops the least recently used rasters, but the one under KEPT in
    // KEPTIN, while over the budget.
    void fitBudget(const Picture& keptIn, const Key& kept);

    size_t m_budget;
    size_t m_bytes = 0;
    uint64_t m_clock = 0;
    uint64_t m_made = 0;
    std::unordered_map<const display::BitmapData*, Picture> m_pictures;
};

} // namespace platform::render
