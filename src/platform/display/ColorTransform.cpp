/*
 * Recolours a pixel channel by channel as value * multiplier + offset, and folds two such
 * transforms into one.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {

uint32_t channel(uint32_t value, double multiplier, double offset)
{
    const double v = double(value) * multiplier + offset;
    // Written as a negation so that NaN gives 0 too. 200 * 1.5 + 10 = 310 is capped at 255.
    if (!(v > 0))
        return 0;
    return uint32_t(std::min(255.0, std::floor(v)));
}

} // namespace

bool ColorTransform::isIdentity() const
{
    return *this == ColorTransform {};
}

uint32_t ColorTransform::apply(uint32_t argb) const
{
    const uint32_t a = channel(argb >> 24, alphaMultiplier, alphaOffset);
    const uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
    const uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
    const uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
    return a << 24 | r << 16 | g << 8 | b;
}

ColorTransform ColorTransform::concat(const ColorTransform& t) const
{
    // t works on this transform's result, so t also scales this offset: 2 and 10 followed by 0.5
    // and 5 give multiplier 1 and offset 10 * 0.5 + 5 = 10.
    return {redMultiplier * t.redMultiplier, greenMultiplier * t.greenMultiplier,
        blueMultiplier * t.blueMultiplier, alphaMultiplier * t.alphaMultiplier,
        redOffset * t.redMultiplier + t.redOffset, greenOffset * t.greenMultiplier + t.greenOffset,
        blueOffset * t.blueMultiplier + t.blueOffset, alphaOffset * t.alphaMultiplier + t.alphaOffset};
}

} // namespace platform::display
