/*
 * Checks that each radar point is its spoke's vertex scaled by value over maximum, at the full,
 * half, zero and double fraction.
 */
#include "ui/charts/rodaUi.h"

#include <gtest/gtest.h>

namespace {

TEST(rodaUi, PointsLieOnTheirSpokesAtTheValueFraction)
{
    struct Case {
        double value;
        double fraction;
    };
    const std::pair<double, double> vertices[5] = {{-1, -64}, {60, -20}, {38, 50}, {-37, 50}, {-60, -20}};
    // 350 of 175 gives fraction 2, so the points must lie twice as far out as the vertices.
    for (const Case c : {Case {175, 1}, Case {87.5, 0.5}, Case {0, 0}, Case {350, 2}}) {
        SCOPED_TRACE(c.value);
        auto radar = std::make_shared<ui::rodaUi>();
        radar->init();
        radar->setValue({{{c.value, 175}, {c.value, 175}, {c.value, 175}, {c.value, 175}, {c.value, 175}}});
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(radar->points()[i].first, vertices[i].first * c.fraction, 1e-9) << "axis " << i + 1;
            EXPECT_NEAR(radar->points()[i].second, vertices[i].second * c.fraction, 1e-9) << "axis " << i + 1;
        }
    }
}

} // namespace
