/*
 * Finite and containment tests for rectangles; a rectangle from 0 to 10 contains 0 but not 10, and
 * NaN is contained nowhere.
 */
#include "platform/display/Rectangle.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

bool Rectangle::isFinite() const
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(width) && std::isfinite(height);
}

bool Rectangle::contains(double px, double py) const
{
    return px >= x && px < x + width && py >= y && py < y + height;
}

} // namespace platform::display
