// Special training's replies read at the edge and its texts.
#include "modules/training/TrainingTexts.h"
#include "modules/training/requests.h"
#include "shell/gateway/testing/FakeGateway.h"

#include <gtest/gtest.h>

#include <optional>

namespace training {
namespace {

using platform::Value;

Value replyOf(int result, Value body)
{
    Value out = Value::object();
    out.set("result", result);
    out.set("body", std::move(body));
    return out;
}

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
        shell::FakeGateway gateway;
        shell::SpendGuard spend(gateway);
        std::optional<Attempt> got;
        ASSERT_TRUE(requestTrain(spend, &gateway, "200002", [&](Attempt a) { got = a; }));
        EXPECT_EQ(gateway.last().processCode, 1066u);
        EXPECT_EQ(gateway.last().body["playerid"].toString(), "200002");
        gateway.replyLast(replyOf(c.result, figuresBody(5, c.errcode)));
        ASSERT_TRUE(got) << c.errcode;
        EXPECT_EQ(got->result, c.expected) << c.errcode;
        EXPECT_EQ(attemptMessage(got->result), c.message) << c.errcode;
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
    EXPECT_TRUE(requestTrain(spend, &gateway, "1", nullptr, onBusy));
    EXPECT_FALSE(requestTrain(spend, &gateway, "1", nullptr, onBusy));
    EXPECT_EQ(gateway.count(1066), 1u);
    // A bare number as the body: no figures to draw, no message.
    std::optional<Attempt> got;
    EXPECT_FALSE(requestTrain(spend, &gateway, "1", [&](Attempt a) { got = a; }));
    gateway.replyLast(replyOf(2, Value(3.0)));
    EXPECT_EQ(busyTurns, 2);
    EXPECT_FALSE(spend.busy(&gateway));
}

TEST(TrainingRequests, TheStateIsDrawnOnlyFromAShownObject)
{
    shell::FakeGateway gateway;
    std::vector<TrainingState> got;
    for (int i = 0; i < 3; ++i)
        requestTrainingState(gateway, "200002", [&](TrainingState s) { got.push_back(s); });
    gateway.reply(0, replyOf(1, figuresBody(7)));
    gateway.reply(1, replyOf(2, figuresBody(7)));
    gateway.reply(2, replyOf(1, Value(std::string("text"))));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].result, StateResult::Shown);
    EXPECT_EQ(got[0].figures.qhlevel, 7);
    EXPECT_EQ(got[0].figures.itemid, "100424");
    EXPECT_DOUBLE_EQ(got[0].figures.complexscore, 85.25);
    EXPECT_EQ(got[0].figures.next[0] - got[0].figures.added[0], 4);
    EXPECT_EQ(got[1].result, StateResult::Refused);
    EXPECT_EQ(got[2].result, StateResult::Refused);
}

TEST(TrainingTexts, LevelsNamesAndFigures)
{
    EXPECT_EQ(levelText(0), "");
    EXPECT_EQ(levelText(10), "+10");
    EXPECT_EQ(levelText(11), "MAX");
    EXPECT_EQ(levelText(12), "MAX");
    EXPECT_EQ(cutName("艾舍帕法尔"), "艾舍帕法尔");
    EXPECT_EQ(cutName("艾舍帕法尔德"), "艾舍帕法尔...");
    EXPECT_DOUBLE_EQ(barLength(700), 189);
    EXPECT_DOUBLE_EQ(barLength(-5), 0);
    EXPECT_EQ(compositeText(85.25), "85.3");
    EXPECT_EQ(compositeText(85.24), "85.2");
    EXPECT_EQ(compositeText(90), "90.0");
    TrainingFigures figures;
    figures.qhlevel = 10;
    figures.added = {10, 0, 0, 0, 0};
    figures.next = {14, 0, 0, 0, 0};
    EXPECT_EQ(gainText(figures, 0), "4");
    figures.qhlevel = 11;
    EXPECT_EQ(gainText(figures, 0), "--");
}

} // namespace
} // namespace training
