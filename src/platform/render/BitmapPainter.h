// Draws a Bitmap node's pixels at its device transform.
#pragma once

#include "platform/display/Bitmap.h"

typedef struct _cairo cairo_t;

namespace platform::render {

void paintBitmap(cairo_t* cr, const display::Bitmap& bitmap, const display::Matrix& toDevice, double alpha);

} // namespace platform::render
