/*
 * Checks the text helpers and teamInfoOf at their edges: positions off the pitch, zero prices,
 * negative times, short lists and unlimited scouts. Player and card rows come from the shared
 * ClientData, so these tests need its tables.
 */
#include "modules/signing/SignTexts.h"

#include "data/ClientData.h"

#include <gtest/gtest.h>

namespace {

using namespace signing;
using platform::Value;

const data::Playernature& player(int id)
{
    const data::Playernature* row
        = data::ClientData::shared().getPlayerNatureByID(std::to_string(id), {0, 0});
    EXPECT_NE(row, nullptr);
    return *row;
}

TEST(SignTexts, APositionShowsItsLevelOnlyInsideOneToFourteen)
{
    const data::Playernature& row = player(200002);
    // Expected levels are read from the row, so a change in the table's levels does not break the
    // test.
    const auto levels = row.getSiteArray();
    EXPECT_EQ(positionText(row, 1), "前锋(LV" + std::to_string(levels[0]) + ")");
    EXPECT_EQ(positionText(row, 14), "门将(LV" + std::to_string(levels[13]) + ")");
    // Outside the pitch no level is read: the bench's name alone, or nothing.
    EXPECT_EQ(positionText(row, 15), "替补");
    // The largest int is included to show that the range is tested before any index is formed.
    for (int position : {0, -1, 99, 2147483647})
        EXPECT_EQ(positionText(row, position), "") << position;
}

TEST(SignTexts, PricesScoresAndTheCountDown)
{
    EXPECT_EQ(moneyText(4800000), "4,800,000€");
    EXPECT_EQ(moneyText(0), "");
    EXPECT_EQ(goldText(517), "517");
    EXPECT_EQ(goldText(0), "");
    // 85.25 lies exactly halfway between two tenths and goes up.
    EXPECT_EQ(scoreText(85.25), "评分:85.3");
    EXPECT_EQ(scoreText(85, false), "85.0");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(countDownText(3725000), "01:02:05");
    EXPECT_EQ(countDownText(-5), "00:00:00");
    // 2 + 5 + 6 + 3 = 16; 25 is the cap.
    EXPECT_EQ(squadText({2, 5, 6, 3, 25}), "16/25");
    EXPECT_EQ(refreshQuestion(10), "您确定花费10金币刷新球员吗？");
    EXPECT_DOUBLE_EQ(attributeBar(255, 167), 167);
    // A value above 255 runs past the full length.
    EXPECT_GT(attributeBar(300, 167), 167);
    EXPECT_EQ(attributeBar(-3, 167), 0);
}

TEST(SignTexts, TeamInfoNeedsAListOfFive)
{
    EXPECT_FALSE(teamInfoOf(Value::array({1, 2, 3, 4})));
    EXPECT_FALSE(teamInfoOf(Value::object()));
    // A number sent as text is read, and the sixth entry is ignored.
    EXPECT_EQ(*teamInfoOf(Value::array({1, "2", 3, 4, 25, 9})), (TeamInfo {1, 2, 3, 4, 25}));
}

TEST(SignTexts, CardsAndScouts)
{
    const data::Convertplayer* card = data::ClientData::shared().getRallow("400001");
    ASSERT_NE(card, nullptr);
    // Holding the ordinary version lowers the cost by 500.
    EXPECT_EQ(cardCost(*card, true), 2500);
    EXPECT_EQ(cardCost(*card, false), 3000);
    EXPECT_EQ(cardPositionText(*card), "门将Lv.20");

    Value unlimited = Value::object();
    unlimited.set("itemnum", -1);
    unlimited.set("name", "50000");
    EXPECT_EQ(scoutUses(unlimited), "无限");
    EXPECT_EQ(scoutCost(unlimited), "50000资金");
    Value none = Value::object();
    none.set("itemnum", 0);
    none.set("name", "1张");
    EXPECT_EQ(scoutUses(none), "0");
    EXPECT_EQ(scoutCost(none), "1张");
    EXPECT_EQ(scoutLog(3, 7, "体能卡", 2), "3月7日:体能卡×2");
}

} // namespace
