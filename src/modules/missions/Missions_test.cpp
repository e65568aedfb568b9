/*
 * Exercises the mission texts, the list reader, the detail pop-up, the go target lookup and the
 * board without a running client. Replies are JSON literals, and the board's requests wait in the
 * test gateway until a test answers them, which lets it choose the order of the answers. The task
 * table is the shared one, so ids such as 100001 and 200001 must exist in it and 999999 must not.
 * The module registry is shared too, so the test that fills it also clears it.
 */
#include "modules/missions/MissionBoard.h"
#include "modules/missions/MissionDetailAlert.h"
#include "modules/missions/MissionDetailMed.h"
#include "modules/missions/MissionPkgElements.h"
#include "modules/missions/MissionVO.h"

#include "platform/formats/Json.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/gateway/AMFCollection.h"
#include "ui/kit/testing/TestContext.h"

#include <gtest/gtest.h>

namespace {

using missions::MissionEntry;
using platform::Value;

// The parse result is dereferenced unchecked, so the texts passed in must be valid JSON.
Value json(std::string_view text)
{
    return *platform::parseJson(text);
}

// A task-table row of our own; text fields must outlive it.
data::Taskinfo row(int taskType, int target, std::string_view pointDesc, std::string_view point)
{
    // The braces zero the remaining fields, reward counts included, so a row has no rewards until
    // a test sets some.
    data::Taskinfo r {};
    r.taskId = 100001;
    r.taskName = "友谊赛";
    r.taskDesc = "进行友谊赛";
    r.taskTargetDesc = "进行3场友谊赛";
    r.taskTarget = target;
    r.taskPointDesc = pointDesc;
    r.taskPoint = point;
    r.taskImage = "task7.png";
    r.taskType = taskType;
    r.guideId = "";
    r.taskDetail = "";
    return r;
}

TEST(MissionTexts, IconProgressAndGoButtonFollowTheRow)
{
    struct Case {
        const char* what;
        data::Taskinfo row;
        MissionEntry entry;
        std::string icon;
        std::string progress;
        std::string go;
        bool goOn;
    };
    // Both entries say taskType 1, and the daily case below uses one of them too: its "s.png" icon
    // shows that the row's type decides, not the entry's.
    const MissionEntry open {"100001", 1, false, 2};
    const MissionEntry done {"100001", 1, true, 3};
    const Case cases[] = {
        {"main-line, open", row(1, 3, "前往友谊赛", "matchFacade_id"), open, "task7.png",
            "进行3场友谊赛   2/3", "前往友谊赛", true},
        {"daily", row(2, 3, "前往友谊赛", "matchFacade_id"), open, "task7s.png", "进行3场友谊赛   2/3",
            "前往友谊赛", true},
        {"done", row(1, 3, "前往友谊赛", "matchFacade_id"), done, "task7.png", "进行3场友谊赛   3/3",
            "前往友谊赛", false},
        {"no count", row(1, -1, "前往友谊赛", "matchFacade_id"), open, "task7.png", "进行3场友谊赛",
            "前往友谊赛", true},
        {"no label", row(1, 3, "-1", "-1"), open, "task7.png", "进行3场友谊赛   2/3", "", false},
        {"a label without a target", row(1, 3, "前往商城", "-1"), open, "task7.png", "进行3场友谊赛   2/3",
            "前往商城", true},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since the checks are shared by all the cases.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(missions::iconFile(c.row), c.icon);
        EXPECT_EQ(missions::progressLine(c.row, c.entry), c.progress);
        EXPECT_EQ(missions::goLabel(c.row), c.go);
        EXPECT_EQ(missions::goEnabled(c.row, c.entry), c.goOn);
    }
    for (const char* none : {"-1", "0", ""})
        EXPECT_FALSE(missions::hasTarget(none)) << none;
    EXPECT_TRUE(missions::hasTarget("sponsorFacade_id"));
    EXPECT_EQ(missions::badgeFile(true), "victory.png");
    EXPECT_EQ(missions::badgeFile(false), "fail.png");
}

TEST(MissionList, KeepsTheServersOrderAndSkipsWhatCannotBeShown)
{
    // Six elements, three of which survive: 999999 is not in the table, the fourth has no taskId
    // and 7 is no object. The others mix numbers, strings and a boolean to show that the readers
    // accept each form.
    const Value list = json(R"([
        {"taskId": 200006, "taskType": 2, "taskStatus": 0, "taskCurrentOverNum": 1},
        {"taskId": "100001", "taskType": "1", "taskStatus": true},
        {"taskId": 999999, "taskType": 1},
        {"taskType": 1},
        7,
        {"taskId": 200001, "taskType": 2, "taskStatus": 2, "taskCurrentOverNum": "x"}
    ])");
    const auto read = missions::readMissions(list, data::ClientData::shared());
    // An ASSERT, because the lines below index into the result.
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].taskId, "200006");
    EXPECT_EQ(read[0].taskCurrentOverNum, 1);
    EXPECT_EQ(read[1].taskId, "100001");
    EXPECT_EQ(read[1].taskType, 1);
    EXPECT_TRUE(read[1].completed);
    EXPECT_EQ(read[2].taskId, "200001");
    EXPECT_TRUE(read[2].completed); // any non-zero status
    // The text "x" is no number and reads as 0; it does not cost the mission its place in the
    // list.
    EXPECT_EQ(read[2].taskCurrentOverNum, 0);
    for (const char* notAList : {"null", "{}", "3", "\"list\""})
        EXPECT_TRUE(missions::readMissions(json(notAList), data::ClientData::shared()).empty()) << notAList;
}

TEST(MissionDetail, ShowsTheFirstSixRewardsItKnowsAndTheButtonsOfTheMissionsState)
{
    ui::TestContext test;
    missions::MissionDetailAlert alert(test.context.pictures);
    auto full = row(1, 5, "前往友谊赛", "matchFacade_id");
    // Three currencies, an item the table lacks, then five items.
    full.rewardItem1 = 1, full.rewardItem1Num = 50;
    // Its count of 0 drops this slot, though it names a reward.
    full.rewardItem2 = 2, full.rewardItem2Num = 0; // an empty slot
    full.rewardItem3 = 4, full.rewardItem3Num = 100;
    // Seven slots are filled, this unknown item among them. It must be dropped before the limit of
    // six applies, or the last item, "2倍经验卡", would be cut off.
    full.rewardItem4 = 99999999, full.rewardItem4Num = 1;
    full.rewardItem5 = 100001, full.rewardItem5Num = 1;
    full.rewardItem6 = 100002, full.rewardItem6Num = 2;
    full.rewardItem7 = 100003, full.rewardItem7Num = 1;
    full.rewardItem8 = 100007, full.rewardItem8Num = 1;
    alert.setValue({"100001", 1, false, 4}, full);

    std::vector<std::string> texts;
    // Cells stay in the array when they have nothing to show; having a parent marks those on
    // display.
    for (const auto& cell : alert.rewards->listElementArr)
        if (cell->parent())
            texts.push_back(static_cast<missions::MissionPkgElements*>(cell.get())->text()->text());
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "x50", "x100", "小型体力药剂", "中型体力药剂", "大型体力药剂", "2倍经验卡"}));
    EXPECT_EQ(alert.titleText->text(), "友谊赛");
    EXPECT_EQ(alert.progressText->text(), "进行3场友谊赛   4/5");
    // The mission stands at 4 of 5 and is not completed, so claiming is off and going is on; the
    // second mission below turns both round.
    EXPECT_FALSE(alert.btn_get->enable());
    EXPECT_TRUE(alert.btn_go->enable());
    EXPECT_TRUE(alert.arrow->visible());
    EXPECT_EQ(alert.fowardId, "matchFacade_id");

    // The same pop-up for the next mission keeps nothing of the last one.
    alert.setValue({"100005", 1, true, 1}, row(1, 1, "-1", "-1"));
    EXPECT_EQ(alert.rewards->length(), 0);
    EXPECT_TRUE(alert.btn_get->enable());
    EXPECT_EQ(alert.btn_go->label(), "");
    EXPECT_FALSE(alert.btn_go->enable());
    EXPECT_FALSE(alert.arrow->visible());
    EXPECT_EQ(alert.fowardId, "-1");
}

TEST(MissionGo, OnlyAModuleTheRegistryHasIsATarget)
{
    // The registry outlives a single test, so it is emptied here and again at the end to keep
    // Probe from reaching other tests.
    shell::FacadeCollection::clear();
    struct Probe : shell::Facade {
        Probe()
            : Facade("sponsorFacade")
        {
        }
    };
    shell::FacadeCollection::install("sponsorFacade", [] { return std::make_unique<Probe>(); });
    // The "_id" ending is taken off the id to get the field's name; value_or turns a missing
    // result into a plain mismatch.
    EXPECT_EQ(missions::MissionDetailMed::reachableField("sponsorFacade_id").value_or(""), "sponsorFacade");
    // A field's name is no id, a typo is no module, and a module nobody built is left alone.
    for (const char* id : {"sponsorFacade", "sponsorfacade_id", "nosuchFacade_id", "stadiumFacade_id"})
        EXPECT_FALSE(missions::MissionDetailMed::reachableField(id)) << id;
    shell::FacadeCollection::clear();
}

// Wraps the given elements in an accepted reply whose taskNum is 3, the number the board is later
// expected to report.
Value listReply(std::string_view ids)
{
    return json(
        std::string(R"({"result": 1, "body": {"taskNum": 3, "taskInfo": [)") + std::string(ids) + "]}}");
}

// Counts update calls, so a test can tell a claim that refreshed the title bar from one that did
// not.
class RecordingTitleBar : public shell::calls::TitleBar {
public:
    void update() override { ++updates; }
    int updates = 0;
};

TEST(MissionBoard, OnlyTheNewestListIsKeptAndAClaimAppliesAfterItsScreenHasGone)
{
    ui::TestContext test;
    RecordingTitleBar titleBar;
    test.calls.provide<shell::calls::TitleBar>(&titleBar);
    missions::MissionBoard board(test.gateway, test.calls);
    int changes = 0;
    board.setOnChange([&] { ++changes; });
    board.listenForUpdates();
    // A second listener would make UPTASK send two requests, and the count below would be 3.
    board.listenForUpdates(); // once is once

    board.askList();
    shell::EventBus::dispatchEvent(shell::ActionCollection::UPTASK);
    // One request comes from askList and one from UPTASK; the replies below pick them by index in
    // the order sent.
    ASSERT_EQ(test.gateway.count(shell::AMFCollection::TaskList), 2u);
    // The newer answer first, then the older one, which changes nothing.
    test.gateway.reply(1, listReply(R"({"taskId": 200001, "taskType": 2, "taskStatus": 1})"));
    test.gateway.reply(
        0, listReply(R"({"taskId": 100001, "taskType": 1}, {"taskId": 200003, "taskType": 2})"));
    ASSERT_EQ(board.missions().size(), 1u);
    EXPECT_EQ(board.missions()[0].taskId, "200001");
    EXPECT_EQ(board.taskNum(), 3);
    // One change for two answers: the outdated one must neither replace the missions nor notify.
    EXPECT_EQ(changes, 1);

    // A refused list leaves it as it was.
    board.askList();
    test.gateway.replyLast(json(R"({"result": 2, "body": null})"));
    EXPECT_EQ(board.missions().size(), 1u);

    // The screen that asked for the claim is gone before the answer: the
    // claim still counts.
    bool told = false;
    {
        // The scope ends with this block, and the wrapped callback must not run after that. The
        // board's own handling of the answer is not tied to the scope.
        shell::CallbackScope screen;
        board.claim(board.missions()[0], screen.wrap([&](bool) { told = true; }));
        EXPECT_EQ(test.gateway.last().body["taskid"].toString(), "200001");
        EXPECT_EQ(test.gateway.last().body["tasktype"].toInt32(), 2);
    }
    test.gateway.replyLast(
        json(R"({"result": 1, "body": {"taskInfo": [{"taskId": 200003, "taskType": 2}]}})"));
    // The screen's callback stayed silent, yet the new list and the title bar update show that the
    // board took the answer in.
    EXPECT_FALSE(told);
    ASSERT_EQ(board.missions().size(), 1u);
    EXPECT_EQ(board.missions()[0].taskId, "200003");
    EXPECT_EQ(titleBar.updates, 1);

    // A refused claim changes nothing and refreshes nothing.
    bool claimed = true;
    // The flag starts as true, so the check below passes only if the callback really ran with
    // false.
    board.claim(board.missions()[0], [&](bool made) { claimed = made; });
    test.gateway.replyLast(json(R"({"result": 4, "body": null})"));
    EXPECT_FALSE(claimed);
    EXPECT_EQ(board.missions()[0].taskId, "200003");
    EXPECT_EQ(titleBar.updates, 1);
}

} // namespace
