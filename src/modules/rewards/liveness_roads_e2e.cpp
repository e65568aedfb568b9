// Liveness end to end: the shortcut bar's button opens the pop-up over the
// main screen, the demo world's day is drawn, chests are claimed one press
// at a time, a go-button leads to its module, and the banner cycles on the
// fake clock; against the stand-in server.
#include "RewardsRoads.h"

#include "modules/rewards/Liveness.h"
#include "modules/rewards/names.h"
#include "shell/records/GameConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using rewards::ChestState;
using rewards::LivenessFrame;
using shell::FacadeCollection;

const std::string kWorld = R"("1048": {"handler": "livenessState"}, "1049": {"handler": "livenessClaim"})";

// A state reply at POINTS of MAX with the chests' flags CLAIMED and TASKS ("[...]").
std::string state(double points, double max, const std::string& claimed = "false, false, false, false",
    const std::string& tasks = R"([{"taskId": 1, "overNum": 2}])", int chests = 4)
{
    std::string gifts;
    std::string flags = claimed;
    for (int i = 0; i < chests; ++i) {
        const size_t comma = flags.find(',');
        const std::string flag = flags.substr(0, comma);
        flags = comma == std::string::npos ? "false" : flags.substr(comma + 1);
        gifts += (i ? ", " : "") + std::string(R"({"giftId": )") + std::to_string(i + 1) + R"(, "receive": )"
            + flag + "}";
    }
    return R"({"reply": {"result": 1, "body": {"giftList": [)" + gifts + R"(], "currentActivity": )"
        + platform::numberToString(points) + R"(, "maxActivity": )" + platform::numberToString(max)
        + R"(, "taskList": )" + tasks + "}}}";
}

class LivenessRoads : public rewards::roads::RewardsRoads {
protected:
    rewards::LivenessFacade& module()
    {
        return dynamic_cast<rewards::LivenessFacade&>(FacadeCollection::livenessFacade());
    }
    LivenessFrame& popup() { return *module().frame(); }
    bool shown()
    {
        return FacadeCollection::livenessFacade().started() && module().frame() && popup().stage();
    }
    int answers() { return module().med() ? module().med()->answers() : 0; }
    // Taps the shortcut bar's liveness button and waits for this showing's state.
    void open()
    {
        const int before = answers();
        clickButton("liveness");
        ASSERT_TRUE(waitFor([&] { return shown() && answers() > before && idle(); }, "the liveness state"));
    }
    // Presses the claim button and waits until its answer is in.
    void claim()
    {
        const int before = answers();
        clickButton(rewards::names::livenessClaim);
        ASSERT_TRUE(waitFor([&] { return answers() > before && idle(); }, "the claim's answer"));
        kit.stepFrames(1);
    }
    std::vector<ChestState> chests()
    {
        std::vector<ChestState> out;
        for (size_t i = 0; i < 4; ++i)
            out.push_back(popup().chest(i));
        return out;
    }
    rewards::LivenessElements& row(size_t index)
    {
        return static_cast<rewards::LivenessElements&>(*popup().fix->listElementArr.at(index));
    }
};

using enum ChestState;

TEST_F(LivenessRoads, TheDemoDayIsDrawnAndItsChestsAreClaimedOnePressEach)
{
    signIn(kWorld);
    open();
    LivenessFrame& frame = popup();
    // Five tasks done: 55 points of 100.
    EXPECT_EQ(frame.txt_exp->text(), "55/100");
    EXPECT_EQ(frame.bar().kind, rewards::LivenessBar::Kind::Stretched);
    EXPECT_NEAR(frame.bar().length, 0.55 * 407, 1e-9);
    EXPECT_EQ(chests(), (std::vector<ChestState> {Claimable, Claimable, Unreached, Unreached}));
    ASSERT_EQ(frame.fix->length(), 8);
    EXPECT_TRUE(row(0).done());
    EXPECT_FALSE(row(3).done());
    EXPECT_EQ(row(3).txt_num->text(), "3/10");
    EXPECT_EQ(row(3).btn_page->txt_name->text(), "设施");
    // Task 1 (done) and task 6 ("a", not done) show no go-button.
    EXPECT_FALSE(row(5).btn_page->visible());
    EXPECT_TRUE(frame.btn_get->enable());
    EXPECT_TRUE(frame.shp[0]->_obj["description"].toString().find("20点") != std::string::npos);

    const int updates = title.updates;
    claim();
    EXPECT_EQ(lastBodyOf(1049)["giftid"].toInt32(), 0);
    EXPECT_EQ(chests(), (std::vector<ChestState> {Claimed, Claimable, Unreached, Unreached}));
    EXPECT_TRUE(prompted("资金+500000  "));
    EXPECT_TRUE(prompted("能量点+500  "));
    EXPECT_EQ(title.updates, updates + 1);
    EXPECT_TRUE(frame.btn_get->enable());
    claim();
    EXPECT_EQ(lastBodyOf(1049)["giftid"].toInt32(), 1);
    EXPECT_EQ(chests(), (std::vector<ChestState> {Claimed, Claimed, Unreached, Unreached}));
    EXPECT_FALSE(frame.btn_get->enable());

    // The world keeps what was claimed: a new showing draws both chests claimed.
    clickButton(rewards::names::livenessClose);
    ASSERT_TRUE(waitFor([&] { return !FacadeCollection::livenessFacade().started(); }, "the close"));
    open();
    EXPECT_EQ(chests(), (std::vector<ChestState> {Claimed, Claimed, Unreached, Unreached}));
    EXPECT_FALSE(popup().btn_get->enable());
}

TEST_F(LivenessRoads, ARefusedClaimMarksNothingAndTheButtonIsBusyUntilTheAnswer)
{
    signIn(R"("1048": )" + state(85, 100) + R"(, "1049": {"sequence": [
        {"reply": {"result": 2}, "fault": {"kind": "delay", "ms": 400}},
        {"reply": {"result": 1, "body": {"rewardDesc": ["一", "二", "三"]}}}]})");
    open();
    EXPECT_EQ(chests(), (std::vector<ChestState> {Claimable, Claimable, Claimable, Unreached}));
    const int updates = title.updates;
    const int before = answers();
    clickButton(rewards::names::livenessClaim);
    // While the claim is out the button is off and a second tap sends nothing.
    EXPECT_FALSE(popup().btn_get->enable());
    quickTap(popup().btn_get.get());
    ASSERT_TRUE(waitFor([&] { return answers() > before && idle(); }, "the refusal"));
    kit.stepFrames(1);
    EXPECT_EQ(countOf(1049), 1u);
    // Refused: nothing marked, nothing said, the same chest asked for again.
    EXPECT_EQ(chests(), (std::vector<ChestState> {Claimable, Claimable, Claimable, Unreached}));
    EXPECT_TRUE(popup().btn_get->enable());
    EXPECT_EQ(title.updates, updates);
    claim();
    EXPECT_EQ(lastBodyOf(1049)["giftid"].toInt32(), 0);
    EXPECT_EQ(chests(), (std::vector<ChestState> {Claimed, Claimable, Claimable, Unreached}));
    // Three texts, three lines in order, each with two blanks after it.
    const auto lines = promptLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
        (std::vector<std::string> {"一  ", "二  ", "三  "}));
}

TEST_F(LivenessRoads, AClaimAnsweredAfterTheCloseStillSpeaksAndRefreshesTheTitleBar)
{
    signIn(R"("1048": )" + state(20, 100)
        + R"(, "1049": {"reply": {"result": 1, "body": {"rewardDesc": ["资金+1"]}},
        "fault": {"kind": "delay", "ms": 600}})");
    open();
    const int updates = title.updates;
    const int before = answers();
    clickButton(rewards::names::livenessClaim);
    quickTap(popup().btn_close.get());
    ASSERT_TRUE(waitFor([&] { return !FacadeCollection::livenessFacade().started(); }, "the close"));
    ASSERT_TRUE(waitFor([&] { return answers() > before && idle(); }, "the late answer"));
    EXPECT_EQ(title.updates, updates + 1);
    EXPECT_TRUE(prompted("资金+1  "));
    // The next showing starts inert and draws its own state.
    open();
    EXPECT_EQ(chests(), (std::vector<ChestState> {Claimable, Unreached, Unreached, Unreached}));
}

TEST_F(LivenessRoads, StatesTheServerGotWrongDrawWhatTheyCan)
{
    struct Case {
        const char* what;
        std::string reply;
        std::vector<ChestState> chests;
        rewards::LivenessBar::Kind bar;
        bool tipOnLast;
    };
    using Kind = rewards::LivenessBar::Kind;
    const Case cases[] = {
        {"no points", state(0, 100), {Unreached, Unreached, Unreached, Unreached}, Kind::None, true},
        {"eight points", state(8, 100), {Unreached, Unreached, Unreached, Unreached}, Kind::Stub, true},
        {"exactly 100", state(100, 100, "true, true, true, false"), {Claimed, Claimed, Claimed, Claimable},
            Kind::Stretched, true},
        {"above 100", state(130, 100, "true, true, true, false"), {Claimed, Claimed, Claimed, Claimable},
            Kind::Stretched, true},
        {"no maximum", state(50, 0), {Claimable, Claimable, Unreached, Unreached}, Kind::None, true},
        {"two gifts only", state(90, 100, "false, false", R"([])", 2),
            {Claimable, Claimable, Unreached, Unreached}, Kind::Stretched, false},
        {"a gift without a reward row",
            R"({"reply": {"result": 1, "body": {"giftList": [{"giftId": 1, "receive": false},
            {"giftId": 2, "receive": false}, {"giftId": 3, "receive": false}, {"giftId": 99, "receive": false}],
            "currentActivity": 100, "maxActivity": 100, "taskList": [{"taskId": 42, "overNum": 1}]}}})",
            {Claimable, Claimable, Claimable, Unreached}, Kind::Stretched, false},
    };
    // One sign-in; each showing asks again and takes the next answer.
    std::string replies;
    for (const Case& c : cases)
        replies += (replies.empty() ? "" : ", ") + c.reply;
    signIn(R"("1048": {"sequence": [)" + replies + "]}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        EXPECT_EQ(chests(), c.chests);
        EXPECT_EQ(popup().bar().kind, c.bar);
        EXPECT_EQ(popup().shp[3]->_obj.isObject(), c.tipOnLast);
        clickButton(rewards::names::livenessClose);
        ASSERT_TRUE(waitFor([&] { return !FacadeCollection::livenessFacade().started(); }, "the close"));
    }
}

TEST_F(LivenessRoads, TaskRowsShowDoneFromTheGoalOnAndGoButtonsLeadToTheirModules)
{
    signIn(R"("1048": )"
        + state(40, 100, "true, false, false, false",
            R"([{"taskId": 2, "overNum": 7}, {"taskId": 4, "overNum": 3}, {"taskId": 6, "overNum": 2},
            {"taskId": 5, "overNum": 5}])"));
    open();
    // Above the goal counts as done: the mark, no button, the done colour.
    EXPECT_TRUE(row(0).done());
    EXPECT_EQ(row(0).txt_num->text(), "7/5");
    EXPECT_EQ(row(0).txt_message->textColor(), 0xD24702u);
    EXPECT_FALSE(row(0).btn_page->working());
    quickTap(row(0).btn_page.get());
    kit.stepFrames(2);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(row(1).done());
    EXPECT_EQ(row(1).txt_message->textColor(), 0x575757u);
    EXPECT_FALSE(row(2).btn_page->visible()); // "a"
    // Task 4's "设施" leads to the stadium: the pop-up and the main screen close.
    ASSERT_TRUE(kit.click(row(1).btn_page.get()));
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::stadiumFacade().started(); }, "the stadium"));
    EXPECT_FALSE(FacadeCollection::livenessFacade().started());
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_EQ(popup().parent(), nullptr);
}

TEST_F(LivenessRoads, TheBannerCrossFadesWhileShownAndRestsWhileHidden)
{
    signIn(R"("1048": )" + state(20, 100));
    open();
    rewards::LEDplay& banner = *popup().LED;
    EXPECT_EQ(banner.currNum(), 0u);
    EXPECT_TRUE(banner.running());
    // 3 s out (the next page comes in below 0.3), 3 s in: the second page is current.
    kit.advanceMs(6200);
    EXPECT_EQ(banner.currNum(), 1u);
    EXPECT_DOUBLE_EQ(banner.bmpArr()[1]->alpha(), 1);
    // Page button 1 shows the first page at once.
    ASSERT_TRUE(kit.click(banner.btnArr()[0].get()));
    EXPECT_EQ(banner.currNum(), 0u);
    EXPECT_DOUBLE_EQ(banner.bmpArr()[0]->alpha(), 1);
    // Closed during the pause: nothing changes while hidden.
    clickButton(rewards::names::livenessClose);
    ASSERT_TRUE(waitFor([&] { return !FacadeCollection::livenessFacade().started(); }, "the close"));
    EXPECT_FALSE(banner.running());
    kit.advanceMs(20000);
    EXPECT_EQ(banner.currNum(), 0u);
    EXPECT_DOUBLE_EQ(banner.bmpArr()[0]->alpha(), 1);
    // Shown again: the current page starts to fade at once.
    open();
    kit.advanceMs(1500);
    EXPECT_LT(banner.bmpArr()[0]->alpha(), 1);
}

TEST_F(LivenessRoads, ScreenshotOfThePopUp)
{
    signIn(kWorld, 2, "", false);
    open();
    ASSERT_TRUE(waitFor(
        [&] {
            for (const auto& cell : popup().fix->listElementArr)
                if (!static_cast<rewards::LivenessElements&>(*cell).bmp_logo->bitmapData())
                    return false;
            return idle();
        },
        "the task logos"));
    kit.stepFrames(2);
    shot("rewards_liveness.png");
}

} // namespace
