// The match result body's readers: the replay's queues, icons and geometry,
// the score by halves, goals and cards, the reward and card texts, and
// bodies that lack a half, a side or a list.
#include "ui/matchshows/MatchBody.h"

#include "platform/formats/Json.h"

#include <gtest/gtest.h>

namespace matchshows {
namespace {

using platform::Value;

// Reports bad JSON as a failure but lets the test run on with an undefined value. ASSERT_TRUE
// cannot be used here, since it needs a function that returns void.
Value json(std::string_view text)
{
    auto parsed = platform::parseJson(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.ok() ? *parsed : Value();
}

// The attack list of the second half is out of order on purpose for the queue test (63, 90, 70).
// Each player id occurs once, so an id identifies its event. The goal counts match the type 0
// events in the lists.
const char* kBody = R"({
  "gameBattleAttackTeamResult": {"teamname": "网页队", "exp": 20, "prestige": 3},
  "gameBattleDefendTeamResult": {"teamname": "蓝海联队"},
  "firstHalfResult": {"goalAttackCount": 0, "goalDefendCount": 1,
    "goalAttackList": [{"time": 30, "type": 3, "attack_playerid": 200001}],
    "goalDefendList": [{"time": 12, "type": 0, "attack_playerid": 200002}]},
  "secondHalfResult": {"goalAttackCount": 2, "goalDefendCount": 0,
    "goalAttackList": [{"time": 63, "type": 0, "attack_playerid": 200003},
                       {"time": 90, "type": 0, "attack_playerid": 200004},
                       {"time": 70, "type": 2, "attack_playerid": 200005}],
    "goalDefendList": [{"time": 50, "type": 4, "attack_playerid": 200006}]}
})";

TEST(MatchBody, QueuesKeepEachSidesOrderFirstHalfFirst)
{
    const ReplayQueues queues = ReplayQueues::of(json(kBody));
    // A wrong size ends the test here, before the indexing below could reach past the end.
    ASSERT_EQ(queues.attack.size(), 4u);
    EXPECT_EQ(queues.attack[0].time, 30);
    EXPECT_EQ(queues.attack[1].time, 63);
    EXPECT_EQ(queues.attack[2].time, 90); // not sorted: it waits behind 63
    EXPECT_EQ(queues.attack[3].type, 2);
    ASSERT_EQ(queues.defend.size(), 2u);
    // The id is a number in the JSON and text in the event.
    EXPECT_EQ(queues.defend[0].playerId, "200002");
    EXPECT_EQ(queues.defend[1].type, 4);
}

TEST(MatchBody, ScoreGoalsAndCardsComeFromTheHalves)
{
    const Value body = json(kBody);
    const Score score = Score::of(body);
    // The totals come from the count fields, while the goals further down come from the lists. The
    // two agree in this body because it was written so.
    EXPECT_EQ(score.attack(), 2);
    EXPECT_EQ(score.defend(), 1);
    EXPECT_EQ(score.attackFirst, 0);
    EXPECT_EQ(score.attackSecond, 2);
    EXPECT_EQ(score.outcome(), 2);
    const SideEvents attack = SideEvents::of(body, Side::Attack);
    ASSERT_EQ(attack.goals.size(), 2u);
    // The only attack event of the first half is a yellow card, so the first goal is the one from
    // the second half.
    EXPECT_EQ(attack.goals[0].time, 63);
    EXPECT_EQ(attack.yellow, 1);
    EXPECT_EQ(attack.red, 1);
    const SideEvents defend = SideEvents::of(body, Side::Defend);
    EXPECT_EQ(defend.goals.size(), 1u);
    EXPECT_EQ(defend.yellow + defend.red, 0); // a substitution counts nowhere here
}

TEST(MatchBody, MissingHalvesSidesAndListsReadAsEmpty)
{
    // The bodies fail at different depths: no keys at all, halves that are not objects, a list and
    // a team record of the wrong kind, and last a null count with list elements that are not
    // events.
    for (const char* text : {R"({})", R"({"firstHalfResult": 3, "secondHalfResult": []})",
             R"({"firstHalfResult": {"goalAttackList": {"time": 3}}, "gameBattleAttackTeamResult": []})",
             R"({"secondHalfResult": {"goalAttackCount": null, "goalDefendList": [null, 7, "x"]}})"}) {
        SCOPED_TRACE(text);
        const Value body = json(text);
        const Score score = Score::of(body);
        EXPECT_EQ(score.attack() + score.defend(), 0);
        EXPECT_EQ(score.outcome(), 1);
        EXPECT_TRUE(SideEvents::of(body, Side::Attack).goals.empty());
        const ReplayQueues queues = ReplayQueues::of(body);
        EXPECT_TRUE(queues.attack.empty());
        // In the last body this queue holds three events, one for each of null, 7 and "x". They
        // stay in the queue with type -1 and so have no icon.
        for (const MatchEvent& event : queues.defend)
            EXPECT_FALSE(eventIcon(event.type, Side::Defend)); // a non-object event is of no kind
        EXPECT_EQ(rewardTexts(teamOf(body, Side::Attack), body["dropItem"]).item, "无");
    }
}

TEST(MatchBody, EventIconsBySideAndKind)
{
    struct Case {
        int type;
        const char* left;
        const char* right;
    };
    // Only the injury has a picture of its own for each side.
    for (const Case& c : {Case {0, "math_score", "math_score"}, Case {1, "math_shangbing2", "math_shangbing"},
             Case {2, "math_hongpai", "math_hongpai"}, Case {3, "math_huangpai", "math_huangpai"},
             Case {4, "math_tihuan", "math_tihuan"}}) {
        // value_or turns a missing icon into an empty name, so the comparison fails with a message
        // instead of reading an empty optional.
        EXPECT_EQ(eventIcon(c.type, Side::Attack).value_or(""), c.left) << c.type;
        EXPECT_EQ(eventIcon(c.type, Side::Defend).value_or(""), c.right) << c.type;
    }
    // -1 is what an unreadable event carries, and 5 is the first number past the known kinds.
    for (int type : {-1, 5, 99})
        EXPECT_FALSE(eventIcon(type, Side::Attack)) << type;
}

TEST(MatchBody, ReplayGeometryAndLength)
{
    // Half of the 635 px span is 317.5, which shows which values are cut to whole pixels and which
    // keep the half.
    const ReplayGeometry half = ReplayGeometry::at(150.0 / 300.0);
    EXPECT_EQ(half.iconX, 484);
    EXPECT_EQ(half.fillWidth, 317);
    EXPECT_EQ(half.rightCapX, 488);
    EXPECT_DOUBLE_EQ(half.ballX, 462.5);
    EXPECT_DOUBLE_EQ(half.runnerX, 414.5);
    EXPECT_EQ(ReplayGeometry::at(1).fillWidth, 635);
    EXPECT_EQ(replayLength(300), 300);
    // 1 is the smallest length that is taken as given; 0 and below get the default.
    EXPECT_EQ(replayLength(1), 1);
    EXPECT_EQ(replayLength(0), 100); // an empty element: the default, so the replay ends
    EXPECT_EQ(replayLength(-5), 100);
    // With 300 frames minute 0 shows on frame 1, 45 on 151, 89 on 297.
    for (auto [minute, frame] : {std::pair {0, 1}, {45, 151}, {89, 297}}) {
        // An event shows on the first frame whose minute is greater than its own. Frame 150 of 300
        // is exactly minute 45, which is not enough, so minute 45 waits for frame 151 at 45.3.
        EXPECT_FALSE(minute < minuteAt(frame - 1, 300)) << minute;
        EXPECT_TRUE(minute < minuteAt(frame, 300)) << minute;
    }
}

TEST(MatchBody, RewardTexts)
{
    struct Case {
        const char* team;
        const char* drop;
        const char* exp;
        const char* prestige;
        const char* item;
    };
    // The rows take prestige through its forms: positive, zero, negative and missing. The drop is
    // in turn a name, an empty string, false and null, and the last three all read as no item.
    for (const Case& c :
        {Case {R"({"exp": 20, "prestige": 12})", R"("小型体力药剂")", "+20", "+12", "小型体力药剂"},
            Case {R"({"exp": 0, "prestige": 0})", R"("")", "+0", "--", "无"},
            Case {R"({"exp": 5, "prestige": -3})", "false", "+5", "-3", "无"},
            Case {R"({})", "null", "+0", "--", "无"}}) {
        const RewardTexts texts = rewardTexts(json(c.team), json(c.drop));
        EXPECT_EQ(texts.exp, c.exp) << c.team;
        EXPECT_EQ(texts.prestige, c.prestige) << c.team;
        EXPECT_EQ(texts.item, c.item) << c.team;
    }
}

TEST(MatchBody, CardTextsAndIconPlaces)
{
    struct Case {
        int yellow;
        int red;
        Side side;
        const char* text;
        std::optional<double> yellowX;
        std::optional<double> redX;
    };
    // The same counts are given for both sides where the layout differs: the defending side has
    // wider spacing and its own positions. The spaces are part of the expected text.
    for (const Case& c :
        {Case {2, 1, Side::Attack, " 2   1", 255, 283}, Case {2, 1, Side::Defend, "  2    1", 643, 675},
            Case {1, 0, Side::Attack, "1", 270, std::nullopt},
            Case {1, 0, Side::Defend, " 1", 660, std::nullopt},
            Case {0, 3, Side::Defend, " 3", std::nullopt, 660}, Case {0, 0, Side::Attack, "——", {}, {}}}) {
        const CardText text = cardText(c.yellow, c.red, c.side);
        EXPECT_EQ(text.text, c.text);
        // Comparing the optionals also checks that an icon is absent, which a position of 0 would
        // not satisfy.
        EXPECT_EQ(text.yellowX, c.yellowX) << c.text;
        EXPECT_EQ(text.redX, c.redX) << c.text;
    }
}

TEST(MatchBody, ScorerTextCutsLongNames)
{
    // The middle dot counts as a character, so this name has five and loses its last. The next has
    // exactly four and stays whole, although it takes twelve bytes in UTF-8.
    EXPECT_EQ(scorerText("佩里·波门", 63), "佩里·波..(63')");
    EXPECT_EQ(scorerText("佩里波门", 63), "佩里波门(63')");
    EXPECT_EQ(scorerText("Ann", 5), "Ann(5')");
}

} // namespace
} // namespace matchshows
