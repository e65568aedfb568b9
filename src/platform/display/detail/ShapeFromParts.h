// Shaping a run anew without the shaper, where that gives what it would.
//
// A run whose font changes no glyph by its neighbours (no substitution and
// no positioning but pair kerning touches its glyphs) and none of whose
// neighbouring characters kern is shaped as its characters shaped one by one
// put side by side. Whether a font does that, the glyph of a character and
// whether two characters kern are each found once, by the shaper, and kept
// per font, so a count-down's tick shapes nothing.
//
//   if (!detail::shapeFromParts(*item, paragraphText, flags, glyphs))
//       pango_shape_item(...);   // the shaper's own way
#pragma once

#include <pango/pango.h>

namespace platform::display::detail {

// Shapes ITEM of TEXT (the paragraph's) into GLYPHS as pango_shape_item
// would; false (GLYPHS untouched) when that cannot be told without shaping.
bool shapeFromParts(const PangoItem& item, const char* text, PangoShapeFlags flags, PangoGlyphString& glyphs);

} // namespace platform::display::detail
