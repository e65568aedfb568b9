/*
 * Checks the liveness rules at their edges: the points around a chest's threshold, the bar lengths
 * around the stub limit, the goal of a task and the rewards a tip leaves out. The chest and bar
 * tests run tables of cases through the functions. The tip test instead reads the shared
 * ClientData, so it depends on reward rows "1" and "2" and item "100001" being there.
 */
#include "modules/rewards/LivenessRules.h"

#include "data/ClientData.h"

#include <gtest/gtest.h>

namespace rewards {
namespace {

// Gives the gifts the ids "1", "2" and so on in chest order. The rewarded flag is left at its
// default, which must be true for the Claimable and Claimed states expected below.
std::vector<GiftEntry> gifts(std::initializer_list<bool> claimed)
{
    std::vector<GiftEntry> out;
    int id = 1;
    for (bool receive : claimed)
        out.push_back({std::to_string(id++), receive});
    return out;
}

TEST(LivenessChests, ReachAndClaimFollowThePointsAndTheFlags)
{
    using enum ChestState;
    struct Case {
        double activity;
        std::vector<GiftEntry> gifts;
        std::array<ChestState, 4> shown;
        std::optional<size_t> claims;
    };
    // Each row holds the points, the gifts, the four expected states and the index a press claims.
    // In the fourth row the search skips the claimed gifts 0 and 1, finds that 85 reaches the 80
    // of gift 2 and answers 2. The rows at 99 and 100 show that a threshold itself counts as
    // reached.
    const Case cases[] = {
        {0, gifts({false, false, false, false}), {Unreached, Unreached, Unreached, Unreached}, std::nullopt},
        {20, gifts({false, false, false, false}), {Claimable, Unreached, Unreached, Unreached}, 0},
        {85, gifts({false, false, false, false}), {Claimable, Claimable, Claimable, Unreached}, 0},
        {85, gifts({true, true, false, false}), {Claimed, Claimed, Claimable, Unreached}, 2},
        {99, gifts({true, true, true, false}), {Claimed, Claimed, Claimed, Unreached}, std::nullopt},
        {100, gifts({true, true, true, false}), {Claimed, Claimed, Claimed, Claimable}, 3},
        // More than the maximum still reaches the last chest.
        {120, gifts({true, true, true, false}), {Claimed, Claimed, Claimed, Claimable}, 3},
        // A claimed flag on an unreached chest shows it unreached.
        {10, gifts({true, false, false, true}), {Unreached, Unreached, Unreached, Unreached}, std::nullopt},
        // Chest 1 open and chest 2 claimed at 60: the press asks for chest 1.
        {60, gifts({false, true, false, false}), {Claimable, Claimed, Unreached, Unreached}, 0},
        // A short list: the chests without a gift stay unreached.
        {90, gifts({true, false}), {Claimed, Claimable, Unreached, Unreached}, 1},
        {90, {}, {Unreached, Unreached, Unreached, Unreached}, std::nullopt},
        // A gift without a reward row leaves its chest unreached.
        {100, {{"1", true}, {"2", false, false}, {"3", false}, {"4", false}},
            {Claimed, Unreached, Claimable, Claimable}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        // All four chests are asked for even when the list is shorter, which exercises the index
        // guard in chestState.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(chestState(i, c.gifts, c.activity), c.shown[i]) << "chest " << i;
        EXPECT_EQ(chestToClaim(c.gifts, c.activity), c.claims);
    }
    EXPECT_EQ(chestPicture(Claimed), "Liveness_Icon0");
    EXPECT_EQ(chestPicture(Claimable), "Liveness_Icon1");
    EXPECT_EQ(chestPicture(Unreached), "Liveness_Icon2");
}

TEST(LivenessBarRule, StubUpTo36PixelsThenStretched)
{
    using Kind = LivenessBar::Kind;
    struct Case {
        double current, max;
        Kind kind;
        double length;
    };
    // 8 / 100 x 407 is 32.56, within the 36 of a stub; 9 points give 36.63 and so the stretched
    // kind.
    const Case cases[] = {
        {0, 100, Kind::None, 0},
        {8, 100, Kind::Stub, 32.56},
        {9, 100, Kind::Stretched, 36.63},
        {100, 100, Kind::Stretched, 407},
        // No maximum: nothing is drawn, never a division by zero.
        {50, 0, Kind::None, 0},
        {50, -5, Kind::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        const LivenessBar bar = livenessBar(c.current, c.max);
        EXPECT_EQ(bar.kind, c.kind);
        // The lengths come from floating-point division and multiplication, so they are compared
        // within a tolerance.
        EXPECT_NEAR(bar.length, c.length, 1e-9);
    }
    EXPECT_EQ(activityText(55, 100), "55/100");
}

TEST(LivenessTasks, DoneOnceTheGoalIsReachedOrPassed)
{
    // One below the goal, the goal itself and two past it: overshooting must not turn a finished
    // task back into an open one.
    EXPECT_FALSE(taskDone(4, 5));
    EXPECT_TRUE(taskDone(5, 5));
    EXPECT_TRUE(taskDone(7, 5));
    EXPECT_EQ(goKind("a"), GoKind::Nowhere);
    EXPECT_EQ(goKind("js"), GoKind::Page);
    EXPECT_EQ(goKind("sponsorFacade"), GoKind::Module);
}

TEST(LivenessTips, ListOnlyTheRewardsThatAreNotZero)
{
    const data::Activityreward* row = data::ClientData::shared().findActRewardList("2");
    // Stops the test here if the row is missing, since it is dereferenced below.
    ASSERT_NE(row, nullptr);
    const data::Items* item = data::ClientData::shared().getItemByID("100001");
    ASSERT_NE(item, nullptr);
    // The ingot and experience lines are absent because a reward of 0 adds none. The item's name
    // is taken from the table, while the amounts and colours are literals, so changing those in
    // the data or the style breaks this expectation.
    EXPECT_EQ(chestTip(*row),
        "<font color='#ffffff'>活跃度礼包</font><br><font "
        "color='#00CC99'>领取条件：活跃度达到50点。</font><br>"
        "<font color='#00FF00'>资金：500000</font><br><font color='#00FF00'>能量点：500</font><br>"
        "<font color='#00FF00'>道具："
            + std::string(item->name) + "*2</font>");
    // The first chest has no item: four lines.
    const std::string first = chestTip(*data::ClientData::shared().findActRewardList("1"));
    // An item with count 0 must leave no line at all, so the label itself is searched for.
    EXPECT_EQ(first.find("道具"), std::string::npos);
}

} // namespace
} // namespace rewards
