/*
 * Decodes PNGs made by Drawing back into pixels with cairo and checks their alpha, so the tests
 * pin down where a picture is clear and where it is solid, not its colours. Frames lie side by
 * side here, so a frame's left edge is its index times its width.
 */
#include "placeholder-art/Drawing.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace placeholder {
namespace {

// Borrows the PNG, which must outlive the decoding; the offset moves on with each read.
struct Reading {
    const Bytes* png;
    size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length)
{
    auto* in = static_cast<Reading*>(closure);
    // cairo needs the full length or an error, so a PNG cut short ends in a read error.
    if (in->at + length > in->png->size())
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, in->png->data() + in->at, length);
    in->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The alpha of the pixel at (X, Y) of a PNG.
int alphaAt(const Bytes& png, int x, int y)
{
    Reading in {&png};
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png_stream(readBytes, &in), cairo_surface_destroy);
    // cairo asks for a flush before its pixels are read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* row
        = cairo_image_surface_get_data(surface.get()) + y * cairo_image_surface_get_stride(surface.get());
    // A pixel is a 32-bit word in native byte order with alpha in the top eight bits, so the shift
    // works on any machine.
    uint32_t pixel = 0;
    std::memcpy(&pixel, row + 4 * x, 4);
    return int(pixel >> 24);
}

TEST(Drawing, AScreenSizedClipLeavesTheScreenSeenAroundItsCard)
{
    const Bytes big = clipPng("exp", 960, 640, 2, 2);
    for (int frame : {0, 1}) {
        SCOPED_TRACE(frame);
        const int left = frame * 960;
        EXPECT_EQ(alphaAt(big, left + 20, 20), 0) << "the corner is clear";
        EXPECT_EQ(alphaAt(big, left + 480, 400), 0) << "below the card is clear";
        // The 420 x 160 card centred in 960 x 640 covers y 240 to 399, so 320 hits it and 400 is
        // the first row below.
        EXPECT_EQ(alphaAt(big, left + 480, 320), 255) << "the card stands in the middle";
    }
    const Bytes small = clipPng("coin", 120, 90, 1, 1);
    EXPECT_EQ(alphaAt(small, 60, 45), 255);
    EXPECT_EQ(alphaAt(small, 10, 45), 255) << "a small clip is its card";
}

// An effect lies over a scene: each frame lets it show through around a
// light that moves on from one frame to the next.
TEST(Drawing, AnEffectsFramesAreClearAroundAMovingLight)
{
    const Bytes effect = effectPng(60, 30, 3);
    std::vector<int> lit;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        const int left = frame * 60;
        EXPECT_EQ(alphaAt(effect, left + 1, 1), 0) << "the corner is clear";
        EXPECT_EQ(alphaAt(effect, left + 59, 29), 0);
        int brightest = 0;
        for (int x = 0; x < 60; ++x)
            if (alphaAt(effect, left + x, 18) > alphaAt(effect, left + brightest, 18))
                brightest = x;
        EXPECT_GT(alphaAt(effect, left + brightest, 18), 0);
        EXPECT_LT(alphaAt(effect, left + brightest, 18), 128) << "the light is see-through too";
        lit.push_back(brightest);
    }
    EXPECT_LT(lit[0], lit[1]);
    EXPECT_LT(lit[1], lit[2]);
}

} // namespace
} // namespace placeholder
