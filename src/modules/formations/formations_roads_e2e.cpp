// The formations family end to end against the stand-in server: formation
// strengthening opened from the tactics screen, its row choice, level
// pager, strengthening with its refusals and club-level gate, the faults
// mended (a maximum of 0, a level without a table row, a shown formation no
// row holds), and its dispose.
#include "modules/formations/FormationStrongMed.h"
#include "modules/formations/StudyMeds.h"
#include "modules/formations/TacticsStudyFacade.h"
#include "modules/formations/ZhenxingQianghuaFacade.h"
#include "modules/tactics/TacticsFacade.h"
#include "modules/tactics/TacticsMed.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "tests/e2e/harness/CallRecords.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/PromptText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using e2e::TitleBarRecord;

using formations::FormationStrongElement;
using shell::FacadeCollection;

// Writes the server's script as JSON: one account, the replies that the main and tactics screens
// need, then RULES. RULES is a bare run of "code": {...} members without outer braces or a
// trailing comma, because the comma before it is added here and "}}" closes both "requests" and
// the whole object. Empty RULES leaves that comma out, since JSON allows none before a closing
// brace.
std::string scenario(const std::string& rules, int clubLevel = 40)
{
    return R"({"accounts": [{"openid": "web-demo", "club": "网页队", "money": 100000000, "level": )"
        + std::to_string(clubLevel) + R"(}], "requests": {
        "1050": {"handler": "signInOpenId"},
        "1044": {"reply": {"result": 1, "body": {"receive": false}}},
        "2002": {"handler": "clubSummary"}, "3113": {"handler": "energyTopUp"},
        "3070": {"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}},
        "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"},
        "1027": {"handler": "squadList"}, "2000": {"handler": "tacticsLoad"}, "2001": {"handler": "tacticsSave"})"
        + (rules.empty() ? "" : ",\n" + rules) + "}}";
}

// Both fragments start and end without a comma, so a test can pass one alone or join them with ",
// " when its road crosses both modules.
const std::string kStrengthening
    = R"("1047": {"handler": "formationList"}, "1045": {"handler": "formationInfo"},
        "1046": {"handler": "strengthenFormation"})";
const std::string kStudies
    = R"("3080": {"handler": "tacticsStudyList"}, "3081": {"handler": "tacticsStudyAttempt"},
        "1062": {"handler": "counterList"}, "1063": {"handler": "counterStudy"})";

// The title bar as these screens use it: the club level it holds, and its refreshes.

class FormationsRoads : public e2e::FamilyTest {
protected:
    // Brings the client to a bare main frame: server script, title bar record, main screen, then
    // the main interface is closed so that the screen under test is the next one opened. CLIENT 0
    // is the web and 1 a phone. The scenario's club level is not a parameter here, so the server's
    // account stays at level 40 in all these tests.
    void begin(const std::string& rules, int client = 0)
    {
        start(scenario(rules), client, 2, {"--openid=web-demo"});
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    }
    // Opens strengthening the way the player does: the tactics screen's button.
    void openFromTactics()
    {
        FacadeCollection::startFacade(FacadeCollection::tacticsFacade().id());
        ASSERT_TRUE(waitFor([&] { return tacticsDrawn() && idle(); }, "the tactics screen"));
        kit.click(kit.findByName("btn_zhenxingqianghua"));
        // The request count alone would be met as soon as the list is asked for; listDrawn and
        // idle hold the test until the answer is on the screen and nothing is pending.
        ASSERT_TRUE(waitFor([&] { return countOf(1047) >= 1 && listDrawn() && idle(); }, "strengthening"));
        kit.stepFrames(2);
    }
    void openDirectly()
    {
        // Counted before the start because a test may open the screen more than once: on the
        // second opening an earlier 1047 would already satisfy a plain "at least one", and the
        // wait would end before the new list was asked for.
        const size_t before = countOf(1047);
        FacadeCollection::startFacade(FacadeCollection::zhengxingQianghuaFacade().id());
        ASSERT_TRUE(
            waitFor([&] { return countOf(1047) > before && listDrawn() && idle(); }, "strengthening"));
        kit.stepFrames(2);
    }
    // This opening's list answer is drawn (each opening starts without one).
    bool listDrawn() { return module().mediator() && med().current() && screen().list; }
    bool tacticsDrawn()
    {
        // The pointer form of dynamic_cast and the mediator check make this false while the
        // tactics module is not ready, so it can be polled from the moment the start is asked for.
        auto* tacticsModule = dynamic_cast<tactics::TacticsFacade*>(&FacadeCollection::tacticsFacade());
        return tacticsModule && tacticsModule->mediator() && tacticsModule->mediator()->drawn();
    }
    formations::ZhenxingQianghuaFacade& module()
    {
        // The reference form throws std::bad_cast if the collection holds another type, so a wrong
        // registration stops the test here and not at a later null.
        return dynamic_cast<formations::ZhenxingQianghuaFacade&>(FacadeCollection::zhengxingQianghuaFacade());
    }
    formations::FormationStrongFrame& screen() { return *module().formationStrongFrame(); }
    formations::FormationStrongMed& med() { return *module().mediator(); }
    FormationStrongElement* row(size_t i)
    {
        auto& list = screen().list;
        return list && int(i) < list->length()
            ? dynamic_cast<FormationStrongElement*>(list->listElementArr[i].get())
            : nullptr;
    }
    // Null both without a list and with a list in which no row is selected; the odd-reply test
    // relies on the second case.
    FormationStrongElement* selectedRow()
    {
        return screen().list ? dynamic_cast<FormationStrongElement*>(screen().list->selectedListElement())
                             : nullptr;
    }
    // Before a screenshot: the floating messages have faded.
    bool faded()
    {
        // Each poll moves the test's clock on by 200 ms, since the messages fade with time and not
        // with frames waited. A prompt layer that was never created counts as faded.
        return waitFor(
            [&] {
                kit.advanceMs(200);
                return !ui::PromptText::shared() || ui::PromptText::shared()->lines().empty();
            },
            "the message's fading");
    }
    // The strengthening animation comes over the screen, then goes.
    bool celebrated()
    {
        // Two waits in this order: the second condition, no AlertSWF present, is also true before
        // the animation has begun, so alone it would pass at once. The clock moves 100 ms per
        // poll, and idle is required too so that the next step starts with nothing pending.
        return waitFor([&] { return kit.findByClass("AlertSWF") != nullptr; }, "the animation")
            && waitFor(
                [&] {
                    kit.advanceMs(100);
                    return !kit.findByClass("AlertSWF") && idle();
                },
                "the animation's end");
    }
    // The title bar that begin hands to the shell's calls. Its clubLevel is what the strengthen
    // button is measured against, and a test may change it without touching the server's account;
    // captions and updates record what the screens asked of the bar.
    TitleBarRecord title {40};
};

// One player's whole visit, in an order that matters: a refused strengthening of formation 1, a
// paid one of formation 2, then the way back. The request counts build on each other, so a step
// added in the middle shifts the totals expected after it.
TEST_F(FormationsRoads, StrengtheningOpensFromTacticsStrengthensAndGoesBack)
{
    begin(kStrengthening);
    openFromTactics();
    EXPECT_EQ(title.captions.back(), "阵型强化");
    EXPECT_EQ(screen().parent(), shell::Application::interese()->mainFrame().get());
    ASSERT_EQ(screen().list->length(), 4);
    EXPECT_EQ(row(0)->txt_name->text(), "4-4-2");
    // A row drawn from the list answer reads "LV 30", while one redrawn after a success reads "Lv
    // 2". The two spellings let the later checks tell a refreshed row from one left alone.
    EXPECT_EQ(row(0)->txt_level->text(), "LV 30");
    // The web shows the reply's formation with its row selected, and asks nothing more.
    EXPECT_EQ(selectedRow(), row(0));
    EXPECT_EQ(countOf(1045), 0u);
    EXPECT_EQ(screen().txt_level->text(), "30级");
    // Each cost is coloured by what the club holds: 550,000 against the account's 100,000,000
    // stays black, while 1200 energy against 1,000 turns red below.
    EXPECT_EQ(screen().txt_money->text(), "550,000€");
    EXPECT_EQ(screen().txt_money->textColor(), 0x000000u);
    EXPECT_EQ(screen().txt_energy->text(), "1200");
    EXPECT_EQ(screen().txt_energy->textColor(), 0xFF0000u); // the club holds 1,000
    EXPECT_EQ(screen().txt_rate->text(), "100%");
    EXPECT_EQ(screen().flipPageBar->pageText()->text(), "Lv 30");
    EXPECT_EQ(screen().proficiency->label()->text(), "12/400");
    // The red energy cost does not disable the button. The club level decides that, 40 against the
    // formation's 30, which is why the shortage can reach the server in the next step.
    EXPECT_TRUE(screen().btn_zhenxingqianghua->enable());
    // Made before the first screenshot is taken, because the folder may not exist in a fresh build
    // tree; create_directories does nothing when it is already there.
    std::filesystem::create_directories(
        std::filesystem::path(screenshotPath("formation_strong.png")).parent_path());

    // Too little energy: the server says so.
    kit.click(screen().btn_zhenxingqianghua.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1046) == 1 && idle(); }, "the refused strengthening"));
    answered();
    EXPECT_TRUE(prompted("您的能量点不足", Line::Part));
    // A refusal leaves the shown formation as it was: still level 30, with no new state drawn.
    EXPECT_EQ(screen().txt_level->text(), "30级");

    // Another row: its state comes from 1045.
    kit.click(row(1));
    // Exactly one 1045 in total, since the opening asked for none: the tap on row 1 is its only
    // cause.
    ASSERT_TRUE(waitFor([&] { return countOf(1045) == 1 && idle(); }, "the row's state"));
    answered();
    EXPECT_EQ(lastBodyOf(1045)["formationid"].toString(), "2");
    EXPECT_EQ(screen().txt_level->text(), "1级");
    EXPECT_EQ(screen().txt_money->text(), "5,000€");
    EXPECT_EQ(screen().txt_money->textColor(), 0x000000u);
    ASSERT_TRUE(faded());
    shot("formation_strong.png");

    // The pager previews another level's bars only.
    const std::string attackBefore = screen().bars[0]->label()->text();
    kit.click(screen().flipPageBar->nextButton().get());
    EXPECT_EQ(screen().flipPageBar->pageText()->text(), "Lv 2");
    EXPECT_NE(screen().bars[0]->label()->text(), attackBefore);
    EXPECT_EQ(screen().txt_level->text(), "1级");

    // Taken just before the tap so that the success can be held to exactly one title bar refresh;
    // the refused attempt earlier is outside the comparison.
    const int updatesBefore = title.updates;
    kit.click(screen().btn_zhenxingqianghua.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1046) == 2 && idle(); }, "the strengthening"));
    answered();
    EXPECT_EQ(lastBodyOf(1046)["formationid"].toInt32(), 2);
    EXPECT_EQ(screen().txt_level->text(), "2级");
    // Formation 2 went from level 1 to 2, and the row, the level text and the pager must all
    // follow from the one 1046 answer, without another request for the list.
    EXPECT_EQ(row(1)->txt_level->text(), "Lv 2");
    EXPECT_EQ(screen().flipPageBar->pageText()->text(), "Lv 2");
    EXPECT_EQ(title.updates, updatesBefore + 1);
    ASSERT_TRUE(celebrated());

    // Back on the tactics screen, the formation shows its new level.
    const size_t loads = countOf(2000);
    kit.click(screen().btn_fanhui.get());
    ASSERT_TRUE(
        waitFor([&] { return countOf(2000) > loads && tacticsDrawn() && idle(); }, "the tactics screen"));
    EXPECT_FALSE(screen().stage());
    EXPECT_FALSE(FacadeCollection::zhengxingQianghuaFacade().started());
    auto& tacticsScreen
        = *dynamic_cast<tactics::TacticsFacade&>(FacadeCollection::tacticsFacade()).tacticsFrame();
    // The cells are searched by formation id, not by position, so the test does not fix where
    // formation 2 stands. Both the id and the new level must be found in the same cell.
    bool shown = false;
    for (auto& cell : tacticsScreen.cells)
        shown = shown || (cell->data.formationid == "2" && cell->txt_level->text() == "Lv 2");
    EXPECT_TRUE(shown);
}

TEST_F(FormationsRoads, PhonesSelectTheFirstRowAndAskForIt)
{
    // Client 1 takes the other opening path: the first row is selected and its state is asked for
    // with 1045, where the web draws the formation carried by the 1047 reply and sends no 1045.
    begin(kStrengthening, 1);
    openDirectly();
    ASSERT_TRUE(waitFor([&] { return countOf(1045) == 1 && idle(); }, "the first row's state"));
    answered();
    EXPECT_EQ(selectedRow(), row(0));
    EXPECT_EQ(lastBodyOf(1045)["formationid"].toString(), "1");
}

TEST_F(FormationsRoads, TheStrengthenButtonNeedsAClubLevelAboveTheFormations)
{
    struct Case {
        int clubLevel;
        bool enabled;
    };
    begin(kStrengthening);
    // The shown formation is level 30, so the cases sit on both sides of a strict comparison: 31 >
    // 30 enables the button, 30 > 30 does not, and 0 stands far below. Only the title bar's level
    // changes; the server still holds 40.
    for (const Case& each : {Case {31, true}, Case {30, false}, Case {0, false}}) {
        SCOPED_TRACE(each.clubLevel);
        title.clubLevel = each.clubLevel;
        openDirectly();
        EXPECT_EQ(screen().txt_level->text(), "30级");
        EXPECT_EQ(screen().btn_zhenxingqianghua->enable(), each.enabled);
        // Closed at the end of each round so that the next start is a fresh opening, which asks
        // for the list again and weighs the button against the new club level.
        FacadeCollection::closerFacade(FacadeCollection::zhengxingQianghuaFacade().id());
    }
}

TEST_F(FormationsRoads, RefusalCodesPickTheirMessages)
{
    struct Case {
        int errcode;
        const char* message;
    };
    // Codes 4 and 7 have a text of their own; 8 stands for a code without one, for which no
    // message may appear.
    const Case cases[] = {{4, "您的资金不足，可以通过领取赞助费、建造设施和商城购买来获取资金"},
        {7, "您的能量点不足"}, {8, ""}};
    // One scripted reply per case, in the same order, so the first tap gets the first case's code.
    // For code 4 the entry becomes {"reply": {"result": 2, "body": {"errcode": 4}}}, and a comma
    // goes before each entry but the first.
    std::string replies;
    for (const Case& each : cases)
        replies += std::string(replies.empty() ? "" : ", ")
            + R"({"reply": {"result": 2, "body": {"errcode": )" + std::to_string(each.errcode) + "}}}";
    begin(R"("1047": {"handler": "formationList"}, "1046": {"sequence": [)" + replies + "]}");
    openDirectly();
    size_t sent = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.errcode);
        // Counts the floating lines, taking a prompt layer that does not exist yet as 0.
        auto shown = [] { return ui::PromptText::shared() ? ui::PromptText::shared()->lines().size() : 0; };
        const size_t before = shown();
        kit.click(screen().btn_zhenxingqianghua.get());
        ++sent;
        ASSERT_TRUE(waitFor([&] { return countOf(1046) == sent && idle(); }, "the refusal"));
        answered();
        // For the code without a text the check is "no more lines than before", not "as many as
        // before", because a line from the previous case may fade while the answer is awaited.
        if (*each.message)
            EXPECT_TRUE(prompted(each.message, Line::Part));
        else
            EXPECT_LE(shown(), before);
        // Checked in each round: a refusal of any listed kind leaves the level at 30, so the next
        // case starts from the same state.
        EXPECT_EQ(screen().txt_level->text(), "30级");
    }
}

TEST_F(FormationsRoads, AnOddReplyDrawsNoNaNNoStaleSelectionAndNoWrongRow)
{
    // Formation 3 is shown first but no row holds it, with a maximum of 0; row 1's state comes
    // back at level 0, which the table has no row for; a success names formation 2.
    begin(R"("1047": {"reply": {"result": 1, "body": {"formationList": [
            {"formationId": 1, "formationLevel": 30}, {"formationId": 2, "formationLevel": 12}],
            "formationId": 3, "formationLevel": 5, "formationProficiencyCurrent": 5,
            "formationProficiencyMax": 0, "currentCoin2": 100, "currentCoin3": 100}}},
        "1045": {"reply": {"result": 1, "body": {"formationId": 1, "formationLevel": 0,
            "formationProficiencyCurrent": 0, "formationProficiencyMax": 100,
            "currentCoin2": 100, "currentCoin3": 100}}},
        "1046": {"reply": {"result": 1, "body": {"formationId": 2, "formationLevel": 13,
            "formationProficiencyCurrent": 0, "formationProficiencyMax": 100,
            "currentCoin2": 100, "currentCoin3": 100}}})");
    openDirectly();
    // The reply shows formation 3 while its list holds only 1 and 2, so no row matches and none is
    // selected; falling back to row 0 would mark the wrong formation.
    EXPECT_EQ(selectedRow(), nullptr);
    // The reply's progress is 5 of 0. A maximum of 0 gives "0/0", with no division by zero
    // reaching the bar or its label.
    EXPECT_EQ(screen().proficiency->label()->text(), "0/0");
    EXPECT_EQ(screen().txt_level->text(), "5级");

    // Formation 3 is shown, but the reply speaks of formation 2 at level 13. The redraw goes by
    // the reply's id: the second row changes to "Lv 13", the first keeps "LV 30", and the success
    // selects no row.
    kit.click(screen().btn_zhenxingqianghua.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1046) == 1 && idle(); }, "the strengthening"));
    answered();
    EXPECT_EQ(row(0)->txt_level->text(), "LV 30");
    EXPECT_EQ(row(1)->txt_level->text(), "Lv 13");
    EXPECT_EQ(selectedRow(), nullptr);
    ASSERT_TRUE(celebrated());

    // The state for formation 1 arrives at level 0, which has no table row. The level itself is
    // still shown, but whatever would come from the table falls back: dashes for the costs, an
    // empty description, no picture, bars at 0% and a disabled button.
    kit.click(row(0));
    ASSERT_TRUE(waitFor([&] { return countOf(1045) == 1 && idle(); }, "the row's state"));
    answered();
    EXPECT_EQ(screen().txt_level->text(), "0级");
    EXPECT_EQ(screen().txt_money->text(), "--");
    EXPECT_EQ(screen().txt_energy->text(), "--");
    EXPECT_EQ(screen().txt_desc->text(), "");
    EXPECT_FALSE(screen().bmp_formationImg->bitmapData());
    EXPECT_FALSE(screen().btn_zhenxingqianghua->enable());
    for (auto& bar : screen().bars)
        EXPECT_EQ(bar->label()->text(), "0%");
}

// A second sprite on the same main frame shows that dispose removes its own screen and does not
// empty the frame. dispose is called on the module itself, not through the collection's close.
TEST_F(FormationsRoads, DisposeTakesAwayOnlyTheStrengtheningScreen)
{
    begin(kStrengthening);
    openDirectly();
    auto other = std::make_shared<platform::display::Sprite>();
    shell::Application::interese()->mainFrame()->addChild(other);
    module().dispose();
    EXPECT_FALSE(screen().parent());
    EXPECT_EQ(other->parent(), shell::Application::interese()->mainFrame().get());
    // Taken off by hand, because the main frame would otherwise go on holding the sprite after the
    // check.
    shell::Application::interese()->mainFrame()->removeChild(other.get());
}

// Adds the study module's two pages to the same start-up and helpers. Request counts are totals
// since the test began, so the openers compare with a count taken first, while studied takes the
// full total expected.
class StudyRoads : public FormationsRoads {
protected:
    void openStudy()
    {
        const size_t before = countOf(3080);
        FacadeCollection::startFacade(FacadeCollection::tacticsStudyFacade().id());
        // The count is tested first, and the page is looked at only after a new 3080 has gone out;
        // by then the module has built its frame, which page() dereferences. The list in
        // page().fix marks the answer as drawn.
        ASSERT_TRUE(waitFor([&] { return countOf(3080) > before && idle() && page().fix; }, "tactics study"));
        kit.stepFrames(2);
    }
    formations::TacticsStudyFacade& study()
    {
        return dynamic_cast<formations::TacticsStudyFacade&>(FacadeCollection::tacticsStudyFacade());
    }
    formations::TacticsStudyFrame& page() { return *study().yanJiuFrame()->studyPage; }
    formations::KeZhiFrame& counters() { return *study().yanJiuFrame()->keZhiPage; }
    formations::TacticsStudyMed& studyMed() { return *study().studyMed(); }
    // Takes the list as a parameter because the tactics page and the counter page fill theirs with
    // the same row class. A missing list, an index past the end or another element class gives
    // null.
    formations::tacticsStudyElement* rowIn(const std::shared_ptr<ui::FixedList>& list, size_t i)
    {
        return list && int(i) < list->length()
            ? dynamic_cast<formations::tacticsStudyElement*>(list->listElementArr[i].get())
            : nullptr;
    }
    // Switches tabs with a real click on the tab's button, so the page opens by the same selection
    // event as for a player. LISTED false is for an answer that brings no list: counters().fix
    // then stays empty and waiting for it would time out.
    void openCounters(bool listed = true)
    {
        const size_t before = countOf(1062);
        kit.click(study().yanJiuFrame()->keZhiTab->button.get());
        ASSERT_TRUE(waitFor([&] { return countOf(1062) > before && idle() && (!listed || counters().fix); },
            "the counter page"));
        kit.stepFrames(2);
    }
    // COUNT is the exact total of CODE so far, not an increase. A tap that sent two requests would
    // overshoot it and fail the wait.
    void studied(uint32_t code, size_t count)
    {
        ASSERT_TRUE(waitFor([&] { return countOf(code) == count && idle(); }, "the study's answer"));
        answered();
    }
};

TEST_F(StudyRoads, TacticsStudyShowsTheTacticsCountsManualsStudiesAndGoesBack)
{
    begin(kStrengthening + ", " + kStudies);
    openStudy();
    EXPECT_EQ(title.captions.back(), "战术研究");
    EXPECT_EQ(study().yanJiuFrame()->parent(), shell::Application::interese()->mainFrame().get());
    // Nine tactics come with the one 3080 answer; tapping through them below sends nothing more,
    // as their levels and chances are worked out on the client.
    ASSERT_EQ(page().fix->length(), 9);
    EXPECT_EQ(page().fix->selectedListElement(), rowIn(page().fix, 0));
    EXPECT_EQ(page().txt_name->text(), "全线压上");
    EXPECT_EQ(page().txt_level->text(), "12");
    EXPECT_EQ(page().txt_chance->text(), "20%");
    EXPECT_EQ(page().txt_money->text(), "250,000€");
    EXPECT_EQ(page().flipPageBar->pageText()->text(), "Lv 12");
    EXPECT_TRUE(page().btn_zhenxingqianghua->enable());
    // Adding manuals is off until stateSp has been switched on, which happens with the second
    // tactic.
    EXPECT_FALSE(page().btn_add->enable());

    // The second tactic, level 5 (base chance 60): manuals add 5 each.
    kit.click(rowIn(page().fix, 1));
    EXPECT_EQ(page().txt_level->text(), "5");
    // The first tap on stateSp starts the count at 1: 60 + 5 = 65%. Adding one makes 2 manuals and
    // 70%; cutting returns to 1, where the cut button goes dead, so the count cannot reach 0 that
    // way. The second tap on stateSp switches manuals off, giving 0 and the base 60%.
    kit.click(page().stateSp.get());
    EXPECT_EQ(studyMed().num(), 1);
    EXPECT_EQ(page().txt_chance->text(), "65%");
    kit.click(page().btn_add.get());
    EXPECT_EQ(page().txt_chance->text(), "70%");
    kit.click(page().btn_cut.get());
    EXPECT_EQ(studyMed().num(), 1);
    EXPECT_FALSE(page().btn_cut->enable());
    kit.click(page().stateSp.get());
    EXPECT_EQ(studyMed().num(), 0);
    EXPECT_EQ(page().txt_chance->text(), "60%");

    // Paging previews; at the top level the current level can still be studied.
    for (int i = 0; i < 55; ++i)
        kit.click(page().flipPageBar->nextButton().get());
    EXPECT_EQ(page().txt_level->text(), "60");
    EXPECT_EQ(page().txt_chance->text(), "--");
    EXPECT_TRUE(page().btn_zhenxingqianghua->enable());
    std::filesystem::create_directories(
        std::filesystem::path(screenshotPath("tactics_study.png")).parent_path());
    // One step back leaves the pager on 59, so the request below is sent while the shown level and
    // the real one differ.
    kit.click(page().flipPageBar->previousButton().get());

    const int updates = title.updates;
    kit.click(page().btn_zhenxingqianghua.get());
    studied(3081, 1);
    EXPECT_EQ(lastBodyOf(3081)["tacticsId"].toInt32(), 205); // the current level, not the paged one
    EXPECT_EQ(lastBodyOf(3081)["manualNum"].toInt32(), 0);
    EXPECT_EQ(title.updates, updates + 1);
    ASSERT_TRUE(celebrated());
    // After the animation the page has left the paged level and shows the studied tactic at 5 + 1
    // = 6, and its row is redrawn and still selected.
    EXPECT_EQ(page().txt_level->text(), "6");
    EXPECT_EQ(rowIn(page().fix, 1)->txt_level->text(), "Lv 6");
    EXPECT_EQ(page().fix->selectedListElement(), rowIn(page().fix, 1));
    shot("tactics_study.png");

    // A tactic at its top level (below the list's window): nothing to pay, nothing to study.
    page().fix->setSelected(8);
    EXPECT_EQ(page().txt_chance->text(), "--");
    EXPECT_EQ(page().txt_energy->text(), "--");
    EXPECT_EQ(page().txt_money->text(), "--");
    EXPECT_FALSE(page().btn_zhenxingqianghua->enable());
    // At the top level the manual switch is dimmed to half and stops taking the mouse, so manuals
    // cannot be counted towards a study that cannot happen.
    EXPECT_DOUBLE_EQ(page().stateSp->alpha(), 0.5);
    EXPECT_FALSE(page().stateSp->mouseEnabled());

    const size_t loads = countOf(2000);
    kit.click(page().btn_fanhui.get());
    ASSERT_TRUE(
        waitFor([&] { return countOf(2000) > loads && tacticsDrawn() && idle(); }, "the tactics screen"));
    EXPECT_FALSE(study().yanJiuFrame()->stage());
}

TEST_F(StudyRoads, ADoubleTapOnTheTacticsScreensStudyButtonStudiesNothing)
{
    begin(kStrengthening + ", " + kStudies);
    FacadeCollection::startFacade(FacadeCollection::tacticsFacade().id());
    ASSERT_TRUE(waitFor([&] { return tacticsDrawn() && idle(); }, "the tactics screen"));
    auto* opener = kit.findByName("btn_zhanshuyanjiu");
    ASSERT_TRUE(opener);
    // The position is read before the tap, while the opener is still on the stage; it is needed
    // again once the other screen has replaced it.
    const auto at = kit.centreOf(*opener);
    ASSERT_TRUE(kit.click(opener));
    // The second tap follows at once: the clock stands while the study screen
    // opens and its list is drawn, with "强化" under the pointer.
    ASSERT_TRUE(holdUntil(
        [&] {
            return study().yanJiuFrame() && page().fix && page().btn_zhenxingqianghua->enable() && idle();
        },
        "tactics study"));
    ASSERT_TRUE(kit.click(page().btn_zhenxingqianghua.get()));
    // Shows that the second tap fell in the same column as the first. If the layouts moved apart,
    // the double tap would no longer land on the study button and the check after it would prove
    // nothing.
    EXPECT_EQ(kit.centreOf(*page().btn_zhenxingqianghua).x, at.x);
    kit.stepFrames(2);
    EXPECT_EQ(countOf(3081), 0u) << "the tap meant for \"战术研究\" spends nothing";
    // The button is enabled and yet nothing was sent: the tap was dropped for coming too soon, not
    // because studying was impossible.
    EXPECT_TRUE(page().btn_zhenxingqianghua->enable());

    // The player's own tap, a moment later, studies.
    kit.advanceMs(600);
    ASSERT_TRUE(kit.click(page().btn_zhenxingqianghua.get()));
    studied(3081, 1);
}

TEST_F(StudyRoads, StudyRefusalsShowTheirTextsOrOfferTheShop)
{
    struct Case {
        int code;
        const char* text;
        bool shop;
    };
    // The cases cover the three outcomes of a refused study: a floating text, silence for code 1,
    // and the shop box for 4 and 8.
    const Case cases[] = {{0, "升级失败，使用战术手册可以提高强化成功几率", false},
        {2, "用户没有这个Id的战术", false}, {3, "当前等级已达到最高上限，无法继续升级", false},
        {6, "战术手册基础信息没有找到", false}, {9, "俱乐部等级不够，无法继续研究该战术", false},
        {1, "", false}, {4, "您的战术手册不足，战术手册可以在商城购买", true},
        {8, "您的资金或能量点不足，可以在商城购买获得", true}};
    // Here the body is the bare code, for example {"result": 2, "body": 4}, and not an object with
    // an errcode as for 1046 and 1063.
    std::string replies;
    for (const Case& each : cases)
        replies += std::string(replies.empty() ? "" : ", ") + R"({"reply": {"result": 2, "body": )"
            + std::to_string(each.code) + "}}";
    begin(R"("3080": {"handler": "tacticsStudyList"}, "3081": {"sequence": [)" + replies + "]}");
    openStudy();
    size_t sent = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.code);
        auto shown = [] { return ui::PromptText::shared() ? ui::PromptText::shared()->lines().size() : 0; };
        const size_t before = shown();
        kit.click(page().btn_zhenxingqianghua.get());
        studied(3081, ++sent);
        // The box has to be cancelled before the next round, because it lies over the screen; its
        // disappearance is checked so that the next shop case finds its own box and not this one.
        if (each.shop) {
            auto* ask = dynamic_cast<ui::Alert*>(kit.findByClass("ConfimAndCancelAlert"));
            ASSERT_TRUE(ask);
            EXPECT_EQ(ask->txt_message->text(), each.text);
            kit.click(ask->btn_cancel.get());
            kit.stepFrames(2);
            EXPECT_FALSE(kit.findByClass("ConfimAndCancelAlert"));
        } else if (*each.text) {
            EXPECT_TRUE(prompted(each.text, Line::Part));
        } else {
            EXPECT_LE(shown(), before);
        }
    }
    // Eight refusals, two of them with a cancelled shop offer, and the study screen is still up.
    EXPECT_TRUE(study().yanJiuFrame()->stage());
}

TEST_F(StudyRoads, TheShopBoxOpensTheShop)
{
    begin(R"("3080": {"handler": "tacticsStudyList"}, "3081": {"reply": {"result": 2, "body": 8}})");
    openStudy();
    kit.click(page().btn_zhenxingqianghua.get());
    studied(3081, 1);
    auto* ask = dynamic_cast<ui::Alert*>(kit.findByClass("ConfimAndCancelAlert"));
    ASSERT_TRUE(ask);
    // Accepting the offer both opens the shop and closes the study module, so its frame must be
    // off the stage as well as its facade stopped.
    kit.click(ask->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::shopFacade().started() && idle(); }, "the shop"));
    EXPECT_FALSE(FacadeCollection::tacticsStudyFacade().started());
    EXPECT_FALSE(study().yanJiuFrame()->stage());
}

TEST_F(StudyRoads, AnEmptyListSelectsNothingAndStudiesNothing)
{
    // The two 3080 replies come in turn: the first opening fills nine rows, and the second answers
    // with none. Only a list that held rows before can show that old ones do not linger.
    begin(
        R"("3080": {"sequence": [{"handler": "tacticsStudyList"}, {"reply": {"result": 1, "body": {"tacticsList": []}}}]},
        "1062": {"reply": {"result": 1, "body": {"tacticsList": []}}})");
    openStudy();
    ASSERT_EQ(page().fix->length(), 9);
    FacadeCollection::closerFacade(FacadeCollection::tacticsStudyFacade().id());
    openStudy();
    // An empty answer still builds a list, of length 0, which is what lets openStudy and
    // openCounters finish their waits.
    EXPECT_EQ(page().fix->length(), 0);
    EXPECT_EQ(page().fix->selectedListElement(), nullptr);
    EXPECT_FALSE(page().btn_zhenxingqianghua->enable());
    EXPECT_EQ(countOf(3081), 0u);
    openCounters();
    EXPECT_EQ(counters().fix->length(), 0);
    EXPECT_FALSE(counters().btn_zhenxingqianghua->enable());
}

TEST_F(StudyRoads, CountersLearnAndRaiseAndTheTabsReloadOnReturn)
{
    // In these rows the id carries the type in its thousands and the level in the rest: 1005 is
    // type 1 at level 5, and 2001 is type 2 at level 1. The four rows give the page one counter of
    // each kind it draws differently: ready to learn, not ready, and two already learned.
    begin(R"("3080": {"handler": "tacticsStudyList"},
        "1062": {"reply": {"result": 1, "body": {"tacticsList": [
            {"tacticsCurrentId": 2000, "tacticsType": 2, "xuexijilv": 60, "xuexi": true, "baodian": true, "canxuexi": true},
            {"tacticsCurrentId": 3000, "tacticsType": 3, "xuexijilv": 60, "xuexi": true, "baodian": false, "canxuexi": true},
            {"tacticsCurrentId": 1005, "tacticsType": 1, "xuexijilv": 100, "xuexi": false, "baodian": true, "canxuexi": true},
            {"tacticsCurrentId": 4100, "tacticsType": 4, "xuexijilv": 100, "xuexi": false, "baodian": true, "canxuexi": true}]}}},
        "1063": {"sequence": [
            {"reply": {"result": 1, "body": {"tacticsList": [
                {"tacticsCurrentId": 2001, "tacticsType": 2, "xuexijilv": 100, "xuexi": false, "baodian": true, "canxuexi": true}]}}},
            {"reply": {"result": 1, "body": {"tacticsList": [
                {"tacticsCurrentId": 4100, "tacticsType": 4, "xuexijilv": 100, "xuexi": false, "baodian": true, "canxuexi": true}]}}}]})");
    openStudy();
    openCounters();
    EXPECT_EQ(title.captions.back(), "阵型克制");
    ASSERT_EQ(counters().fix->length(), 4);
    EXPECT_EQ(rowIn(counters().fix, 0)->txt_name->text(), "克制4-3-3");
    // Rows 0 and 1 both have "xuexi" true and differ in "baodian": true reads "可学习", false reads
    // "未学习". Row 2 has "xuexi" false and shows the level from its id, 1005 as "Lv 5".
    EXPECT_EQ(rowIn(counters().fix, 0)->txt_level->text(), "可学习");
    EXPECT_EQ(rowIn(counters().fix, 1)->txt_level->text(), "未学习");
    EXPECT_EQ(rowIn(counters().fix, 2)->txt_level->text(), "Lv 5");
    // A counter to learn: the learning view, "学习", the book, the reported chance.
    EXPECT_EQ(counters().txt_level->text(), "未学习");
    EXPECT_EQ(counters().txt_button->text(), "学习");
    EXPECT_TRUE(counters().rightBar->xuexiSP->visible());
    EXPECT_FALSE(counters().rightBar->qianghuaSP->visible());
    EXPECT_EQ(counters().rightBar->txt_xuexilv->text(), "60%");
    EXPECT_FALSE(counters().rightBar->txt_name->text().empty());
    EXPECT_TRUE(counters().btn_zhenxingqianghua->enable());
    kit.click(rowIn(counters().fix, 1));
    EXPECT_FALSE(counters().btn_zhenxingqianghua->enable()); // no book
    // A learned counter swaps the right-hand side to the other view, with costs and a rate where
    // the learning view showed the chance.
    kit.click(rowIn(counters().fix, 2));
    EXPECT_EQ(counters().txt_level->text(), "5");
    EXPECT_TRUE(counters().rightBar->qianghuaSP->visible());
    EXPECT_EQ(counters().rightBar->txt_zijin->text(), "1,200,000€");
    EXPECT_EQ(counters().rightBar->txt_rate->text(), "100%");
    std::filesystem::create_directories(
        std::filesystem::path(screenshotPath("counter_study.png")).parent_path());

    // Learning: "学习成功", then the refreshed row at level 1 with its costs.
    kit.click(rowIn(counters().fix, 0));
    kit.click(counters().btn_zhenxingqianghua.get());
    studied(1063, 1);
    EXPECT_EQ(lastBodyOf(1063)["formationid"].toInt32(), 2000);
    EXPECT_TRUE(prompted("学习成功", Line::Part));
    EXPECT_EQ(rowIn(counters().fix, 0)->txt_level->text(), "Lv 1");
    EXPECT_EQ(counters().txt_level->text(), "1");
    EXPECT_EQ(counters().txt_button->text(), "强化");
    EXPECT_EQ(counters().rightBar->txt_zijin->text(), "1,000,000€");
    EXPECT_EQ(counters().rightBar->txt_nengliangdian->text(), "1000");
    ASSERT_TRUE(faded());
    shot("counter_study.png");

    // Back to the tactics tab and again to the counters: each asks again.
    const size_t tacticsLists = countOf(3080);
    kit.click(study().yanJiuFrame()->studyTab->button.get());
    ASSERT_TRUE(
        waitFor([&] { return countOf(3080) > tacticsLists && idle() && page().fix; }, "the tactics again"));
    EXPECT_EQ(studyMed().num(), 0);
    openCounters();
    // Exactly two over the whole test: one for each visit to the counter tab, and none caused by
    // the learning in between.
    EXPECT_EQ(countOf(1062), 2u);
}

TEST_F(StudyRoads, ACounterAtTheTopLevelKeepsItsRowAndRefusalsShowTheirTexts)
{
    struct Case {
        int errcode;
        const char* text;
    };
    // These refusals carry their code in "errcode", and the texts differ from those for the same
    // numbers on the tactics page: 4 is about the player's level here and about manuals there.
    const Case cases[] = {{4, "阵型克制等级不能大于玩家等级  "}, {7, "您没有学习该阵型的克制书"},
        {8, "学习失败"}, {10, "当前等级已达到最高上限，无法继续升级"}};
    std::string replies;
    for (const Case& each : cases)
        replies += std::string(replies.empty() ? "" : ", ")
            + R"({"reply": {"result": 2, "body": {"errcode": )" + std::to_string(each.errcode) + "}}}";
    // The fifth reply, after the four refusals, is a success that returns the counter unchanged at
    // 1100, level 100. Its leading comma joins it to the entries built above.
    replies += R"(, {"reply": {"result": 1, "body": {"tacticsList": [
        {"tacticsCurrentId": 1100, "tacticsType": 1, "xuexijilv": 100, "xuexi": false, "baodian": true, "canxuexi": true}]}}})";
    begin(R"("3080": {"handler": "tacticsStudyList"},
        "1062": {"reply": {"result": 1, "body": {"tacticsList": [
            {"tacticsCurrentId": 1100, "tacticsType": 1, "xuexijilv": 100, "xuexi": false, "baodian": true, "canxuexi": true}]}}},
        "1063": {"sequence": [)"
        + replies + "]}");
    openStudy();
    openCounters();
    EXPECT_EQ(counters().txt_level->text(), "100");
    // Unlike the tactics page, where the top level switches the button off, a counter at level 100
    // can still be tapped, and the server's code 10 gives the refusal.
    EXPECT_TRUE(counters().btn_zhenxingqianghua->enable());
    size_t sent = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.errcode);
        kit.click(counters().btn_zhenxingqianghua.get());
        studied(1063, ++sent);
        EXPECT_TRUE(prompted(each.text, Line::Part));
    }
    // The fifth tap meets the success. The animation plays, and since the returned level is again
    // 100, page and row must keep it and not look for a level 101.
    kit.click(counters().btn_zhenxingqianghua.get());
    studied(1063, ++sent);
    ASSERT_TRUE(celebrated());
    EXPECT_EQ(counters().txt_level->text(), "100");
    EXPECT_EQ(rowIn(counters().fix, 0)->txt_level->text(), "Lv 100");
}

TEST_F(StudyRoads, ARefusedCounterListSaysSoAndDisposeLeavesOtherScreens)
{
    begin(R"("3080": {"handler": "tacticsStudyList"}, "1062": {"reply": {"result": 0}})");
    openStudy();
    // The reply has result 0 and no body, so no list is drawn; the helper is told to wait for the
    // request and idle only.
    openCounters(false);
    answered();
    EXPECT_TRUE(prompted("获取数据失败，请刷新页面", Line::Part));
    auto other = std::make_shared<platform::display::Sprite>();
    shell::Application::interese()->mainFrame()->addChild(other);
    // Disposed while the counter tab is the one shown and without a list, so the screen must come
    // down from that state too, leaving the neighbouring sprite on the main frame.
    study().dispose();
    EXPECT_FALSE(study().yanJiuFrame()->parent());
    EXPECT_EQ(other->parent(), shell::Application::interese()->mainFrame().get());
    shell::Application::interese()->mainFrame()->removeChild(other.get());
}

} // namespace
