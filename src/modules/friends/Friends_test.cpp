// The friends family's replies read alone, on a fake gateway: bodies the
// server gets wrong (no array, rows that are no objects, too many tiers, a
// cool-down as text or as nothing) and the requests' bodies.
#include "modules/friends/FriendFrame.h"
#include "modules/friends/requests.h"
#include "platform/formats/Json.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/testing/FakeGateway.h"

#include <gtest/gtest.h>

namespace {

using namespace friends;

// A failed parse is recorded with its text and yields an undefined Value, so the case goes on
// without dereferencing an empty result. EXPECT is used because gtest's ASSERT macros need a
// function returning void.
platform::Value json(std::string_view text)
{
    auto parsed = platform::parseJson(text);
    EXPECT_TRUE(parsed) << text;
    return parsed ? *parsed : platform::Value();
}

TEST(FriendsReplies, AListKeepsItsObjectRowsAndAnythingElseIsAnEmptyList)
{
    struct Case {
        const char* reply;
        ListResult result;
        size_t rows;
    };
    // The first list has four entries of which two are objects, so 3 and "x" drop out and two rows
    // remain. An object in place of the list, or a bare array as the body, still counts as Shown
    // with no rows. With result 2 the row in the list is not taken over.
    for (const Case& each :
        {Case {R"({"result": 1, "body": {"list": [{"friendId": 0}, 3, "x", {"friendId": 1}]}})",
             ListResult::Shown, 2},
            Case {R"({"result": 1, "body": {"list": {"friendId": 0}}})", ListResult::Shown, 0},
            Case {R"({"result": 1, "body": [1, 2]})", ListResult::Shown, 0},
            Case {R"({"result": 2, "body": {"list": [{"friendId": 0}]}})", ListResult::Ignored, 0}}) {
        SCOPED_TRACE(each.reply);
        shell::FakeGateway gateway;
        FriendList got;
        requestFriendList(gateway, Mode::Stadium, Sort::Reputation, [&](FriendList list) { got = list; });
        // The process code depends on the mode, so a mismatch ends the test before a body of the
        // wrong request is looked at.
        ASSERT_EQ(gateway.last().processCode, shell::AMFCollection::AllFriend2);
        EXPECT_EQ(gateway.last().body["sorttype"].toInt32(), 2);
        gateway.replyLast(json(each.reply));
        EXPECT_EQ(got.result, each.result);
        // The length is asked of an array alone; rows of another kind count as 0.
        EXPECT_EQ(got.rows.isArray() ? got.rows.length() : 0, each.rows);
    }
}

TEST(FriendsReplies, ACoolDownIsReadFromANumberOrNumericTextAndNothingElse)
{
    struct Case {
        const char* body;
        double ms;
    };
    // The number and its text form both give 3723000. Unreadable text, null and a negative number
    // fall to 0, so a caller sees no negative time.
    for (const Case& each : {Case {"3723000", 3723000}, Case {"\"3723000\"", 3723000}, Case {"\"soon\"", 0},
             Case {"null", 0}, Case {"-5", 0}}) {
        SCOPED_TRACE(each.body);
        shell::FakeGateway gateway;
        Recommend got;
        requestRecommend(gateway, [&](Recommend reply) { got = reply; });
        // The case's body is spliced in as raw JSON, which is why the text cases carry their own
        // quotes.
        gateway.replyLast(json(std::string(R"({"result": 2, "body": )") + each.body + "}"));
        // An unreadable time does not change the outcome: the reply is still Cooling.
        EXPECT_EQ(got.result, RecommendResult::Cooling);
        EXPECT_EQ(got.leftMs, each.ms);
    }
    // 3723000 ms are 3723 s: 3600 for one hour, 120 for two minutes and 3 left over. The two
    // spaces at the end belong to the message.
    EXPECT_EQ(coolingMessage(3723000), "摇一摇输冷却中，冷却时间还余01:02:03  ");
    // 360000 s are exactly 100 hours: the hours grow to three digits and do not roll over into
    // days.
    EXPECT_EQ(coolingMessage(360000000), "摇一摇输冷却中，冷却时间还余100:00:00  ");
}

TEST(FriendsReplies, AddingJoinsTheIdsAndReadsEachRefusal)
{
    struct Case {
        const char* reply;
        AddResult result;
        std::string message;
    };
    // Result 2 is split further by the code in the body, which may be a number or text, as "2"
    // shows. A code outside 1 to 4, here 9, is Quiet, while an unknown result, here 7, is Ignored.
    for (const Case& each : {Case {R"({"result": 1, "body": []})", AddResult::Added, ""},
             Case {R"({"result": 2, "body": 1})", AddResult::BadParameter, "参数不正确"},
             Case {R"({"result": 2, "body": "2"})", AddResult::AlreadyFriend,
                 "该球队已经是您的好友，请不要重复添加"},
             Case {R"({"result": 2, "body": 3})", AddResult::Full, "您的好友数量已达到上限"},
             Case {R"({"result": 2, "body": 4})", AddResult::Self, "不能添加自己为好友"},
             Case {R"({"result": 2, "body": 9})", AddResult::Quiet, ""},
             Case {R"({"result": 3})", AddResult::Failed, "请求失败，请稍后再试"},
             Case {R"({"result": 7})", AddResult::Ignored, ""}}) {
        SCOPED_TRACE(each.reply);
        shell::FakeGateway gateway;
        AddFriend got;
        requestAddFriend(gateway, {"u2", "u3", "u4"}, [&](AddFriend reply) { got = reply; });
        EXPECT_EQ(gateway.last().body["frienduuid"].toString(), "u2,u3,u4");
        gateway.replyLast(json(each.reply));
        EXPECT_EQ(got.result, each.result);
        EXPECT_EQ(addMessage(got.result), each.message);
    }
    shell::FakeGateway gateway;
    // Without ids a request still goes out. The null callback is not reached, as no reply is
    // delivered here.
    requestAddFriend(gateway, {}, nullptr);
    EXPECT_EQ(gateway.last().body["frienduuid"].toString(), "");
}

TEST(FriendsReplies, AnInvitationStateReadsFiveTiersAtMostAndAClaimItsTexts)
{
    shell::FakeGateway gateway;
    InviteState state;
    requestInviteState(gateway, [&](InviteState reply) { state = reply; });
    // Six entries, the third of them no object, and a count sent as text: the reading has to cope
    // with each.
    gateway.replyLast(json(R"({"result": 1, "body": {"yaoqingnum": "8", "yaoqingsuccess": 2, "jiangliList": [
        {"jiangliId": 1, "jiangli": true}, {"jiangliId": 2}, 5, {"jiangliId": 4, "jiangli": 1},
        {"jiangliId": 5}, {"jiangliId": 6, "jiangli": true}]}})"));
    ASSERT_TRUE(state.shown);
    EXPECT_EQ(state.yaoqingnum, 8);
    // The sixth entry is cut off. ASSERT guards the indexing below.
    ASSERT_EQ(state.tiers.size(), kTiers);
    EXPECT_TRUE(state.tiers[0].jiangli);
    EXPECT_FALSE(state.tiers[2].jiangli); // no object: nothing to claim
    // The number 1 counts as true, and the bad entry before it keeps its place, so id 4 stays at
    // index 3.
    EXPECT_TRUE(state.tiers[3].jiangli);

    InviteClaim claim;
    requestInviteClaim(gateway, 4, [&](InviteClaim reply) { claim = reply; });
    EXPECT_EQ(gateway.last().body["jiangliid"].toInt32(), 4);
    gateway.replyLast(json(R"({"result": 1, "body": ["金币×100", 7]})"));
    // The number 7 in the reply arrives as text.
    EXPECT_EQ(claim.texts, (std::vector<std::string> {"金币×100", "7"}));
    requestInviteClaim(gateway, 4, [&](InviteClaim reply) { claim = reply; });
    gateway.replyLast(json(R"({"result": 2, "body": "1"})"));
    EXPECT_EQ(claimMessage(claim.result), "您没有达到领取该奖励的条件");
}

TEST(FriendsPages, SixFriendsAPage)
{
    // Pages round up: 13 friends fill two pages of six and put one on a third. No friends means no
    // pages, so FriendMed::onPage then turns down any page number.
    for (const auto& [n, pages] :
        std::vector<std::pair<size_t, int>> {{0, 0}, {1, 1}, {6, 1}, {7, 2}, {13, 3}})
        EXPECT_EQ(pagesOf(n), pages) << n;
}

} // namespace
