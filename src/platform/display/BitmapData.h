// Pixels of a bitmap: premultiplied 32-bit ARGB rows (the layout cairo and
// the picture decoders use), with Flash's BitmapData operations. Colours
// passed in and out are unpremultiplied 0xAARRGGBB.
//
//   auto cell = BitmapData::create(40, 40);           // null when refused
//   cell->copyPixels(*sheet, {40, 0, 40, 40}, {0, 0}); // one cell of a strip
#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::display {

class Bitmap;

class BitmapData {
public:
    // Flash's limits: no side beyond 8191 and no more than 16,777,215 pixels.
    static constexpr int kMaxSide = 8191;
    static constexpr int64_t kMaxPixels = 16'777'215;
    static bool sizeAllowed(double width, double height);

    // Null (and a log line) for a size outside the limits or not a number.
    static std::shared_ptr<BitmapData> create(
        double width, double height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    // Copies decoded pixels: `height` rows of `width` premultiplied ARGB
    // words, `strideBytes` apart. Null when the size is refused.
    static std::shared_ptr<BitmapData> fromPremultiplied(
        int width, int height, const uint32_t* rows, int strideBytes, bool transparent = true);

    BitmapData(int width, int height, bool transparent, uint32_t fillColor);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool transparent() const { return m_transparent; }
    Rectangle rect() const { return {0, 0, double(m_width), double(m_height)}; }
    bool disposed() const { return m_pixels.empty(); }
    // Changes with every write, so caches of the pixels know when to refresh.
    uint64_t version() const { return m_version; }
    // A number no other picture of this run has, a copy included: with the
    // version it tells these pixels from any others.
    uint64_t serial() const { return m_serial.value; }

    uint32_t getPixel(int x, int y) const;
    uint32_t getPixel32(int x, int y) const;
    void setPixel(int x, int y, uint32_t rgb);
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rectangle& rect, uint32_t argb);
    // Replaces the destination pixels (alpha included) unless mergeAlpha,
    // which blends the source over them. An alpha bitmap multiplies the
    // source's alpha by its own, read at alphaPoint.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint,
        const BitmapData* alphaBitmap = nullptr, Point alphaPoint = {}, bool mergeAlpha = false);
    // Draws another bitmap over this one through a matrix and a colour
    // transform, clipped to clipRect when given.
    void draw(const BitmapData& source, const Matrix& matrix = {}, const ColorTransform& colorTransform = {},
        std::optional<Rectangle> clipRect = std::nullopt, bool smoothing = false);
    void colorTransform(const Rectangle& rect, const ColorTransform& transform);
    std::shared_ptr<BitmapData> clone() const;
    // A new bitmap holding a copy of a sub-rectangle; null when it is empty.
    std::shared_ptr<BitmapData> subRect(const Rectangle& rect) const;
    // Frees the pixels; the bitmap reads as 0 x 0 afterwards.
    void dispose();

    uint32_t* data() { return m_pixels.data(); }
    const uint32_t* data() const { return m_pixels.data(); }
    int strideBytes() const { return m_width * 4; }
    // For writers of pixels through data(): bumps the version and tells the
    // Bitmaps that show these pixels to redraw.
    void markChanged();

    // Bitmaps showing these pixels register here (and leave in their
    // destructor), so a write redraws them.
    void addViewer(Bitmap* viewer);
    void removeViewer(Bitmap* viewer);

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    // The integer rectangle of `r` that lies inside the bitmap.
    struct Span {
        int x0, y0, x1, y1;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    Span clipped(const Rectangle& r) const;

    // Taken afresh by every picture made, copies too.
    struct Serial {
        uint64_t value = next();
        Serial() = default;
        Serial(const Serial&)
            : value(next())
        {
        }
        Serial& operator=(const Serial&) { return *this; }
        static uint64_t next();
    };

    int m_width = 0;
    int m_height = 0;
    bool m_transparent = true;
    uint64_t m_version = 0;
    Serial m_serial;
    std::vector<uint32_t> m_pixels;
    std::vector<Bitmap*> m_viewers;
};

} // namespace platform::display
