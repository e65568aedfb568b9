/*
 * Applies glow and colour matrix filters in place to the premultiplied ARGB pixels of a cairo
 * image surface. applyFilter picks the routine by the variant's type and brackets it with cairo's
 * flush and mark dirty calls. A glow copies the alpha into a plane of its own, blurs that and
 * mixes the coloured result with the source. filterMargin tells how far a glow reaches; it shares
 * blurRadius and the limits on quality with applyGlow, so those must change together.
 */
#include "platform/render/FilterEffects.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform::render {

using namespace display;

namespace {

// Half the blur width in device pixels, rounded: a blur of 6 at scale 1.5 gives 4.5, so 5.
// Non-finite input is caught first because lround has no defined result for it.
int blurRadius(double blur, double deviceScale)
{
    if (!std::isfinite(blur) || !std::isfinite(deviceScale))
        return 0;
    return std::clamp(int(std::lround(blur * deviceScale / 2)), 0, 128);
}

// One box-blur pass along rows (or columns), with a running sum.
void boxBlurLine(const uint8_t* in, uint8_t* out, int count, int step, int radius)
{
    // The copy is needed even without a blur, since the next step reads from the output buffer.
    if (radius <= 0) {
        for (int i = 0; i < count; ++i)
            out[i * step] = in[i * step];
        return;
    }
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += (i >= 0 && i < count) ? in[i * step] : 0;
    // The input is read again after output has been written, when values leave the window, so the
    // two buffers must not overlap.
    for (int i = 0; i < count; ++i) {
        out[i * step] = uint8_t(sum / window);
        const int leaving = i - radius;
        const int entering = i + radius + 1;
        if (leaving >= 0)
            sum -= in[leaving * step];
        if (entering < count)
            sum += in[entering * step];
    }
}

// Rows go into tmp and columns come back, so each pass ends in alpha, which must hold w * h bytes.
void blurAlpha(std::vector<uint8_t>& alpha, int w, int h, int rx, int ry, int passes)
{
    std::vector<uint8_t> tmp(alpha.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y)
            boxBlurLine(alpha.data() + size_t(y) * size_t(w), tmp.data() + size_t(y) * size_t(w), w, 1, rx);
        for (int x = 0; x < w; ++x)
            boxBlurLine(tmp.data() + x, alpha.data() + x, h, w, ry);
    }
}

uint32_t* rowOf(cairo_surface_t* s, int y)
{
    return reinterpret_cast<uint32_t*>(
        cairo_image_surface_get_data(s) + size_t(y) * size_t(cairo_image_surface_get_stride(s)));
}

void applyGlow(cairo_surface_t* surface, const GlowFilter& glow, double deviceScale)
{
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    std::vector<uint8_t> source(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = rowOf(surface, y);
        for (int x = 0; x < w; ++x)
            source[size_t(y) * size_t(w) + size_t(x)] = uint8_t(row[x] >> 24);
    }
    std::vector<uint8_t> spread = source;
    // An inner glow spreads from outside the shape, so the inverted alpha is blurred.
    if (glow.inner)
        for (uint8_t& a : spread)
            a = uint8_t(255 - a);
    blurAlpha(spread, w, h, blurRadius(glow.blurX, deviceScale), blurRadius(glow.blurY, deviceScale),
        std::clamp(glow.quality, 1, 3));
    const double strength = std::isfinite(glow.strength) ? std::clamp(glow.strength, 0.0, 255.0) : 2.0;
    const double alpha = std::isfinite(glow.alpha) ? std::clamp(glow.alpha, 0.0, 1.0) : 1.0;
    const double cr = ((glow.color >> 16) & 0xFF) / 255.0, cg = ((glow.color >> 8) & 0xFF) / 255.0,
                 cb = (glow.color & 0xFF) / 255.0;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = rowOf(surface, y);
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const double srcA = source[i] / 255.0;
            // Strength is capped before alpha applies: a spread of 51 at strength 2 gives 0.4,
            // while at strength 10 it stops at 1.
            double g = std::min(1.0, spread[i] / 255.0 * strength) * alpha;
            if (glow.inner)
                g *= srcA;
            const uint32_t px = row[x];
            // Outer: the glow lies under the source; inner: on top of it,
            // inside its shape. Knockout keeps only the glow.
            const double keep = glow.knockout ? 0 : (glow.inner ? 1 - g : 1);
            // An outer glow shows only where the source lets it through: g 0.4 behind a source
            // alpha of 0.5 adds 0.2.
            const double ga = glow.inner ? g : g * (1 - srcA);
            auto ch = [&](int shift, double glowChannel) {
                const double s = ((px >> shift) & 0xFF) / 255.0;
                return std::clamp(s * keep + glowChannel * ga, 0.0, 1.0);
            };
            // Uses the same mix as the channels, so none of them can exceed the alpha.
            const double a = std::clamp(srcA * keep + ga, 0.0, 1.0);
            row[x] = uint32_t(std::lround(a * 255)) << 24 | uint32_t(std::lround(ch(16, cr) * 255)) << 16
                | uint32_t(std::lround(ch(8, cg) * 255)) << 8 | uint32_t(std::lround(ch(0, cb) * 255));
        }
    }
}

void applyColorMatrix(cairo_surface_t* surface, const ColorMatrixFilter& filter)
{
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const auto& m = filter.matrix;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = rowOf(surface, y);
        for (int x = 0; x < w; ++x) {
            const uint32_t px = row[x];
            const double a = px >> 24;
            // An empty pixel can gain alpha only from the matrix's alpha offset, m[19]; otherwise
            // it stays empty.
            if (a == 0 && m[19] <= 0)
                continue;
            // Unpremultiply, transform, premultiply again.
            const double un = a > 0 ? 255.0 / a : 0;
            const double r = ((px >> 16) & 0xFF) * un, g = ((px >> 8) & 0xFF) * un, b = (px & 0xFF) * un;
            // Takes the index where a row of five starts: four factors and an offset on the 0..255
            // scale.
            auto out = [&](int i) {
                const double v = m[size_t(i)] * r + m[size_t(i) + 1] * g + m[size_t(i) + 2] * b
                    + m[size_t(i) + 3] * a + m[size_t(i) + 4];
                return std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 255.0);
            };
            // Alpha comes first because the colours are premultiplied by the new value, not the
            // old one.
            const double na = out(15);
            const double f = na / 255.0;
            row[x] = uint32_t(std::lround(na)) << 24 | uint32_t(std::lround(out(0) * f)) << 16
                | uint32_t(std::lround(out(5) * f)) << 8 | uint32_t(std::lround(out(10) * f));
        }
    }
}

} // namespace

int filterMargin(const BitmapFilter& filter, double deviceScale)
{
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        if (glow->inner)
            return 0;
        const int passes = std::clamp(glow->quality, 1, 3);
        // Each pass widens the glow by one radius: blur 6 at scale 1 and quality 2 gives 2 * 3 + 1
        // = 7.
        return passes * std::max(blurRadius(glow->blurX, deviceScale), blurRadius(glow->blurY, deviceScale))
            + 1;
    }
    return 0;
}

void applyFilter(cairo_surface_t* surface, const BitmapFilter& filter, double deviceScale)
{
    cairo_surface_flush(surface);
    // Whatever is not a glow must be a colour matrix, or std::get throws; a new filter type needs
    // its own branch.
    if (const auto* glow = std::get_if<GlowFilter>(&filter))
        applyGlow(surface, *glow, deviceScale);
    else
        applyColorMatrix(surface, std::get<ColorMatrixFilter>(filter));
    cairo_surface_mark_dirty(surface);
}

} // namespace platform::render
