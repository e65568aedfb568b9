// The main screen end to end on the family test kit: the real client on a
// headless stage with a fake clock against the stand-in server's demo world,
// signed in as demo01 and driven through the tiles, the friend drawer's taps
// and the restart path.
#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/mainscreen/MainInterfaceFrame.h"
#include "modules/mainscreen/names.h"
#include "modules/standin/StandInFacade.h"
#include "platform/display/Sprite.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/Alert.h"
#include "ui/components/Canvas.h"
#include "ui/components/ScreenParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using e2e::MatchRoadRecord;
using e2e::TitleBarRecord;

namespace fs = std::filesystem;
using mainscreen::MainInterFaceButton;
using mainscreen::MainInterfaceFrame;
using shell::FacadeCollection;

// The title bar as the main screen sees it.

// Other families' screens, by the names they give their nodes.
constexpr std::string_view kLoginName = "txt_name";
constexpr std::string_view kLoginPassword = "txt_password";
constexpr std::string_view kLoginButton = "btn_login";
constexpr std::string_view kPlaceholder = "StandInFrame";
constexpr std::string_view kPlaceholderBack = "btn_standInBack";
constexpr std::string_view kMissions = "MissionFrame";
constexpr std::string_view kDrawer = "FriendFrame";

std::string demoScenario()
{
    std::ifstream file(e2e::demoScenarioPath());
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class MainScreenRoads : public e2e::FamilyTest {
protected:
    void SetUp() override
    {
        FamilyTest::SetUp();
        for (std::string_view name :
            {mainscreen::names::mainShow, mainscreen::names::mainClose, shell::ActionCollection::Friend_main,
                shell::ActionCollection::Friend_sheshi, shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND}) {
            m_ears.push_back(shell::EventBus::addEvent(name, [this](shell::BaseEvent& event) {
                heard.push_back(std::string(event.type()));
                if (event.type() == shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND)
                    stadiumOf = event.data();
            }));
        }
    }
    void TearDown() override
    {
        m_ears.clear();
        FamilyTest::TearDown();
    }

    // The demo world's own account, through the sign-in screen, to the main screen.
    void signInAsDemo()
    {
        start(demoScenario(), 0, 1);
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitFor([&] { return kit.findByName("LoginFrame") && !kit.findByName("LoadFrame"); },
            "the sign-in screen"));
        typeInto(kLoginName, "demo01");
        typeInto(kLoginPassword, "demo01");
        clickButton(kLoginButton);
        ASSERT_TRUE(waitFor([&] { return mainShowing() && idle(); }, "the main screen"));
        kit.stepFrames(1);
    }

    MainInterfaceFrame* mainFrame() { return find<MainInterfaceFrame>(mainscreen::names::frame); }
    bool mainShowing()
    {
        return FacadeCollection::mainInterFaceFacade().started() && mainFrame() && mainFrame()->stage();
    }
    MainInterFaceButton* tile(std::string_view key) { return find<MainInterFaceButton>(key); }
    // The placeholder screen of a module not built yet, or null.
    ui::Canvas* placeholder() { return find<ui::Canvas>(kPlaceholder); }
    bool onPopUpLayer(const platform::display::DisplayObject* view)
    {
        return view && view->parent() == shell::Application::interese()->popupManager().popUpLayer().get();
    }
    int heardCount(std::string_view name) const { return int(std::count(heard.begin(), heard.end(), name)); }
    int plays(std::string_view track) const
    {
        return int(std::count(
            mixer->calls().begin(), mixer->calls().end(), "play " + std::string(track) + " x9999"));
    }

    TitleBarRecord title;
    std::vector<std::string> heard;
    platform::Value stadiumOf;

private:
    std::vector<platform::ListenerToken> m_ears;
};

TEST_F(MainScreenRoads, Demo01SignsInToTheTilesTheMusicAndTheTitleBar)
{
    signInAsDemo();
    auto* screen = mainFrame();
    ASSERT_NE(screen, nullptr);
    // The honeycomb in its order and places, every hexagon awake.
    ASSERT_EQ(screen->btnArray.size(), mainscreen::kTiles.size());
    for (size_t i = 0; i < mainscreen::kTiles.size(); ++i) {
        SCOPED_TRACE(mainscreen::kTiles[i].key);
        EXPECT_EQ(screen->btnArray[i]->key(), mainscreen::kTiles[i].key);
        EXPECT_EQ(screen->btnArray[i]->x(), mainscreen::kTiles[i].x);
        EXPECT_EQ(screen->btnArray[i]->y(), mainscreen::kTiles[i].y);
        EXPECT_TRUE(screen->btnArray[i]->hitEnabled());
        EXPECT_EQ(screen->btnArray[i]->look(), MainInterFaceButton::Look::Rest);
    }
    EXPECT_EQ(screen->backdrop->name(), "mainInterFaceBG");
    EXPECT_EQ(screen->versionLabel, nullptr); // the web edition shows no version

    // The tiles lie below the bar; the registry started the drawer and the missions after them.
    ASSERT_EQ(mainLayer().numChildren(), 4);
    EXPECT_EQ(mainLayer().getChildAt(0), screen);
    EXPECT_EQ(mainLayer().getChildAt(1)->name(), mainscreen::names::bar);
    EXPECT_EQ(mainLayer().getChildAt(2)->name(), kDrawer);
    EXPECT_EQ(mainLayer().getChildAt(3)->name(), kMissions);
    EXPECT_TRUE(FacadeCollection::friendFacade().started());
    EXPECT_TRUE(FacadeCollection::missionFacade().started());
    EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::mainInterFaceFacade());

    EXPECT_EQ(heard, (std::vector<std::string> {"mainShow", "Friend_main"}));
    EXPECT_EQ(plays("main_mp3"), 1);
    EXPECT_EQ(shell::Tovalo::sound->nowSound(), "main_mp3");
    EXPECT_GE(title.updates, 1);
    EXPECT_EQ(title.captions, (std::vector<std::string> {"主界面"}));
    // The main screen asks nothing itself; the shortcut bar and the missions
    // started with it ask for theirs, the title bar started after them for the
    // summary and the top-up. Those go out together, on connections of their
    // own, so they may reach the server in any order.
    std::vector<uint32_t> codes = gatewayCodes();
    if (codes.size() > 2)
        std::sort(codes.begin() + 2, codes.end());
    EXPECT_EQ(codes, (std::vector<uint32_t> {15, 1044, 30, 2002, 3070, 3073, 3113}));
}

TEST_F(MainScreenRoads, OnPhonesTheVersionStandsInTheCorner)
{
    start(demoScenario(), 1, 0, {"--openid=web-demo"});
    ASSERT_TRUE(waitFor([&] { return mainShowing() && idle(); }, "the main screen"));
    ASSERT_NE(mainFrame()->versionLabel, nullptr);
    EXPECT_EQ(mainFrame()->versionLabel->text(), "v1.0.2");
    EXPECT_EQ(mainFrame()->backdrop->name(), "mainInterFaceBG"); // Android
    // After the sign-in, the screens' requests go out together (see above).
    std::vector<uint32_t> codes = gatewayCodes();
    if (codes.size() > 2)
        std::sort(codes.begin() + 2, codes.end());
    EXPECT_EQ(codes, (std::vector<uint32_t> {1050, 1044, 30, 2002, 3070, 3073, 3113}));
}

TEST_F(MainScreenRoads, EveryTileOpensItsModuleAndItsPlaceholderLeadsBack)
{
    signInAsDemo();
    // Something of another family on the main layer: no close may take it.
    auto foreign = std::make_shared<platform::display::Sprite>();
    foreign->setName("foreignView");
    mainLayer().addChildAt(foreign, 0);
    // The tiles whose module has its own screen by now, with its own caption
    // (the mailbox's pop-up keeps the main screen's).
    const std::array<std::string_view, 7> kBuilt
        = {"guanli", "zhanshu", "sheshi", "bisai", "qianyue", "xinwen", "liansai"};
    int ownCaptions = 0;
    int closes = 0;
    for (const auto& what : mainscreen::kTiles) {
        SCOPED_TRACE(what.key);
        auto* module = FacadeCollection::byField(what.field);
        if (what.field == std::string_view("storageFacade"))
            continue; // the warehouse is built: its own roads open it from this tile
        ASSERT_FALSE(module->started());
        ASSERT_TRUE(kit.click(tile(what.key)));
        if (what.disablesTiles) { // dead at once, before the screens change hands
            for (const auto& button : mainFrame()->btnArray)
                EXPECT_FALSE(button->hitEnabled());
        }
        // A module built by now shows its own screen instead of a placeholder.
        const bool ownScreen = std::find(kBuilt.begin(), kBuilt.end(), what.key) != kBuilt.end();
        ASSERT_TRUE(waitFor(
            [&] {
                return module->started() && (ownScreen || (placeholder() && placeholder()->stage()))
                    && idle();
            },
            "the module's screen"));
        EXPECT_EQ(FacadeCollection::lastFacade, module);
        if (!ownScreen) {
            EXPECT_NE(kit.findByText(module->id()), nullptr);
        }
        if (what.closesMainScreen) {
            ++closes;
            EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
            EXPECT_FALSE(FacadeCollection::missionFacade().started());
            // The stadium opens the friend drawer again, in its stadium form.
            EXPECT_EQ(FacadeCollection::friendFacade().started(), what.key == std::string_view("sheshi"));
            EXPECT_EQ(mainFrame(), nullptr);
            if (!ownScreen) {
                EXPECT_EQ(placeholder()->parent(), &mainLayer());
            }
        } else {
            // The mailbox opens over the main screen, which stays with its companions.
            EXPECT_TRUE(mainShowing());
            EXPECT_TRUE(FacadeCollection::missionFacade().started());
            EXPECT_TRUE(FacadeCollection::friendFacade().started());
            EXPECT_TRUE(onPopUpLayer(ownScreen ? kit.findByName("XinWenFrame") : placeholder()));
        }
        EXPECT_EQ(heardCount("mainClose"), closes);

        if (ownScreen) {
            ownCaptions += what.closesMainScreen;
            FacadeCollection::closerFacade(module->id());
            FacadeCollection::startFacade(FacadeCollection::mainInterFaceFacade().id());
        } else {
            clickButton(kPlaceholderBack);
        }
        ASSERT_TRUE(
            waitFor([&] { return !module->started() && mainShowing() && idle(); }, "the main screen again"));
        EXPECT_EQ(placeholder(), nullptr);
        EXPECT_EQ(heardCount("mainShow"), 1 + closes);
        for (const auto& button : mainFrame()->btnArray)
            EXPECT_TRUE(button->hitEnabled());
        EXPECT_EQ(foreign->parent(), &mainLayer());
        EXPECT_EQ(mainLayer().numChildren(),
            5); // the foreign view, the tiles, the bar, the drawer and the missions
    }
    // The placeholders play no music of their own; the stadium does, so the main screen's starts once again.
    EXPECT_EQ(plays("main_mp3"), 2);
    EXPECT_EQ(title.captions.size(), size_t(1 + closes + ownCaptions));
}

TEST_F(MainScreenRoads, OnlyAClickInsideTheHexagonOpensATile)
{
    signInAsDemo();
    auto* match = tile("bisai");
    // A corner of the picture outside every hexagon: nothing changes, nothing opens.
    kit.moveTo(match->x() + 8, match->y() + 108);
    kit.pressAt(match->x() + 8, match->y() + 108);
    EXPECT_EQ(match->look(), MainInterFaceButton::Look::Rest);
    kit.releaseAt(match->x() + 8, match->y() + 108);

    // Over, pressed, then released away from the tile: back at rest, nothing opens.
    const double cx = match->x() + 70, cy = match->y() + 63;
    kit.moveTo(cx, cy);
    EXPECT_EQ(match->look(), MainInterFaceButton::Look::Over);
    kit.pressAt(cx, cy);
    EXPECT_EQ(match->look(), MainInterFaceButton::Look::Pressed);
    kit.releaseAt(900, 600);
    EXPECT_EQ(match->look(), MainInterFaceButton::Look::Rest);
    kit.advanceMs(300);
    EXPECT_TRUE(mainShowing());
    EXPECT_FALSE(FacadeCollection::selectMatchFacade().started());
    EXPECT_EQ(heardCount("mainClose"), 0);

    // Left with the pointer over a tile, the screen comes back with it at rest.
    kit.moveTo(cx, cy);
    ASSERT_EQ(match->look(), MainInterFaceButton::Look::Over);
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::mainInterFaceFacade().id());
    EXPECT_EQ(match->look(), MainInterFaceButton::Look::Rest);
}

TEST_F(MainScreenRoads, TheMainMusicStartsAgainOnlyAfterAnotherTrack)
{
    signInAsDemo();
    kit.click(tile("sheshi"));
    ASSERT_TRUE(
        waitFor([&] { return FacadeCollection::stadiumFacade().started() && idle(); }, "the stadium"));
    EXPECT_EQ(shell::Tovalo::sound->nowSound(), "sheshi_music"); // the stadium plays its own
    clickButton("btn_fanhui");
    ASSERT_TRUE(waitFor([&] { return mainShowing() && idle(); }, "the main screen"));
    EXPECT_EQ(plays("main_mp3"), 2);
    EXPECT_EQ(mixer->calls().back(), "play main_mp3 x9999");
    EXPECT_EQ(shell::Tovalo::sound->nowSound(), "main_mp3");
}

TEST_F(MainScreenRoads, ClosingAClosedMainScreenSaysSoAgainAndTakesNothingElse)
{
    signInAsDemo();
    auto foreign = std::make_shared<platform::display::Sprite>();
    mainLayer().addChild(foreign);
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    EXPECT_EQ(heardCount("mainClose"), 2);
    ASSERT_EQ(mainLayer().numChildren(), 1);
    EXPECT_EQ(mainLayer().getChildAt(0), foreign.get());
    // Back once: one copy of each view, each tile heard once.
    FacadeCollection::startFacade(FacadeCollection::mainInterFaceFacade().id());
    EXPECT_EQ(mainLayer().numChildren(), 5);
    ASSERT_TRUE(waitFor([&] { return idle(); }, "the missions' list"));
    kit.click(tile("liansai"));
    kit.advanceMs(50);
    EXPECT_EQ(heardCount("mainClose"), 3);
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::lianSaiSelect().started(); }, "the big league"));
}

TEST_F(MainScreenRoads, AFriendsStadiumTapLeadsToTheStadiumInTheDrawersStadiumMode)
{
    signInAsDemo();
    platform::Value friendRow = platform::Value::object();
    friendRow.set("uid", -1);
    friendRow.set("teamId", 12);
    friendRow.set("_name", "老友队");
    shell::EventBus::dispatchEvent(shell::ActionCollection::BEGIN_MATCH_WITH_FRIEND, friendRow);
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::stadiumFacade().started(); }, "the stadium"));
    kit.advanceMs(50);
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_FALSE(FacadeCollection::missionFacade().started());
    EXPECT_TRUE(FacadeCollection::friendFacade().started()); // again, by its own start
    EXPECT_EQ(heard,
        (std::vector<std::string> {"mainShow", "Friend_main", "Friend_sheshi", "mainClose",
            "enter_sheshi_with_friend", "Friend_sheshi"}));
    EXPECT_EQ(stadiumOf["_name"].toString(), "老友队");
    EXPECT_EQ(stadiumOf["teamId"].toInt32(), 12);
    EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::stadiumFacade());
}

TEST_F(MainScreenRoads, AFriendsClubTapOpensItsTeamDetailAndClosesTheMainScreen)
{
    signInAsDemo();
    MatchRoadRecord road;
    wiring->context().calls.provide<shell::calls::MatchRoad>(&road);
    platform::Value friendRow = platform::Value::object();
    friendRow.set("uid", "u-77");
    friendRow.set("teamId", 31);
    friendRow.set("_name", "邻居队");
    shell::EventBus::dispatchEvent(shell::ActionCollection::BEGIN_MATCH_WITH_FRIEND, friendRow);
    ASSERT_TRUE(waitFor([&] { return !FacadeCollection::mainInterFaceFacade().started(); }, "the close"));
    EXPECT_EQ(road.calls, (std::vector<std::string> {"u-77|31|邻居队"}));
    EXPECT_FALSE(FacadeCollection::friendFacade().started());
    EXPECT_EQ(heardCount("Friend_sheshi"), 0);
    wiring->context().calls.provide<shell::calls::MatchRoad>(nullptr);
}

TEST_F(MainScreenRoads, AFriendsClubOpensTheFriendlyMatchDirectly)
{
    signInAsDemo();
    platform::Value friendRow = platform::Value::object();
    friendRow.set("uid", "u-78");
    friendRow.set("teamId", 0);
    friendRow.set("_name", "远方队");
    shell::EventBus::dispatchEvent(shell::ActionCollection::BEGIN_MATCH_WITH_FRIEND, friendRow);
    ASSERT_TRUE(waitFor(
        [&] {
            auto* detail = kit.findByName("TeamTabFrame");
            return detail && detail->stage() && !FacadeCollection::mainInterFaceFacade().started() && idle();
        },
        "the friend's club"));
    EXPECT_TRUE(FacadeCollection::matchFacade().started());
    EXPECT_NE(FacadeCollection::lastFacade, &FacadeCollection::matchFacade()); // opened directly
    EXPECT_EQ(kit.findByName("TeamTabFrame")->parent(), &mainLayer()); // in the place of the main screen
    EXPECT_FALSE(kit.findByName("TeamListFrame"));
    // The world has no such club.
    ASSERT_NE(box("用户信息请求失败"), nullptr);
    kit.click(box("用户信息请求失败")->btn_ok.get());
    kit.stepFrames(2);
    clickButton("btn_back");
    ASSERT_TRUE(waitFor([&] { return mainShowing() && idle(); }, "the main screen again"));
}

// The friend drawer's taps count only while the tiles are up.
TEST_F(MainScreenRoads, AFriendTapWhileAwayFromTheMainScreenDoesNothing)
{
    signInAsDemo();
    kit.click(tile("guanli"));
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::manageFacade().started(); }, "the hub"));
    platform::Value friendRow = platform::Value::object();
    friendRow.set("uid", -1);
    shell::EventBus::dispatchEvent(shell::ActionCollection::BEGIN_MATCH_WITH_FRIEND, friendRow);
    kit.advanceMs(300);
    EXPECT_FALSE(FacadeCollection::stadiumFacade().started());
    EXPECT_TRUE(FacadeCollection::manageFacade().started());
}

TEST_F(MainScreenRoads, TheRestartTakesTheMainScreenAwayAndTheNextSignInBringsOneBack)
{
    signInAsDemo();
    ui::restartClient();
    ASSERT_TRUE(waitFor([&] { return kit.findByName("LoginFrame") && !kit.findByName("LoadFrame"); },
        "the sign-in screen again"));
    EXPECT_EQ(mainFrame(), nullptr);
    // Closed twice: as the module opened last, then as the main screen.
    EXPECT_EQ(heardCount("mainClose"), 2);
    typeInto(kLoginName, "demo01");
    typeInto(kLoginPassword, "demo01");
    clickButton(kLoginButton);
    ASSERT_TRUE(waitFor([&] { return mainShowing() && idle(); }, "the main screen"));
    EXPECT_EQ(kit.findAll([](const platform::display::DisplayObject& node) {
                     return dynamic_cast<const MainInterfaceFrame*>(&node) != nullptr;
                 })
                  .size(),
        1u);
    EXPECT_EQ(mainLayer().numChildren(), 4);
}

// Pictures of the screens for people to look at (not compared).
TEST_F(MainScreenRoads, ScreenshotsOfTheScreens)
{
    signInAsDemo();
    kit.stepFrames(2);
    shot("mainscreen_tiles.png");
    kit.moveTo(tile("zhanshu")->x() + 70, tile("zhanshu")->y() + 63);
    kit.stepFrames(2);
    shot("mainscreen_tile_over.png");
    kit.click(tile("xinwen"));
    // The mailbox opens on its first letter (3141): wait for that too, or its busy veil takes the tap.
    ASSERT_TRUE(waitFor([&] { return kit.findByName("XinWenFrame") && countOf(3141) > 0 && idle(); },
        "the mailbox's first letter"));
    kit.stepFrames(2);
    shot("mainscreen_mailbox_popup.png");
    clickButton("btn_clear");
    ASSERT_TRUE(
        waitFor([&] { return !FacadeCollection::xinwenFacade().started() && idle(); }, "the mailbox gone"));
    // Every tile that closes the main screen opens a built module by now: a module not built yet stands in.
    shell::Facade* notBuilt = nullptr;
    for (const auto& entry : FacadeCollection::table())
        if (!notBuilt && dynamic_cast<standin::StandInFacade*>(FacadeCollection::byField(entry.field)))
            notBuilt = FacadeCollection::byField(entry.field);
    if (!notBuilt)
        return; // every module is built: no placeholder is left
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(notBuilt->id());
    ASSERT_TRUE(waitFor([&] { return placeholder() && placeholder()->stage(); }, "a placeholder"));
    kit.stepFrames(2);
    shot("mainscreen_placeholder_screen.png");
}

} // namespace
