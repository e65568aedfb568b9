// Small helpers between our geometry and cairo's.
#pragma once

#include "platform/display/Matrix.h"

#include <cairo.h>

namespace platform::render::detail {

// Both sides use x' = a*x + c*y + tx and y' = b*x + d*y + ty, so the six values pass in the same
// order.
inline cairo_matrix_t toCairo(const display::Matrix& m)
{
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

// Replaces the context's current matrix; it does not multiply onto it.
inline void setMatrix(cairo_t* cr, const display::Matrix& m)
{
    const cairo_matrix_t c = toCairo(m);
    cairo_set_matrix(cr, &c);
}

// RGB is 0xRRGGBB: 0xFF8000 gives 1, 0.502, 0. Higher bits are ignored.
inline void setSourceRgb(cairo_t* cr, uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(
        cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

} // namespace platform::render::detail
