// The channel build's roads end to end on the family test kit: the real
// client started by the channel host over a fake channel SDK, as the Jexa
// edition (a phone, terrace 9), against the stand-in server's demo world
// and its account service: the splash, the channel login through the entry
// flow, payments, the floating button, leaving and the application's focus.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/channel/ChannelReport.h"
#include "modules/channel/PelagoFacade.h"
#include "modules/channel/PelagoMed.h"
#include "modules/channel/names.h"
#include "modules/phone/names.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/IntentNativeUtil.h"
#include "shell/root/Tovalo.h"
#include "shell/root/Tovalo_pelago.h"
#include "ui/boxes/Alert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace names = channel::names;
using platform::Value;
using shell::FacadeCollection;

using e2e::demoScenario;

// Runs the client over a fake channel SDK and records what leaves it: SDK calls, device calls and
// each posted status as "code level" text. Tests call startHost to stop at the splash or
// startEntry to go on to the entry screen, then act through the kit or the bus and compare the
// recordings.
class ChannelRoads : public e2e::FamilyTest {
protected:
    void SetUp() override
    {
        FamilyTest::SetUp();
        auto fake = std::make_unique<platform::FakeChannelSdk>(kit.loop(), "sid-7");
        // The raw pointer is taken before the move, because channelSdk owns the fake from then on;
        // the tests use it to set answers and read calls.
        sdk = fake.get();
        channelSdk = std::move(fake);
        // The recorder stands in for the device extension, through which the tests send "pushhome"
        // as the home key would.
        deviceExtension = extensions.install(shell::IntentNativeUtil::extensionId);
        m_status = shell::EventBus::addEvent(names::status, [this](shell::BaseEvent& event) {
            statuses.push_back(event.data()["code"].toString() + " " + event.data()["level"].toString());
        });
    }
    void TearDown() override
    {
        // Dropped before the base takes the kit down, since the listener writes into this
        // fixture's statuses.
        m_status.reset();
        FamilyTest::TearDown();
    }

    // The Jexa edition up to the end of its splash (the loading module started).
    void startHost(const std::string& scenario = demoScenario())
    {
        // The splash timeout counts from app_init, so its time is noted to let a test land on the
        // exact millisecond.
        auto heard = shell::EventBus::addEvent(
            names::appInit, [this](shell::BaseEvent&) { appInitAt = kit.loop().clock().nowMs(); });
        start(scenario, 1, 9);
        // holdUntil leaves the clock alone, so none of the splash's 3000 ms are used up while
        // waiting.
        ASSERT_TRUE(holdUntil([&] { return kit.findByName(names::frame) != nullptr; }, "the splash"));
    }
    // The clock moves a full kSplashMs from a point at or after app_init, which is enough to end
    // the splash wherever the start left it.
    void startEntry(const std::string& scenario = demoScenario())
    {
        startHost(scenario);
        kit.advanceMs(channel::PelagoMed::kSplashMs);
        ASSERT_TRUE(waitFor(
            [&] {
                auto* button = kit.findByName(phone::names::serverButton);
                // "服务器" is the button's label before a server is chosen; a different label shows
                // that the default one has been filled in.
                return kit.findByName(phone::names::entryScreen) && idle() && button
                    && dynamic_cast<ui::Button*>(button)->label() != "服务器";
            },
            "the entry screen with its default server"));
        kit.advanceMs(50);
    }
    // The "(" is part of the prefix, so "login" matches "login(false, ...)" but no operation whose
    // name merely begins with it.
    std::vector<std::string> callsNamed(std::string_view operation) const
    {
        std::vector<std::string> out;
        for (const std::string& call : sdk->calls())
            if (call.starts_with(std::string(operation) + "("))
                out.push_back(call);
        return out;
    }
    // Gives null when the text is not on the stage, and also when it is there but its parent is
    // not an alert.
    ui::Alert* alertShowing(std::string_view text)
    {
        auto* field = kit.findByText(text);
        return field ? dynamic_cast<ui::Alert*>(field->parent()) : nullptr;
    }
    bool boxShows(std::string_view text)
    {
        return waitFor([&] { return alertShowing(text) != nullptr; }, std::string(text).c_str());
    }
    void pressBack() { kit.stage().keyDown(platform::display::Keyboard::BACK, 0, false, false, false); }
    std::vector<std::string> exits() const
    {
        std::vector<std::string> out;
        for (const std::string& call : device.calls())
            if (call.starts_with("exit"))
                out.push_back(call);
        return out;
    }
    // Usable only after the client has started: the root's parent is then the channel entry, whose
    // host is the facade that holds the mediator.
    channel::PelagoMed& host() const
    {
        auto* entry = dynamic_cast<shell::Tovalo_pelago*>(wiring->root()->parent());
        return *dynamic_cast<channel::PelagoFacade&>(entry->host()).med();
    }

    platform::FakeChannelSdk* sdk = nullptr;
    std::shared_ptr<platform::RecordingExtensionContext> deviceExtension;
    std::vector<std::string> statuses;
    int64_t appInitAt = 0;

private:
    platform::ListenerToken m_status;
};

TEST_F(ChannelRoads, TheSplashLastsThreeSecondsThenTheLoadingModuleStarts)
{
    startHost();
    auto* layer = shell::Application::interese()->titleFrame().get();
    EXPECT_EQ(kit.findByName(names::frame)->parent(), layer);
    // The loading module must wait for the splash to end, even though the channel SDK is set up at
    // once.
    EXPECT_FALSE(FacadeCollection::loadFacade().started());
    // The channel is set up once, with the settings it issued.
    EXPECT_EQ(sdk->calls().at(0), "setLogLevel(3)");
    EXPECT_EQ(sdk->calls().at(1), "setOrientation(\"landscape\")");
    EXPECT_EQ(sdk->calls().at(2), "initSDK(false, 3, \"10086\", \"20017\", \"1\", \"Torvane\", true, true)");
    // Waited for without moving the clock: the splash's time is the point.
    ASSERT_TRUE(holdUntil(
        [&] {
            auto* picture = dynamic_cast<platform::display::Bitmap*>(kit.findByName(names::splash));
            return picture && picture->bitmapData();
        },
        "the splash picture"));
    EXPECT_EQ(getsOf("icon/960x640.jpg"), 1);
    shot("channel_splash.png");

    // Stops one millisecond short of the timeout. With app_init at 1000 and the clock now at 1200,
    // it advances 1000 + 3000 - 1 - 1200 = 2799 to reach 3999, and the next single step hits 4000.
    kit.advanceMs(appInitAt + channel::PelagoMed::kSplashMs - 1 - kit.loop().clock().nowMs());
    EXPECT_FALSE(FacadeCollection::loadFacade().started());
    kit.advanceMs(1);
    EXPECT_TRUE(FacadeCollection::loadFacade().started());
    // The splash is gone and cannot come back over the title bar.
    EXPECT_EQ(kit.findByName(names::frame), nullptr);
    ASSERT_TRUE(waitFor([&] { return kit.findByName(phone::names::entryScreen) != nullptr; }, "the entry"));
}

TEST_F(ChannelRoads, AChannelLoginIsConfirmedWith4005AndSignsInThroughTheEntryFlow)
{
    startEntry();
    // In this edition the guest button leads to the channel's login too.
    clickButton(phone::names::guestButton);
    EXPECT_EQ(callsNamed("login"), (std::vector<std::string> {"login(false, \"\", null)"}));
    // The fake channel answers "Login" 0; the host asks the game server.
    ASSERT_TRUE(
        waitFor([&] { return kit.findByName("btn_forward") != nullptr; }, "the club-creation wizard"));
    EXPECT_EQ(lastBodyOf(4005)["sid"].toString(), "sid-7");
    ASSERT_EQ(statuses.size(), 1u);
    // The confirmed body follows the leading 0, so the level splits into 0, the user id, "jexa"
    // and the token; the user id is what 2004 then sends as uid.
    EXPECT_EQ(statuses[0], std::string(channel::kLoginCode) + " 0:jx_sid-7:jexa:tk_sid-7");
    const Value body = lastBodyOf(2004);
    EXPECT_EQ(body["spid"].toString(), "9");
    EXPECT_EQ(body["uid"].toString(), "jx_sid-7");
    EXPECT_FALSE(body.has("token")); // the Jexa body carries none
    EXPECT_EQ(shell::UserConfig::kuaike, "2");
}

TEST_F(ChannelRoads, AFailedLoginOrAnUnconfirmedSessionShowsLoginFailed)
{
    // The replies are used up one per 4005. The first two cases fail inside the SDK and send none,
    // so the three bad replies serve the last three cases and the good one is left for the login
    // after the loop.
    startEntry(demoScenario(R"({"4005": [{"sequence": [
        {"reply": {"result": 2, "body": ""}},
        {"reply": {"result": 1, "body": "jx_1:jexa:"}},
        {"reply": {"result": 1, "body": 5}},
        {"reply": {"result": 1, "body": "jx_1:jexa:tk_1"}}]}]})"));
    struct Case {
        const char* what;
        int loginCode;
        size_t sessions; // 4005s sent by then
        const char* level;
    };
    const Case cases[] = {
        {"the channel refuses", 7, 0, "7:"},
        {"the player cancels", -1, 0, "-1:"},
        {"4005 refused", 0, 1, "-1:"},
        {"4005 without the token", 0, 2, "-1:"},
        {"4005 with a number body", 0, 3, "-1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared each round, so the single status expected below belongs to this case; the 4005
        // count, by contrast, keeps adding up.
        statuses.clear();
        sdk->loginCode = c.loginCode;
        clickButton(phone::names::loginButton);
        ASSERT_TRUE(boxShows("登录失败"));
        EXPECT_TRUE(idle());
        ASSERT_EQ(statuses.size(), 1u);
        EXPECT_EQ(statuses[0], std::string(channel::kLoginCode) + " " + c.level);
        EXPECT_EQ(countOf(4005), c.sessions);
        EXPECT_EQ(countOf(2004), 0u);
        // The box is closed before the next round, which would otherwise find this one and pass
        // without a new failure.
        kit.click(alertShowing("登录失败")->btn_ok.get());
        kit.advanceMs(50);
    }
    // Confirmed at last: the entry flow goes on.
    sdk->loginCode = 0;
    clickButton(phone::names::loginButton);
    ASSERT_TRUE(waitFor([&] { return countOf(2004) == 1 && idle(); }, "the sign-in"));
    EXPECT_EQ(lastBodyOf(2004)["uid"].toString(), "jx_1");
}

TEST_F(ChannelRoads, PaymentsGoToTheChannelAndTheirOutcomesComeBackUnderTheCodeTheRechargeScreenReads)
{
    startEntry();
    // The ":" inside the second message must come back as a space. Left in, it would push "请充值"
    // out of field 3 into a field of its own.
    struct Case {
        std::optional<int> payCode;
        std::string message;
        std::string level; // nothing: no answer
    };
    const Case cases[] = {
        {1, "", "1:"},
        {2, "余额不足:请充值", "2:::余额不足 请充值"},
        {-500, "", "-500:"},
        {std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        statuses.clear();
        // With no payCode the fake stays silent, and the host must not make up an outcome of its
        // own.
        sdk->payCode = c.payCode;
        sdk->payMessage = c.message;
        Value order = Value::array();
        for (Value element : {Value(6), Value("p-1"), Value("60"), Value("金币"), Value("s-1")})
            order.push(element);
        shell::EventBus::dispatchEvent(names::buy, order);
        // The "1" is the channel's server id from the configuration, while "s-1", the game
        // server's id from the order, goes last.
        EXPECT_EQ(callsNamed("pay").back(), "pay(true, 6, \"1\", \"0\", \"60金币\", \"99\", \"s-1\")");
        // The fake answers only after kAnswerMs, so the status cannot be there before the clock
        // moves.
        kit.advanceMs(platform::FakeChannelSdk::kAnswerMs);
        if (c.level.empty())
            EXPECT_TRUE(statuses.empty());
        else
            EXPECT_EQ(
                statuses, (std::vector<std::string> {std::string(channel::kLoginCode) + " " + c.level}));
    }
    // No login was asked for: the entry flow acts on none of them.
    kit.advanceMs(100);
    // Payments share the login code, so a "2" or "-500" could be taken for a failed login; no such
    // box may appear.
    EXPECT_EQ(alertShowing("登录失败"), nullptr);
    const auto requests = server->requests().all();
    EXPECT_TRUE(std::none_of(requests.begin(), requests.end(),
        [](const auto& request) { return request.path.ends_with("client.thirdreg.php"); }));
    // An order without its five elements is not handed on.
    const size_t pays = callsNamed("pay").size();
    // An empty array fails the length check and plain text the array check, so neither adds a pay
    // call.
    shell::EventBus::dispatchEvent(names::buy, Value::array());
    shell::EventBus::dispatchEvent(names::buy, Value("6"));
    EXPECT_EQ(callsNamed("pay").size(), pays);
}

TEST_F(ChannelRoads, TheFloatingButtonIsMadeOnceAndShownWithTheMainScreen)
{
    startHost();
    // Hidden before it was ever made: the channel is asked all the same.
    shell::EventBus::dispatchEvent(names::mainClose);
    shell::EventBus::dispatchEvent(names::mainShow);
    shell::EventBus::dispatchEvent(names::mainShow);
    shell::EventBus::dispatchEvent(names::mainClose);
    EXPECT_EQ(callsNamed("createFloatButton").size(), 1u);
    // The last argument is the visibility; both shows reach the SDK although the button is created
    // for the first one only.
    EXPECT_EQ(callsNamed("showFloatButton"),
        (std::vector<std::string> {"showFloatButton(0, 400, false)", "showFloatButton(0, 400, true)",
            "showFloatButton(0, 400, true)", "showFloatButton(0, 400, false)"}));
}

TEST_F(ChannelRoads, TheBackKeyAsksAndLeavesOnceWithTheSignOut)
{
    startEntry();
    // Creates the floating button, without which leaving would have none to destroy and the count
    // below would be 0.
    shell::EventBus::dispatchEvent(names::mainShow);
    pressBack();
    ASSERT_TRUE(boxShows("是否要退出游戏"));
    shot("channel_exit_box.png");
    // "否" only closes the box.
    kit.click(alertShowing("是否要退出游戏")->btn_cancel.get());
    kit.advanceMs(50);
    EXPECT_EQ(alertShowing("是否要退出游戏"), nullptr);
    EXPECT_EQ(countOf(2003), 0u);

    pressBack();
    ASSERT_TRUE(boxShows("是否要退出游戏"));
    kit.click(alertShowing("是否要退出游戏")->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return !exits().empty(); }, "the exit"));
    EXPECT_EQ(countOf(2003), 1u);
    EXPECT_EQ(callsNamed("destroyFloatButton").size(), 1u);
    EXPECT_EQ(callsNamed("exitSDK").size(), 1u);
    // Asked again (the home key, the wait's end, the back key): nothing more.
    deviceExtension->sendStatus("pushhome", "");
    // Lets the whole exit wait pass: leave must have cleared the timeout, or it must find m_left
    // set, so that no second exit follows.
    kit.advanceMs(channel::PelagoMed::kExitWaitMs);
    pressBack();
    // A box is not required here, but if one shows, confirming it must not start another sign-out.
    if (auto* again = alertShowing("是否要退出游戏"))
        kit.click(again->btn_ok.get());
    kit.advanceMs(channel::PelagoMed::kExitWaitMs);
    EXPECT_EQ(countOf(2003), 1u);
    EXPECT_EQ(callsNamed("exitSDK").size(), 1u);
    EXPECT_EQ(exits(), (std::vector<std::string> {"exit 0"}));
}

TEST_F(ChannelRoads, LeavingWithoutAServerExitsAfterFiveSeconds)
{
    // The home key leaves at once; the sign-out never answers.
    startEntry(demoScenario(R"({"2003": {"reply": {"result": 1}, "fault": {"kind": "stall"}}})"));
    deviceExtension->sendStatus("pushhome", "");
    // The wait counts from the key, so the clock stands while the call goes out.
    EXPECT_TRUE(holdUntil([&] { return countOf(2003) == 1; }, "the sign-out"));
    // 4900 ms and then 100 ms add up to the 5000 ms wait, so the exit is seen to come at its end
    // and not earlier.
    kit.advanceMs(channel::PelagoMed::kExitWaitMs - 100);
    EXPECT_TRUE(exits().empty());
    kit.advanceMs(100);
    EXPECT_EQ(exits(), (std::vector<std::string> {"exit 0"}));
    // The SDK is still signed out of, although the game server never answered.
    EXPECT_EQ(callsNamed("exitSDK").size(), 1u);
}

TEST_F(ChannelRoads, KillAppLeavesAtOnceWithoutSigningOut)
{
    startHost();
    // Gives KillApp a floating button to take down, as that is done on this way out as well.
    shell::EventBus::dispatchEvent(names::mainShow);
    shell::EventBus::dispatchEvent(names::killApp);
    EXPECT_EQ(exits(), (std::vector<std::string> {"exit 0"}));
    EXPECT_EQ(callsNamed("destroyFloatButton").size(), 1u);
    EXPECT_TRUE(callsNamed("exitSDK").empty());
    // Runs past the exit wait to show that neither a 2003 nor a second step was left pending.
    kit.advanceMs(channel::PelagoMed::kExitWaitMs);
    EXPECT_EQ(countOf(2003), 0u);
}

TEST_F(ChannelRoads, TheBackgroundSilencesEveryTrackAndTheForegroundFollowsTheSwitch)
{
    startEntry();
    ASSERT_NE(shell::Tovalo::sound, nullptr);
    // One track stands for all of them here: the last recorded volume of login_music, or empty
    // text if it was never set.
    auto lastVolume = [&] {
        std::string last;
        for (const std::string& call : mixer->calls())
            if (call.starts_with("volume login_music"))
                last = call;
        return last;
    };
    platform::Event away(platform::Event::DEACTIVATE);
    platform::Event back(platform::Event::ACTIVATE);
    // The events are dispatched on the stage by hand, where the host has listened for them since
    // app_init.
    kit.stage().dispatchEvent(away);
    EXPECT_EQ(lastVolume(), "volume login_music 0");
    // Going silent must not touch the player's switch, since the return to the foreground reads it
    // to choose between 0 and 1.
    EXPECT_EQ(shell::UserConfig::shengyin, 1);
    kit.stage().dispatchEvent(back);
    EXPECT_EQ(lastVolume(), "volume login_music 1");
    // With the switch off the return must set 0 again; a 1 as the last volume would mean the
    // switch was ignored.
    shell::UserConfig::shengyin = 0;
    kit.stage().dispatchEvent(away);
    kit.stage().dispatchEvent(back);
    EXPECT_EQ(lastVolume(), "volume login_music 0");
}

TEST_F(ChannelRoads, AnUnreachableNetworkIsToldUntilItAnswersAndEachTestReplacesTheLast)
{
    startEntry();
    // The entry screen asked for a test; the stand-in answers.
    ASSERT_TRUE(
        waitFor([&] { return host().monitor() && host().monitor()->available(); }, "a reachable test"));
    EXPECT_EQ(alertShowing("网络未连接，请连接后再试"), nullptr);

    // The address is read when a monitor is built, so a change takes effect with the next test,
    // not in the one already running.
    shell::GameConfig::reachTestUrl = "http://127.0.0.1:1/unreachable";
    shell::EventBus::dispatchEvent(names::checkUpdate);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(boxShows("网络未连接，请连接后再试"));
        // The old monitor is held until the new one has been built, so the two addresses differ
        // and comparing pointers is enough to tell them apart.
        const platform::ReachabilityMonitor* before = host().monitor();
        kit.click(alertShowing("网络未连接，请连接后再试")->btn_ok.get());
        // A new test; the last one no longer polls.
        EXPECT_NE(host().monitor(), before);
        EXPECT_TRUE(host().monitor()->running());
    }
    ASSERT_TRUE(boxShows("网络未连接，请连接后再试"));
    // Set while the box is still open, so the test started by its OK button already uses the
    // reachable address.
    shell::GameConfig::reachTestUrl
        = "http://127.0.0.1:" + std::to_string(server->port()) + "/ztmobile/serverList.txt";
    kit.click(alertShowing("网络未连接，请连接后再试")->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return host().monitor()->available(); }, "the network back"));
    // Leaves time for a late box from one of the replaced tests, which the listener's check for
    // the current monitor has to prevent.
    kit.advanceMs(100);
    EXPECT_EQ(alertShowing("网络未连接，请连接后再试"), nullptr);
}

} // namespace
