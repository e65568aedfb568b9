/*
 * Checks the fills and panels by reading back rendered pixels. The fixture puts one shape on the
 * test stage; each test registers plainly coloured pictures, paints them through GDI onto that
 * shape and samples pixels, mostly on both sides of an expected edge. Panel tests register just
 * the pieces they look at.
 */
#include "ui/components/GDI.h"

#include "platform/display/Shape.h"
#include "platform/testkit/ScreenKit.h"
#include "ui/components/testing/PictureBook.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;

struct PaintFixture : ::testing::Test {
    platform::testkit::ScreenKit kit;
    testing::PictureBook pictures;
    std::shared_ptr<platform::display::Shape> shape = std::make_shared<platform::display::Shape>();

    PaintFixture() { kit.stage().addChild(shape); }

    // Presents before it reads, so the sample includes everything painted since the last call.
    uint32_t pixel(int x, int y)
    {
        kit.backend().present();
        return kit.backend().target().pixel(x, y);
    }
};

TEST_F(PaintFixture, TiledFillRepeatsThePictureFromTheRectanglesCorner)
{
    // 4 wide: two red columns, two blue. A 10-wide rectangle at x = 21 shows
    // two whole copies and half of a third, without smoothing.
    auto picture = pictures.addHalves("tile", 4, 4, kRed, kBlue);
    GDI::drawBitmap(shape->graphics(), 21, 30, 10, 6, picture);
    // Column i shows picture column i % 4, so 8 and 9 are red again.
    const uint32_t expected[] = {kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue, kRed, kRed};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pixel(21 + i, 31), expected[i]);
        // Row 35 is the last one filled, 30 + 6 - 1.
        EXPECT_EQ(pixel(21 + i, 35), expected[i]);
    }
    EXPECT_EQ(pixel(31, 31) & 0xFF000000, 0xFF000000u);
    EXPECT_NE(pixel(31, 31), kRed); // The fill ends at the rectangle.
    // The first row below the fill; column 21 is red in the picture, so a fill one row too tall
    // would show here.
    EXPECT_NE(pixel(21, 36), kRed);
}

TEST_F(PaintFixture, TiledFillCutsFractionsAndSkipsWhatItCannotPaint)
{
    auto picture = pictures.add("red", 3, 3, kRed);
    GDI::drawBitmap(shape->graphics(), 10.9, 10.9, 2.9, 2.9, picture); // 10, 10, 2, 2
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(pixel(11, 11), kRed);
    // Both sides are cut to 2, so the fill covers 10 and 11 and stops before 12.
    EXPECT_NE(pixel(12, 12), kRed);

    // An unchanged version shows that the null picture, the negative width and the zero height
    // each returned before anything was added to the graphics.
    const auto before = shape->graphics().version();
    GDI::drawBitmap(shape->graphics(), 0, 0, 50, 50, nullptr);
    GDI::drawBitmap(shape->graphics(), 0, 0, -5, 50, picture);
    GDI::drawBitmap(shape->graphics(), 0, 0, 50, 0, picture);
    EXPECT_EQ(shape->graphics().version(), before);
}

// One panel variant with the cap sizes its pictures are made in; the band height also selects the
// picture prefix.
struct PanelCase {
    const char* name;
    void (*draw)(platform::display::Graphics&, double, double, double, double);
    int width, height, band, leftCap, rightCap;
};

TEST_F(PaintFixture, PanelTitleMiddleFillsBetweenTheCaps)
{
    const PanelCase cases[] = {
        {"biger", &GDI::drawAlert_Biger, 730, 480, 54, 250, 268},
        {"smaller", &GDI::drawAlert_Smaller, 569, 292, 46, 192, 196},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string band = c.band == 54 ? "alert_big_" : "alert_small_";
        pictures.add(band + "3", c.leftCap, c.band, kRed);
        pictures.add(band + "1", c.rightCap, c.band, kBlue);
        pictures.add(band + "2", 7, c.band, kGreen);
        pictures.add("alert_big_4", 16, 16, 0xFF202020);
        // Both cases paint on the same shape and painting adds up, so the first panel must go
        // before the second is sampled.
        shape->graphics().clear();
        c.draw(shape->graphics(), 100, 50, c.width, c.height);
        // The big panel's middle runs from 350 up to 562 and the small one's from 292 up to 473;
        // the end is exclusive, hence the samples at middleEnd - 1 and middleEnd.
        const int middleStart = 100 + c.leftCap, middleEnd = 100 + c.width - c.rightCap; // 212 / 181 wide
        EXPECT_EQ(pixel(middleStart - 1, 70), kRed);
        EXPECT_EQ(pixel(middleStart, 70), kGreen);
        EXPECT_EQ(pixel(middleEnd - 1, 70), kGreen);
        EXPECT_EQ(pixel(middleEnd, 70), kBlue);
        EXPECT_EQ(pixel(100 + c.width / 2, 50 + c.height / 2), 0xFF202020u); // the body
    }
}

TEST_F(PaintFixture, PanelFramePiecesSitWhereTheyBelong)
{
    pictures.add("alert_big_4", 8, 8, 0xFF202020);
    pictures.add("alert_big_6", 9, 9, kRed); // sides
    pictures.add("alert_big_5", 9, 9, kBlue); // bottom edge
    pictures.add("alert_big_8", 9, 9, kGreen); // bottom-left corner
    pictures.add("alert_big_7", 9, 9, 0xFFFFFF00);
    GDI::drawAlert_Biger(shape->graphics(), 0, 0, 730, 480);
    EXPECT_EQ(pixel(2, 100), kRed);
    EXPECT_EQ(pixel(10, 100), kRed);
    // The body fill starts at x = 4, but the left side is painted over it and covers 2 to 10, so
    // 11 is the first body column seen.
    EXPECT_EQ(pixel(11, 100), 0xFF202020u);
    EXPECT_EQ(pixel(717, 100), kRed); // x + w - 13
    EXPECT_EQ(pixel(725, 100), kRed);
    // The bottom strip is 9 high from 480 - 10 = 470, so 478 is its last row.
    EXPECT_EQ(pixel(400, 470), kBlue); // y + h - 10
    EXPECT_EQ(pixel(400, 478), kBlue);
    EXPECT_EQ(pixel(5, 475), kGreen);
    EXPECT_EQ(pixel(720, 475), 0xFFFFFF00u);
}

TEST_F(PaintFixture, APanelNarrowerThanItsCapsHasNoTitleMiddle)
{
    pictures.add("alert_big_3", 250, 54, kRed);
    pictures.add("alert_big_1", 268, 54, kBlue);
    pictures.add("alert_big_2", 7, 54, kGreen);
    // The left cap covers 0 to 249 and the right one 132 to 399, so x = 200 lies in both and x =
    // 100 in the left alone. The middle's width is 400 - 250 - 268 = -118, which drawBitmap
    // refuses.
    GDI::drawAlert_Biger(shape->graphics(), 0, 0, 400, 300);
    // The right cap covers the left; no middle is painted over either.
    EXPECT_EQ(pixel(200, 20), kBlue);
    EXPECT_EQ(pixel(100, 20), kRed);
}

TEST_F(PaintFixture, PaintingTwiceKeepsBoth)
{
    pictures.add("alert_big_4", 8, 8, 0x80FF0000);
    GDI::drawAlert_Smaller(shape->graphics(), 0, 0, 569, 292);
    // With only the body picture registered, this point shows a single half-transparent layer.
    const uint32_t once = pixel(200, 150);
    GDI::drawAlert_Smaller(shape->graphics(), 0, 0, 569, 292);
    EXPECT_NE(pixel(200, 150), once); // Half-transparent red over itself is stronger.
}

} // namespace
} // namespace ui
