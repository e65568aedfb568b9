// The phone entry's roads end to end on the family test kit: the real
// client as the publisher-account edition (terrace 3) or a channel edition,
// against the stand-in server's demo world, its server list and its account
// service, driven by clicks and typing.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "devserver/RequestLog.h"
#include "modules/phone/AccountPlatform.h"
#include "modules/phone/LumoraFacade.h"
#include "modules/phone/lumoraMed.h"
#include "modules/phone/names.h"
#include "platform/formats/Json.h"
#include "platform/formats/Md5.h"
#include "platform/store/LocalStore.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/SoundMaster.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/Alert.h"
#include "ui/components/Button.h"
#include "ui/paging/FlipPageBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
namespace names = phone::names;
using platform::Value;
using shell::FacadeCollection;

// Reads the whole file into one string. A file that cannot be opened gives an empty string and no
// failure here.
std::string demoScenario()
{
    std::ifstream file(e2e::demoScenarioPath());
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A text that does not parse fails the test through EXPECT, yet an empty object comes back so the
// caller can run on.
Value json(std::string_view text)
{
    auto parsed = platform::parseJson(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return parsed.ok() ? *parsed : Value::object();
}

// The demo world with scripted account-service answers (an object keyed by
// operation) and request rules (keyed by code) of a test's own.
std::string demoWith(std::string_view account, std::string_view requests = "{}")
{
    Value scenario = json(demoScenario());
    // The account part is replaced whole, while the request rules are merged code by code, so the
    // demo's other codes keep their answers. With "{}" for the requests nothing is merged.
    scenario.set("account", json(account));
    const Value extra = json(requests);
    for (const auto& [code, rules] : extra.members())
        scenario["requests"].set(code, rules);
    return devserver::valueToJson(scenario);
}

// The fixture of these tests: it records three bus events and offers helpers that find nodes by
// name. The tests go in pairs of steps, an input and then a wait for what it brings, because
// replies arrive some time after the click.
class PhoneRoads : public e2e::FamilyTest {
protected:
    void SetUp() override
    {
        FamilyTest::SetUp();
        // Listeners are added before the client starts, so the "checkUpdate" of the first entry
        // screen is heard too.
        for (const char* name : {"loginPelago", "checkUpdate", "KillApp"})
            m_tokens.push_back(
                shell::EventBus::addEvent(name, [this, name](shell::BaseEvent&) { heard.push_back(name); }));
    }
    void TearDown() override
    {
        // The listeners capture this and write to heard, so they go before the base class takes
        // the client down.
        m_tokens.clear();
        FamilyTest::TearDown();
    }

    // The client of TERRACE on a phone against SCENARIO, up to its entry
    // screen showing the default server (or, without one, the list's fetch done).
    void startEntry(const std::string& scenario, int terrace = 3, bool withDefault = true)
    {
        start(scenario, 1, terrace);
        // An ASSERT in a helper leaves only the helper; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(waitFor([&] { return onStage(names::entryScreen) && idle(); }, "the entry screen"));
        // The label changes from 服务器 once setV has picked a default, so a changed label proves
        // that the list was handled. Without a default it would stay the same, so the request
        // count is awaited instead.
        if (withDefault)
            ASSERT_TRUE(
                waitFor([&] { return label(names::serverButton) != "服务器"; }, "the default server"));
        else
            ASSERT_TRUE(waitFor([&] { return getsOf("serverList.txt") == 1; }, "the list's fetch"));
        // The count can be reached while the reply is still under way; this gives it time to be
        // handled.
        kit.advanceMs(50);
    }

    bool onStage(std::string_view name) { return kit.findByName(name) != nullptr; }
    // These two are for nodes that are already there, so call them after a wait has seen the
    // screen.
    std::string label(std::string_view button) { return find<ui::Button>(button)->label(); }
    std::string text(std::string_view field) { return find<platform::display::TextField>(field)->text(); }

    // The path the last 2004 went to ("/gateway/10").
    std::string lastSignInPath() const
    {
        std::string path;
        // The calls are walked to the end and the path is overwritten, so the last match wins;
        // without a 2004 the result is empty.
        for (const auto& call : server->requests().gatewayCalls())
            if (call.processCode == 2004)
                path = call.path;
        return path;
    }
    std::vector<platform::display::DisplayObject*> cells(std::string_view name)
    {
        // Cells that are hidden or off the stage are left out, so the count is what the player
        // sees.
        return kit.findAll([name](const platform::display::DisplayObject& object) {
            return object.name() == name && object.stage() != nullptr && object.visible();
        });
    }
    // Compares the name with the text fields that are direct children of a cell. Null means that
    // no visible cell shows the server, which tests also use to prove that one is not offered.
    platform::display::DisplayObject* cellNamed(std::string_view cellKind, std::string_view server)
    {
        for (auto* cell : cells(cellKind)) {
            auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(cell);
            // A cell that is not a container gives null from the cast, and the loop is skipped.
            for (int i = 0; container && i < container->numChildren(); ++i) {
                auto* field = dynamic_cast<platform::display::TextField*>(container->getChildAt(i));
                if (field && field->text() == server)
                    return cell;
            }
        }
        return nullptr;
    }
    void openServerList()
    {
        clickButton(names::serverButton);
        ASSERT_TRUE(waitFor(
            [&] {
                auto* notice = kit.findByName(names::listNotice);
                // Either outcome ends the wait, cells or the visible notice, so the helper serves
                // good and broken lists alike.
                return !cells(names::serverCell).empty() || (notice && notice->visible());
            },
            "the server list"));
    }
    // The cell has to be on the page now showing. 绿茵9服 is on the second page, so its test turns
    // the page first.
    void choose(std::string_view server, std::string_view cellKind = names::serverCell)
    {
        auto* cell = cellNamed(cellKind, server);
        ASSERT_NE(cell, nullptr) << server;
        kit.click(cell);
        ASSERT_TRUE(waitFor([&] { return onStage(names::entryScreen); }, "the entry screen again"));
    }
    // The file takes the place of the demo world's list for the client under test, and removing it
    // brings the demo list back. Binary mode keeps the bytes as given, including a byte order
    // mark.
    void writeList(const std::string& text)
    {
        fs::create_directories(dir / "config" / "ztmobile");
        std::ofstream(dir / "config" / "ztmobile" / "serverList.txt", std::ios::binary) << text;
    }
    // The port is known only at run time, so expected gateways are built here; number 10 gives the
    // path "/gateway/10".
    std::string gatewayOf(int number) const
    {
        return "http://127.0.0.1:" + std::to_string(server->port()) + "/gateway/" + std::to_string(number);
    }

    // The names of the three events, in the order they were dispatched.
    std::vector<std::string> heard;

private:
    std::vector<platform::ListenerToken> m_tokens;
};

// The guest's road from start to finish: default server, pings, quick registration, sign-in and
// what is remembered afterwards.
TEST_F(PhoneRoads, GuestPlaysOnTheDefaultServerWithTheInstallsOwnDevice)
{
    startEntry(demoScenario());
    // The last recommended server of this edition is the default.
    EXPECT_EQ(label(names::serverButton), "绿茵10服");
    EXPECT_EQ(shell::Tovalo::sound->nowSound(), "login_music");
    // A single entry: the screen went on stage once, and no "KillApp" came from the update check.
    EXPECT_EQ(heard, (std::vector<std::string> {"checkUpdate"}));
    // The entry's creation and "LumoraBegin" each ping; loading ends with the loading ping.
    ASSERT_TRUE(waitFor(
        [&] { return posts("client.starts.php").size() == 2 && posts("client.loading.php").size() == 1; },
        "the pings"));
    EXPECT_EQ(posts("client.loading.php")[0]["stepid"].toString(), "2900");
    EXPECT_EQ(posts("client.loading.php")[0]["gameid"].toString(), "1001");
    shot("phone_entry.png");

    clickButton(names::guestButton);
    // The wizard follows a sign-in that succeeded for an account without a club, so its button
    // serves as the sign of success.
    ASSERT_TRUE(waitFor([&] { return onStage("btn_forward"); }, "the club-creation wizard"));
    const auto quick = posts("client.quickreg.php");
    ASSERT_EQ(quick.size(), 1u);
    const std::string device = quick[0]["deviceudid"].toString();
    EXPECT_NE(device, platform::md5Hex("")); // not one guest for every device
    EXPECT_EQ(device.size(), 32u);
    // Ping and registration both take the id from the entry's stores, so the two posts must name
    // the same device.
    EXPECT_EQ(device, posts("client.starts.php")[0]["deviceudid"].toString());
    const Value body = lastBodyOf(2004);
    EXPECT_EQ(body["username"].toString(), "guest0001");
    EXPECT_EQ(body["kuaike"].toString(), "1");
    // A guest's sign-in carries the ip and no spid; the channel test further down expects the
    // reverse.
    EXPECT_EQ(body["ip"].toString(), "127.0.0.1");
    EXPECT_FALSE(body.has("spid"));
    // The default is 绿茵10服 and nothing was remembered before, so the chosen gateway is the one
    // used.
    EXPECT_EQ(lastSignInPath(), "/gateway/10");
    EXPECT_EQ(shell::UserConfig::kuaike, std::optional<std::string>("1"));
    EXPECT_FALSE(onStage(names::entryScreen));
    // The first quick registration's server is remembered for this device.
    EXPECT_EQ(store->getLocal("amfUrl_lumora")->data()["amfUrl_lumora"].toString(), gatewayOf(10));
}

// Walks through the quick registration's outcomes one by one, all on the same entry screen.
TEST_F(PhoneRoads, QuickRegistrationFailuresAreShownAndSendNoSignIn)
{
    // The sequence gives one answer to each post, so its order must match the five clicks below:
    // three failures, a stall, and an account that needs its password.
    startEntry(demoWith(R"({"client.quickreg.php": [{"sequence": [
        {"reply": "error:1"}, {"reply": "ok:1:guest:guest0009"}, {"reply": "error:9999"},
        {"fault": "stall"}, {"reply": "ok:0:x:olduser1"}]}]})"));
    // The second reply starts with ok and is still treated as a failure, with the same text as
    // code 9999.
    for (const char* message : {"有参数为空或者格式不正确", "系统异常，操作不成功", "系统异常，操作不成功"}) {
        SCOPED_TRACE(message);
        clickButton(names::guestButton);
        ASSERT_TRUE(boxShows(message));
        EXPECT_TRUE(waitFor([&] { return idle(); }, "the indicator closed"));
        closeBox(message);
    }
    // No answer: the post's time-out closes the indicator and says so.
    clickButton(names::guestButton);
    // The clock moves only after the post has reached the server, so the time-out that fires
    // belongs to this post.
    ASSERT_TRUE(waitFor([&] { return posts("client.quickreg.php").size() == 4; }, "the fourth post"));
    // The kit's clock is advanced just past the limit, so no real waiting is needed.
    kit.advanceMs(phone::kAccountPostTimeoutMs + 100);
    ASSERT_TRUE(boxShows(phone::kNoAnswer));
    EXPECT_TRUE(idle());
    closeBox(phone::kNoAnswer);
    // Four attempts and still no 2004, because only the Done outcome goes on to signIn.
    EXPECT_EQ(countOf(2004), 0u);

    // A device whose account needs its password: the sign-in screen with its name.
    clickButton(names::guestButton);
    ASSERT_TRUE(waitFor([&] { return onStage(names::loginScreen); }, "the sign-in screen"));
    // The name is the last part of the scripted reply, carried to the sign-in screen through the
    // stores.
    EXPECT_EQ(text(names::name), "olduser1");
    EXPECT_EQ(store->getLocal("lumora1")->data()["name_lumora"].toString(), "olduser1");
    EXPECT_EQ(countOf(2004), 0u);
}

TEST_F(PhoneRoads, TheServerListPagesChoosesAndRemembers)
{
    // A stored server whose gateway has changed since it was chosen.
    {
        Value stale = Value::object();
        stale.set("name", "绿茵1服");
        // The stored address leads nowhere useful. A sign-in that reaches "/gateway/1" at the end
        // therefore shows that the gateway came from the fetched list.
        stale.set("gateway", "http://127.0.0.1:1/old");
        auto recent = store->getLocal("server_2_tovalo");
        recent->data().set("nameArr", Value::array({stale}));
        // Written out before the client starts, so the server-list screen finds it on its first
        // opening.
        recent->flush();
    }
    startEntry(demoScenario());
    openServerList();
    EXPECT_FALSE(onStage(names::entryScreen));
    EXPECT_EQ(cells(names::serverCell).size(), 8u);
    // One recent cell for the one stored record; choosing servers below makes the row grow.
    ASSERT_EQ(cells(names::recentCell).size(), 1u);
    EXPECT_NE(cellNamed(names::recentCell, "绿茵1服"), nullptr);
    EXPECT_EQ(cellNamed(names::serverCell, "测试服"), nullptr); // hidden
    EXPECT_EQ(cellNamed(names::serverCell, "渠道1服"), nullptr); // another edition's
    shot("phone_server_list.png");

    // The servers past the eighth are on the next page.
    auto* pages = find<ui::FlipPageBar>(names::pageBar);
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->visible());
    kit.click(pages->nextButton().get());
    // Ten servers are offered in all: eight fill the first page and two are left for this one.
    EXPECT_EQ(cells(names::serverCell).size(), 2u);
    choose("绿茵9服");
    EXPECT_EQ(label(names::serverButton), "绿茵9服");

    // The recent row: the last chosen first; a stored server takes its current gateway.
    openServerList();
    EXPECT_NE(cellNamed(names::recentCell, "绿茵9服"), nullptr);
    // Found in the grid without turning a page, so the reopened list begins at its first page
    // again.
    choose("绿茵1服");
    const Value stored = store->getLocal("server_2_tovalo")->data()["nameArr"];
    // 绿茵1服 was stored already, so choosing it moves it to the front instead of adding a third
    // record.
    ASSERT_EQ(stored.length(), 2u);
    EXPECT_EQ(stored[size_t(0)]["name"].toString(), "绿茵1服");
    EXPECT_EQ(stored[size_t(0)]["gateway"].toString(), gatewayOf(1));
    EXPECT_EQ(stored[size_t(1)]["name"].toString(), "绿茵9服");
    openServerList();
    // This time from the recent row, whose cells must lead to the current gateway as well.
    choose("绿茵1服", names::recentCell);
    clickButton(names::guestButton);
    ASSERT_TRUE(waitFor([&] { return countOf(2004) == 1; }, "the sign-in"));
    EXPECT_EQ(lastSignInPath(), "/gateway/1");
}

TEST_F(PhoneRoads, AListThatCannotBeHadSaysSoWithARetryAndAWayBack)
{
    // What follows the byte order mark is not JSON, so the fetch is answered but yields no list,
    // and setV does not run.
    writeList("\xEF\xBB\xBF{not json");
    startEntry(demoScenario(), 3, false);
    // No default server: the sign-in buttons say so and do nothing more.
    EXPECT_EQ(label(names::serverButton), "服务器");
    // useChosenServer stops the click before a gateway is read, which is why no registration is
    // posted.
    clickButton(names::guestButton);
    ASSERT_TRUE(boxShows(phone::kNoServer));
    closeBox(phone::kNoServer);
    EXPECT_TRUE(posts("client.quickreg.php").empty());

    openServerList();
    ASSERT_TRUE(waitFor(
        [&] { return find<platform::display::TextField>(names::listNotice)->visible(); }, "the notice"));
    EXPECT_TRUE(kit.findByName(names::retryButton)->visible());
    shot("phone_server_list_failed.png");
    // Earlier screens have fetched the list too, so the retry is measured as a difference of one.
    const int fetches = getsOf("serverList.txt");
    // The file is mended; the retry fetches it again and fills the grid.
    fs::remove(dir / "config" / "ztmobile" / "serverList.txt");
    clickButton(names::retryButton);
    ASSERT_TRUE(waitFor([&] { return cells(names::serverCell).size() == 8; }, "the grid after the retry"));
    EXPECT_EQ(getsOf("serverList.txt"), fetches + 1);
    EXPECT_FALSE(find<platform::display::TextField>(names::listNotice)->visible());

    choose("绿茵2服");
    // A list that is not an object: the notice, and the way back.
    writeList("[]");
    // Here the text parses but has the wrong shape, and the player must end up at the same notice.
    openServerList();
    ASSERT_TRUE(waitFor(
        [&] { return find<platform::display::TextField>(names::listNotice)->visible(); }, "the notice"));
    clickButton(names::backButton);
    ASSERT_TRUE(waitFor([&] { return onStage(names::entryScreen); }, "the entry screen"));
    // Going back brings no new server, so the choice made before the broken list still stands.
    EXPECT_EQ(label(names::serverButton), "绿茵2服");
}

// One run through both account screens: refused input, a refused sign-in, and a registration that
// ends in the game.
TEST_F(PhoneRoads, PublisherAccountsSignInAndRegister)
{
    startEntry(demoScenario());
    clickButton(names::loginButton);
    ASSERT_TRUE(waitFor([&] { return onStage(names::loginScreen); }, "the sign-in screen"));
    clickButton(names::okButton);
    ASSERT_TRUE(boxShows("请输入用户名和密码"));
    closeBox("请输入用户名和密码");

    // The name field takes only a-z, 0-9 and "_@.-"; the password anything.
    typeInto(names::name, "New User#+[1");
    // Capital N and U, the space and the signs #, + and [ are dropped, which leaves "ewser1".
    EXPECT_EQ(text(names::name), "ewser1");
    typeInto(names::name, "nobody_1");
    typeInto(names::password, "p a#ss");
    EXPECT_EQ(text(names::password), "p a#ss");
    shot("phone_login.png");
    clickButton(names::okButton);
    ASSERT_TRUE(boxShows("用户不存在或密码错误"));
    closeBox("用户不存在或密码错误");
    // The name is kept for the next time even though the sign-in was refused.
    EXPECT_EQ(store->getLocal("lumora1")->data()["name_lumora"].toString(), "nobody_1");

    // Register: empty, unequal, then a new name, which signs in at once.
    clickButton(names::registerButton);
    ASSERT_TRUE(waitFor([&] { return onStage(names::registerScreen); }, "the register screen"));
    // Both screens use the same field name, so this also shows that "nobody_1" did not carry over.
    EXPECT_EQ(text(names::name), "");
    // The rows go from nothing filled in to two unequal passwords. In the second row only the
    // repeat is empty, and that already counts as an empty password.
    for (const auto& [name, pass, repeat, message] :
        {std::tuple {"", "", "", "用户名不能为空"}, std::tuple {"player.9", "secret1", "", "密码不能为空"},
            std::tuple {"player.9", "secret1", "secret2", "密码不统一"}}) {
        typeInto(names::name, name);
        typeInto(names::password, pass);
        typeInto(names::repeat, repeat);
        clickButton(names::okButton);
        ASSERT_TRUE(boxShows(message));
        closeBox(message);
    }
    // The three refusals happen in the client, before the account service is asked about the name.
    EXPECT_TRUE(posts("client.userverify.php").empty());
    // Only the repeat is corrected; name and password are still those of the last row.
    typeInto(names::repeat, "secret1");
    shot("phone_register.png");
    clickButton(names::okButton);
    ASSERT_TRUE(waitFor([&] { return onStage("btn_forward"); }, "the club-creation wizard"));
    EXPECT_EQ(posts("client.reg.php").size(), 1u);
    EXPECT_EQ(lastBodyOf(2004)["username"].toString(), "player.9");
    EXPECT_EQ(lastBodyOf(2004)["password"].toString(), "secret1");
    // A registered account signs in with "2" where the guest sends "1".
    EXPECT_EQ(lastBodyOf(2004)["kuaike"].toString(), "2");
    EXPECT_EQ(lastSignInPath(), "/gateway/10");
    EXPECT_EQ(shell::UserConfig::kuaike, std::optional<std::string>("2"));
}

TEST_F(PhoneRoads, ATakenNameAndTheRegisterScreensCancel)
{
    // Two answers for two presses of the same button: a taken name, then a code without a message.
    startEntry(demoWith(
        R"({"client.userverify.php": [{"sequence": [{"reply": "error:2"}, {"reply": "error:7"}]}]})"));
    clickButton(names::loginButton);
    ASSERT_TRUE(waitFor([&] { return onStage(names::loginScreen); }, "the sign-in screen"));
    clickButton(names::registerButton);
    ASSERT_TRUE(waitFor([&] { return onStage(names::registerScreen); }, "the register screen"));
    typeInto(names::name, "taken01");
    typeInto(names::password, "secret1");
    typeInto(names::repeat, "secret1");
    clickButton(names::okButton);
    ASSERT_TRUE(boxShows("用户名已被使用"));
    closeBox("用户名已被使用");
    // Code 7 shows nothing; the screen stays as it was.
    clickButton(names::okButton);
    // Nothing on the screen marks the second answer, so the wait is for the post and the closed
    // indicator. The extra 100 ms give an unwanted box or screen change time to appear.
    ASSERT_TRUE(
        waitFor([&] { return posts("client.userverify.php").size() == 2 && idle(); }, "the second check"));
    kit.advanceMs(100);
    EXPECT_EQ(text(names::name), "taken01");
    EXPECT_TRUE(posts("client.reg.php").empty());
    // Cancel leads to the sign-in screen, not the entry screen; back again, the fields are empty.
    clickButton(names::cancelButton);
    ASSERT_TRUE(waitFor([&] { return onStage(names::loginScreen); }, "the sign-in screen"));
    EXPECT_FALSE(onStage(names::entryScreen));
    clickButton(names::registerButton);
    ASSERT_TRUE(waitFor([&] { return onStage(names::registerScreen); }, "the register screen"));
    EXPECT_EQ(text(names::name), "");
    EXPECT_EQ(text(names::password), "");
    // Two steps back: from the register screen to the sign-in screen, then to the entry screen.
    clickButton(names::cancelButton);
    clickButton(names::cancelButton);
    ASSERT_TRUE(waitFor([&] { return onStage(names::entryScreen); }, "the entry screen"));
    // The default server is still chosen after the detour through both account screens.
    EXPECT_EQ(label(names::serverButton), "绿茵10服");
}

TEST_F(PhoneRoads, AGuestKeepsTheServerOfItsFirstQuickRegistration)
{
    startEntry(demoScenario());
    {
        // Writing the record after the start is early enough, because the remembered gateway is
        // read only when the registration's reply arrives.
        auto remembered = store->getLocal("amfUrl_lumora");
        remembered->data().set("amfUrl_lumora", gatewayOf(1));
        remembered->flush();
    }
    clickButton(names::guestButton);
    ASSERT_TRUE(waitFor([&] { return onStage("btn_forward"); }, "the club-creation wizard"));
    // The default is 绿茵10服, so a sign-in at server 1 can only come from the remembered record.
    EXPECT_EQ(lastSignInPath(), "/gateway/1");
    EXPECT_EQ(store->getLocal("amfUrl_lumora")->data()["amfUrl_lumora"].toString(), gatewayOf(1));
}

TEST_F(PhoneRoads, ASignInWithAClubGoesToTheTutorialDoorAndOneWithoutAnswerTimesOut)
{
    // One step per sign-in, in order: no answer, two refusals, then success with a club. The empty
    // account object leaves the account service without scripted answers.
    startEntry(demoWith("{}", R"({"2004": [{"sequence": [{"fault": "stall"},
        {"reply": {"result": 3}}, {"reply": {"result": 5}},
        {"reply": {"result": 1, "uuid": "u9", "servercode": "s1", "teamId": 77, "battleResult": false}}]}]})"));
    clickButton(names::guestButton);
    // The sign-in must have reached the server before the clock moves, or the time-out would not
    // be this request's.
    ASSERT_TRUE(waitFor([&] { return countOf(2004) == 1; }, "the sign-in"));
    kit.advanceMs(20'100);
    ASSERT_TRUE(boxShows(phone::kNoAnswer));
    closeBox(phone::kNoAnswer);
    EXPECT_TRUE(idle());
    // Results 3 and 5 in turn; after both the entry screen stays and its button works again.
    for (const char* message : {"用户不存在或密码错误", "服务端异常"}) {
        clickButton(names::guestButton);
        ASSERT_TRUE(boxShows(message));
        closeBox(message);
        EXPECT_TRUE(onStage(names::entryScreen));
    }
    clickButton(names::guestButton);
    // The reply has a team, so the tutorial facade starts where the other guests meet the
    // club-creation wizard.
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::newUserFacade().started(); }, "the tutorial door"));
    EXPECT_EQ(shell::readInt(shell::UserConfig::obj, "teamId"), 77);
}

// The list is put in place before the start, because the update check runs on the first list
// fetched.
TEST_F(PhoneRoads, ANewerClientAsksForTheUpdate)
{
    // Both entries carry this client's id, but only 1.0.13 is newer than the running version. A
    // box for 1.0.1 would bring the other address into play.
    const std::string list = R"({"list": [], "tuiJianlist": [], "client": [
        {"id": "local.tovalo.desktop", "version": "1.0.13", "update": true, "url": "https://example.com/get"},
        {"id": "local.tovalo.desktop", "version": "1.0.1", "update": true, "url": "https://example.com/old"}]})";
    writeList(list);
    // Uses start directly: the box covers the entry screen, and this empty list has no default
    // server to wait for.
    start(demoScenario(), 1, 3);
    ASSERT_TRUE(boxShows("客户端需要更新"));
    shot("phone_update_required.png");
    closeBox("客户端需要更新");
    // The required update never lets the player past: the box comes again.
    ASSERT_TRUE(boxShows("客户端需要更新"));
    // One box was answered, so one address was opened; the second box comes from checkClient
    // calling itself in the callback.
    EXPECT_EQ(device.calls(), (std::vector<std::string> {"openUrl https://example.com/get"}));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "KillApp"), 1);
}

TEST_F(PhoneRoads, AChannelLoginIsExchangedForItsBoundAccount)
{
    // Terrace 4 asks the channel first and sets the gateway only after the account is bound.
    startEntry(demoScenario(), 4);
    // A status the flow did not ask for is not a login.
    Value early = Value::object();
    early.set("code", "DsLoginFunction");
    // The level holds a result and the channel's account, split by a colon: "0:nim01" is a success
    // for nim01.
    early.set("level", "0:nim01");
    // No button was clicked, so m_channelPending is false and onStatus drops the event; the pause
    // gives a wrong post time to show up.
    shell::EventBus::dispatchEvent("AneDis", early);
    kit.advanceMs(50);
    EXPECT_TRUE(posts("client.thirdreg.php").empty());

    // "-1:" is a refusal whose number goes into the message, while "0:" reports success without an
    // account and counts as failed too.
    for (const auto& [level, message] : {std::pair {"-1:", "登录失败-1"}, std::pair {"0:", "登录失败"}}) {
        clickButton(names::guestButton);
        // The event is dispatched within the click itself, so no wait is needed before the status
        // is sent.
        EXPECT_EQ(heard.back(), "loginPelago");
        Value status = Value::object();
        status.set("code", "DsLoginFunction");
        status.set("level", level);
        shell::EventBus::dispatchEvent("AneDis", status);
        ASSERT_TRUE(boxShows(message));
        EXPECT_TRUE(idle());
        closeBox(message);
    }
    clickButton(names::loginButton);
    // The same status that was ignored above is accepted now, because a login is being waited for.
    shell::EventBus::dispatchEvent("AneDis", early);
    ASSERT_TRUE(waitFor([&] { return onStage("btn_forward"); }, "the club-creation wizard"));
    const auto bound = posts("client.thirdreg.php");
    // Exactly one post, so neither the early status nor the two failures reached the account
    // service.
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0]["backinfo"].toString(), "Nimbra平台");
    EXPECT_EQ(bound[0]["thirdaccount"].toString(), "nim01");
    const Value body = lastBodyOf(2004);
    // The username is the bound account from the registration's answer, while uid stays the
    // channel's own account.
    EXPECT_EQ(body["username"].toString(), "third0001");
    EXPECT_EQ(body["spid"].toString(), "4");
    EXPECT_EQ(body["uid"].toString(), "nim01");
    // A channel's sign-in leaves out the ip, and terrace 4 is not one that sends a token.
    EXPECT_FALSE(body.has("ip"));
    EXPECT_FALSE(body.has("token"));
    EXPECT_EQ(lastSignInPath(), "/gateway/10");
}

// The status comes too late here: the time-out has already ended the wait.
TEST_F(PhoneRoads, AChannelLoginThatNeverAnswersTimesOut)
{
    startEntry(demoScenario(), 5);
    clickButton(names::guestButton);
    // The loading indicator is up from the click until the time-out closes it.
    EXPECT_FALSE(idle());
    kit.advanceMs(phone::lumoraMed::kChannelLoginTimeoutMs + 100);
    ASSERT_TRUE(boxShows(phone::kNoAnswer));
    EXPECT_TRUE(idle());
    // A late status is not acted on.
    Value late = Value::object();
    late.set("code", "BvLoginFunction");
    late.set("level", "1:bro01:x:y:tok");
    // The time-out has cleared m_channelPending, so the event is dropped before its fields are
    // even read.
    shell::EventBus::dispatchEvent("AneDis", late);
    kit.advanceMs(50);
    EXPECT_TRUE(posts("client.thirdreg.php").empty());
}

TEST_F(PhoneRoads, AndroidPhonesShowTheSideBars)
{
    startEntry(demoScenario());
    EXPECT_TRUE(FacadeCollection::guanggao().started());
    auto* bars = kit.findByName(names::sideBars);
    ASSERT_NE(bars, nullptr);
    // The bars hang on the tip layer, not on the main layer where the entry screen is.
    EXPECT_EQ(bars->parent(), shell::Application::interese()->tipLayer().get());
    // The pictures are fetched even though the bars are hidden at this window size.
    ASSERT_TRUE(
        waitFor([&] { return getsOf("UI/guanggao/89.jpg") == 1 && getsOf("UI/guanggao/89-1.jpg") == 1; },
            "the pictures"));
    // The window is the phone's screen: a wide one shows a band each side.
    auto* left = kit.findByName(names::leftBar);
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(left->visible()); // 960 x 640: no bands
    kit.stage().setWindowSize(960, 540);
    EXPECT_TRUE(left->visible());
    // The 640 high stage is scaled by 540 / 640 = 0.84375, so the window is 960 / 0.84375 =
    // 1137.78 stage units wide. The 177.78 left over make a band of 88.89 on each side: the left
    // bar starts at -88.89, the right one at 960.
    EXPECT_NEAR(left->x(), -88.89, 0.01);
    EXPECT_NEAR(kit.findByName(names::rightBar)->x(), 960, 0.01);
    ASSERT_TRUE(
        waitFor([&] { return getsOf("UI/guanggao/91.jpg") == 1; }, "the pictures of a 540 high screen"));
    // Not a module the restart path or a close takes away.
    FacadeCollection::closerFacade(FacadeCollection::guanggao().id());
    EXPECT_NE(kit.findByName(names::sideBars), nullptr);
}

} // namespace
