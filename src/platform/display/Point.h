// A point in some display object's coordinate space.
#pragma once

#include <cmath>

namespace platform::display {

struct Point {
    double x = 0;
    double y = 0;

    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
    bool operator==(const Point&) const = default;
};

} // namespace platform::display
