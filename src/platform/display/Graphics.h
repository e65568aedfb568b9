// The vector drawing surface of a Sprite or Shape, with Flash's Graphics
// API. It records commands; the renderer draws them and hit testing reads
// the same compiled steps. Fills use the even-odd rule, as Flash does.
//
//   g.beginFill(0x211000, 0.9);
//   g.drawRoundRect(0, 0, 200, 40, 10, 10);
//   g.endFill();
#pragma once

#include "platform/display/GraphicsTypes.h"
#include "platform/display/Rectangle.h"

#include <functional>
#include <vector>

namespace platform::display {

class Graphics {
public:
    void beginFill(uint32_t color, double alpha = 1);
    void beginGradientFill(GradientType type, const std::vector<uint32_t>& colors,
        const std::vector<double>& alphas, const std::vector<double>& ratios, const Matrix& matrix = {},
        SpreadMethod spread = SpreadMethod::Pad, double focalPointRatio = 0);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
        bool smooth = false);
    void endFill();
    // lineStyle() with no thickness turns lines off.
    void lineStyle(std::optional<double> thickness = std::nullopt, uint32_t color = 0, double alpha = 1,
        bool pixelHinting = false, CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round,
        double miterLimit = 3);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
        std::optional<double> ellipseHeight = std::nullopt);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void clear();
    void copyFrom(const Graphics& other);

    bool empty() const { return m_commands.empty(); }
    // The drawing steps in paint order.
    const std::vector<DrawOp>& ops() const;
    // Bounds of everything drawn, strokes included (a hairline counts as 1).
    Rectangle bounds() const;
    // Whether a local point lies in a fill or on a stroke.
    bool hitTest(double x, double y) const;
    // Changes with every command, so the renderer knows to redraw.
    uint64_t version() const { return m_version; }
    // A fingerprint of what is drawn: the same commands give the same key,
    // so drawings that come back (a pulse's few outlines, a panel drawn
    // again from its pictures) can be kept and found again. A bitmap fill
    // counts with its picture (which one, and its pixels as they are now).
    uint64_t contentKey() const;
    // Called on every change (the owning node marks itself dirty).
    void setChangeListener(std::function<void()> listener) { m_onChange = std::move(listener); }

private:
    struct Command {
        enum class Kind { BeginFill, EndFill, LineStyle, MoveTo, LineTo, CurveTo, Rect, RoundRect, Ellipse };
        Kind kind;
        double v[6] = {0, 0, 0, 0, 0, 0};
        std::optional<Fill> fill;
        std::optional<LineStyle> line;
    };
    void push(Command command);
    void compile() const;

    std::vector<Command> m_commands;
    uint64_t m_version = 0;
    std::function<void()> m_onChange;
    mutable bool m_compiled = true;
    mutable std::vector<DrawOp> m_ops;
    mutable Rectangle m_bounds;
    mutable uint64_t m_keyVersion = ~uint64_t(0);
    mutable uint64_t m_key = 0;
    // The pictures of the bitmap fills, whose pixels the key also follows.
    mutable std::vector<const BitmapData*> m_keyPictures;
};

} // namespace platform::display
