// The missions roads end to end on the family test kit: the real client
// signed in on the web road, the strip on the main screen and the detail
// pop-up driven by clicks, against the stand-in server.
#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"

#include "modules/missions/MissionDetailAlert.h"
#include "modules/missions/MissionElements.h"
#include "modules/missions/MissionFacade.h"
#include "modules/missions/MissionFrame.h"
#include "modules/missions/MissionPkgElements.h"
#include "modules/missions/names.h"
#include "platform/display/Stage.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/kit/ModuleContext.h"
#include "ui/pictures/MxBitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using e2e::TitleBarRecord;

namespace fs = std::filesystem;
using missions::MissionDetailAlert;
using missions::MissionElements;
using missions::MissionFrame;
using shell::FacadeCollection;

// A returning web club under its title bar; WORLD_RULES answers the missions' requests.
std::string scenario(const std::string& missionRules)
{
    // The caller's rules are spliced in as the last members of "requests", so they are written as
    // "key": value pairs without a trailing comma; the "}}" closes both "requests" and the whole
    // object.
    return R"({"accounts": [{"openid": "web-demo", "club": "网页队"}], "requests": {
        "1050": {"handler": "signInOpenId"},
        "1044": {"reply": {"result": 1, "body": {"receive": false}}},
        "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"},
        "2002": {"handler": "clubSummary"}, "3113": {"handler": "energyTopUp"},
        )"
        + missionRules + "}}";
}

// Builds one element of a taskInfo list: entry(200001, 2, 0, 1) is daily mission 200001, still
// open, with a progress of 1. The last argument is that progress, not the completed flag.
std::string entry(int taskId, int taskType, int status, int done)
{
    return R"({"taskId": )" + std::to_string(taskId) + R"(, "taskType": )" + std::to_string(taskType)
        + R"(, "taskStatus": )" + std::to_string(status) + R"(, "taskCurrentOverNum": )"
        + std::to_string(done) + "}";
}

// Gives a complete rule value, so a test puts it straight after a request's key or inside a
// "sequence". The taskNum matters only to tests that read the tip.
std::string listReply(const std::vector<std::string>& entries, int taskNum = 2)
{
    std::string list;
    for (const auto& e : entries)
        list += (list.empty() ? "" : ",") + e;
    return R"({"reply": {"result": 1, "body": {"taskInfo": [)" + list + R"(], "taskNum": )"
        + std::to_string(taskNum) + "}}}";
}

// The demo world's own handlers.
const std::string kWorld = R"("3070": {"handler": "taskList"}, "3071": {"handler": "taskGet"})";

// Starts the client with a test's mission rules and gives the tests short ways to the strip, its
// rows and the detail pop-up. The tests call startWith first and wait for the rows they expect
// before touching any, because the list arrives by a request.
class MissionRoads : public e2e::FamilyTest {
protected:
    void startWith(const std::string& missionRules, int client = 0)
    {
        // The openid on the command line must match the account in scenario, so that the client
        // signs in to the club set up there.
        start(scenario(missionRules), client, 2, {"--openid=web-demo"});
        // Title bar updates are counted in this record from here on, which lets a claim be checked
        // by the difference in the count.
        wiring->context().calls.provide<shell::calls::TitleBar>(&titleBar);
        // The title bar started after the missions: its calls' busy veil is down.
        ASSERT_TRUE(waitFor(
            [&] {
                return FacadeCollection::missionFacade().started()
                    && FacadeCollection::titleFacade().started() && idle();
            },
            "the missions under the title bar"));
        // A main-line mission's guide veils all but one button (the
        // tutorial's roads follow it); these roads press the others, so
        // each step the guide draws (its listener comes first) is cleared at once.
        m_unguided = shell::EventBus::addEvent(shell::ActionCollection::new_Step,
            [](shell::BaseEvent&) { shell::EventBus::dispatchEvent(shell::ActionCollection::new_Clear); });
    }

    // The module's frames, shown or not.
    missions::MissionFacade& module()
    {
        // The cast to a reference throws if another kind of facade is registered, so a wrong
        // set-up does not go on with a bad pointer.
        return dynamic_cast<missions::MissionFacade&>(FacadeCollection::missionFacade());
    }
    MissionFrame* strip() { return module().strip().get(); }
    MissionDetailAlert* detail() { return module().detail().get(); }
    // The pop-up object outlasts its closing, so a pointer alone does not mean it is shown; being
    // on the stage does.
    bool detailShown() { return detail() && detail()->stage(); }

    std::vector<std::string> stripIds()
    {
        std::vector<std::string> ids;
        // A row without a mission yields "?", which makes a comparison of ids fail visibly instead
        // of crashing.
        if (auto* shown = strip())
            for (auto* row : shown->shownRows())
                ids.push_back(row->mission() ? row->mission()->taskId : "?");
        return ids;
    }
    bool stripShows(size_t rows) { return stripIds().size() == rows; }

    void openDetail(size_t row)
    {
        ASSERT_LT(row, strip()->shownRows().size());
        // A call still out keeps the busy veil up, and the veil would take the click meant for the
        // row.
        ASSERT_TRUE(waitFor([&] { return idle(); }, "no call out"));
        // The row is fetched again after the wait, as an answer arriving meanwhile may have
        // changed which rows are shown.
        kit.click(strip()->shownRows()[row]);
        ASSERT_TRUE(waitFor([&] { return detailShown(); }, "the detail pop-up"));
    }

    TitleBarRecord titleBar;
    // Holds the listener that clears guide steps; it has to last as long as the fixture, since
    // each opened mission may start a guide.
    platform::ListenerToken m_unguided;
};

TEST_F(MissionRoads, TheStripShowsTheFirstFourMissionsTheTableKnowsInTheServersOrder)
{
    // 999999 is not in the task table and takes up no row, so 200003 moves up into the fourth and
    // 100002, the fifth known mission, is left without one.
    startWith(R"("3070": )"
        + listReply({entry(200006, 2, 0, 1), entry(100001, 1, 1, 1), entry(999999, 1, 0, 0),
            entry(200001, 2, 0, 0), entry(200003, 2, 1, 1), entry(100002, 1, 0, 0)}));
    ASSERT_TRUE(waitFor([&] { return stripShows(4); }, "four rows"));
    EXPECT_EQ(stripIds(), (std::vector<std::string> {"200006", "100001", "200001", "200003"}));
    EXPECT_EQ(strip()->x(), 20);
    EXPECT_EQ(strip()->y(), 200);
    EXPECT_EQ(strip()->parent(), shell::Application::interese()->mainFrame().get());
    // Starting the client must ask for the list once, not once for each part that shows it.
    EXPECT_EQ(countOf(3070), 1u);

    // Icons and badges: a daily icon takes "s.png", a done mission the victory badge.
    auto rows = strip()->shownRows();
    // Pictures arrive some time after the rows, so the requests are counted only when each row has
    // both its icon and its badge.
    ASSERT_TRUE(waitFor(
        [&] {
            for (auto* row : rows)
                if (!row->icon()->bitmapData() || !row->badge()->bitmapData())
                    return false;
            return true;
        },
        "the row pictures"));
    EXPECT_GE(getsOf("task/task1s.png"), 1); // 200006's daily icon
    EXPECT_GE(getsOf("task/task1.png"), 1); // 100001's main-line icon
    EXPECT_GE(getsOf("task/victory.png"), 1);
    EXPECT_GE(getsOf("task/fail.png"), 1);
}

TEST_F(MissionRoads, TheDetailShowsTheMissionAndHandsItToTheGuide)
{
    // Row 0 is open with a progress of 1 and row 1 is done, so the two buttons must be in opposite
    // states in the two pop-ups.
    startWith(R"("3070": )" + listReply({entry(200001, 2, 0, 1), entry(100001, 1, 1, 1)}));
    ASSERT_TRUE(waitFor([&] { return stripShows(2); }, "the strip"));

    openDetail(0);
    MissionDetailAlert& alert = *detail();
    EXPECT_EQ(alert.titleText->text(), "2次胜利");
    // The last six bytes are the three blanks and "1/2". They are plain ASCII, so the cut cannot
    // fall inside a Chinese character of the caption before them.
    EXPECT_EQ(alert.progressText->text().substr(alert.progressText->text().size() - 6), "   1/2");
    EXPECT_FALSE(alert.btn_get->enable());
    EXPECT_TRUE(alert.btn_go->enable());
    EXPECT_EQ(alert.btn_go->label(), "前往友谊赛");
    EXPECT_TRUE(alert.arrow->visible());
    EXPECT_EQ(alert.fowardId, "matchFacade_id");
    EXPECT_EQ(shell::UserConfig::taskId().value_or(""), "200001");
    EXPECT_FALSE(shell::UserConfig::taskCom);

    // The tutorial has moved on in this mission; opening it again keeps its place.
    shell::UserConfig::taskPoint = 3;
    clickButton(missions::names::cancelButton);
    EXPECT_FALSE(detailShown());
    openDetail(0);
    // The mission is the same as before, so the guide keeps the 3 set above; a reset on each
    // opening would lose it.
    EXPECT_EQ(shell::UserConfig::taskPoint, 3);
    clickButton(missions::names::cancelButton);

    // Another mission starts its guide afresh.
    openDetail(1);
    EXPECT_EQ(shell::UserConfig::taskId().value_or(""), "100001");
    EXPECT_EQ(shell::UserConfig::taskPoint, 1); // the detail's own step met the guide's first entry
    EXPECT_TRUE(shell::UserConfig::taskCom);
    EXPECT_TRUE(detail()->btn_get->enable());
    EXPECT_FALSE(detail()->btn_go->enable());
    EXPECT_FALSE(detail()->arrow->visible());
    // Rewards of 100001: 50 of reward 1, 550000 of reward 2, 100 of reward 4 and item 100007.
    std::vector<std::string> texts;
    // Cells without a parent are unused ones and may still hold an earlier reward, so they are
    // passed over.
    for (const auto& cell : detail()->rewards->listElementArr)
        if (cell->parent())
            texts.push_back(static_cast<missions::MissionPkgElements*>(cell.get())->text()->text());
    EXPECT_EQ(texts, (std::vector<std::string> {"x50", "x550000", "x100", "2倍经验卡"}));
}

TEST_F(MissionRoads, AClaimPaysOutReplacesTheStripAndRefreshesTheTitleBar)
{
    // The server's own handlers answer here instead of fixed replies, since the claim has to
    // change the list it sends back.
    startWith(kWorld);
    ASSERT_TRUE(waitFor([&] { return stripShows(4); }, "the demo world's missions"));
    EXPECT_EQ(stripIds(), (std::vector<std::string> {"100001", "200001", "200003", "200006"}));
    openDetail(0);
    // Starting up may already have updated the title bar, so the count is compared with this value
    // and not with zero.
    const int updates = titleBar.updates;
    clickButton(missions::names::claimButton);
    // Checked directly after the click, with no wait: the button must go off before the answer
    // comes, or a second click could claim again.
    EXPECT_FALSE(detail()->btn_get->enable()); // off while the claim is out
    ASSERT_TRUE(waitFor([&] { return !detailShown(); }, "the pop-up closing"));
    EXPECT_EQ(lastBodyOf(3071)["taskid"].toString(), "100001");
    EXPECT_EQ(lastBodyOf(3071)["tasktype"].toInt32(), 1);
    // The main line moves on to the next mission, in the claimed one's place.
    EXPECT_EQ(stripIds(), (std::vector<std::string> {"100002", "200001", "200003", "200006"}));
    EXPECT_EQ(titleBar.updates, updates + 1);
    EXPECT_TRUE(waitFor([&] { return kit.findByClass("AlertSWF") != nullptr; }, "the celebration"));
    EXPECT_GE(getsOf("donghua/task.lib"), 1);
    // One click sent exactly one claim.
    EXPECT_EQ(countOf(3071), 1u);
}

TEST_F(MissionRoads, ARefusedClaimShowsNothingAndKeepsTheClaimOffUntilReopened)
{
    // Both rules are fixed: one done mission to claim, and a refusal for the claim.
    startWith(R"("3070": )" + listReply({entry(100001, 1, 1, 1)})
        + R"(, "3071": {"reply": {"result": 3, "body": null}})");
    ASSERT_TRUE(waitFor([&] { return stripShows(1); }, "the strip"));
    openDetail(0);
    const int updates = titleBar.updates;
    clickButton(missions::names::claimButton);
    // The count alone is reached as soon as the request goes out; idle() adds that its answer has
    // been dealt with.
    ASSERT_TRUE(waitFor([&] { return countOf(3071) == 1 && idle(); }, "the claim's answer"));
    EXPECT_TRUE(detailShown());
    // The refusal does not switch the claim on again. Opening the pop-up anew does, because its
    // buttons are then set from the mission, which is still completed.
    EXPECT_FALSE(detail()->btn_get->enable());
    EXPECT_EQ(titleBar.updates, updates);
    EXPECT_EQ(kit.findByClass("AlertSWF"), nullptr);
    clickButton(missions::names::cancelButton);
    openDetail(0);
    EXPECT_TRUE(detail()->btn_get->enable());
}

TEST_F(MissionRoads, UptaskAsksAgainAlsoWhileTheMainScreenIsClosed)
{
    // The first request gets one open mission; the second gets the same mission completed and one
    // more, so both the number of rows and the completed flag tell the answers apart.
    startWith(R"("3070": {"sequence": [)" + listReply({entry(200001, 2, 0, 0)}) + ","
        + listReply({entry(200001, 2, 1, 2), entry(200003, 2, 0, 0)}) + "]}");
    ASSERT_TRUE(waitFor([&] { return stripShows(1); }, "the first list"));
    // Closing the main screen stops the missions facade with it; the strip object remains, but off
    // the stage.
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    EXPECT_FALSE(FacadeCollection::missionFacade().started());
    EXPECT_EQ(strip()->stage(), nullptr);

    shell::EventBus::dispatchEvent(shell::ActionCollection::UPTASK);
    // The list is still asked for and drawn after removal. The strip's mediator is no longer
    // registered then, so it fills the rows and leaves the tips alone.
    ASSERT_TRUE(waitFor([&] { return stripShows(2); }, "the hidden strip redrawn"));
    EXPECT_EQ(countOf(3070), 2u);
    EXPECT_EQ(strip()->stage(), nullptr);
    EXPECT_TRUE(strip()->shownRows()[0]->mission()->completed);
}

TEST_F(MissionRoads, EachOpeningStartsWithAnEmptyStripUntilTheListComes)
{
    // The second list is empty as well, so its answer is held back by 400 ms: the empty strip seen
    // right after reopening then comes from the registration and not from that answer.
    startWith(R"("3070": {"sequence": [)" + listReply({entry(200001, 2, 0, 0)}) + ","
        + R"({"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}, "fault": {"kind": "delay", "ms": 400}}]})");
    ASSERT_TRUE(waitFor([&] { return stripShows(1); }, "the first list"));
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::mainInterFaceFacade().id());
    EXPECT_TRUE(stripShows(0)); // nothing of the last visit to tap meanwhile
    // Shows that reopening did ask again, and that the strip was not just left empty.
    ASSERT_TRUE(waitFor([&] { return countOf(3070) == 2; }, "the second list"));
}

TEST_F(MissionRoads, GoLeadsToTheMissionsScreenAndWithoutATargetStays)
{
    // The three missions cover a label without a target, neither of the two, and a label with a
    // target.
    startWith(
        R"("3070": )" + listReply({entry(100015, 1, 0, 0), entry(100005, 1, 0, 0), entry(100009, 1, 0, 0)}));
    ASSERT_TRUE(waitFor([&] { return stripShows(3); }, "the strip"));

    struct Case {
        size_t row;
        const char* what;
        bool goOn;
    };
    // 100015 has a label but no target; 100005 neither.
    for (const Case c : {Case {0, "a label without a target", true}, Case {1, "no label", false}}) {
        SCOPED_TRACE(c.what);
        openDetail(c.row);
        EXPECT_EQ(detail()->btn_go->enable(), c.goOn);
        // The button is clicked even where it is off, since the point is that nothing happens in
        // either case.
        kit.click(detail()->btn_go.get());
        // Gives a wrongly started change of screen time to show before the checks that follow.
        settle();
        EXPECT_TRUE(detailShown());
        EXPECT_TRUE(FacadeCollection::mainInterFaceFacade().started());
        EXPECT_TRUE(FacadeCollection::missionFacade().started());
        clickButton(missions::names::cancelButton);
    }

    openDetail(2);
    EXPECT_EQ(detail()->fowardId, "sponsorFacade_id");
    clickButton(missions::names::goButton);
    // Going closes the pop-up and the main screen and, with that, the missions; the checks wait
    // until the sponsors have started.
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::sponsorFacade().started(); }, "the sponsors"));
    EXPECT_FALSE(detailShown());
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_FALSE(FacadeCollection::missionFacade().started());
    EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::sponsorFacade());
    EXPECT_EQ(strip()->stage(), nullptr);
}

TEST_F(MissionRoads, DailyRowsExplainThemselvesInATipAndMainLineRowsDoNot)
{
    // The 7 is the taskNum, which has to turn up in the tip's text below.
    startWith(R"("3070": )" + listReply({entry(100001, 1, 0, 0), entry(200001, 2, 0, 0)}, 7));
    ASSERT_TRUE(waitFor([&] { return stripShows(2); }, "the strip"));
    auto& tip = *strip()->tip;
    kit.rollOver(strip()->shownRows()[0]);
    // Row 0 is a main-line mission, for which the roll-over handler returns before it sets or
    // shows the tip.
    EXPECT_FALSE(tip.visible());
    kit.rollOver(strip()->shownRows()[1]);
    EXPECT_TRUE(tip.visible());
    // The sentence is put together from three coloured pieces but is found here as one run, so the
    // field's text is read without its tags. The heading before it is why this is a search and not
    // a comparison.
    EXPECT_NE(tip.field()->text().find("今天可完成日常任务7个。"), std::string::npos);
    EXPECT_EQ(tip.parent(), shell::Application::interese()->tipLayer().get());
    // Moves the pointer off the row, which hides the tip.
    kit.moveTo(900, 600);
    EXPECT_FALSE(tip.visible());

    // Leaving the main screen takes the tip off the tip layer.
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    EXPECT_EQ(tip.parent(), nullptr);
}

TEST_F(MissionRoads, TheBadgesHopEveryThreeSecondsAndTheArrowSwings)
{
    startWith(R"("3070": )" + listReply({entry(100001, 1, 1, 1), entry(200001, 2, 0, 0)}));
    ASSERT_TRUE(waitFor([&] { return stripShows(2); }, "the strip"));
    auto* row = strip()->shownRows()[0];
    // 3100 ms is past the 3000 ms the mediator waits between bounces, so a hop has begun; the
    // frames after it let the hop run out.
    kit.advanceMs(3100);
    EXPECT_GT(row->hopFramesLeft(), 0);
    kit.stepFrames(20);
    EXPECT_EQ(row->hopFramesLeft(), 0);
    // The hop must end exactly where the badge started, or the badge would creep away a little
    // with each one.
    EXPECT_EQ(row->badge()->x(), MissionElements::kBadgeX);
    EXPECT_EQ(row->badge()->y(), MissionElements::kBadgeY);

    openDetail(1);
    kit.stepFrames(3);
    // The arrow has left its place after three frames, so the zero checked after reopening comes
    // from a reset.
    EXPECT_GT(detail()->arrowOffset(), 0);
    clickButton(missions::names::cancelButton);
    openDetail(1);
    EXPECT_EQ(detail()->arrowOffset(), 0); // each showing starts at rest
}

TEST_F(MissionRoads, ScreenshotsOfTheScreens)
{
    // Takes pictures of the strip, its tip and two pop-ups. The demo world is used because it
    // gives four rows with both kinds of mission.
    startWith(kWorld);
    ASSERT_TRUE(waitFor([&] { return stripShows(4); }, "the strip"));
    waitFor(
        [&] {
            for (auto* row : strip()->shownRows())
                if (!row->icon()->bitmapData() || !row->badge()->bitmapData())
                    return false;
            return true;
        },
        "the row pictures");
    kit.stepFrames(2);
    shot("missions_strip.png");
    // Row 1 is the daily mission 200001; row 0 is main-line and would show no tip.
    kit.rollOver(strip()->shownRows()[1]);
    kit.stepFrames(2);
    shot("missions_strip_tip.png");
    for (size_t row : {size_t(0), size_t(1)}) {
        openDetail(row);
        waitFor(
            [&] {
                // Cells without a parent show no reward and may never get a picture, so waiting
                // for them could last until the time runs out.
                for (const auto& cell : detail()->rewards->listElementArr)
                    if (cell->parent()
                        && !static_cast<missions::MissionPkgElements*>(cell.get())->picture()->bitmapData())
                        return false;
                return detail()->arrow->bitmapData() != nullptr;
            },
            "the reward pictures");
        kit.stepFrames(2);
        shot("missions_detail_" + std::to_string(row) + ".png");
        // The pop-up has to be closed before the next round: openDetail waits for a pop-up to be
        // shown, and one left open would satisfy that at once.
        clickButton(missions::names::cancelButton);
    }
}

} // namespace
