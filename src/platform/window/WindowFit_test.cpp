/*
 * Checks how a 960 by 640 design area is placed in a window, first as plain numbers and then as
 * pixels. The first test runs a table of window and device sizes through WindowFit::compute and
 * then maps points between window and screen coordinates. The second draws a stage through
 * HeadlessBackend, saves a PNG and reads it back with cairo, so the bars, the offset and the
 * colours are checked in the file itself.
 */
#include "platform/display/Sprite.h"
#include "platform/window/HeadlessBackend.h"
#include "platform/window/WindowFit.h"

#include <cairo.h>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::display;
using namespace platform::window;

TEST(WindowFit, FitsTheDesignAreaAtTheWindowsScaleAndDensity)
{
    struct Case {
        const char* what;
        WindowScale scale;
        // The window size is in window units and the device size in pixels; their ratio is the
        // density, 2 for a 1280 by 720 window on 2560 by 1440 pixels.
        PixelSize window, device;
        int screenWidth, screenHeight;
        // Device pixels per screen unit, so it already contains the density: the unscaled HiDPI
        // case expects 2, not 1.
        double pixelScale;
        int x, y, width, height;
    };
    // Fit takes the smaller of the two ratios and halves what is left over. Wide: 1280 / 960 is
    // 1.33 and 720 / 640 is 1.125, so the width is 960 * 1.125 = 1080 and x is (1280 - 1080) / 2 =
    // 100. Narrow: 640 * 700 / 960 is 466.7, rounded to 467, and (900 - 467) / 2 = 216.5 is cut to
    // 216.
    const Case cases[] = {
        {"design size", WindowScale::Fit, {960, 640}, {960, 640}, 960, 640, 1, 0, 0, 960, 640},
        {"wide: bars at the sides", WindowScale::Fit, {1280, 720}, {1280, 720}, 960, 640, 1.125, 100, 0, 1080,
            720},
        {"narrow: bars above and below", WindowScale::Fit, {700, 900}, {700, 900}, 960, 640, 700.0 / 960, 0,
            216, 700, 467},
        {"HiDPI: drawn at twice the pixels", WindowScale::Fit, {1280, 720}, {2560, 1440}, 960, 640, 2.25, 200,
            0, 2160, 1440},
        {"past the largest density: centred", WindowScale::Fit, {10000, 8000}, {10000, 8000}, 960, 640, 8,
            1160, 1440, 7680, 5120},
        {"a window of nothing", WindowScale::Fit, {0, -5}, {0, 0}, 960, 640, 1.0 / 960, 0, 0, 1, 1},
        {"unscaled: the window is the screen", WindowScale::None, {700, 900}, {700, 900}, 700, 900, 1, 0, 0,
            700, 900},
        {"unscaled HiDPI", WindowScale::None, {700, 900}, {1400, 1800}, 700, 900, 2, 0, 0, 1400, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowFit fit = WindowFit::compute(c.scale, 960, 640, c.window, c.device);
        EXPECT_EQ(fit.screenWidth, c.screenWidth);
        EXPECT_EQ(fit.screenHeight, c.screenHeight);
        EXPECT_DOUBLE_EQ(fit.pixelScale, c.pixelScale);
        EXPECT_EQ(fit.x, c.x);
        EXPECT_EQ(fit.y, c.y);
        EXPECT_EQ(fit.width, c.width);
        EXPECT_EQ(fit.height, c.height);
        // Window and screen coordinates map onto each other.
        const Point corner = fit.toWindow({0, 0});
        // A step of 37 window units is 37 * densityX device pixels, and dividing by pixelScale
        // gives screen units. Starting from the mapped corner cancels the bars, so one formula
        // serves every case.
        const Point back = fit.toScreen({corner.x + 37, corner.y + 11});
        EXPECT_NEAR(back.x, 37 * fit.densityX / fit.pixelScale, 1e-9);
        EXPECT_NEAR(back.y, 11 * fit.densityY / fit.pixelScale, 1e-9);
    }
    // A HiDPI pointer: window (156, 56) is device (312, 112), stage (49.8, 49.8).
    const WindowFit hidpi = WindowFit::compute(WindowScale::Fit, 960, 640, {1280, 720}, {2560, 1440});
    // The left bar is 200 device pixels wide, so 312 - 200 leaves 112; there is no bar above, so y
    // keeps its 112.
    EXPECT_NEAR(hidpi.toScreen({156, 56}).x, 112 / 2.25, 1e-9);
    EXPECT_NEAR(hidpi.toScreen({156, 56}).y, 112 / 2.25, 1e-9);
}

TEST(HeadlessBackend, AFittedScreenshotIsTheWholeWindowWithItsBars)
{
    auto stage = std::make_shared<Stage>(960, 640);
    stage->setBackgroundColor(0x336699);
    auto square = std::make_shared<Sprite>();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(0, 0, 100, 100);
    stage->addChild(square);
    HeadlessBackend backend(*stage, 700, 900, 1, WindowScale::Fit);
    EXPECT_EQ(stage->windowWidth(), 960);
    // The target covers the fitted area alone, 467 rows; the bars appear only in the screenshot,
    // which has all 900.
    EXPECT_EQ(backend.target().width(), 700);
    EXPECT_EQ(backend.target().height(), 467);
    const std::string path = ::testing::TempDir() + "headless_fit.png";
    ASSERT_TRUE(backend.screenshot(path));
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 700);
    EXPECT_EQ(cairo_image_surface_get_height(image), 900);
    auto pixel = [&](int x, int y) {
        // The stride counts bytes, so the row is found on the byte pointer before the cast to
        // 32-bit pixels.
        const auto* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        return reinterpret_cast<const uint32_t*>(row)[x];
    };
    EXPECT_EQ(pixel(350, 100), 0xFF000000u); // the bar above
    // The stage starts at row 216 and the square is 100 * 700 / 960, about 73 pixels wide, so an
    // offset of 30 is well inside it.
    EXPECT_EQ(pixel(30, 216 + 30), 0xFFFF0000u); // the square, at 700 / 960
    EXPECT_EQ(pixel(350, 450), 0xFF336699u); // the stage
    EXPECT_EQ(pixel(350, 800), 0xFF000000u); // the bar below
    cairo_surface_destroy(image);
}
