/*
 * Replays a drawing's ops with cairo, and can also describe the same ops as plain boxes without
 * drawing them. paintGraphics traces each op's path, then fills it or, when it has no fill,
 * strokes it. inkBands, solidBoxes and tiledRects walk the same ops and have to agree with
 * paintGraphics about what an op draws, so a change on one side needs a look at the other. They
 * are strict: the first op they cannot describe exactly makes them give up on the whole drawing.
 * Nothing is kept between calls.
 */
#include "platform/render/GraphicsPainter.h"

#include "platform/display/BitmapData.h"
#include "platform/render/detail/Cairo.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

using namespace display;

namespace {

// Cairo applies the matrix in force to each point as it is added, so the transform has to be set
// before this is called. A later change of matrix leaves the path where it is, which the hairline
// in strokePath relies on.
void tracePath(cairo_t* cr, const std::vector<PathSegment>& path)
{
    cairo_new_path(cr);
    for (const PathSegment& s : path) {
        switch (s.kind) {
        case PathSegment::Kind::Move:
            cairo_move_to(cr, s.p1.x, s.p1.y);
            break;
        case PathSegment::Kind::Line:
            cairo_line_to(cr, s.p1.x, s.p1.y);
            break;
        case PathSegment::Kind::Cubic:
            cairo_curve_to(cr, s.p1.x, s.p1.y, s.p2.x, s.p2.y, s.p3.x, s.p3.y);
            break;
        case PathSegment::Kind::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

// The ramp has a space of its own: from -819.2 to 819.2 along x, or out to a circle of radius
// 819.2 from a focal point on the x axis, at 409.6 for a ratio of 0.5. The caller has to destroy
// the pattern.
cairo_pattern_t* gradientPattern(const GradientFill& g, double alpha)
{
    cairo_pattern_t* p = g.type == GradientType::Linear
        ? cairo_pattern_create_linear(-819.2, 0, 819.2, 0)
        : cairo_pattern_create_radial(g.focalPointRatio * 819.2, 0, 0, 0, 0, 819.2);
    // Positions and colour bytes go from 0-255 to cairo's 0-1: ratio 51 lands at 0.2, and colour
    // 0xFF8000 becomes 1, 0.502, 0. cairo_fill takes no opacity, so ALPHA is multiplied into each
    // stop.
    for (const GradientStop& stop : g.stops)
        cairo_pattern_add_color_stop_rgba(p, stop.ratio / 255.0, ((stop.color >> 16) & 0xFF) / 255.0,
            ((stop.color >> 8) & 0xFF) / 255.0, (stop.color & 0xFF) / 255.0, stop.alpha * alpha);
    // A cairo pattern matrix maps from the drawing to the pattern, the opposite way to the fill's
    // matrix, hence the inverse. Cairo puts a pattern with a singular matrix into an error state,
    // so the identity stands in for one.
    cairo_matrix_t m = detail::toCairo(g.matrix.isInvertible() ? g.matrix.inverted() : Matrix {});
    cairo_pattern_set_matrix(p, &m);
    switch (g.spread) {
    case SpreadMethod::Pad:
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        break;
    case SpreadMethod::Reflect:
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REFLECT);
        break;
    case SpreadMethod::Repeat:
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        break;
    }
    return p;
}

// Fills with a bitmap; returns false when there is nothing to fill with.
bool fillWithBitmap(cairo_t* cr, const BitmapFill& fill, double alpha)
{
    const BitmapData* data = fill.bitmap.get();
    if (!data || data->disposed())
        return false;
    // The surface wraps the bitmap's own memory without a copy, so the pixels have to outlive the
    // fill. The cast only satisfies cairo's signature: a source is read, not written. A new
    // wrapper for each fill also picks up pixels changed since the last one.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data->data())), CAIRO_FORMAT_ARGB32,
        data->width(), data->height(), data->strideBytes());
    cairo_pattern_t* p = cairo_pattern_create_for_surface(surface);
    cairo_matrix_t m = detail::toCairo(fill.matrix.isInvertible() ? fill.matrix.inverted() : Matrix {});
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_extend(p, fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
    cairo_pattern_set_filter(p, fill.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, p);
    // A surface pattern has no opacity to multiply into, so a see-through fill turns the path into
    // a clip and paints the pattern through it. The save and restore keep that clip from cutting
    // the ops that follow.
    if (alpha < 1) {
        cairo_save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(p);
    cairo_surface_destroy(surface);
    return true;
}

void fillPath(cairo_t* cr, const Fill& fill, double alpha)
{
    if (const auto* solid = std::get_if<SolidFill>(&fill)) {
        detail::setSourceRgb(cr, solid->color, solid->alpha * alpha);
        cairo_fill(cr);
    } else if (const auto* gradient = std::get_if<GradientFill>(&fill)) {
        cairo_pattern_t* p = gradientPattern(*gradient, alpha);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else if (!fillWithBitmap(cr, std::get<BitmapFill>(fill), alpha)) {
        cairo_new_path(cr);
    }
}

void strokePath(cairo_t* cr, const LineStyle& line, double alpha)
{
    detail::setSourceRgb(cr, line.color, line.alpha * alpha);
    cairo_set_line_cap(cr,
        line.caps == CapsStyle::Round        ? CAIRO_LINE_CAP_ROUND
            : line.caps == CapsStyle::Square ? CAIRO_LINE_CAP_SQUARE
                                             : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr,
        line.joints == JointStyle::Round       ? CAIRO_LINE_JOIN_ROUND
            : line.joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                               : CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, line.miterLimit);
    if (line.thickness <= 0) {
        // A hairline is one device pixel whatever the scale.
        cairo_save(cr);
        // The path already lies in device space, so dropping the matrix changes only how the pen's
        // width is read. The restore brings the matrix back for the next op, whose points need it.
        cairo_identity_matrix(cr);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else {
        cairo_set_line_width(cr, line.thickness);
        cairo_stroke(cr);
    }
}

} // namespace

// As in paintGraphics, a fill hides the op's line, and an op with neither adds nothing. An empty
// list can thus also come from a drawing without ink.
std::vector<Rectangle> inkBands(const Graphics& graphics, const Matrix& toDevice)
{
    constexpr size_t kMaxBands = 16;
    // Antialiasing touches the pixels the geometry reaches into.
    constexpr double kEdge = 1;
    const Matrix& m = toDevice;
    if (m.b != 0 || m.c != 0)
        return {};
    std::vector<Rectangle> bands;
    const auto boxOf = [&m](Point p, Point q) {
        const Point a = m.transformPoint(p);
        const Point b = m.transformPoint(q);
        return Rectangle {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    };
    for (const DrawOp& op : graphics.ops()) {
        if (op.path.empty())
            continue;
        if (op.fill) {
            // A curve stays within the box of its control points.
            double x1 = HUGE_VAL, y1 = HUGE_VAL, x2 = -HUGE_VAL, y2 = -HUGE_VAL;
            for (const PathSegment& s : op.path) {
                const int points = s.kind == PathSegment::Kind::Cubic ? 3
                    : s.kind == PathSegment::Kind::Close              ? 0
                                                                      : 1;
                const Point* all[] = {&s.p1, &s.p2, &s.p3};
                for (int i = 0; i < points; ++i) {
                    const Point p = m.transformPoint(*all[i]);
                    x1 = std::min(x1, p.x);
                    y1 = std::min(y1, p.y);
                    x2 = std::max(x2, p.x);
                    y2 = std::max(y2, p.y);
                }
            }
            if (x2 >= x1 && y2 >= y1)
                bands.push_back(Rectangle {x1, y1, x2 - x1, y2 - y1}.inflated(kEdge, kEdge).roundedOut());
            continue;
        }
        if (!op.line)
            continue;
        // Half the line's width across the device's axes (a hairline is one
        // device pixel); caps and joins of lines along the axes reach no
        // further than that past a segment's ends.
        const double width = op.line->thickness;
        // Each axis has its own scale: a width of 4 at scales 1.5 and 1 reaches 4 * 1.5 / 2 + 1 =
        // 4 pixels sideways and 4 * 1 / 2 + 1 = 3 up and down.
        const double reachX = (width <= 0 ? 0.5 : width * std::abs(m.a) / 2) + kEdge;
        const double reachY = (width <= 0 ? 0.5 : width * std::abs(m.d) / 2) + kEdge;
        Point at, start;
        for (const PathSegment& s : op.path) {
            Point to;
            switch (s.kind) {
            case PathSegment::Kind::Move:
                at = start = s.p1;
                continue;
            case PathSegment::Kind::Cubic:
                return {};
            case PathSegment::Kind::Line:
                to = s.p1;
                break;
            case PathSegment::Kind::Close:
                to = start;
                break;
            }
            // Comparing in drawing units is enough, because without a turn a line along an axis
            // stays along it on the device.
            if (to.x != at.x && to.y != at.y)
                return {};
            bands.push_back(boxOf(at, to).inflated(reachX, reachY).roundedOut());
            at = to;
        }
    }
    // Too long a list is dropped whole, since cutting it short would leave ink outside the bands.
    if (bands.size() > kMaxBands)
        return {};
    return bands;
}

namespace {

bool onWholePixel(double v)
{
    return std::abs(v - std::round(v)) < 1e-6;
}

// The device box of a closed path of four corners along the axes, whole
// pixels each; null for any other path (an empty box is a box).
std::optional<Rectangle> rectangleOf(const std::vector<Point>& corners, const Matrix& m)
{
    if (corners.size() != 4)
        return std::nullopt;
    const Point& p = corners[0];
    const Point& q = corners[1];
    const Point& r = corners[2];
    const Point& s = corners[3];
    // The first side may run along x or along y. Both tests are exact and in drawing units, so
    // they cannot notice a turned transform: callers have to rule that out first.
    const bool across = p.y == q.y && q.x == r.x && r.y == s.y && s.x == p.x;
    const bool down = p.x == q.x && q.y == r.y && r.x == s.x && s.y == p.y;
    if (!across && !down)
        return std::nullopt;
    // Opposite corners are enough. Corners (0,0), (10,0), (10,5), (0,5) at scale 2, moved by
    // (3,4), give (3,4) and (23,14): a box 20 by 10.
    const Point a = m.transformPoint(p);
    const Point b = m.transformPoint(r);
    if (!onWholePixel(a.x) || !onWholePixel(a.y) || !onWholePixel(b.x) || !onWholePixel(b.y))
        return std::nullopt;
    return Rectangle::fromEdges(std::round(std::min(a.x, b.x)), std::round(std::min(a.y, b.y)),
        std::round(std::max(a.x, b.x)), std::round(std::max(a.y, b.y)));
}

} // namespace

// Null means that the drawing does not fit this form, an empty list that it fits and shows
// nothing. One unfit op rejects all of them, since the boxes have to stand for the whole drawing.
std::optional<std::vector<SolidBoxes>> solidBoxes(const Graphics& graphics, const Matrix& toDevice)
{
    constexpr size_t kMaxBoxes = 16;
    if (toDevice.b != 0 || toDevice.c != 0)
        return std::nullopt;
    std::vector<SolidBoxes> fills;
    for (const DrawOp& op : graphics.ops()) {
        if (op.path.empty())
            continue;
        const auto* solid = op.fill ? std::get_if<SolidFill>(&*op.fill) : nullptr;
        if (!solid)
            return std::nullopt;
        SolidBoxes fill {solid->color, solid->alpha, {}};
        std::vector<Point> corners;
        // Closes the path so far: a rectangle, or nothing drawn.
        const auto close = [&]() {
            // A path may return to its first point before it closes; that fifth corner is dropped
            // so that rectangleOf sees four.
            if (corners.size() > 1 && corners.back() == corners.front())
                corners.pop_back();
            if (corners.size() <= 1) {
                corners.clear();
                return true;
            }
            const std::optional<Rectangle> box = rectangleOf(corners, toDevice);
            corners.clear();
            if (!box)
                return false;
            if (!box->isEmpty())
                fill.boxes.push_back(*box);
            return true;
        };
        for (const PathSegment& s : op.path) {
            switch (s.kind) {
            case PathSegment::Kind::Move:
                // A fill closes open subpaths by itself, so a new Move, like the end of the path,
                // settles the corners gathered so far.
                if (!close())
                    return std::nullopt;
                corners.push_back(s.p1);
                break;
            case PathSegment::Kind::Line:
                // A line goes on from a closed path's start, which is not
                // kept: such paths are left to cairo.
                if (corners.empty())
                    return std::nullopt;
                corners.push_back(s.p1);
                break;
            case PathSegment::Kind::Cubic:
                return std::nullopt;
            case PathSegment::Kind::Close:
                if (!close())
                    return std::nullopt;
                break;
            }
        }
        if (!close() || fill.boxes.size() > kMaxBoxes)
            return std::nullopt;
        for (size_t i = 0; i < fill.boxes.size(); ++i)
            for (size_t j = i + 1; j < fill.boxes.size(); ++j)
                if (fill.boxes[i].intersects(fill.boxes[j]))
                    return std::nullopt;
        if (!fill.boxes.empty())
            fills.push_back(std::move(fill));
    }
    return fills;
}

std::optional<std::vector<TiledRect>> tiledRects(const Graphics& graphics, const Matrix& toDevice)
{
    // Beyond this many pieces of pictures, cairo's fill costs less.
    constexpr long kMaxPieces = 2048;
    // Far past the screen, a position would overflow the pieces' sums.
    constexpr double kMaxReach = 1 << 24;
    const Matrix& m = toDevice;
    // The comparisons are written negated so that NaN, which fails every ordered test, is turned
    // down too.
    if (m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1 || !(std::abs(m.tx) < kMaxReach)
        || !(std::abs(m.ty) < kMaxReach))
        return std::nullopt;
    std::vector<TiledRect> rects;
    long pieces = 0;
    for (const DrawOp& op : graphics.ops()) {
        const auto* fill = op.fill ? std::get_if<BitmapFill>(&*op.fill) : nullptr;
        if (!fill || op.line || fill->smooth)
            return std::nullopt;
        // One rectangle, corner to corner along the axes.
        const auto& path = op.path;
        if (path.size() != 5 || path[0].kind != PathSegment::Kind::Move
            || path[4].kind != PathSegment::Kind::Close)
            return std::nullopt;
        std::vector<Point> corners;
        for (size_t i = 0; i < 4; ++i) {
            if (i > 0 && path[i].kind != PathSegment::Kind::Line)
                return std::nullopt;
            corners.push_back(path[i].p1);
        }
        const std::optional<Rectangle> box = rectangleOf(corners, m);
        const Matrix& f = fill->matrix;
        // Adding the offsets is enough only while neither matrix scales or turns, which the test
        // below checks for f. A fill offset of 5 in a drawing moved by 100 anchors the picture at
        // 105.
        const double originX = f.tx + m.tx, originY = f.ty + m.ty;
        if (!box || !(std::abs(box->x) < kMaxReach) || !(std::abs(box->y) < kMaxReach)
            || !(box->width < kMaxReach) || !(box->height < kMaxReach) || f.a != 1 || f.b != 0 || f.c != 0
            || f.d != 1 || !onWholePixel(originX) || !onWholePixel(originY)
            || !(std::abs(originX) < kMaxReach) || !(std::abs(originY) < kMaxReach))
            return std::nullopt;
        if (box->isEmpty())
            continue;
        TiledRect rect {fill->bitmap, int(std::round(originX)), int(std::round(originY)),
            {int(box->x), int(box->y), int(box->width), int(box->height)}, fill->repeat};
        if (const BitmapData* picture = rect.picture.get(); picture && !picture->disposed()) {
            // An upper bound on the tiles touched, with the partial ones at both ends: a width of
            // 100 over a picture 32 wide gives 3 + 2 = 5. The sum runs over the whole drawing, not
            // one rectangle.
            const long across = rect.repeat ? rect.area.width / picture->width() + 2 : 1;
            const long down = rect.repeat ? rect.area.height / picture->height() + 2 : 1;
            pieces += across * down;
            if (pieces > kMaxPieces)
                return std::nullopt;
        }
        rects.push_back(std::move(rect));
    }
    return rects;
}

void paintGraphics(cairo_t* cr, const Graphics& graphics, const Matrix& toDevice, double alpha)
{
    if (graphics.empty() || alpha <= 0)
        return;
    cairo_save(cr);
    detail::setMatrix(cr, toDevice);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (const DrawOp& op : graphics.ops()) {
        tracePath(cr, op.path);
        if (op.fill)
            fillPath(cr, *op.fill, alpha);
        else if (op.line)
            strokePath(cr, *op.line, alpha);
    }
    // cairo_restore does not bring back the path, and an op with neither fill nor line leaves its
    // own behind, so it is cleared by hand.
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace platform::render
