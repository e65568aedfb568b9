#include "shell/language/StringUtil.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>
#include <ctime>

using platform::Value;
using shell::StringUtil;

namespace {

// Dates format in local time: pin the zone so the cases hold anywhere.
class PinnedTimeZone {
public:
    PinnedTimeZone()
    {
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
    }
    ~PinnedTimeZone()
    {
        unsetenv("TZ");
        tzset();
    }
};

// 2014-03-05 at HOUR:MINUTE in Shanghai (UTC+8), as script milliseconds.
Value shanghaiDate(int hour, int minute, int millis = 0)
{
    const double utcMidnight = 1393977600000.0; // 2014-03-05T00:00:00Z
    return Value::date(utcMidnight + ((hour - 8) * 3600.0 + minute * 60.0) * 1000 + millis);
}

} // namespace

TEST(StringUtilFormat, FillsEachPlaceholderKind)
{
    PinnedTimeZone zone;
    struct Case {
        const char* pattern;
        std::vector<Value> args;
        const char* out;
    };
    const Case cases[] = {
        {"", {Value(1)}, ""},
        {"no placeholders", {Value(1)}, "no placeholders"},
        {"{0} and {0}", {Value("x")}, "x and x"},
        {"{0}-{1}", {Value(7)}, "7-undefined"},
        {"{10}", {}, "undefined"},
        {"{0:yyyy-MM-dd HH:mm}", {shanghaiDate(14, 7)}, "2014-03-05 14:07"},
        {"{0:yy/M/dd}", {shanghaiDate(14, 7)}, "14/M/05"},
        {"{0:hh}", {shanghaiDate(0, 30)}, "00"},
        {"{0:hh}", {shanghaiDate(12, 30)}, "12"},
        {"{0:hh}", {shanghaiDate(13, 30)}, "01"},
        {"{0:ss.llll}", {shanghaiDate(13, 30, 45)}, "00.0045"},
        {"{0:yyyy}", {Value("not a date")}, "{0:yyyy}"},
        {"{0:yyyy}", {Value::date(1e300)}, "yyyy"},
        {"{0.2}", {Value(5)}, "5.00"},
        {"{0.2}", {Value(1.5)}, "1.50"},
        {"{0.2}", {Value(1.006)}, "1.01"},
        {"{0.0}", {Value(2.5)}, "3"},
        {"{0.1}", {Value(-2.25)}, "-2.2"},
        {"{0,6}|", {Value("ab")}, "ab    |"},
        {"{0,2}|", {Value("长文本")}, "长文本|"},
        {"{0,3}|", {Value("中")}, "中  |"},
        {"{1} {0.1} {0,4}", {Value(3.14159), Value("a")}, "a 3.1 3.14159"},
        {"{x} {0 } {", {Value(1)}, "{x} {0 } {"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(StringUtil::format(c.pattern, c.args), c.out);
    }
}

TEST(StringUtilFormat, ReplacesTheFirstRemainingOccurrenceEachTime)
{
    // The first {0} is filled with text that itself holds "{0}"; the second
    // replacement then finds that inserted copy first.
    EXPECT_EQ(StringUtil::format("{0}|{0}", {Value("<{0}>")}), "<<{0}>>|{0}");
}

TEST(StringUtilMoney, GroupsDigitsInThrees)
{
    struct Case {
        const char* digits;
        const char* prefix;
        const char* out;
    };
    const Case cases[] = {
        {"", "", ""},
        {"999", "", "999"},
        {"1000", "+", "+1,000"},
        {"1234", "", "1,234"},
        {"123456", "", "123,456"},
        {"1234567", "", "1,234,567"},
        {"-1234", "", "-1,234"}, // every character counts, the sign too
        {"ab五六七", "", "ab,五六七"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(StringUtil::moneyFormat(c.digits, c.prefix), c.out);
    }
    EXPECT_EQ(StringUtil::moneyFormat(1234567.0), "1,234,567");
}

TEST(StringUtilRounding, KeepsTheAskedDecimals)
{
    struct Case {
        double value;
        int digits;
        bool rounding;
        const char* out;
    };
    const Case cases[] = {
        {85.25, 1, true, "85.3"},
        {85, 1, true, "85.0"},
        {85.04, 1, true, "85.0"},
        {7.5, 2, true, "7.5"},
        {3, 1, true, "3.0"},
        {2.96, 1, true, "3.0"},
        {2.96, 1, false, "2.9"},
        {85.3, 0, true, "85"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StringUtil::Rounding(c.value, c.digits, c.rounding), c.out);
    }
}

TEST(StringUtilTime, FormatsHoursMinutesSeconds)
{
    struct Case {
        double ms;
        const char* out;
    };
    const Case cases[] = {
        {0, "00:00:00"},
        {3725000, "01:02:05"},
        {360000000, "100:00:00"},
        {59000, "00:00:59"},
        {1799600, "00:30:00"}, // 1799.6 s rounds to 1800 s before the split
        {1799400, "00:29:59"},
        {3599500, "01:00:00"},
        {-1500, "-1:-1:-1"}, // a count-down read late: written as the numbers are
        {std::nan(""), "NaN:NaN:NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(StringUtil::formatTimeToHour(c.ms), c.out);
    }
}
