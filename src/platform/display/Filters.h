// The bitmap filters a display object can carry: a glow (outer or inner,
// optional knockout) and a colour matrix (used to grey out controls).
#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace platform::display {

struct GlowFilter {
    uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool operator==(const GlowFilter&) const = default;
};

// Rows for red, green, blue and alpha: four multipliers and an offset
// (0..255 units) each, applied to unpremultiplied colour.
struct ColorMatrixFilter {
    std::array<double, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    // The usual luminance greying of disabled controls.
    static ColorMatrixFilter greyscale();
    bool operator==(const ColorMatrixFilter&) const = default;
};

using BitmapFilter = std::variant<GlowFilter, ColorMatrixFilter>;
using FilterList = std::vector<BitmapFilter>;

} // namespace platform::display
