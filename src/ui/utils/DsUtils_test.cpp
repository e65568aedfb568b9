/*
 * Checks the clock text around the minute step, at a day's last second, past 99 hours and below
 * zero.
 */
#include "ui/utils/DsUtils.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(Int2String, WritesHoursMinutesSecondsWithTwoDigitsAtLeast)
{
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // For 3725: 3600 is one hour, 120 two minutes, and 5 seconds remain.
    const Case cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {60, "00:01:00"},
        {3725, "01:02:05"},
        {86399, "23:59:59"},
        {360000, "100:00:00"},
        {-3, "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DsUtils::Int2String(c.seconds), c.text);
    }
}

} // namespace
} // namespace ui
