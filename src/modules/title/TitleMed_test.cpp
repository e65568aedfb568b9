// The title bar's module alone on the fake gateway: its facade, mediator
// and view, driven by replies, the clock and display frames.
#include "modules/title/TitleFacade.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "ui/kit/testing/TestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Value;
using shell::AMFCollection::NLshuaxinID;
using shell::AMFCollection::TitleId;

// In the bar coin2 is shown as the fund, coin as the gold and coin3 as the energy; note that coin2
// comes before coin in the parameters. The first two travel as strings and coin3 as a number, so
// both forms get read. The default of 900 keeps the energy below the 10000 at which top-ups stop.
Value summary(int level, int coin2, int coin, int exp, int coin3 = 900)
{
    Value body = Value::object();
    body.set("teamName", "老虎队");
    body.set("badge", "teamLogo3.png");
    body.set("level", level);
    body.set("exp", exp);
    body.set("expmax", 1000);
    body.set("coin", std::to_string(coin));
    body.set("bindCoin", 12);
    body.set("coin2", std::to_string(coin2));
    body.set("coin3", coin3);
    body.set("coin3max", 2000);
    body.set("comprehensivepower", 1234);
    body.set("vip", 3);
    body.set("giftVip", true);
    return body;
}

// Serves both requests: for the top-up a result of 1 means applied, while a summary is drawn
// whatever its result is.
Value replyWith(Value body, int result = 1)
{
    Value reply = Value::object();
    reply.set("result", result);
    reply.set("body", std::move(body));
    return reply;
}

// spacingTime is the marker the mediator compares; the content alone does not restart a running
// announcement.
Value announcement(const char* content, double spacingTime)
{
    Value info = Value::object();
    info.set("content", content);
    info.set("lastTime", 1000);
    info.set("boradNum", 0);
    info.set("color", 0);
    info.set("spacingTime", spacingTime);
    return info;
}

// An animation pop-up of a kind, as the toolkit's clips are.
class Animation : public platform::display::Sprite, public shell::AnimationPopUp {
public:
    // Being both a display object and an AnimationPopUp, it can lie on the pop-up layer and still
    // be found by the mediator's dynamic_cast. The kind decides the rest: "task" holds a level-up
    // back, "zijin" does not.
    explicit Animation(std::string kind)
        : m_kind(std::move(kind))
    {
    }
    std::string_view animationKind() const override { return m_kind; }

private:
    // animationKind() hands out a view into this string, so the clip has to own it.
    std::string m_kind;
};

// Stands in for the share prompt and notes, with each offer, what the bar showed at that moment.
// Set funds before the first summary is answered: calling an empty std::function throws.
struct RecordingShare : shell::calls::SharePrompt {
    std::vector<Value> offered;
    std::vector<std::string> fundsShownThen; // what the bar showed when it was offered
    std::function<std::string()> funds;
    void offer(shell::calls::ShareCaller caller, const Value& body) override
    {
        EXPECT_EQ(caller, shell::calls::ShareCaller::TitleBar);
        offered.push_back(body["openPanlResult"]);
        fundsShownThen.push_back(funds());
    }
};

struct RecordingGate : shell::calls::RechargeGate {
    int opened = 0;
    void open(shell::calls::AdmitIos admitIos, shell::calls::FullNotice fullNotice) override
    {
        // Counts an opening just when both flags are Yes, so a click that arrives with another
        // caller's variant leaves the count at 0 and fails the test.
        opened += admitIos == shell::calls::AdmitIos::Yes && fullNotice == shell::calls::FullNotice::Yes;
    }
};

class TitleBarAlone : public ::testing::Test {
protected:
    TitleBarAlone()
    {
        facade.med(); // null until the first start
    }
    // The settings, the user record and the facade collection are static, so what one test sets
    // would reach the next without these resets. They run while facade and test still exist, since
    // members are destroyed after this body.
    ~TitleBarAlone() override
    {
        shell::GameConfig::reset();
        shell::UserConfig::reset();
        shell::FacadeCollection::resetForTests();
    }

    // The hook can be set only after startup(), because the mediator does not exist before the
    // first one. Nothing is missed, as animations follow a summary and none has been answered yet.
    void startBar()
    {
        facade.startup();
        facade.med()->playAnimation = [this](std::string_view name) { played.emplace_back(name); };
    }
    // Answers the last 2002 with BODY.
    void answerSummary(const Value& body, int result = 1)
    {
        // Walks from the newest call back, so with several summaries open the latest is answered
        // and the older ones stay open. The test i-- > 0 also copes with an empty list, where a
        // plain unsigned count down would wrap.
        for (size_t i = test.gateway.calls().size(); i-- > 0;)
            if (test.gateway.calls()[i].processCode == TitleId && !test.gateway.calls()[i].answered)
                return test.gateway.reply(i, replyWith(body, result));
        ADD_FAILURE() << "no summary asked for";
    }
    // Process codes in the order the calls were sent, answered or not.
    std::vector<uint32_t> codes() const
    {
        std::vector<uint32_t> out;
        for (const auto& call : test.gateway.calls())
            out.push_back(call.processCode);
        return out;
    }
    title::TitleFrame& bar() { return *facade.frame(); }
    // One tick however long the jump: frames(240000) runs the frame handler once, with the clock
    // already at its new time.
    void frames(int64_t ms)
    {
        test.clock.advance(ms);
        test.stage->tickFrame();
    }

    // Declared before facade, which is built from test.context and must also be destroyed before
    // it.
    ui::TestContext test;
    title::TitleFacade facade {test.context};
    std::vector<std::string> played;
};

TEST_F(TitleBarAlone, EachStartAsksForTheSummaryThenTheTopUpAndDrawsTheReply)
{
    // The shell's entry answers 0 while there is still no mediator to ask.
    EXPECT_EQ(test.calls.titleBar().level(), 0);
    startBar();
    // The order matters: the summary goes out as the bar enters the stage, inside startup, and the
    // top-up after it.
    EXPECT_EQ(codes(), (std::vector<uint32_t> {TitleId, NLshuaxinID}));
    ASSERT_EQ(bar().parent(), shell::Application::interese()->titleFrame().get());
    EXPECT_FALSE(bar().btn_chongzhi->enable()); // inert until this opening's summary is drawn

    Value body = summary(3, 1234567, 20, 300);
    answerSummary(body);
    EXPECT_EQ(bar().txt_teamName->text(), "老虎队");
    // The bar groups the digits, while the record below keeps the fund as plain text, "1234567".
    EXPECT_EQ(bar().txt_fund->text(), "1,234,567");
    EXPECT_EQ(bar().txt_gold->text(), "20");
    EXPECT_EQ(bar().txt_bindGold->text(), "12");
    EXPECT_EQ(bar().txt_energy->text(), "900");
    EXPECT_EQ(bar().txt_exp->text(), "300/1000");
    EXPECT_EQ(bar().txt_power->text(), "1234");
    EXPECT_EQ(bar().level->shown(), "3");
    EXPECT_TRUE(bar().btn_chongzhi->enable());
    ASSERT_TRUE(shell::UserConfig::userDate.has_value());
    EXPECT_EQ(shell::UserConfig::userDate->level, 3);
    EXPECT_EQ(shell::UserConfig::userDate->fund, "1234567");
    EXPECT_EQ(shell::UserConfig::userDate->yuanbao, "20");
    EXPECT_EQ(shell::UserConfig::userDate->NLdian, 900);
    EXPECT_TRUE(shell::UserConfig::userDate->glimra);
    EXPECT_EQ(test.calls.titleBar().level(), 3);

    // The recharge button runs the gate with the title bar's variant.
    RecordingGate gate;
    test.calls.provide<shell::calls::RechargeGate>(&gate);
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    // The click runs through the listener set on arrival, so this also shows that the button was
    // wired.
    bar().btn_chongzhi->dispatchEvent(click);
    EXPECT_EQ(gate.opened, 1);
}

TEST_F(TitleBarAlone, RepliesWithoutAnObjectBodyOrOutOfOrderChangeNothing)
{
    startBar();
    answerSummary(summary(3, 500, 20, 300));
    // Null, a number, an array and a string: none is an object, so there is no summary to draw and
    // both the bar and the record keep their figures.
    for (const Value& body : {Value(), Value(7), Value::array(), Value("出错了")}) {
        test.calls.titleBar().update();
        answerSummary(body, 2);
    }
    EXPECT_EQ(bar().txt_fund->text(), "500");
    EXPECT_EQ(shell::UserConfig::userDate->fund, "500");

    // Two asked: the later answer drawn first wins over the earlier one.
    test.calls.titleBar().update();
    test.calls.titleBar().update();
    // The last two calls are the two updates above, the older at size - 2. Answering first + 1
    // draws 800; the 700 then carries a lower number than the one drawn and is dropped.
    const size_t first = test.gateway.calls().size() - 2;
    test.gateway.reply(first + 1, replyWith(summary(3, 800, 20, 300)));
    test.gateway.reply(first, replyWith(summary(3, 700, 20, 300)));
    EXPECT_EQ(bar().txt_fund->text(), "800");
    // Any result draws a body.
    test.calls.titleBar().update();
    answerSummary(summary(3, 900, 20, 300), 5);
    EXPECT_EQ(bar().txt_fund->text(), "900");
}

// Each step is compared with the one before it, so the order of the rows is part of the test. The
// experience row shows why a level-up needs its own rule: the figure falls from 300 to 100 and
// still counts as a rise.
TEST_F(TitleBarAlone, RisesAreGreetedAfterTheFirstFiguresAreRecorded)
{
    startBar();
    struct Step {
        Value body;
        std::vector<std::string> played;
        bool levelDigits;
    };
    const Step steps[] = {
        {summary(1, 500, 20, 300), {}, false}, // the first figures are only recorded
        {summary(1, 600, 20, 300), {"zijin"}, false},
        {summary(1, 600, 0, 300), {}, false}, // gold falls to 0...
        {summary(1, 600, 50, 300), {}, false}, // ...and a rise from 0 plays nothing
        {summary(1, 600, 60, 300), {"jinbi"}, false},
        {summary(2, 600, 60, 100), {"exp", "upgrade"}, true}, // a level up: experience falls
        {summary(2, 599, 60, 100), {}, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        played.clear();
        // The request sent by startBar stays unanswered. This update sends a newer one, and
        // answerSummary picks that.
        test.calls.titleBar().update();
        answerSummary(steps[i].body);
        EXPECT_EQ(played, steps[i].played);
        EXPECT_EQ(bar().level->strips().size(), 2u);
        // The digits play just for the summary that raises the level; the next one, still at level
        // 2, shows them at rest again.
        EXPECT_EQ(bar().level->strips()[0]->playing(), steps[i].levelDigits);
    }
}

// The mediator watches the pop-up layer for the removal, not the clip for its end, so both ways of
// leaving have to release the greeting.
TEST_F(TitleBarAlone, ALevelUpWaitsForAMissionAnimationToLeaveByAnyRoad)
{
    startBar();
    answerSummary(summary(1, 500, 20, 300));
    auto& popups = shell::Application::interese()->popupManager();

    struct Road {
        const char* name;
        std::function<void(const std::shared_ptr<Animation>&)> remove;
    };
    const Road roads[] = {
        {"it ends by itself", [&](const auto& clip) { popups.removePopUp(clip.get()); }},
        {"a pop-up sweeps the layer", [&](const auto&) { popups.removeAllPopUp(); }},
    };
    // Matches the level answered above, so that each ++level below is a rise: 2 and 3 on the first
    // road, 4 and 5 on the second, 6 at the end.
    int level = 1;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        auto clip = std::make_shared<Animation>("task");
        // With removeOthers false, adding the clip does not clear the layer.
        popups.addPopUp(clip, {.modal = false, .removeOthers = false});
        played.clear();
        for (int twice = 0; twice < 2; ++twice) { // two level-ups in one wait
            test.calls.titleBar().update();
            answerSummary(summary(++level, 500, 20, 300));
        }
        // Both level-ups have been drawn by now, yet neither is played while the "task" clip lies
        // on the layer.
        EXPECT_EQ(played, std::vector<std::string> {});
        road.remove(clip);
        // The greeting is put off with callLater, so it needs a turn of the loop even though no
        // time passes. One "upgrade" then stands for both level-ups.
        test.loop.runFor(0);
        EXPECT_EQ(played, std::vector<std::string> {"upgrade"});
    }
    // Another kind of pop-up holds nothing back.
    popups.addPopUp(std::make_shared<Animation>("zijin"), {.modal = false, .removeOthers = false});
    played.clear();
    test.calls.titleBar().update();
    answerSummary(summary(++level, 500, 20, 300));
    EXPECT_EQ(played, std::vector<std::string> {"upgrade"});
}

TEST_F(TitleBarAlone, TheEnergyPeriodAsksForTheTopUpWhileEnergyIsBelowTenThousand)
{
    // Has to be set before startBar: the mediator reads it once, in its constructor.
    shell::GameConfig::upTime = 0; // five minutes
    startBar();
    // No frame has been run yet, so this is the text the bar starts with; the count-down proper
    // begins with the first tick.
    EXPECT_EQ(bar().txt_countDown->text(), "04:59/+50");
    answerSummary(summary(1, 500, 20, 300, 9999));
    // A tick without any time passed: the whole period is left, 300000 ms, hence 05:00.
    frames(0);
    EXPECT_EQ(bar().txt_countDown->text(), "05:00/+50");
    frames(60000);
    EXPECT_EQ(bar().txt_countDown->text(), "04:00/+50");
    EXPECT_EQ(test.gateway.count(NLshuaxinID), 1u);
    // 60000 + 240000 is exactly the period of 300000 ms, and a new one opens only beyond it.
    frames(240000);
    EXPECT_EQ(bar().txt_countDown->text(), "00:00/+50");
    EXPECT_EQ(test.gateway.count(NLshuaxinID), 1u); // not more than the period yet
    // At 300001 ms the period is over. The energy is 9999, one below the limit, so the second
    // top-up goes out.
    frames(1);
    EXPECT_EQ(bar().txt_countDown->text(), "05:00/+50"); // a new period opens
    ASSERT_EQ(test.gateway.count(NLshuaxinID), 2u);

    // Applied: the summary is asked for again.
    const size_t before = test.gateway.count(TitleId);
    // The last call is the top-up just sent; its result of 1 makes the mediator dispatch
    // TITLEUPDATE, which asks for the summary.
    test.gateway.replyLast(replyWith(Value(), 1));
    EXPECT_EQ(test.gateway.count(TitleId), before + 1);
    // 10000 is the first value that no longer counts as below the limit; the count-down is hidden
    // with it.
    answerSummary(summary(1, 500, 20, 300, 10000));
    EXPECT_FALSE(bar().txt_countDown->visible());
    // The running period opened at 300001, so this tick lies 300001 ms into it and opens the next
    // one. Just the request is left out.
    frames(300001);
    EXPECT_EQ(test.gateway.count(NLshuaxinID), 2u); // full: no top-up asked for
}

TEST_F(TitleBarAlone, AnnouncementsStartWhenTheirMarkerChanges)
{
    shell::GameConfig::marqueeTime = 5000;
    startBar();
    auto withNews = [](const char* content, double spacingTime) {
        Value body = summary(1, 500, 20, 300);
        body.set("messageInfo", announcement(content, spacingTime));
        return body;
    };
    answerSummary(withNews("维护通知", 7));
    EXPECT_TRUE(bar().marquee->visible());
    EXPECT_EQ(bar().marquee->text()->text(), "维护通知");
    // Gives the text time to move, so that the position taken next can show whether a later
    // announcement goes back to the start.
    test.loop.runFor(500);
    const double x = bar().marquee->textX();

    test.calls.titleBar().update();
    answerSummary(withNews("另一条", 7)); // the same marker: the one running goes on
    EXPECT_EQ(bar().marquee->text()->text(), "维护通知");
    test.calls.titleBar().update();
    // The marker stays 7 through this reply, so the 8 below is still compared with 7.
    answerSummary(summary(1, 500, 20, 300)); // none: nothing changes
    EXPECT_EQ(bar().marquee->text()->text(), "维护通知");
    test.calls.titleBar().update();
    answerSummary(withNews("新公告", 8));
    EXPECT_EQ(bar().marquee->text()->text(), "新公告");
    EXPECT_LE(bar().marquee->textX(), x); // it goes on from where the text stood

    for (const char* content : {"零一", "零二"}) { // a marker of 0 restarts at every reply
        test.calls.titleBar().update();
        answerSummary(withNews(content, 0));
        EXPECT_EQ(bar().marquee->text()->text(), content);
    }
}

// The shell can call these operations at any time, so they have to cope with a bar that was never
// started or has been disposed of.
TEST_F(TitleBarAlone, OperationsDoNothingBeforeTheFirstStartAndAfterADispose)
{
    // Neither call may create a request or fail on the mediator that does not exist yet.
    test.calls.titleBar().update();
    test.calls.titleBar().changStatus("体育场");
    EXPECT_TRUE(test.gateway.calls().empty());
    startBar();
    EXPECT_EQ(bar().txt_status->text(), "主页");
    test.calls.titleBar().changStatus("体育场");
    EXPECT_EQ(bar().txt_status->text(), "体育场");
    facade.dispose();
    // The frame outlives the dispose and can still be read; it has just left its layer.
    EXPECT_EQ(bar().parent(), nullptr);
    const size_t sent = test.gateway.calls().size();
    test.calls.titleBar().update();
    test.calls.titleBar().changStatus("商城");
    EXPECT_EQ(test.gateway.calls().size(), sent);
    EXPECT_NE(bar().txt_status->text(), "商城");
}

// The caption shares its row with the figures, so its right edge is checked as well as its size.
// The short caption after the long one shows that the size goes back to 18 and does not stay
// reduced.
TEST_F(TitleBarAlone, ALongCaptionIsDrawnSmallerAndEndsBeforeTheFigures)
{
    startBar();
    struct Case {
        const char* caption;
        bool smaller;
    };
    for (const Case& c : {Case {"体育场", false}, Case {"日常联赛赛程安排", true}, Case {"主页", false}}) {
        SCOPED_TRACE(c.caption);
        test.calls.titleBar().changStatus(c.caption);
        const auto& field = *bar().txt_status;
        EXPECT_EQ(field.text(), c.caption);
        EXPECT_EQ(field.defaultTextFormat().size < 18, c.smaller);
        EXPECT_LE(field.x() + field.textWidth(), 286) << "clear of \"能量\" at 290";
    }
}

TEST_F(TitleBarAlone, TheHelpButtonFollowsTheModuleInFront)
{
    Value help = Value::array();
    // Two entries carry the same module id on purpose, to fix which of them counts.
    for (auto [module, title, body] :
        {std::tuple {"signFacade_id", "签约帮助", "一#二"}, std::tuple {"shopFacade_id", "商城帮助", "旧"},
            std::tuple {"shopFacade_id", "商城帮助二", "新"}}) {
        Value entry = Value::object();
        entry.set("chengxuid", module);
        entry.set("title", title);
        entry.set("body", body);
        help.push(entry);
    }
    // The list is read when the bar enters the stage, so it must be in place before startBar; a
    // later change would wait for the next arrival.
    shell::UserConfig::obj = Value::object();
    shell::UserConfig::obj.set("help", help);
    startBar();
    EXPECT_FALSE(bar().btn_bangzhu->visible());
    test.calls.titleBar().changBangZhu("signFacade_id");
    EXPECT_TRUE(bar().btn_bangzhu->visible());
    // The body "一#二" splits at the hash into two pages.
    EXPECT_EQ(bar().help->pages().size(), 2u);
    test.calls.titleBar().changBangZhu("shopFacade_id"); // the later entry wins
    EXPECT_EQ(bar().help->txt_title->text(), "商城帮助二");
    EXPECT_EQ(bar().help->pages(), std::vector<std::string> {"新"});
    // No entry has this id. The button is hidden and takes no mouse, while the pop-up keeps the
    // shop's title from before.
    test.calls.titleBar().changBangZhu("stadiumFacade_id"); // none: hidden, the pages stay
    EXPECT_FALSE(bar().btn_bangzhu->visible());
    EXPECT_FALSE(bar().btn_bangzhu->mouseEnabled());
    EXPECT_EQ(bar().help->txt_title->text(), "商城帮助二");

    // The pop-up opens alone and centred; its close button takes it away.
    test.calls.titleBar().changBangZhu("signFacade_id");
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    bar().btn_bangzhu->dispatchEvent(click);
    ASSERT_EQ(bar().help->parent(), shell::Application::interese()->popUpLayer().get());
    // Centred on a stage 960 wide: half of what the pop-up's width leaves over lies on each side.
    EXPECT_EQ(bar().help->x(), (960 - title::bangZhuFrame::kWidth) / 2);
    bar().help->btn_close->dispatchEvent(click);
    EXPECT_EQ(bar().help->parent(), nullptr);

    // A sign-in without a list: never shown.
    facade.dispose();
    shell::UserConfig::obj = Value::object();
    startBar();
    test.calls.titleBar().changBangZhu("signFacade_id");
    EXPECT_FALSE(bar().btn_bangzhu->visible());
}

TEST_F(TitleBarAlone, ANewSessionCarriesNothingOver)
{
    shell::GameConfig::marqueeTime = 5000;
    startBar();
    Value body = summary(5, 500, 20, 300);
    body.set("messageInfo", announcement("旧公告", 3));
    answerSummary(body);
    // Makes sure the announcement really runs, as the checks after the dispose would otherwise
    // prove nothing.
    ASSERT_TRUE(bar().marquee->running());

    facade.dispose(); // the restart path
    EXPECT_FALSE(bar().marquee->running());
    EXPECT_FALSE(bar().marquee->visible());
    // With the level back at 0 the next summary counts as a first one, which is why the jump from
    // 5 to 9 below plays nothing.
    EXPECT_EQ(test.calls.titleBar().level(), 0);
    EXPECT_EQ(bar().txt_teamName->text(), "");
    startBar();
    EXPECT_FALSE(bar().btn_chongzhi->enable());
    played.clear();
    body = summary(9, 90000, 900, 10); // another club, every figure higher
    body.set("messageInfo", announcement("旧公告", 3)); // the same marker starts again
    // The marker is 3 as in the old session, but the recorded one went back to 0, so the text
    // starts and marquee->running() is true again.
    answerSummary(body);
    EXPECT_EQ(played, std::vector<std::string> {});
    EXPECT_FALSE(bar().level->strips()[0]->playing());
    EXPECT_TRUE(bar().marquee->running());
}

TEST_F(TitleBarAlone, EverySummaryOffersItsShareBeforeTheBarIsDrawnAndAnUnknownIdStopsNothing)
{
    RecordingShare share;
    // Read at the moment of the offer, not afterwards; this is what shows the order of offering
    // and drawing.
    share.funds = [this] { return bar().txt_fund->text(); };
    test.calls.provide<shell::calls::SharePrompt>(&share);
    Value body = summary(1, 500, 20, 300);
    Value prompt = Value::object();
    prompt.set("causeId", 424242);
    body.set("openPanlResult", prompt);
    startBar();
    answerSummary(body);
    // A new fund makes the order visible: if the bar were drawn first, the second offer would see
    // 600 instead of 500.
    body.set("coin2", "600");
    test.calls.titleBar().update();
    answerSummary(body);
    ASSERT_EQ(share.offered.size(), 2u);
    EXPECT_EQ(share.offered[1]["causeId"].toInt32(), 424242);
    // The first offer finds the field still empty, the second finds the figure of the first
    // summary.
    EXPECT_EQ(share.fundsShownThen, (std::vector<std::string> {"", "500"}));

    // The real prompt with an id the table lacks: the bar is drawn all the same.
    facade.dispose();
    // Takes the recording prompt out of the context, so that the facade built next finds the place
    // free and fills it.
    test.calls.provide<shell::calls::SharePrompt>(nullptr);
    title::TitleFacade other(test.context); // provides its own now that none is
    EXPECT_NE(dynamic_cast<title::SharePrompt*>(&test.calls.sharePrompt()), nullptr);
    shell::GameConfig::client = 0;
    startBar();
    // The body still carries the id 424242 and the fund 600, so the figure below shows that the
    // draw went on after the prompt had dealt with the id.
    answerSummary(body);
    EXPECT_EQ(bar().txt_fund->text(), "600");
}

} // namespace
