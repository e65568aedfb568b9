/*
 * Decodes a PNG held in memory into premultiplied 0xAARRGGBB words. decodePng() reads the header,
 * has the size checked before it makes room for pixels, reads them with straight alpha and
 * premultiplies them in place.
 */
#include "platform/media/detail/PngDecode.h"

#include <png.h>

#include <bit>

namespace platform::detail {

namespace {

// Exact x * a / 255, rounded, for bytes.
inline std::uint32_t scale(std::uint32_t x, std::uint32_t a)
{
    // For x = 200 and a = 128, t is 25728 and the result (25728 + 100) >> 8 = 100; the exact
    // quotient is 100.39.
    std::uint32_t t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

void premultiply(std::vector<std::uint32_t>& pixels)
{
    for (std::uint32_t& p : pixels) {
        std::uint32_t a = p >> 24;
        if (a == 255)
            continue;
        if (a == 0) {
            p = 0;
            continue;
        }
        p = (a << 24) | (scale((p >> 16) & 0xFF, a) << 16) | (scale((p >> 8) & 0xFF, a) << 8)
            | scale(p & 0xFF, a);
    }
}

} // namespace

Parsed<DecodedPicture> decodePng(std::span<const std::uint8_t> bytes, const PictureLimits& limits)
{
    using Result = Parsed<DecodedPicture>;
    // The simplified API keeps libpng's error jumps inside libpng.
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return Result::failure(std::string("PNG: ") + image.message);
    if (std::string why = checkPictureSize(image.width, image.height, limits); !why.empty()) {
        // After a successful begin the image owns libpng's read state, which finish_read would
        // release; leaving before that has to free it here.
        png_image_free(&image);
        return Result::failure("PNG: " + why);
    }
    // Byte order B, G, R, A on little-endian machines is the word 0xAARRGGBB.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    DecodedPicture picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.pixels.resize(std::size_t(image.width) * image.height);
    // A row stride of 0 means rows without gaps, which is how pixels was sized.
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
        return Result::failure(std::string("PNG: ") + image.message);
    premultiply(picture.pixels);
    return picture;
}

} // namespace platform::detail
