// Draws a Graphics command list (fills, gradients, bitmap fills, strokes)
// with cairo at the node's device transform, so vector art stays crisp at
// any stage scale.
#pragma once

#include "platform/display/Graphics.h"

typedef struct _cairo cairo_t;

namespace platform::render {

void paintGraphics(
    cairo_t* cr, const display::Graphics& graphics, const display::Matrix& toDevice, double alpha);

} // namespace platform::render
