/*
 * Draws a rectangle of alpha 0, giving the sprite an area to hit without showing anything.
 */
#include "ui/tips/ShouTipShape.h"

namespace ui {

ShouTipShape::ShouTipShape(double width, double height)
    : Sprite("ShouTipShape")
{
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    setButtonMode(true);
}

} // namespace ui
