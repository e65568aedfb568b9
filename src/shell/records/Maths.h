// Plane geometry of the club-creation wizard's radar chart.
#pragma once

#include "platform/display/Point.h"

namespace shell {

struct Maths {
    using Point = platform::display::Point;

    static double getAtoBLine(Point a, Point b);
    // The unsigned slope; a vertical pair gives infinity, an equal pair NaN.
    static double getRakeRatio(Point a, Point b);
    // The point DISTANCE from ORIGIN along a line of the unsigned SLOPE, in
    // the quadrant of the signs SX and SY (with the origin at (0, 0)).
    static Point getNextLocation(Point origin, double slope, double distance, double sx = 1, double sy = 1);
};

} // namespace shell
