// The settings pop-up's roads end to end on the family test kit: the
// system page from the main screen's shortcut bar (web edition), and on a
// phone a signed-in guest's pages (the module started as the bar and the
// recharge gate start it): binding to an account, registering one and
// binding to it, switching account, against the stand-in server's demo
// world and account service.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/phone/SheZhiFrames.h"
#include "modules/phone/SheZhi_system_med.h"
#include "modules/phone/names.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/Navigator.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/Alert.h"
#include "ui/components/Button.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace names = phone::names;
using platform::Value;
using shell::FacadeCollection;

using e2e::demoScenario;

class SettingsRoads : public e2e::FamilyTest {
protected:
    bool onStage(std::string_view name)
    {
        // Being found by name does not count as showing: the node must also be attached to a
        // stage.
        auto* node = kit.findByName(name);
        return node && node->stage();
    }
    std::string label(std::string_view button) { return find<ui::Button>(button)->label(); }
    std::string text(std::string_view field) { return find<platform::display::TextField>(field)->text(); }
    // Opens the module as its callers do: started through the registry,
    // then the page of ACTION.
    void open(std::string_view action)
    {
        // The start of the page is a second step, so it runs after the step that starts the
        // facade. ACTION is copied into the lambda because the string_view may not outlive this
        // call.
        auto& context = wiring->context();
        context.navigator.go({shell::Step::startFacade("shezhiFacade"),
            shell::Step::then(
                [&context, action = std::string(action)] { context.calls.settings().start(action); })});
    }
    // A phone guest of the publisher-account edition, signed in (the
    // club-creation wizard up), with the settings' system page open.
    void guestWithSettings(const std::string& scenario = demoScenario())
    {
        start(scenario, 1, 3);
        // The screen being up is not enough. The wait also lasts until the server button reads
        // something other than "服务器", so the guest button is not clicked before that label has
        // changed.
        ASSERT_TRUE(waitFor(
            [&] { return onStage(names::entryScreen) && idle() && label(names::serverButton) != "服务器"; },
            "the entry screen"));
        kit.advanceMs(50);
        clickButton(names::guestButton);
        ASSERT_TRUE(waitFor([&] { return onStage("btn_forward") && idle(); }, "the club-creation wizard"));
        // The pop-up opens over a session already signed in, which is what makes the player a
        // guest for the pages under test.
        open("shezhi");
        ASSERT_TRUE(waitFor([&] { return onStage(names::settingsSystem) && idle(); }, "the system page"));
    }
    bool pageReloaded() const
    {
        // Matched by its beginning, so a reload counts whatever follows the name in the recorded
        // call.
        for (const std::string& call : page.calls())
            if (call.starts_with("location.reload"))
                return true;
        return false;
    }
};

TEST_F(SettingsRoads, TheShortcutBarOpensTheSystemPageWhoseSoundSwitchTurnsEveryTrack)
{
    start(demoScenario(), 0, 1);
    ASSERT_TRUE(waitFor(
        [&] { return kit.findByName("LoginFrame") && !kit.findByName("LoadFrame"); }, "the sign-in screen"));
    typeInto("txt_name", "demo01");
    typeInto("txt_password", "demo01");
    clickButton("btn_login");
    ASSERT_TRUE(waitFor([&] { return onStage("MainInterfaceFrame") && idle(); }, "the main screen"));
    clickButton("shezhi");
    ASSERT_TRUE(waitFor([&] { return onStage(names::settingsSystem) && idle(); }, "the system page"));
    // The page must hang directly on the pop-up layer; being somewhere on the stage would not
    // satisfy this.
    EXPECT_EQ(kit.findByName(names::settingsSystem)->parent(),
        shell::Application::interese()->popupManager().popUpLayer().get());
    // The web edition: sound and forum, no account buttons.
    EXPECT_EQ(kit.findByName(names::settingsSwitch), nullptr);
    EXPECT_EQ(kit.findByName(names::settingsBind), nullptr);
    EXPECT_EQ(label(names::settingsSound), "关闭声音");
    shot("settings_system_web.png");

    // Each row holds the stored switch, the label and the volume expected after one click. The
    // label names what the next click will do: with the sound off (0) it reads "开启声音". The second
    // row clicks again and brings back the starting state, so the order of the rows matters.
    for (const auto& [switchAfter, labelAfter, volume] :
        {std::tuple {0, "开启声音", "0"}, std::tuple {1, "关闭声音", "1"}}) {
        // Forgets the calls of earlier steps, so the volume found below belongs to this click.
        mixer->clearCalls();
        clickButton(names::settingsSound);
        EXPECT_EQ(shell::UserConfig::shengyin, switchAfter);
        EXPECT_EQ(label(names::settingsSound), labelAfter);
        // The main music, which plays, takes the new volume.
        std::string last;
        // Several volume calls may come for the track, and the last one decides what is heard.
        // With none, the text stays empty and the check fails.
        for (const std::string& call : mixer->calls())
            if (call.starts_with("volume main_mp3"))
                last = call;
        EXPECT_EQ(last, std::string("volume main_mp3 ") + volume);
    }
    // This edition (terrace 1, edition 0) has no forum: nothing opens.
    clickButton(names::settingsForum);
    // An opened address would be recorded here as an "openUrl" call, as the customer service test
    // shows.
    EXPECT_TRUE(device.calls().empty());

    clickButton(names::settingsClose);
    ASSERT_TRUE(waitFor([&] { return !onStage(names::settingsSystem); }, "the pop-up closed"));
    // Closing the page must also stop the module, not just take the pop-up off the stage.
    EXPECT_FALSE(FacadeCollection::shezhiFacade().started());
    EXPECT_TRUE(onStage("MainInterfaceFrame"));
}

TEST_F(SettingsRoads, TheForumIsTheChannelsThenTheEditionsInThatOrder)
{
    // All three addresses are set at once, so each case shows which one wins and not merely which
    // one exists.
    shell::GameConfig::forumTerrace0 = "https://zell.example/forum";
    shell::GameConfig::forumEdition2 = "https://tessal.example/group";
    shell::GameConfig::forumEdition3 = "https://lumora.example/group";
    struct Case {
        int terrace, region;
        std::string url;
    };
    // The first row fits both terrace 0 and region 3 and must give the terrace's address, which
    // proves the terrace is asked first. The next two are decided by region, and {1, 1} fits
    // nothing and gives an empty address.
    const Case cases[] = {
        {0, 3, "https://zell.example/forum"},
        {2, 2, "https://tessal.example/group"},
        {1, 3, "https://lumora.example/group"},
        {1, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(phone::forumUrl(c.terrace, c.region), c.url);
    }
}

TEST_F(SettingsRoads, AGuestBindsToAnAccountAndTheRefusalsSayWhy)
{
    // Each name picks its own reply. "odd0001" is refused with a code that has no text, "other01"
    // gets a result that is neither bound nor refused, and the last rule, without a "when", serves
    // names not listed, such as "good001" below.
    guestWithSettings(demoScenario(R"({"2007": [
        {"when": {"username": "wrong01"}, "reply": {"result": 2, "body": {"errcode": 1}}},
        {"when": {"username": "param01"}, "reply": {"result": 2, "body": {"errcode": 2}}},
        {"when": {"username": "taken01"}, "reply": {"result": 2, "body": {"errcode": 3}}},
        {"when": {"username": "odd0001"}, "reply": {"result": 2, "body": {"errcode": 9}}},
        {"when": {"username": "other01"}, "reply": {"result": 4}},
        {"reply": {"result": 1}}]})"));
    // A guest may bind; the customer service shows (the VIP display is on).
    EXPECT_TRUE(find<ui::Button>(names::settingsBind)->enable());
    EXPECT_TRUE(onStage(names::settingsKefu));
    shot("settings_system_phone.png");
    // The chosen server's customer service, else the configured one.
    const std::string base = "http://127.0.0.1:" + std::to_string(server->port()) + "/";
    EXPECT_EQ(shell::GameConfig::kefuUrl, base);
    clickButton(names::settingsKefu);
    shell::GameConfig::kefuUrl.clear();
    clickButton(names::settingsKefu);
    EXPECT_EQ(
        device.calls(), (std::vector<std::string> {"openUrl " + base, "openUrl " + base + "kefu.html"}));

    clickButton(names::settingsBind);
    ASSERT_TRUE(waitFor([&] { return onStage(names::settingsLogin); }, "the login page"));
    EXPECT_FALSE(onStage(names::settingsSystem));
    // Nothing has been typed yet, so this shows that the name is asked for first; the password is
    // asked for only once a name is there.
    clickButton(names::settingsOk);
    ASSERT_TRUE(boxShows("请输入用户名"));
    closeBox("请输入用户名");
    // Only a-z, 0-9 and "_@.-" can be typed into the name.
    typeInto(names::settingsUser, "Wrong 01");
    // The capital W and the space are dropped, not converted: "Wrong 01" leaves "rong01".
    EXPECT_EQ(text(names::settingsUser), "rong01");
    typeInto(names::settingsUser, "wrong01");
    clickButton(names::settingsOk);
    ASSERT_TRUE(boxShows("请输入密码"));
    closeBox("请输入密码");
    shot("settings_login.png");

    struct Case {
        const char* name;
        const char* message; // none: nothing shown
    };
    const Case cases[] = {
        {"wrong01", "账号或密码错误"},
        {"param01", "参数错误"},
        {"taken01", "要绑定的账号已经注册过本游戏"},
        {"odd0001", nullptr},
        {"other01", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(names::settingsUser, c.name);
        typeInto(names::settingsPassword, "secret1");
        // Counted anew for each case, so the wait below ends on this click's own request and the
        // body read after it belongs to this name.
        const size_t before = countOf(2007);
        clickButton(names::settingsOk);
        // The password is gone as soon as it is sent.
        EXPECT_EQ(text(names::settingsPassword), "");
        ASSERT_TRUE(waitFor([&] { return countOf(2007) == before + 1 && idle(); }, "the binding's answer"));
        // The field is already empty by now, so this shows the password was taken for the request
        // before the clearing.
        EXPECT_EQ(lastBodyOf(2007)["password"].toString(), "secret1");
        kit.advanceMs(50);
        if (c.message) {
            ASSERT_TRUE(boxShows(c.message));
            closeBox(c.message);
        }
        // Without a successful binding the player stays on the login page with the name kept and
        // need only type the password again. This holds for the two cases without a message too.
        EXPECT_TRUE(onStage(names::settingsLogin));
        EXPECT_EQ(text(names::settingsUser), c.name);
    }

    // Bound: the floating line, then sign-in again, the page left as it is.
    typeInto(names::settingsUser, "good001");
    typeInto(names::settingsPassword, "secret1");
    clickButton(names::settingsOk);
    // Looked up by its text and waited for before the entry screen, since the line comes up on the
    // way there.
    ASSERT_TRUE(waitFor([&] { return kit.findByText("绑定成功") != nullptr; }, "绑定成功"));
    ASSERT_TRUE(waitFor([&] { return onStage(names::entryScreen); }, "the entry screen again"));
    EXPECT_FALSE(FacadeCollection::shezhiFacade().started());
    // Signing in again is done inside the running program, without reloading the browser page.
    EXPECT_FALSE(pageReloaded());
}

TEST_F(SettingsRoads, ARegistrationBindsWithTheNameTheServiceGaveAndAnEmptyPassword)
{
    guestWithSettings();
    clickButton(names::settingsBind);
    ASSERT_TRUE(waitFor([&] { return onStage(names::settingsLogin); }, "the login page"));
    clickButton(names::settingsRegisterButton);
    ASSERT_TRUE(waitFor([&] { return onStage(names::settingsRegister); }, "the register page"));
    // The rows follow the order of the checks: an empty name wins over empty passwords, either
    // password left empty gives the same message, and the two are compared only when both are
    // filled.
    for (const auto& [name, pass, repeat, message] :
        {std::tuple {"", "", "", "用户名不能为空"}, std::tuple {"player.9", "secret1", "", "密码不能为空"},
            std::tuple {"player.9", "", "secret1", "密码不能为空"},
            std::tuple {"player.9", "secret1", "secret2", "密码不统一"}}) {
        SCOPED_TRACE(message);
        typeInto(names::settingsUser, name);
        typeInto(names::settingsPassword, pass);
        typeInto(names::settingsRepeat, repeat);
        clickButton(names::settingsOk);
        ASSERT_TRUE(boxShows(message));
        closeBox(message);
    }
    // None of the four faulty forms may reach the account service, not even for the name check.
    EXPECT_TRUE(posts("client.userverify.php").empty());
    typeInto(names::settingsUser, "player.9");
    typeInto(names::settingsPassword, "secret1");
    typeInto(names::settingsRepeat, "secret1");
    shot("settings_register.png");
    clickButton(names::settingsOk);
    EXPECT_EQ(text(names::settingsPassword), "");
    EXPECT_EQ(text(names::settingsRepeat), "");
    // One confirm sets off three calls: the name check, the registration and then the binding, so
    // waiting for the last covers the other two.
    ASSERT_TRUE(waitFor([&] { return countOf(2007) == 1; }, "the binding"));
    EXPECT_EQ(posts("client.userverify.php").at(0)["username"].toString(), "player.9");
    EXPECT_EQ(posts("client.reg.php").at(0)["password"].toString(), "secret1");
    const Value body = lastBodyOf(2007);
    EXPECT_EQ(body["username"].toString(), "player.9");
    // The typed password goes to the registration alone; the binding sends an empty one, as
    // opposed to the login page, which sends what was typed.
    EXPECT_EQ(body["password"].toString(), "");
    ASSERT_TRUE(waitFor([&] { return onStage(names::entryScreen); }, "the entry screen again"));
    EXPECT_FALSE(pageReloaded());
}

TEST_F(SettingsRoads, RegisterFailuresAndARefusedBindingAfterARegistrationSaySo)
{
    // The sequences answer one confirm after another. The first two stop at the name check with
    // error:2 and error:1. The third passes it but gets a bare "ok" from the registration, and the
    // fourth gets "ok:player.7" and goes on to the binding, which is refused with errcode 3.
    guestWithSettings(demoScenario(R"({"2007": {"reply": {"result": 2, "body": {"errcode": 3}}}})", R"({
        "client.userverify.php": [{"sequence": [{"reply": "error:2"}, {"reply": "error:1"}, {"reply": "ok"}]}],
        "client.reg.php": [{"sequence": [{"reply": "ok"}, {"reply": "ok:player.7"}]}]})"));
    // This action leads straight to the register page, without passing the login page.
    open("shezhi_reg");
    ASSERT_TRUE(waitFor([&] { return onStage(names::settingsRegister); }, "the register page"));
    // Fills in the whole form each time, because confirming empties both password fields.
    auto confirm = [&] {
        typeInto(names::settingsUser, "player.7");
        typeInto(names::settingsPassword, "secret1");
        typeInto(names::settingsRepeat, "secret1");
        clickButton(names::settingsOk);
    };
    // The name check's refusals; then an "ok" that names no account: no binding.
    for (const char* message : {"用户名已被使用", "有参数为空或格式不正确"}) {
        confirm();
        ASSERT_TRUE(boxShows(message));
        closeBox(message);
    }
    confirm();
    ASSERT_TRUE(boxShows("系统异常，操作不成功"));
    closeBox("系统异常，操作不成功");
    // The binding needs the name given in the service's reply, so an "ok" without one must end
    // before request 2007.
    EXPECT_EQ(countOf(2007), 0u);
    // Registered, but the game refuses the binding: its reason shows.
    confirm();
    ASSERT_TRUE(boxShows("要绑定的账号已经注册过本游戏"));
    EXPECT_TRUE(onStage(names::settingsRegister));

    // Cancel goes back to the system page, whose password fields were emptied on leaving.
    closeBox("要绑定的账号已经注册过本游戏");
    // Puts something in the field first, as the refused confirm had emptied it and the check after
    // the cancel would prove nothing.
    typeInto(names::settingsPassword, "typed");
    // Kept as a pointer because the field is read after its page has been left.
    auto* password = find<platform::display::TextField>(names::settingsPassword);
    clickButton(names::settingsCancel);
    ASSERT_TRUE(waitFor([&] { return onStage(names::settingsSystem); }, "the system page"));
    EXPECT_EQ(password->text(), "");
}

TEST_F(SettingsRoads, TheRechargeGatesFirstOpeningEndsOnTheLoginPage)
{
    // Nobody signs in here: the module is opened from the entry screen, for the first time in this
    // test.
    start(demoScenario(), 1, 3);
    ASSERT_TRUE(waitFor([&] { return onStage(names::entryScreen) && idle(); }, "the entry screen"));
    // The module's pictures are still to come when the page is asked for.
    open("shezhi_login");
    ASSERT_TRUE(waitFor([&] { return onStage(names::settingsLogin) && idle(); }, "the login page"));
    // The system page must not be left showing in place of the page asked for, or together with
    // it.
    EXPECT_FALSE(onStage(names::settingsSystem));
}

TEST_F(SettingsRoads, AnAccountSeesBindDimmedAndSwitchingSignsInAgain)
{
    guestWithSettings();
    bool loggedOut = false;
    auto token = shell::EventBus::addEvent("Loginout", [&](shell::BaseEvent&) { loggedOut = true; });
    // Turns the guest's session into an account's by hand. The page is then opened again so that
    // its buttons follow the new kind.
    shell::UserConfig::kuaike = "2";
    open("shezhi");
    kit.advanceMs(50);
    EXPECT_FALSE(find<ui::Button>(names::settingsBind)->enable());
    // Taken after the page has opened, so that only requests caused by the switching can change
    // the count.
    const size_t requests = server->requests().gatewayCalls().size();
    clickButton(names::settingsSwitch);
    // Checked straight after the click, before waiting for the entry screen: the logout event
    // comes first.
    EXPECT_TRUE(loggedOut);
    ASSERT_TRUE(waitFor([&] { return onStage(names::entryScreen); }, "the entry screen again"));
    EXPECT_FALSE(onStage(names::settingsSystem));
    EXPECT_FALSE(pageReloaded());
    // An equal count means that switching accounts sent nothing through the gateway on its way
    // back to the entry screen.
    EXPECT_EQ(server->requests().gatewayCalls().size(), requests);
}

} // namespace
