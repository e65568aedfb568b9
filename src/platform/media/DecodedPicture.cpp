/*
 * Picks the PNG or JPEG decoder from the leading bytes and turns unknown bytes into an error.
 * checkPictureSize tests a size against the limits and reports by text, where an empty string
 * means the size is accepted.
 */
#include "platform/media/DecodedPicture.h"

#include "platform/media/detail/JpegDecode.h"
#include "platform/media/detail/PngDecode.h"

#include <cstring>
#include <string>

namespace platform {

PictureFormat sniffPictureFormat(std::span<const std::uint8_t> bytes) noexcept
{
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested first, so memcmp never reads past a short input.
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0)
        return PictureFormat::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return PictureFormat::Jpeg;
    return PictureFormat::Unknown;
}

Parsed<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes, const PictureLimits& limits)
{
    switch (sniffPictureFormat(bytes)) {
    case PictureFormat::Png:
        return detail::decodePng(bytes, limits);
    case PictureFormat::Jpeg:
        return detail::decodeJpeg(bytes, limits);
    case PictureFormat::Unknown:
        break;
    }
    return Parsed<DecodedPicture>::failure("not a PNG or JPEG picture");
}

namespace detail {

std::string checkPictureSize(std::uint32_t width, std::uint32_t height, const PictureLimits& limits)
{
    if (width == 0 || height == 0)
        return "picture has no pixels";
    // Widened before multiplying, as 65536 x 65536 would wrap to 0 in 32 bits. With the default
    // limits 8192 x 8192 passes both side checks but fails on pixels: 67108864 against 16777216.
    if (width > limits.maxWidth || height > limits.maxHeight
        || std::uint64_t(width) * height > limits.maxPixels)
        return "picture of " + std::to_string(width) + " x " + std::to_string(height)
            + " is over the size limit";
    return {};
}

} // namespace detail

} // namespace platform
