/*
 * Creates, edits and combines pictures held as one vector of premultiplied words, row after row
 * without gaps. Colours are premultiplied on writing and converted back on reading, and an opaque
 * picture keeps alpha 255 through every operation. A write ends in markChanged(), which raises the
 * version and dirties each registered Bitmap. After dispose() the size is 0 x 0, so clipping alone
 * turns later pixel and rectangle calls into no-ops, while copyPixels() and draw() test disposed()
 * up front.
 */
#include "platform/display/BitmapData.h"

#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/detail/Pixel.h"

#include <algorithm>
#include <atomic>
#include <cairo.h>
#include <cmath>

namespace platform::display {

using detail::blendOver;
using detail::premultiply;
using detail::scaleAlpha;
using detail::unpremultiply;

uint64_t BitmapData::Serial::next()
{
    static std::atomic<uint64_t> last {0};
    return ++last;
}

bool BitmapData::sizeAllowed(double width, double height)
{
    if (!std::isfinite(width) || !std::isfinite(height))
        return false;
    // The sides are compared as doubles before any cast, since 1e12 would not fit an int. The
    // product then decides: 4096 x 4096 is 16,777,216, one more than kMaxPixels.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return false;
    return int64_t(width) * int64_t(height) <= kMaxPixels;
}

std::shared_ptr<BitmapData> BitmapData::create(
    double width, double height, bool transparent, uint32_t fillColor)
{
    if (!sizeAllowed(width, height)) {
        log::warn("display", "bitmap size refused: ", width, " x ", height);
        return nullptr;
    }
    return std::make_shared<BitmapData>(int(width), int(height), transparent, fillColor);
}

std::shared_ptr<BitmapData> BitmapData::fromPremultiplied(
    int width, int height, const uint32_t* rows, int strideBytes, bool transparent)
{
    if (!rows || strideBytes < width * 4)
        return nullptr;
    auto bitmap = create(width, height, transparent, 0);
    if (!bitmap)
        return nullptr;
    const auto* bytes = reinterpret_cast<const unsigned char*>(rows);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(bytes + size_t(y) * size_t(strideBytes));
        uint32_t* out = bitmap->m_pixels.data() + size_t(y) * size_t(width);
        // Forcing alpha while keeping the premultiplied colour equals laying the pixel over black:
        // 0x80402010 becomes 0xFF402010.
        for (int x = 0; x < width; ++x)
            out[x] = transparent ? row[x] : (row[x] | 0xFF000000u);
    }
    return bitmap;
}

// Does not check the size itself; create() applies the limits, and subRect() never asks for more
// than its source has.
BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : m_width(width)
    , m_height(height)
    , m_transparent(transparent)
    , m_pixels(
          size_t(width) * size_t(height), premultiply(transparent ? fillColor : (fillColor | 0xFF000000u)))
{
}

uint32_t BitmapData::getPixel(int x, int y) const
{
    return getPixel32(x, y) & 0xFFFFFF;
}

uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (!inside(x, y))
        return 0;
    return unpremultiply(m_pixels[size_t(y) * size_t(m_width) + size_t(x)]);
}

void BitmapData::setPixel(int x, int y, uint32_t rgb)
{
    if (!inside(x, y))
        return;
    uint32_t& px = m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
    // The old alpha is kept and the new colour is multiplied by it, so painting a half-transparent
    // pixel leaves it half transparent.
    const uint32_t alpha = unpremultiply(px) & 0xFF000000u;
    px = premultiply(alpha | (rgb & 0xFFFFFF));
    markChanged();
}

void BitmapData::setPixel32(int x, int y, uint32_t argb)
{
    if (!inside(x, y))
        return;
    m_pixels[size_t(y) * size_t(m_width) + size_t(x)]
        = premultiply(m_transparent ? argb : (argb | 0xFF000000u));
    markChanged();
}

BitmapData::Span BitmapData::clipped(const Rectangle& r) const
{
    if (!r.isFinite() || r.isEmpty())
        return {0, 0, 0, 0};
    // Rounds each edge, then clamps it: {8, 8, 5, 5} on a 10 x 10 picture gives 8 to 10 both ways,
    // right and bottom excluded. A rectangle wholly outside collapses onto an edge and so reads as
    // empty.
    auto clampX = [this](double v) { return int(std::clamp(std::round(v), 0.0, double(m_width))); };
    auto clampY = [this](double v) { return int(std::clamp(std::round(v), 0.0, double(m_height))); };
    return {clampX(r.left()), clampY(r.top()), clampX(r.right()), clampY(r.bottom())};
}

void BitmapData::fillRect(const Rectangle& rect, uint32_t argb)
{
    const Span s = clipped(rect);
    if (s.empty())
        return;
    const uint32_t value = premultiply(m_transparent ? argb : (argb | 0xFF000000u));
    for (int y = s.y0; y < s.y1; ++y)
        std::fill_n(m_pixels.data() + size_t(y) * size_t(m_width) + size_t(s.x0), size_t(s.x1 - s.x0), value);
    markChanged();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint,
    const BitmapData* alphaBitmap, Point alphaPoint, bool mergeAlpha)
{
    if (!destPoint.isFinite() || !alphaPoint.isFinite() || disposed() || source.disposed())
        return;
    const Span src = source.clipped(sourceRect);
    if (src.empty())
        return;
    // Where the clipped source rectangle lands, shifted by what clipping cut.
    const int dx0 = int(std::round(destPoint.x)) + (src.x0 - int(std::round(sourceRect.x)));
    // If a source rectangle starts at -2 and is sent to 1, clipping cuts two pixels and the first
    // one kept lands at 1 + (0 - -2) = 3.
    const int dy0 = int(std::round(destPoint.y)) + (src.y0 - int(std::round(sourceRect.y)));
    const int ax0 = int(std::round(alphaPoint.x));
    const int ay0 = int(std::round(alphaPoint.y));
    // Copy through a temporary so a bitmap may copy onto itself.
    const int w = src.x1 - src.x0, h = src.y1 - src.y0;
    std::vector<uint32_t> tmp(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        std::copy_n(source.m_pixels.data() + size_t(src.y0 + y) * size_t(source.m_width) + size_t(src.x0),
            size_t(w), tmp.data() + size_t(y) * size_t(w));
    for (int y = 0; y < h; ++y) {
        const int ty = dy0 + y;
        if (ty < 0 || ty >= m_height)
            continue;
        for (int x = 0; x < w; ++x) {
            const int tx = dx0 + x;
            if (tx < 0 || tx >= m_width)
                continue;
            uint32_t px = tmp[size_t(y) * size_t(w) + size_t(x)];
            if (alphaBitmap) {
                const uint32_t a = alphaBitmap->inside(ax0 + x, ay0 + y)
                    ? alphaBitmap->m_pixels[size_t(ay0 + y) * size_t(alphaBitmap->m_width) + size_t(ax0 + x)]
                        >> 24
                    : 0;
                px = scaleAlpha(px, a);
            }
            uint32_t& out = m_pixels[size_t(ty) * size_t(m_width) + size_t(tx)];
            out = mergeAlpha ? blendOver(px, out) : px;
            // An opaque target stays at alpha 255. A merged pixel only needs its alpha bits set,
            // but a replaced one is unpremultiplied first so that its full colour returns:
            // half-transparent red ends as solid red, not dark red.
            if (!m_transparent)
                out = mergeAlpha ? out | 0xFF000000u : premultiply(unpremultiply(out) | 0xFF000000u);
        }
    }
    markChanged();
}

void BitmapData::colorTransform(const Rectangle& rect, const ColorTransform& transform)
{
    const Span s = clipped(rect);
    if (s.empty() || transform.isIdentity())
        return;
    for (int y = s.y0; y < s.y1; ++y) {
        uint32_t* row = m_pixels.data() + size_t(y) * size_t(m_width);
        for (int x = s.x0; x < s.x1; ++x) {
            uint32_t argb = transform.apply(unpremultiply(row[x]));
            row[x] = premultiply(m_transparent ? argb : (argb | 0xFF000000u));
        }
    }
    markChanged();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform& colorTransform,
    std::optional<Rectangle> clipRect, bool smoothing)
{
    if (disposed() || source.disposed() || !matrix.isFinite() || (clipRect && !clipRect->isFinite()))
        return;
    std::shared_ptr<BitmapData> tinted;
    const BitmapData* from = &source;
    if (!colorTransform.isIdentity()) {
        // The tint goes on a copy because the source is const. The copy is made transparent so
        // that a transform lowering alpha also works on an opaque source.
        tinted = source.clone();
        tinted->m_transparent = true;
        tinted->colorTransform(tinted->rect(), colorTransform);
        from = tinted.get();
    }
    // Both surfaces wrap the pixel vectors without copying them, so neither vector may be resized
    // until the surfaces are destroyed below.
    cairo_surface_t* dst
        = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_pixels.data()),
            CAIRO_FORMAT_ARGB32, m_width, m_height, strideBytes());
    cairo_surface_t* src = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(from->m_pixels.data())), CAIRO_FORMAT_ARGB32,
        from->m_width, from->m_height, from->strideBytes());
    cairo_t* cr = cairo_create(dst);
    // Clipping comes before cairo_transform(), so clipRect is in this picture's coordinates and
    // not the source's.
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    cairo_matrix_t m;
    // A matrix that cannot be inverted, such as scale 0, puts cr in an error state, and the calls
    // after it draw nothing.
    cairo_matrix_init(&m, matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty);
    cairo_transform(cr, &m);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, from->m_width, from->m_height);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(src);
    // cairo may hold drawing back until the flush, and the loop below reads the pixels directly.
    cairo_surface_flush(dst);
    cairo_surface_destroy(dst);
    if (!m_transparent)
        for (uint32_t& px : m_pixels)
            px |= 0xFF000000u;
    markChanged();
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    // Copying takes a fresh serial but also brings along the version and the viewers. The viewers
    // must go: they show the original, would be redrawn by writes to the copy, and would not leave
    // its list when destroyed.
    auto copy = std::make_shared<BitmapData>(*this);
    copy->m_version = 0;
    copy->m_viewers.clear();
    return copy;
}

std::shared_ptr<BitmapData> BitmapData::subRect(const Rectangle& rect) const
{
    const Span s = clipped(rect);
    if (s.empty())
        return nullptr;
    auto part = std::make_shared<BitmapData>(s.x1 - s.x0, s.y1 - s.y0, m_transparent, 0);
    part->copyPixels(*this, {double(s.x0), double(s.y0), double(s.x1 - s.x0), double(s.y1 - s.y0)}, {0, 0});
    return part;
}

void BitmapData::markChanged()
{
    ++m_version;
    for (Bitmap* viewer : m_viewers)
        viewer->pixelsChanged();
}

void BitmapData::addViewer(Bitmap* viewer)
{
    // Each Bitmap is listed once, however often it registers. The pointers are not owned, so a
    // Bitmap must leave before it dies.
    if (std::find(m_viewers.begin(), m_viewers.end(), viewer) == m_viewers.end())
        m_viewers.push_back(viewer);
}

void BitmapData::removeViewer(Bitmap* viewer)
{
    m_viewers.erase(std::remove(m_viewers.begin(), m_viewers.end(), viewer), m_viewers.end());
}

void BitmapData::dispose()
{
    // clear() alone would keep the memory. An empty vector is also what disposed() tests, and the
    // zero size makes inside() fail and clipped() come out empty.
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_width = 0;
    m_height = 0;
    markChanged();
}

} // namespace platform::display
