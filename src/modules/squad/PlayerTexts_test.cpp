/*
 * Checks the display texts against literal results, with edge values beside the ordinary ones.
 * Ages use a fixed year, so they do not drift with the clock. The best-position test depends on a
 * row of the shared catalogue, while the statistics and panel tests parse small JSON bodies and
 * pass them in as the reply.
 */
#include "modules/squad/PlayerTexts.h"

#include "platform/formats/Json.h"

#include <gtest/gtest.h>

#include <limits>

namespace squad {
namespace {

using platform::Value;

const data::Playernature& player200001()
{
    const auto* row = data::ClientData::shared().getPlayerNatureByID("200001", data::Edition {});
    EXPECT_NE(row, nullptr);
    return *row;
}

TEST(PlayerTexts, NamesCarryTheirTrainingMark)
{
    struct Case {
        std::string_view name;
        int level;
        int cut;
        std::string want;
    };
    // The five-character name takes more than ten bytes in UTF-8 yet stays whole, which shows that
    // the cut counts characters. The twelve-character name is tried with a cut of 10 and with 0,
    // which leaves it whole.
    for (const Case& c : {Case {"佩里·波门", 0, 10, "佩里·波门"}, Case {"佩里·波门", 7, 10, "佩里·波门+7"},
             Case {"佩里·波门", 11, 10, "佩里·波门MAX"},
             Case {"一二三四五六七八九十甲乙", 3, 10, "一二三四五六七八九十+3"},
             Case {"一二三四五六七八九十甲乙", 11, 0, "一二三四五六七八九十甲乙MAX"},
             Case {"A", -2, 10, "A+-2"}}) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(nameLine(c.name, c.level, c.cut), c.want);
    }
}

TEST(PlayerTexts, RatingsShowOneDecimal)
{
    EXPECT_EQ(ratingText(356), "356.0");
    // 85.25 is exact in binary, so this pins how a true half rounds: upwards.
    EXPECT_EQ(ratingText(85.25), "85.3");
    EXPECT_EQ(ratingText(std::numeric_limits<double>::quiet_NaN()), "0.0");
}

TEST(PlayerTexts, FormAndHealthTablesAndWhatLiesOutside)
{
    EXPECT_EQ(formOf(1)->text, "神勇");
    EXPECT_EQ(formOf(5)->picture, "jicha");
    // 0 and 6 sit just outside the form table, as -1 and 7 do for health below.
    EXPECT_FALSE(formOf(0));
    EXPECT_FALSE(formOf(6));
    EXPECT_EQ(healthOf(0)->text, "健康");
    EXPECT_FALSE(healthOf(0)->injured);
    EXPECT_EQ(healthOf(6)->text, "轻微脑震荡");
    EXPECT_TRUE(healthOf(1)->injured);
    EXPECT_FALSE(healthOf(-1));
    EXPECT_FALSE(healthOf(7));
    // The dummy dates must not show up for a healthy player.
    EXPECT_EQ(injuryLine(*healthOf(0), "a", "b"), "————");
    EXPECT_EQ(injuryLine(*healthOf(3), "2026-12-29", "2027-01-04"), "2026-12-29(2027-01-04)");
}

TEST(PlayerTexts, TheBestPositionShowsALevelOnlyForAPlayingPosition)
{
    const auto& row = player200001(); // AML level 12, AMR 10
    // Two positions with different levels in one row would expose a mixed-up level column.
    // Position 15 has a name but no level, and 0 and 99 have neither.
    EXPECT_EQ(bestPositionText(row, 3), "最佳位置:左边锋Lv.12");
    EXPECT_EQ(bestPositionText(row, 2), "最佳位置:右边锋Lv.10");
    EXPECT_EQ(bestPositionText(row, 15), "最佳位置:替补");
    EXPECT_EQ(bestPositionText(row, 0), "最佳位置:");
    EXPECT_EQ(bestPositionText(row, 99), "最佳位置:");
}

TEST(PlayerTexts, AgeMarketValueAndBars)
{
    EXPECT_EQ(ageText("1992-01-18", 2026), "34岁");
    EXPECT_EQ(ageText("1992-12-31", 2026), "34岁"); // the birthday does not count
    EXPECT_EQ(ageText("", 2026), "");
    // A dash is present here, but the part before it is not a number, so the age is empty.
    EXPECT_EQ(ageText("abc-1-1", 2026), "");
    EXPECT_EQ(marketValueText(23200000), "23,200,000€");
    EXPECT_EQ(marketValueText(0), "0€");
    EXPECT_DOUBLE_EQ(barWidth(450, 450), kBarLength);
    EXPECT_DOUBLE_EQ(barWidth(900, 450), 2 * kBarLength); // not clamped
    EXPECT_DOUBLE_EQ(barWidth(-5, 450), 0);
    EXPECT_DOUBLE_EQ(barWidth(5, 0), 0);
}

TEST(PlayerTexts, StatisticsSumTheSevenCompetitions)
{
    // Mixes numbers, numeric text ("4"), unreadable text ("x") and absent keys; the last two must
    // count as 0.
    const Value body = platform::parseJson(R"({"friendliesA": 3, "friendliesB": 1, "leagueA": "4",
        "worldC": 2, "cupB": "x"})")
                           .value();
    const auto rows = statistics(body);
    EXPECT_EQ(rows[0].label, "友 谊 赛");
    EXPECT_EQ(rows[3].label, "联 \u00A0\u00A0\u00A0\u00A0赛");
    EXPECT_EQ(rows[7].label, "全 \u00A0\u00A0\u00A0\u00A0部");
    EXPECT_EQ(rows[0].values, (std::array<int, 3> {3, 1, 0}));
    // The totals add up by column: 3 + 4 appearances, then 1 + 0, then 2.
    EXPECT_EQ(rows[7].values, (std::array<int, 3> {7, 1, 2}));
    EXPECT_EQ(statHeadings(true)[0], "未失球");
    EXPECT_EQ(statHeadings(false)[1], "助攻");
}

TEST(PlayerTexts, PanelsReadTheRepliesFiguresAsText)
{
    // The free-talk count is markup on purpose, so the check below can show that it arrives
    // escaped inside the green font element.
    const Value body = platform::parseJson(R"({"playertalkcardrandom": 40, "freeplayertalkcount": "<b>",
        "playertalkcardcount": 3, "treatmentcount": 1, "playerzhiliaocard": 2})")
                           .value();
    const std::string talk = pepTalkHtml(body);
    EXPECT_NE(talk.find("训话成功几率:40%"), std::string::npos);
    EXPECT_NE(talk.find("<font color='#009933'>&lt;b&gt;</font>"), std::string::npos);
    EXPECT_NE(treatmentHtml(body).find("医疗箱:2"), std::string::npos);
}

} // namespace
} // namespace squad
