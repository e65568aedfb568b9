// A 2D affine transform in Flash's layout: x' = a*x + c*y + tx,
// y' = b*x + d*y + ty. concat(m) applies this matrix first, then m.
#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Scale, then rotate (radians), then translate, as Flash's createBox().
    static Matrix createBox(double scaleX, double scaleY, double rotation = 0, double tx = 0, double ty = 0);
    // The box that Flash's gradient fills map their -819.2..819.2 square onto.
    static Matrix createGradientBox(
        double width, double height, double rotation = 0, double tx = 0, double ty = 0);

    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const
    {
        return {a * then.a + b * then.c, a * then.b + b * then.d, c * then.a + d * then.c,
            c * then.b + d * then.d, tx * then.a + ty * then.c + then.tx,
            tx * then.b + ty * then.d + then.ty};
    }
    // The inverse; a singular matrix inverts to a matrix that maps everything
    // to the origin's translation, so callers never divide by zero.
    Matrix inverted() const;
    bool isInvertible() const;
    bool isFinite() const;
    Point transformPoint(Point p) const;
    Point deltaTransformPoint(Point p) const;
    // Bounds of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;
    // How much one unit grows at most under this transform (for line widths
    // and cache resolution).
    double maxScale() const;
    bool operator==(const Matrix&) const = default;
};

} // namespace platform::display
