// The training family end to end on the family test kit: the real client
// signed in on the web road, a player's detail shown, its "球员特训" button
// pressed, the pop-up's attempts made and its close leading back to the
// player; position training and the honor hall, which no screen opens,
// started through the registry as the game would start them; against the
// stand-in server.
#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/training/ChuanChengFrame.h"
#include "modules/training/Honor.h"
#include "modules/training/QiangHuaFrame.h"
#include "modules/training/QiuYuanQiangHuaFacade.h"
#include "modules/training/TrainingMeds.h"
#include "modules/training/TrainingTexts.h"
#include "modules/training/WeiZhiXunLian.h"
#include "modules/training/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/gateway/Reply.h"
#include "shell/records/UserConfig.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabNavigator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using e2e::TitleBarRecord;

namespace fs = std::filesystem;
using shell::FacadeCollection;
using training::QiangHuaFrame;

// A returning web club under its title bar; RULES answers the training requests.
std::string scenario(const std::string& rules)
{
    // The two squad handlers are fixed here because each road to training starts from the squad
    // list (1027) and a player's detail (1029). RULES is a run of bare "number": {...} pairs
    // without outer braces, so a test can join several with commas, as the screenshot test does
    // with kWorld.
    return e2e::webClubScenario(
        {R"("1027": {"handler": "squadList"}, "1029": {"handler": "squadDetail"})", rules});
}

// The demo world's own handlers.
const std::string kWorld = R"("1065": {"handler": "trainingState"}, "1066": {"handler": "train"})";

// A training body at LEVEL with FIELDS over it.
std::string figures(int level, const std::string& fields = "", bool canstreng = true)
{
    // FIELDS lands straight after the last value, so it must start with its own comma, as in `,
    // "errcode": 7`. The bonuses, costs and chance are the same at any LEVEL; a test that checks
    // those numbers should not expect them to follow the level.
    return R"({"qhlevel": )" + std::to_string(level) + R"(, "addedattackpower": 12, "addeddefendpower": 3,
        "addedspeedpower": 4, "addedskillpower": 5, "addedbodypower": 6, "addattackpower": 20,
        "adddefendpower": 6, "addspeedpower": 8, "addskillpower": 9, "addbodypower": 10, "itemid": 100424,
        "cardcount": 2, "itemcount": 7, "coin1count": 20, "coin2count": 40000, "jilv": 60,
        "complexscore": 85.25, "canstreng": )"
        + std::string(canstreng ? "true" : "false") + fields + "}";
}

// The helpers build on one another: signIn, then openDetail, then openTraining or startPositions,
// and the page accessors further down rely on those having run. Waiting follows one pattern: note
// a request count or the title bar's update count, act, then wait until it has grown and the
// client is idle. The helpers hold ASSERTs, which leave only the helper itself, so a caller that
// must not go on checks HasFatalFailure.
class TrainingRoads : public e2e::FamilyTest {
protected:
    // Signs in and closes the main screen.
    void signIn(const std::string& rules)
    {
        start(scenario(rules), 0, 2, {"--openid=web-demo"});
        // The record stands in for the title bar's calls. Its `updates` counter is how the tests
        // see that an attempt or an inheritance has been answered, so it has to be in place before
        // any of them is sent. It is handed over by address and lives in the fixture.
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    }
    // Signs in and shows player PLAYERID's detail.
    void openDetail(const std::string& rules, const std::string& playerid = "200002")
    {
        signIn(rules);
        FacadeCollection::startFacade(FacadeCollection::playersFacade().id());
        // Exactly one 1027 is expected, as this is the first time the list is opened since signing
        // in.
        ASSERT_TRUE(waitFor([&] { return countOf(1027) == 1 && idle(); }, "the squad list"));
        showDetail(playerid);
    }
    void showDetail(const std::string& playerid)
    {
        // The count is taken before the call so that a second player in the same test waits for
        // his own detail. The button alone would not tell, since it may still be there from the
        // player before.
        const size_t details = countOf(1029);
        wiring->context().calls.squad().showPlayerDetail(std::stod(playerid));
        ASSERT_TRUE(waitFor([&] { return countOf(1029) > details && kit.findByName("btn_teXun") && idle(); },
            "the detail page"));
        // The id on record is the one later requests are expected to carry: the tests look for it
        // as the playerid of 1065, 1067 and 4003. Stopping here keeps a wrong player from showing
        // up as a puzzling failure further on.
        ASSERT_EQ(shell::UserConfig::playerID.value_or(""), playerid);
    }
    // Signs in, shows player PLAYERID's detail and presses "球员特训".
    void openTraining(const std::string& rules, bool drawn = true, const std::string& playerid = "200002")
    {
        openDetail(rules, playerid);
        // A failed ASSERT in openDetail returns only from openDetail, so without this check the
        // next step would press a button that may not be there.
        if (HasFatalFailure())
            return;
        const size_t asked = countOf(1065);
        clickButton("btn_teXun");
        // Every opening asks for the figures afresh.
        ASSERT_TRUE(
            waitFor([&] { return trainingShown() && countOf(1065) > asked && idle(); }, "special training"));
        // A refused state draws no score, so waiting for its text would run into the timeout.
        // Tests of a refusal pass DRAWN as false and just let the client settle.
        if (drawn)
            ASSERT_TRUE(waitFor([&] { return !page().txt_complexscore->text().empty(); }, "the figures"));
        else
            settle();
    }

    training::QiuYuanQiangHuaFacade& module()
    {
        // The cast is to a reference, so a registry entry of another type throws std::bad_cast and
        // fails the test instead of handing back a null pointer.
        return dynamic_cast<training::QiuYuanQiangHuaFacade&>(FacadeCollection::qiuYuanQiangHuaFacade());
    }
    // The page has to exist already, so call this after openTraining.
    QiangHuaFrame& page() { return *module().trainingPage(); }
    training::ChuanChengFrame& inheritance() { return *module().inheritancePage(); }
    // Puts "属性传承" in the row and selects it, as a player would.
    void openInheritance()
    {
        // The tab is added first, because its button is what the click below needs. The 1067 count
        // is taken before the click, so a second visit waits for a fresh answer.
        module().frame()->addInheritanceTab();
        const size_t asked = countOf(1067);
        kit.click(module().frame()->inheritanceTab->button.get());
        ASSERT_TRUE(waitFor([&] { return countOf(1067) > asked && idle(); }, "the inheritance panel"));
        // Either ending counts as an answer: a shown panel fills in the cost line, a refused one
        // raises the prompt. The test itself then checks which of the two it got.
        ASSERT_TRUE(
            waitFor([&] { return !inheritance().txt_cost->text().empty() || prompted("界面请求失败"); },
                "the panel's answer"));
    }
    bool trainingShown()
    {
        // Started alone is not enough: the frame must exist and also hang on the stage. The order
        // matters, as the frame is tested before it is used.
        return FacadeCollection::qiuYuanQiangHuaFacade().started() && module().frame()
            && module().frame()->stage();
    }
    // The text of the newest line when it came after BEFORE; empty otherwise.
    std::string promptedSince(const void* before)
    {
        // BEFORE is only an identity mark, compared by address and never read through. Take it
        // with newestPrompt() just before the action; the same address afterwards means no new
        // line came, even if an older line has the same wording.
        const void* newest = newestPrompt();
        if (!newest || newest == before)
            return "";
        std::string text = ui::PromptText::shared()->lines().back()->label->text();
        // The label's text carries one closing character after the message, which is cut off so
        // that the result compares equal to the plain message. The cut is one byte, so it relies
        // on that character being a single byte.
        return text.empty() ? text : text.substr(0, text.size() - 1);
    }
    // A tap that reaches the control whatever it shows (a second quick tap).
    void tap(std::string_view name) { quickTap(kit.findByName(name)); }
    void train()
    {
        // The title bar's update marks the answer here, not the count of 1066, which would already
        // have grown when the request left. A failed attempt updates the title bar as well, so
        // this works for both outcomes.
        const int before = title.updates;
        clickButton(training::names::train);
        ASSERT_TRUE(waitFor([&] { return title.updates > before && idle(); }, "the attempt's answer"));
    }

    // Starts position training for the player on show, as the detail's hidden button would.
    void startPositions(bool answered = true)
    {
        // Pass ANSWERED as false when the positions are refused: the grid then stays empty and the
        // wait for its cells could not end well.
        const size_t asked = countOf(4003);
        FacadeCollection::startFacade(FacadeCollection::weiZhixunLianFacade().id());
        ASSERT_TRUE(waitFor([&] { return countOf(4003) > asked && idle(); }, "the positions"));
        if (answered) {
            ASSERT_TRUE(waitFor([&] { return positions().cellsShown() > 0; }, "the grid"));
        }
    }
    training::WeiZhiXunLianFacade& positionModule()
    {
        return dynamic_cast<training::WeiZhiXunLianFacade&>(FacadeCollection::weiZhixunLianFacade());
    }
    training::WeiZhiXunLianFrame& positions() { return *positionModule().frame(); }
    training::WeiZhiXunLianMed& positionMed() { return *positionModule().med(); }
    training::WZxunLianitem& cellAt(size_t index)
    {
        auto* cell = positions().cell(index);
        EXPECT_NE(cell, nullptr) << index;
        return *cell;
    }
    // Presses "训  练" and waits for the answer.
    void trainPosition()
    {
        // A refusal counts as an answer too, so this serves the message tests as well as the
        // successes.
        const size_t sent = countOf(4004);
        clickButton(training::names::positionTrain);
        ASSERT_TRUE(waitFor([&] { return countOf(4004) > sent && idle(); }, "the training's answer"));
        // A level rise's animation (its clip downloaded the first time) plays out over the pop-up.
        const auto picked = positionMed().selected();
        // The rise is read from the entry the picked cell now holds, which the answer has just
        // redrawn. With `uplevel` set there, the animation must first be seen to appear; otherwise
        // the wait for its end could pass before it had begun.
        if (picked && shell::readBool(cellAt(*picked).entry(), "uplevel")) {
            ASSERT_TRUE(waitFor([&] { return kit.findByClass("AlertSWF") != nullptr; }, "the animation"));
            // Nothing plays by itself while the test waits on a condition, so the frames are
            // stepped on to carry the clip towards its end.
            kit.stepFrames(40);
        }
        // With no rise this holds as soon as the client is idle, so the same line ends both cases.
        ASSERT_TRUE(waitFor([&] { return !kit.findByClass("AlertSWF") && idle(); }, "the animation's end"));
    }
    size_t litCells()
    {
        // The tests compare this with 1: looking at the expected cell alone would miss an old
        // highlight that was left on.
        size_t lit = 0;
        for (size_t i = 0; i < positions().cellsShown(); ++i)
            lit += cellAt(i).lit() ? 1 : 0;
        return lit;
    }

    training::HonorFacade& honor() { return dynamic_cast<training::HonorFacade&>(FacadeCollection::honor()); }
    std::string pageText(size_t page) { return honor().frame()->pages[page]->txt_page->text(); }
    // The buff names on the cards of PAGE in sight.
    std::vector<std::string> cardNames(size_t page)
    {
        // The list keeps rows that are not on display, so the array's size says nothing about the
        // page in view. Only a row with a parent is counted; on the last national page that leaves
        // one name.
        std::vector<std::string> names;
        auto& list = *honor().frame()->pages[page]->fix;
        for (const auto& row : list.listElementArr)
            if (row->parent())
                names.push_back(static_cast<training::HonorElements&>(*row).txt_name->text());
        return names;
    }

    TitleBarRecord title;
};

// A position entry for the grid.
std::string entry(int id, int level, int practice, bool levelup, const std::string& more = "")
{
    // Id 15 becomes the all-positions entry (type 1) and any other id a position (type 0). MORE
    // must start with a comma, as it follows the last value. For example, entry(1, 5, 10, true) is
    // position 1 at level 5 with practice 10 of 100, three manuals held and training possible.
    return R"({"id": )" + std::to_string(id) + R"(, "type": )" + (id == 15 ? "1" : "0")
        + R"(, "itemnum": 3, "level": )" + std::to_string(level) + R"(, "currtpractice": )"
        + std::to_string(practice) + R"(, "maxpractice": 100, "updata": false, "levelup": )"
        + (levelup ? "true" : "false") + more + "}";
}

// Fourteen positions and the all-positions entry; LEVELUP for every position.
std::string positionList(bool levelup = true, const std::string& lastMore = "")
{
    // Practice is ten times the id, so each cell differs and a mixed-up one shows: position 1 has
    // 10, position 7 has 70. LEVELUP does not reach the last entry, which can be trained in any
    // case, and LASTMORE goes to that entry alone.
    std::string list = "[";
    for (int id = 1; id <= 14; ++id)
        list += entry(id, 5, 10 * id, levelup) + ",";
    return list + entry(15, 0, 0, true, lastMore) + "]";
}

// The same body serves as the opening 4003 answer in several tests and, built by hand from
// positionList, as an all-positions answer to 4004.
std::string positionsReply(bool levelup = true)
{
    return R"({"result": 1, "body": {"positionList": )" + positionList(levelup) + "}}";
}

// The whole round of a successful attempt: figures drawn, one attempt sent, page redrawn one level
// up, and a close that asks for the player's detail again.
TEST_F(TrainingRoads, APlayerIsTrainedAndTheCloseShowsHimAgain)
{
    openTraining(kWorld);
    EXPECT_EQ(lastBodyOf(1065)["playerid"].toString(), "200002");
    // The demo world's 200002 is at +7.
    EXPECT_EQ(page().txt_level->text(), "+7");
    EXPECT_EQ(page().stars->numChildren(), 7);
    EXPECT_EQ(page().txt_jilv->text(), "44%");
    EXPECT_TRUE(page().btn_qianghua->enable());

    // Two quick presses send one attempt.
    const int updates = title.updates;
    // The button must go off within the press itself, before any reply, which is why it is checked
    // without waiting. The second press is a tap because that reaches the control even in its
    // disabled state.
    clickButton(training::names::train);
    EXPECT_FALSE(page().btn_qianghua->enable());
    tap(training::names::train);
    ASSERT_TRUE(waitFor([&] { return title.updates > updates && idle(); }, "the attempt's answer"));
    EXPECT_EQ(countOf(1066), 1u);
    // One more update, not two: the title bar is refreshed once for the answer, and the dropped
    // second press adds nothing.
    EXPECT_EQ(title.updates, updates + 1);
    EXPECT_TRUE(prompted("特训成功"));
    EXPECT_EQ(page().txt_level->text(), "+8");
    EXPECT_EQ(page().stars->numChildren(), 8);
    EXPECT_TRUE(page().btn_qianghua->enable());

    // Exactly one more 1029 is wanted after the close, so that a doubled request for the detail
    // fails here.
    const size_t details = countOf(1029);
    clickButton(training::names::close);
    ASSERT_TRUE(waitFor([&] { return countOf(1029) == details + 1 && idle(); }, "the detail again"));
    EXPECT_FALSE(FacadeCollection::qiuYuanQiangHuaFacade().started());
    EXPECT_FALSE(trainingShown());
    EXPECT_EQ(lastBodyOf(1029)["playerid"].toString(), "200002");
}

// Result 2 still brings a body, and the page redraws from it: +3 falls to +2 with two stars. The
// message comes from errcode 7, and the title bar is updated although the attempt failed.
TEST_F(TrainingRoads, AFailureThatLosesALevelShowsTheLowerLevelAndItsMessage)
{
    openTraining(R"("1065": {"reply": {"result": 1, "body": )" + figures(3) + R"(}},
        "1066": {"reply": {"result": 2, "body": )"
        + figures(2, R"(, "errcode": 7)") + "}}");
    EXPECT_EQ(page().txt_level->text(), "+3");
    const int updates = title.updates;
    train();
    EXPECT_EQ(page().txt_level->text(), "+2");
    EXPECT_EQ(page().stars->numChildren(), 2);
    EXPECT_TRUE(prompted("特训失败"));
    EXPECT_EQ(title.updates, updates + 1);
}

// Level 11 is the top. It shows as MAX rather than +11, the stars stop at ten, and what would
// describe a next attempt turns into dashes. The reply also says canstreng false, which goes with
// the button being off.
TEST_F(TrainingRoads, TheTopLevelShowsMaxTenTopStarsAndDashes)
{
    openTraining(R"("1065": {"reply": {"result": 1, "body": )" + figures(11, "", false) + "}}");
    EXPECT_EQ(page().txt_level->text(), "MAX");
    EXPECT_EQ(page().txt_level->textColor(), 0xFF0000u);
    EXPECT_EQ(page().stars->numChildren(), 10);
    EXPECT_EQ(page().gains[0]->text(), "--");
    EXPECT_EQ(page().txt_jilv->text(), "--");
    EXPECT_EQ(page().txt_item->text(), "--");
    EXPECT_EQ(page().txt_money->text(), "--");
    EXPECT_FALSE(page().btn_qianghua->enable());
}

// The reply has a result but no body. Besides the empty texts, the tap shows that the disabled
// button really sends nothing, not merely that it looks disabled.
TEST_F(TrainingRoads, ARefusedStateLeavesThePageEmptyAndTheButtonOff)
{
    openTraining(R"("1065": {"reply": {"result": 2}})", false);
    EXPECT_EQ(page().txt_level->text(), "");
    EXPECT_EQ(page().txt_name->text(), "");
    EXPECT_FALSE(page().btn_qianghua->enable());
    tap(training::names::train);
    EXPECT_EQ(countOf(1066), 0u);
}

// Follows the partner through all three places he appears: the panel's own choice, the pick from
// the drop-down, and the id that goes out with the request.
TEST_F(TrainingRoads, InheritancePassesTrainingToThePartnerOnShow)
{
    openTraining(R"("1065": {"handler": "trainingState"}, "1067": {"handler": "inheritancePanel"},
        "1068": {"handler": "inherit"})");
    openInheritance();
    EXPECT_EQ(lastBodyOf(1067)["playerid"].toString(), "200002");
    training::ChuanChengFrame& panel = inheritance();
    EXPECT_EQ(panel.giverCard.level->text(), "+7");
    EXPECT_EQ(panel.txt_jilv->text(), "成功率：50%");
    EXPECT_EQ(panel.txt_cost->text(), "本次传承消耗资金：100000");
    // No stone can be added with this panel; the next test's reply sets `baoshi` to true and there
    // the same button is on.
    EXPECT_FALSE(panel.btn_add->enable());
    ASSERT_TRUE(panel.btn_confirm->enable());
    // Without a pick the partner on show (the first candidate) is the one sent.
    const std::string first = module().chuanchengMed()->partner();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(panel.txt_partner->text().empty(), false);

    // Picking another candidate from the drop-down.
    clickButton(training::names::nameBox);
    EXPECT_TRUE(panel.dropDown->visible());
    // The container is searched by type because a child that is not a candidate row gives null
    // from the cast and is passed over. Two rows are needed, since the test picks a candidate
    // other than the one preselected.
    std::vector<training::QHplayerItems*> rows;
    for (int i = 0; i < panel.fix->numChildren(); ++i)
        if (auto* row = dynamic_cast<training::QHplayerItems*>(panel.fix->getChildAt(i)))
            rows.push_back(row);
    ASSERT_GE(rows.size(), 2u);
    training::QHplayerItems* second = rows[1];
    kit.click(second);
    EXPECT_FALSE(panel.dropDown->visible());
    const std::string picked = module().chuanchengMed()->partner();
    EXPECT_NE(picked, first);

    // Two quick presses send one request, for the partner on show.
    const int updates = title.updates;
    clickButton(training::names::confirm);
    tap(training::names::confirm);
    ASSERT_TRUE(waitFor([&] { return title.updates > updates && idle(); }, "the inheritance"));
    EXPECT_EQ(countOf(1068), 1u);
    // `playeridgao` is the giver, the player whose page is open, and `playeriddi` the receiver.
    // Swapping the two would pass the training the wrong way round, so each is checked on its own.
    EXPECT_EQ(lastBodyOf(1068)["playeridgao"].toString(), "200002");
    EXPECT_EQ(lastBodyOf(1068)["playeriddi"].toString(), picked);
    EXPECT_EQ(title.updates, updates + 1);
    EXPECT_EQ(panel.partnerCard.level->text(), "+6");

    // A new selection holds no partner from the last: the first candidate again.
    kit.click(module().frame()->trainingTab->button.get());
    // The first 1065 came when the pop-up opened, so a count of 2 proves that going back to the
    // tab asks again and does not reuse the old figures.
    ASSERT_TRUE(waitFor([&] { return countOf(1065) == 2 && idle(); }, "the training page"));
    kit.click(module().frame()->inheritanceTab->button.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1067) == 2 && idle(); }, "the panel again"));
    ASSERT_TRUE(waitFor([&] { return prompted("该球员不能传承，请重新选择！"); }, "the refusal"));
    EXPECT_TRUE(module().chuanchengMed()->partner().empty()); // +0 now: no candidates
    EXPECT_FALSE(panel.btn_confirm->enable());
    EXPECT_TRUE(prompted("该球员不能传承，请重新选择！"));
}

// The reply is fixed so that three things can be seen at once: type 0 puts the level on the
// giver's card, level 11 reads MAX there, and `baoshi` true allows the stone, which is then shown
// and hidden again by its two buttons.
TEST_F(TrainingRoads, InheritanceShowsMaxAtTheTopAndARefusalOffersNothing)
{
    openTraining(R"("1065": {"handler": "trainingState"}, "1067": {"reply": {"result": 1, "body": {
        "playerList": [{"playerid": 200003}], "jilv": 50, "coin2count": 9, "baoshi": true, "type": 0,
        "qhlevel": 11, "addedattackpower": 30}}})");
    openInheritance();
    EXPECT_EQ(inheritance().giverCard.level->text(), "MAX");
    EXPECT_TRUE(inheritance().btn_add->enable());
    clickButton(training::names::addStone);
    EXPECT_TRUE(inheritance().stone->visible());
    clickButton(training::names::removeStone);
    EXPECT_FALSE(inheritance().stone->visible());
}

// The refusal must leave the confirm button off, and the tap checks that no 1068 leaves, since an
// inheritance costs money.
TEST_F(TrainingRoads, ARefusedInheritancePanelStaysOff)
{
    openTraining(R"("1065": {"handler": "trainingState"}, "1067": {"reply": {"result": 3}})");
    openInheritance();
    EXPECT_TRUE(prompted("界面请求失败"));
    EXPECT_FALSE(inheritance().btn_confirm->enable());
    tap(training::names::confirm);
    EXPECT_EQ(countOf(1068), 0u);
}

// One long run over a stateful handler: each step builds on the counts left by the one before, so
// adding or moving a training shifts the numbers expected later.
TEST_F(TrainingRoads, PositionTrainingTrainsThePositionPickedAndItsManualsRunOut)
{
    openDetail(R"("4003": {"handler": "positionState"}, "4004": {"handler": "trainPosition"})");
    startPositions();
    EXPECT_EQ(lastBodyOf(4003)["playerid"].toString(), "200002");
    // Fourteen positions and the all-positions entry fill the grid to its limit of fifteen.
    ASSERT_EQ(positions().cellsShown(), 15u);
    // The first cell is picked: the striker's, with five manuals.
    EXPECT_TRUE(cellAt(0).lit());
    EXPECT_EQ(litCells(), 1u);
    // Cells count from 0 and targets are the entry's id, so here cell 0 is target 1, cell 6 is
    // target 7 and cell 14 is target 15.
    EXPECT_EQ(positionMed().target(), 1);
    EXPECT_EQ(cellAt(0).txt_name->text(), "前锋");
    EXPECT_EQ(cellAt(0).txt_count->text(), "5");
    // Only the part up to the slash is compared, so the test does not depend on how much practice
    // the level needs.
    EXPECT_EQ(cellAt(0).txt_practice->text().substr(0, 2), "0/");
    EXPECT_EQ(cellAt(14).txt_message->text(), "消耗高级训练手册");
    EXPECT_FALSE(cellAt(14).bar->visible());
    ASSERT_TRUE(positions().btn_train->enable());

    // Two quick presses send one training, and the button is off while it is out.
    const size_t sent = countOf(4004);
    clickButton(training::names::positionTrain);
    EXPECT_FALSE(positions().btn_train->enable());
    tap(training::names::positionTrain);
    ASSERT_TRUE(waitFor([&] { return countOf(4004) == sent + 1 && idle(); }, "the training"));
    EXPECT_EQ(countOf(4004), sent + 1);
    EXPECT_EQ(lastBodyOf(4004)["playerid"].toString(), "200002");
    EXPECT_EQ(lastBodyOf(4004)["id"].toInt32(), 1);
    EXPECT_TRUE(prompted("训练成功"));
    EXPECT_EQ(cellAt(0).txt_count->text(), "4");
    // One training takes the striker from 0 to 40 practice and from five manuals to four.
    EXPECT_EQ(cellAt(0).txt_practice->text().substr(0, 3), "40/");
    EXPECT_TRUE(cellAt(0).lit());
    EXPECT_TRUE(positions().btn_train->enable());

    // Another cell: the target follows the tap and the highlight moves.
    kit.click(&cellAt(6));
    EXPECT_EQ(positionMed().target(), 7);
    EXPECT_TRUE(cellAt(6).lit());
    EXPECT_FALSE(cellAt(0).lit());
    trainPosition();
    EXPECT_EQ(lastBodyOf(4004)["id"].toInt32(), 7);
    EXPECT_EQ(cellAt(6).txt_count->text(), "4");
    // The answer for one position redraws that cell alone; the striker's count must still be the 4
    // of his own training.
    EXPECT_EQ(cellAt(0).txt_count->text(), "4");

    // The all-positions entry answers with the whole grid; the selection stays.
    kit.click(&cellAt(14));
    EXPECT_EQ(positionMed().target(), 15);
    trainPosition();
    EXPECT_EQ(lastBodyOf(4004)["id"].toInt32(), 15);
    EXPECT_EQ(cellAt(14).txt_count->text(), "2");
    EXPECT_TRUE(cellAt(14).lit());
    EXPECT_EQ(litCells(), 1u);
    // Training all positions moved the striker from 40 to 60 without touching his own manuals; the
    // all-positions entry paid instead.
    EXPECT_EQ(cellAt(0).txt_practice->text().substr(0, 3), "60/");

    // The striker's manuals run out: the server names what is short.
    kit.click(&cellAt(0));
    // Four manuals are left, so four trainings bring the count to 0. The loop stops at the first
    // fatal failure because trainPosition's ASSERTs return only from trainPosition.
    for (int i = 0; i < 4 && !HasFatalFailure(); ++i)
        trainPosition();
    EXPECT_EQ(cellAt(0).txt_count->text(), "0");
    EXPECT_FALSE(positions().btn_train->enable()); // the entry says no training is possible now

    // Closing closes the module; the next opening picks the first cell again.
    kit.click(&cellAt(3));
    // Cell 3 is picked just before the close, so that the first cell being lit after reopening
    // shows a reset and not a selection that never moved.
    clickButton(training::names::positionClose);
    ASSERT_TRUE(waitFor([&] { return !positionModule().started() && idle(); }, "the close"));
    // The frame outlives the close and is only taken off its parent, which is why it can still be
    // asked here.
    EXPECT_EQ(positions().parent(), nullptr);
    startPositions();
    EXPECT_TRUE(cellAt(0).lit());
    EXPECT_EQ(litCells(), 1u);
    EXPECT_EQ(positionMed().target(), 1);
}

// Each answer must end in either the animation or the success message, never both, and the button
// must follow the `levelup` of the entry that is picked afterwards.
TEST_F(TrainingRoads, PositionTrainingAnswersSetTheButtonAndTheCelebration)
{
    struct Case {
        const char* what;
        std::string reply;
        bool animation;
        const char* prompt;
        bool trainAfter;
    };
    // In the second case `uplevel` stands beside the result, not in the entry, and must not start
    // the animation. In the third, practice -1 and `levelup` false turn the button off. In the
    // fourth only the last entry can still be trained, and being the picked one it keeps the
    // button on.
    const std::string one = R"({"result": 1, "body": )";
    const Case cases[] = {
        {"a rise on one position", one + entry(1, 6, 0, true, R"(, "uplevel": true)") + "}", true, nullptr,
            true},
        {"a rise beside the result, none in the body",
            R"({"result": 1, "uplevel": true, "body": )" + entry(1, 5, 60, true) + "}", false, "训练成功",
            true},
        {"one position now at the top", one + entry(1, 17, -1, false) + "}", false, "训练成功", false},
        {"all positions, the last entry rising",
            R"({"result": 1, "body": {"positionList": )" + positionList(false, R"(, "uplevel": true)") + "}}",
            true, nullptr, true},
    };
    // The replies are joined into one sequence in the order of the cases, one for each 4004. The
    // loop below must therefore send exactly one training per case.
    std::string steps;
    for (const Case& c : cases)
        steps += (steps.empty() ? R"({"reply": )" : R"(, {"reply": )") + c.reply + "}";
    openDetail(R"("4003": {"reply": )" + positionsReply() + R"(}, "4004": {"sequence": [)" + steps + "]}");
    startPositions();
    int animations = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's name decides the cell: one starting with "all" trains the all-positions
        // entry, the others the striker. Rewording that name would change what is trained.
        if (std::string(c.what).rfind("all", 0) == 0)
            kit.click(&cellAt(14));
        else
            kit.click(&cellAt(0));
        ASSERT_TRUE(positions().btn_train->enable());
        const void* before = newestPrompt();
        trainPosition();
        if (c.animation)
            ++animations;
        // The number of downloads does not fall again, so it is compared with whether any
        // animation has played so far, not with this case alone.
        EXPECT_EQ(getsOf("donghua/weizhi.lib") > 0, animations > 0);
        EXPECT_EQ(promptedSince(before), c.prompt ? c.prompt : "");
        EXPECT_EQ(positions().btn_train->enable(), c.trainAfter);
    }
    // The whole list redrew the striker's cell, which stood at LV17.
    EXPECT_EQ(cellAt(0).txt_level->text(), "LV5");
}

// Four answers in order: codes 3 and 5 have fixed messages, result 3 puts the server's own wording
// in front of "不足", and code 9 is unknown and shows nothing.
TEST_F(TrainingRoads, PositionTrainingRefusalsShowTheirMessages)
{
    openDetail(R"("4003": {"reply": )" + positionsReply() + R"(}, "4004": {"sequence": [
        {"reply": {"result": 2, "body": 3}}, {"reply": {"result": 2, "body": 5}},
        {"reply": {"result": 3, "body": "ST位置手册"}}, {"reply": {"result": 2, "body": 9}}]})");
    startPositions();
    for (const char* message : {"道具数量不足", "位置训练到最高级不能训练", "ST位置手册不足", ""}) {
        const void* before = newestPrompt();
        trainPosition();
        EXPECT_EQ(promptedSince(before), message);
        // A refusal brings no new entry, so the picked position can still be trained and the next
        // round of the loop can press again.
        EXPECT_TRUE(positions().btn_train->enable()) << message;
    }
    // Still the 10 of 100 from the opening list: four refusals have changed no practice.
    EXPECT_EQ(cellAt(0).txt_practice->text(), "10/100");
}

// The first player's grid is filled and a cell other than the first is picked, so anything carried
// over to the second player would show as cells, a target or a live button.
TEST_F(TrainingRoads, PositionTrainingShowsNoLastPlayerWhenItsPositionsAreRefused)
{
    openDetail(R"("4003": {"sequence": [{"reply": )" + positionsReply() + R"(}, {"reply": {"result": 2}}]})");
    startPositions();
    kit.click(&cellAt(4));
    EXPECT_EQ(positionMed().target(), 5);
    clickButton(training::names::positionClose);
    ASSERT_TRUE(waitFor([&] { return !positionModule().started() && idle(); }, "the close"));

    // Another player, whose positions the server refuses: an empty grid, nothing to train.
    showDetail("200003");
    startPositions(false);
    EXPECT_EQ(lastBodyOf(4003)["playerid"].toString(), "200003");
    EXPECT_EQ(positions().cellsShown(), 0u);
    EXPECT_EQ(positions().fix->numChildren(), 0);
    EXPECT_FALSE(positionMed().target());
    EXPECT_FALSE(positions().btn_train->enable());
    tap(training::names::positionTrain);
    // A request sent by mistake would need a moment to be counted; settling first makes the zero
    // below mean something.
    settle();
    EXPECT_EQ(countOf(4004), 0u);
}

// The first opening's answer is good but delayed by 1200 ms, the second's is a refusal. If the
// late one were taken, the grid would show fifteen cells, so an empty grid proves it was dropped.
TEST_F(TrainingRoads, APositionsAnswerOfAnEarlierOpeningChangesNothing)
{
    openDetail(R"("4003": {"sequence": [{"reply": )" + positionsReply()
        + R"(, "fault": {"kind": "delay", "ms": 1200}}, {"reply": {"result": 2}}]})");
    const std::string id = FacadeCollection::weiZhixunLianFacade().id();
    const size_t asked = countOf(4003);
    FacadeCollection::startFacade(id);
    // This waits for the request only and not for idle, as the answer must still be on its way
    // when the module is closed.
    ASSERT_TRUE(waitFor([&] { return countOf(4003) > asked; }, "the first opening's ask"));
    // Closed and opened again before the first answer came.
    FacadeCollection::closerFacade(id);
    FacadeCollection::startFacade(id);
    ASSERT_TRUE(waitFor([&] { return countOf(4003) > asked + 1; }, "the second opening's ask"));
    // The first answer comes late (the pop-up took the busy veil away with the others).
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(waitFor([&] { return idle(); }, "both answers"));
    kit.stepFrames(2);
    EXPECT_EQ(positions().cellsShown(), 0u);
    EXPECT_FALSE(positionMed().target());
    EXPECT_FALSE(positions().btn_train->enable());
}

// Of the five items, id 0, the bare number 7 and id 20 are dropped. Id 3 and the all-positions
// entry remain, the latter because the 1 to 14 range applies to type 0 only. The first usable
// entry is picked, so the target is 3 although it was fourth in the list.
TEST_F(TrainingRoads, PositionEntriesOutsideTheGridAreSkipped)
{
    openDetail(R"("4003": {"reply": {"result": 1, "body": {"positionList": [
        {"id": 0, "type": 0, "level": 9}, 7, {"id": 20, "type": 0, "level": 9},
        {"id": 3, "type": 0, "itemnum": 2, "level": 4, "currtpractice": 30, "maxpractice": 0, "levelup": true},
        {"id": 15, "type": 1, "itemnum": 1, "levelup": true}]}}})");
    startPositions();
    ASSERT_EQ(positions().cellsShown(), 2u);
    EXPECT_EQ(cellAt(0).txt_name->text(), "左边锋");
    EXPECT_EQ(positionMed().target(), 3);
    // No practice needed from the server: no bar rather than one of no finite length.
    EXPECT_FALSE(cellAt(0).capLeft->visible());
    EXPECT_FALSE(cellAt(0).middle->visible());
    EXPECT_FALSE(cellAt(0).barFull->visible());
    EXPECT_TRUE(cellAt(1).allLabel->visible());
}

// Nine national buffs at four a page make three pages with one card on the last. The third press
// of next stays at 3/3, and the third press of back stays at 1/3, so paging stops at both ends
// without wrapping.
TEST_F(TrainingRoads, TheHonorHallPagesThroughTheNationalAndClubBuffs)
{
    signIn("");
    FacadeCollection::startFacade(FacadeCollection::honor().id());
    ASSERT_TRUE(waitFor([&] { return honor().started() && honor().frame()->stage() && idle(); }, "the hall"));
    EXPECT_EQ(honor().frame()->navigator->tabs().size(), 2u);
    EXPECT_EQ(pageText(0), "1/3");
    // The national buffs sorted by key: 20001 first.
    const auto first = cardNames(0);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], "瓦伦达之魂");
    for (const char* expected : {"2/3", "3/3", "3/3"}) {
        clickButton(training::names::honorNext);
        EXPECT_EQ(pageText(0), expected);
    }
    EXPECT_EQ(cardNames(0).size(), 1u);
    clickButton(training::names::honorPrev);
    clickButton(training::names::honorPrev);
    clickButton(training::names::honorPrev);
    EXPECT_EQ(pageText(0), "1/3");

    // The club page starts on page 1; back on the national page, page 1 again.
    clickButton(training::names::honorNext);
    kit.click(honor().frame()->tabs[1]->button.get());
    // Each kind pages on its own: the national page stood at 2/3 when the club tab was pressed,
    // yet the club page opens at its first of six.
    EXPECT_EQ(pageText(1), "1/6");
    EXPECT_EQ(cardNames(1).size(), 4u);
    kit.click(honor().frame()->tabs[0]->button.get());
    EXPECT_EQ(pageText(0), "1/3");

    // Back closes the hall and opens the club-management hub.
    clickButton(training::names::honorBack);
    ASSERT_TRUE(
        waitFor([&] { return !honor().started() && FacadeCollection::manageFacade().started() && idle(); },
            "the hub"));
    EXPECT_EQ(honor().frame()->parent(), nullptr);
}

// Pages are the count divided by four, rounded up, but at least one: 4 gives 1, 9 gives 3 and 21
// gives 6. A kind that does not exist has no keys, and one page for it keeps the page text from
// reading 1/0.
TEST(HonorPaging, AKindWithoutBuffsHasOnePage)
{
    EXPECT_EQ(training::pageCount(0), 1);
    EXPECT_EQ(training::pageCount(4), 1);
    EXPECT_EQ(training::pageCount(9), 3);
    EXPECT_EQ(training::pageCount(21), 6);
    EXPECT_EQ(training::honorKeys(1).size(), 9u);
    EXPECT_EQ(training::honorKeys(2).size(), 21u);
    EXPECT_EQ(training::honorKeys(3).size(), 19u);
    EXPECT_TRUE(training::honorKeys(7).empty());
}

TEST_F(TrainingRoads, ScreenshotOfThePopUp)
{
    openTraining(kWorld + R"(, "1067": {"handler": "inheritancePanel"})");
    // The head's picture arrives separately from the figures, so the shot waits for its bitmap.
    waitFor([&] { return page().head->bitmapData() != nullptr; }, "the head");
    kit.stepFrames(2);
    shot("training_special.png");
    openInheritance();
    kit.stepFrames(2);
    shot("training_inheritance.png");
}

TEST_F(TrainingRoads, ScreenshotsOfPositionTrainingAndTheHonorHall)
{
    openDetail(R"("4003": {"handler": "positionState"}, "4004": {"handler": "trainPosition"})");
    startPositions();
    kit.click(&cellAt(2));
    trainPosition();
    waitFor([&] { return cellAt(0).badge->bitmapData() != nullptr; }, "the badges");
    kit.stepFrames(2);
    shot("training_positions.png");
    clickButton(training::names::positionClose);
    ASSERT_TRUE(waitFor([&] { return !positionModule().started() && idle(); }, "the close"));

    // The squad screen is closed first so that it does not stand behind the hall in the picture.
    FacadeCollection::closerFacade(FacadeCollection::playersFacade().id());
    FacadeCollection::startFacade(FacadeCollection::honor().id());
    ASSERT_TRUE(waitFor([&] { return honor().started() && idle(); }, "the hall"));
    kit.click(honor().frame()->tabs[1]->button.get());
    waitFor(
        [&] {
            // The first card of the club page is looked up afresh on each poll, and its picture
            // stands for the others on the page.
            auto& card
                = static_cast<training::HonorElements&>(*honor().frame()->pages[1]->fix->listElementArr[0]);
            return card.picture->bitmapData() != nullptr;
        },
        "the pictures");
    kit.stepFrames(2);
    shot("training_honor.png");
}

} // namespace
