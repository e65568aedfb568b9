/*
 * Turns decoded premultiplied pixels into a BitmapData, refusing empty or inconsistent input.
 */
#include "ui/pictures/PictureConversion.h"

#include "platform/display/BitmapData.h"
#include "platform/media/DecodedPicture.h"

namespace ui {

BitmapDataPtr toBitmapData(const platform::DecodedPicture& picture)
{
    // The pixel count must match the dimensions, because the copy below relies on them.
    if (picture.pixels.size() != std::size_t(picture.width) * picture.height || picture.pixels.empty())
        return nullptr;
    return platform::display::BitmapData::fromPremultiplied(
        int(picture.width), int(picture.height), picture.pixels.data(), int(picture.stride()));
}

} // namespace ui
