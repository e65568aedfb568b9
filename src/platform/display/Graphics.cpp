/*
 * Records drawing calls as commands and turns them, when a result is asked for, into fill and
 * stroke ops whose curves are cubic paths. The drawing methods check their numbers and pass a
 * command to push(), which raises m_version and marks the compiled result stale. ops(), bounds()
 * and hitTest() go through compile(), which replays the commands with a pen, a current fill and a
 * current line. contentKey() hashes the commands rather than the ops, caches that hash by
 * m_version and mixes in the pixel versions of bitmap fills.
 */
#include "platform/display/Graphics.h"

#include "platform/display/BitmapData.h"
#include "platform/display/detail/PathGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::display {

namespace {

// A single NaN or infinity makes the calling method drop its whole command, so the pen stays where
// it was and the path keeps its earlier points.
bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Cubic approximation of a quarter ellipse arc.
constexpr double kKappa = 0.5522847498307936;

using Seg = PathSegment;
using SegKind = PathSegment::Kind;

// Starts at the rightmost point and passes the greatest y, the leftmost point and the least y, one
// cubic per quarter. For a circle of radius 10 the control points lie about 5.52 from the quarter
// points, along the tangents.
void addEllipse(std::vector<Seg>& path, double x, double y, double w, double h)
{
    const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    const double kx = rx * kKappa, ky = ry * kKappa;
    path.push_back({SegKind::Move, {cx + rx, cy}, {}, {}});
    path.push_back({SegKind::Cubic, {cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}});
    path.push_back({SegKind::Cubic, {cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}});
    path.push_back({SegKind::Cubic, {cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}});
    path.push_back({SegKind::Cubic, {cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy}});
    path.push_back({SegKind::Close, {}, {}, {}});
}

void addRoundRect(std::vector<Seg>& path, double x, double y, double w, double h, double rx, double ry)
{
    // Radii are held to half a side so that opposite corners cannot overlap. A 100 by 20 box with
    // radii of 15 keeps rx = 15 but gets ry = 10, and its left and right edges shrink to zero
    // length.
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    const double kx = rx * kKappa, ky = ry * kKappa;
    const double r = x + w, b = y + h;
    path.push_back({SegKind::Move, {x + rx, y}, {}, {}});
    path.push_back({SegKind::Line, {r - rx, y}, {}, {}});
    path.push_back({SegKind::Cubic, {r - rx + kx, y}, {r, y + ry - ky}, {r, y + ry}});
    path.push_back({SegKind::Line, {r, b - ry}, {}, {}});
    path.push_back({SegKind::Cubic, {r, b - ry + ky}, {r - rx + kx, b}, {r - rx, b}});
    path.push_back({SegKind::Line, {x + rx, b}, {}, {}});
    path.push_back({SegKind::Cubic, {x + rx - kx, b}, {x, b - ry + ky}, {x, b - ry}});
    path.push_back({SegKind::Line, {x, y + ry}, {}, {}});
    path.push_back({SegKind::Cubic, {x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y}});
    path.push_back({SegKind::Close, {}, {}, {}});
}

void addRect(std::vector<Seg>& path, double x, double y, double w, double h)
{
    path.push_back({SegKind::Move, {x, y}, {}, {}});
    path.push_back({SegKind::Line, {x + w, y}, {}, {}});
    path.push_back({SegKind::Line, {x + w, y + h}, {}, {}});
    path.push_back({SegKind::Line, {x, y + h}, {}, {}});
    path.push_back({SegKind::Close, {}, {}, {}});
}

// A path of bare moves has nothing to paint, so compile() makes no op for it and it adds nothing
// to the bounds.
bool drawsSomething(const std::vector<Seg>& path)
{
    return std::any_of(path.begin(), path.end(), [](const Seg& s) { return s.kind != SegKind::Move; });
}

} // namespace

void Graphics::push(Command command)
{
    m_commands.push_back(std::move(command));
    ++m_version;
    m_compiled = false;
    // The callback comes last, when the version and the stale mark are already set, so it can ask
    // for ops() or contentKey() and get the new state.
    if (m_onChange)
        m_onChange();
}

void Graphics::beginFill(uint32_t color, double alpha)
{
    if (!std::isfinite(alpha))
        alpha = 1;
    push(
        {Command::Kind::BeginFill, {}, Fill {SolidFill {color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)}}, {}});
}

void Graphics::beginGradientFill(GradientType type, const std::vector<uint32_t>& colors,
    const std::vector<double>& alphas, const std::vector<double>& ratios, const Matrix& matrix,
    SpreadMethod spread, double focalPointRatio)
{
    GradientFill g {type, {}, matrix.isFinite() ? matrix : Matrix {}, spread,
        std::isfinite(focalPointRatio) ? std::clamp(focalPointRatio, -1.0, 1.0) : 0.0};
    // The shortest list decides how many stops there are, up to 15; entries past that are left
    // out. With 3 colours, 2 alphas and 3 ratios the gradient gets 2 stops.
    const size_t n = std::min({colors.size(), alphas.size(), ratios.size(), size_t(15)});
    for (size_t i = 0; i < n; ++i) {
        const double a = std::isfinite(alphas[i]) ? std::clamp(alphas[i], 0.0, 1.0) : 1.0;
        const double r = std::isfinite(ratios[i]) ? std::clamp(ratios[i], 0.0, 255.0) : 0.0;
        g.stops.push_back({colors[i] & 0xFFFFFF, a, r});
    }
    push({Command::Kind::BeginFill, {}, Fill {std::move(g)}, {}});
}

void Graphics::beginBitmapFill(
    std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth)
{
    push({Command::Kind::BeginFill, {},
        Fill {BitmapFill {std::move(bitmap), matrix.isFinite() ? matrix : Matrix {}, repeat, smooth}}, {}});
}

void Graphics::endFill()
{
    push({Command::Kind::EndFill, {}, {}, {}});
}

void Graphics::lineStyle(std::optional<double> thickness, uint32_t color, double alpha, bool pixelHinting,
    CapsStyle caps, JointStyle joints, double miterLimit)
{
    std::optional<LineStyle> line;
    // No thickness, or NaN, still pushes a command, but one without a line, which ends stroking.
    // Zero is kept as a line, and compile() and hitTest() count it as 1 wide. Infinity is not NaN
    // and clamps to 255.
    if (thickness && !std::isnan(*thickness)) {
        line = LineStyle {std::clamp(*thickness, 0.0, 255.0), color & 0xFFFFFF,
            std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0, pixelHinting, caps, joints,
            std::isfinite(miterLimit) ? std::clamp(miterLimit, 1.0, 255.0) : 3.0};
    }
    push({Command::Kind::LineStyle, {}, {}, line});
}

void Graphics::moveTo(double x, double y)
{
    if (finite({x, y}))
        push({Command::Kind::MoveTo, {x, y}, {}, {}});
}

void Graphics::lineTo(double x, double y)
{
    if (finite({x, y}))
        push({Command::Kind::LineTo, {x, y}, {}, {}});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY)
{
    if (finite({controlX, controlY, anchorX, anchorY}))
        push({Command::Kind::CurveTo, {controlX, controlY, anchorX, anchorY}, {}, {}});
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    if (finite({x, y, width, height}))
        push({Command::Kind::Rect, {x, y, width, height}, {}, {}});
}

void Graphics::drawRoundRect(
    double x, double y, double width, double height, double ellipseWidth, std::optional<double> ellipseHeight)
{
    // Without a height the corners are as high as they are wide. Both values are full ellipse
    // sizes, which compile() halves into radii.
    const double eh = ellipseHeight.value_or(ellipseWidth);
    if (finite({x, y, width, height, ellipseWidth, eh}))
        push({Command::Kind::RoundRect, {x, y, width, height, std::abs(ellipseWidth), std::abs(eh)}, {}, {}});
}

void Graphics::drawCircle(double x, double y, double radius)
{
    // Doubling a finite radius can still overflow to infinity; drawEllipse() checks the results
    // again and drops the command then.
    if (finite({x, y, radius}))
        drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    if (finite({x, y, width, height}))
        push({Command::Kind::Ellipse, {x, y, width, height}, {}, {}});
}

void Graphics::clear()
{
    // With nothing recorded there is nothing to invalidate: the version stays, cached keys stay
    // valid and the change callback is not run.
    if (m_commands.empty())
        return;
    m_commands.clear();
    ++m_version;
    m_compiled = false;
    if (m_onChange)
        m_onChange();
}

// Takes over the commands only; this object keeps its own version count and change callback.
// Bitmap fills end up sharing their BitmapData with the other object, so painting into one of
// those bitmaps alters the contentKey() of both.
void Graphics::copyFrom(const Graphics& other)
{
    m_commands = other.m_commands;
    ++m_version;
    m_compiled = false;
    if (m_onChange)
        m_onChange();
}

namespace {

// Folds words into a 64-bit fingerprint (each word mixed as splitmix64 does).
class Fingerprint {
public:
    // The state feeds into each step, so the order of words counts. Callers cast integers and
    // enums to uint64_t because a uint32_t would be ambiguous between this overload and the one
    // for double.
    void add(uint64_t word)
    {
        uint64_t z = (m_state ^ word) + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        m_state = z ^ (z >> 31);
    }
    void add(double value)
    {
        // The bit pattern is hashed, not the numeric value, so 0.0 and -0.0 give different keys
        // although they compare equal.
        uint64_t bits = 0;
        static_assert(sizeof bits == sizeof value);
        std::memcpy(&bits, &value, sizeof bits);
        add(bits);
    }
    void add(const Matrix& m)
    {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
            add(v);
    }
    uint64_t value() const { return m_state; }

private:
    uint64_t m_state = 0x6A09E667F3BCC908ull;
};

} // namespace

uint64_t Graphics::contentKey() const
{
    // m_keyPictures holds raw pointers that the commands keep alive. clear() and copyFrom() can
    // release those bitmaps, but both raise m_version, so the list is rebuilt here before it is
    // read again.
    if (m_keyVersion != m_version) {
        m_keyVersion = m_version;
        m_keyPictures.clear();
        Fingerprint print;
        for (const Command& command : m_commands) {
            print.add(uint64_t(command.kind));
            // The whole array goes in, whatever the kind uses; slots a command did not set are
            // zero, so equal commands hash equally.
            for (double v : command.v)
                print.add(v);
            if (command.fill) {
                if (const auto* solid = std::get_if<SolidFill>(&*command.fill)) {
                    // The tags 1, 2 and 4 for fills and 3 for lines keep the variants apart when
                    // the words after them happen to match. A new fill type needs a tag of its
                    // own.
                    print.add(uint64_t(1));
                    print.add(uint64_t(solid->color));
                    print.add(solid->alpha);
                } else if (const auto* gradient = std::get_if<GradientFill>(&*command.fill)) {
                    print.add(uint64_t(2));
                    print.add(uint64_t(gradient->type));
                    print.add(uint64_t(gradient->spread));
                    print.add(gradient->focalPointRatio);
                    print.add(gradient->matrix);
                    print.add(uint64_t(gradient->stops.size()));
                    for (const GradientStop& stop : gradient->stops) {
                        print.add(uint64_t(stop.color));
                        print.add(stop.alpha);
                        print.add(stop.ratio);
                    }
                } else if (const auto* picture = std::get_if<BitmapFill>(&*command.fill)) {
                    // The picture by its serial here, its pixels by their
                    // version when the key is asked for.
                    print.add(uint64_t(4));
                    print.add(picture->bitmap ? picture->bitmap->serial() : 0);
                    print.add(picture->matrix);
                    print.add(uint64_t(picture->repeat));
                    print.add(uint64_t(picture->smooth));
                    if (picture->bitmap)
                        m_keyPictures.push_back(picture->bitmap.get());
                }
            }
            if (const auto& line = command.line) {
                print.add(uint64_t(3));
                print.add(line->thickness);
                print.add(uint64_t(line->color));
                print.add(line->alpha);
                print.add(uint64_t(line->pixelHinting));
                print.add(uint64_t(line->caps));
                print.add(uint64_t(line->joints));
                print.add(line->miterLimit);
            }
        }
        m_key = print.value();
    }
    if (m_keyPictures.empty())
        return m_key;
    // The commands hold their pictures, so these still live.
    Fingerprint print;
    // Starts afresh from m_key, which itself stays unchanged, and adds the current pixel versions
    // on each call. Painting into a bitmap therefore changes the result although no command was
    // pushed and m_version is the same.
    print.add(m_key);
    for (const BitmapData* picture : m_keyPictures)
        print.add(picture->version());
    return print.value();
}

// The reference is to the cached list, which the next compile() after a change clears and refills,
// so callers should not hold it or its elements across drawing calls.
const std::vector<DrawOp>& Graphics::ops() const
{
    compile();
    return m_ops;
}

Rectangle Graphics::bounds() const
{
    compile();
    return m_bounds;
}

void Graphics::compile() const
{
    if (m_compiled)
        return;
    m_compiled = true;
    m_ops.clear();
    std::optional<Fill> fill;
    std::optional<LineStyle> line;
    std::vector<Seg> fillPath, strokePath;
    Point pen, fillStart;
    auto flushStroke = [&] {
        if (line && drawsSomething(strokePath))
            m_ops.push_back({std::nullopt, line, std::move(strokePath)});
        // Needed on both paths: a vector that was moved from has unspecified content, and a path
        // of bare moves must not leak into the next stroke.
        strokePath.clear();
    };
    auto closeFill = [&] {
        // The fill goes in ahead of the stroke still pending, so that outline comes later in the
        // op list than the area it surrounds.
        if (fill && drawsSomething(fillPath))
            m_ops.push_back({fill, std::nullopt, std::move(fillPath)});
        fillPath.clear();
        flushStroke();
        fill.reset();
        pen = fillStart;
    };
    // A flush leaves the paths empty while the pen stays put, so the next segment needs a starting
    // point. After moveTo(0, 0), lineTo(10, 0) and a new line style, lineTo(10, 10) opens the new
    // stroke with a move to (10, 0). It must run before the pen is advanced.
    auto startSubpaths = [&] {
        if (fill && fillPath.empty())
            fillPath.push_back({SegKind::Move, pen, {}, {}});
        if (line && strokePath.empty())
            strokePath.push_back({SegKind::Move, pen, {}, {}});
    };
    auto addShape = [&](auto&& add) {
        if (fill)
            add(fillPath);
        if (line)
            add(strokePath);
    };
    for (const Command& c : m_commands) {
        const double* v = c.v;
        switch (c.kind) {
        case Command::Kind::BeginFill:
            // A new fill ends the one before it, so callers may change fills without calling
            // endFill().
            closeFill();
            flushStroke();
            fill = c.fill;
            fillStart = pen;
            break;
        case Command::Kind::EndFill:
            closeFill();
            break;
        case Command::Kind::LineStyle:
            flushStroke();
            line = c.line;
            break;
        case Command::Kind::MoveTo:
            pen = {v[0], v[1]};
            // The move is stored only in paths that have a fill or line now; otherwise the pen
            // alone remembers it and startSubpaths() supplies it later.
            addShape([&](std::vector<Seg>& p) { p.push_back({SegKind::Move, pen, {}, {}}); });
            break;
        case Command::Kind::LineTo:
            startSubpaths();
            pen = {v[0], v[1]};
            addShape([&](std::vector<Seg>& p) { p.push_back({SegKind::Line, pen, {}, {}}); });
            break;
        case Command::Kind::CurveTo: {
            startSubpaths();
            const Point q0 = pen, q1 {v[0], v[1]}, q2 {v[2], v[3]};
            // Raises the quadratic curve to an equal cubic by putting each control point two
            // thirds of the way from an end to q1. From (0, 0) with control (30, 60) to (60, 0)
            // this gives c1 = (20, 40) and c2 = (40, 40).
            const Point c1 {q0.x + 2.0 / 3.0 * (q1.x - q0.x), q0.y + 2.0 / 3.0 * (q1.y - q0.y)};
            const Point c2 {q2.x + 2.0 / 3.0 * (q1.x - q2.x), q2.y + 2.0 / 3.0 * (q1.y - q2.y)};
            pen = q2;
            addShape([&](std::vector<Seg>& p) { p.push_back({SegKind::Cubic, c1, c2, q2}); });
            break;
        }
        case Command::Kind::Rect: {
            // Negative sizes draw the same rectangle from its other corner.
            const double x = std::min(v[0], v[0] + v[2]), y = std::min(v[1], v[1] + v[3]);
            addShape([&](std::vector<Seg>& p) { addRect(p, x, y, std::abs(v[2]), std::abs(v[3])); });
            pen = {v[0], v[1]};
            break;
        }
        case Command::Kind::RoundRect: {
            const double x = std::min(v[0], v[0] + v[2]), y = std::min(v[1], v[1] + v[3]);
            addShape([&](std::vector<Seg>& p) {
                addRoundRect(p, x, y, std::abs(v[2]), std::abs(v[3]), v[4] / 2, v[5] / 2);
            });
            pen = {v[0], v[1]};
            break;
        }
        case Command::Kind::Ellipse: {
            const double x = std::min(v[0], v[0] + v[2]), y = std::min(v[1], v[1] + v[3]);
            addShape([&](std::vector<Seg>& p) { addEllipse(p, x, y, std::abs(v[2]), std::abs(v[3])); });
            // The pen ends at the point where addEllipse() starts and closes: drawEllipse(0, 0,
            // 40, 20) leaves it at (40, 10).
            pen = {v[0] + v[2], v[1] + v[3] / 2};
            break;
        }
        }
    }
    // A fill left open at the end of the commands is still drawn, as if endFill() had been called.
    closeFill();
    flushStroke();
    m_bounds = {};
    for (const DrawOp& op : m_ops) {
        Rectangle b = detail::pathBounds(op.path);
        // Half the line width lies on each side of the path, so a 10 wide line adds 5 all round
        // and a zero-width one adds 0.5. hitTest() uses the same half width; change both together,
        // or its box test may reject points on the line.
        if (op.line)
            b = b.inflated(std::max(op.line->thickness, 1.0) / 2, std::max(op.line->thickness, 1.0) / 2);
        m_bounds = m_bounds.unionWith(b);
    }
}

bool Graphics::hitTest(double x, double y) const
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    compile();
    const Rectangle b = m_bounds;
    // A cheap box test, edges included, that spares the path tests for points well outside.
    if (!(x >= b.left() && x <= b.right() && y >= b.top() && y <= b.bottom()))
        return false;
    for (const DrawOp& op : m_ops) {
        // Only the presence of a fill counts, not its alpha or the pixels of its bitmap, so a fill
        // with alpha 0 is still hit.
        if (op.fill && detail::pathContains(op.path, {x, y}))
            return true;
        if (op.line && detail::pathNear(op.path, {x, y}, std::max(op.line->thickness, 1.0) / 2))
            return true;
    }
    return false;
}

} // namespace platform::display
