// The two decoders behind decodePicture(), and their shared size check.
#pragma once

#include "platform/media/DecodedPicture.h"

#include <string>

namespace platform::detail {

// "" when the size is within the limits, else why not.
std::string checkPictureSize(std::uint32_t width, std::uint32_t height, const PictureLimits& limits);

Parsed<DecodedPicture> decodePng(std::span<const std::uint8_t> bytes, const PictureLimits& limits);

} // namespace platform::detail
