/*
 * Answers bounds, fill and outline questions straight from the recorded segments. Both hit tests
 * share one walker, which turns the path into straight edges and hands each to a callback; the
 * fill test has it close open subpaths, the outline test does not. The bounds skip that walk and
 * take the segments' points as they stand.
 */
#include "platform/display/detail/PathGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform::display::detail {

namespace {

using Kind = PathSegment::Kind;

// Flattens the path into closed polylines (fills close every subpath).
template <typename Edge>
void forEachEdge(const std::vector<PathSegment>& path, bool closeSubpaths, Edge&& edge)
{
    Point start, pen;
    bool open = false;
    auto close = [&] {
        // Adds the missing last edge only if something was drawn since the last move or close and
        // the pen stands away from the start.
        if (open && closeSubpaths && (pen.x != start.x || pen.y != start.y))
            edge(pen, start);
        open = false;
    };
    for (const PathSegment& s : path) {
        switch (s.kind) {
        case Kind::Move:
            close();
            start = pen = s.p1;
            break;
        case Kind::Line:
            edge(pen, s.p1);
            pen = s.p1;
            open = true;
            break;
        case Kind::Cubic: {
            // Every step is computed from the curve's start, so pen must not move inside the loop.
            // At i = 12, t is 1 and u is 0, which lands the last chord on p3.
            constexpr int kSteps = 12;
            Point prev = pen;
            for (int i = 1; i <= kSteps; ++i) {
                const double t = double(i) / kSteps, u = 1 - t;
                const Point q {
                    u * u * u * pen.x + 3 * u * u * t * s.p1.x + 3 * u * t * t * s.p2.x + t * t * t * s.p3.x,
                    u * u * u * pen.y + 3 * u * u * t * s.p1.y + 3 * u * t * t * s.p2.y + t * t * t * s.p3.y};
                edge(prev, q);
                prev = q;
            }
            pen = s.p3;
            open = true;
            break;
        }
        // A recorded close draws its edge even when closeSubpaths is false, so it counts as part
        // of the outline. A line that follows goes on from the start point.
        case Kind::Close:
            if (pen.x != start.x || pen.y != start.y)
                edge(pen, start);
            pen = start;
            open = false;
            break;
        }
    }
    close();
}

double distanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A segment of no length keeps t at 0 and measures to a. The clamp holds the nearest point
    // within the ends: for (0,0) to (3,0) and p (5,0), t falls from 1.67 to 1 and the distance is
    // 2.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

Rectangle pathBounds(const std::vector<PathSegment>& path)
{
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    auto add = [&](Point p) {
        if (!any) {
            l = r = p.x;
            t = b = p.y;
            any = true;
            return;
        }
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    };
    for (const PathSegment& s : path) {
        if (s.kind == Kind::Close)
            continue;
        add(s.p1);
        if (s.kind == Kind::Cubic) {
            // Control points count too, so the box holds the whole curve but can be larger: (0,0),
            // (0,10), (10,10), (10,0) gives a bottom of 10 though the curve reaches only 7.5.
            add(s.p2);
            add(s.p3);
        }
    }
    if (!any)
        return {};
    return Rectangle::fromEdges(l, t, r, b);
}

bool pathContains(const std::vector<PathSegment>& path, Point p)
{
    bool inside = false;
    forEachEdge(path, true, [&](Point a, Point b) {
        // Casts a ray towards greater x. Counting one end of each edge but not the other makes a
        // vertex level with p count once where the outline passes through it, and keeps horizontal
        // edges out of the division below.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x)
                inside = !inside;
        }
    });
    return inside;
}

bool pathNear(const std::vector<PathSegment>& path, Point p, double distance)
{
    bool near = false;
    forEachEdge(path, false, [&](Point a, Point b) {
        if (!near && distanceToSegment(p, a, b) <= distance)
            near = true;
    });
    return near;
}

} // namespace platform::display::detail
