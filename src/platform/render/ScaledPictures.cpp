/*
 * Keeps cairo surfaces of transformed pictures in a map keyed by picture address, each with a
 * short list of rasters told apart by pixel version, smoothing, matrix and sub-pixel phase. A call
 * to raster() looks there first, and on a miss paints a new surface, counts its bytes and then
 * evicts by last use until the total fits the budget. The known() lookups read the same lists but
 * change nothing. Rasters of an older version no longer match, yet hold memory until prune() or an
 * eviction drops them.
 */
#include "platform/render/ScaledPictures.h"

#include "platform/render/BitmapPainter.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace platform::render {

using namespace display;

ScaledPictures::ScaledPictures(size_t budgetBytes)
    : m_budget(budgetBytes)
{
}

ScaledPictures::~ScaledPictures()
{
    for (auto& [data, picture] : m_pictures)
        for (Entry& entry : picture.entries)
            cairo_surface_destroy(entry.layer.surface);
}

bool ScaledPictures::applies(const Matrix& m, bool smoothed)
{
    // The compare is exact, so a mirrored picture (a = -1) counts as transformed even on whole
    // pixels.
    const bool ownSize = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
    return !ownSize || (smoothed && (m.tx != std::floor(m.tx) || m.ty != std::floor(m.ty)));
}

ScaledPictures::Key ScaledPictures::keyOf(const BitmapData& data, bool smoothing, const Matrix& m)
{
    // floor, not truncation, keeps the phase from going negative: tx 10.25 and 37.25 both give
    // 0.25, and -2.25 gives 0.75.
    return {data.version(), smoothing, m.a, m.b, m.c, m.d, m.tx - std::floor(m.tx), m.ty - std::floor(m.ty)};
}

const ScaledPictures::Picture* ScaledPictures::pictureOf(const std::shared_ptr<const BitmapData>& data) const
{
    if (!data || data->disposed())
        return nullptr;
    const auto it = m_pictures.find(data.get());
    // The same owner, so not a gone picture's entries at the address.
    if (it == m_pictures.end() || it->second.owner.owner_before(data) || data.owner_before(it->second.owner))
        return nullptr;
    return &it->second;
}

const Layer* ScaledPictures::known(const Bitmap& bitmap, const Matrix& m) const
{
    return known(bitmap.bitmapData(), bitmap.smoothing(), m);
}

const Layer* ScaledPictures::known(
    const std::shared_ptr<const BitmapData>& data, bool smoothing, const Matrix& m) const
{
    const Picture* picture = pictureOf(data);
    if (!picture)
        return nullptr;
    const Key key = keyOf(*data, smoothing, m);
    // A hit here leaves lastUse alone, so looking does not save a raster from eviction.
    for (const Entry& entry : picture->entries)
        if (entry.key == key)
            return &entry.layer;
    return nullptr;
}

// The layer stays owned by this object. A later raster() or prune() may move or destroy it, so use
// the pointer before calling either.
const Layer* ScaledPictures::raster(const Bitmap& bitmap, const Matrix& m)
{
    const std::shared_ptr<BitmapData>& data = bitmap.bitmapData();
    if (!data || data->disposed())
        return nullptr;
    const Key key = keyOf(*data, bitmap.smoothing(), m);
    // A new slot has an empty owner, which differs from data's, so the branch below also sets up
    // first-time pictures.
    Picture& picture = m_pictures[data.get()];
    // Another picture took a gone one's address: its rasters are not of it.
    if (picture.owner.owner_before(data) || data.owner_before(picture.owner)) {
        // Only drop() lowers m_bytes, so it must run before the entries are overwritten.
        for (Entry& entry : picture.entries)
            drop(entry);
        picture = {data, {}};
    }
    for (Entry& entry : picture.entries)
        if (entry.key == key) {
            entry.lastUse = ++m_clock;
            return &entry.layer;
        }
    // The box the picture covers at this phase, counted from the whole
    // pixels of the translation.
    const Matrix phase {m.a, m.b, m.c, m.d, key.fracX, key.fracY};
    const Rectangle box = phase.transformRect(data->rect()).roundedOut();
    // The limit is on area: 1024 by 1024 and 2048 by 512 both pass. A refusal comes before the
    // eviction below, so it costs no kept raster.
    if (box.isEmpty() || box.width * box.height > kMaxPixels)
        return nullptr;
    // The least recently used transform goes past the picture's share.
    if (picture.entries.size() >= kKeptPerPicture) {
        auto oldest = std::min_element(picture.entries.begin(), picture.entries.end(),
            [](const Entry& x, const Entry& y) { return x.lastUse < y.lastUse; });
        drop(*oldest);
        picture.entries.erase(oldest);
    }
    cairo_surface_t* surface
        = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(box.width), int(box.height));
    cairo_t* cr = cairo_create(surface);
    // Shifting by the box's corner puts its top left at the surface's 0,0; the layer's origin
    // records that corner for pasting.
    paintBitmap(cr, bitmap, phase.concat(Matrix::translation(-box.x, -box.y)), 1);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    ++m_made;
    Entry& made = picture.entries.emplace_back();
    made.key = key;
    made.layer = {surface, int(box.x), int(box.y), key.fracX, key.fracY, {}, {}, false, {}, {}};
    measureRaster(made.layer);
    // Stride counts any row padding cairo adds, which width times four could miss.
    made.bytes = size_t(cairo_image_surface_get_stride(surface)) * size_t(box.height);
    made.lastUse = ++m_clock;
    m_bytes += made.bytes;
    fitBudget(picture, key);
    // Making room may have moved it within the picture's entries.
    for (Entry& entry : picture.entries)
        if (entry.key == key)
            return &entry.layer;
    return nullptr;
}

// Leaves the emptied entry in its list; the caller must erase or replace it.
void ScaledPictures::drop(Entry& entry)
{
    cairo_surface_destroy(entry.layer.surface);
    entry.layer.surface = nullptr;
    m_bytes -= entry.bytes;
    entry.bytes = 0;
}

void ScaledPictures::fitBudget(const Picture& keptIn, const Key& kept)
{
    // With 15 MiB held and a 16 MiB budget, a new 2 MiB raster makes 17, so the oldest go until 16
    // or less remain.
    while (m_bytes > m_budget) {
        Picture* holder = nullptr;
        size_t at = 0;
        for (auto& [data, picture] : m_pictures)
            for (size_t i = 0; i < picture.entries.size(); ++i)
                if (!(&picture == &keptIn && picture.entries[i].key == kept)
                    && (!holder || picture.entries[i].lastUse < holder->entries[at].lastUse)) {
                    holder = &picture;
                    at = i;
                }
        // Only the kept raster is left; it stays even if it alone exceeds the budget.
        if (!holder)
            return;
        drop(holder->entries[at]);
        holder->entries.erase(holder->entries.begin() + std::ptrdiff_t(at));
    }
}

void ScaledPictures::prune()
{
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        Picture& picture = it->second;
        // The lock keeps the picture alive while its version is read.
        const std::shared_ptr<const BitmapData> data = picture.owner.lock();
        // Rasters of pixels written since are of no use again.
        std::erase_if(picture.entries, [&](Entry& entry) {
            if (data && !data->disposed() && entry.key.version == data->version())
                return false;
            drop(entry);
            return true;
        });
        // Also clears slots left without entries by a refused raster or by fitBudget(), which
        // never erases from the map.
        it = picture.entries.empty() ? m_pictures.erase(it) : std::next(it);
    }
}

size_t ScaledPictures::size() const
{
    size_t count = 0;
    for (const auto& [data, picture] : m_pictures)
        count += picture.entries.size();
    return count;
}

} // namespace platform::render
