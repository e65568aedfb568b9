/*
 * Checks how a login-day count picks its award row: counts above five share the last row, and
 * counts below one give none.
 */
#include "data/LoginAwardDay.h"

#include <gtest/gtest.h>

namespace data {
namespace {

TEST(LoginAwardDay, ShowsTheDayOfTheCountUpToFive)
{
    struct Case {
        int32_t days;
        std::optional<int32_t> shown;
    };
    // 5 and 6 stand on either side of the limit.
    const Case cases[] = {{1, 1}, {3, 3}, {5, 5}, {6, 5}, {7, 5}, {INT32_MAX, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(LoginAwardDay::dayShown(c.days), c.shown);
    }
}

TEST(LoginAwardDay, ACountBelowOneShowsNoAward)
{
    ClientData hub;
    for (int32_t days : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(days);
        EXPECT_EQ(LoginAwardDay::dayShown(days), std::nullopt);
        // dayShown gives none here, so rowShown answers nullptr without asking the hub.
        EXPECT_EQ(LoginAwardDay::rowShown(hub, days), nullptr);
    }
}

TEST(LoginAwardDay, DaySevenShowsTheRowOfDayFive)
{
    ClientData hub;
    const Loginreword* row = LoginAwardDay::rowShown(hub, 7);
    // Stops the test before a null row is dereferenced below.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->signinnumber, 5);
    EXPECT_EQ(row->name2, "50金币包");
}

} // namespace
} // namespace data
