/*
 * Checks BitmapData on small pictures: size limits, colour conversion, copying with and without
 * blending, cairo drawing, and the link to the Bitmaps that show a picture. Tolerances of 1 or 2
 * allow for 8-bit rounding. Some calls with bad input have no expectation after them and only have
 * to return.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::display;

TEST(BitmapData, RefusesSizesFlashRefuses)
{
    struct Case {
        double w, h;
        bool ok;
    };
    // 8191 x 2048 is 16,775,168 pixels and passes; 4096 x 4096 is 16,777,216, one over the limit,
    // although each side is allowed.
    const Case cases[] = {
        {1, 1, true},
        {8191, 2048, true},
        {4096, 4095, true},
        {4096, 4096, false},
        {8192, 1, false},
        {4097, 4096, false},
        {0, 10, false},
        {-5, 10, false},
        {NAN, 10, false},
        {INFINITY, 1, false},
        {1e12, 1e12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_EQ(BitmapData::create(c.w, c.h) != nullptr, c.ok);
    }
}

TEST(BitmapData, KeepsUnpremultipliedColoursAndOpaqueAlpha)
{
    auto see = BitmapData::create(4, 4, true, 0);
    see->setPixel32(1, 1, 0x80FF0000);
    // Red is stored as about 128 under alpha 0x80 and scaled back up on reading, which may be off
    // by one.
    EXPECT_NEAR(double((see->getPixel32(1, 1) >> 16) & 0xFF), 255, 1);
    EXPECT_EQ(see->getPixel32(1, 1) >> 24, 0x80u);
    EXPECT_EQ(see->getPixel32(9, 9), 0u) << "outside reads as 0";
    see->setPixel32(-1, 0, 0xFFFFFFFF); // ignored
    auto solid = BitmapData::create(4, 4, false, 0x00123456);
    EXPECT_EQ(solid->getPixel32(0, 0), 0xFF123456u);
    solid->setPixel32(0, 0, 0x00ABCDEF);
    EXPECT_EQ(solid->getPixel32(0, 0), 0xFFABCDEFu);
    EXPECT_EQ(solid->getPixel(0, 0), 0xABCDEFu);
}

TEST(BitmapData, CopyPixelsReplacesOrBlends)
{
    auto sheet = BitmapData::create(8, 4, true, 0);
    sheet->fillRect({4, 0, 4, 4}, 0x8000FF00);
    auto cell = BitmapData::create(4, 4, true, 0xFFFF0000);
    cell->copyPixels(*sheet, {4, 0, 4, 4}, {0, 0});
    EXPECT_EQ(cell->getPixel32(2, 2) >> 24, 0x80u) << "alpha replaced, no blending";
    auto merged = BitmapData::create(4, 4, true, 0xFFFF0000);
    merged->copyPixels(*sheet, {4, 0, 4, 4}, {0, 0}, nullptr, {}, true);
    const uint32_t p = merged->getPixel32(2, 2);
    EXPECT_EQ(p >> 24, 0xFFu);
    // Green at alpha 128 over solid red leaves 255 * (1 - 128/255) = 127 of red and adds 128 of
    // green.
    EXPECT_NEAR(double((p >> 16) & 0xFF), 127, 2);
    EXPECT_NEAR(double((p >> 8) & 0xFF), 128, 2);
    // Clipped at the edges, and to itself.
    cell->copyPixels(*cell, {-2, -2, 10, 10}, {1, 1});
    // A NaN rectangle clips to nothing, so cell stays as it was.
    cell->copyPixels(*sheet, {NAN, 0, 4, 4}, {0, 0});
}

TEST(BitmapData, DrawAppliesMatrixAndColourTransform)
{
    auto src = BitmapData::create(2, 2, true, 0xFFFFFFFF);
    auto dst = BitmapData::create(8, 8, true, 0);
    ColorTransform red;
    red.greenMultiplier = 0;
    red.blueMultiplier = 0;
    // The 2 x 2 source scaled by 2 and moved by 4 covers 4 to 8 on both axes, so (5, 5) is painted
    // and (3, 3) is not.
    dst->draw(*src, Matrix::createBox(2, 2, 0, 4, 4), red);
    EXPECT_EQ(dst->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(dst->getPixel32(3, 3), 0u);
    dst->draw(*src, Matrix {NAN, 0, 0, 1, 0, 0}); // ignored
    EXPECT_EQ(dst->getPixel32(0, 0), 0u);
}

TEST(BitmapData, CloneSubRectAndDispose)
{
    auto a = BitmapData::create(10, 10, true, 0xFF0000FF);
    auto b = a->clone();
    a->fillRect(a->rect(), 0);
    EXPECT_EQ(b->getPixel32(5, 5), 0xFF0000FFu);
    // 8 to 13 is cut at the picture's edge, 10, which leaves 2 pixels.
    auto part = b->subRect({8, 8, 5, 5});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->width(), 2);
    EXPECT_FALSE(b->subRect({20, 20, 5, 5}));
    b->dispose();
    EXPECT_EQ(b->width(), 0);
    EXPECT_EQ(b->getPixel32(0, 0), 0u);
    b->fillRect({0, 0, 5, 5}, 0xFFFFFFFF);
    b->dispose();
}

TEST(BitmapData, AcceptsDecodedPremultipliedRows)
{
    // Each row holds two pixels and one word of padding, 12 bytes; the second row starts at the
    // fourth word.
    const uint32_t rows[2 * 3] = {0xFF102030, 0x80402010, 0, 0, 0, 0}; // stride of 3 words
    auto b = BitmapData::fromPremultiplied(2, 2, rows, 12);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->getPixel32(0, 0), 0xFF102030u);
    EXPECT_EQ(b->getPixel32(1, 0) >> 24, 0x80u);
    EXPECT_FALSE(BitmapData::fromPremultiplied(2, 2, rows, 4)) << "stride shorter than a row";
}

TEST(BitmapData, WritesRedrawTheBitmapsShowingThem)
{
    auto data = BitmapData::create(4, 4);
    auto shown = std::make_shared<Bitmap>(data);
    // Cleared first, so only the write below can set the flag again.
    shown->clearDirty();
    data->setPixel32(0, 0, 0xFF000000);
    EXPECT_TRUE(shown->selfDirty());
    shown.reset();
    data->setPixel32(1, 0, 0xFF000000); // no viewer left; nothing dangles
}
