// An axis-aligned rectangle (x, y, width, height) with Flash's semantics: a
// rectangle with no positive width or height is empty, and empty ones vanish
// from unions.
#pragma once

#include "platform/display/Point.h"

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
    bool intersects(const Rectangle& other) const;
    Rectangle intersection(const Rectangle& other) const;
    Rectangle unionWith(const Rectangle& other) const;
    // The smallest rectangle of whole pixels that covers this one.
    Rectangle roundedOut() const;
    Rectangle inflated(double dx, double dy) const;
    static Rectangle fromEdges(double left, double top, double right, double bottom);
    bool operator==(const Rectangle&) const = default;
};

} // namespace platform::display
