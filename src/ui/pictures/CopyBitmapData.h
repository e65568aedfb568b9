// Cuts a horizontal strip picture into the frames of a frame animation.
//
//   auto frames = copyBitmapData(PicData::getBitmapData("zonghe"), 12, 98, 41);
#pragma once

#include "ui/pictures/PictureSource.h"

#include <vector>

namespace ui {

// COUNT new (frameWidth - gap) x frameHeight pictures, frame i copied from
// x = i * (frameWidth + gap), y = 0 of the strip, transparency included;
// what lies beyond the strip stays opaque white. No strip, a count <= 0, a
// frame width not above the gap or a height <= 0 give an empty list.
std::vector<BitmapDataPtr> copyBitmapData(
    const BitmapDataPtr& strip, int count, int frameWidth, int frameHeight, int gap = 0);

} // namespace ui
