// Per-channel multipliers and offsets (offsets in 0..255 units), as Flash's
// ColorTransform; applied to unpremultiplied colour.
#pragma once

#include <cstdint>

namespace platform::display {

struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool isIdentity() const;
    // Applies to one unpremultiplied ARGB pixel.
    uint32_t apply(uint32_t argb) const;
    ColorTransform concat(const ColorTransform& then) const;
    bool operator==(const ColorTransform&) const = default;
};

} // namespace platform::display
