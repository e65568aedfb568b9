/*
 * Builds the colour matrix that turns a colour into its grey.
 */
#include "platform/display/Filters.h"

namespace platform::display {

ColorMatrixFilter ColorMatrixFilter::greyscale()
{
    // The weights sum to 1, so white stays 255.
    constexpr double r = 0.3086, g = 0.6094, b = 0.0820;
    return {{r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0}};
}

} // namespace platform::display
