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

bool Rectangle::intersects(const Rectangle& other) const
{
    return !intersection(other).isEmpty();
}

Rectangle Rectangle::intersection(const Rectangle& other) const
{
    if (isEmpty() || other.isEmpty())
        return {};
    Rectangle r = fromEdges(std::max(left(), other.left()), std::max(top(), other.top()),
        std::min(right(), other.right()), std::min(bottom(), other.bottom()));
    return r.isEmpty() ? Rectangle {} : r;
}

Rectangle Rectangle::unionWith(const Rectangle& other) const
{
    if (isEmpty())
        return other.isEmpty() ? Rectangle {} : other;
    if (other.isEmpty())
        return *this;
    return fromEdges(std::min(left(), other.left()), std::min(top(), other.top()),
        std::max(right(), other.right()), std::max(bottom(), other.bottom()));
}

Rectangle Rectangle::roundedOut() const
{
    if (isEmpty())
        return {};
    return fromEdges(std::floor(left()), std::floor(top()), std::ceil(right()), std::ceil(bottom()));
}

Rectangle Rectangle::inflated(double dx, double dy) const
{
    return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
}

Rectangle Rectangle::fromEdges(double left, double top, double right, double bottom)
{
    return {left, top, right - left, bottom - top};
}

} // namespace platform::display
