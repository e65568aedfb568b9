// The shortcut bar end to end on the family test kit: signed in as demo01
// (or on the web road), its buttons laid out per channel and opening their
// modules, and the online reward's count-down, pop-up and claim against
// scenarios of their own and the demo world.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/mainscreen/MainInterfaceFacade.h"
#include "modules/mainscreen/MainKuoZhanFrame.h"
#include "modules/mainscreen/OnLineFrame.h"
#include "modules/mainscreen/names.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mainscreen::MainKuoZhanFrame;
using mainscreen::OnLineFrame;
using shell::FacadeCollection;

struct SettingsRecord : shell::calls::Settings {
    std::vector<std::string> actions;
    void start(std::string_view action) override { actions.emplace_back(action); }
};

// Signs in demo01 (own account) or web-demo (open id); REQUESTS adds the
// bar's replies.
std::string scenario(const std::string& requests)
{
    return R"({"accounts": [{"username": "demo01", "password": "demo01", "club": "示范队"},
        {"openid": "web-demo", "club": "网页队"}], "requests": {
        "15": {"handler": "signIn"}, "1050": {"handler": "signInOpenId"},
        "1044": {"reply": {"result": 1, "body": {"receive": false}}},
        "2002": {"handler": "clubSummary"}, "3113": {"handler": "energyTopUp"},
        "3070": {"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}},
        "3050": {"handler": "shopList"}, "21": {"handler": "vipState"},
        "2009": {"handler": "firstChargeState"})"
        + (requests.empty() ? "" : ", " + requests) + "}}";
}

std::string stateReply(double ms, const std::string& desc1 = "")
{
    return R"({"reply": {"result": 1, "body": {"nextGetRewardTime": )" + std::to_string(ms)
        + R"(, "onlineRewardDesc1": ")" + desc1 + R"(", "onlineRewardDesc2": ""}}})";
}

class ShortcutBarRoads : public e2e::FamilyTest {
protected:
    // Signed in on channel TERRACE (1 the own-account road, else the web's
    // open id) to the main screen with its bar.
    void toMainScreen(const std::string& requests, int terrace = 1)
    {
        if (terrace == 1) {
            start(scenario(requests), 0, 1);
            ASSERT_TRUE(waitFor([&] { return kit.findByName("LoginFrame") && !kit.findByName("LoadFrame"); },
                "the sign-in screen"));
            typeInto("txt_name", "demo01");
            typeInto("txt_password", "demo01");
            clickButton("btn_login");
        } else {
            start(scenario(requests), 0, terrace, {"--openid=web-demo"});
        }
        wiring->context().calls.provide<shell::calls::Settings>(&settings);
        ASSERT_TRUE(waitFor([&] { return barShown() && idle(); }, "the main screen with its bar"));
        kit.stepFrames(1);
    }

    MainKuoZhanFrame* bar()
    {
        auto* facade
            = dynamic_cast<mainscreen::MainInterfaceFacade*>(&FacadeCollection::mainInterFaceFacade());
        return facade ? facade->bar().get() : nullptr;
    }
    bool barShown() { return bar() && bar()->stage(); }
    ui::Button* button(std::string_view skin) { return bar()->button(skin); }
    std::string label() { return bar()->onlineLabel->text(); }
    OnLineFrame* popup() { return find<OnLineFrame>(mainscreen::names::onlinePopup); }
    bool popupShown() { return popup() && popup()->stage(); }
    void tapOnline()
    {
        kit.click(button(mainscreen::kOnlineSkin));
        settle();
    }

    SettingsRecord settings;
};

struct LayoutCase {
    int terrace;
    bool roadIcon; // the reply to 30
    std::vector<std::string_view> skins;
};

class ShortcutBarLayout : public ShortcutBarRoads, public ::testing::WithParamInterface<LayoutCase> { };

TEST_P(ShortcutBarLayout, TheButtonsStandPerChannelAndCloseTheGapOfThoseTakenOut)
{
    const LayoutCase& c = GetParam();
    toMainScreen(R"("30": {"reply": {"result": 1, "body": {"showRoadIcon": )"
            + std::string(c.roadIcon ? "true" : "false") + R"(}}}, "3073": )" + stateReply(60000),
        c.terrace);
    std::vector<std::string_view> shown;
    for (const auto& control : bar()->ConList->controls())
        shown.push_back(control->name());
    EXPECT_EQ(shown, c.skins);
    // From the right, 81 px apart, the eleventh under the first.
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i]);
        auto* at = button(shown[i]);
        EXPECT_EQ(at->x(), i < 10 ? 830 - double(i) * 81 : 830);
        EXPECT_EQ(at->y(), i < 10 ? 80 : 165);
        EXPECT_TRUE(at->visible());
    }
    EXPECT_EQ(button("xinshou1")->visible(), c.roadIcon);
    EXPECT_EQ(button("huodong2")->x(), 15);
    EXPECT_EQ(button("huodong2")->y(), 80);
    EXPECT_EQ(button("shezhi")->x(), 20);
    EXPECT_EQ(button("shezhi")->y(), 574);
    EXPECT_EQ(bar()->onlineLabel->x(), button("oline")->x() + 5);
    EXPECT_EQ(bar()->onlineLabel->y(), 145);
}

INSTANTIATE_TEST_SUITE_P(Channels, ShortcutBarLayout,
    ::testing::Values(
        // Eleven buttons: the first charge stands in the second row, under the seven-day road.
        LayoutCase {0, true,
            {"xinshou1", "Message", "Shang_Cheng", "Glimra", "yaoqing", "liveness", "loginaward", "paihang",
                "vip", "oline", "shouchong1"}},
        // Once the seven-day road is over, all ten fit the first row.
        LayoutCase {0, false,
            {"Message", "Shang_Cheng", "Glimra", "yaoqing", "liveness", "loginaward", "paihang", "vip",
                "oline", "shouchong1"}},
        LayoutCase {2, true,
            {"xinshou1", "Message", "Shang_Cheng", "yaoqing", "liveness", "loginaward", "paihang", "vip",
                "oline", "shouchong1"}},
        LayoutCase {1, true,
            {"xinshou1", "Message", "Shang_Cheng", "liveness", "loginaward", "paihang", "vip", "oline",
                "shouchong1"}}));

TEST_F(ShortcutBarRoads, EachButtonOpensItsModuleClosingTheMainScreenOnlyForSome)
{
    // The reward pop-ups and the message centre the bar opens ask for their state as they show.
    toMainScreen(R"("30": {"reply": {"result": 1, "body": {"showRoadIcon": true}}},
        "3001": {"reply": {"result": 1, "body": []}},
        "3150": {"handler": "sevenDay"}, "25": {"handler": "glimraState"}, "1048": {"handler": "livenessState"},
        "1056": {"handler": "activityList"}, "1057": {"handler": "activityDetail"},
        "3120": {"handler": "inviteState"}, "1036": {"handler": "rankWorld"}, "3073": )"
            + stateReply(60000),
        0);
    std::vector<mainscreen::BarButton> all = bar()->entries();
    all.push_back(mainscreen::kActivitiesButton);
    all.push_back(mainscreen::kSettingsButton);
    for (const auto& entry : all) {
        if (entry.skin == mainscreen::kOnlineSkin)
            continue;
        SCOPED_TRACE(entry.skin);
        shell::Facade* module = FacadeCollection::byField(entry.opens);
        ASSERT_NE(module, nullptr);
        kit.click(button(entry.skin));
        ASSERT_TRUE(waitFor([&] { return module->started() && idle(); }, "the button's module"));
        EXPECT_EQ(FacadeCollection::mainInterFaceFacade().started(), !entry.closesMainScreen);
        // Back to the main screen; the rankings have no case in closerFacade, their back disposes them.
        if (entry.opens == "paihangbang")
            module->dispose();
        else
            FacadeCollection::closerFacade(module->id());
        if (entry.closesMainScreen)
            FacadeCollection::startFacade(FacadeCollection::mainInterFaceFacade().id());
        ASSERT_TRUE(waitFor([&] { return barShown() && idle(); }, "the main screen again"));
    }
    // The settings open on their system page.
    EXPECT_EQ(settings.actions, (std::vector<std::string> {"shezhi"}));
}

TEST_F(ShortcutBarRoads, TheCountDownShowsTheServersWholeSecondsAndOnlyThenOpensThePopUp)
{
    toMainScreen(R"("30": {"reply": {"result": 1, "body": {"showRoadIcon": true}}},
        "3073": )"
        + stateReply(5000, "小型体力药剂×2") + R"(,
        "3076": {"reply": {"result": 1, "body": {
            "onlineRewardList": [{"name": "小型体力药剂", "num": 2, "icon": "Strength1.png"},
                {"name": "2倍经验卡", "num": 1, "icon": "EXP2.png"}, {"name": "多余", "num": 9, "icon": "x.png"}],
            "nextOnlineRewardList": []}}})");
    // The reply's five seconds, then one less each second; claimable once they are up.
    EXPECT_EQ(label(), "00:00:05");
    for (const char* expected : {"00:00:04", "00:00:03", "00:00:02", "00:00:01"}) {
        tapOnline(); // too early: nothing opens, nothing is asked
        EXPECT_FALSE(popupShown());
        kit.advanceMs(1000 - 900);
        EXPECT_EQ(label(), expected);
    }
    EXPECT_EQ(countOf(3076), 0u);
    kit.advanceMs(1000);
    EXPECT_EQ(label(), "可领取");

    tapOnline();
    ASSERT_TRUE(waitFor([&] { return popupShown() && idle(); }, "the online pop-up"));
    EXPECT_EQ(countOf(3076), 1u);
    EXPECT_FALSE(bar()->tip->visible()); // the pointer over the button no longer shows it
    EXPECT_TRUE(popup()->btn_lingqu->enable());
    // The first two of the claimable reward, nothing next.
    EXPECT_EQ(popup()->nowList->length(), 2);
    EXPECT_EQ(popup()->nextList->length(), 0);
    EXPECT_EQ(popup()->nextEmpty->text(), "无");
    EXPECT_NE(kit.findByText("小型体力药剂\n×2"), nullptr);
    EXPECT_EQ(kit.findByText("多余\n×9"), nullptr);
    kit.stepFrames(2);
    shot("shortcut_bar_online_popup.png");
    clickButton(mainscreen::names::popupClose);
    EXPECT_FALSE(popupShown());
}

TEST_F(ShortcutBarRoads, AClaimFloatsTheRewardsAndStartsTheNextWaitARefusalKeepsThePopUp)
{
    toMainScreen(R"("30": {"reply": {"result": 1, "body": {"showRoadIcon": true}}},
        "3073": )"
        + stateReply(0) + R"(,
        "3076": {"reply": {"result": 1, "body": {"onlineRewardList": [{"name": "小型体力药剂", "num": 2, "icon": "Strength1.png"}],
            "nextOnlineRewardList": [{"name": "250W资金包", "num": 1, "icon": "FUNDpackage.png"}]}}},
        "3074": {"sequence": [
            {"reply": {"result": 2, "body": {"nextGetRewardTime": 0}}},
            {"reply": {"result": 1, "body": {"nextGetRewardTime": 3000,
                "onlineRewardDesc1": "小型体力药剂×2", "onlineRewardDesc2": "", "onlineRewardDesc3": "金币×5",
                "nextRewardDesc1": "250W资金包×1", "nextRewardDesc2": ""}}}]})");
    EXPECT_EQ(label(), "可领取"); // a zero wait: claimable at once, no count-down
    tapOnline();
    ASSERT_TRUE(waitFor([&] { return popupShown() && idle(); }, "the online pop-up"));
    EXPECT_EQ(popup()->nextEmpty->text(), "");
    OnLineFrame* shown = popup();

    clickButton(mainscreen::names::claimButton); // refused
    ASSERT_TRUE(waitFor([&] { return countOf(3074) == 1 && idle(); }, "the refusal"));
    EXPECT_TRUE(popupShown());
    EXPECT_TRUE(popup()->btn_lingqu->enable());
    EXPECT_TRUE(promptLines().empty());

    clickButton(mainscreen::names::claimButton);
    ASSERT_TRUE(waitFor([&] { return !popupShown() && idle(); }, "the claim"));
    EXPECT_EQ(promptLines(), (std::vector<std::string> {"小型体力药剂×2", "金币×5"}));
    EXPECT_EQ(label(), "00:00:03");
    EXPECT_FALSE(shown->btn_lingqu->enable());

    // The tip tells the next reward.
    kit.moveTo(button("oline")->x() + 30, button("oline")->y() + 30);
    kit.stepFrames(1);
    EXPECT_TRUE(bar()->tip->visible());
    EXPECT_NE(bar()->tip->field()->text().find("250W资金包×1"), std::string::npos);
    EXPECT_EQ(bar()->tip->field()->text().find("在线奖励:"), 0u);
}

TEST_F(ShortcutBarRoads, TheLastClaimTakesTheButtonOutAndANewSeriesPutsItBackInItsPlace)
{
    toMainScreen(R"("30": {"reply": {"result": 1, "body": {"showRoadIcon": true}}},
        "3073": {"sequence": [)"
            + stateReply(0) + ", " + stateReply(8000) + R"(]},
        "3076": {"reply": {"result": 1, "body": {"onlineRewardList": [], "nextOnlineRewardList": []}}},
        "3074": {"reply": {"result": 1, "body": {"nextGetRewardTime": -1, "onlineRewardDesc1": "金币×9"}}})",
        2);
    const double onlineX = button("oline")->x();
    tapOnline();
    ASSERT_TRUE(waitFor([&] { return popupShown() && idle(); }, "the online pop-up"));
    clickButton(mainscreen::names::claimButton);
    ASSERT_TRUE(waitFor([&] { return !popupShown() && idle(); }, "the last claim"));
    EXPECT_EQ(promptLines(), (std::vector<std::string> {"金币×9"}));
    EXPECT_FALSE(button("oline")->visible());
    EXPECT_FALSE(bar()->onlineLabel->visible());
    EXPECT_FALSE(bar()->inBar("oline"));
    EXPECT_EQ(button("shouchong1")->x(), onlineX); // the first charge moved into its place

    // Back on the main screen the server offers a new series: the button is
    // in its own place again and the first charge beside it.
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::mainInterFaceFacade().id());
    ASSERT_TRUE(waitFor([&] { return barShown() && idle(); }, "the main screen again"));
    EXPECT_EQ(countOf(30), 2u);
    EXPECT_EQ(countOf(3073), 2u);
    EXPECT_TRUE(button("oline")->visible());
    EXPECT_EQ(button("oline")->x(), onlineX);
    EXPECT_EQ(button("shouchong1")->x(), onlineX - 81);
    EXPECT_EQ(label(), "00:00:08");
}

TEST_F(ShortcutBarRoads, AShowingStartsBlankUntilItsStateAndARefusedStateChangesNothing)
{
    toMainScreen(R"("30": {"reply": {"result": 1, "body": {"showRoadIcon": true}}},
        "3073": {"sequence": [)"
        + stateReply(60000) + R"(,
            {"reply": {"result": 1, "body": {"nextGetRewardTime": 4000}}, "fault": {"kind": "delay", "ms": 300}},
            {"reply": {"result": 7, "body": {"nextGetRewardTime": 0}}}]})");
    EXPECT_EQ(label(), "00:01:00");
    // Away and back: the old count-down goes on, but until this showing's
    // state answers its steps write nothing, and nothing opens.
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::mainInterFaceFacade().id());
    ASSERT_TRUE(waitFor([&] { return barShown(); }, "the main screen again"));
    kit.advanceMs(1000);
    EXPECT_EQ(label(), "");
    ASSERT_TRUE(waitFor([&] { return countOf(3073) == 2 && idle(); }, "the new state"));
    EXPECT_EQ(label(), "00:00:04");

    // A refused state leaves the count-down as it runs.
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::mainInterFaceFacade().id());
    ASSERT_TRUE(waitFor([&] { return barShown() && countOf(3073) == 3 && idle(); }, "the refusal"));
    EXPECT_EQ(label(), "");
    tapOnline();
    EXPECT_FALSE(popupShown());
}

TEST_F(ShortcutBarRoads, TheDemoWorldsFirstOnlineGiftIsSecondsAway)
{
    std::ifstream file(e2e::demoScenarioPath());
    const std::string demo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    start(demo, 0, 1);
    ASSERT_TRUE(waitFor(
        [&] { return kit.findByName("LoginFrame") && !kit.findByName("LoadFrame"); }, "the sign-in screen"));
    typeInto("txt_name", "demo01");
    typeInto("txt_password", "demo01");
    clickButton("btn_login");
    ASSERT_TRUE(waitFor([&] { return barShown() && idle(); }, "the main screen"));
    // The first gift a few seconds off, as the server counts them.
    const std::string first = label();
    EXPECT_TRUE(first == "00:00:10" || first == "00:00:09") << first;
    tapOnline();
    EXPECT_FALSE(popupShown());

    // Screenshots of the bar with its count-down, and of the pop-up.
    kit.stepFrames(2);
    shot("shortcut_bar.png");
}

} // namespace
