// The committed table files as the hub serves them: what the game's screens
// rely on in the rows. A table whose file has not landed yet is skipped.
#include "data/ClientData.h"

#include "data/TableError.h"

#include <gtest/gtest.h>

namespace data {
namespace {

// GTEST_SKIP returns from the function it stands in, so this must be used directly in a test body,
// ahead of the lookups that need rows.
#define SKIP_UNTIL_LANDED(Record)                                                                            \
    if (Record::rows().empty())                                                                              \
    GTEST_SKIP() << #Record " has no table file yet"

TEST(CommittedTables, FormationStrengtheningKeysRunFromLevelOne)
{
    SKIP_UNTIL_LANDED(Formationstreng);
    ClientData hub;
    EXPECT_EQ(hub.getFormationStreng("101").formationLevel, 1);
    // A key is formationId * 100 + formationLevel, with levels from 1 to 100: "200" is formation 1
    // at level 100 (100 + 100), not formation 2 at level 0.
    EXPECT_EQ(hub.getFormationStreng("200").formationId, 1);
    EXPECT_EQ(hub.getFormationStreng("200").formationLevel, 100);
    // The find form answers nullptr for an unknown key, where the get form throws TableError.
    EXPECT_EQ(hub.findFormationStreng("0101"), nullptr);
    EXPECT_EQ(hub.findFormationStreng(" 101"), nullptr);
    try {
        hub.getFormationStreng("2050");
        // Reached only when the lookup returns normally; without it a missing throw would pass
        // unnoticed.
        ADD_FAILURE() << "no error for a formation 20";
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(), "配置表中没有ID为 2050的 阵型强化的对象");
    }
    // "100" would be level 0 of formation 1, and levels start at 1.
    EXPECT_THROW(hub.getFormationStreng("100"), TableError);
}

TEST(CommittedTables, CounterStudyLevelZeroNamesTheBook)
{
    SKIP_UNTIL_LANDED(Formationstrengkezhi);
    ClientData hub;
    ASSERT_NE(hub.getKeZhi("1000"), nullptr);
    EXPECT_EQ(hub.getKeZhi("1000")->useCoin1, 100198);
    EXPECT_EQ(hub.getKeZhi("1000")->useCoin2, 0);
    // This getter reports a missing row as nullptr and does not throw, unlike getFormationStreng.
    EXPECT_EQ(hub.getKeZhi("20000"), nullptr);
}

TEST(CommittedTables, TheTopTacticLevelCostsNothing)
{
    SKIP_UNTIL_LANDED(Tactics);
    ClientData hub;
    // The key is type * 100 + level: 9 * 100 + 60 = 960.
    const Tactics* top = hub.getStudy("960");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->type, 9);
    EXPECT_EQ(top->level, 60);
    EXPECT_EQ(top->showprobability, 0);
    EXPECT_EQ(top->needGold + top->needPower + top->consumeID, 0);
}

TEST(CommittedTables, BigLeagueRewardsEndAtLevelNineRank24)
{
    SKIP_UNTIL_LANDED(Leaguereword);
    ClientData hub;
    EXPECT_NE(hub.getDaLianSaiJiangLi("1001"), nullptr);
    EXPECT_NE(hub.getDaLianSaiJiangLi("9024"), nullptr);
    // The key is level * 1000 + rank, so "1025" asks for rank 25 of level 1, one past the last
    // rank.
    EXPECT_EQ(hub.getDaLianSaiJiangLi("1025"), nullptr);
}

TEST(CommittedTables, SponsorsWalkInNumberOrder)
{
    SKIP_UNTIL_LANDED(Sponsor);
    ClientData hub;
    std::vector<int32_t> order;
    for (const Sponsor& sponsor : hub.getSponsorList())
        order.push_back(sponsor.sponsorid);
    // Comparing the whole list catches a missing, repeated or misplaced sponsor at once.
    EXPECT_EQ(order, (std::vector<int32_t> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_NE(hub.getSponsorVOById(7), nullptr);
    EXPECT_EQ(hub.getSponsorVOById(7)->name, "DFC");
    EXPECT_EQ(hub.getSponsorVOById(11), nullptr);
}

TEST(CommittedTables, DailyRewardBandsAreFoundUnderTheirFirstRankOnly)
{
    SKIP_UNTIL_LANDED(Pvpcupweekreward);
    ClientData hub;
    EXPECT_EQ(hub.getPvpCupWeekRewardList("11").pvpmonthmax, 20);
    // Rank 20 lies inside the band 11 to 20, but the lookup matches only the key "11" and does no
    // range search.
    EXPECT_THROW(hub.getPvpCupWeekRewardList("20"), TableError);
    EXPECT_EQ(hub.findPvpCupWeekRewardList("5"), nullptr);
}

} // namespace
} // namespace data
