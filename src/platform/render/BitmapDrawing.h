// BitmapData.draw of a display object: the object and its children, in the
// object's own coordinates (its position and scale are not applied), through
// a matrix and a colour transform, over what the bitmap holds.
//
//   auto snapshot = BitmapData::create(200, 100, true, 0);
//   render::drawIntoBitmap(*snapshot, *panel, Matrix::scaling(0.5, 0.5));
#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

#include <optional>

namespace platform::render {

void drawIntoBitmap(display::BitmapData& target, display::DisplayObject& source,
    const display::Matrix& matrix = {}, const display::ColorTransform& colorTransform = {},
    std::optional<display::Rectangle> clipRect = std::nullopt, bool smoothing = false);

} // namespace platform::render
