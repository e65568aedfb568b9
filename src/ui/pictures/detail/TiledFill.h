// Fills a rectangle with a picture tiled from the rectangle's top-left
// corner, without smoothing; position and size are cut to whole pixels.
#pragma once

#include "ui/pictures/PictureSource.h"

namespace platform::display {
class Graphics;
}

namespace ui::detail {

void drawTiled(platform::display::Graphics& graphics, double x, double y, double width, double height,
    const BitmapDataPtr& picture);

} // namespace ui::detail
