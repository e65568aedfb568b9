// An axis-aligned rectangle (x, y, width, height) with Flash's semantics: a
// rectangle with no positive width or height is empty, and empty ones vanish
// from unions.
#pragma once

#include "platform/display/Point.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    bool isFinite() const;
    // Half-open on the right and bottom edges, as Flash's contains().
    bool contains(double px, double py) const;
    // The renderer asks these of every node it passes each frame: they
    // stay here, inline.
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }
    Rectangle intersection(const Rectangle& other) const
    {
        if (isEmpty() || other.isEmpty())
            return {};
        Rectangle r = fromEdges(std::max(left(), other.left()), std::max(top(), other.top()),
            std::min(right(), other.right()), std::min(bottom(), other.bottom()));
        return r.isEmpty() ? Rectangle {} : r;
    }
    Rectangle unionWith(const Rectangle& other) const
    {
        if (isEmpty())
            return other.isEmpty() ? Rectangle {} : other;
        if (other.isEmpty())
            return *this;
        return fromEdges(std::min(left(), other.left()), std::min(top(), other.top()),
            std::max(right(), other.right()), std::max(bottom(), other.bottom()));
    }
    // The smallest rectangle of whole pixels that covers this one.
    Rectangle roundedOut() const
    {
        if (isEmpty())
            return {};
        return fromEdges(std::floor(left()), std::floor(top()), std::ceil(right()), std::ceil(bottom()));
    }
    Rectangle inflated(double dx, double dy) const
    {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    static Rectangle fromEdges(double left, double top, double right, double bottom)
    {
        return {left, top, right - left, bottom - top};
    }
    bool operator==(const Rectangle&) const = default;
};

} // namespace platform::display
