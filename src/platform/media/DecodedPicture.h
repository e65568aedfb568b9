// A decoded picture: the pixels a BitmapData draws from. Premultiplied ARGB
// in native-endian 32-bit words, rows packed (stride = width * 4), which is
// cairo's CAIRO_FORMAT_ARGB32 as it stands.
#pragma once

#include "platform/formats/Parsed.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

struct DecodedPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> pixels; // width * height words, row by row.

    std::size_t stride() const noexcept { return std::size_t(width) * 4; }
    std::uint32_t at(std::uint32_t x, std::uint32_t y) const { return pixels[std::size_t(y) * width + x]; }
};

// Decoded pictures are shared by every bitmap that shows them, and only read.
using SharedPicture = std::shared_ptr<const DecodedPicture>;

// Pictures come from outside: anything larger is refused before its pixels
// are allocated.
struct PictureLimits {
    std::uint32_t maxWidth = 8192;
    std::uint32_t maxHeight = 8192;
    std::uint64_t maxPixels = 16u << 20;
};

enum class PictureFormat { Unknown, Png, Jpeg };

// By the first bytes, whatever the file's name says.
PictureFormat sniffPictureFormat(std::span<const std::uint8_t> bytes) noexcept;

// PNG or JPEG bytes to pixels. Any thread; never throws on bad input.
Parsed<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes, const PictureLimits& limits = {});

} // namespace platform
