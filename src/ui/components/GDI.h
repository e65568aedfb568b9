// Painting with library pictures: a tiled fill of a rectangle, and the two
// framed dialog panels (nine fills of eight pictures, with a title band of
// 54 or 46 pixels). Nothing is cleared first: paint adds to the surface.
//
//   GDI::drawBitmap(graphics(), 0, 0, 569, 300, Toolkit::picture("alert_prompt"));
//   GDI::drawAlert_Biger(graphics(), 0, -8, 730, 480);
#pragma once

#include "platform/display/Graphics.h"
#include "ui/components/Toolkit.h"

namespace ui {

class GDI {
public:
    // Fills (x, y, width, height) with PICTURE repeated at its own size from
    // (x, y), without smoothing. Coordinates are cut to whole pixels. A null
    // picture or an empty rectangle paints nothing.
    static void drawBitmap(platform::display::Graphics& surface, double x, double y, double width,
        double height, const BitmapDataRef& picture);
    static void drawAlert_Biger(
        platform::display::Graphics& surface, double x, double y, double width, double height);
    static void drawAlert_Smaller(
        platform::display::Graphics& surface, double x, double y, double width, double height);
};

} // namespace ui
