// The title bar's roads end to end on the family test kit: the real client
// on a headless stage with a fake clock, against the stand-in server's
// handlers, signing in on the web road (open id) so the bar comes up by itself.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/title/TitleFrame.h"
#include "modules/title/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/AlertSWF.h"
#include "ui/components/ScreenParts.h"
#include "ui/pictures/MxBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using shell::FacadeCollection;
using shell::GameConfig;

// The demo world's handlers, the starting club "网页队" of open id web-demo
// (its missions strip beside the bar), and an announcement with every summary.
constexpr const char* kWorld = R"({
  "accounts": [{"openid": "web-demo", "club": "网页队"}, {"openid": "web-two", "club": "第二队"}],
  "requests": {
    "1050": {"handler": "signInOpenId"}, "2005": {"handler": "rechargeOffers"},
    "1044": {"reply": {"result": 1, "body": {"receive": false}}},
    "3070": {"handler": "taskList"},
    "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"},
    "3020": {"handler": "signList"},
    "2002": {"handler": "clubSummary", "params": {
      "messageInfo": {"content": "今晚八点服务器维护", "lastTime": 20000, "boradNum": 1, "color": 16768614,
                      "spacingTime": 5}}},
    "3113": {"handler": "energyTopUp", "params": {"periodSeconds": 0}}
  }
})";

// A summary reply of the title bar's shape.
std::string summaryReply(int level, int funds, int exp, const std::string& extra = "")
{
    return R"({"result": 1, "body": {"teamName": "老虎队", "badge": "teamLogo2.png", "level": )"
        + std::to_string(level) + R"(, "exp": )" + std::to_string(exp)
        + R"(, "expmax": 1000, "coin": "20", "bindCoin": 5, "coin2": ")" + std::to_string(funds)
        + R"(", "coin3": 800, "coin3max": 2000, "comprehensivepower": 1500, "vip": 2, "giftVip": false)"
        + extra + "}}";
}

// A scenario signing in web-demo whose summaries are STEPS, in turn.
std::string withSummaries(const std::vector<std::string>& steps)
{
    std::string sequence;
    for (const auto& step : steps)
        sequence += (sequence.empty() ? "" : ", ") + std::string(R"({"reply": )") + step + "}";
    return R"({"accounts": [{"openid": "web-demo", "club": "网页队"}], "requests": {
        "1050": {"handler": "signInOpenId"}, "1044": {"reply": {"result": 1, "body": {"receive": false}}},
        "3113": {"reply": {"result": 2, "body": null}}, "3070": {"handler": "taskList"},
        "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"},
        "2002": {"sequence": [)"
        + sequence + "]}}}";
}

class TitleRoads : public e2e::FamilyTest {
protected:
    void TearDown() override
    {
        m_added.reset();
        FamilyTest::TearDown();
    }

    // Starts against SCENARIO as open id OPENID and waits for the bar's first summary.
    void signIn(const std::string& scenario, int client, const std::string& openid = "web-demo")
    {
        start(scenario, client, 0, {"--openid=" + openid});
        ASSERT_TRUE(waitFor([&] { return drawn() && !busy(); }, "the title bar's first summary"));
        // Every animation pop-up that shows, by kind.
        m_added = shell::Application::interese()->popUpLayer()->addEventListener<platform::Event>(
            platform::Event::ADDED, [this](platform::Event& event) {
                if (auto* clip = dynamic_cast<ui::AlertSWF*>(event.target()))
                    played.push_back(clip->stype);
            });
    }
    title::TitleFrame* bar() { return find<title::TitleFrame>(title::names::frame); }
    // A call is out: the busy display (the web's, a phone's) lies over everything.
    bool busy()
    {
        const auto& layer = *shell::Application::interese()->popUpLayer();
        return layer.getChildByName("loadingIndicator") || layer.getChildByName("picloading");
    }
    bool drawn()
    {
        return FacadeCollection::titleFacade().started() && bar() && !bar()->txt_teamName->text().empty();
    }
    std::string text(std::string_view name)
    {
        auto* field = find<platform::display::TextField>(name);
        return field ? field->text() : "<none>";
    }
    void update() { wiring->context().calls.titleBar().update(); }
    // Asks for the summary again and waits for it to be drawn.
    void updateAndWait()
    {
        const size_t before = countOf(2002);
        update();
        waitFor([&] { return countOf(2002) > before && !busy(); }, "the summary drawn");
    }
    void press(std::string_view name) { kit.click(kit.require(name)); }
    // The signing market's tile on the main screen, to the market.
    void openSigning()
    {
        press("qianyue");
        ASSERT_TRUE(
            waitFor([&] { return FacadeCollection::signFacade().started() && !busy(); }, "the signing"));
        kit.advanceMs(100);
    }
    // The help button, once its picture has come.
    void pressHelp()
    {
        ASSERT_TRUE(waitFor([&] { return bar()->btn_bangzhu->width() > 0; }, "the help button's picture"));
        press(title::names::helpButton);
    }

    std::vector<std::string> played;
    platform::ListenerToken m_added;
};

TEST_F(TitleRoads, TheClubLandsUnderItsSummaryAndTheEnergyPeriodTopsItUp)
{
    signIn(kWorld, 0);
    EXPECT_EQ(text(title::names::teamName), "网页队");
    EXPECT_EQ(text(title::names::fund), "20,000");
    EXPECT_EQ(text(title::names::gold), "30");
    EXPECT_EQ(text(title::names::bindGold), "0");
    EXPECT_EQ(text(title::names::exp), "0/200");
    EXPECT_EQ(text(title::names::caption), "主页");
    EXPECT_EQ(bar()->level->shown(), "1");
    EXPECT_TRUE(bar()->txt_countDown->visible());
    EXPECT_TRUE(bar()->marquee->visible());
    EXPECT_EQ(bar()->marquee->text()->text(), "今晚八点服务器维护");
    EXPECT_EQ(wiring->context().calls.titleBar().level(), 1);
    // The top-up asked for at the start applied (this world tops up at every
    // ask), so the summary came again.
    ASSERT_TRUE(
        waitFor([&] { return text(title::names::energy) == "1,050" && !busy(); }, "the first top-up"));
    EXPECT_EQ(countOf(3113), 1u);
    EXPECT_EQ(countOf(2002), 2u);
    ASSERT_TRUE(shell::UserConfig::userDate.has_value());
    EXPECT_EQ(shell::UserConfig::userDate->NLdian, 1050);

    // Five minutes on (the configuration has no UpTime): the next top-up.
    kit.advanceMs(300100);
    ASSERT_TRUE(waitFor([&] { return text(title::names::energy) == "1,100"; }, "the next top-up"));
    EXPECT_EQ(countOf(3113), 2u);
    EXPECT_EQ(countOf(2002), 3u);
    // "04:59/+50" or so: the next top-up's wait, then what it brings.
    const std::string wait = text(title::names::countDown);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    EXPECT_TRUE(wait.size() == 9 && wait[0] == '0' && (wait[1] == '4' || wait[1] == '5') && wait[2] == ':'
        && digit(wait[3]) && digit(wait[4]) && wait.substr(5) == "/+50")
        << wait;
    // The caption follows the screen in front.
    wiring->context().calls.titleBar().changStatus("体育场");
    EXPECT_EQ(text(title::names::caption), "体育场");
}

// The README's road: demo01 through the sign-in screen of the own-account
// edition to the main screen, under the bar and its summary.
TEST_F(TitleRoads, Demo01LandsOnTheMainScreenUnderTheBar)
{
    std::ifstream file(e2e::demoScenarioPath());
    start(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), 0, 1);
    ASSERT_TRUE(waitFor(
        [&] { return kit.findByName("LoginFrame") && !kit.findByName("LoadFrame"); }, "the sign-in screen"));
    typeInto("txt_name", "demo01");
    typeInto("txt_password", "demo01");
    clickButton("btn_login");
    ASSERT_TRUE(waitFor([&] { return drawn() && kit.findByName("MainInterfaceFrame") && idle(); },
        "the main screen under the bar"));
    kit.stepFrames(2);

    // The bar on the title layer, above the main screen's layer, with this club's figures.
    const auto& root = *shell::Application::interese();
    EXPECT_EQ(bar()->parent(), root.titleFrame().get());
    EXPECT_GT(root.getChildIndex(root.titleFrame().get()), root.getChildIndex(root.mainFrame().get()));
    EXPECT_EQ(text(title::names::teamName), "示范队");
    // The main screen set its caption before the bar was started, so the bar
    // shows its first caption until the main screen is shown again.
    EXPECT_EQ(text(title::names::caption), "主页");
    // The summary kept for the other families, and the level they read.
    ASSERT_TRUE(shell::UserConfig::userDate.has_value());
    EXPECT_GT(shell::UserConfig::userDate->level, 0);
    EXPECT_EQ(wiring->context().calls.titleBar().level(), shell::UserConfig::userDate->level);
    const auto codes = gatewayCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 2002u), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 3113u), 1);

    openSigning();
    press("btn_back");
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); },
        "the main screen again"));
    EXPECT_EQ(text(title::names::caption), "主界面");

    waitFor([&] { return bar()->badge->bitmapData() != nullptr; }, "the badge");
    kit.advanceMs(3000);
    kit.stepFrames(2);
    shot("title_main.png");
}

TEST_F(TitleRoads, TheRechargeButtonOnTheWeb)
{
    signIn(kWorld, 0);
    shell::PublicGameConfig::serverid = "s7";
    GameConfig::buyDialogToken = platform::Secret("Tq7Wz2Rk");
    page.isAvailable = true;
    const size_t pageCalls = page.calls().size();
    press(title::names::rechargeButton);
    kit.advanceMs(100);
    ASSERT_EQ(page.calls().size(), pageCalls + 1);
    EXPECT_EQ(page.calls().back(), R"(dialogBuy("web-demo", "s7", "Tq7Wz2Rk"))");
    EXPECT_FALSE(FacadeCollection::chongzhi().started());

    GameConfig::shoufei = 1;
    press(title::names::rechargeButton);
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::chongzhi().started(); }, "the recharge screen"));
    EXPECT_EQ(page.calls().size(), pageCalls + 1);
}

TEST_F(TitleRoads, TheRechargeButtonOnAPhoneByPaymentSwitchAndAccount)
{
    signIn(kWorld, 1);
    struct Case {
        int shoufei;
        std::optional<std::string> kuaike;
        const char* notice; // none: the recharge screen
    };
    const Case cases[] = {
        {1, "2", "充值尚未开启"},
        {2, "2", "充值尚未开启"}, // neither open nor closed: closed
        {0, "2", nullptr},
        {0, "1", "游客无法开启充值，请绑定账号"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shoufei);
        GameConfig::shoufei = c.shoufei;
        shell::UserConfig::kuaike = c.kuaike;
        FacadeCollection::chongzhi().dispose();
        press(title::names::rechargeButton);
        kit.advanceMs(100);
        if (!c.notice) {
            // The screen asks for its offers: wait for the answer before the next tap.
            EXPECT_TRUE(waitFor(
                [&] { return FacadeCollection::chongzhi().started() && idle(); }, "the recharge screen"));
            continue;
        }
        ASSERT_NE(box(c.notice), nullptr);
        EXPECT_FALSE(FacadeCollection::chongzhi().started());
        if (std::string_view(c.notice).find("绑定") != std::string_view::npos) {
            shot("title_guest_notice.png");
        }
        kit.click(box(c.notice)->btn_ok.get());
        kit.advanceMs(100);
        EXPECT_EQ(box(c.notice), nullptr);
    }
    // The guest's notice led to the settings.
    EXPECT_TRUE(waitFor([&] { return FacadeCollection::shezhiFacade().started(); }, "the settings"));
    EXPECT_TRUE(page.calls().empty() || page.calls().back().find("dialogBuy") == std::string::npos);
}

TEST_F(TitleRoads, TheHelpOfTheScreenInFrontPagesWithItsLineBreaks)
{
    signIn(kWorld, 0);
    ASSERT_NE(bar(), nullptr);
    EXPECT_FALSE(bar()->btn_bangzhu->visible()); // the main screen came before the bar
    openSigning();
    ASSERT_TRUE(bar()->btn_bangzhu->visible());
    pressHelp();
    kit.stepFrames(2);
    auto* help = find<title::bangZhuFrame>(title::names::help);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->stage(), nullptr);
    EXPECT_EQ(text(title::names::helpTitle), "签约帮助");
    EXPECT_EQ(help->pageBar->pageText()->text(), "1 / 2");
    EXPECT_NE(help->txt_body->text().find("签下球员。\n刷新"), std::string::npos) << help->txt_body->text();
    kit.click(help->pageBar->nextButton().get());
    EXPECT_EQ(help->pageBar->pageText()->text(), "2 / 2");
    EXPECT_EQ(help->txt_body->text(), "签下的球员会进入你的阵容。");
    press(title::names::helpClose);
    EXPECT_EQ(help->parent(), nullptr);

    // Back on the main screen the help goes: the friend drawer and the
    // missions, started after it, have none.
    press("btn_back");
    ASSERT_TRUE(
        waitFor([&] { return FacadeCollection::mainInterFaceFacade().started(); }, "the main screen"));
    EXPECT_FALSE(bar()->btn_bangzhu->visible());
}

TEST_F(TitleRoads, RisesAreGreetedAndALevelUpWaitsForTheMissionAnimation)
{
    signIn(withSummaries({summaryReply(1, 500, 300), summaryReply(1, 600, 300), summaryReply(2, 600, 100),
               summaryReply(3, 600, 100), summaryReply(4, 600, 100)}),
        0);
    EXPECT_TRUE(played.empty());
    updateAndWait(); // funds up
    ASSERT_TRUE(waitFor([&] { return played.size() == 1; }, "the funds animation"));
    EXPECT_EQ(played, (std::vector<std::string> {"zijin"}));
    updateAndWait(); // a level up, experience down
    ASSERT_TRUE(waitFor([&] { return played.size() == 3; }, "the level-up animations"));
    std::sort(played.begin() + 1, played.end()); // each clip shows once it has loaded
    EXPECT_EQ(played, (std::vector<std::string> {"zijin", "exp", "upgrade"}));

    // A mission's animation on the layer holds the greeting back until it
    // is gone, also when another pop-up sweeps it away.
    played.clear();
    ui::AlertManager::showGifAlert("task");
    ASSERT_TRUE(waitFor([&] { return played.size() == 1; }, "the mission animation"));
    updateAndWait();
    kit.advanceMs(100);
    EXPECT_EQ(played, (std::vector<std::string> {"task"}));
    ui::AlertManager::showAlertMessage("领取成功");
    shell::Application::interese()->popupManager().removeAllPopUp();
    ASSERT_TRUE(waitFor([&] { return played.size() == 2; }, "the held level-up"));
    EXPECT_EQ(played.back(), "upgrade");
}

TEST_F(TitleRoads, TheWebSharesWhatTheSummaryNamesAndAPhoneDoesNot)
{
    const std::string share = R"(, "openPanlResult": {"causeId": 1001, "userUUid": "u0001", "eneUUid": ""})";
    const std::string unknown = R"(, "openPanlResult": {"causeId": 424242, "userUUid": "u0001"})";
    signIn(withSummaries({summaryReply(1, 500, 300, share), summaryReply(1, 700, 300, unknown)}), 0);
    ASSERT_FALSE(page.calls().empty());
    EXPECT_EQ(page.calls().back(), R"(invite("u0001"))");
    const size_t calls = page.calls().size();
    updateAndWait();
    EXPECT_EQ(page.calls().size(), calls); // an id the table lacks: nothing...
    EXPECT_EQ(text(title::names::fund), "700"); // ...and the bar is drawn all the same
}

TEST_F(TitleRoads, APhoneNeverShares)
{
    const std::string share = R"(, "openPanlResult": {"causeId": 1001, "userUUid": "u0001"})";
    signIn(withSummaries({summaryReply(1, 500, 300, share)}), 1);
    for (const auto& call : page.calls())
        EXPECT_EQ(call.find("invite"), std::string::npos) << call;
}

TEST_F(TitleRoads, ARestartForgetsTheLastClubAndItsAnnouncement)
{
    const std::string news
        = R"(, "messageInfo": {"content": "旧公告", "lastTime": 60000, "boradNum": 0, "spacingTime": 3})";
    signIn(withSummaries({summaryReply(5, 500, 300, news), summaryReply(9, 90000, 900)}), 0);
    title::TitleFrame* shown = bar();
    EXPECT_TRUE(shown->marquee->running());
    ui::restartClient();
    kit.advanceMs(100);
    EXPECT_EQ(bar(), nullptr); // off the stage with its module
    EXPECT_FALSE(shown->marquee->running());
    EXPECT_EQ(wiring->context().calls.titleBar().level(), 0);
    ASSERT_TRUE(
        waitFor([&] { return drawn() && text(title::names::fund) == "90,000"; }, "the next session's bar"));
    kit.advanceMs(200);
    EXPECT_TRUE(played.empty()) << played.front();
    EXPECT_FALSE(bar()->marquee->running());
}

TEST_F(TitleRoads, AnAccountSwitchOnAChannelBuildRestarts)
{
    signIn(kWorld, 0);
    platform::Value status = platform::Value::object();
    status.set("code", "SomethingElse");
    shell::EventBus::dispatchEvent("AneDis", status);
    kit.advanceMs(100);
    EXPECT_TRUE(FacadeCollection::titleFacade().started());
    status.set("code", "HelvorAccountManagementFunction");
    shell::EventBus::dispatchEvent("AneDis", status);
    kit.advanceMs(100);
    EXPECT_FALSE(FacadeCollection::titleFacade().started() && countOf(1050) == 1);
    ASSERT_TRUE(waitFor([&] { return countOf(1050) == 2 && drawn(); }, "the new sign-in"));
}

// Pictures of the bar for people to look at (not compared).
TEST_F(TitleRoads, ScreenshotsOfTheBar)
{
    signIn(kWorld, 0);
    kit.advanceMs(3000); // the announcement has scrolled a little
    kit.stepFrames(2);
    shot("title_bar.png");

    // The tip of the funds.
    const auto spot = platform::testkit::ScreenKit::centreOf(*bar()->hotSpots[0]);
    kit.moveTo(spot.x, spot.y);
    kit.stepFrames(2);
    shot("title_bar_tip.png");
    kit.moveTo(480, 400);

    openSigning();
    pressHelp();
    kit.stepFrames(2);
    shot("title_help.png");
    press(title::names::helpClose);
}

TEST_F(TitleRoads, ScreenshotOfAFullBar)
{
    const std::string full
        = R"({"result": 1, "body": {"teamName": "满格队", "badge": "teamLogo5.png", "level": 128,
        "exp": 999, "expmax": 1000, "coin": "1234567", "bindCoin": 8888, "coin2": "98765432", "coin3": 12000,
        "coin3max": 10000, "comprehensivepower": 98765, "vip": 10, "giftVip": true}})";
    signIn(withSummaries({full}), 0);
    EXPECT_FALSE(bar()->txt_countDown->visible());
    waitFor([&] { return bar()->badge->bitmapData() != nullptr; }, "the badge");
    kit.stepFrames(2);
    shot("title_bar_full.png");
}

} // namespace
