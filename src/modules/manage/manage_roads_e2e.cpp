// The club-management hub end to end on the family test kit: signed in on
// the open-id road, opened from the main screen's "guanli" tile, its cards
// and back button driven by clicks, against the stand-in server.
#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"

#include "modules/manage/ManageFacade.h"
#include "modules/manage/ManageFrame.h"
#include "modules/manage/names.h"
#include "platform/display/Sprite.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "ui/carousel/KaPianFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using e2e::TitleBarRecord;

namespace fs = std::filesystem;
using manage::ManageFrame;
using shell::FacadeCollection;

// Replies keyed by request code: some codes go to a named handler, others get a fixed body, such
// as 3070 with an empty task list.
constexpr const char* kScenario = R"({"accounts": [{"openid": "web-demo", "club": "网页队"}], "requests": {
    "1050": {"handler": "signInOpenId"},
    "1044": {"reply": {"result": 1, "body": {"receive": false}}},
    "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"},
    "2002": {"handler": "clubSummary"}, "3113": {"handler": "energyTopUp"},
    "3070": {"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}},
    "1027": {"handler": "squadList"}, "1032": {"handler": "clubDetail"},
    "3010": {"handler": "sponsorList"}, "4001": {"handler": "sponsorForcePrice"}}})";

// Shared steps for the tests below: reach the hub the way a player does, then read it through its
// facade rather than by searching the display tree.
class ManageRoads : public e2e::FamilyTest {
protected:
    // Signed in on edition CLIENT, at the main screen, then the hub through its tile.
    void openHub(int client)
    {
        start(kScenario, client, client == 0 ? 2 : 0, {"--openid=web-demo"});
        // The recorder takes the title bar's place before the tile is pressed, so the caption the
        // hub sets on arrival lands in title.captions.
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
        kit.stepFrames(1);
        clickButton("guanli");
        // Waiting for idle as well as for the view keeps work begun by the opening out of what a
        // test counts afterwards.
        ASSERT_TRUE(waitFor([&] { return hubShown() && idle(); }, "the hub"));
    }

    ManageFrame* hub()
    {
        // The cast to a reference throws std::bad_cast if the registry holds another type. The
        // frame pointer is null until the facade's onInit has run, which is why hubShown checks it
        // before asking for the stage.
        auto& module = dynamic_cast<manage::ManageFacade&>(FacadeCollection::manageFacade());
        return module.frame().get();
    }
    bool hubShown() { return hub() && hub()->stage(); }
    std::vector<std::string> cardKeys()
    {
        // The keys are copied from string views into strings so that the whole list, order
        // included, can be compared in one EXPECT_EQ.
        std::vector<std::string> keys;
        for (const auto& card : hub()->cards())
            keys.emplace_back(card.key);
        return keys;
    }

    TitleBarRecord title;
};

// Four cards fill exactly one page, hence "1/1" with both arrows off. Each card is then pressed in
// turn: its module must start, and the hub must be both stopped and off the stage.
TEST_F(ManageRoads, TheWebHubShowsItsFourCardsOnOnePageAndACardLeadsOn)
{
    openHub(0);
    EXPECT_EQ(cardKeys(), (std::vector<std::string> {"qiudui", "zhenrong", "caizheng", "jiaoyi"}));
    EXPECT_EQ(hub()->carousel->pageText()->text(), "1/1");
    EXPECT_FALSE(hub()->carousel->btn_left->enable());
    EXPECT_FALSE(hub()->carousel->btn_right->enable());
    EXPECT_EQ(title.captions.back(), "球队管理");
    // Opening the hub must also have closed the main screen, and the registry must name the hub as
    // its last facade.
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::manageFacade());
    EXPECT_GE(getsOf("pics/set20104.lib"), 1); // the market card's set came before the first start

    // The facade is held by reference, so started() reads the live state of the registry's own
    // object.
    struct Case {
        const char* key;
        shell::Facade& opens;
    };
    // The pairs repeat the web edition's card table by hand, so a change to a card's target in
    // cardsFor has to be made here too.
    for (const Case& c :
        {Case {"qiudui", FacadeCollection::userFrame()}, Case {"zhenrong", FacadeCollection::playersFacade()},
            Case {"caizheng", FacadeCollection::sponsorFacade()},
            Case {"jiaoyi", FacadeCollection::jishouFacade()}}) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(card(c.key), nullptr);
        kit.click(card(c.key)); // on its picture
        ASSERT_TRUE(waitFor([&] { return c.opens.started() && idle(); }, "the card's module"));
        EXPECT_FALSE(FacadeCollection::manageFacade().started());
        EXPECT_FALSE(hubShown());
        // Back to the hub as the card's module would come back.
        c.opens.dispose();
        // A start by id runs the hub's onStart again, which puts the view back on the stage; the
        // checks below show that the arrival work was done anew.
        FacadeCollection::startFacade(FacadeCollection::manageFacade().id());
        ASSERT_TRUE(waitFor([&] { return hubShown(); }, "the hub again"));
        EXPECT_EQ(hub()->carousel->pageText()->text(), "1/1");
        EXPECT_FALSE(hub()->carousel->btn_left->enable());
        EXPECT_EQ(title.captions.back(), "球队管理");
    }
}

// The lingjiang card has no module to open, so select_click finds nothing to start, and the hub
// must stay as it was.
TEST_F(ManageRoads, ThePhoneHubFillsItsPageWithACardThatDoesNothing)
{
    openHub(1);
    EXPECT_EQ(cardKeys(), (std::vector<std::string> {"qiudui", "zhenrong", "caizheng", "lingjiang"}));
    // Counted before the click, so that requests made while signing in and opening the hub do not
    // matter.
    const auto codes = gatewayCodes().size();
    kit.click(card("lingjiang"));
    // Showing that nothing happened needs a pause first; otherwise the checks could pass before a
    // late effect of the click.
    settle();
    EXPECT_TRUE(hubShown());
    EXPECT_TRUE(FacadeCollection::manageFacade().started());
    EXPECT_EQ(gatewayCodes().size(), codes); // the hub asks nothing
}

TEST_F(ManageRoads, BackLeadsToTheMainScreenAndClosingTakesOnlyTheHubsOwnView)
{
    openHub(0);
    // Another module's view on the main layer stays when the hub goes.
    auto foreign = std::make_shared<platform::display::Sprite>();
    mainLayer().addChild(foreign);
    // Closing through the registry, without the start step that the back button adds, brings in no
    // next module.
    FacadeCollection::closerFacade(FacadeCollection::manageFacade().id());
    EXPECT_FALSE(hubShown());
    EXPECT_EQ(foreign->parent(), &mainLayer());
    FacadeCollection::closerFacade(FacadeCollection::manageFacade().id()); // again: harmless
    // Taken off again so that the single child counted below can only be the hub.
    mainLayer().removeChild(foreign.get());

    FacadeCollection::startFacade(FacadeCollection::manageFacade().id());
    ASSERT_TRUE(waitFor([&] { return hubShown(); }, "the hub again"));
    EXPECT_EQ(mainLayer().numChildren(), 1);
    // From here the way out is the real button, so both navigator steps are tested: the main
    // screen started and the hub closed.
    clickButton(manage::names::backButton);
    ASSERT_TRUE(
        waitFor([&] { return FacadeCollection::mainInterFaceFacade().started(); }, "the main screen"));
    EXPECT_FALSE(FacadeCollection::manageFacade().started());
    EXPECT_FALSE(hubShown());
}

// The web edition, whose fourth card is jiaoyi.
TEST_F(ManageRoads, ScreenshotsOfTheScreens)
{
    openHub(0);
    kit.stepFrames(2);
    shot("manage_web.png");
}

// The same steps with client 1, so the fourth card in this picture is the lingjiang filler.
TEST_F(ManageRoads, ScreenshotOfThePhoneHub)
{
    openHub(1);
    kit.stepFrames(2);
    shot("manage_phone.png");
}

} // namespace
