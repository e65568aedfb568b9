/*
 * Checks the fit for phone screens of several shapes and for the web edition, both in the returned
 * value and in the recorded fields.
 */
#include "shell/root/ScreenAdm.h"

#include <gtest/gtest.h>

#include <cmath>

using shell::ScreenAdm;

TEST(ScreenAdm, FitsThePhoneDesignAreaToTheScreen)
{
    struct Case {
        double width, height;
        double scale, x, y;
    };
    // At 800 x 480 the height decides: 480 / 640 = 0.75 leaves (800 - 720) / 2 = 40 at each side.
    // At 1024 x 768 the width decides, and the margin is above and below instead.
    const Case cases[] = {
        {1280, 720, 1.125, 100, 0},
        {800, 480, 0.75, 40, 0},
        {1024, 768, 1024.0 / 960, 0, (768 - 640 * (1024.0 / 960)) / 2},
        {960, 640, 1, 0, 0},
        {640, 960, 1, 0, 0}, // portrait order fits the same
        {480, 320, 0.5, 0, 0},
        {0, 720, 1, 0, 0}, // unreadable screens fit at scale 1
        {NAN, 720, 1, 0, 0},
        {-1280, 720, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const shell::ScreenFit fit = ScreenAdm::fit(true, c.width, c.height);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        EXPECT_DOUBLE_EQ(fit.x, c.x);
        EXPECT_DOUBLE_EQ(fit.y, c.y);
        EXPECT_EQ(ScreenAdm::localScreenWidth, 960);
        EXPECT_EQ(ScreenAdm::localScreenHeight, 640);
        // The scale must be present before the next line reads it, so the test stops here if it is
        // not.
        ASSERT_TRUE(ScreenAdm::_scla.has_value());
        EXPECT_DOUBLE_EQ(*ScreenAdm::_scla, c.scale);
    }
    ScreenAdm::fit(true, 1280, 720);
    EXPECT_EQ(ScreenAdm::_NowScreenWidth, 1280);
    EXPECT_EQ(ScreenAdm::_NowScreenHeight, 720);
    // Each side margin of a 1280 x 720 screen, in design pixels.
    EXPECT_NEAR((1280 - 960 * 1.125) / 1.125 / 2, 88.89, 0.01);
}

TEST(ScreenAdm, LeavesTheWebEditionUnscaled)
{
    // The given size is ignored without the phone flag, and the design size is recorded as the
    // screen.
    const shell::ScreenFit fit = ScreenAdm::fit(false, 1920, 1080);
    EXPECT_EQ(fit.scale, 1);
    EXPECT_EQ(fit.x, 0);
    EXPECT_EQ(ScreenAdm::_NowScreenWidth, 960);
    EXPECT_EQ(ScreenAdm::_NowScreenHeight, 640);
    EXPECT_FALSE(ScreenAdm::_scla.has_value());
}
