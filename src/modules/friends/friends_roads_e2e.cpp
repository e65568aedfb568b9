// The friends family end to end against the stand-in server: the drawer
// beside the main screen and the stadium (slide, modes, sorting, paging, a
// friend's row), the search and add, the recommendations with their
// cool-down, and the invitations of the social editions; and the faults
// mended: the VIP badge follows the VIP switch at fill time, a list answered
// for an earlier visit or the other mode is not drawn, a row's second event
// goes out after the first closed the drawer, and a cool-down sent as text
// reads as a number.
#include "modules/friends/FriendFacade.h"
#include "modules/friends/TuiJian.h"
#include "modules/friends/YaoQing.h"
#include "modules/friends/names.h"
#include "platform/display/KeyboardEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "tests/e2e/harness/CallRecords.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/PromptText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using e2e::MatchRoadRecord;

using friends::FriendElements;
using friends::FriendFrame;
using shell::FacadeCollection;

// Pairs of request code and handler name. scenario adds a pair where a test's own rules don't
// mention that code, so a test that scripts only 3060 still has the other six requests answered.
const std::vector<std::pair<std::string, std::string>> kWorldRules
    = {{"3060", "allFriends"}, {"3038", "allFriendsStadium"}, {"3061", "searchFriend"}, {"3062", "addFriend"},
        {"3036", "recommendFriends"}, {"3120", "inviteState"}, {"3121", "inviteClaim"}};

// The player (u0001, web edition) and two other clubs; the demo world answers
// the family's requests RULES leaves out.
std::string scenario(const std::string& given)
{
    // The search is plain text and includes the quotes. A quoted code anywhere in GIVEN, even
    // inside a reply body, therefore keeps the default handler out. It looks in GIVEN and not in
    // the growing RULES, so an entry added here can't suppress a later one.
    std::string rules = given;
    for (const auto& [code, handler] : kWorldRules)
        if (given.find('"' + code + '"') == std::string::npos)
            rules += std::string(rules.empty() ? "" : ", ") + '"' + code + R"(": {"handler": ")" + handler
                + R"("})";
    // The fixed requests end without a comma; the comma goes in with RULES, and the last two
    // braces close "requests" and the whole object. Codes written out here aren't checked against
    // RULES, so a test that scripts one of them would put the same key into the object twice.
    return R"({"accounts": [{"openid": "web-demo", "club": "网页队"},
        {"username": "friend01", "password": "friend01", "club": "邻居队", "level": 7, "vip": 2},
        {"username": "friend02", "password": "friend02", "club": "远方队", "level": 3}], "requests": {
        "1050": {"handler": "signInOpenId"},
        "1044": {"reply": {"result": 1, "body": {"receive": false}}},
        "2002": {"handler": "clubSummary"}, "3113": {"handler": "energyTopUp"},
        "3070": {"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}},
        "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"},
        "3030": {"handler": "stadiumView"}, "3034": {"handler": "friendStadium"})"
        + (rules.empty() ? "" : ",\n" + rules) + "}}";
}

const std::string kWorld;

// A friend row as the list replies carry it.
std::string row(int place, const std::string& uid, const std::string& name, int vip = 0, bool money = false)
{
    // PLACE feeds several fields: place 1 gives teamId "20001", sent as text, and level 11, sent
    // as a number. UID and NAME go in unescaped, so they must not contain quotes or backslashes.
    return R"({"friendId": )" + std::to_string(place) + R"(, "friendUUid": ")" + uid + R"(", "teamId": ")"
        + std::to_string(20000 + place) + R"(", "friendName": ")" + name + R"(", "friendLevel": )"
        + std::to_string(10 + place) + R"(, "vipLevel": )" + std::to_string(vip)
        + R"(, "giftLevel": 1, "friendImage": "teamLogo2.png", "friendMoney": )" + (money ? "true" : "false")
        + "}";
}

// A list reply of COUNT friends "好友1".. .
std::string listOf(int count, int vipOfFirst = 0)
{
    // Uids count from 0 and names from 1, so the second friend is "u91" with the name "好友2". Only
    // the first friend has friendMoney set and can have a VIP level; the tests use the second one
    // as the plain row to compare with.
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += (i ? "," : "")
            + row(i, "u9" + std::to_string(i), "好友" + std::to_string(i + 1), i ? 0 : vipOfFirst, i == 0);
    return R"({"result": 1, "body": {"list": [)" + rows + "]}}";
}

// The fixture drives the real modules through clicks and keys and reads their frames directly.
// Waits usually join a mediator's count of handled answers with idle(), because a request that has
// merely been sent says nothing yet about what the frame shows.
class FriendsRoads : public e2e::FamilyTest {
protected:
    // The listener's callback captures this fixture and writes to its members, so its token is
    // dropped before the base class takes the client down.
    void TearDown() override
    {
        m_floatEar.reset();
        FamilyTest::TearDown();
    }
    // TERRACE picks the edition; the cases here use 0 and 2. The openid matches the first account
    // of scenario. The function has to return void, because ASSERT_TRUE leaves it with a plain
    // return.
    void signIn(const std::string& rules, int terrace = 2)
    {
        start(scenario(rules), 0, terrace, {"--openid=web-demo"});
        // The drawer starts along with the main screen, so being on the stage is part of the
        // condition. Without it a test could click the pull tab before there is one.
        ASSERT_TRUE(
            waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle() && drawerUp(); },
                "the main screen"));
        kit.stepFrames(2);
        // Messages of the sign-in itself are dropped before listening starts, so prompted and the
        // size of floats concern only what the test does.
        floats.clear();
        hearFloats();
    }
    // The registry hands out the base facade. The cast to a reference throws std::bad_cast on a
    // wrong type instead of giving null, so callers need no check.
    friends::FriendFacade& module()
    {
        return dynamic_cast<friends::FriendFacade&>(FacadeCollection::friendFacade());
    }
    FriendFrame& drawer() { return *module().drawer(); }
    friends::FriendMed& med() { return *module().med(); }
    // started() comes first so that the drawer is dereferenced only once the module runs. stage()
    // is null while the drawer is off the display.
    bool drawerUp() { return FacadeCollection::friendFacade().started() && module().drawer()->stage(); }
    // Taps the pull tab and lets the slide and any list answer end.
    void pull()
    {
        // The tab toggles, so the same helper opens and shuts the drawer. Sixteen frames cover the
        // fourteen of a full slide with two to spare. The wait is for the list request that a
        // first opening sends, and the last frame comes after its answer.
        kit.click(drawer().btn_FriendShow.get());
        kit.stepFrames(16);
        ASSERT_TRUE(waitFor([&] { return idle(); }, "the list"));
        kit.stepFrames(1);
    }
    std::vector<std::string> rowNames()
    {
        // Places without a friend give null and are skipped, so the size of the result is the
        // number of filled rows on the current page, and its order is that of the places.
        std::vector<std::string> out;
        for (size_t i = 0; i < FriendFrame::kRows; ++i)
            if (auto* each = drawer().rowAt(i))
                out.push_back(each->txt_name->text());
        return out;
    }
    // Searches and adds share this one count: a search followed by an add brings it to 2.
    int searchAnswers() { return module().searchMed()->answers(); }
    int recommendAnswers()
    {
        // The mediator may still be null when a wait first polls this. That counts as no answers,
        // so the wait goes on instead of dereferencing null.
        auto* med = dynamic_cast<friends::TuiJianFacade&>(FacadeCollection::tuijianFacade()).med().get();
        return med ? med->answers() : 0;
    }
    int inviteAnswers()
    {
        // State and claim answers share the count, and it runs on when the pop-up is closed and
        // shown again. Opening, claiming and reopening therefore reads 3.
        auto* med = dynamic_cast<friends::YaoQingFacade&>(FacadeCollection::zellyaoqingFacade()).med().get();
        return med ? med->answers() : 0;
    }
    std::string pageText() { return drawer().filp->pageText()->text(); }
    // Every floating message since the sign-in, in order.
    void hearFloats()
    {
        // The listener sits on the container and looks at the event's target. The cast keeps the
        // message lines and passes over other objects being added. The text is copied at that
        // moment, so a message can still be found after its line has gone.
        m_floatEar = ui::PromptText::shared()->addEventListener<platform::Event>(
            platform::Event::ADDED, [this](platform::Event& event) {
                if (auto* line = dynamic_cast<ui::PromptTextWithBG*>(event.target()))
                    floats.push_back(line->label->text());
            });
    }
    // Whether TEXT floated, or does soon.
    bool prompted(std::string_view text)
    {
        // The line writes one space after its text.
        const std::string shown = std::string(text) + " ";
        // The comparison is exact, spaces included: a caller asking for "金币×100" followed by two
        // spaces matches a label ending in three. The whole list is searched and nothing is
        // removed, so a message that floated earlier in the case counts too.
        const bool seen
            = waitFor([&] { return std::find(floats.begin(), floats.end(), shown) != floats.end(); },
                std::string(text).c_str());
        // On a miss the heard and the still visible lines are reported in brackets, which makes a
        // difference in trailing spaces visible.
        if (!seen) {
            for (const auto& each : floats)
                ADD_FAILURE() << "floated: [" << each << "]";
            if (auto* line = ui::PromptText::shared())
                for (const auto& shown : line->lines())
                    ADD_FAILURE() << "showing: [" << shown->label->text() << "]";
        }
        return seen;
    }
    std::vector<std::string> floats;
    // Holds the listener of hearFloats between signIn and TearDown.
    platform::ListenerToken m_floatEar;
    // A fresh client and server for the next case of a table.
    void again()
    {
        // This is the fixture's own TearDown, so the listener goes as well. The loader is replaced
        // while no client is running, and only then does SetUp build the next one. Table tests
        // call this after their last case too, which leaves a set-up fixture for the TearDown that
        // gtest runs itself. The next case must begin with signIn.
        TearDown();
        loader = std::make_unique<platform::net::HttpLoader>(
            kit.loop(), platform::net::HttpLoaderOptions {.maxParallel = 5});
        SetUp();
    }
};

TEST_F(FriendsRoads, TheDrawerSlidesOpenBesideTheMainScreenAndLoadsByLevelOnce)
{
    signIn(R"("3060": {"reply": )" + listOf(3) + "}");
    EXPECT_EQ(drawer().parent(), shell::Application::interese()->mainFrame().get());
    EXPECT_EQ(drawer().x(), FriendFrame::kClosedX);
    EXPECT_EQ(drawer().btn_FriendShow->y(), 372);
    EXPECT_EQ(drawer().btn_FriendShow->pictureName(), "openFriend");
    EXPECT_EQ(countOf(3060), 0u); // nothing until the first opening

    kit.click(drawer().btn_FriendShow.get());
    // One frame short of the full slide: thirteen frames have moved the drawer 260 of its 280 px,
    // so the next one must land exactly on the open position.
    kit.stepFrames(13);
    EXPECT_GT(drawer().x(), 646); // 14 frames of 20 px
    kit.stepFrames(1);
    EXPECT_DOUBLE_EQ(drawer().x(), FriendFrame::kOpenX);
    EXPECT_EQ(drawer().btn_FriendShow->pictureName(), "closeFriend");
    // The request goes out during the opening, so idle() alone is not enough; arr() being an array
    // shows that the answer was stored.
    ASSERT_TRUE(waitFor([&] { return idle() && med().arr().isArray(); }, "the list"));
    // Sort type 1 is by level and 2 by reputation. The pressed picture of the two buttons has to
    // follow the type that was sent.
    EXPECT_EQ(lastBodyOf(3060)["sorttype"].toInt32(), 1);
    EXPECT_EQ(drawer().btn_dengji->pictureName(), "btnSkin_haoyouZuo_down");
    EXPECT_EQ(drawer().btn_shengwang->pictureName(), "btnSkin_haoyouYou_up");
    EXPECT_EQ(rowNames(), (std::vector<std::string> {"好友1", "好友2", "好友3"}));
    EXPECT_EQ(drawer().rowAt(0)->txt_rank->text(), "1");
    // The third friend has place 2, and row gives it level 10 + 2 = 12, while the rank beside it
    // counts from 1.
    EXPECT_EQ(drawer().rowAt(2)->txt_level->text(), "Lv.12");
    // Main mode hides the take-income marker of the first friend.
    ASSERT_TRUE(drawer().rowAt(0)->marker);
    EXPECT_FALSE(drawer().rowAt(0)->marker->visible());
    shot("friends/drawer_open.png");

    pull(); // shut
    EXPECT_EQ(drawer().x(), FriendFrame::kClosedX);
    EXPECT_EQ(drawer().btn_FriendShow->pictureName(), "openFriend");
    pull(); // open again in the same visit: nothing is sent
    EXPECT_EQ(countOf(3060), 1u);
    // Reopening reuses the loaded list, but changing the order asks the server. Going back to the
    // level order sends a third request although that order was loaded before.
    kit.click(drawer().btn_shengwang.get());
    ASSERT_TRUE(
        waitFor([&] { return countOf(3060) == 2 && med().answers() == 2 && idle(); }, "by reputation"));
    EXPECT_EQ(lastBodyOf(3060)["sorttype"].toInt32(), 2);
    EXPECT_EQ(drawer().btn_shengwang->pictureName(), "btnSkin_haoyouYou_down");
    EXPECT_EQ(drawer().btn_dengji->pictureName(), "btnSkin_haoyouZuo_up");
    kit.click(drawer().btn_dengji.get());
    ASSERT_TRUE(
        waitFor([&] { return countOf(3060) == 3 && med().answers() == 3 && idle(); }, "by level again"));
    EXPECT_EQ(lastBodyOf(3060)["sorttype"].toInt32(), 1);
}

TEST_F(FriendsRoads, ATapDuringTheSlideTurnsItBackFromWhereItIs)
{
    signIn(R"("3060": {"reply": )" + listOf(1) + "}");
    pull(); // open, with the list loaded
    pull(); // shut: the next opening sends nothing, so no busy veil covers the tab
    kit.click(drawer().btn_FriendShow.get());
    kit.stepFrames(5);
    // Opening moves the drawer to the left, so a smaller x means further open. Five frames of 20
    // px bring it about 100 px out, well short of the end.
    const double midway = drawer().x();
    EXPECT_LT(midway, FriendFrame::kClosedX);
    kit.click(drawer().btn_FriendShow.get());
    // The first frame after the second tap must already move to the right; a tap that was queued
    // until the slide ended would still show a falling x here.
    kit.stepFrames(1);
    EXPECT_GT(drawer().x(), midway);
    // With the frame before, the way back gets eleven frames. About five are enough for 100 px,
    // and the rest show that the drawer stops at the closed position.
    kit.stepFrames(10);
    EXPECT_EQ(drawer().x(), FriendFrame::kClosedX);
    EXPECT_FALSE(med().sliding());
    EXPECT_EQ(drawer().btn_FriendShow->pictureName(), "openFriend");
}

TEST_F(FriendsRoads, PagesShowSixFriendsEach)
{
    struct Case {
        int friends;
        int flips; // presses of the next arrow
        std::string page;
        size_t rows;
        bool previous;
        bool next;
    };
    // Seven friends make a full page and one row more. Twelve fill two pages exactly, so no empty
    // third page may appear and the next arrow is off on page 2. An empty list still reads page 1,
    // of 0.
    for (const Case& each : {Case {0, 0, "1 / 0", 0, false, false}, Case {7, 0, "1 / 2", 6, false, true},
             Case {7, 1, "2 / 2", 1, true, false}, Case {12, 1, "2 / 2", 6, true, false}}) {
        SCOPED_TRACE(each.friends);
        signIn(R"("3060": {"reply": )" + listOf(each.friends) + "}");
        pull();
        for (int i = 0; i < each.flips; ++i)
            kit.click(drawer().filp->nextButton().get());
        kit.stepFrames(1);
        EXPECT_EQ(pageText(), each.page);
        EXPECT_EQ(rowNames().size(), each.rows);
        EXPECT_EQ(drawer().filp->previousButton()->enable(), each.previous);
        EXPECT_EQ(drawer().filp->nextButton()->enable(), each.next);
        if (each.flips) {
            // Page 2 starts at index 6, whose name counts from 1. This holds for both seven and
            // twelve friends.
            EXPECT_EQ(rowNames()[0], "好友7");
        }
        again();
    }
}

TEST_F(FriendsRoads, BesideTheStadiumTheDrawerLoads3038ByLevelAndShowsWhoseIncomeCanBeTaken)
{
    signIn(R"("3060": {"reply": )" + listOf(2) + R"(}, "3038": {"reply": )" + listOf(2) + "}");
    pull();
    // The order is changed before leaving, so that the sort type 1 checked beside the stadium
    // proves that the new visit starts by level again and doesn't carry the choice over.
    kit.click(drawer().btn_shengwang.get());
    ASSERT_TRUE(
        waitFor([&] { return countOf(3060) == 2 && med().answers() == 2 && idle(); }, "by reputation"));

    // The registry is told to close only the main screen; the drawer's module has to stop with it
    // and start again with the stadium.
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    EXPECT_FALSE(FacadeCollection::friendFacade().started());
    FacadeCollection::startFacade(FacadeCollection::stadiumFacade().id());
    ASSERT_TRUE(waitFor([&] { return drawerUp() && idle(); }, "the stadium"));
    EXPECT_EQ(med().mode(), friends::Mode::Stadium);
    EXPECT_EQ(drawer().btn_FriendShow->y(), 15);
    EXPECT_EQ(drawer().btn_FriendShow->pictureName(), "openFriend1");
    EXPECT_TRUE(rowNames().empty()); // nothing of the main screen's visit
    pull();
    EXPECT_EQ(countOf(3038), 1u);
    EXPECT_EQ(lastBodyOf(3038)["sorttype"].toInt32(), 1);
    EXPECT_EQ(drawer().btn_FriendShow->pictureName(), "closeFriend1");
    // Only the first friend of listOf has friendMoney set. Its row has a marker in both modes, and
    // the mode decides whether it is visible; the second row has no marker object at all.
    ASSERT_TRUE(drawer().rowAt(0)->marker);
    EXPECT_TRUE(drawer().rowAt(0)->marker->visible());
    EXPECT_FALSE(drawer().rowAt(1)->marker);
    shot("friends/drawer_stadium.png");

    // A friend's row leads to that stadium, and the drawer snaps shut at once.
    kit.click(drawer().rowAt(1));
    EXPECT_EQ(drawer().x(), FriendFrame::kClosedX);
    EXPECT_EQ(drawer().btn_FriendShow->pictureName(), "openFriend1");
    ASSERT_TRUE(waitFor([&] { return countOf(3034) == 1 && idle(); }, "the friend's stadium"));
    // The tapped row is index 1, so the uid is "u91".
    EXPECT_EQ(lastBodyOf(3034)["frienduuid"].toString(), "u91");
}

TEST_F(FriendsRoads, AFriendsRowBesideTheMainScreenOpensTheTeamDetail)
{
    signIn(R"("3060": {"reply": )" + listOf(2) + "}");
    MatchRoadRecord road;
    // The context is given the address of a local. The null at the end of the test takes it back,
    // because the fixture's TearDown runs only after the local has been destroyed.
    wiring->context().calls.provide<shell::calls::MatchRoad>(&road);
    pull();
    kit.click(drawer().rowAt(1));
    ASSERT_TRUE(waitFor([&] { return !FacadeCollection::mainInterFaceFacade().started(); }, "the close"));
    // The record joins uid, team id and name with bars. The values are those that row builds for
    // place 1.
    EXPECT_EQ(road.calls, (std::vector<std::string> {"u91|20001|好友2"}));
    EXPECT_FALSE(FacadeCollection::friendFacade().started());
    wiring->context().calls.provide<shell::calls::MatchRoad>(nullptr);
}

// Fault mended: a listener of the first event may close the drawer at once; the second still goes out.
TEST_F(FriendsRoads, TheSecondEventOfARowGoesOutAfterTheFirstClosedTheDrawer)
{
    signIn(R"("3060": {"reply": )" + listOf(2) + "}");
    pull();
    // The returned token is kept in a local so that the listener lives through the click. Its
    // callback closes the main screen from inside the row's own event, and the drawer goes with
    // it.
    auto closeAtOnce
        = shell::EventBus::addEvent(shell::ActionCollection::BEGIN_MATCH_WITH_FRIEND, [](shell::BaseEvent&) {
              FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
          });
    // Declared before the token that follows, so it is destroyed after it: the listener that
    // writes through the reference is gone first.
    platform::Value second;
    auto hear = shell::EventBus::addEvent(shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND,
        [&second](shell::BaseEvent& event) { second = event.data(); });
    // Nothing is waited for after this click. Both events and the closing have to happen within
    // it.
    kit.click(drawer().rowAt(0));
    EXPECT_FALSE(FacadeCollection::friendFacade().started());
    ASSERT_TRUE(second.isObject());
    EXPECT_EQ(second["uid"].toString(), "u90");
    EXPECT_EQ(second["teamId"].toString(), "20000");
    EXPECT_EQ(second["_name"].toString(), "好友1");
    EXPECT_EQ(drawer().x(), FriendFrame::kClosedX);
}

// Fault mended: the VIP switch is read when a row is filled, for the name's colour and the badge alike.
TEST_F(FriendsRoads, TheVipBadgeAndRedNameFollowTheVipSwitchAtFillTime)
{
    struct Case {
        bool showVip;
        int terrace;
        bool vipBadge;
        uint32_t colour;
        bool giftBadge;
    };
    // The table crosses both switches. The VIP badge and the red name follow showVip alone, and
    // the gift badge follows the edition alone: present with terrace 0, absent with 2.
    for (const Case& each : {Case {true, 2, true, 0xFF0000, false}, Case {false, 2, false, 0x000000, false},
             Case {false, 0, false, 0x000000, true}, Case {true, 0, true, 0xFF0000, true}}) {
        SCOPED_TRACE(std::to_string(each.showVip) + "/" + std::to_string(each.terrace));
        // The first friend has VIP level 3 and the second level 0. The second row must stay black
        // and without the badge whatever the switch says.
        signIn(R"("3060": {"reply": )" + listOf(2, 3) + "}", each.terrace);
        // The switch changes after the rows were built and before they are filled.
        shell::UserConfig::ShowVip = each.showVip;
        pull();
        FriendElements& vip = *drawer().rowAt(0);
        EXPECT_EQ(bool(vip.vipBadge), each.vipBadge);
        EXPECT_EQ(vip.txt_name->textColor(), each.colour);
        EXPECT_EQ(bool(vip.giftBadge), each.giftBadge);
        if (each.giftBadge) { // 28 px right of where the VIP badge stands, shown or not
            // Both gift badges stand after their level text, so the difference of the text widths
            // is taken out. What remains is the one badge width that the first row keeps free
            // because of its VIP level, even in the case where the switch hides the badge.
            EXPECT_DOUBLE_EQ(vip.giftBadge->x() - drawer().rowAt(1)->giftBadge->x(),
                FriendElements::kBadgeSize + vip.txt_level->textWidth()
                    - drawer().rowAt(1)->txt_level->textWidth());
        }
        EXPECT_FALSE(drawer().rowAt(1)->vipBadge);
        EXPECT_EQ(drawer().rowAt(1)->txt_name->textColor(), 0x000000u);
        again();
    }
}

// Fault mended: only the answer to the latest request of this visit and mode is drawn.
TEST_F(FriendsRoads, AListAnsweredForAnEarlierVisitOrTheOtherModeIsNotDrawn)
{
    // Only the main screen's list is held back, by 400 ms, so its answer arrives after the
    // stadium's drawer has come up.
    signIn(R"("3060": {"reply": )" + listOf(3) + R"(, "fault": {"kind": "delay", "ms": 400}},
        "3038": {"reply": )"
        + listOf(1) + "}");
    // pull is not used here: it waits until nothing is pending, and the list would then arrive
    // before the main screen closes.
    kit.click(drawer().btn_FriendShow.get());
    kit.stepFrames(2);
    // The main screen goes before 3060 is answered; the stadium's drawer asks its own list.
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::stadiumFacade().id());
    // idle() is left out on purpose, since the delayed list is still on its way at this point.
    ASSERT_TRUE(waitFor([&] { return drawerUp() && countOf(3030) >= 1; }, "the stadium"));
    // Twice the delay, so that the late answer has surely been let through before the drawer is
    // checked.
    kit.advanceMs(800);
    ASSERT_TRUE(waitFor([&] { return idle(); }, "the late main list"));
    EXPECT_TRUE(rowNames().empty());
    // The late list must not be stored either. If it were kept, a later redraw or paging could
    // still bring it up.
    EXPECT_TRUE(med().arr().isUndefined());
    pull(); // the stadium's own list loads and is drawn
    EXPECT_EQ(countOf(3038), 1u);
    EXPECT_EQ(rowNames(), (std::vector<std::string> {"好友1"}));
}

TEST_F(FriendsRoads, SearchingAndAddingAClubShowsTheNewListInTheDrawer)
{
    signIn(kWorld);
    pull();
    EXPECT_TRUE(rowNames().empty());
    EXPECT_EQ(pageText(), "1 / 0");
    clickButton(friends::names::addFriend);
    ASSERT_TRUE(waitFor([&] { return kit.findByName(friends::names::search); }, "the search"));
    auto& search = *module().search();
    // An empty name asks for one; nothing is sent.
    clickButton(friends::names::searchButton);
    // The box has to be found before its button is used in the lines below, so a missing box ends
    // the test here instead of dereferencing null.
    ASSERT_NE(box("请输入要搜索的球队名称或关键字"), nullptr);
    EXPECT_EQ(countOf(3061), 0u);
    kit.click(box("请输入要搜索的球队名称或关键字")->btn_ok.get());
    // The field takes twelve characters.
    typeInto(friends::names::searchName, "一二三四五六七八九十壹贰叁");
    EXPECT_EQ(search.txt_name->text(), "一二三四五六七八九十壹贰");
    typeInto(friends::names::searchName, "队");
    kit.pressKey(platform::display::Keyboard::ENTER, 13); // Enter in the field searches as the button does
    ASSERT_TRUE(waitFor([&] { return searchAnswers() == 1 && idle(); }, "the search"));
    EXPECT_EQ(lastBodyOf(3061)["teamname"].toString(), "队");
    EXPECT_EQ(lastBodyOf(3061)["teamid"].toInt32(), 0);
    ASSERT_NE(search.rowAt(1), nullptr);
    EXPECT_TRUE(search.rowAt(0)->highlighted()); // the first club is picked
    // The mediator's chosen uid is what an add sends, so it has to agree with the highlighted row
    // from the start, before the player clicks one.
    EXPECT_EQ(module().searchMed()->userUid(), search.rowAt(0)->uid());
    kit.click(search.rowAt(1));
    EXPECT_FALSE(search.rowAt(0)->highlighted());
    EXPECT_TRUE(search.rowAt(1)->highlighted());
    // Uid and name are copied as strings, because the rows they come from are cleared when the
    // pop-up is opened again.
    const std::string picked = search.rowAt(1)->uid();
    const std::string pickedName = search.rowAt(1)->row()["friendName"].toString();
    // The pictures load on their own after the answer, and the screenshot would otherwise catch
    // empty frames.
    ASSERT_TRUE(waitFor(
        [&] { return search.rowAt(1)->badge->bitmapData() && search.rowAt(1)->highlight->bitmapData(); },
        "the rows' pictures"));
    kit.stepFrames(1);
    shot("friends/search.png");

    clickButton(friends::names::searchAdd);
    ASSERT_TRUE(waitFor([&] { return searchAnswers() == 2 && idle(); }, "the add"));
    EXPECT_EQ(lastBodyOf(3062)["frienduuid"].toString(), picked);
    EXPECT_TRUE(prompted("添加好友成功。"));
    EXPECT_FALSE(search.btn_AddFriend->enable());
    // The first 3070 belongs to the sign-in, the second follows the successful add.
    EXPECT_EQ(countOf(3070), 2u); // the missions reload
    EXPECT_EQ(rowNames(), (std::vector<std::string> {pickedName})); // beside, at page 1
    EXPECT_EQ(pageText(), "1 / 1");
    // The club just added cannot be added again in this opening.
    kit.click(search.rowAt(1));
    EXPECT_FALSE(search.btn_AddFriend->enable());
    kit.click(search.rowAt(0));
    EXPECT_TRUE(search.btn_AddFriend->enable());

    // Next opening: the same club can be picked, and the server refuses it.
    clickButton(friends::names::searchClose);
    // The frame outlives its showing. The same object comes back at the next opening, which is why
    // the reference taken at the start stays usable below.
    EXPECT_EQ(search.stage(), nullptr);
    clickButton(friends::names::addFriend);
    EXPECT_TRUE(search.txt_name->text().empty());
    EXPECT_EQ(search.rowAt(0), nullptr);
    typeInto(friends::names::searchName, pickedName);
    clickButton(friends::names::searchButton);
    ASSERT_TRUE(waitFor([&] { return searchAnswers() == 3 && idle(); }, "the search"));
    kit.click(search.rowAt(0));
    clickButton(friends::names::searchAdd);
    ASSERT_TRUE(waitFor([&] { return searchAnswers() == 4 && idle(); }, "the refusal"));
    EXPECT_NE(box("该球队已经是您的好友，请不要重复添加"), nullptr);
    EXPECT_NE(search.stage(), nullptr); // the pop-up stays under the box
}

TEST_F(FriendsRoads, SearchAndAddRefusalsShowTheirTexts)
{
    struct Case {
        std::string rule;
        uint32_t code;
        std::string text;
        bool box;
    };
    // One found club, which the first result picks by itself. The 3062 cases need it so that the
    // add has a target.
    const std::string found = R"("3061": {"reply": {"result": 1, "body": [{"friendUUid": "u0002",
        "friendName": "邻居队", "friendLevel": 7, "friendImage": "teamLogo1.png"}]}})";
    // CODE names the request that is refused, and BOX tells a message box from a floating line.
    // The refusal reason comes once as the text "3" and otherwise as a number, and both forms have
    // to lead to their message.
    for (const Case& each :
        {Case {R"("3061": {"reply": {"result": 2}})", 3061, "请求失败，参数不全", true},
            Case {R"("3061": {"reply": {"result": 3}})", 3061, "请求失败，请稍后再试", true},
            Case {R"("3061": {"reply": {"result": 1, "body": []}})", 3061, "没有搜索到符合条件的球队", false},
            Case {found + R"(, "3062": {"reply": {"result": 2, "body": 1}})", 3062, "参数不正确", true},
            Case {found + R"(, "3062": {"reply": {"result": 2, "body": "3"}})", 3062,
                "您的好友数量已达到上限", true},
            Case {
                found + R"(, "3062": {"reply": {"result": 2, "body": 4}})", 3062, "不能添加自己为好友", true},
            Case {found + R"(, "3062": {"reply": {"result": 3}})", 3062, "请求失败，请稍后再试", true}}) {
        SCOPED_TRACE(each.text);
        signIn(each.rule);
        pull();
        clickButton(friends::names::addFriend);
        typeInto(friends::names::searchName, "邻");
        clickButton(friends::names::searchButton);
        ASSERT_TRUE(waitFor([&] { return searchAnswers() == 1 && idle(); }, "the search"));
        if (each.code == 3062) {
            clickButton(friends::names::searchAdd);
            ASSERT_TRUE(waitFor([&] { return searchAnswers() == 2 && idle(); }, "the add"));
        }
        if (each.box)
            EXPECT_NE(box(each.text), nullptr);
        else
            EXPECT_TRUE(prompted(each.text));
        auto& search = *module().search();
        // After a failed add the input and the results are gone; after any other refusal they stay.
        const bool cleared = each.code == 3062 && each.text == "请求失败，请稍后再试";
        EXPECT_EQ(search.txt_name->text().empty(), cleared);
        // Without a successful search there never were rows; with one, they go only when the
        // pop-up is cleared. After the refusal with reason 4, for example, the club and the typed
        // name are still there.
        EXPECT_EQ(search.rowAt(0) == nullptr, each.code == 3061 || cleared);
        again();
    }
}

TEST_F(FriendsRoads, TenResultsSayThatMoreMatched)
{
    std::string rows;
    // Ten matches are the number at which the hint appears, and they fill the places 0 to 9, so
    // the last row is checked as well.
    for (int i = 0; i < 10; ++i)
        rows += std::string(i ? "," : "") + R"({"friendUUid": "u8)" + std::to_string(i)
            + R"(", "friendName": "队)" + std::to_string(i)
            + R"(", "friendLevel": 1, "friendImage": "teamLogo1.png"})";
    signIn(R"("3061": {"reply": {"result": 1, "body": [)" + rows + "]}}");
    pull();
    clickButton(friends::names::addFriend);
    typeInto(friends::names::searchName, "队");
    clickButton(friends::names::searchButton);
    ASSERT_TRUE(waitFor([&] { return searchAnswers() == 1 && idle(); }, "the search"));
    EXPECT_TRUE(prompted("搜索结果过多，只显示部分搜索结果"));
    EXPECT_NE(module().search()->rowAt(9), nullptr);
}

TEST_F(FriendsRoads, RecommendationsAreAddedAllAtOnceAndTheDrawerReloadsByLevel)
{
    signIn(kWorld);
    pull();
    EXPECT_EQ(countOf(3060), 1u);
    clickButton(friends::names::shake);
    ASSERT_TRUE(waitFor(
        [&] { return kit.findByName(friends::names::recommend) && recommendAnswers() == 1 && idle(); },
        "the recommendations"));
    auto& popup = dynamic_cast<friends::TuiJianFacade&>(FacadeCollection::tuijianFacade());
    EXPECT_EQ(popup.frame()->txt_JiJi->text(), "恭喜您升到1级，现在向您推荐几位好友。");
    EXPECT_EQ(popup.med()->arr().length(), 2u);
    EXPECT_EQ(countOf(3070), 2u); // "UPTASK"
    shot("friends/recommend.png");
    clickButton(friends::names::recommendAdd);
    // The two counts belong to different mediators: the pop-up has handled its list and the add,
    // the drawer its first list and the reload that the add brings about.
    ASSERT_TRUE(
        waitFor([&] { return recommendAnswers() == 2 && med().answers() == 2 && idle(); }, "the add"));
    // All recommended clubs go out in one request, their uids joined by a comma.
    EXPECT_EQ(lastBodyOf(3062)["frienduuid"].toString(), "u0002,u0003");
    EXPECT_EQ(lastBodyOf(3060)["sorttype"].toInt32(), 1);
    kit.advanceMs(50);
    EXPECT_FALSE(FacadeCollection::tuijianFacade().started());
    // The higher level comes first: 邻居队 has level 7 in the scenario and 远方队 level 3.
    EXPECT_EQ(rowNames(), (std::vector<std::string> {"邻居队", "远方队"})); // by level
    // The server's cool-down: the next opening is told the time left, and adding is off.
    clickButton(friends::names::shake);
    ASSERT_TRUE(waitFor([&] { return recommendAnswers() == 3 && idle(); }, "the cool-down"));
    EXPECT_FALSE(popup.frame()->btn_Add->enable());
    clickButton(friends::names::recommendBack);
    kit.advanceMs(50);
    EXPECT_FALSE(FacadeCollection::tuijianFacade().started());
}

// Fault mended: the cool-down arrives as a number or as numeric text.
TEST_F(FriendsRoads, ACoolDownReadsAsNumberOrText)
{
    // 3723000 ms are 3723 seconds: 3600 for one hour, 120 for two minutes and 3 left over, shown
    // as 01:02:03. The quoted form has to give the same text.
    for (const std::string body : {"3723000", "\"3723000\""}) {
        SCOPED_TRACE(body);
        signIn(R"("3036": {"reply": {"result": 2, "body": )" + body + "}}");
        pull();
        clickButton(friends::names::shake);
        ASSERT_TRUE(waitFor([&] { return recommendAnswers() == 1 && idle(); }, "the cool-down"));
        EXPECT_TRUE(prompted("摇一摇输冷却中，冷却时间还余01:02:03  "));
        auto& popup = dynamic_cast<friends::TuiJianFacade&>(FacadeCollection::tuijianFacade());
        EXPECT_FALSE(popup.frame()->btn_Add->enable());
        // Nothing held yet: adding all sends nothing.
        kit.click(popup.frame()->btn_Add.get());
        EXPECT_EQ(countOf(3062), 0u);
        clickButton(friends::names::recommendBack);
        kit.advanceMs(50);
        EXPECT_FALSE(FacadeCollection::tuijianFacade().started());
        again();
    }
}

TEST_F(FriendsRoads, InvitationsShowTheCountsClaimTiersAndAskThePageToInvite)
{
    signIn(kWorld, 2);
    // Checked first because the pointer goes straight into the click.
    auto* button = kit.findByName("yaoqing");
    ASSERT_NE(button, nullptr);
    kit.click(button);
    ASSERT_TRUE(
        waitFor([&] { return kit.findByName(friends::names::invite) && inviteAnswers() == 1 && idle(); },
            "the invitations"));
    auto& module = dynamic_cast<friends::YaoQingFacade&>(FacadeCollection::zellyaoqingFacade());
    auto& frame = *module.frame();
    EXPECT_EQ(frame.txt_num->text(), "12");
    EXPECT_EQ(frame.txt_renshu->text(), "6");
    // Six successful invitations reach the tiers of 1 and 5.
    EXPECT_TRUE(frame.btn[0]->enabled());
    EXPECT_TRUE(frame.btn[1]->enabled());
    EXPECT_FALSE(frame.btn[2]->enabled());
    EXPECT_NE(frame.shp[0]->_obj["description"].toString().find("邀请好友奖励:"), std::string::npos);
    shot("friends/invite.png");
    kit.click(frame.btn[0].get());
    // The button goes off within the click, before the server has answered, so a second click
    // can't send the same claim again.
    EXPECT_FALSE(frame.btn[0]->enabled());
    ASSERT_TRUE(waitFor([&] { return countOf(3121) == 1 && inviteAnswers() == 2 && idle(); }, "the claim"));
    // The id comes from the value that the button carries, set from the state answer.
    EXPECT_EQ(lastBodyOf(3121)["jiangliid"].toInt32(), 1);
    EXPECT_FALSE(frame.btn[0]->enabled());
    clickButton(friends::names::inviteButton);
    // The page receives the call with the player's own uid as a quoted argument.
    EXPECT_EQ(page.calls().back(), "invite(\"u0001\")");
    clickButton(friends::names::inviteClose);
    kit.advanceMs(50);
    EXPECT_FALSE(FacadeCollection::zellyaoqingFacade().started());
    // The next showing asks again: the claimed tier stays off.
    kit.click(kit.findByName("yaoqing"));
    ASSERT_TRUE(waitFor([&] { return inviteAnswers() == 3 && idle(); }, "the invitations again"));
    EXPECT_FALSE(frame.btn[0]->enabled());
    EXPECT_TRUE(frame.btn[1]->enabled());
}

TEST_F(FriendsRoads, InvitationClaimRefusalsAndTheStateBeforeAnyReply)
{
    struct Case {
        std::string body;
        std::string text;
    };
    for (const Case& each :
        {Case {"1", "您没有达到领取该奖励的条件"}, Case {"2", "领取出错"}, Case {"3", ""}}) {
        SCOPED_TRACE(each.body);
        // The sequence refuses the first state request and answers the second. One session thus
        // shows the frame before a state has reached it, and then the same frame filled.
        signIn(
            R"("3120": {"sequence": [{"reply": {"result": 2}}, {"reply": {"result": 1, "body": {"yaoqingnum": 4,
            "yaoqingsuccess": 1, "jiangliList": [{"jiangliId": 11, "jiangli": true}, {"jiangliId": 12, "jiangli": false},
            {"jiangliId": 13, "jiangli": true}]}}}]},
            "3121": {"reply": {"result": 2, "body": )"
                + each.body + "}}",
            0);
        kit.click(kit.findByName("yaoqing"));
        ASSERT_TRUE(waitFor([&] { return inviteAnswers() == 1 && idle(); }, "the refused state"));
        auto& frame = *dynamic_cast<friends::YaoQingFacade&>(FacadeCollection::zellyaoqingFacade()).frame();
        // These are the numbers that the frame shows before a state has been set. A refused
        // request must leave them alone, and the tier buttons off.
        EXPECT_EQ(frame.txt_renshu->text(), "30");
        EXPECT_EQ(frame.txt_num->text(), "3");
        for (const auto& tier : frame.btn)
            EXPECT_FALSE(tier->enabled());
        clickButton(friends::names::inviteClose);
        kit.advanceMs(50);
        kit.click(kit.findByName("yaoqing"));
        ASSERT_TRUE(waitFor([&] { return inviteAnswers() == 2 && idle(); }, "the state"));
        // Three elements drive buttons 0 to 2; 3 and 4 keep their state.
        EXPECT_TRUE(frame.btn[0]->enabled());
        EXPECT_FALSE(frame.btn[1]->enabled());
        EXPECT_TRUE(frame.btn[2]->enabled());
        EXPECT_FALSE(frame.btn[3]->enabled());
        // The third case has a reason without a text. Comparing the count with the one from before
        // the claim shows that nothing floated, not even an empty line.
        const size_t before = floats.size();
        kit.click(frame.btn[2].get());
        ASSERT_TRUE(
            waitFor([&] { return countOf(3121) == 1 && inviteAnswers() == 3 && idle(); }, "the claim"));
        // The claim sends the id of the list element, 13, and not the position of the button,
        // which is 2.
        EXPECT_EQ(lastBodyOf(3121)["jiangliid"].toInt32(), 13);
        // A refusal doesn't give the button back; only the next state answer can turn it on.
        EXPECT_FALSE(frame.btn[2]->enabled());
        if (each.text.empty())
            EXPECT_EQ(floats.size(), before);
        else
            EXPECT_TRUE(prompted(each.text));
        again();
    }
}

TEST_F(FriendsRoads, AClaimShowsEachTextWithTwoSpacesAndThePageIsNotAskedWhilePaymentsAreClosed)
{
    signIn(R"("3120": {"reply": {"result": 1, "body": {"yaoqingnum": 1, "yaoqingsuccess": 1,
        "jiangliList": [{"jiangliId": 1, "jiangli": true}]}}},
        "3121": {"reply": {"result": 1, "body": ["金币×100", "体力×5"]}})",
        0);
    // Set after the sign-in, so it acts on a running client. With this value the invite button
    // must not reach the page, which the unchanged number of page calls shows at the end.
    shell::GameConfig::shoufei = 1;
    kit.click(kit.findByName("yaoqing"));
    ASSERT_TRUE(waitFor([&] { return inviteAnswers() == 1 && idle(); }, "the state"));
    auto& frame = *dynamic_cast<friends::YaoQingFacade&>(FacadeCollection::zellyaoqingFacade()).frame();
    EXPECT_TRUE(frame.btn[0]->enabled());
    EXPECT_EQ(frame.btn[0]->obj.toInt32(), 1);
    kit.click(frame.btn[0].get());
    ASSERT_TRUE(waitFor([&] { return countOf(3121) == 1 && inviteAnswers() == 2 && idle(); }, "the claim"));
    // The claim's reply is a list, and each entry floats as a line of its own. The two spaces
    // belong to the message; prompted adds the third one itself.
    EXPECT_TRUE(prompted("金币×100  "));
    EXPECT_TRUE(prompted("体力×5  "));
    const size_t calls = page.calls().size();
    clickButton(friends::names::inviteButton);
    EXPECT_EQ(page.calls().size(), calls);
}

} // namespace

namespace {

// Dispose takes away exactly the module's own frames: the pop-up and its tip, nothing of the main screen.
TEST_F(FriendsRoads, ClosingTheInvitationsByTheRegistryTakesThePopUpAndItsTipAway)
{
    signIn("", 0);
    kit.click(kit.findByName("yaoqing"));
    ASSERT_TRUE(waitFor([&] { return inviteAnswers() == 1 && idle(); }, "the invitations"));
    auto& module = dynamic_cast<friends::YaoQingFacade&>(FacadeCollection::zellyaoqingFacade());
    // The tip has a parent while the pop-up is showing. Without this check the null parent after
    // closing would prove nothing.
    EXPECT_NE(module.frame()->tip->parent(), nullptr);
    // Counted while the pop-up is open. The same number after closing means that disposing removed
    // nothing from the main frame.
    const int mainViews = shell::Application::interese()->mainFrame()->numChildren();
    // Closing goes through the registry and not through the close button, and no time is advanced
    // before the checks, so the pop-up and its tip have to be gone as soon as the call returns.
    FacadeCollection::closerFacade(module.id());
    EXPECT_EQ(shell::Application::interese()->popupManager().popUpLayer()->numChildren(), 0);
    EXPECT_EQ(module.frame()->tip->parent(), nullptr);
    EXPECT_EQ(shell::Application::interese()->mainFrame()->numChildren(), mainViews);
    EXPECT_TRUE(drawerUp());
}

} // namespace
