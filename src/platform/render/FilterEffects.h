// The pixel work of the filters, on premultiplied ARGB image surfaces: a
// glow (outer or inner, knockout) built from a blurred alpha, and a colour
// matrix. Blur sizes are device pixels.
#pragma once

#include "platform/display/Filters.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

// How far a filter reaches beyond the drawn pixels, in device pixels.
int filterMargin(const display::BitmapFilter& filter, double deviceScale);
// Applies the filter to the surface in place.
void applyFilter(cairo_surface_t* surface, const display::BitmapFilter& filter, double deviceScale);

} // namespace platform::render
