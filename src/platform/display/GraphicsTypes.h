// The fills, line styles and path pieces that Graphics records and the
// renderer and hit testing replay.
#pragma once

#include "platform/display/Matrix.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace platform::display {

class BitmapData;

struct SolidFill {
    uint32_t color = 0;
    double alpha = 1;
};

enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };

struct GradientStop {
    uint32_t color = 0;
    double alpha = 1;
    double ratio = 0; // 0..255 along the gradient
};

struct GradientFill {
    GradientType type = GradientType::Linear;
    std::vector<GradientStop> stops;
    Matrix matrix; // maps the -819.2..819.2 gradient square, see Matrix::createGradientBox
    SpreadMethod spread = SpreadMethod::Pad;
    double focalPointRatio = 0;
};

struct BitmapFill {
    std::shared_ptr<BitmapData> bitmap;
    Matrix matrix;
    bool repeat = true;
    bool smooth = false;
};

using Fill = std::variant<SolidFill, GradientFill, BitmapFill>;

enum class CapsStyle { Round, None, Square };
enum class JointStyle { Round, Bevel, Miter };

struct LineStyle {
    double thickness = 0; // 0 is a hairline of one device pixel
    uint32_t color = 0;
    double alpha = 1;
    bool pixelHinting = false;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    double miterLimit = 3;
};

struct PathSegment {
    enum class Kind { Move, Line, Cubic, Close };
    Kind kind = Kind::Move;
    Point p1, p2, p3; // Move and Line use p1; Cubic: control points p1, p2, end p3
};

// One drawing step: a fill of a path, or a stroke of one.
struct DrawOp {
    std::optional<Fill> fill;
    std::optional<LineStyle> line;
    std::vector<PathSegment> path;
};

} // namespace platform::display
