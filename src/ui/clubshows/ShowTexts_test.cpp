/*
 * Checks the display figures by calling the functions directly and comparing with literal results.
 * The cases sit mostly on either side of a threshold, where a changed comparison or rounding would
 * show first, and at inputs that must yield nothing. No test depends on another or on shared data.
 */
#include "ui/clubshows/ShowTexts.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace clubshows;
using platform::Value;

TEST(ShowTexts, MarkerDigitsStepAtTheTwoThresholds)
{
    struct Case {
        int type, level;
        // The pairs 24 and 25, and 49 and 50, straddle the thresholds passed below, and show that
        // a level equal to a threshold already takes the higher digit. Type 5 is outside the table
        // and must give an empty name.
        const char* file;
    } cases[] = {{2, 24, "houwei0.png"}, {2, 25, "houwei1.png"}, {3, 49, "zhongchang1.png"},
        {4, 50, "qianfeng2.png"}, {1, 100, "menjiang2.png"}, {5, 30, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(markerFile(c.type, c.level, 25, 50), c.file) << c.type << " at " << c.level;
}

TEST(ShowTexts, PercentagesRoundToThreeDecimalsInTheirShortestForm)
{
    EXPECT_EQ(shortDecimal(0.005 * 100 * 60), "30");
    EXPECT_EQ(shortDecimal(0.009 * 100 * 50), "45"); // just below 45 in floating point
    EXPECT_EQ(shortDecimal(23.1), "23.1");
    EXPECT_EQ(shortDecimal(0), "0");
    // 1234.56 thousandths plus a half is floored to 1235.
    EXPECT_EQ(shortDecimal(1.23456), "1.235");
}

TEST(ShowTexts, BarsShowCapsAloneWhenShortAndNothingForZeroOrNoLength)
{
    // 4-4-2 at level 100: 50 % of 167 px.
    auto full = barPieces(0.005 * 100 * 100 / 100 * 167, 10, 0.005);
    // The size is asserted, not just expected, because the lines below index the pieces and must
    // not run on a shorter vector.
    ASSERT_EQ(full.size(), 3u);
    // The length works out at 83.5 px and is cut to 83; two caps of 10 leave 63 for the middle,
    // and the right cap starts at 83 - 10 = 73.
    EXPECT_EQ(full[1].width, 83 - 20);
    EXPECT_EQ(full[2].x, 73);
    // 1 %: both caps, the right one first.
    auto caps = barPieces(1.67, 10, 0.002);
    ASSERT_EQ(caps.size(), 2u);
    EXPECT_EQ(caps[0].piece, 2);
    EXPECT_EQ(caps[0].x, 10);
    EXPECT_TRUE(barPieces(0, 10, 0).empty());
    EXPECT_TRUE(barPieces(std::numeric_limits<double>::infinity(), 10, 1).empty());
    EXPECT_TRUE(barPieces(std::numeric_limits<double>::quiet_NaN(), 10, 1).empty());
}

TEST(ShowTexts, TacticBandsStepEveryTenLevels)
{
    // Both neighbours of each step are listed, and 60 shows that the last band has no upper end.
    const std::pair<int, const char*> cases[] = {{9, "tactics_baise"}, {10, "tactics_lvse"},
        {19, "tactics_lvse"}, {20, "tactics_lanse"}, {29, "tactics_lanse"}, {30, "tactics_zise"},
        {39, "tactics_zise"}, {40, "tactics_chengse"}, {60, "tactics_chengse"}};
    for (const auto& [level, band] : cases)
        EXPECT_EQ(tacticBand(level), band) << level;
}

TEST(ShowTexts, TheTrophyFillsByTheShareWithAMinimumAndAWholeTop)
{
    struct Case {
        int sum, max, fill, share;
        // 0 levels get the 20 px minimum. 539 of 540 gives 399.26 px and 99.8 percent, both cut
        // down, so the markers stay on until the very last level; 540 reaches 400 and becomes 418.
        bool markers, complete;
    } cases[] = {{0, 540, 20, 0, true, false}, {270, 540, 200, 50, true, false},
        {539, 540, 399, 99, true, false}, {540, 540, 418, 100, false, true}};
    for (const auto& c : cases) {
        const Trophy t = trophyOf(c.sum, c.max);
        EXPECT_EQ(t.fill, c.fill) << c.sum;
        EXPECT_EQ(t.share, c.share) << c.sum;
        EXPECT_EQ(t.markers, c.markers) << c.sum;
        EXPECT_EQ(t.complete, c.complete) << c.sum;
    }
    // No levels to reach: nothing drawn, never a division by zero.
    const Trophy none = trophyOf(0, 0);
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(none.fill, 0);
    EXPECT_FALSE(none.markers);
}

TEST(ShowTexts, BuffLinesAddTheCountAndTheExpiryOnlyWhenNotZero)
{
    // A numeric 0 and the text "0" must both leave the lines plain.
    const BuffLines plain = buffLines("锋线进攻卡", 30, "进攻提升", Value(0), Value("0"));
    EXPECT_FALSE(plain.nameHtml);
    EXPECT_FALSE(plain.infoHtml);
    EXPECT_EQ(plain.name, "锋线进攻卡");
    EXPECT_EQ(plain.info, "进攻提升");
    // The expiry is text that starts with a digit but is no number; it must still count as not
    // zero.
    const BuffLines counted = buffLines("药剂", 1100, "体力", Value(3), Value("2小时"));
    EXPECT_EQ(counted.name, "药剂     <font color='#1c5f29'>3/1100</font>");
    EXPECT_EQ(counted.info, "体力   <font color='#ff0000'>2小时后过期</font>");
    // The server's words are text, never markup.
    EXPECT_EQ(buffLines("a", 1, "b", Value(0), Value("<b>1</b>")).info,
        "b   <font color='#ff0000'>&lt;b&gt;1&lt;/b&gt;后过期</font>");
    EXPECT_EQ(buffBadge(1), "BuffQian");
    EXPECT_EQ(buffBadge(5), "BuffQuan");
    EXPECT_EQ(buffBadge(6), "");
    EXPECT_EQ(buffBadge(0), "");
}

} // namespace
