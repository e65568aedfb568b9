/*
 * Runs the picture decoder on arbitrary bytes.
 */
#include "platform/media/DecodedPicture.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // 2048 by 2048 fits both side limits but exceeds 1048576 pixels.
    platform::PictureLimits limits {.maxWidth = 2048, .maxHeight = 2048, .maxPixels = 1 << 20};
    (void)platform::decodePicture(std::span<const std::uint8_t>(data, size), limits);
    return 0;
}
