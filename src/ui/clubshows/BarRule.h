// Draws a capped bar into a sprite's graphics: the left cap, the stretched
// middle and the right cap, by the spans of barPieces().
#pragma once

#include "platform/display/Sprite.h"

#include <string_view>

namespace clubshows {

void drawCappedBar(platform::display::Sprite& bar, double length, int cap, double value,
    std::string_view left, std::string_view middle, std::string_view right, double height = 23);

} // namespace clubshows
