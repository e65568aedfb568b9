/*
 * Builds, inverts and applies 2D affine transforms, using double arithmetic throughout.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

Matrix Matrix::createBox(double scaleX, double scaleY, double rotation, double tx, double ty)
{
    const double cs = std::cos(rotation);
    const double sn = std::sin(rotation);
    return {cs * scaleX, sn * scaleY, -sn * scaleX, cs * scaleY, tx, ty};
}

Matrix Matrix::createGradientBox(double width, double height, double rotation, double tx, double ty)
{
    // 1638.4 is the full side of the gradient square. With width 200 and no rotation, -819.2 maps
    // to -100, and adding tx + 100 puts the left edge at tx.
    Matrix m = createBox(width / 1638.4, height / 1638.4, rotation, 0, 0);
    m.tx = tx + width / 2;
    m.ty = ty + height / 2;
    return m;
}

// Uses the same test as inverted(), and leaves tx and ty unchecked. Finite entries can still
// overflow to an infinite determinant.
bool Matrix::isInvertible() const
{
    const double det = a * d - b * c;
    return std::isfinite(det) && det != 0;
}

bool Matrix::isFinite() const
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx)
        && std::isfinite(ty);
}

Matrix Matrix::inverted() const
{
    const double det = a * d - b * c;
    // A singular matrix has no inverse, so every point goes to (-tx, -ty) instead.
    if (!std::isfinite(det) || det == 0)
        return {0, 0, 0, 0, -tx, -ty};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone in inverse coordinates: a scale of 2 with tx 10 gives 0.5 and -5,
    // so 30 maps back to 10.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Point Matrix::transformPoint(Point p) const
{
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// Leaves out the translation, which suits distances and directions.
Point Matrix::deltaTransformPoint(Point p) const
{
    return {a * p.x + c * p.y, b * p.x + d * p.y};
}

Rectangle Matrix::transformRect(const Rectangle& r) const
{
    if (r.isEmpty())
        return {};
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // outermost.
    const Point p[4] = {transformPoint({r.left(), r.top()}), transformPoint({r.right(), r.top()}),
        transformPoint({r.left(), r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return Rectangle::fromEdges(l, t, rr, bb);
}

// Takes the longer image of the two unit axes, so scaling(2, 3) gives 3.
double Matrix::maxScale() const
{
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

} // namespace platform::display
