// Special training's replies read at the edge and its texts.
#include "modules/training/TrainingTexts.h"
#include "modules/training/requests.h"
#include "shell/gateway/testing/FakeGateway.h"

#include <gtest/gtest.h>

#include <optional>

namespace training {
namespace {

using platform::Value;

// The envelope every reply here shares: a result code beside a body, which may be an object, a
// list, a text or a bare number.
Value replyOf(int result, Value body)
{
    Value out = Value::object();
    out.set("result", result);
    out.set("body", std::move(body));
    return out;
}

// One body serves both the state and the attempt tests. The added 10 and next 14 are read into the
// first attribute and differ by 4. The item id is a number and the score a text on purpose, since
// the reader has to accept them in these forms.
Value figuresBody(int qhlevel, int errcode = 0)
{
    Value body = Value::object();
    body.set("qhlevel", qhlevel);
    body.set("addedattackpower", 10);
    body.set("addattackpower", 14);
    body.set("itemid", 100424);
    body.set("cardcount", 2);
    body.set("jilv", 60);
    body.set("complexscore", "85.25");
    body.set("canstreng", true);
    // Left out at 0, so the cases with result 1 and result 0 also show that a missing errcode does
    // no harm.
    if (errcode)
        body.set("errcode", errcode);
    return body;
}

TEST(TrainingRequests, EveryAttemptCodeHasItsMessage)
{
    struct Case {
        int result;
        int errcode;
        AttemptResult expected;
        std::string_view message;
    };
    // With result 2 the errcode picks the outcome; results 1 and 0 decide it alone. Code 11 stands
    // for a code without an entry, which must end as Other with an empty message. Codes 7 and 10
    // share a text but stay separate results.
    const Case cases[] = {
        {1, 0, AttemptResult::Trained, "特训成功"},
        {2, 1, AttemptResult::BadParameter, "参数错误"},
        {2, 2, AttemptResult::NoPlayer, "没有找到球员"},
        {2, 3, AttemptResult::AtTop, "特训已满级"},
        {2, 4, AttemptResult::NoMoney, "资金不够"},
        {2, 5, AttemptResult::NoCard, "没特训卡"},
        {2, 6, AttemptResult::Unlucky, "运气不好概率问题"},
        {2, 7, AttemptResult::Failed, "特训失败"},
        {2, 8, AttemptResult::ItemNotTaken, "扣除道具失败"},
        {2, 9, AttemptResult::ChargeFailed, "扣除失败"},
        {2, 10, AttemptResult::FailedAgain, "特训失败"},
        {2, 11, AttemptResult::Other, ""},
        {0, 0, AttemptResult::Other, ""},
    };
    for (const Case& c : cases) {
        // A new gateway and guard for each case, so last() is this case's request and no earlier
        // attempt keeps the guard busy.
        shell::FakeGateway gateway;
        shell::SpendGuard spend(gateway);
        std::optional<Attempt> got;
        // The second argument only identifies who is spending. The mediators pass their button;
        // here the gateway's address does, as no button exists.
        ASSERT_TRUE(requestTrain(spend, &gateway, "200002", [&](Attempt a) { got = a; }));
        EXPECT_EQ(gateway.last().processCode, 1066u);
        EXPECT_EQ(gateway.last().body["playerid"].toString(), "200002");
        gateway.replyLast(replyOf(c.result, figuresBody(5, c.errcode)));
        ASSERT_TRUE(got) << c.errcode;
        EXPECT_EQ(got->result, c.expected) << c.errcode;
        EXPECT_EQ(attemptMessage(got->result), c.message) << c.errcode;
        // Holds for failures as well: the mediator relies on it to redraw the level before it
        // shows the message.
        EXPECT_TRUE(got->hasFigures);
        EXPECT_EQ(got->figures.qhlevel, 5);
    }
}

TEST(TrainingRequests, ASecondAttemptWhileTheFirstIsOutSendsNothing)
{
    shell::FakeGateway gateway;
    shell::SpendGuard spend(gateway);
    int busyTurns = 0;
    auto onBusy = [&](bool) { ++busyTurns; };
    // The accepted attempt has no answer callback, so the reply further down also shows that a
    // null one is tolerated.
    EXPECT_TRUE(requestTrain(spend, &gateway, "1", nullptr, onBusy));
    EXPECT_FALSE(requestTrain(spend, &gateway, "1", nullptr, onBusy));
    EXPECT_EQ(gateway.count(1066), 1u);
    // A bare number as the body: no figures to draw, no message.
    std::optional<Attempt> got;
    EXPECT_FALSE(requestTrain(spend, &gateway, "1", [&](Attempt a) { got = a; }));
    gateway.replyLast(replyOf(2, Value(3.0)));
    // Both turns come from the accepted attempt, one when it starts and one when it ends. The
    // refused attempt was given the same callback and must not call it, or the button would change
    // state for a request never sent.
    EXPECT_EQ(busyTurns, 2);
    EXPECT_FALSE(spend.busy(&gateway));
}

TEST(TrainingRequests, TheStateIsDrawnOnlyFromAShownObject)
{
    shell::FakeGateway gateway;
    std::vector<TrainingState> got;
    // All three requests are out at once and answered by index in the order sent, so got[i]
    // matches request i.
    for (int i = 0; i < 3; ++i)
        requestTrainingState(gateway, "200002", [&](TrainingState s) { got.push_back(s); });
    gateway.reply(0, replyOf(1, figuresBody(7)));
    gateway.reply(1, replyOf(2, figuresBody(7)));
    // A success code is not enough: with a text for a body there is nothing to draw, so the state
    // has to come back as Refused.
    gateway.reply(2, replyOf(1, Value(std::string("text"))));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].result, StateResult::Shown);
    EXPECT_EQ(got[0].figures.qhlevel, 7);
    // The body holds the number 100424; the figures keep it as text.
    EXPECT_EQ(got[0].figures.itemid, "100424");
    EXPECT_DOUBLE_EQ(got[0].figures.complexscore, 85.25);
    EXPECT_EQ(got[0].figures.next[0] - got[0].figures.added[0], 4);
    EXPECT_EQ(got[1].result, StateResult::Refused);
    EXPECT_EQ(got[2].result, StateResult::Refused);
}

// The practice figures stay the same for every id, so the tests that use this vary only the id,
// the type and the number of entries.
Value positionEntryBody(int id, int type = 0)
{
    Value entry = Value::object();
    entry.set("id", id);
    entry.set("type", type);
    entry.set("level", 4);
    entry.set("currtpractice", 30);
    entry.set("maxpractice", 100);
    entry.set("levelup", true);
    return entry;
}

TEST(PositionRequests, EveryTrainingAnswerIsReadAsItsShapeSays)
{
    // Four items go in and two come out: id 99 lies outside the grid and the bare number is no
    // entry, while ids 1 and 15 stay. One bad item must not spoil the rest of the list.
    Value list = Value::array();
    list.push(positionEntryBody(1));
    list.push(positionEntryBody(99)); // no position of the grid
    list.push(Value(4.0));
    list.push(positionEntryBody(15, 1));
    Value all = Value::object();
    all.set("positionList", list);
    // The flag sits beside the result, not in the body, and the check at the end of the loop
    // expects it to be ignored.
    Value withTopFlag = replyOf(1, positionEntryBody(2));
    withTopFlag.set("uplevel", true);
    struct Case {
        const char* what;
        Value reply;
        PositionTrainResult result;
        std::string message;
        size_t entries;
    };
    // The body's shape decides as much as the result code. On success a positionList means all
    // positions and a single entry means one, whose data goes to trained and not to entries. On
    // refusal the body is the code itself, as a number or as a text such as "5". For result 3 it
    // is the name of what is short, and the message adds "不足" to it.
    const Case cases[] = {
        {"all positions", replyOf(1, all), PositionTrainResult::AllTrained, "", 2},
        {"one position", replyOf(1, positionEntryBody(3)), PositionTrainResult::OneTrained, "", 0},
        {"a flag beside the result", withTopFlag, PositionTrainResult::OneTrained, "", 0},
        {"a bare number on success", replyOf(1, Value(5.0)), PositionTrainResult::Other, "", 0},
        {"code 1", replyOf(2, Value(1.0)), PositionTrainResult::Refused, "球员信息错误", 0},
        {"code 2", replyOf(2, Value(2.0)), PositionTrainResult::Refused, "训练位置错误", 0},
        {"code 3", replyOf(2, Value(3.0)), PositionTrainResult::Refused, "道具数量不足", 0},
        {"code 4", replyOf(2, Value(4.0)), PositionTrainResult::Refused, "全部满级不用全部训练", 0},
        {"code 5", replyOf(2, Value(std::string("5"))), PositionTrainResult::Refused,
            "位置训练到最高级不能训练", 0},
        {"another code", replyOf(2, Value(6.0)), PositionTrainResult::Refused, "", 0},
        {"an object for a code", replyOf(2, Value::object()), PositionTrainResult::Refused, "", 0},
        {"something short", replyOf(3, Value(std::string("金币"))), PositionTrainResult::Lacking, "金币不足",
            0},
        {"another result", replyOf(4, Value(1.0)), PositionTrainResult::Other, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell::FakeGateway gateway;
        shell::SpendGuard spend(gateway);
        std::optional<PositionTraining> got;
        ASSERT_TRUE(requestPositionTrain(spend, &gateway, "200002", 7, [&](PositionTraining t) { got = t; }));
        EXPECT_EQ(gateway.last().processCode, 4004u);
        EXPECT_EQ(gateway.last().body["id"].toInt32(), 7);
        // Busy from the sending until the reply, whatever the reply says; a guard left busy after
        // a refusal would block the next attempt.
        EXPECT_TRUE(spend.busy(&gateway));
        gateway.replyLast(c.reply);
        EXPECT_FALSE(spend.busy(&gateway));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->result, c.result);
        EXPECT_EQ(positionTrainMessage(*got), c.message);
        EXPECT_EQ(got->entries.size(), c.entries);
        if (c.result == PositionTrainResult::OneTrained) {
            EXPECT_FALSE(got->trained.uplevel); // only the body's flags count
        }
    }
}

TEST(PositionRequests, TheGridTakesAtMostFifteenEntries)
{
    Value list = Value::array();
    // The ids run from 1 to 14 and then from 1 to 6 again, so each of the twenty is a valid
    // position and only the limit can drop any. Fifteen kept out of fourteen different ids also
    // means that repeats are not merged.
    for (int i = 0; i < 20; ++i)
        list.push(positionEntryBody(1 + i % 14));
    EXPECT_EQ(positionEntries(list).size(), kPositionCells);
    EXPECT_TRUE(positionEntries(Value(3.0)).empty());
}

TEST(TrainingTexts, PracticeBars)
{
    using Kind = PracticeBar::Kind;
    struct Case {
        int current, max;
        Kind kind;
        double fill;
        std::string text;
    };
    // The first two cases differ only in the maximum: -1 means full even when there is nothing to
    // divide by. 10 of 100 would be 16.9 px, short enough for the stub, while 30 of 100 is 50.7 px
    // and is stretched. The text repeats the figures as they came, even 250/100 or 30/-5.
    const Case cases[] = {
        {-1, 100, Kind::Full, 169, "--/--"},
        {-1, 0, Kind::Full, 169, "--/--"},
        {0, 100, Kind::Empty, 0, "0/100"},
        {10, 100, Kind::Stub, 15, "10/100"},
        {30, 100, Kind::Stretched, 50.7, "30/100"},
        {250, 100, Kind::Stretched, 169, "250/100"},
        {30, 0, Kind::Empty, 0, "30/0"},
        {30, -5, Kind::Empty, 0, "30/-5"},
    };
    for (const Case& c : cases) {
        const PracticeBar bar = practiceBar(c.current, c.max);
        EXPECT_EQ(bar.kind, c.kind) << c.current << "/" << c.max;
        // Compared with a tolerance, since 50.7 has no exact binary form.
        EXPECT_NEAR(bar.fill, c.fill, 1e-9) << c.current << "/" << c.max;
        EXPECT_EQ(practiceText(c.current, c.max), c.text);
    }
}

TEST(TrainingTexts, LevelsNamesAndFigures)
{
    EXPECT_EQ(levelText(0), "");
    EXPECT_EQ(levelText(10), "+10");
    EXPECT_EQ(levelText(11), "MAX");
    EXPECT_EQ(levelText(12), "MAX");
    // Five characters are fifteen bytes in UTF-8, so this pair fails if the cut counts bytes
    // instead of characters.
    EXPECT_EQ(cutName("艾舍帕法尔"), "艾舍帕法尔");
    EXPECT_EQ(cutName("艾舍帕法尔德"), "艾舍帕法尔...");
    EXPECT_DOUBLE_EQ(barLength(700), 189);
    EXPECT_DOUBLE_EQ(barLength(-5), 0);
    // 85.25 and 85.24 lie on either side of the rounding step: 852.5 goes up to 853, 852.4 down to
    // 852. The whole number 90 keeps its decimal.
    EXPECT_EQ(compositeText(85.25), "85.3");
    EXPECT_EQ(compositeText(85.24), "85.2");
    EXPECT_EQ(compositeText(90), "90.0");
    TrainingFigures figures;
    figures.qhlevel = 10;
    figures.added = {10, 0, 0, 0, 0};
    figures.next = {14, 0, 0, 0, 0};
    EXPECT_EQ(gainText(figures, 0), "4");
    // Only the level changes, so the "--" comes from the top level and not from missing figures.
    figures.qhlevel = 11;
    EXPECT_EQ(gainText(figures, 0), "--");
}

} // namespace
} // namespace training
