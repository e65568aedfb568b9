#include "platform/render/ScaledPictures.h"

#include <gtest/gtest.h>

using namespace platform::display;
using namespace platform::render;

// Rasters are kept by picture, scale and phase within the budget, and go
// with their picture or once it is written.
TEST(ScaledPictures, KeepsARasterPerPictureScaleAndPhaseWithinItsBudget)
{
    // Room for three rasters of the picture doubled, 101 x 100 off whole pixels.
    constexpr size_t kBudget = 3 * 101 * 100 * 4;
    ScaledPictures pictures(kBudget);
    auto data = BitmapData::create(50, 50, true, 0xFF336699u);
    auto bitmap = std::make_shared<Bitmap>(data, true);
    const Matrix doubled {2, 0, 0, 2, 10.5, 20};
    const Layer* first = pictures.raster(*bitmap, doubled);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pictures.raster(*bitmap, {2, 0, 0, 2, 310.5, 7}), first) << "another whole-pixel place";
    EXPECT_EQ(pictures.known(*bitmap, {2, 0, 0, 2, 0.25, 0}), nullptr) << "another phase is not known";
    EXPECT_EQ(pictures.made(), 1u);
    EXPECT_FALSE(ScaledPictures::applies({1, 0, 0, 1, 4, 5}, true));
    EXPECT_TRUE(ScaledPictures::applies({1, 0, 0, 1, 4.5, 5}, true));
    EXPECT_FALSE(ScaledPictures::applies({1, 0, 0, 1, 4.5, 5}, false)) << "lands on whole pixels as it is";
    EXPECT_TRUE(ScaledPictures::applies({1.5, 0, 0, 1, 4, 5}, false));
    // A fourth: the least recently used goes.
    for (double phase : {0.0, 0.25, 0.75})
        ASSERT_NE(pictures.raster(*bitmap, {2, 0, 0, 2, phase, 0}), nullptr);
    EXPECT_LE(pictures.bytes(), kBudget);
    EXPECT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures.known(*bitmap, doubled), nullptr);
    // Written since: its rasters are of no use again.
    data->fillRect({0, 0, 5, 5}, 0xFFFFFFFFu);
    pictures.prune();
    EXPECT_EQ(pictures.size(), 0u);
    EXPECT_NE(pictures.raster(*bitmap, doubled), nullptr);
    // Gone: so are they.
    bitmap.reset();
    data.reset();
    pictures.prune();
    EXPECT_EQ(pictures.size(), 0u);
    EXPECT_EQ(pictures.bytes(), 0u);
}
