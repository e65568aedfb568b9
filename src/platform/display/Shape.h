// A leaf of vector drawing; never a pointer target itself (a hit on it makes
// its nearest mouse-enabled ancestor the target).
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform::display {

class Shape : public DisplayObject {
public:
    Shape();

    Graphics& graphics() { return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }
    Graphics* ownGraphics() override { return &m_graphics; }
    using DisplayObject::ownGraphics;

    Rectangle contentBounds(bool withStrokes = true) const override;
    bool hitTestContent(Point local, bool shapeFlag) const override;

    // Device-space rectangles the renderer last drew this shape's ink in
    // (an outline's bands), within lastDrawnBounds; empty when only the
    // bounds tell.
    std::vector<Rectangle> lastDrawnInk;

private:
    Graphics m_graphics;
};

} // namespace platform::display
