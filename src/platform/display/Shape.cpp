/*
 * Connects a drawing to the display tree: its changes invalidate the shape, and its geometry
 * answers bounds and hit queries.
 */
#include "platform/display/Shape.h"

namespace platform::display {

Shape::Shape()
    : DisplayObject(Kind::Shape, "Shape")
{
    m_graphics.setChangeListener([this] { invalidate(); });
}

Rectangle Shape::contentBounds(bool) const
{
    return m_graphics.bounds();
}

bool Shape::hitTestContent(Point local, bool shapeFlag) const
{
    // Without shapeFlag the bounds decide, with all four edges included, unlike
    // Rectangle::contains().
    if (!shapeFlag) {
        const Rectangle b = m_graphics.bounds();
        return local.x >= b.left() && local.x <= b.right() && local.y >= b.top() && local.y <= b.bottom();
    }
    return m_graphics.hitTest(local.x, local.y);
}

} // namespace platform::display
