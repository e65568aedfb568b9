/*
 * Checks the title module's length and text helpers against tables of worked cases, then the help
 * pop-up filled from split text. The helpers are plain functions, so their cases need no stage,
 * clock or gateway. The loops name the current row with SCOPED_TRACE, so a failure tells which one
 * broke. In the last test a raw body goes through helpPages into setValue and is read back from
 * the pop-up's text field.
 */
#include "modules/title/TitleFrame.h"
#include "modules/title/TitleMed.h"
#include "modules/title/bangZhuFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using title::BarPiece;

TEST(TitleBars, LengthsFollowTheFiguresAndStayInsideTheirBars)
{
    // The rows fit full lengths of 112 for energy and 215 for experience, end caps included. At 50
    // of 100 experience gets 107.5, which less its caps of 9 and 7 leaves a middle of 91.5. At 5
    // of 100 it gets 10.75, under the 16 its caps take, so there is no middle.
    struct Case {
        double value, max;
        std::vector<BarPiece> energy; // and the same figures on the experience bar:
        std::vector<BarPiece> exp;
    };
    // Comparisons with NaN are false, so a test such as value <= 0 would let it through; its row
    // pins that it draws nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0, 100, {}, {}}, // nothing at 0
        {50, 0, {}, {}}, // no maximum: nothing, never a division by 0
        {-5, 100, {}, {}},
        {nan, 100, {}, {}},
        {5, 100, {{"NL_0", 0, 7}, {"NL_1", 7, 8}}, {{"EXP_0", 0, 9}, {"EXP_2", 9, 7}}}, // short: caps alone
        {50, 100, {{"NL_0", 0, 48}, {"NL_1", 48, 8}},
            {{"EXP_0", 0, 9}, {"EXP_1", 9, 91.5}, {"EXP_2", 100.5, 7}}},
        {100, 100, {{"NL_0", 0, 104}, {"NL_1", 104, 8}},
            {{"EXP_0", 0, 9}, {"EXP_1", 9, 199}, {"EXP_2", 208, 7}}},
        // Past its maximum a bar is full, not longer.
        {2600, 2000, {{"NL_0", 0, 104}, {"NL_1", 104, 8}},
            {{"EXP_0", 0, 9}, {"EXP_1", 9, 199}, {"EXP_2", 208, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.max));
        EXPECT_EQ(title::energyBarPieces(c.value, c.max), c.energy);
        EXPECT_EQ(title::expBarPieces(c.value, c.max), c.exp);
    }
}

TEST(TitleCountDown, ShowsWhatIsLeftOfThePeriodRoundedToWholeSeconds)
{
    struct Case {
        double periodMs, elapsedMs;
        const char* text;
    };
    const Case cases[] = {
        {300000, 0, "05:00/+50"}, // a period opens at five minutes
        {300000, 400, "05:00/+50"}, // 299.6 s is 05:00, never 04:60
        {300000, 1000, "04:59/+50"}, {300000, 240500, "01:00/+50"}, // 59.5 s
        {300000, 300000, "00:00/+50"},
        {5400000, 0, "01:30:00/+50"}, // a period of an hour or more keeps its hours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsedMs);
        EXPECT_EQ(title::countDownText(c.periodMs, c.elapsedMs), c.text);
    }
}

TEST(HelpPages, SplitOnHashesWithEveryEscapedBreakOnEveryPage)
{
    struct Case {
        const char* body;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"", {""}},
        {"一页", {"一页"}},
        {"一#二", {"一", "二"}},
        {"一#", {"一", ""}}, // a last, empty page
        {"#", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(title::helpPages(c.body), c.pages);
    }
    EXPECT_EQ(title::pageText(R"(第一行\n第二行\n第三行)"), "第一行<br>第二行<br>第三行");
    // A backslash without an n after it stays as it is.
    EXPECT_EQ(title::pageText(R"(末尾\)"), R"(末尾\)");
    // One backslash does not escape another: the first stays, the second pairs with the n.
    EXPECT_EQ(title::pageText(R"(\\n)"), R"(\<br>)");
}

TEST(HelpPopUp, EveryPageShowsItsLineBreaksFromTheFillOn)
{
    title::bangZhuFrame help;
    help.setValue(title::helpPages(R"(甲\n乙\n丙#丁\n戊)"), "主页帮助");
    EXPECT_EQ(help.txt_title->text(), "主页帮助");
    EXPECT_EQ(help.pageBar->totalCount(), 2);
    EXPECT_EQ(help.pageBar->currentCount(), 1);
    EXPECT_EQ(help.txt_body->text(), "甲\n乙\n丙");
    help.showPage(2);
    EXPECT_EQ(help.txt_body->text(), "丁\n戊");
    help.showPage(1);
    EXPECT_EQ(help.txt_body->text(), "甲\n乙\n丙");
    help.showPage(3); // no such page
    EXPECT_EQ(help.currentPage(), 1);
}

} // namespace
