/*
 * Renders the source through cairo into a transparent scratch bitmap of the target's size, then
 * draws that onto the target with the colour transform and clip.
 */
#include "platform/render/BitmapDrawing.h"

#include "platform/render/Renderer.h"

#include <cairo.h>

namespace platform::render {

using namespace display;

void drawIntoBitmap(BitmapData& target, DisplayObject& source, const Matrix& matrix,
    const ColorTransform& colorTransform, std::optional<Rectangle> clipRect, bool smoothing)
{
    if (target.disposed() || !matrix.isFinite() || (clipRect && !clipRect->isFinite()))
        return;
    // Drawn apart first, so the colour transform touches only the source.
    auto drawn = BitmapData::create(target.width(), target.height(), true, 0);
    if (!drawn)
        return;
    cairo_surface_t* surface
        = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(drawn->data()),
            CAIRO_FORMAT_ARGB32, drawn->width(), drawn->height(), drawn->strideBytes());
    cairo_t* cr = cairo_create(surface);
    Renderer renderer(0, 0);
    renderer.drawSubtree(cr, source, matrix, drawn->rect());
    cairo_destroy(cr);
    // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    drawn->markChanged();
    // MATRIX was applied while rendering; passed again, a scale of 0.5 would come out as 0.25.
    target.draw(*drawn, {}, colorTransform, clipRect, smoothing);
}

} // namespace platform::render
