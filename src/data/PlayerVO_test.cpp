/*
 * Checks a player's strength at a position, from the condition multiplier and the position level
 * through to the truncated totals. Most cases build a player with playerAt, set a few attributes
 * and compare results worked out by hand. The rest cover the condition lookup, the reading of
 * level text and the best position's name, which comes from the position table.
 */
#include "data/PlayerVO.h"

#include "data/PlayerStateAdd.h"

#include <gtest/gtest.h>

#include <cmath>

namespace data {
namespace {

// A player at level LEVEL on every one of the 14 positions.
PlayerVO playerAt(int32_t level, std::string statusID)
{
    PlayerVO player;
    player.statusID = std::move(statusID);
    // Entries are added in position order because the lookup goes by index: position 1 must be
    // entry 0.
    for (int position = 1; position <= 14; ++position)
        player.localLevelArr.emplace_back(std::to_string(position), std::to_string(level));
    return player;
}

TEST(PlayerVO, MultipliesLeftToRightAndTruncates)
{
    PlayerVO player = playerAt(10, "2");
    player.hit = 220;
    // 220 x 1.15 x 0.1 x 10 is 252.99999999999997 in doubles.
    EXPECT_EQ(player.getTotalHitByLocalId("1"), 252);
}

TEST(PlayerVO, LocalTotalTruncatesEachPartBeforeAdding)
{
    PlayerVO player = playerAt(7, "1");
    player.hit = 100;
    player.defend = 50;
    player.speed = 80;
    player.skill = 90;
    player.body = 70;
    // At condition "1" and level 7 the factor is 1.3 x 0.1 x 7 = 0.91, so 100 gives 91 and, on the
    // next line, 50 gives 45.5, cut to 45.
    EXPECT_EQ(player.getTotalHitByLocalId("3"), 91);
    EXPECT_EQ(player.getTotalDefendByLocalId("3"), 45);
    EXPECT_EQ(player.getTotalSpeedByLocalId("3"), 72);
    EXPECT_EQ(player.getTotalSkillByLocalId("3"), 81);
    EXPECT_EQ(player.getTotalBodyByLocalId("3"), 63);
    EXPECT_EQ(player.getLocalTotal("3"), 352); // untruncated, 354.9
}

TEST(PlayerVO, AddsEachAttributesOwnBonus)
{
    // Condition "3" multiplies by 1, so level 12 gives a plain factor of 1.2. The five bonuses all
    // differ, so a bonus added to the wrong attribute changes a result.
    PlayerVO player = playerAt(12, "3");
    player.hit = 100;
    player.defend = 10;
    player.addedattackpower = 40;
    player.addeddefendpower = 5;
    player.addedspeedpower = 20;
    player.addedskillpower = 30;
    player.addedbodypower = 50;
    EXPECT_EQ(player.getTotalHitByLocalId("14"), 168); // (100 + 40) x 1.2
    EXPECT_EQ(player.getTotalDefendByLocalId("14"), 18);
    // Speed, skill and body have no base value here, so these results come from the bonus alone:
    // 20 x 1.2 = 24.
    EXPECT_EQ(player.getTotalSpeedByLocalId("14"), 24);
    EXPECT_EQ(player.getTotalSkillByLocalId("14"), 36);
    EXPECT_EQ(player.getTotalBodyByLocalId("14"), 60);
    EXPECT_EQ(player.propertyAllSum(), 110); // bonuses left out
}

TEST(PlayerVO, ReadsTheLevelOfTheEntryAtThePositionsIndex)
{
    PlayerVO player;
    player.statusID = "3";
    player.hit = 100;
    // The entry's place counts, not its id: the reply lists positions in order.
    player.localLevelArr = {{"9", "10"}, {"2", "20"}};
    // Position 1 reads entry 0, whose id is "9" and whose level is 10: 100 x 1 x 0.1 x 10 = 100.
    EXPECT_EQ(player.getTotalHitByLocalId("1"), 100);
    EXPECT_EQ(player.getTotalHitByLocalId("2"), 200);
}

TEST(PlayerVO, PositionsOutsideTheLevelListCountAsLevelZero)
{
    PlayerVO player = playerAt(10, "3");
    // Five entries remain, which makes "6" the first position past the list.
    player.localLevelArr.erase(player.localLevelArr.begin() + 5, player.localLevelArr.end());
    player.hit = 100;
    for (const char* siteId : {"6", "14", "0", "-3", "", "x", "99999999999"}) {
        SCOPED_TRACE(siteId);
        EXPECT_EQ(player.getTotalHitByLocalId(siteId), 0);
        EXPECT_EQ(player.getLocalTotal(siteId), 0);
    }
    // A default player has neither a condition nor any levels, and the total is still 0, not
    // not-a-number.
    EXPECT_EQ(PlayerVO().getLocalTotal("1"), 0);
}

TEST(PlayerVO, AConditionOutsideOneToFiveGivesZero)
{
    for (const char* status : {"0", "6", "", "abc", "-1", "NaN"}) {
        SCOPED_TRACE(status);
        PlayerVO player = playerAt(10, status);
        // Attributes and levels are all above zero, so only the missing multiplier can bring the
        // total to 0.
        player.hit = player.defend = player.speed = player.skill = player.body = 100;
        EXPECT_EQ(player.getLocalTotal("1"), 0);
    }
    PlayerVO unset = playerAt(10, "1");
    // An unset condition takes the optional overload of getStateADD, a different path from the
    // empty text above.
    unset.statusID.reset();
    unset.hit = 100;
    EXPECT_EQ(unset.getTotalHitByLocalId("1"), 0);
}

TEST(PlayerStateAdd, MapsConditionsOneToFive)
{
    struct Case {
        const char* status;
        double factor;
    };
    // Condition texts are read as numbers, so " 2" and "2.9" both count as 2, whereas a table key
    // must match exactly.
    const Case cases[]
        = {{"1", 1.3}, {"2", 1.15}, {"3", 1}, {"4", 0.85}, {"5", 0.7}, {" 2", 1.15}, {"2.9", 1.15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Exact comparison works because the multiplier is returned from the table without
        // arithmetic.
        EXPECT_EQ(PlayerStateAdd::getStateADD(std::string_view(c.status)), c.factor);
    }
    for (const char* status : {"0", "6", "", "x", "-1"}) {
        SCOPED_TRACE(status);
        // Not-a-number never equals itself, so an equality check could not pass here.
        EXPECT_TRUE(std::isnan(PlayerStateAdd::getStateADD(std::string_view(status))));
    }
    EXPECT_TRUE(std::isnan(PlayerStateAdd::getStateADD(std::optional<std::string>())));
}

TEST(LocalLevelVO, ReadsTheLevelTextAsTheGameDoes)
{
    EXPECT_EQ(LocalLevelVO("1", "12").level, 12);
    EXPECT_EQ(LocalLevelVO("1", "").level, 0);
    EXPECT_EQ(LocalLevelVO("1", "abc").level, 0);
    EXPECT_EQ(LocalLevelVO("1", "7.8").level, 7);
    EXPECT_EQ(LocalLevelVO("4", "3").id, "4");
}

TEST(PlayerVO, NamesTheBestPositionFromThePositionTable)
{
    PlayerVO player;
    // The names come through ClientData::shared(), so this test reads the position table and not
    // values set on the player.
    player.localLevelHighestID = "14";
    EXPECT_EQ(player.LocalName(), "门将");
    EXPECT_EQ(player.LocalNameSX(), "GK");
    player.localLevelHighestID.reset();
    // An unset id is looked up as empty text, which yields an empty name.
    EXPECT_EQ(player.LocalName(), "");
}

} // namespace
} // namespace data
