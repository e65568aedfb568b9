// The cup's reward texts and its replies read at the edge.
#include "data/RewardText.h"
#include "modules/cup/requests.h"
#include "platform/formats/Json.h"
#include "shell/gateway/testing/FakeGateway.h"

#include <gtest/gtest.h>

#include <string_view>

namespace cup {
namespace {

using platform::Value;

// Takes the value straight out of the parse result, so the fixtures must be well-formed JSON.
Value parse(const std::string& json)
{
    return platform::parseJson(json).value();
}

// Carries the field names that data::rewardText reads. The names come first and the counts after
// them, so item 1 pairs the first text with the first number.
struct Row {
    std::string_view item1name, item2name, item3name, item4name, item5name;
    int item1count, item2count, item3count, item4count, item5count;
};

TEST(CupRewardText, EachItemWithACountIsItsNameItsCountAndABlank)
{
    // A count of -1 leaves its item out, while 0 still prints, as in "碎片0 ". The blank follows the
    // last item too, and a row with no counts gives an empty text.
    const struct {
        Row row;
        std::string expected;
    } cases[] = {
        {{"资金", "经验", "声望", "传奇碎片", "a", 3000000, 100000, 1200, 5, -1},
            "资金3000000 经验100000 声望1200 传奇碎片5 "},
        {{"资金", "经验", "声望", "碎片", "金币", -1, 20, -1, 0, 7}, "经验20 碎片0 金币7 "},
        {{"a", "a", "a", "a", "a", -1, -1, -1, -1, -1}, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(data::rewardText(each.row), each.expected);
}

TEST(CupRequests, TheStateBoardAndTheBracketKeepWhatTheyCanShow)
{
    shell::FakeGateway gateway;
    std::optional<CupState> state;
    requestCupState(gateway, [&](CupState s) { state = std::move(s); });
    // Fourteen clubs are sent so that the cut to kBoardRows shows.
    Value board = Value::array();
    for (int i = 0; i < 14; ++i)
        board.push(parse(R"({"name": "队)" + std::to_string(i) + R"(", "winer": 3})"));
    Value body
        = parse(R"({"signUp": true, "startSignUp": false, "myrank": 2, "myname": "甲", "mywiner": "9"})");
    body.set("pveWeekRanklist", board);
    Value reply = Value::object();
    reply.set("result", 1);
    reply.set("body", body);
    gateway.replyLast(reply);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->result, StateResult::Shown);
    EXPECT_EQ(state->board.size(), kBoardRows);
    EXPECT_EQ(state->myrank, 2);
    EXPECT_EQ(state->mywiner, "9");
    // A refusal by its errcode; a body without one shows nothing.
    const struct {
        // The errcode picks the result; a body that is a plain number has none to read and ends as
        // Quiet.
        const char* reply;
        StateResult expected;
    } refusals[] = {{R"({"result": 2, "body": {"errcode": 1}})", StateResult::NotStarted},
        {R"({"result": 2, "body": {"errcode": 3}})", StateResult::Repeated},
        {R"({"result": 0, "body": {"errcode": 4}})", StateResult::Quiet},
        {R"({"result": 2, "body": 3})", StateResult::Quiet}};
    for (const auto& each : refusals) {
        requestCupState(gateway, [&](CupState s) { state = std::move(s); });
        gateway.replyLast(parse(each.reply));
        EXPECT_EQ(state->result, each.expected) << each.reply;
        // Only Quiet may lack a message. The sign-up mediator relies on this: an empty message
        // sends the player back without a box.
        EXPECT_FALSE(stateMessage(state->result).empty() && state->result != StateResult::Quiet);
    }

    std::optional<Bracket> view;
    requestBracket(gateway, 64, 17, [&](Bracket b) { view = std::move(b); });
    EXPECT_EQ(gateway.last().body["index"].toInt32(), 64);
    EXPECT_EQ(gateway.last().body["seeteamindex"].toInt32(), 17);
    // The request was for 64 but the reply says 8, so the check on index proves that the view
    // takes it from the reply. The first list mixes a full match, a number, a partial match and an
    // empty object.
    gateway.replyLast(parse(R"({"result": 1, "body": {"index": 8, "group": 3,
        "saiChengList4": [{"attackTeamIndex": 5, "attackTeamName": "甲", "score": true, "dian": 1},
            7, {"over": true}, {}, {"attackTeamName": "第五"}],
        "saiChengList2": [], "winer": {"attackTeamName": "甲", "attackTeamIco": "t.png"}}})"));
    ASSERT_TRUE(view && view->shown);
    EXPECT_EQ(view->index, 8);
    // The index was sent as the number 5 and is kept as text; likewise dian, sent as 1, reads as
    // true.
    EXPECT_EQ(view->first[0]->attackTeamIndex, "5");
    EXPECT_TRUE(view->first[0]->dian);
    EXPECT_FALSE(view->first[1]); // no object: no match
    EXPECT_TRUE(view->first[2]->over);
    // An empty object still counts as a match, unlike the number before it.
    EXPECT_TRUE(view->first[3]);
    EXPECT_FALSE(view->second[0]);
    // The reply has no "saiChengList1" at all, which leaves the final empty just as the empty
    // second list leaves its first place.
    EXPECT_FALSE(view->final);
    EXPECT_EQ(view->winnerIco, "t.png");
    requestBracket(gateway, 8, -1, [&](Bracket b) { view = std::move(b); });
    // The view still holds the earlier shown bracket, so a false here also proves that the refusal
    // reached the callback. SaiChengMed tests this flag to keep its drawing.
    gateway.replyLast(parse(R"({"result": 3, "body": {}})"));
    EXPECT_FALSE(view->shown);
}

} // namespace
} // namespace cup
