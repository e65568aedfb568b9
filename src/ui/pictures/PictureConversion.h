// Decoded pixels (the media layer's) into a BitmapData of our own.
#pragma once

#include "ui/pictures/PictureSource.h"

namespace platform {
struct DecodedPicture;
}

namespace ui {

// Null when the size is beyond what a BitmapData may hold.
BitmapDataPtr toBitmapData(const platform::DecodedPicture& picture);

} // namespace ui
