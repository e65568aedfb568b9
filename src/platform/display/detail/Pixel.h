// Conversions between unpremultiplied 0xAARRGGBB and the premultiplied words
// the pixels are stored in.
#pragma once

#include <cstdint>

namespace platform::display::detail {

inline uint32_t premultiply(uint32_t argb)
{
    const uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    // Adding 127 rounds to nearest: c = 100 at a = 128 gives 12927 / 255 = 50.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | mul((argb >> 16) & 0xFF) << 16 | mul((argb >> 8) & 0xFF) << 8 | mul(argb & 0xFF);
}

inline uint32_t unpremultiply(uint32_t pm)
{
    const uint32_t a = pm >> 24;
    if (a == 255)
        return pm;
    // Zero alpha keeps no colour to recover, and would divide by zero below.
    if (a == 0)
        return 0;
    auto div = [a](uint32_t c) {
        const uint32_t v = (c * 255 + a / 2) / a;
        // A channel above its alpha would spill into its neighbour: 200 at alpha 128 comes to 398
        // and is held at 255.
        return v > 255 ? 255u : v;
    };
    return a << 24 | div((pm >> 16) & 0xFF) << 16 | div((pm >> 8) & 0xFF) << 8 | div(pm & 0xFF);
}

// Source over destination, both premultiplied.
inline uint32_t blendOver(uint32_t src, uint32_t dst)
{
    const uint32_t sa = src >> 24;
    if (sa == 255)
        return src;
    if (sa == 0)
        return dst;
    const uint32_t inv = 255 - sa;
    auto ch = [&](int shift) {
        const uint32_t s = (src >> shift) & 0xFF;
        const uint32_t d = (dst >> shift) & 0xFF;
        // The source is already multiplied by its alpha, so only the destination is scaled. With
        // sa = 128, s = 128 and d = 255 this is 128 + 127 = 255.
        const uint32_t v = s + (d * inv + 127) / 255;
        return (v > 255 ? 255u : v) << shift;
    };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

// Scales every channel of a premultiplied pixel by alpha / 255.
inline uint32_t scaleAlpha(uint32_t pm, uint32_t alpha)
{
    if (alpha == 255)
        return pm;
    // Alpha is scaled along with the colours, which keeps the pixel premultiplied; alpha must not
    // exceed 255.
    auto ch = [&](int shift) { return ((((pm >> shift) & 0xFF) * alpha + 127) / 255) << shift; };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

} // namespace platform::display::detail
