// The account roads end to end on the family test kit: the real client on a
// headless stage with a fake clock, against the stand-in server serving our
// resources and the placeholder art, driven by clicks and typing.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/account/CreatTeamFrame.h"
#include "modules/account/CreationRows.h"
#include "modules/account/LoadFrame.h"
#include "modules/account/LoginFrame.h"
#include "modules/account/names.h"
#include "platform/core/Log.h"
#include "platform/device/PageBridge.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/net/HttpLoader.h"
#include "platform/store/LocalStore.h"
#include "platform/testkit/ScreenKit.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/ScreenAdm.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/Alert.h"
#include "ui/choice/SelectBtn.h"
#include "ui/components/ScreenParts.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/PicData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using shell::FacadeCollection;
using shell::Tovalo;

// The stand-in server's sign-in replies for the own-account roads.
constexpr const char* kOwnAccounts = R"({
  "requests": {
    "15": [
      {"when": {"username": "haveclub1", "password": "secret1"},
       "reply": {"result": 1, "uuid": "u1", "servercode": "s1", "teamId": 7, "name": "老虎队", "battleResult": false}},
      {"when": {"username": "Player01", "password": "secret1"},
       "reply": {"result": 1, "uuid": "u2", "servercode": "s1", "teamId": 8, "battleResult": false}},
      {"when": {"username": "player01", "password": "secret1"},
       "reply": {"result": 1, "uuid": "u3", "servercode": "s1", "teamId": 9, "battleResult": false}},
      {"when": {"username": "noclub01", "password": "secret1"},
       "reply": {"result": 2, "uuid": "u4", "servercode": "s1", "teamId": 0, "PARAM_NAME_NICENAME": "无名"}},
      {"when": {"username": "faulty01"}, "reply": {"result": 258, "body": null}},
      {"reply": {"result": 3, "body": null}}
    ],
    "255": {"handler": "registerAccount"},
    "1025": {"handler": "createClub"},
    "1044": {"reply": {"result": 1, "body": {"receive": false}}}
  }
})";

// The numbers given to start() after the server's script choose the road: 0, 1 leads to the
// own-account sign-in screen, 0, 0 and 0, 2 sign in with the open id of the arguments, 1, 0 does
// the same on a phone, and 1, 3 opens the phone entry. A test then waits for a state with waitFor
// before it looks at anything, since replies and loads take several frames.
class AccountRoads : public e2e::FamilyTest {
protected:
    // The requests of the sign-in roads in order, leaving out what the
    // screens they lead to ask for (the missions' list, ...).
    std::vector<uint32_t> signInCodes() const
    {
        std::vector<uint32_t> codes;
        // 15 signs in with an own account, 1050 with an open id, 255 registers, 1025 creates the
        // club and 1044 asks about the login award. Tests compare the whole list, so an extra or
        // missing request of these kinds fails them; a new request on these roads has to be added
        // here to be seen.
        for (uint32_t code : gatewayCodes())
            if (code == 15 || code == 255 || code == 1025 || code == 1044 || code == 1050)
                codes.push_back(code);
        return codes;
    }
    // The loading frame must be gone as well, so that a wait on this does not end while it still
    // stands beside the sign-in form.
    bool onLoginScreen()
    {
        return kit.findByName("LoginFrame") != nullptr && kit.findByName("LoadFrame") == nullptr;
    }
    bool inWizard() { return find<ui::SelectBtn>(account::names::badgeCarousel) != nullptr; }
    // The three facades start one by one, so a single one being up would not yet mean the player
    // has arrived.
    bool atMainScreen()
    {
        return FacadeCollection::mainInterFaceFacade().started()
            && FacadeCollection::missionFacade().started() && FacadeCollection::titleFacade().started();
    }

    // Badge, jersey and star pages, the name, and the success box's OK.
    void createClub(std::string_view name, int badgeSteps = 0)
    {
        // A failed ASSERT in a helper leaves the helper alone, not the test that called it; the
        // test runs on into its own waits and fails there too.
        ASSERT_TRUE(waitFor([&] { return inWizard(); }, "the wizard"));
        auto* badges = find<ui::SelectBtn>(account::names::badgeCarousel);
        auto* forward = kit.require(account::names::forwardButton);
        for (int i = 0; i < badgeSteps; ++i) {
            // Each round presses the right arrow once and looks at the forward button twice: 100
            // ms into the slide, then after settle() has let it end. Starting from item 0,
            // badgeSteps = 2 ends on item 2.
            kit.click(badges->rightBtn.get());
            kit.advanceMs(100);
            // Mid-slide the window holds no item yet: forward is off.
            EXPECT_FALSE(dynamic_cast<ui::Button*>(forward)->enable());
            settle();
            EXPECT_TRUE(dynamic_cast<ui::Button*>(forward)->enable());
        }
        // Three presses of the same button: the first leaves the badge page, the second the jersey
        // page, and the third, on the star page where the name is typed, sends the club. The
        // slides between pages have to end before the next press.
        clickButton(account::names::forwardButton);
        settle();
        clickButton(account::names::forwardButton);
        settle();
        typeInto(account::names::clubName, name);
        clickButton(account::names::forwardButton);
        ASSERT_TRUE(waitFor([&] { return box("创建球队成功") != nullptr; }, "the success box"));
        kit.click(box("创建球队成功")->btn_ok.get());
    }

    // Returns as soon as the button is clicked. What the reply leads to differs from test to test,
    // so the caller waits for it.
    void signIn(std::string_view name, std::string_view password)
    {
        ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen"));
        typeInto(account::names::loginName, name);
        typeInto(account::names::loginPassword, password);
        clickButton(account::names::loginButton);
    }
};

TEST_F(AccountRoads, WebNewUserGoesThroughTheWizardAndTheDoorToTheMainScreen)
{
    start(R"({"requests": {"1050": {"handler": "signInOpenId"}, "1025": {"handler": "createClub"},
              "1044": {"reply": {"result": 1, "body": {"receive": false}}}}})",
        0, 0, {"--openid=web-new-1", "--sessionKey=K-123"});
    createClub("新球队", 2);
    ASSERT_TRUE(waitFor([&] { return atMainScreen(); }, "the main screen, the missions and the title bar"));

    // The script has a reply for 1044, yet it is not asked for: a club just created has its first
    // match ahead, and the hand-off then leaves the award step out.
    EXPECT_EQ(signInCodes(), (std::vector<uint32_t> {1050, 1025}));
    EXPECT_EQ(lastBodyOf(1050)["openid"].toString(), "web-new-1");
    EXPECT_EQ(lastBodyOf(1050)["sessionKey"].toString(), "K-123");
    const auto club = lastBodyOf(1025);
    EXPECT_EQ(club["teamname"].toString(), "新球队");
    EXPECT_EQ(club["badge"].toString(), "teamLogo3.png"); // two presses of the right arrow
    EXPECT_EQ(club["jersey"].toString(), "jerseyLogo1.png");
    // One fetch each shows that the tutorial's files are not loaded again on the way from the
    // wizard to the main screen.
    EXPECT_EQ(getsOf("newUser.xml"), 1);
    EXPECT_EQ(getsOf("TaskPoint.xml"), 1);
    EXPECT_TRUE(FacadeCollection::newUserFacade().started());
    EXPECT_EQ(shell::UserConfig::taskId().value_or(""), "#1"); // a new club's first match is ahead
    EXPECT_FALSE(inWizard());
}

TEST_F(AccountRoads, ReturningWebUserGoesToTheDoorAndAsksForTheLoginAward)
{
    // This player has a club (teamId 5) and battleResult false, so the hand-off sets no guide and
    // does ask 1044; receive true then opens the award.
    start(R"({"requests": {
        "1050": {"reply": {"result": 2, "uuid": "u9", "servercode": "s1", "teamId": 5, "battleResult": false}},
        "1044": {"reply": {"result": 1, "body": {"receive": true}}}}})",
        0, 2, {"--openid=web-old-1"});
    ASSERT_TRUE(waitFor([&] { return atMainScreen(); }, "the main screen"));
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::loginAwardFacade().started(); }, "the login award"));
    // The sign-in's question, then the award's own as it shows.
    ASSERT_TRUE(waitFor([&] { return countOf(1044) == 2; }, "the award's state"));
    EXPECT_EQ(signInCodes(), (std::vector<uint32_t> {1050, 1044, 1044}));
    EXPECT_FALSE(FacadeCollection::loadFacade().started());
    EXPECT_FALSE(shell::UserConfig::taskId().has_value());
}

TEST_F(AccountRoads, ReturningWebUserWithTheFirstMatchAheadGetsTheGuideAndNoLoginAward)
{
    start(R"({"requests": {
        "1050": {"reply": {"result": 2, "uuid": "u9", "servercode": "s1", "teamId": 5, "battleResult": true}},
        "1044": {"reply": {"result": 1, "body": {"receive": true}}}}})",
        0, 2, {"--openid=web-old-2"});
    ASSERT_TRUE(waitFor([&] { return atMainScreen(); }, "the main screen"));
    // The main screen can be up before a stray request goes out, so the clock runs another 200 ms
    // before the list is taken as final. With receive true in the script, a question sent by
    // mistake would also open the award.
    kit.advanceMs(200);
    EXPECT_EQ(signInCodes(), (std::vector<uint32_t> {1050}));
    EXPECT_EQ(shell::UserConfig::taskId().value_or(""), "#1");
    EXPECT_FALSE(FacadeCollection::loginAwardFacade().started());
}

TEST_F(AccountRoads, PhoneChannelsOpenThePhoneEntryAndSendNoSignIn)
{
    std::vector<std::string> heard;
    struct Ear {
        std::vector<std::string>* heard;
        void on(shell::BaseEvent& event) { heard->push_back(event.type()); }
    } ear {&heard};
    // Listening has to begin before start(), because the events are sent during the start-up
    // itself. The four names are pushed as they are heard, so the comparison below checks their
    // order as well as their presence.
    for (const char* name : {"LumoraBegin", "LumoraShow", "LumoraLoadOver", "LoadingOver"})
        shell::EventBus::addEvent(name, &ear, &Ear::on);
    start(kOwnAccounts, 1, 3);
    ASSERT_TRUE(waitFor([&] { return heard.size() == 4; }, "the phone entry events"));
    EXPECT_EQ(
        heard, (std::vector<std::string> {"LumoraBegin", "LumoraShow", "LumoraLoadOver", "LoadingOver"}));
    EXPECT_TRUE(FacadeCollection::lumora().started());
    // Uses the full list of codes and not signInCodes(), so a request of some other kind would
    // fail this too.
    EXPECT_TRUE(gatewayCodes().empty());
    for (const char* name : {"LumoraBegin", "LumoraShow", "LumoraLoadOver", "LoadingOver"})
        shell::EventBus::removeEvent(name, &ear, &Ear::on);
}

TEST_F(AccountRoads, PhoneTerraceZeroSignsInWithTheOpenId)
{
    // The same phone value as in the test before, but with 0 after it: this alone moves the start
    // from the phone entry to the open-id sign-in. The script needs no 1025, since the test stops
    // at the wizard.
    start(R"({"requests": {"1050": {"handler": "signInOpenId"}}})", 1, 0, {"--openid=phone-1"});
    ASSERT_TRUE(waitFor([&] { return inWizard(); }, "the wizard"));
    EXPECT_EQ(signInCodes(), (std::vector<uint32_t> {1050}));
    EXPECT_FALSE(FacadeCollection::lumora().started());
    EXPECT_TRUE(FacadeCollection::loadFacade().started()); // the web road keeps it until the restart
}

TEST_F(AccountRoads, RefusedWebSignInOffersARestartInsteadOfAnEmptyScreen)
{
    start(R"({"requests": {"1050": {"reply": {"result": 3, "body": null}}}})", 0, 0, {"--openid=x"});
    ASSERT_TRUE(waitFor([&] { return box("登录失败") != nullptr; }, "the refusal box"));
    kit.click(box("登录失败")->btn_ok.get());
    // The OK button restarts the client, so the sign-in is sent a second time and, as the count
    // below shows, the picture list is loaded again. The script refuses that one as well; the test
    // ends before it matters.
    ASSERT_TRUE(waitFor([&] { return signInCodes().size() == 2; }, "the second sign-in"));
    EXPECT_EQ(getsOf("picXml.xml"), 2);
}

TEST_F(AccountRoads, AFailedPictureListOffersARetryThatCarriesOn)
{
    // The picture list is asked for under later/, a folder that does not exist yet, so the first
    // fetch fails. The file is put there while the box is up, and the OK button then finds it.
    start(kOwnAccounts, 0, 1, {}, "later/");
    ASSERT_TRUE(waitFor([&] { return box("资源加载失败") != nullptr; }, "the load failure box"));
    fs::create_directories(dir / "config" / "later");
    fs::copy_file(e2e::sourcePath("resources/picXml.xml"), dir / "config" / "later" / "picXml.xml");
    kit.click(box("资源加载失败")->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen after the retry"));
    // One failed fetch and one that worked; the retry does not ask more often than it was pressed.
    EXPECT_EQ(getsOf("picXml.xml"), 2);
}

// The library loads beside the list; its failure is told once the list is
// in (the counter has passed it), and the retry asks for the library alone.
TEST_F(AccountRoads, AFailedMainLibraryIsToldAfterTheListAndItsRetryCarriesOn)
{
    start(kOwnAccounts, 0, 1, {}, "", "later/main.lib");
    ASSERT_TRUE(waitFor([&] { return box("资源加载失败") != nullptr; }, "the load failure box"));
    EXPECT_NE(kit.findByText("当前加载：3/21"), nullptr) << "the list was not handled first";
    fs::create_directories(dir / "config" / "later");
    fs::copy_file(placeholderArtDir() / "assets" / "main.lib", dir / "config" / "later" / "main.lib");
    kit.click(box("资源加载失败")->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen after the retry"));
    // The library was asked for twice and the list once. A restart would have fetched both again,
    // so these counts tell a retry of the one file from a fresh start.
    EXPECT_EQ(getsOf("main.lib"), 2);
    EXPECT_EQ(getsOf("picXml.xml"), 1);
}

TEST_F(AccountRoads, AFailedPictureSetOffersARetryThatCarriesOn)
{
    // The list as shipped, but set 4 in a file that is not there yet.
    std::ifstream shipped(e2e::sourcePath("resources/picXml.xml"));
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named list instead of reading the file into a string.
    std::string list((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const std::string from = "src=\"pics/loading.lib\"";
    // Must hold before the replace below: with npos as the position, std::string::replace throws.
    ASSERT_NE(list.find(from), std::string::npos);
    list.replace(list.find(from), from.size(), "src=\"pics/late.lib\"");
    fs::create_directories(dir / "config" / "later");
    // The stream is a temporary, closed at the end of this statement, so the whole list is on disk
    // before start() lets the client ask for it.
    std::ofstream(dir / "config" / "later" / "picXml.xml") << list;
    start(kOwnAccounts, 0, 1, {}, "later/");
    ASSERT_TRUE(waitFor([&] { return box("资源加载失败") != nullptr; }, "the load failure box"));
    EXPECT_NE(kit.findByText("当前加载：4/21"), nullptr); // stopped at the first set
    // The missing set appears under the name the changed list gives it, late.lib, with the content
    // of the shipped loading.lib. The retry can then go on with this set and the ones after it.
    fs::create_directories(dir / "config" / "assets" / "pics");
    fs::copy_file(placeholderArtDir() / "assets" / "pics" / "loading.lib",
        dir / "config" / "assets" / "pics" / "late.lib");
    kit.click(box("资源加载失败")->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen after the retry"));
}

TEST_F(AccountRoads, OwnAccountWithAClubGoesToTheDoor)
{
    start(kOwnAccounts, 0, 1);
    signIn("haveclub1", "secret1");
    ASSERT_TRUE(waitFor([&] { return atMainScreen(); }, "the main screen"));
    // The main screen is up before the award question has gone out, since the hand-off starts the
    // door first and asks 1044 in the step after. Reading the list without this wait could find 15
    // alone.
    ASSERT_TRUE(waitFor([&] { return signInCodes().size() == 2; }, "request 1044"));
    EXPECT_EQ(signInCodes(), (std::vector<uint32_t> {15, 1044}));
    EXPECT_EQ(lastBodyOf(15)["version"].toInt32(), 10002);
    // Both the loading module and the sign-in form are gone by now; a form left on the stage would
    // lie with the main screen.
    EXPECT_FALSE(FacadeCollection::loadFacade().started());
    EXPECT_EQ(kit.findByName("LoginFrame"), nullptr);
}

TEST_F(AccountRoads, OwnAccountWithoutAClubGoesToTheWizardWithItsNickname)
{
    start(kOwnAccounts, 0, 1);
    signIn("noclub01", "secret1");
    ASSERT_TRUE(waitFor([&] { return inWizard(); }, "the wizard"));
    // 无名 comes from the nickname in the sign-in reply and has two characters, well within the club
    // rule, so it is offered uncut.
    EXPECT_EQ(find<platform::display::TextField>(account::names::clubName)->text(), "无名");
    EXPECT_EQ(
        shell::UserConfig::NameArray().elements().size(), 0u); // only a sign-in with a club is remembered
    // The wizard must not be noted as the last facade, though it is the one on the screen.
    EXPECT_FALSE(FacadeCollection::lastFacade == &FacadeCollection::creatTeamFacade());
}

TEST_F(AccountRoads, WrongPasswordKeepsTheScreenAndSaysSo)
{
    start(kOwnAccounts, 0, 1);
    // No entry of the script matches this password, so the request falls through to the last one,
    // which has no condition and answers result 3. A name that does not exist takes the same way,
    // which is why one message covers both.
    signIn("haveclub1", "wrong!!");
    ASSERT_TRUE(waitFor([&] { return box("用户不存在或密码错误") != nullptr; }, "the refusal box"));
    EXPECT_TRUE(onLoginScreen());
    EXPECT_EQ(find<platform::display::TextField>(account::names::loginName)->text(), "haveclub1");
    EXPECT_EQ(
        find<platform::display::TextField>(account::names::loginPassword)->text(), ""); // cleared once sent
}

TEST_F(AccountRoads, RegistrationLeadsStraightToTheWizardAndAClub)
{
    start(kOwnAccounts, 0, 1);
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen"));
    clickButton(account::names::registerButton);
    ASSERT_NE(kit.findByName("RegisterFrame"), nullptr);
    typeInto(account::names::regName, "newbie01");
    typeInto(account::names::regPassword, "abc123");
    typeInto(account::names::regRepeat, "abc123");
    clickButton(account::names::regSubmit);
    createClub("注册队");
    ASSERT_TRUE(waitFor([&] { return atMainScreen(); }, "the main screen"));
    // No 15 follows the 255: the registration counts as the sign-in. No 1044 either, because the
    // new club's first match is still ahead.
    EXPECT_EQ(signInCodes(), (std::vector<uint32_t> {255, 1025}));
    EXPECT_EQ(lastBodyOf(255)["username"].toString(), "newbie01");
}

// A second press that reaches the button while the first request is out
// (a keyboard press, a tap before the veil is drawn) sends nothing.
TEST_F(AccountRoads, ASecondPressOnRegisterOrCreateSendsNothing)
{
    // Sends the event straight to the button, past the pointer and whatever covers the screen, so
    // what is tested is the guard in the mediator and not the veil. The type is a parameter
    // because the register button acts on the release and the forward button on the click.
    auto pressAgain = [&](std::string_view name, std::string_view type) {
        platform::display::MouseEvent again(type);
        kit.require(name)->dispatchEvent(again);
    };
    start(kOwnAccounts, 0, 1);
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen"));
    clickButton(account::names::registerButton);
    typeInto(account::names::regName, "twice001");
    typeInto(account::names::regPassword, "abc123");
    typeInto(account::names::regRepeat, "abc123");
    // The reply to the next request is held back 300 ms, which leaves time to press again while it
    // is out. Without the delay the second press might come after the answer and meet another
    // screen.
    server->player().failNext({.kind = devserver::FaultKind::Delay, .ms = 300});
    clickButton(account::names::regSubmit);
    // The first press emptied both fields, so without typing them again the checks would stop the
    // second press and hide a missing guard.
    typeInto(account::names::regPassword, "abc123"); // as if typed again while waiting
    typeInto(account::names::regRepeat, "abc123");
    pressAgain(account::names::regSubmit, platform::display::MouseEvent::MOUSE_UP);
    ASSERT_TRUE(waitFor([&] { return inWizard(); }, "the wizard"));
    EXPECT_EQ(countOf(255), 1u);

    clickButton(account::names::forwardButton);
    settle();
    clickButton(account::names::forwardButton);
    settle();
    typeInto(account::names::clubName, "一次队");
    server->player().failNext({.kind = devserver::FaultKind::Delay, .ms = 300});
    clickButton(account::names::forwardButton);
    pressAgain(account::names::forwardButton, platform::display::MouseEvent::CLICK);
    ASSERT_TRUE(waitFor([&] { return box("创建球队成功") != nullptr; }, "the success box"));
    // Time for a second request to arrive, if one had been sent, before the count is read.
    settle();
    EXPECT_EQ(countOf(1025), 1u);
    kit.click(box("创建球队成功")->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return atMainScreen(); }, "the main screen"));
    EXPECT_EQ(signInCodes(), (std::vector<uint32_t> {255, 1025}));
}

TEST_F(AccountRoads, RegistrationChecksTheFieldsAsTheyStandWhenPressed)
{
    start(kOwnAccounts, 0, 1);
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen"));
    clickButton(account::names::registerButton);
    typeInto(account::names::regName, "newbie02");
    typeInto(account::names::regPassword, "abc123");
    typeInto(account::names::regRepeat, "abc123");
    kit.focus(nullptr); // every check passes on leaving the fields...
    typeInto(account::names::regRepeat, "abc124"); // ...then the repeat changes
    clickButton(account::names::regSubmit);
    // A request would need a moment to reach the server, so the empty list is read 200 ms later.
    // The press has to check the fields again: a verdict kept from the moment they lost the focus
    // would still say the repeat is right.
    kit.advanceMs(200);
    EXPECT_TRUE(gatewayCodes().empty());
    EXPECT_EQ(
        find<platform::display::TextField>(account::names::regRepeatHint)->text(), "两次输入密码不一致");
}

TEST_F(AccountRoads, RememberedNamesAreDeduplicatedExactlyAndCaseSensitively)
{
    start(kOwnAccounts, 0, 1);
    for (const char* name : {"Player01", "player01", "Player01"}) {
        signIn(name, "secret1");
        ASSERT_TRUE(waitFor([&] { return atMainScreen(); }, "the main screen"));
        // Goes back to the sign-in screen with the store of names kept, so the next round adds to
        // the same list. The third round signs in with a name already there.
        ui::restartClient();
    }
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen"));
    std::vector<std::string> names;
    const platform::Value remembered = shell::UserConfig::NameArray();
    for (const auto& entry : remembered.elements())
        names.push_back(entry["names"].toString());
    EXPECT_EQ(names, (std::vector<std::string> {"Player01", "player01"}));

    // After the restart the name last signed in is offered again.
    auto* login = find<account::LoginFrame>("LoginFrame");
    // Player01 stands first in the list but was also used last. The field follows the last sign-in
    // and not the list's order, whose last entry is player01.
    EXPECT_EQ(login->txt_name->text(), "Player01");
    // The drop list shows them; choosing one fills the name and leaves the password empty.
    login->txt_name->setText("");
    clickButton(account::names::dropButton);
    ASSERT_TRUE(login->listShown());
    ASSERT_EQ(login->rows->numChildren(), 2);
    // A drag of 10 px or more chooses nothing.
    const auto centre = platform::testkit::ScreenKit::centreOf(*login->rows->getChildAt(0));
    kit.pressAt(centre.x, centre.y);
    kit.moveTo(centre.x, centre.y + 12);
    kit.releaseAt(centre.x, centre.y + 12);
    EXPECT_EQ(login->txt_name->text(), "");
    EXPECT_TRUE(login->listShown());
    kit.click(login->rows->getChildAt(1));
    EXPECT_EQ(login->txt_name->text(), "player01");
    EXPECT_EQ(login->txt_password->text(), "");
    EXPECT_FALSE(login->listShown());
}

TEST_F(AccountRoads, GatewayErrorMidRoadEndsInTheBoxAndARestartReplaysTheRoad)
{
    // faulty01 is matched by name alone, so the password does not matter, and is answered with
    // result 258. The gateway turns that into its own error box, whose OK restarts the client.
    start(kOwnAccounts, 0, 1);
    signIn("faulty01", "whatever");
    ASSERT_TRUE(waitFor([&] { return box("258服务器错误") != nullptr; }, "the error box"));
    auto* sounds = Tovalo::sound.get();
    ASSERT_NE(sounds, nullptr);
    kit.click(box("258服务器错误")->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen again"));
    EXPECT_EQ(getsOf("picXml.xml"), 2);
    EXPECT_EQ(getsOf("main.lib"), 2);
    // Compares the pointers, not the contents: the second run must go on with the same object, not
    // with an equal one made again. The list and the library, by contrast, are each loaded twice.
    EXPECT_EQ(Tovalo::sound.get(), sounds); // the sound table of the first run stays
    // A normal sign-in afterwards shows that the restarted client works and holds nothing over
    // from the failed request.
    signIn("haveclub1", "secret1");
    ASSERT_TRUE(waitFor([&] { return atMainScreen(); }, "the main screen"));
}

// What a player meets first: the keyboard, the field marks, the messages.
class AccountKeyboard : public AccountRoads {
protected:
    // Gives nullptr when no text field of that name is on the stage. The tests use the result
    // without a check, so the screen has to be up before they call this.
    platform::display::TextField* field(std::string_view name)
    {
        return find<platform::display::TextField>(name);
    }
    // Empty when nothing has the focus, so a comparison with a field's name then fails and does
    // not follow a null pointer.
    std::string focusName()
    {
        auto* focused = kit.stage().focus();
        return focused ? focused->name() : "";
    }
    void openRegistration()
    {
        ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen"));
        clickButton(account::names::registerButton);
        ASSERT_NE(kit.findByName("RegisterFrame"), nullptr);
    }
    // A hint's text and colour.
    std::pair<std::string, uint32_t> mark(std::string_view hint)
    {
        // Text and colour are returned together so that one comparison catches a right message in
        // the wrong colour. The hint has to exist, so the registration form must be open.
        auto* shown = field(hint);
        return {shown->text(), shown->textColor()};
    }
};

TEST_F(AccountKeyboard, TabWalksTheSignInFormAndEnterSignsIn)
{
    start(kOwnAccounts, 0, 1);
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen"));
    kit.click(field(account::names::loginName));
    kit.type("haveclub1");
    kit.pressKey(platform::display::Keyboard::TAB);
    EXPECT_EQ(focusName(), account::names::loginPassword);
    // Back to the name and then forward again, so both directions are tried. The text check
    // further down shows that the walk replaced nothing in the name field.
    kit.pressKey(platform::display::Keyboard::TAB, 0, /*shift*/ true);
    EXPECT_EQ(focusName(), account::names::loginName);
    kit.pressKey(platform::display::Keyboard::TAB);
    kit.type("secret1");
    EXPECT_EQ(field(account::names::loginName)->text(), "haveclub1"); // nothing typed was lost
    // Enter is pressed while the password has the focus, and the sign-in button is not touched in
    // this test. The second argument is the character code that goes with the key.
    kit.pressKey(platform::display::Keyboard::ENTER, 13);
    ASSERT_TRUE(waitFor([&] { return atMainScreen(); }, "the main screen"));
    EXPECT_EQ(lastBodyOf(15)["username"].toString(), "haveclub1");
    EXPECT_EQ(lastBodyOf(15)["password"].toString(), "secret1");
}

TEST_F(AccountKeyboard, TabWalksTheRegistrationFormAndEnterRegisters)
{
    start(kOwnAccounts, 0, 1);
    openRegistration();
    kit.click(field(account::names::regName));
    kit.type("newbie03");
    kit.pressKey(platform::display::Keyboard::TAB);
    kit.type("abc123");
    kit.pressKey(platform::display::Keyboard::TAB);
    EXPECT_EQ(focusName(), account::names::regRepeat);
    EXPECT_EQ(mark(account::names::regPasswordHint).first, "输入正确"); // checked on leaving
    kit.type("abc123");
    // The repeat still has the focus, so its check has not run by itself yet; it runs as part of
    // the submit that Enter sets off.
    kit.pressKey(platform::display::Keyboard::ENTER, 13);
    ASSERT_TRUE(waitFor([&] { return inWizard(); }, "the wizard"));
    EXPECT_EQ(lastBodyOf(255)["username"].toString(), "newbie03");
    EXPECT_EQ(lastBodyOf(255)["repassword"].toString(), "abc123");
}

TEST_F(AccountKeyboard, TheFieldMarksTellTheTruth)
{
    // Registration is refused with result 2 whatever is sent, but the test gets there at its very
    // end. Before that it relies on nothing being sent at all.
    start(R"({"requests": {"255": {"reply": {"result": 2, "body": null}}}})", 0, 1);
    openRegistration();
    constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00;
    // Names the rule (letters and digits) refuses, though their length fits.
    for (const char* name : {"张三丰abc123", "abc😀😀12", "abc 12345"}) {
        SCOPED_TRACE(name);
        typeInto(account::names::regName, name);
        // Taking the focus away is what makes the field check itself; typing alone leaves the old
        // mark. The red colour is compared too, as the same words can stand there as a plain
        // instruction.
        kit.focus(nullptr);
        EXPECT_EQ(
            mark(account::names::regNameHint), std::make_pair(std::string("6-12位字符，数字或字母"), kRed));
    }
    typeInto(account::names::regName, "张三丰abc123");
    kit.focus(nullptr);
    // Nothing is sent for a refused name.
    typeInto(account::names::regPassword, "abc123");
    typeInto(account::names::regRepeat, "abc123");
    clickButton(account::names::regSubmit);
    kit.advanceMs(200);
    EXPECT_TRUE(gatewayCodes().empty());
    {
        // The folder is made first, so that the picture has somewhere to go on a fresh checkout.
        std::filesystem::create_directories(screenshotPath(""));
        shot("account_register_refused_name.png");
    }

    // Both passwords marked right, then both emptied: no mark is left on the repeat.
    typeInto(account::names::regName, "newbie04");
    typeInto(account::names::regPassword, "abc123");
    typeInto(account::names::regRepeat, "abc123");
    kit.focus(nullptr);
    // Puts a green mark on the repeat first. The empty hint expected further down would prove
    // little if no mark had been there to take away.
    EXPECT_EQ(mark(account::names::regRepeatHint), std::make_pair(std::string("输入正确"), kGreen));
    typeInto(account::names::regPassword, "");
    typeInto(account::names::regRepeat, "");
    kit.focus(nullptr);
    EXPECT_EQ(mark(account::names::regRepeatHint).first, "");
    // A typed password with an empty repeat is not right either.
    typeInto(account::names::regPassword, "abc123");
    // Entering and leaving the repeat runs its check while it is empty and the password is not.
    // That case has a verdict, unlike the one with both fields empty.
    kit.focus(field(account::names::regRepeat));
    kit.focus(nullptr);
    EXPECT_EQ(mark(account::names::regRepeatHint), std::make_pair(std::string("两次输入密码不一致"), kRed));

    // The server refuses: the emptied password fields carry no marks.
    typeInto(account::names::regRepeat, "abc123");
    kit.focus(nullptr);
    clickButton(account::names::regSubmit);
    // The hint under the name changes when the refusal arrives, so this wait also makes sure that
    // the fields below are read after the reply.
    ASSERT_TRUE(
        waitFor([&] { return mark(account::names::regNameHint).first == "用户名重复"; }, "the refusal"));
    EXPECT_EQ(field(account::names::regPassword)->text(), "");
    EXPECT_EQ(field(account::names::regRepeat)->text(), "");
    // An emptied password field goes back to the instruction. Its colour is looked at separately,
    // since the text could be reset while the green of the earlier mark stayed.
    EXPECT_EQ(mark(account::names::regPasswordHint).first, "6-12位字符，数字或字母");
    EXPECT_NE(mark(account::names::regPasswordHint).second, kGreen);
    EXPECT_EQ(mark(account::names::regRepeatHint).first, "");
}

TEST_F(AccountKeyboard, AnEmojiTheBundledFontLacksDrawsInColourNotAsABox)
{
    start(kOwnAccounts, 0, 1);
    openRegistration();
    auto* name = field(account::names::regName);
    // Yellow pixels inside the field: the emoji's face, never a box in the dark text colour.
    auto yellowPixels = [&] {
        // New text is not in the picture until a frame has been drawn, so one is stepped before
        // the pixels are read.
        kit.stepFrames(1);
        // The bounds are taken in the stage's coordinates, the ones the target's pixels are read
        // with. The loops also stop at the target's edge, so a field reaching past it reads
        // nothing outside.
        const auto bounds = name->getBounds(&kit.stage());
        const auto& target = kit.backend().target();
        int count = 0;
        for (int y = int(bounds.top()); y < int(bounds.bottom()) && y < target.height(); ++y)
            for (int x = int(bounds.left()); x < int(bounds.right()) && x < target.width(); ++x) {
                const uint32_t p = target.pixel(x, y);
                // The shift binds tighter than the &, so this takes bits 16 to 23 for red. A
                // yellow such as 0xFFCC33 gives 255, 204 and 51 and is counted; white fails on
                // blue, and a dark text colour on red.
                const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
                count += r > 180 && g > 120 && b < 90;
            }
        return count;
    };
    typeInto(account::names::regName, "abc");
    // Counted with plain letters first, so that yellow already in the field's background does not
    // pass for the emoji. The margin of 30 pixels leaves room for a few stray ones at the edges.
    const int before = yellowPixels();
    typeInto(account::names::regName, "abc😀");
    EXPECT_GT(yellowPixels(), before + 30);
}

TEST_F(AccountKeyboard, AResetConnectionIsNotATimeOutAndTheNameComesBack)
{
    // The replies of a sequence are used in turn: the first sign-in has its connection closed
    // without an answer, the second is handled normally from the accounts given below it.
    start(R"({"requests": {"15": {"sequence": [{"fault": "close"}, {"handler": "signIn"}]}},
              "accounts": [{"username": "haveclub1", "password": "secret1", "club": "老虎队"}],
              "default": {"reply": {"result": 1, "body": {"receive": false}}}})",
        0, 1);
    signIn("haveclub1", "secret1");
    ASSERT_TRUE(waitFor([&] { return box("网络未连接，请连接后再试") != nullptr; }, "the connection box"));
    EXPECT_EQ(kit.findByText("游戏超时，请点击确定刷新"), nullptr);
    std::filesystem::create_directories(screenshotPath(""));
    shot("account_connection_failed_box.png");
    kit.click(box("网络未连接，请连接后再试")->btn_ok.get());
    // onLoginScreen() alone can already be true for the form behind the box. The second fetch of
    // the picture list shows that the client has really started again.
    ASSERT_TRUE(waitFor([&] { return getsOf("picXml.xml") == 2 && onLoginScreen(); }, "the sign-in again"));
    // The name survives the restart although this sign-in never succeeded; the password does not
    // and has to be typed again.
    EXPECT_EQ(field(account::names::loginName)->text(), "haveclub1");
    EXPECT_EQ(field(account::names::loginPassword)->text(), "");
    typeInto(account::names::loginPassword, "secret1");
    clickButton(account::names::loginButton);
    ASSERT_TRUE(waitFor([&] { return atMainScreen(); }, "the main screen"));
}

TEST_F(AccountKeyboard, ARemoteFaultShowsTheBoxAndALogLine)
{
    platform::log::DebugTextSink lines;
    start(R"({"requests": {"15": {"fault": {"kind": "status", "code": "Server.Processing",
              "description": "sign-in broke"}}}})",
        0, 1);
    platform::log::setDebugSink(&lines);
    signIn("haveclub1", "secret1");
    // The result is kept and asserted after the sink has been taken off. An ASSERT here would
    // leave the test at once, with the log still pointing at the local lines.
    const bool shown = waitFor([&] { return box("未知错误,请重新登录游戏") != nullptr; }, "the fault box");
    platform::log::setDebugSink(nullptr);
    ASSERT_TRUE(shown);
    // The box shows the player a general message, so the code of the fault has to be in the log
    // for whoever looks into it.
    EXPECT_TRUE(lines.contains("failed at the remote end: Server.Processing"));
    std::filesystem::create_directories(screenshotPath(""));
    shot("account_remote_fault_box.png");
    kit.click(box("未知错误,请重新登录游戏")->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return getsOf("picXml.xml") == 2 && onLoginScreen(); }, "the sign-in again"));
}

TEST_F(AccountKeyboard, TheBarFillsWithTheCounter)
{
    start(kOwnAccounts, 0, 1);
    const int total = 21;
    int checks = 0;
    // The condition doubles as a probe: it returns false as long as the loading frame is there, so
    // waitFor keeps calling it and the bar is compared with the counter at each poll. It becomes
    // true when the frame is gone and the sign-in screen stands.
    ASSERT_TRUE(waitFor(
        [&] {
            auto* frame = find<account::LoadFrame>("LoadFrame");
            // A frame that has left the stage has no counter worth reading, so from then on just
            // the sign-in screen counts.
            if (!frame || !frame->stage())
                return onLoginScreen();
            const std::string counter = field(account::names::loadCounter)->text();
            const auto slash = counter.find('/');
            const auto colon = counter.find("：");
            if (slash == std::string::npos || colon == std::string::npos)
                return false;
            // The full-width colon takes three bytes in UTF-8, hence the + 3. In 当前加载：3/21 the
            // colon starts at byte 12 and the slash is at 16, so one character is read from byte
            // 15: the 3.
            const int current = std::stoi(counter.substr(colon + 3, slash - colon - 3));
            const double shown = frame->shownFraction();
            // File current - 1 of total - 1 is loading.
            EXPECT_GE(shown + 1e-9, double(current - 2) / (total - 1)) << counter;
            // With the counter at 3 of 21 the second of twenty files is loading, so the bar must
            // lie between 1/20 and 2/20. The 1e-9 allows for rounding at the two ends.
            EXPECT_LE(shown - 1e-9, double(current - 1) / (total - 1)) << counter;
            ++checks;
            return false;
        },
        "the sign-in screen"));
    // Had the loading frame never been seen, the comparisons above would not have run and the test
    // would pass without testing anything.
    EXPECT_GT(checks, 0);
}

TEST_F(AccountKeyboard, APlantedStoreOfNamesShowsOnlyTheNewest)
{
    platform::Value planted = platform::Value::array();
    // Names are added at the end, so planted99999 is the newest. A list that drew a row for each
    // of the 100,000 would be far longer than the limit checked below.
    for (int i = 0; i < 100'000; ++i) {
        platform::Value entry = platform::Value::object();
        entry.set("names", "planted" + std::to_string(i));
        planted.push(entry);
    }
    auto orbek = store->getLocal("orbek");
    orbek->data().set("nameArr", planted);
    // Written out before start(), so the client finds the names in the store when it opens.
    ASSERT_TRUE(orbek->flush());
    start(kOwnAccounts, 0, 1);
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen"));
    auto* login = find<account::LoginFrame>("LoginFrame");
    EXPECT_EQ(login->rows, nullptr); // nothing read until the list opens
    clickButton(account::names::dropButton);
    ASSERT_NE(login->rows, nullptr);
    ASSERT_EQ(login->rows->numChildren(), int(shell::UserConfig::kRememberedNames));
    // The newest name is shown and the oldest is not, so the limit cuts from the front of the list
    // and not from its end.
    EXPECT_NE(kit.findByText("planted99999"), nullptr);
    EXPECT_EQ(kit.findByText("planted0"), nullptr);
}

TEST_F(AccountKeyboard, TheClubNameStartsWithinTheRuleAndCarriesTheServerId)
{
    start(kOwnAccounts, 0, 1, {"--serverId=7"});
    openRegistration();
    // Twelve characters are allowed for an account but are over the eight for a club, so the name
    // the wizard offers has to be shortened.
    typeInto(account::names::regName, "longname0123");
    typeInto(account::names::regPassword, "abc123");
    typeInto(account::names::regRepeat, "abc123");
    clickButton(account::names::regSubmit);
    ASSERT_TRUE(waitFor([&] { return inWizard(); }, "the wizard"));
    EXPECT_EQ(field(account::names::clubName)->text(), "longname"); // cut to the rule's 8
    clickButton(account::names::forwardButton);
    settle();
    clickButton(account::names::forwardButton);
    settle();
    // Nothing is typed on this page: the club is sent with the name as offered, which shows that
    // the shortened name passes the rule by itself.
    clickButton(account::names::forwardButton);
    ASSERT_TRUE(waitFor([&] { return box("创建球队成功") != nullptr; }, "the success box"));
    EXPECT_EQ(lastBodyOf(1025)["teamname"].toString(), "longname");
    EXPECT_EQ(lastBodyOf(1025)["serverId"].toString(), "7");
}

TEST_F(AccountKeyboard, TheCarouselsStepTheWayTheirArrowsPointAndQuickClicksCount)
{
    start(R"({"requests": {"1050": {"handler": "signInOpenId"}, "1025": {"handler": "createClub"},
              "1044": {"reply": {"result": 1, "body": {"receive": false}}}}})",
        0, 0, {"--openid=web-new-2"});
    ASSERT_TRUE(waitFor([&] { return inWizard(); }, "the wizard"));
    // The same two values as in the start above, so these rows are the ones the wizard shows and
    // can be compared with it by index.
    const data::Edition web {0, 0};
    const auto rows = account::readCreationRows(data::ClientData::shared(), web);
    ASSERT_EQ(rows.size(), 15u);
    // The left arrow steps back: from the first badge to the last.
    auto* badges = find<ui::SelectBtn>(account::names::badgeCarousel);
    // This is the carousel of ui/choice, where left goes to the item before; with 15 rows, index 0
    // wraps to 14.
    kit.click(badges->leftBtn.get());
    settle();
    EXPECT_EQ(badges->selectIndex(), 14);
    // Two clicks 100 ms apart are two steps forward, the second not lost mid-slide.
    kit.click(badges->rightBtn.get());
    kit.advanceMs(100);
    kit.click(badges->rightBtn.get());
    settle();
    // From 14 the first click wraps to 0 and the second goes on to 1. A click lost during the
    // slide would leave it at 0.
    EXPECT_EQ(badges->selectIndex(), 1);
    clickButton(account::names::forwardButton);
    settle();
    auto* jerseys = find<ui::SelectBtn>(account::names::jerseyCarousel);
    // Three clicks 60 ms apart, with no settle between them, so more than one is waiting while the
    // first slide runs. From 0 they must end on 3.
    for (int i = 0; i < 3; ++i) {
        kit.click(jerseys->rightBtn.get());
        kit.advanceMs(60);
    }
    settle();
    EXPECT_EQ(jerseys->selectIndex(), 3);
    clickButton(account::names::forwardButton);
    settle();
    // The star card follows the star in the window, both ways.
    auto* stars = find<ui::SelectBtn>(account::names::starCarousel);
    auto* starName = field(account::names::starName);
    EXPECT_EQ(starName->text(), std::string(rows[0].star->name));
    kit.click(stars->leftBtn.get());
    // Read right after the click, with no time passed: the card changes when the slide starts, not
    // when it ends. The second click, 100 ms later, comes mid-slide and must move the card again
    // at once.
    EXPECT_EQ(starName->text(), std::string(rows[14].star->name));
    kit.advanceMs(100);
    kit.click(stars->leftBtn.get());
    EXPECT_EQ(starName->text(), std::string(rows[13].star->name));
    settle();
    kit.click(stars->rightBtn.get());
    settle();
    EXPECT_EQ(stars->selectIndex(), 14);
    EXPECT_EQ(starName->text(), std::string(rows[14].star->name));
    typeInto(account::names::clubName, "快步队");
    clickButton(account::names::forwardButton);
    ASSERT_TRUE(waitFor([&] { return box("创建球队成功") != nullptr; }, "the success box"));
    const auto club = lastBodyOf(1025);
    // The picture names count from 1 and the carousels from 0: badge 1 is teamLogo2.png and jersey
    // 3 is jerseyLogo4.png. The star is sent as the id in its row, so it is looked up there and
    // not worked out from the index.
    EXPECT_EQ(club["badge"].toString(), "teamLogo2.png");
    EXPECT_EQ(club["jersey"].toString(), "jerseyLogo4.png");
    EXPECT_EQ(club["playerstar"].toNumber(), double(rows[14].star->id));
}

} // namespace

namespace {

// Pictures of the screens for people to look at (not compared): the loading
// screen, the sign-in screen with its drop list open, each wizard page.
TEST_F(AccountRoads, ScreenshotsOfTheScreens)
{
    // The records need their store before start() has set it, so that the two names can be put in
    // ahead and the drop list has rows to show.
    shell::UserConfig::setLocalStore(store.get());
    platform::Value remembered = platform::Value::array();
    for (const char* name : {"haveclub1", "noclub01"}) {
        platform::Value entry = platform::Value::object();
        entry.set("names", name);
        remembered.push(entry);
    }
    shell::UserConfig::setNameArray(remembered);
    start(kOwnAccounts, 0, 1);
    ASSERT_TRUE(waitFor([&] { return kit.findByText("当前加载：") != nullptr; }, "the loading screen"));
    shot("account_loading.png");
    ASSERT_TRUE(waitFor([&] { return onLoginScreen(); }, "the sign-in screen"));
    clickButton(account::names::dropButton);
    kit.stepFrames(2);
    shot("account_login_droplist.png");
    kit.click(find<account::LoginFrame>("LoginFrame")->rows->getChildAt(1));
    typeInto(account::names::loginPassword, "secret1");
    clickButton(account::names::loginButton);
    ASSERT_TRUE(waitFor([&] { return inWizard(); }, "the wizard"));
    // The result is not asserted on purpose: when fewer than nine pictures have come by the end of
    // the wait, the screen is still drawn for a person to judge.
    waitFor(
        [&] {
            return kit.findAll([](const platform::display::DisplayObject& node) {
                          auto* picture = dynamic_cast<const ui::MxBitmap*>(&node);
                          return picture && picture->bitmapData();
                      })
                       .size()
                >= 9;
        },
        "the carousel pictures");
    shot("account_wizard_badge.png");
    clickButton(account::names::forwardButton);
    // Long enough for the page to finish its slide, so that the picture does not catch two pages
    // halfway.
    kit.advanceMs(900);
    shot("account_wizard_jersey.png");
    clickButton(account::names::forwardButton);
    kit.advanceMs(900);
    shot("account_wizard_star.png");
}

} // namespace
