// The star rating of a strength (a player's getLocalTotal at a position):
// the star row with the highest threshold (`zhishu`) not above it.
//
//   const Star* star = starFor(ClientData::shared().getStars(), 629); // 4.5 stars, style 1
#pragma once

#include "data/records/Star.h"

#include <cstdint>
#include <span>

namespace data {

// Walks the rows from the last to the first; nullptr only when no row fits
// (a negative strength, or an empty table).
const Star* starFor(std::span<const Star> stars, int32_t strength) noexcept;

// `xingxing` read as a number of stars ("0.5000" is 0.5): whole stars, and a half star when there is a
// fraction.
struct StarCount {
    int32_t full = 0;
    bool half = false;
};
StarCount starCount(const Star& star) noexcept;

} // namespace data
