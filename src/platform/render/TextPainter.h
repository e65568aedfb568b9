// Draws a text field: background and border, the selection, the laid-out
// paragraphs (clipped to the box and scrolled), and the caret of a focused
// input field. Glyphs are drawn at the device transform, so text is sharp
// at any stage scale.
#pragma once

#include "platform/display/TextField.h"

typedef struct _cairo cairo_t;

namespace platform::render {

class TextPainter {
public:
    void paint(cairo_t* cr, const display::TextField& field, const display::Matrix& toDevice, double alpha);
};

} // namespace platform::render
