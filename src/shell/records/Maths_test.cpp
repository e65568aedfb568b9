/*
 * Checks the geometry helpers on small figures, including division by zero.
 */
#include "shell/records/Maths.h"

#include <gtest/gtest.h>

#include <cmath>

using shell::Maths;

TEST(Maths, RadarGeometry)
{
    EXPECT_EQ(Maths::getAtoBLine({0, 0}, {3, 4}), 5);
    EXPECT_EQ(Maths::getRakeRatio({1, 0}, {3, -4}), 2);
    // Equal x values divide 5 by 0, which is infinite; equal points divide 0 by 0, which is NaN.
    EXPECT_TRUE(std::isinf(Maths::getRakeRatio({1, 0}, {1, 5})));
    EXPECT_TRUE(std::isnan(Maths::getRakeRatio({1, 1}, {1, 1})));

    const auto p = Maths::getNextLocation({0, 0}, 0, 10, -1, 1);
    EXPECT_EQ(p.x, -10);
    EXPECT_EQ(p.y, 0);
    // The second radar axis, to (60, -20), at full value lands on its corner.
    const double slope = Maths::getRakeRatio({0, 0}, {60, -20});
    // Slope 1/3 and distance about 63.25 give x = 60 and y = 20, which the sign -1 turns into -20.
    const auto corner = Maths::getNextLocation({0, 0}, slope, Maths::getAtoBLine({0, 0}, {60, -20}), 1, -1);
    EXPECT_NEAR(corner.x, 60, 1e-9);
    EXPECT_NEAR(corner.y, -20, 1e-9);
}
