/*
 * Paints one rectangle with a repeating bitmap fill, and draws nothing when there is no picture.
 */
#include "ui/pictures/detail/TiledFill.h"

#include "platform/display/Graphics.h"

#include <cmath>

namespace ui::detail {

void drawTiled(platform::display::Graphics& graphics, double x, double y, double width, double height,
    const BitmapDataPtr& picture)
{
    if (!picture)
        return;
    // The fill and the rectangle share this cut corner, so a whole tile starts there. Cutting goes
    // toward zero: -3.5 becomes -3.
    const double left = std::trunc(x);
    const double top = std::trunc(y);
    graphics.beginBitmapFill(picture, platform::display::Matrix::translation(left, top), true, false);
    graphics.drawRect(left, top, std::trunc(width), std::trunc(height));
    graphics.endFill();
}

} // namespace ui::detail
