#include "platform/render/BitmapPainter.h"

#include "platform/render/detail/Cairo.h"

#include <cmath>

namespace platform::render {

void paintBitmap(cairo_t* cr, const display::Bitmap& bitmap, const display::Matrix& toDevice, double alpha)
{
    const display::BitmapData* data = bitmap.bitmapData().get();
    if (!data || data->disposed() || alpha <= 0)
        return;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data->data())), CAIRO_FORMAT_ARGB32,
        data->width(), data->height(), data->strideBytes());
    cairo_save(cr);
    detail::setMatrix(cr, toDevice);
    cairo_set_source_surface(cr, surface, 0, 0);
    // Unscaled, unrotated bitmaps on whole pixels copy exactly either way.
    cairo_pattern_set_filter(
        cairo_get_source(cr), bitmap.smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Drawn on whole pixels at its own size, the bitmap covers exactly its
    // rectangle; otherwise filtering would smear past its edges.
    const bool exact = toDevice.a == 1 && toDevice.b == 0 && toDevice.c == 0 && toDevice.d == 1
        && toDevice.tx == std::floor(toDevice.tx) && toDevice.ty == std::floor(toDevice.ty);
    if (!exact) {
        cairo_rectangle(cr, 0, 0, data->width(), data->height());
        cairo_clip(cr);
    }
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

} // namespace platform::render
