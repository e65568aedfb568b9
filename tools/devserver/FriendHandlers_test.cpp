// The demo world's answers for a club's detail and the end of a friendship,
// called as the scenario calls them.
#include "devserver/Handlers.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

using platform::Value;

// Three accounts with a club each, set up afresh for every test. Callers are named by account
// uuid, while the friends lists hold team ids, so u0001 appears in them as 10001.
struct World {
    DemoWorld world;
    World()
    {
        for (auto [uuid, team] :
            {std::pair {"u0001", 10001}, std::pair {"u0002", 10002}, std::pair {"u0003", 10003}}) {
            Account& account = world.accounts[uuid];
            account.uuid = uuid;
            // The club is optional in an account, so it has to be created before the lines below
            // write through it.
            account.club.emplace();
            account.club->teamId = team;
            account.club->name = std::string("队") + uuid;
        }
        // A friendship is kept on both sides, so 10001 and 10002 list each other. The extra 10003
        // in u0002's list shows whether ending one friendship leaves the others alone.
        world.byUuid("u0001")->club->friends = {10002};
        world.byUuid("u0002")->club->friends = {10001, 10003};
    }
    // Runs a handler by name through the same lookup a scenario step uses. The sender goes into
    // the envelope because HandlerCall::caller() reads it there. HandlerCall holds only
    // references, so the envelope and params are locals that outlive the call. An unknown name
    // gives a default Value.
    Value call(std::string_view handler, std::string_view caller, Value body)
    {
        Value envelope = Value::object();
        envelope.set("userUUID", std::string(caller));
        const Value params;
        HandlerCall call {envelope, body, params, world};
        const Handler* found = findHandler(handler);
        return found ? (*found)(call) : Value();
    }
};

Value friendBody(std::string_view uuid)
{
    Value body = Value::object();
    body.set("frienduuid", std::string(uuid));
    return body;
}

TEST(FriendHandlers, EndingAFriendshipTakesEachClubOffTheOthersFriendsOnce)
{
    World demo;
    EXPECT_EQ(demo.call("deleteFriend", "u0001", friendBody("u0002"))["result"].toInt32(), 1);
    EXPECT_TRUE(demo.world.byUuid("u0001")->club->friends.empty());
    EXPECT_EQ(demo.world.byUuid("u0002")->club->friends, std::vector<int32_t> {10003});
    // No longer friends, not friends, unknown, oneself: refused, nothing changes.
    for (std::string_view other : {"u0002", "u0003", "u9999", "u0001"})
        EXPECT_EQ(demo.call("deleteFriend", "u0001", friendBody(other))["result"].toInt32(), 2) << other;
    // The four refused calls must leave the other club's list as it was too, with 10003 still in
    // it.
    EXPECT_EQ(demo.world.byUuid("u0002")->club->friends, std::vector<int32_t> {10003});
}

TEST(FriendHandlers, AClubTheServerRunsAnswersItsRecordAndAPlayersClubItsSquad)
{
    World demo;
    Value robot = Value::object();
    robot.set("see_userid", "robot-2");
    robot.set("see_teamid", -1);
    const Value answer = demo.call("teamDetail", "u0001", robot);
    // An ASSERT rather than an EXPECT, since the checks after it read a body that only a
    // successful answer carries.
    ASSERT_EQ(answer["result"].toInt32(), 1);
    EXPECT_EQ(answer["body"]["teamid"].toInt32(), -1);
    EXPECT_EQ(answer["body"]["gameInfoResult"]["teamname"].toString(), "北岭竞技");
    EXPECT_EQ(answer["body"]["gameListResult"].length(), 16u);
    Value player = Value::object();
    player.set("see_userid", "u0002");
    player.set("see_teamid", 10002);
    const Value club = demo.call("teamDetail", "u0001", player);
    ASSERT_EQ(club["result"].toInt32(), 1);
    EXPECT_EQ(club["body"]["teamid"].toInt32(), 10002);
    EXPECT_GT(club["body"]["gameListResult"].length(), 0u);
}

} // namespace
} // namespace devserver
