// The tactics screen end to end against the stand-in server: opening and
// drawing the line-up, the automatic line-up and saving, placing by taps
// (phones) and by drags (web), the refusals, and the faults mended: the
// last visit's line-up never acts before this opening's answer, a save's
// success saves what was sent, dispose leaves other screens alone.
#include "modules/tactics/TacticsFacade.h"
#include "modules/tactics/TacticsMed.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "tests/e2e/harness/CallRecords.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "tests/e2e/harness/StandInServer.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using e2e::TitleBarRecord;

using shell::FacadeCollection;
using tactics::TacticsMed;
using tactics::View;

// Puts the squad list's answer in front of the test's own rules, so a test names only the requests
// it cares about.
std::string scenario(const std::string& rules)
{
    return e2e::webClubScenario({R"("1027": {"handler": "squadList"})", rules});
}

// The full set of handlers for tests that need no special answer. Tests of refusals or delays
// write their own rules for 2000 and 2001 instead.
const std::string kWorld = R"("2000": {"handler": "tacticsLoad"}, "2001": {"handler": "tacticsSave"},
    "1047": {"handler": "formationList"}, "1045": {"handler": "formationInfo"},
    "3080": {"handler": "tacticsStudyList"}, "1062": {"handler": "counterList"})";

// Drives the real module through clicks, drags and frames, then checks the mediator's line-up, the
// drawn pieces and the number of requests sent. A test calls openTactics once, and reopen for each
// later visit.
class TacticsRoads : public e2e::FamilyTest {
protected:
    // Client 0 is the web edition with drags, client 1 the phones with taps. The helpers that use
    // ASSERT macros return void because those macros need it; a failure ends the helper, not the
    // calling test.
    void openTactics(const std::string& rules, int client = 0, bool waitDrawn = true)
    {
        start(scenario(rules), client, 2, {"--openid=web-demo"});
        // The record is lent by address, which is why it is a member of the fixture and not a
        // local of this helper.
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
        // The main screen must be stopped first: tests recognise a successful return by its
        // started(), which would otherwise be true from the beginning.
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        reopen(waitDrawn);
    }
    void reopen(bool waitDrawn = true)
    {
        // Counted before the start so that an earlier visit's request cannot satisfy the wait: on
        // a second opening before is 1, and the wait needs 2.
        const size_t before = countOf(2000);
        FacadeCollection::startFacade(FacadeCollection::tacticsFacade().id());
        // A refused load never sets drawn(), so tests of a refusal pass waitDrawn as false;
        // otherwise this wait would run out.
        ASSERT_TRUE(waitFor([&] { return countOf(2000) > before && idle() && (!waitDrawn || med().drawn()); },
            "the tactics screen"));
        kit.stepFrames(2);
    }
    tactics::TacticsFacade& module()
    {
        // The cast is to a reference, so a facade of another type throws std::bad_cast here
        // instead of yielding a null pointer.
        return dynamic_cast<tactics::TacticsFacade&>(FacadeCollection::tacticsFacade());
    }
    tactics::TacticsFrame& screen() { return *module().tacticsFrame(); }
    TacticsMed& med() { return *module().mediator(); }
    // The first squad-list row of a fit or an injured player.
    tactics::PlayerOnListElement* row(bool injured)
    {
        // Requiring some physical strength leaves injury as the only difference between the two
        // kinds of row, so a refusal can be put down to it. The row still belongs to the screen's
        // list, and the result is null when none fits.
        for (auto& each : screen().rows)
            if (each->data.injured == injured && each->data.physical > 0)
                return each.get();
        return nullptr;
    }
    // Before a screenshot: every shown card's and row's player picture has arrived.
    bool picturesIn()
    {
        return waitFor(
            [&] {
                // Hidden cards and cards without a player are passed over, since no portrait is
                // due there. The squad rows below have no such exception.
                auto arrived = [](const auto& cards) {
                    for (auto& card : cards)
                        if (card->visible() && card->data && !card->player->bitmapData())
                            return false;
                    return true;
                };
                if (!arrived(screen().onSitePlayerList) || !arrived(screen().tibuList))
                    return false;
                for (auto& row : screen().rows)
                    if (!row->bmp_image->bitmapData())
                        return false;
                return true;
            },
            "the players' pictures");
    }
    bool onMainScreen()
    {
        return waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "back");
    }
    // Asks the back button's question and answers it with BUTTON.
    using Answer = std::shared_ptr<ui::Button> ui::YesNoAndCancelAlert::*;
    // Needs an unsaved change, because an untouched line-up leaves without a question. The button
    // is given as a pointer to member, so one helper serves yes, no and cancel.
    void answerBack(Answer button)
    {
        kit.click(screen().btn_fanhui.get());
        kit.stepFrames(2);
        auto ask = ui::AlertManager::currentYesNoAlert();
        // The manager still hands out the box after it has closed, so being on the stage is what
        // shows that the question is open.
        ASSERT_TRUE(ask && ask->stage());
        kit.click(((*ask).*button).get());
        kit.stepFrames(2);
    }
    TitleBarRecord title;
};

// Walks through one visit that ends as it began: draw, look at the bench, change the formation and
// change it back, then leave with nothing sent.
TEST_F(TacticsRoads, OpeningDrawsTheSavedLineupAndAnUntouchedOneLeavesAtOnce)
{
    openTactics(kWorld);
    EXPECT_EQ(title.captions.back(), "战术");
    EXPECT_EQ(screen().parent(), shell::Application::interese()->mainFrame().get());
    const auto& lineup = med().lineup();
    EXPECT_EQ(lineup.currentFormationID, "1");
    ASSERT_FALSE(screen().cells.empty());
    EXPECT_EQ(screen().cells.front()->data.formationid, "1");
    EXPECT_TRUE(screen().cells.front()->selected());
    EXPECT_EQ(screen().cells.front()->txt_level->text(), "Lv 30");
    int cardsWithPlayers = 0;
    // A card counts only if it is both visible and filled, so a hidden card that still held a
    // player would not make up the eleven.
    for (auto& card : screen().onSitePlayerList)
        cardsWithPlayers += card->visible() && card->data ? 1 : 0;
    EXPECT_EQ(cardsWithPlayers, 11);
    // The rows are the players neither starting nor on the bench.
    EXPECT_EQ(screen().rows.size(), lineup.playerDataOnList().size());
    const tactics::Totals totals = lineup.totals();
    // The expected texts come from the line-up's own totals, so this checks that the screen shows
    // them, not how they are worked out.
    EXPECT_EQ(screen().txt_zonghe->text(), std::to_string(totals.composite));
    EXPECT_EQ(screen().txt_jingong->text(), std::to_string(totals.values[0]));
    std::filesystem::create_directories(
        std::filesystem::path(screenshotPath("tactics_pitch.png")).parent_path());
    ASSERT_TRUE(picturesIn());
    shot("tactics_pitch.png");

    kit.click(screen().btn_qiehuantibu.get());
    EXPECT_TRUE(med().isTiBu());
    EXPECT_TRUE(screen().tibuList[0]->visible());
    EXPECT_FALSE(screen().onSitePlayerList[0]->visible());
    ASSERT_TRUE(picturesIn());
    shot("tactics_bench.png");
    // Choosing a formation brings back the pitch.
    kit.click(screen().cells[1].get());
    EXPECT_FALSE(med().isTiBu());
    // Choosing the second formation counts as a change and going back to the first cancels it. The
    // flag therefore follows a comparison with the saved state and does not stay set after the
    // first edit.
    EXPECT_TRUE(med().lineup().hasUnsavedChanges());
    kit.click(screen().cells[0].get());
    EXPECT_FALSE(med().lineup().hasUnsavedChanges());

    kit.click(screen().btn_fanhui.get());
    // No question is answered here: had the back button asked one, the main screen would not start
    // and this wait would fail.
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "back"));
    EXPECT_FALSE(screen().stage());
    EXPECT_EQ(countOf(2001), 0u);
}

// Follows a line-up through filling, saving and a second visit, comparing each stage with the copy
// taken before the save.
TEST_F(TacticsRoads, AutomaticLineupThenSaveStoresWhatWasSent)
{
    openTactics(kWorld);
    kit.click(screen().btn_zidongshezhi.get());
    kit.stepFrames(2);
    EXPECT_TRUE(prompted("自动设置成功", Line::Start));
    EXPECT_EQ(countOf(1055), 0u); // the tutorial's cue never reaches the server
    // A save with an empty starter slot is refused before anything is sent, so this must hold for
    // the rest of the test to mean anything.
    ASSERT_FALSE(med().lineup().hasEmptyStarter());
    // Taken before the click, so the request and the later state are compared with what the player
    // saw when saving.
    const tactics::SavedLineup sent = med().lineup().toSave();
    kit.click(screen().btn_baochizhenrong.get());
    ASSERT_TRUE(waitFor([&] { return countOf(2001) == 1 && idle(); }, "the save"));
    answered();
    EXPECT_EQ(lastBodyOf(2001)["startingid"].toString(), sent.startingid);
    EXPECT_EQ(lastBodyOf(2001)["substitute"].toString(), sent.substitute);
    EXPECT_TRUE(prompted("保存阵容成功", Line::Start));
    EXPECT_FALSE(med().lineup().hasUnsavedChanges());
    // The world keeps it: the next opening shows the saved line-up.
    kit.click(screen().btn_fanhui.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "back"));
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    reopen();
    // The joined text compares the order as well as the names: the same eleven in other slots
    // would fail.
    EXPECT_EQ(tactics::joinIds(med().lineup().onSiteplayerDataList), sent.startingid);
}

// The server answers every save with result 2, so the message and the state kept after a refusal
// can be seen.
TEST_F(TacticsRoads, RefusedSavesShowTheirMessagesAndTheBackButtonStillAsks)
{
    openTactics(R"("2000": {"handler": "tacticsLoad"}, "2001": {"reply": {"result": 2}})");
    // Filling the line-up first gets the save past the client's own check, so that the refusal
    // comes from the server.
    kit.click(screen().btn_zidongshezhi.get());
    kit.click(screen().btn_baochizhenrong.get());
    ASSERT_TRUE(waitFor([&] { return countOf(2001) == 1 && idle(); }, "the save"));
    answered();
    EXPECT_TRUE(prompted("当前阵型球员未满，请上阵球员", Line::Start));
    // A refused save must not become the new saved state, or the back button would leave and drop
    // the changes without asking.
    EXPECT_TRUE(med().lineup().hasUnsavedChanges());
    kit.click(screen().btn_fanhui.get());
    kit.stepFrames(2);
    auto ask = ui::AlertManager::currentYesNoAlert();
    ASSERT_TRUE(ask && ask->stage());
    // The question lies over the screen, which stays on the stage until an answer is given.
    EXPECT_TRUE(screen().stage());
}

TEST_F(TacticsRoads, AnEmptyStarterSlotIsRefusedWithoutSending)
{
    // On the web a starter dragged onto the squad list leaves his slot empty.
    openTactics(kWorld, 0);
    auto& card = *screen().onSitePlayerList[0];
    ASSERT_TRUE(card.data);
    // 40 pixels in from the corner is well inside the 98 by 112 card, and the release at (60, 200)
    // is over the squad list.
    kit.pressAt(card.x() + 40, card.y() + 40);
    kit.stepFrames(2);
    kit.moveTo(60, 200);
    kit.releaseAt(60, 200);
    kit.stepFrames(2);
    // An emptied slot keeps its place in the list and holds "0", so the other starters do not move
    // up.
    EXPECT_EQ(med().lineup().onSiteplayerDataList[0], "0");
    kit.click(screen().btn_baochizhenrong.get());
    kit.stepFrames(2);
    // This refusal comes as a box to close, unlike the server's, which is a passing prompt. The
    // zero count below shows that the check runs before sending.
    EXPECT_TRUE(box("场上球员不足或有球员体力不足或有球员受伤") != nullptr);
    EXPECT_EQ(countOf(2001), 0u);
}

// Covers the three tap sequences in turn: a row then a card places, a card then a card swaps, and
// an injured row then a card changes nothing.
TEST_F(TacticsRoads, PhonesPlaceBySecondTapAndRefuseInjuredPlayers)
{
    openTactics(kWorld, 1);
    auto* fit = row(false);
    ASSERT_NE(fit, nullptr);
    // The id is copied because placing the player changes the squad list, and the row behind fit
    // may not outlive that.
    const std::string id = *fit->data.playerId;
    kit.click(fit);
    EXPECT_EQ(med().pending(), TacticsMed::Pending::Placing);
    // The first tap only marks where the player may go; the line-up changes with the second.
    EXPECT_TRUE(screen().onSitePlayerList[3]->goToRoleBG->visible());
    kit.click(screen().onSitePlayerList[3].get());
    kit.stepFrames(2);
    EXPECT_EQ(med().pending(), TacticsMed::Pending::Idle);
    // The line-up and the card are checked separately, since the card could still show the player
    // it held before.
    EXPECT_EQ(med().lineup().onSiteplayerDataList[3], id);
    EXPECT_EQ(screen().onSitePlayerList[3]->data->playerId, id);

    // Swap: tap an occupied card, then another.
    const std::string first = med().lineup().onSiteplayerDataList[0];
    const std::string second = med().lineup().onSiteplayerDataList[1];
    kit.click(screen().onSitePlayerList[0].get());
    EXPECT_EQ(med().pending(), TacticsMed::Pending::Exchanging);
    kit.click(screen().onSitePlayerList[1].get());
    EXPECT_EQ(med().lineup().onSiteplayerDataList[0], second);
    EXPECT_EQ(med().lineup().onSiteplayerDataList[1], first);

    // Runs only if an injured player is in the list at this point; otherwise the test ends with
    // the swap.
    if (auto* injured = row(true)) {
        // Comparing the whole joined list shows that no slot changed, not just that slot 5 kept
        // its player.
        const std::string before = tactics::joinIds(med().lineup().onSiteplayerDataList);
        kit.click(injured);
        kit.click(screen().onSitePlayerList[5].get());
        kit.stepFrames(2);
        EXPECT_TRUE(prompted("受伤球员不能上阵", Line::Start));
        EXPECT_EQ(tactics::joinIds(med().lineup().onSiteplayerDataList), before);
    }
}

// The first answer loads a line-up and the second refuses, so anything still present after the
// second opening would have to come from the first visit.
TEST_F(TacticsRoads, NothingOfTheLastVisitActsBeforeThisOpeningsAnswer)
{
    openTactics(R"("2000": {"sequence": [{"handler": "tacticsLoad"}, {"reply": {"result": 0}}]},
        "2001": {"handler": "tacticsSave"})");
    ASSERT_TRUE(med().drawn());
    kit.click(screen().btn_fanhui.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "back"));
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    reopen(false);
    // The second opening was refused: no starters of the first, and save and automatic do nothing.
    EXPECT_FALSE(med().drawn());
    // Opening empties the line-up and the cards before the answer arrives, so a refusal cannot
    // leave old starters behind.
    EXPECT_TRUE(med().lineup().onSiteplayerDataList.empty());
    EXPECT_FALSE(screen().onSitePlayerList[0]->data);
    // The buttons can still be clicked on an undrawn screen; it is the mediator that must ignore
    // them. Without that, the automatic line-up would work on an empty squad.
    kit.click(screen().btn_zidongshezhi.get());
    kit.click(screen().btn_baochizhenrong.get());
    kit.stepFrames(2);
    EXPECT_EQ(countOf(2001), 0u);
    EXPECT_TRUE(med().lineup().onSiteplayerDataList.empty());
}

// The answer is held back for 300 ms, so the request and its success are clearly apart in time.
TEST_F(TacticsRoads, ASaveAnsweredLateSavesWhatWasSent)
{
    openTactics(R"("2000": {"handler": "tacticsLoad"},
        "2001": {"handler": "tacticsSave", "fault": {"kind": "delay", "ms": 300}})");
    // A different formation makes the change reach defaultFormationID too, not only the list of
    // starters.
    kit.click(screen().cells[1].get());
    kit.click(screen().btn_zidongshezhi.get());
    const tactics::SavedLineup sent = med().lineup().toSave();
    kit.click(screen().btn_baochizhenrong.get());
    ASSERT_TRUE(waitFor([&] { return countOf(2001) == 1 && idle(); }, "the save"));
    answered();
    // These two fields are the saved state that later edits are compared with. After success they
    // must equal the request, which is why sent was taken before the click.
    EXPECT_EQ(med().lineup().defaultFormationID, sent.formationid);
    EXPECT_EQ(med().lineup().oldSiteplayerDataList, sent.startingid);
    EXPECT_FALSE(med().lineup().hasUnsavedChanges());
}

// A plain sprite next to the tactics screen serves as a witness: it must keep its parent through
// both calls.
TEST_F(TacticsRoads, DisposeTakesAwayOnlyTheTacticsScreen)
{
    openTactics(kWorld);
    auto other = std::make_shared<platform::display::Sprite>();
    shell::Application::interese()->mainFrame()->addChild(other);
    module().dispose();
    EXPECT_FALSE(screen().parent());
    EXPECT_EQ(other->parent(), shell::Application::interese()->mainFrame().get());
    module().dispose(); // stopped: still nothing else goes
    EXPECT_EQ(other->parent(), shell::Application::interese()->mainFrame().get());
    // The main frame belongs to the application, so the test takes its own sprite out again.
    shell::Application::interese()->mainFrame()->removeChild(other.get());
}

// Checks one tooltip in four situations: over a filled card, over a squad row, over an emptied
// card and after dispose.
TEST_F(TacticsRoads, TooltipsShowThePlayerUnderThePointerAndNothingOnAnEmptyPlace)
{
    openTactics(kWorld, 0);
    auto& tip = *screen().tip;
    EXPECT_TRUE(tip.parent()); // on the tip layer while the screen is open
    auto& card = *screen().onSitePlayerList[2];
    ASSERT_TRUE(card.data);
    kit.rollOver(&card);
    kit.stepFrames(1);
    // Following the mouse is the sign used here that the tooltip is showing; it is checked both
    // ways.
    EXPECT_TRUE(tip.mouseFollow());
    const std::string shown = tip.field()->text();
    EXPECT_NE(shown.find(*card.data->name), std::string::npos) << shown;
    for (const char* label :
        {"综合评分:", "最佳位置:", "进攻:", "防守:", "速度:", "技术:", "力量:", "俱乐部:", "国家:"})
        EXPECT_NE(shown.find(label), std::string::npos) << label;
    // The state text is compared with the one the card stored when it was filled, so the two
    // cannot drift apart unnoticed.
    EXPECT_NE(shown.find("状态:" + card._ZhuangTai), std::string::npos) << shown;
    ASSERT_TRUE(picturesIn());
    shot("tactics_tooltip.png");
    kit.moveTo(480, 30); // off the card
    kit.stepFrames(1);
    EXPECT_FALSE(tip.mouseFollow());

    // Rows get their tooltip separately from the cards, so one row is tried as well.
    ASSERT_FALSE(screen().rows.empty());
    auto& row = *screen().rows.front();
    kit.rollOver(&row);
    kit.stepFrames(1);
    EXPECT_TRUE(tip.mouseFollow());
    EXPECT_NE(tip.field()->text().find(*row.data.name), std::string::npos);
    kit.moveTo(480, 30);

    // A starter sent back leaves an empty card, which explains nothing.
    kit.pressAt(card.x() + 40, card.y() + 40);
    kit.stepFrames(2);
    kit.moveTo(60, 200);
    kit.releaseAt(60, 200);
    kit.stepFrames(2);
    // The drag must really have emptied the card, or the check below would say nothing about empty
    // places.
    ASSERT_FALSE(card.data);
    kit.rollOver(&card);
    kit.stepFrames(1);
    EXPECT_FALSE(tip.mouseFollow());

    // The tooltip hangs on the tip layer and not inside the screen, so dispose has to remove it
    // separately.
    kit.moveTo(480, 30);
    module().dispose();
    EXPECT_FALSE(tip.parent());
}

// Both buttons lead to other modules and drop changes without the back button's question. One loop
// tries them under the same conditions.
TEST_F(TacticsRoads, StrengtheningAndStudyLeaveWithoutAskingAndTheNextOpeningShowsTheSavedLineup)
{
    // The target is a function to call, not a stored facade, so it is looked up when it is needed.
    struct Case {
        const char* button;
        shell::Facade& (*target)();
    };
    const Case cases[] = {{"btn_zhenxingqianghua", &FacadeCollection::zhengxingQianghuaFacade},
        {"btn_zhanshuyanjiu", &FacadeCollection::tacticsStudyFacade}};
    openTactics(kWorld);
    // Both rounds must come back to this formation. As each ends with a fresh opening, the second
    // starts from the same state as the first.
    const std::string saved = med().lineup().currentFormationID;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.button);
        ASSERT_GT(screen().cells.size(), 1u);
        kit.click(screen().cells[1].get()); // an unsaved change
        kit.click(screen().btn_qiehuantibu.get()); // and the bench view
        ASSERT_TRUE(med().isTiBu());
        kit.click(kit.findByName(each.button));
        ASSERT_TRUE(waitFor([&] { return each.target().started() && idle(); }, each.button));
        // A box left from earlier would be harmless; what must not happen is one standing on the
        // stage.
        EXPECT_FALSE(ui::AlertManager::currentYesNoAlert() && ui::AlertManager::currentYesNoAlert()->stage());
        EXPECT_FALSE(FacadeCollection::tacticsFacade().started());
        EXPECT_FALSE(screen().stage());
        EXPECT_FALSE(med().isTiBu()); // left by way of the pitch view
        EXPECT_EQ(countOf(2001), 0u);
        // The other module is closed first, so the tactics screen opens alone, as it did at the
        // start of the test.
        FacadeCollection::closerFacade(each.target().id());
        reopen();
        EXPECT_EQ(med().lineup().currentFormationID, saved);
        EXPECT_FALSE(med().lineup().hasUnsavedChanges());
        // The round left from the bench view, so a visible pitch card shows that the view was
        // reset too.
        EXPECT_TRUE(screen().onSitePlayerList[0]->visible());
    }
}

// Gives the three answers in an order that lets one test hold them: cancel keeps the change for
// the next question, no drops it, and yes needs a new visit.
TEST_F(TacticsRoads, TheBackButtonsQuestionSavesAndLeavesLeavesOrStays)
{
    openTactics(kWorld);
    // "取消": the box closes and the screen stays.
    kit.click(screen().cells[1].get());
    answerBack(&ui::YesNoAndCancelAlert::btn_guanbi);
    EXPECT_TRUE(screen().stage());
    // The box still exists here but is off the stage, which is what closing means for it.
    EXPECT_FALSE(ui::AlertManager::currentYesNoAlert()->stage());
    // "否": leaves without saving.
    answerBack(&ui::YesNoAndCancelAlert::btn_cancel);
    ASSERT_TRUE(onMainScreen());
    // Leaving with no must not send the line-up on the way out.
    EXPECT_EQ(countOf(2001), 0u);
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    reopen();
    // "是": saves and, once saved, leaves with no success message.
    const std::string chosen = screen().cells[1]->data.formationid;
    kit.click(screen().btn_zidongshezhi.get()); // the saved line-up has an injured starter
    kit.click(screen().cells[1].get());
    answerBack(&ui::YesNoAndCancelAlert::btn_ok);
    ASSERT_TRUE(waitFor([&] { return countOf(2001) == 1 && idle(); }, "the save"));
    ASSERT_TRUE(onMainScreen());
    EXPECT_EQ(lastBodyOf(2001)["formationid"].toString(), chosen);
    // The success message belongs to saving and staying; a save that leaves goes straight to the
    // main screen.
    EXPECT_FALSE(prompted("保存阵容成功", Line::Start));
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    reopen();
    EXPECT_EQ(med().lineup().currentFormationID, chosen);
}

// A yes to the question asks for a save followed by leaving. This test makes that save fail twice,
// once on the client and once on the server, and checks that the wish to leave does not carry over
// to a later save.
TEST_F(TacticsRoads, AYesRefusedStaysAndALaterSaveFromTheButtonDoesNotLeave)
{
    openTactics(R"("2000": {"handler": "tacticsLoad"},
        "2001": {"sequence": [{"reply": {"result": 2}}, {"handler": "tacticsSave"}]})");
    // Refused on the client: an empty starter slot.
    auto& card = *screen().onSitePlayerList[0];
    kit.pressAt(card.x() + 40, card.y() + 40);
    kit.stepFrames(2);
    kit.moveTo(60, 200);
    kit.releaseAt(60, 200);
    kit.stepFrames(2);
    answerBack(&ui::YesNoAndCancelAlert::btn_ok);
    auto* refusal = box("场上球员不足或有球员体力不足或有球员受伤");
    ASSERT_TRUE(refusal != nullptr);
    // Nothing was sent, so the first answer of the sequence, the refusal, is still waiting for the
    // next save.
    EXPECT_EQ(countOf(2001), 0u);
    EXPECT_TRUE(screen().stage());
    // The box is dismissed as a player would do it, before the buttons beneath are used again.
    kit.click(refusal->btn_ok.get());
    kit.stepFrames(2);
    // Refused by the server.
    kit.click(screen().btn_zidongshezhi.get());
    // The automatic line-up has filled the empty slot, so this yes passes the client's check and
    // reaches the server.
    answerBack(&ui::YesNoAndCancelAlert::btn_ok);
    ASSERT_TRUE(waitFor([&] { return countOf(2001) == 1 && idle(); }, "the refused save"));
    answered();
    EXPECT_TRUE(prompted("当前阵型球员未满，请上阵球员", Line::Start));
    EXPECT_TRUE(screen().stage());
    // The save button's own save then stays, with its message.
    kit.click(screen().btn_baochizhenrong.get());
    // The count includes the refused save, so 2 means that the button sent exactly one more.
    ASSERT_TRUE(waitFor([&] { return countOf(2001) == 2 && idle(); }, "the save"));
    answered();
    EXPECT_TRUE(prompted("保存阵容成功", Line::Start));
    EXPECT_TRUE(screen().stage());
    // If the earlier yes were still remembered, this success would have closed the screen and
    // started the main one.
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
}

} // namespace
