/*
 * Turns a strength into its star row, and a row's star text into whole and half stars.
 */
#include "data/StarRating.h"

#include "platform/core/Value.h"

#include <cmath>

namespace data {

const Star* starFor(std::span<const Star> stars, int32_t strength) noexcept
{
    // The first fit from the end is the highest threshold only while zhishu rises row by row.
    for (auto it = stars.rbegin(); it != stars.rend(); ++it) {
        if (it->zhishu <= strength)
            return &*it;
    }
    return nullptr;
}

StarCount starCount(const Star& star) noexcept
{
    const double stars = platform::stringToNumber(star.xingxing);
    if (!std::isfinite(stars) || stars < 0)
        return {};
    const double whole = std::floor(stars);
    return {static_cast<int32_t>(whole), stars > whole};
}

} // namespace data
