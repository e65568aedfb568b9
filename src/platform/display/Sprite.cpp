/*
 * Gives a container its own drawing and hands drag requests to the stage it is on.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"

namespace platform::display {

Sprite::Sprite()
    : Sprite("Sprite")
{
}

Sprite::Sprite(std::string className)
    : DisplayObjectContainer(Kind::Container, std::move(className))
{
    m_graphics.setChangeListener([this] { invalidate(); });
}

void Sprite::setButtonMode(bool on)
{
    // Sets the tab stop explicitly in both directions, replacing an earlier setTabEnabled(); call
    // that afterwards to differ.
    m_buttonMode = on;
    setTabEnabled(on);
}

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds)
{
    // Off the stage there is no pointer to follow, so the call does nothing.
    if (Stage* s = stage())
        s->startDrag(*this, lockCenter, bounds);
}

// The stage is not told which sprite asked.
void Sprite::stopDrag()
{
    if (Stage* s = stage())
        s->stopDrag();
}

// Covers this sprite's own drawing, without its children.
Rectangle Sprite::contentBounds(bool withStrokes) const
{
    (void)withStrokes;
    return m_graphics.bounds();
}

bool Sprite::hitTestContent(Point local, bool shapeFlag) const
{
    if (!shapeFlag) {
        const Rectangle b = m_graphics.bounds();
        return local.x >= b.left() && local.x <= b.right() && local.y >= b.top() && local.y <= b.bottom();
    }
    return m_graphics.hitTest(local.x, local.y);
}

} // namespace platform::display
