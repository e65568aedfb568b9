/*
 * Declares the JPEG decoder, which returns a picture or a failure.
 */
#pragma once

#include "platform/media/detail/PngDecode.h"

namespace platform::detail {

Parsed<DecodedPicture> decodeJpeg(std::span<const std::uint8_t> bytes, const PictureLimits& limits);

} // namespace platform::detail
