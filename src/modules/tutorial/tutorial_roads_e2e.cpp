// The tutorial's roads end to end on the family test kit: the real client
// signed in on the web road, the overlay drawn over the screens the guides
// lead through, pressed through its hole, against the stand-in server. The
// screens of families still to come are stood for by their step events on
// the bus, as their frames will announce them.
#include "harness/FamilyTest.h"

#include "modules/tutorial/NewUserFacade.h"
#include "modules/tutorial/names.h"
#include "platform/display/Stage.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using shell::FacadeCollection;
using shell::UserConfig;
using tutorial::StepRect;

// A web club under its title bar: SIGN_IN answers 1050, MISSIONS 3070, and RULES the rest.
std::string scenario(const std::string& signIn, const std::string& missions, const std::string& rules = "")
{
    return R"({"accounts": [{"openid": "web-demo", "club": "网页队"}], "requests": {
        "1050": )"
        + signIn + R"(,
        "1044": {"reply": {"result": 1, "body": {"receive": false}}},
        "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"},
        "2002": {"handler": "clubSummary"}, "3113": {"handler": "energyTopUp"},
        "3072": {"reply": {"result": 1}},
        "3070": )"
        + missions + (rules.empty() ? "" : ",\n" + rules) + "}}";
}

const std::string kWorldSignIn = R"({"handler": "signInOpenId"})";
// A returning club whose first match is still ahead (the first-login guide).
const std::string kFirstMatchAhead
    = R"({"reply": {"result": 2, "uuid": "u-first", "servercode": "s1", "teamId": 5, "battleResult": true}})";
const std::string kNoMissions = R"({"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}})";

std::string missions(const std::vector<std::pair<int, int>>& idAndStatus)
{
    std::string list;
    for (const auto& [id, status] : idAndStatus)
        list += (list.empty() ? "" : ",") + std::string(R"({"taskId": )") + std::to_string(id)
            + R"(, "taskType": 1, "taskStatus": )" + std::to_string(status) + R"(, "taskCurrentOverNum": 0})";
    return R"({"reply": {"result": 1, "body": {"taskInfo": [)" + list + R"(], "taskNum": 0}}})";
}

class TutorialRoads : public e2e::FamilyTest {
protected:
    void startWith(const std::string& signIn, const std::string& missionList, const std::string& rules = "")
    {
        start(scenario(signIn, missionList, rules), 0, 2, {"--openid=web-demo"});
        ASSERT_TRUE(waitFor(
            [&] {
                return FacadeCollection::missionFacade().started()
                    && FacadeCollection::titleFacade().started() && idle();
            },
            "the main screen under the title bar"));
        settle();
    }

    tutorial::NewUserFacade& module()
    {
        return dynamic_cast<tutorial::NewUserFacade&>(FacadeCollection::newUserFacade());
    }
    tutorial::newUserFrame& overlay() { return *module().frame(); }
    bool shown() { return overlay().parent() == shell::Application::interese()->newLayer().get(); }
    StepRect hole() { return overlay().hole().value_or(StepRect {}); }

    // The stage bounds of the node NAME (the first found).
    platform::display::Rectangle bounds(std::string_view name)
    {
        auto* node = kit.findByName(name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->getBounds(&kit.stage()) : platform::display::Rectangle {};
    }
    // Whether the overlay is up with its hole over the control NAME: the
    // control's centre inside, most of the control uncovered, and the hole
    // not much larger than the control.
    bool holeOver(std::string_view name)
    {
        const auto b = bounds(name);
        const StepRect h = hole();
        const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
        const double w = std::min(b.x + b.width, h.x + h.width) - std::max(b.x, h.x);
        const double v = std::min(b.y + b.height, h.y + h.height) - std::max(b.y, h.y);
        const double control = b.width * b.height;
        const bool over = shown() && cx > h.x && cx < h.x + h.width && cy > h.y && cy < h.y + h.height
            && w > 0 && v > 0 && w * v >= 0.6 * control && h.width * h.height <= 3 * control;
        if (!over)
            ADD_FAILURE() << name << " at " << b.x << "," << b.y << "," << b.width << "," << b.height
                          << "; the hole at " << h.x << "," << h.y << "," << h.width << "," << h.height
                          << (shown() ? "" : " (not shown)");
        return over;
    }
    // A press at the centre of control NAME, through whatever lies on top.
    void pressAt(std::string_view name)
    {
        const auto b = bounds(name);
        kit.clickAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void announce(std::string_view data)
    {
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_Step, std::string(data));
    }
    void openMission(size_t row)
    {
        ASSERT_TRUE(waitFor(
            [&] {
                return idle()
                    && kit.findAll([](const platform::display::DisplayObject& o) {
                              return o.name() == "MissionElements" && o.stage();
                          })
                           .size()
                    > row;
            },
            "the missions strip"));
        auto rows = kit.findAll(
            [](const platform::display::DisplayObject& o) { return o.name() == "MissionElements"; });
        kit.click(rows[row]);
        ASSERT_TRUE(
            waitFor([&] { return kit.findByName("MissionDetailAlert") != nullptr; }, "the mission's detail"));
        settle();
    }
};

TEST_F(TutorialRoads, TheFirstLoginGuidePointsAtTheMatchTileAndTakesOnlyPressesInItsHole)
{
    fs::create_directories(screenshotPath(""));
    startWith(kFirstMatchAhead, kNoMissions, R"("1031": {"reply": {"result": 1, "body": []}})");
    // The main screen's own step event drew step 102 at once.
    ASSERT_TRUE(shown());
    EXPECT_EQ(UserConfig::taskId().value_or(""), "#1");
    EXPECT_EQ(UserConfig::taskPoint, 1);
    EXPECT_TRUE(holeOver("bisai_hit"));
    EXPECT_TRUE(overlay().arrow->visible());
    EXPECT_TRUE(overlay().pulsing());
    EXPECT_TRUE(overlay().btn_Step->visible()); // the configuration's Debug is 0
    // The arrow bobs with the outline over seven pixels.
    double top = 1e9, bottom = -1e9;
    for (int frame = 0; frame < 14; ++frame) {
        kit.advanceMs(34);
        top = std::min(top, overlay().arrow->y());
        bottom = std::max(bottom, overlay().arrow->y());
    }
    EXPECT_LE(bottom - top, 7);
    EXPECT_GE(bottom - top, 5);
    EXPECT_GT(getsOf("newUser/arrow.png"), 0);
    shot("tutorial_first_login.png");

    // Outside the hole the veil takes the press: the hub does not open.
    pressAt("guanli_hit");
    settle();
    EXPECT_FALSE(FacadeCollection::manageFacade().started());
    // Inside it the tile is pressed: the choice of matches shows the next step
    // over the friendly-match card.
    pressAt("bisai_hit");
    ASSERT_TRUE(waitFor(
        [&] {
            auto* choice = kit.findByName("SelectMatchFrame");
            return !FacadeCollection::mainInterFaceFacade().started() && choice && choice->stage() && idle();
        },
        "the choice of matches"));
    EXPECT_TRUE(shown());
    EXPECT_EQ(hole(), (StepRect {78, 174, 200, 305}));
    EXPECT_FALSE(FacadeCollection::matchFacade().started());

    // The card opens the opponent list; its step points at the first row's challenge.
    kit.clickAt(78 + 100, 174 + 150);
    ASSERT_TRUE(waitFor(
        [&] {
            auto* list = kit.findByName("TeamListFrame");
            return FacadeCollection::matchFacade().started() && list && list->stage() && idle();
        },
        "the opponent list"));
    EXPECT_TRUE(shown());
    EXPECT_EQ(hole(), (StepRect {726, 110, 110, 36}));
    // A match starting clears the guide's overlay.
    shell::EventBus::dispatchEvent(shell::ActionCollection::new_Clear);
    EXPECT_FALSE(shown());
    EXPECT_EQ(UserConfig::taskPoint, 3);
}

TEST_F(TutorialRoads, AMissionGuideLeadsThroughTheSquadAndTheHubBackToTheMissions)
{
    fs::create_directories(screenshotPath(""));
    // A squad of one tired player.
    startWith(kWorldSignIn, missions({{100018, 0}}),
        R"("1027": {"reply": {"result": 1, "body": {"playermin": 1, "playermax": 25, "ingot": 50, "playerlist": [
            {"playerid": 200001, "physical": 60, "addedattackpower": 0, "addeddefendpower": 0,
             "addedspeedpower": 0, "addedskillpower": 0, "addedbodypower": 0, "complexscore": 85.25,
             "qhlevel": 0, "bestposition": 13, "injure": false, "currentposition": 0, "playerStatus": 2}]}}},
        "1030": {"reply": {"result": 1, "body": null}})");
    EXPECT_FALSE(shown()); // no guide yet
    openMission(0);
    EXPECT_EQ(UserConfig::taskId().value_or(""), "100018");
    ASSERT_TRUE(holeOver("btn_go"));
    shot("tutorial_mission_detail.png");

    pressAt("btn_go");
    ASSERT_TRUE(waitFor([&] { return kit.findByName("btn_refill") != nullptr && idle(); }, "the squad"));
    settle();
    EXPECT_TRUE(holeOver("btn_refill"));
    shot("tutorial_squad.png");

    pressAt("btn_refill");
    ASSERT_TRUE(waitFor([&] { return countOf(1030) == 1 && idle(); }, "the refill's answer"));
    settle();
    EXPECT_TRUE(holeOver("btn_listBack"));
    // The refill's animation plays over the screen until it ends.
    ASSERT_TRUE(waitFor([&] { return kit.findByClass("AlertSWF") != nullptr; }, "the refill's animation"));
    kit.stepFrames(40);
    ASSERT_TRUE(waitFor([&] { return kit.findByClass("AlertSWF") == nullptr; }, "the animation's end"));

    pressAt("btn_listBack");
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::manageFacade().started() && idle(); }, "the hub"));
    settle();
    EXPECT_TRUE(holeOver("btn_manageBack"));

    pressAt("btn_manageBack");
    ASSERT_TRUE(waitForMainScreen());
    settle();
    EXPECT_TRUE(holeOver("MissionElements"));
    EXPECT_EQ(UserConfig::taskPoint, 5);
}

TEST_F(TutorialRoads, ACompletedMissionIsGuidedToItsClaimOnlyWhereItsRowSaysSo)
{
    startWith(kWorldSignIn, missions({{100001, 1}, {100004, 1}}),
        R"("3071": {"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}})");
    // 100004's row says taskCom "false": its detail ends the guide and nothing is drawn.
    openMission(1);
    EXPECT_EQ(UserConfig::taskId().value_or(""), "-1");
    EXPECT_FALSE(shown());
    clickButton("btn_cancel");
    settle();

    // 100001's says "true": its claim button, then the strip again.
    openMission(0);
    EXPECT_EQ(UserConfig::taskId().value_or(""), "100001");
    ASSERT_TRUE(holeOver("btn_get"));
    pressAt("btn_get");
    ASSERT_TRUE(waitFor(
        [&] { return countOf(3071) == 1 && idle() && !kit.findByName("MissionDetailAlert"); }, "the claim"));
    settle();
    EXPECT_TRUE(shown());
    EXPECT_EQ(hole(), (StepRect {17, 197, 69, 61}));
    EXPECT_EQ(UserConfig::taskPoint, 2);
}

TEST_F(TutorialRoads, TheMainScreensRequestDoesNotPassForTheCollectionItContains)
{
    // 100023: the go button, then the stadium's collect-all (21), awaited as request 3033.
    startWith(kWorldSignIn, missions({{100023, 0}}),
        R"("3030": {"handler": "stadiumView"}, "3033": {"handler": "oneKeyGetBuildingGold"})");
    openMission(0);
    ASSERT_TRUE(holeOver("btn_go"));
    pressAt("btn_go");
    ASSERT_TRUE(waitFor([&] { return kit.findByName("StadiumFrame") != nullptr && idle(); }, "the stadium"));
    settle();
    // The main screen's buttons (30) and the stadium's list (3030) went out; neither is 3033.
    EXPECT_GT(countOf(30), 0u);
    EXPECT_EQ(countOf(3030), 1u);
    EXPECT_EQ(UserConfig::taskPoint, 2);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(holeOver("btn_yijianlingqu"));

    // The stadium's collect-all moves the guide on to the back button. The skip
    // button covers the collect-all's lower right: pressed at its upper left.
    const auto oneKey = bounds("btn_yijianlingqu");
    kit.clickAt(oneKey.x + 12, oneKey.y + 8);
    ASSERT_TRUE(waitFor([&] { return countOf(3033) == 1 && idle(); }, "the collection"));
    EXPECT_EQ(UserConfig::taskPoint, 3);
    EXPECT_TRUE(shown());
    EXPECT_EQ(hole(), (StepRect {34, 552, 128, 58}));
    EXPECT_TRUE(holeOver("btn_fanhui"));
}

TEST_F(TutorialRoads, TheSkipButtonEndsTheGuideAndTellsTheServer)
{
    startWith(kFirstMatchAhead, kNoMissions);
    ASSERT_TRUE(shown());
    clickButton(tutorial::names::skipButton);
    ASSERT_TRUE(waitFor([&] { return countOf(3072) == 1 && idle(); }, "the skip's request"));
    EXPECT_FALSE(shown());
    EXPECT_EQ(UserConfig::taskId().value_or(""), "-1");
    EXPECT_FALSE(UserConfig::battleResult());
    EXPECT_TRUE(lastBodyOf(3072).isNull() || lastBodyOf(3072).isUndefined());
    // The main screen shown again draws nothing.
    pressAt("guanli_hit");
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::manageFacade().started() && idle(); }, "the hub"));
    EXPECT_FALSE(shown());
}

} // namespace
