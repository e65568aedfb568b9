/*
 * Computes distances, unsigned slopes and points along a line in plain double arithmetic.
 */
#include "shell/records/Maths.h"

#include <cmath>

namespace shell {

double Maths::getAtoBLine(Point a, Point b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

double Maths::getRakeRatio(Point a, Point b)
{
    return std::fabs(a.y - b.y) / std::fabs(a.x - b.x);
}

Maths::Point Maths::getNextLocation(Point origin, double slope, double distance, double sx, double sy)
{
    // The root is the cosine of the line's angle: slope 0.75 and distance 10 give x = 8, y = 6.
    const double x = distance * sx * std::sqrt(1 / (1 + slope * slope)) + origin.x;
    const double y = (slope * (x - origin.x) + origin.y) * sy;
    return {x, y};
}

} // namespace shell
