// The club detail's pure rules: which clubs the server runs, and a squad
// row's best position, whose id is checked before it picks a level.
#include "modules/friendly/DetailMeds.h"
#include "modules/friendly/TeamDetail.h"

#include "data/ClientData.h"

#include <gtest/gtest.h>

namespace {

using platform::Value;

// The rule must accept the id as a number or as text, since every case here comes in both forms.
// The boundary is 0 itself, which counts as server-run. A null, empty or non-numeric id must not
// be read as zero, or a club without an id would pass for one.
TEST(ClubDetail, ClubsOfTeamIdZeroOrBelowAreRunByTheServer)
{
    struct Case {
        Value teamId;
        bool robot;
    };
    const Case cases[] = {{Value(0), true}, {Value(-1), true}, {Value("0"), true}, {Value("-3"), true},
        {Value(10002), false}, {Value("10002"), false}, {Value(), false}, {Value(nullptr), false},
        {Value(""), false}, {Value("abc"), false}};
    for (const Case& c : cases)
        EXPECT_EQ(friendly::runByServer(c.teamId), c.robot) << c.teamId.toString();
}

TEST(ClubDetail, ABestPositionOutsideOneToFourteenShowsNoPositionText)
{
    // The assertion stops the test on an unknown player, because the lines below read through this
    // pointer.
    const auto* player = data::ClientData::shared().getPlayerNatureByID("200001", data::Edition {});
    ASSERT_NE(player, nullptr);
    const auto row = [](Value best) {
        Value out = Value::object();
        out.set("playerid", 200001);
        out.set("bestposition", best);
        return out;
    };
    // Positions count from 1 and the level array from 0: position 1 reads entry 0, position 14
    // reads entry 13.
    const std::string first = friendly::squadPositionText(row(Value(1)));
    EXPECT_TRUE(first.starts_with("最佳位置:"));
    EXPECT_NE(first.find("Lv." + std::to_string(player->getSiteArray()[0])), std::string::npos);
    EXPECT_NE(
        friendly::squadPositionText(row(Value(14))).find("Lv." + std::to_string(player->getSiteArray()[13])),
        std::string::npos);
    // 0 and 15 are the nearest values outside the range and would index entries -1 and 14.
    for (const Value& outside : {Value(0), Value(15), Value(-2), Value(99), Value()})
        EXPECT_EQ(friendly::squadPositionText(row(outside)), "") << outside.toString();
}

} // namespace
