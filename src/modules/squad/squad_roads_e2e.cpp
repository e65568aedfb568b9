// The squad roads end to end on the family test kit: the real client signed
// in on the web road, the squad opened as the hub opens it, the list, its
// cards and the player detail driven by clicks against the stand-in server.
#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/squad/PlayerEvent.h"
#include "modules/squad/PlayerTexts.h"
#include "modules/squad/PlayersDetailFrame.h"
#include "modules/squad/PlayersFacade.h"
#include "modules/squad/PlayersListElements.h"
#include "modules/squad/PlayersListFrame.h"
#include "modules/squad/names.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using e2e::RechargeGateRecord;
using e2e::TitleBarRecord;

namespace fs = std::filesystem;
using shell::FacadeCollection;
using squad::PlayersDetailFrame;
using squad::PlayersListElements;
using squad::PlayersListFrame;

// A returning web club under its title bar; RULES answers the squad's requests.
std::string scenario(const std::string& rules)
{
    // The rules arrive as bare `"1027": {...}` members without enclosing braces, so a test can
    // join several with commas, and a string holding one rule needs no trailing comma.
    return e2e::webClubScenario({rules});
}

// The demo world's own handlers for every squad request.
const std::string kWorld = R"("1027": {"handler": "squadList"}, "1029": {"handler": "squadDetail"},
    "1030": {"handler": "squadRefill"}, "1028": {"handler": "squadRaise"},
    "3110": {"handler": "squadPepTalk"}, "1042": {"handler": "squadTreat"},
    "3022": {"handler": "squadRelease"})";

// Builds one squad entry as JSON text. Only the id, the stamina and the trained attack vary; all
// else is fixed, so a test that needs another position or status writes its entry out by hand, as
// the phone test does.
std::string entry(int playerid, int physical, int extra = 0)
{
    return R"({"playerid": )" + std::to_string(playerid) + R"(, "physical": )" + std::to_string(physical)
        + R"(, "addedattackpower": )" + std::to_string(extra)
        + R"(, "addeddefendpower": 0, "addedspeedpower": 0, "addedskillpower": 0, "addedbodypower": 0,
        "complexscore": 85.25, "qhlevel": 0, "bestposition": 13, "injure": false, "currentposition": 0,
        "playerStatus": 2})";
}

// Wraps entries in a complete 1027 rule. `playermin` is set apart from the entries so that a test
// can make the server's count differ from the cards sent: one entry with `playermin` 20 and the
// fixed cap reads "20/25".
std::string listReply(const std::vector<std::string>& entries, int ingot = 50, int playermin = -1)
{
    std::string list;
    // The comma goes before each entry but the first, so no entries give `[]`, which is a valid
    // empty list and not a missing one.
    for (const auto& e : entries)
        list += (list.empty() ? "" : ",") + e;
    // A negative count means "use the number of entries". Zero cannot serve as that mark because
    // it is a real count for an empty squad.
    const int count = playermin < 0 ? int(entries.size()) : playermin;
    return R"({"reply": {"result": 1, "body": {"playermin": )" + std::to_string(count)
        + R"(, "playermax": 25, "ingot": )" + std::to_string(ingot) + R"(, "playerlist": [)" + list + "]}}}";
}

// A detail body of player 200001 (佩里·波门, catalogue attack 98, defence 58,
// speed 99, skill 124, strength 85, born 1992) with FIELDS over it.
std::string detail(const std::string& fields = "", int result = 1)
{
    // The extra fields are pasted after the defaults, so they must begin with a comma. A key given
    // there appears twice in the body, and the goalkeeper test relies on the later one counting:
    // `statusid` 2 comes first, then 1, and the page must show form 1.
    return R"({"reply": {"result": )" + std::to_string(result) + R"(, "body": {"playerid": 200001,
        "playerComplexScore": 92, "physical": 80, "addedattackpower": 2, "addeddefendpower": 0,
        "addedspeedpower": 1, "addedskillpower": 0, "addedbodypower": 5, "qhlevel": 7, "statusid": 2,
        "injurytype": 2, "injurydate": "2026-12-29", "recoverydate": "2027-01-04", "isgk": false,
        "playertalkcardrandom": 40, "freeplayertalkcount": 1, "playertalkcardcount": 3,
        "treatmentcount": 0, "playerzhiliaocard": 2,
        "st": 1, "aml": 12, "mc": 5, "mr": 1, "wbl": 1, "dc": 1, "dl": 1, "amc": 1, "amr": 10,
        "ml": 5, "dmc": 10, "wbr": 1, "dr": 1, "gk": 1,
        "friendliesA": 3, "friendliesB": 1, "friendliesC": 2, "dailyleagueA": 4, "dailyleagueB": 2,
        "dailyleagueC": 0, "worldA": 1, "worldB": 0, "worldC": 1)"
        + fields + "}}}";
}

// Fixture for the squad tests. openSquad() must come first, since the accessors below reach into
// frames that exist only once the squad has been started; openDetail() then needs a list showing
// the wanted card. Lookups go through the live module each time instead of being stored, because
// moving between list and page replaces the cards.
class SquadRoads : public e2e::FamilyTest {
protected:
    // Signs in and opens the squad as the hub's card does.
    void openSquad(const std::string& rules, int client = 0)
    {
        // Client 0 is the default here; the phone test passes 1 and expects pictures from the
        // package in place of downloads.
        start(scenario(rules), client, 2, {"--openid=web-demo"});
        // Both records are registered before the squad opens, so the captions and updates of its
        // first opening are already caught. They are fixture members and so last for the whole
        // test body.
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        wiring->context().calls.provide<shell::calls::RechargeGate>(&gate);
        // The ASSERT macros return from the enclosing function without a value, which is why this
        // helper has to be void.
        ASSERT_TRUE(waitForMainScreen());
        // The main interface is closed before the squad starts, so the two are not open together
        // on the main frame.
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        FacadeCollection::startFacade(FacadeCollection::playersFacade().id());
        // The wait asks for the frame on stage and for idle, not for cards: refused, malformed and
        // empty lists must get through here too.
        ASSERT_TRUE(waitFor([&] { return listShown() && idle(); }, "the squad list"));
    }

    squad::PlayersFacade& module()
    {
        // The collection hands out a general facade. The cast to a reference throws std::bad_cast
        // if another type is registered, so a wrong module ends the test at once and is not used
        // by mistake.
        return dynamic_cast<squad::PlayersFacade&>(FacadeCollection::playersFacade());
    }
    // Dereferences the frame unchecked, so call it only once the squad has made its list;
    // listShown() is the form that tests the pointer first.
    PlayersListFrame& list() { return *module().listFrame(); }
    PlayersDetailFrame& page() { return *module().detailFrame(); }
    // A frame can exist and yet be off the stage, as the list is while the detail page is open, so
    // both conditions are needed.
    bool listShown() { return module().listFrame() && list().stage(); }
    bool pageShown() { return module().detailFrame() && page().stage(); }
    std::vector<PlayersListElements*> cards() { return list().cards(); }
    // Finds a card by the id in its entry, not by its place, and gives nullptr when there is none;
    // the release test uses that to show a player has gone.
    PlayersListElements* card(const std::string& playerid)
    {
        // The ids are numbers in the scenario's JSON and strings in the tests, hence the
        // comparison as text.
        for (auto* shown : cards())
            if (shown->entry()["playerid"].toString() == playerid)
                return shown;
        return nullptr;
    }
    // Reads the stamina text, which is the sixth value on a card. A missing card gives "?", so a
    // comparison fails with a readable message and no null pointer is followed.
    std::string stamina(const std::string& playerid)
    {
        auto* shown = card(playerid);
        return shown ? shown->values[5]->text() : "?";
    }

    void tapLook(PlayersListElements& shown) { kit.click(shown.btn_look.get()); }
    void tapRefill(PlayersListElements& shown) { kit.click(shown.btn_refill.get()); }
    // Opens the page through the card's own button and waits for the detail answer. It fits only
    // accepted details: with a refused one the page does not appear and the wait would fail, so
    // that test taps the card directly.
    void openDetail(const std::string& playerid)
    {
        auto* shown = card(playerid);
        ASSERT_NE(shown, nullptr);
        tapLook(*shown);
        ASSERT_TRUE(waitFor([&] { return pageShown() && idle(); }, "the detail page"));
    }

    // Tests compare `updates` before and after an action, since opening the squad may already have
    // moved the count.
    TitleBarRecord title;
    RechargeGateRecord gate;
};

TEST_F(SquadRoads, TheListShowsEveryPlayerAsACardWithTheCountAndTheCap)
{
    int firstVisits = 0;
    // The listener is added before the squad opens, so an event sent during the very first opening
    // would be counted as well.
    auto ear = shell::EventBus::addEvent(
        shell::ActionCollection::new_zhenrong, [&](shell::BaseEvent&) { ++firstVisits; });
    openSquad(kWorld);
    // This has to be an ASSERT, because the lines below index the first two cards.
    ASSERT_EQ(cards().size(), 16u);
    EXPECT_EQ(list().txt_count->text(), "16/25");
    // The frame keeps the price of the next raise, the same 50 that the raise prompt names in this
    // world.
    EXPECT_EQ(list().xuhuafei, 50);
    EXPECT_TRUE(list().btn_raise->enable());
    EXPECT_EQ(title.captions.back(), "阵容");
    EXPECT_EQ(list().parent(), shell::Application::interese()->mainFrame().get());
    EXPECT_EQ(countOf(1027), 1u);
    // Cards come in the reply's order, 125 px apart.
    EXPECT_EQ(cards()[0]->entry()["playerid"].toString(), "200001");
    EXPECT_EQ(cards()[1]->y() - cards()[0]->y(), PlayersListFrame::kRowStep);

    // 200002 (艾舍帕法): trained to +7, catalogue defence 135 plus 5 trained.
    PlayersListElements& second = *card("200002");
    EXPECT_EQ(second.txt_name->text(), "艾舍帕法+7");
    EXPECT_EQ(second.values[1]->text(), "140");
    EXPECT_EQ(second.values[5]->text(), "80%");
    // "MAX" takes the place of the "+7" style suffix; the goalkeeper test gets it from `qhlevel`
    // 11. It is three ASCII bytes, so cutting three bytes off the end is sound even though the
    // name before it is multi-byte text.
    EXPECT_EQ(card("200003")->txt_name->text().substr(card("200003")->txt_name->text().size() - 3), "MAX");
    // The prefix is cut by its size in bytes, because each Chinese character takes several bytes
    // in UTF-8. The rating after the label is left open.
    EXPECT_EQ(second.txt_score->text().substr(0, std::string("评分:").size()), "评分:");
    // The injured 200004 has its badge and its rating 32 px further right.
    PlayersListElements& injured = *card("200004");
    EXPECT_TRUE(injured.injuryBadge->visible());
    EXPECT_FALSE(second.injuryBadge->visible());
    // The gap is measured from the end of the drawn name, not from the width of its text field, so
    // it holds for names of any length.
    const double end = injured.txt_name->x() + injured.txt_name->textWidth();
    EXPECT_EQ(injured.txt_score->x() - end, PlayersListElements::kScoreGapInjured);
    // Eleven in the line-up carry its mark; the rest none.
    int marked = 0;
    for (auto* shown : cards())
        marked += shown->lineupMark->visible();
    // Each visible mark adds 1, so the expected total is 13 of the 16 cards, which leaves three
    // without a mark.
    EXPECT_EQ(marked, 13);
    // The marks' pictures come over their own connections.
    const auto marks = [&] {
        // Sums the downloads over all fifteen mark pictures. One is enough for the wait below, as
        // the pictures arrive independently of each other.
        int gets = 0;
        for (int place = 1; place <= 15; ++place)
            gets += getsOf("onTheTeam/" + std::to_string(place) + ".png");
        return gets;
    };
    EXPECT_TRUE(waitFor([&] { return marks() >= 1; }, "the line-up marks' pictures"));

    // The first visit is told once per sign-in record.
    EXPECT_EQ(firstVisits, 0); // the web record has no first-visit flag
    // The flag is set by hand and the squad is then closed and opened twice. A total of one event
    // shows that the first opening uses the flag up. The count is read without a wait, so the
    // event has to go out within these calls.
    shell::UserConfig::set_playerListResult(true);
    FacadeCollection::closerFacade(FacadeCollection::playersFacade().id());
    FacadeCollection::startFacade(FacadeCollection::playersFacade().id());
    FacadeCollection::closerFacade(FacadeCollection::playersFacade().id());
    FacadeCollection::startFacade(FacadeCollection::playersFacade().id());
    EXPECT_EQ(firstVisits, 1);
}

// A list answer that is no list draws nothing, as before it came.
class SquadNoList : public SquadRoads, public ::testing::WithParamInterface<std::string> { };

// Each parameter is a whole 1027 rule. In none of the cases may a part of the reply be drawn: the
// second one carries `playermin` 3 and `playermax` 25, and the count still stays blank.
TEST_P(SquadNoList, LeavesTheScreenAsItWas)
{
    openSquad(R"("1027": )" + GetParam());
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(list().txt_count->text(), "");
    EXPECT_FALSE(list().btn_raise->enable()); // nothing to raise from before a list came
}

// Three ways of being no list: a complete body under result code 2, so that only the code speaks
// against it; a good code without `playerlist`; and a body that is a number instead of an object.
INSTANTIATE_TEST_SUITE_P(Replies, SquadNoList,
    ::testing::Values(R"({"reply": {"result": 2, "body": {"playermin": 1, "playermax": 25, "ingot": 5,
                          "playerlist": [)"
            + entry(200001, 50) + "]}}}",
        std::string(R"({"reply": {"result": 1, "body": {"playermin": 3, "playermax": 25}}})"),
        std::string(R"({"reply": {"result": 1, "body": 7}})")));

// An empty array under a good code is a real list, unlike the replies above, so the count is drawn
// although there are no cards.
TEST_F(SquadRoads, AnEmptySquadShowsNoCardsAndStillTheCount)
{
    openSquad(R"("1027": )" + listReply({}, 50, 0));
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(list().txt_count->text(), "0/25");
}

TEST_F(SquadRoads, PlayersTheCatalogueLacksAreLeftOutAndTheRestShow)
{
    // Three items go in: an id outside the catalogue, a known player, and a string where an object
    // belongs. One card comes out, but the count reads "3/25" because it is taken from `playermin`
    // and not from the cards drawn.
    openSquad(R"("1027": )" + listReply({entry(999999, 50), entry(200002, 50), R"("junk")"}, 50, 3));
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_EQ(cards()[0]->entry()["playerid"].toString(), "200002");
    EXPECT_EQ(list().txt_count->text(), "3/25");
}

// Both sides of the limit are covered: 80 plus 50 stops at 100, while 30 plus 50 gives a plain 80.
// After each refill the other card is read too, to show that it did not move.
TEST_F(SquadRoads, ARefillAddsFiftyUpToAHundredOnThatPlayersCardOnly)
{
    openSquad(kWorld);
    const int updates = title.updates;
    tapRefill(*card("200002")); // 80 %
    waitIdle();
    EXPECT_EQ(stamina("200002"), "100%");
    EXPECT_EQ(lastBodyOf(1030)["playerid"].toString(), "200002");
    EXPECT_EQ(stamina("200003"), "30%");
    // Exactly one title bar update belongs to each successful refill.
    EXPECT_EQ(title.updates, updates + 1);
    EXPECT_TRUE(waitFor([&] { return kit.findByClass("AlertSWF") != nullptr; }, "the refill animation"));
    EXPECT_GE(getsOf("donghua/tineng.lib"), 1);
    // The animation must be over before the next tap; while it plays, it could cover the card's
    // button.
    kit.stepFrames(40); // the animation plays out

    tapRefill(*card("200003")); // 30 %
    waitIdle();
    EXPECT_EQ(stamina("200003"), "80%");
    EXPECT_EQ(stamina("200002"), "100%");
    kit.stepFrames(40);

    // Full stamina sends nothing.
    const size_t sent = countOf(1030);
    tapRefill(*card("200001"));
    EXPECT_NE(box("体能为满"), nullptr);
    EXPECT_EQ(countOf(1030), sent);
}

// The reply's body is null and names no player, so each answer has to be matched to its card by
// the id kept with the request. The 300 ms delay keeps the first request open while the others are
// made.
TEST_F(SquadRoads, TwoRefillsInFlightEachRefillTheirOwnPlayer)
{
    openSquad(R"("1027": )" + listReply({entry(200001, 80), entry(200002, 30)})
        + R"(, "1030": {"reply": {"result": 1, "body": null}, "fault": {"kind": "delay", "ms": 300}})");
    // The busy veil keeps a second tap off the screen; the cards' events
    // reach the screen as they would from a phone's quick taps.
    auto refill = [&](const std::string& playerid) {
        // The event carries the card's entry, which is how the list screen learns which player is
        // meant.
        squad::PlayerEvent event(squad::PlayerEvent::BuChong, card(playerid)->entry());
        list().fix->dispatchEvent(event);
    };
    refill("200001");
    // The spend guard works per control, so the second event for this card is dropped while the
    // one for the other card goes out.
    refill("200001"); // the same card again: one request
    refill("200002");
    waitIdle();
    // The count is what proves the drop: a second refill of 200001 would also end at 100, since 80
    // plus 50 already reaches the limit.
    EXPECT_EQ(countOf(1030), 2u);
    EXPECT_EQ(stamina("200001"), "100%");
    EXPECT_EQ(stamina("200002"), "80%");
}

// The client believes the stamina is 80, so the request goes out and the server's answer decides.
// Code 2 with body 1 means already full; body 2 and even code 3 with a null body both fall to the
// missing item.
TEST_F(SquadRoads, RefusedRefillsSayWhy)
{
    openSquad(R"("1027": )" + listReply({entry(200001, 80)})
        + R"(, "1030": {"sequence": [{"reply": {"result": 2, "body": 1}}, {"reply": {"result": 2, "body": 2}},
              {"reply": {"result": 3, "body": null}}]})");
    for (const char* text : {"您的球员体力已经全满，不需要补充", "没道具提升不了", "没道具提升不了"}) {
        SCOPED_TRACE(text);
        tapRefill(*card("200001"));
        waitIdle();
        ASSERT_NE(box(text), nullptr);
        // Each box is closed before the next round. The last two rounds expect the same text, so a
        // box left open could pass for the new one.
        press(text, "btn_ok");
        // A refused refill must leave the card's value untouched.
        EXPECT_EQ(stamina("200001"), "80%");
    }
}

TEST_F(SquadRoads, ADragThatScrollsTheListTapsNothing)
{
    openSquad(R"("1027": )" + listReply({entry(200001, 80)}) + R"(, "1029": )" + detail());
    auto* look = card("200001")->btn_look.get();
    // The point lies inside the button and is turned into stage coordinates, which the press and
    // release calls work in.
    const auto at = look->localToGlobal({20, 20});
    kit.pressAt(at.x, at.y);
    // Moving 12 px down makes this a drag, while 9 px right and 9 px down, tried next, is still a
    // tap. The second path is the longer one in a straight line, about 12.7 px, so the limit
    // cannot be on that distance.
    kit.releaseAt(at.x, at.y + 12);
    // Settling first gives a request sent by mistake the time to show up in the count.
    settle();
    EXPECT_EQ(countOf(1029), 0u);
    kit.pressAt(at.x, at.y);
    kit.releaseAt(at.x + 9, at.y + 9);
    ASSERT_TRUE(waitFor([&] { return pageShown(); }, "the detail"));
    EXPECT_EQ(countOf(1029), 1u);
}

TEST_F(SquadRoads, RaisingTheCapAsksFirstAndShowsTheNewCapAndCost)
{
    // One entry with `playermin` 20 keeps the shown count apart from the number of cards, so
    // "20/30" later proves that a raise replaces only the cap and keeps the server's count.
    openSquad(R"("1027": )" + listReply({entry(200001, 80)}, 50, 20)
        + R"(, "1028": {"reply": {"result": 1, "body": {"playerCeiling": 30, "ingot": 60}}})");
    clickButton(squad::names::raiseCap);
    ASSERT_NE(anyBox("扩展球员上限需花费50金币"), nullptr);
    // Cancelling must send nothing, since a raise costs gold.
    press("扩展球员上限需花费50金币", "btn_cancel");
    EXPECT_EQ(countOf(1028), 0u);

    const int updates = title.updates;
    clickButton(squad::names::raiseCap);
    press("扩展球员上限需花费50金币", "btn_ok");
    waitIdle();
    EXPECT_EQ(countOf(1028), 1u);
    EXPECT_EQ(list().txt_count->text(), "20/30");
    EXPECT_EQ(title.updates, updates + 1);
    // The animation shows once its clip has been fetched and opened, and
    // covers the button until it ends.
    EXPECT_TRUE(waitFor([&] { return getsOf("donghua/kuozhan.lib") >= 1; }, "the raise animation"));
    EXPECT_TRUE(waitFor([&] { return kit.findByClass("AlertSWF") != nullptr; }, "the animation's start"));
    EXPECT_TRUE(waitFor([&] { return kit.findByClass("AlertSWF") == nullptr; }, "the animation's end"));
    // The second prompt must name 60: the `ingot` in the raise reply becomes the price of the next
    // raise, without the list being asked for again.
    clickButton(squad::names::raiseCap);
    EXPECT_NE(anyBox("扩展球员上限需花费60金币"), nullptr);
}

TEST_F(SquadRoads, AtTheTopCapTheRaiseSendsNothing)
{
    // An `ingot` of 0 means no further raise. Unlike the case where no list came, the button can
    // still be clicked, but it gives a notice where the price prompt would be.
    openSquad(R"("1027": )" + listReply({entry(200001, 80)}, 0));
    clickButton(squad::names::raiseCap);
    EXPECT_NE(box("球员上限已到最大值"), nullptr);
    EXPECT_EQ(countOf(1028), 0u);
}

TEST_F(SquadRoads, RaiseRefusalsAndShortOfGoldTheRechargeGate)
{
    // The replies are used up in order, one per raise: body 1 twice, for the two buttons of the
    // recharge offer, then 2, 3 and the unlisted 9.
    openSquad(R"("1027": )" + listReply({entry(200001, 80)})
        + R"(, "1028": {"sequence": [{"reply": {"result": 2, "body": 1}}, {"reply": {"result": 2, "body": 1}},
              {"reply": {"result": 2, "body": 2}}, {"reply": {"result": 2, "body": 3}},
              {"reply": {"result": 2, "body": 9}}]})");
    const std::string shortOfGold = "您的金币不足，扩展球员上限失败，您可以通过充值获得金币";
    // One full attempt: click, accept the price, wait for the answer. The price stays at 50
    // throughout because a refusal brings no new one.
    auto raise = [&] {
        clickButton(squad::names::raiseCap);
        press("扩展球员上限需花费50金币", "btn_ok");
        waitIdle();
    };
    raise();
    ASSERT_NE(anyBox(shortOfGold), nullptr);
    press(shortOfGold, "btn_cancel"); // "稍后充值"
    // Declining the offer must not open the recharge gate; the next round accepts it and expects
    // exactly one opening.
    EXPECT_TRUE(gate.opened.empty());
    raise();
    press(shortOfGold, "btn_ok"); // "去充值"
    ASSERT_EQ(gate.opened.size(), 1u);
    EXPECT_EQ(gate.opened[0].first, shell::calls::AdmitIos::No);
    EXPECT_EQ(gate.opened[0].second, shell::calls::FullNotice::No);
    for (const char* text : {"已经达到扩展上限，无法继续扩展", "没有创建球队"}) {
        raise();
        ASSERT_NE(box(text), nullptr) << text;
        press(text, "btn_ok");
    }
    raise(); // any other code shows nothing
    EXPECT_EQ(kit.findByClass("messageAlert"), nullptr);
    // After five refusals the cap is still the one the list gave.
    EXPECT_EQ(list().txt_count->text(), "1/25");
}

// The same offer as above, but reached through the demo world's own raise handler, not a scripted
// refusal.
TEST_F(SquadRoads, ADemoClubShortOfGoldMeetsTheGate)
{
    openSquad(kWorld);
    clickButton(squad::names::raiseCap);
    press("扩展球员上限需花费50金币", "btn_ok");
    waitIdle();
    EXPECT_NE(anyBox("您的金币不足，扩展球员上限失败，您可以通过充值获得金币"), nullptr);
}

TEST_F(SquadRoads, TheDetailShowsThePlayerInFull)
{
    openSquad(R"("1027": )" + listReply({entry(200001, 80)}) + R"(, "1029": )" + detail());
    openDetail("200001");
    EXPECT_FALSE(listShown());
    EXPECT_TRUE(cards().empty()); // the list's cards go with it
    EXPECT_EQ(title.captions.back(), "球员详细信息");
    // Opening the page stores the player's id in the shared user record, as text.
    EXPECT_EQ(shell::UserConfig::playerID.value_or(""), "200001");
    PlayersDetailFrame& shown = page();
    EXPECT_EQ(shown.txt_name->text(), "佩里·波门+7");
    EXPECT_EQ(shown.txt_score->text(), "92.0");
    EXPECT_EQ(shown.txt_form->text(), "极佳");
    EXPECT_EQ(shown.txt_nation->text(), "艾尔维亚");
    EXPECT_EQ(shown.txt_value->text(), "23,200,000€");
    EXPECT_EQ(shown.txt_height->text(), "184cm");
    EXPECT_EQ(shown.txt_birth->text(), "1992-01-18");
    // The age is the difference of the years alone, without month or day. The current year comes
    // from the module's own function, so the expectation does not go stale.
    EXPECT_EQ(shown.txt_age->text(), std::to_string(squad::currentYear() - 1992) + "岁");
    EXPECT_EQ(shown.txt_team->text(), "泽莫铁狮");
    // Catalogue values plus the trained additions; bars from the catalogue alone.
    EXPECT_EQ(shown.values[0]->text(), "100");
    EXPECT_EQ(shown.values[1]->text(), "58");
    EXPECT_EQ(shown.values[2]->text(), "100");
    EXPECT_EQ(shown.values[4]->text(), "90");
    EXPECT_EQ(shown.values[5]->text(), "80%");
    // The attributes have different full scales on bars of 190 px: defence 58 of 650 is about 17
    // px, skill 124 of 450 about 52 px. Stamina is a plain percentage, so 80% gives 152 px. The
    // tolerance of 1 px allows for rounding.
    EXPECT_NEAR(shown.bars[1]->width(), 58.0 / 650 * 190, 1);
    EXPECT_NEAR(shown.bars[3]->width(), 124.0 / 450 * 190, 1);
    EXPECT_NEAR(shown.bars[5]->width(), 152, 1);
    // Positions: ST first in the left column, AMC first in the right.
    EXPECT_EQ(shown.levels[0]->text(), "Lv.1");
    EXPECT_EQ(shown.levels[1]->text(), "Lv.12");
    EXPECT_EQ(shown.levels[8]->text(), "Lv.10");
    // Statistics: the total row sums the seven competitions.
    EXPECT_EQ(shown.statHeadings[0]->text(), "进球");
    EXPECT_EQ(shown.stats[0][0]->text(), "3");
    // Row 7 is the total. First column: 3 friendlies, 4 daily league and 1 world make 8; second:
    // 1, 2 and 0 make 3; third: 2, 0 and 1 make 3. Competitions missing from the body add nothing.
    EXPECT_EQ(shown.stats[7][0]->text(), "8");
    EXPECT_EQ(shown.stats[7][1]->text(), "3");
    EXPECT_EQ(shown.stats[7][2]->text(), "3");
    // Injured: the line and the treatment; form 2 allows a pep talk.
    EXPECT_EQ(shown.txt_health->text(), "肌肉拉伤");
    EXPECT_EQ(shown.txt_injury->text(), "2026-12-29(2027-01-04)");
    EXPECT_TRUE(shown.btn_zhiLiao->enable());
    EXPECT_TRUE(shown.btn_xunHua->enable());
    EXPECT_FALSE(shown.btn_weiZhi->visible());
    // The 40% is `playertalkcardrandom` from the body. These lines hold several figures, so the
    // test searches within the text instead of comparing all of it.
    EXPECT_NE(shown.txt_pepTalk->text().find("训话成功几率:40%"), std::string::npos);
    EXPECT_NE(shown.txt_treatment->text().find("医疗箱:2"), std::string::npos);
}

TEST_F(SquadRoads, AGoalkeeperInTopFormAndHealthy)
{
    // Four fields are overridden at once. The injury dates stay in the body, so the dashes checked
    // below show that `injurytype` 0 hides them. Form 1 is the best, which is why the pep talk is
    // off.
    openSquad(R"("1027": )" + listReply({entry(200001, 80)}) + R"(, "1029": )"
        + detail(R"(, "isgk": true, "statusid": 1, "injurytype": 0, "qhlevel": 11)"));
    openDetail("200001");
    EXPECT_EQ(page().statHeadings[0]->text(), "未失球");
    EXPECT_EQ(page().statHeadings[1]->text(), "失球");
    EXPECT_EQ(page().txt_name->text(), "佩里·波门MAX");
    EXPECT_EQ(page().txt_form->text(), "神勇");
    EXPECT_FALSE(page().btn_xunHua->enable());
    EXPECT_EQ(page().txt_health->text(), "健康");
    EXPECT_EQ(page().txt_injury->text(), "————");
    EXPECT_FALSE(page().btn_zhiLiao->enable());
}

TEST_F(SquadRoads, ARefusedDetailKeepsTheList)
{
    openSquad(R"("1027": )" + listReply({entry(200001, 80)})
        + R"(, "1029": {"reply": {"result": 2, "body": null}})");
    // The card is tapped directly, because openDetail() would wait for a page that does not come.
    tapLook(*card("200001"));
    waitIdle();
    EXPECT_TRUE(listShown());
    EXPECT_FALSE(pageShown());
    EXPECT_EQ(cards().size(), 1u);
}

// The form goes from 3 to 2, and since only form 1 is the top, the pep talk button stays on. The
// free talk is spent, so its count drops from 1 to 0 in the refreshed text.
TEST_F(SquadRoads, APepTalkRaisesTheFormAndTheRefreshRedrawsThePage)
{
    openSquad(kWorld);
    openDetail("200003"); // form 3 in the demo world, one free pep talk, three cards
    EXPECT_EQ(page().txt_form->text(), "一般");
    clickButton(squad::names::pepTalk);
    waitIdle();
    EXPECT_TRUE(prompted("训话成功"));
    EXPECT_EQ(page().txt_form->text(), "极佳");
    // One request opened the page and the second is the refresh after the talk.
    EXPECT_EQ(countOf(1029), 2u); // the page asked again
    EXPECT_NE(page().txt_pepTalk->text().find("每日免费训话次数:0"), std::string::npos);
    EXPECT_TRUE(page().btn_xunHua->enable());
}

TEST_F(SquadRoads, PepTalkRefusalsSayWhyAndThePageIsRefreshedAlways)
{
    // Seven answers for seven clicks: five refusals, with 8 as the unlisted body, then a success
    // that brings form 1, then body 2 for missing cards. The detail reply stays the same all
    // along, so every refresh sets the form back to 2.
    openSquad(R"("1027": )" + listReply({entry(200001, 80)}) + R"(, "1029": )" + detail()
        + R"(, "3110": {"sequence": [{"reply": {"result": 2, "body": 1}}, {"reply": {"result": 2, "body": 3}},
              {"reply": {"result": 2, "body": 4}}, {"reply": {"result": 2, "body": 5}},
              {"reply": {"result": 2, "body": 8}}, {"reply": {"result": 1, "body": 1}},
              {"reply": {"result": 2, "body": 2}}]})");
    openDetail("200001");
    for (const char* text : {"没有找到这个球员", "球员状态极佳,不用强化", "使用训话卡失败",
             "当日可使用的训话卡数量已经达上限", "训话失败"}) {
        SCOPED_TRACE(text);
        // The count is taken anew in each round, so each refusal must cause exactly one refresh of
        // its own.
        const size_t details = countOf(1029);
        clickButton(squad::names::pepTalk);
        waitIdle();
        EXPECT_TRUE(prompted(text));
        EXPECT_EQ(countOf(1029), details + 1);
    }
    // A pep talk that reaches form 1 turns the button off at once.
    kit.advanceMs(3000);
    clickButton(squad::names::pepTalk);
    ASSERT_TRUE(waitFor([&] { return countOf(3110) == 6; }, "the sixth pep talk"));
    // Form 1 is visible only until the refresh brings form 2 back, so the wait also accepts the
    // refresh itself. That is detail request 7: one for opening, five after the refusals and this
    // one.
    ASSERT_TRUE(waitFor([&] { return page().txt_form->text() == "神勇" || countOf(1029) == 7; }, "the form"));
    // Once idle, the page is back at form 2 and its button is on again, which the seventh click
    // needs.
    waitIdle();
    // Missing cards offer the shop.
    clickButton(squad::names::pepTalk);
    waitIdle();
    ASSERT_NE(anyBox("训话卡不足,请前往商城购买"), nullptr);
    press("训话卡不足,请前往商城购买", "btn_ok");
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::shopFacade().started(); }, "the shop"));
    // Going to the shop closes the whole squad module, not just the page.
    EXPECT_FALSE(FacadeCollection::playersFacade().started());
    EXPECT_FALSE(pageShown());
}

TEST_F(SquadRoads, TreatmentHealsAndWithoutAKitOffersTheShop)
{
    openSquad(kWorld);
    // Two treatments are needed: after the first the player is still injured and the button stays
    // on, and only after the second does the page read healthy and turn it off.
    openDetail("200004"); // injured for two days; one free treatment and two kits
    EXPECT_TRUE(page().btn_zhiLiao->enable());
    clickButton(squad::names::treat);
    waitIdle();
    EXPECT_TRUE(prompted("医疗成功"));
    EXPECT_EQ(countOf(1029), 2u);
    EXPECT_TRUE(page().btn_zhiLiao->enable());
    clickButton(squad::names::treat);
    waitIdle();
    EXPECT_EQ(page().txt_health->text(), "健康");
    EXPECT_FALSE(page().btn_zhiLiao->enable());
    EXPECT_NE(page().txt_treatment->text().find("免费医疗次数:0"), std::string::npos);
}

TEST_F(SquadRoads, ARefusedTreatmentOffersTheShopAndKeepsThePage)
{
    openSquad(R"("1027": )" + listReply({entry(200001, 80)}) + R"(, "1029": )" + detail()
        + R"(, "1042": {"reply": {"result": 2, "body": null}})");
    openDetail("200001");
    clickButton(squad::names::treat);
    waitIdle();
    ASSERT_NE(anyBox("医疗箱不足,请前往商城购买"), nullptr);
    // Unlike a refused pep talk, a refused treatment does not ask for the detail again, so the
    // count stays at the one request that opened the page.
    EXPECT_EQ(countOf(1029), 1u);
    press("医疗箱不足,请前往商城购买", "btn_cancel"); // "稍后再说"
    EXPECT_TRUE(pageShown());
    EXPECT_TRUE(page().btn_zhiLiao->enable());
}

TEST_F(SquadRoads, AReleaseAsksWithTheValueAndTheListComesBackWithoutThePlayer)
{
    openSquad(kWorld);
    openDetail("200003"); // not in the line-up
    // The prompt is built from the value shown on the page, so the two have to name the same sum.
    const std::string ask = "解约该球员可获得" + page().txt_value->text() + "，是否解约？";
    clickButton(squad::names::release);
    press(ask, "btn_cancel");
    // Cancelling must send nothing, because a release takes the player out of the club.
    EXPECT_EQ(countOf(3022), 0u);
    const int updates = title.updates;
    clickButton(squad::names::release);
    press(ask, "btn_ok");
    // A successful release leaves the page and opens the list by itself; the test makes no click
    // for it.
    ASSERT_TRUE(waitFor([&] { return listShown() && idle(); }, "the list again"));
    EXPECT_NE(box("解约成功"), nullptr);
    // The list is asked for again instead of dropping one card locally: 16 players become 15, in
    // the cards as well as in the server's count.
    EXPECT_EQ(countOf(1027), 2u);
    EXPECT_EQ(cards().size(), 15u);
    EXPECT_EQ(card("200003"), nullptr);
    EXPECT_EQ(list().txt_count->text(), "15/25");
    EXPECT_EQ(title.updates, updates + 1);
}

TEST_F(SquadRoads, RefusedReleasesKeepThePage)
{
    // These replies have no body at all: for a release the result code alone decides. Codes 2, 3
    // and 4 have their own notice and 7 shows nothing.
    openSquad(R"("1027": )" + listReply({entry(200001, 80)}) + R"(, "1029": )" + detail()
        + R"(, "3022": {"sequence": [{"reply": {"result": 2}}, {"reply": {"result": 3}}, {"reply": {"result": 4}},
              {"reply": {"result": 7}}]})");
    openDetail("200001");
    const std::string ask = "解约该球员可获得23,200,000€，是否解约？";
    for (const char* text : {"解约失败", "您的球队已经不超过11人，不能解约了",
             "该球员在阵容上或替补里，若想解约，请将该球员换下"}) {
        SCOPED_TRACE(text);
        clickButton(squad::names::release);
        press(ask, "btn_ok");
        waitIdle();
        ASSERT_NE(box(text), nullptr);
        // The notice must be gone before the next round, and before the last check, which looks
        // for no box of any kind.
        press(text, "btn_ok");
        EXPECT_TRUE(pageShown());
    }
    clickButton(squad::names::release);
    press(ask, "btn_ok");
    waitIdle();
    EXPECT_EQ(kit.findByClass("messageAlert"), nullptr);
    EXPECT_TRUE(pageShown());
}

// A refused pep talk triggers the refresh, and the refresh is refused too. Its body names another
// player and form 4, so a page that read the body without checking the code would show it in the
// name or the form.
TEST_F(SquadRoads, ARefusedRefreshLeavesThePageAsItWas)
{
    openSquad(R"("1027": )" + listReply({entry(200001, 80)}) + R"(, "1029": {"sequence": [)" + detail()
        + R"(, {"reply": {"result": 2, "body": {"playerid": 200002, "statusid": 4}}}]},
        "3110": {"reply": {"result": 2, "body": 3}})");
    openDetail("200001");
    clickButton(squad::names::pepTalk);
    waitIdle();
    EXPECT_EQ(countOf(1029), 2u);
    EXPECT_EQ(page().txt_name->text(), "佩里·波门+7");
    EXPECT_EQ(page().txt_form->text(), "极佳");
}

TEST_F(SquadRoads, AFormOrInjuryOutsideItsTableShowsNoneOfThePreviousPlayers)
{
    // The substr turns a whole rule back into its bare reply: it skips the 10 characters of
    // `{"reply": ` and drops the last brace. The `when` entries can then answer each player
    // differently.
    openSquad(R"("1027": )" + listReply({entry(200001, 80), entry(200002, 80)}) + R"(, "1029": [
        {"when": {"playerid": 200001}, "reply": )"
        + detail().substr(10, detail().size() - 11) + R"(},
        {"when": {"playerid": 200002}, "reply": {"result": 1, "body": {"playerid": 200002, "statusid": 9,
            "injurytype": 9, "injurydate": "x", "recoverydate": "y"}}}])");
    openDetail("200001");
    EXPECT_EQ(page().txt_form->text(), "极佳");
    clickButton(squad::names::detailBack);
    // The wait asks for both cards, because the next step needs the second player's.
    ASSERT_TRUE(waitFor([&] { return listShown() && cards().size() == 2 && idle(); }, "the list"));
    openDetail("200002");
    EXPECT_EQ(page().txt_name->text(), "艾舍帕法");
    // Form 9 has no text or picture, so both must be cleared; otherwise the first player's would
    // remain on the same page.
    EXPECT_EQ(page().txt_form->text(), "");
    EXPECT_EQ(page().formPicture->bitmapData(), nullptr);
    // Only form 1 turns the pep talk off, so an unknown form leaves it on.
    EXPECT_TRUE(page().btn_xunHua->enable());
    EXPECT_EQ(page().txt_health->text(), "");
    // With an injury type outside the table, the dates in the body are not shown either, and
    // treatment stays off.
    EXPECT_EQ(page().txt_injury->text(), "");
    EXPECT_FALSE(page().btn_zhiLiao->enable());
}

TEST_F(SquadRoads, AnAnswerForAPageLeftMeanwhileChangesNothing)
{
    openSquad(R"("1027": )" + listReply({entry(200001, 80)}) + R"(, "1029": )" + detail()
        + R"(, "3110": {"reply": {"result": 1, "body": 1}, "fault": {"kind": "delay", "ms": 300}})");
    openDetail("200001");
    clickButton(squad::names::pepTalk);
    // Back under the busy veil, as the page would be left while the answer is out.
    platform::display::MouseEvent back(platform::display::MouseEvent::CLICK);
    // The event goes straight to the button, because the busy veil would stop a click while the
    // answer is still out.
    page().btn_back->dispatchEvent(back);
    ASSERT_TRUE(waitFor([&] { return listShown() && idle(); }, "the list"));
    EXPECT_EQ(countOf(3110), 1u);
    EXPECT_EQ(countOf(1029), 1u); // no refresh for a page left
    EXPECT_FALSE(prompted("训话成功"));
    // The frame can still be read after it has left the stage. The late answer carried form 1, so
    // the old form 2 text shows that it was not applied.
    EXPECT_EQ(page().txt_form->text(), "极佳");
}

TEST_F(SquadRoads, BackAndSigningLeaveForTheirModulesAndTheSquadTakesOnlyItsOwnScreens)
{
    openSquad(kWorld);
    // A view of another module beneath the squad stays when the squad goes.
    auto other = std::make_shared<platform::display::Shape>();
    auto& main = *shell::Application::interese()->mainFrame();
    // The shape goes in at index 0, beneath the squad. If closing the squad emptied the main frame
    // instead of removing its own screens, the shape would lose its parent.
    main.addChildAt(other, 0);
    clickButton(squad::names::listBack);
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::manageFacade().started(); }, "the hub"));
    EXPECT_FALSE(FacadeCollection::playersFacade().started());
    EXPECT_FALSE(listShown());
    EXPECT_EQ(other->parent(), &main);
    EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::manageFacade());

    // Disposing a squad that is not running leaves the main layer alone.
    const int children = main.numChildren();
    FacadeCollection::closerFacade(FacadeCollection::playersFacade().id());
    EXPECT_EQ(main.numChildren(), children);

    // The hub is closed by hand before the squad starts again, in the same order as openSquad()
    // uses.
    FacadeCollection::closerFacade(FacadeCollection::manageFacade().id());
    FacadeCollection::startFacade(FacadeCollection::playersFacade().id());
    ASSERT_TRUE(waitFor([&] { return listShown() && idle(); }, "the list again"));
    openDetail("200001");
    clickButton(squad::names::detailBack);
    ASSERT_TRUE(waitFor([&] { return listShown() && idle(); }, "the list after the detail"));
    clickButton(squad::names::goSign);
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::signFacade().started(); }, "the signing market"));
    EXPECT_FALSE(FacadeCollection::playersFacade().started());
    EXPECT_FALSE(listShown());
    EXPECT_FALSE(pageShown());
    EXPECT_EQ(other->parent(), &main);
}

TEST_F(SquadRoads, SpecialTrainingsCloseShowsThePlayerAgain)
{
    openSquad(kWorld);
    openDetail("200002");
    clickButton(squad::names::specialTraining);
    ASSERT_TRUE(
        waitFor([&] { return FacadeCollection::qiuYuanQiangHuaFacade().started(); }, "special training"));
    FacadeCollection::closerFacade(FacadeCollection::qiuYuanQiangHuaFacade().id());
    // After special training is closed, the test itself asks for the player through the shared
    // squad call. The id goes in as a number, and the page must fetch the detail again instead of
    // showing the old one.
    wiring->context().calls.squad().showPlayerDetail(200002);
    ASSERT_TRUE(waitFor([&] { return countOf(1029) == 2 && idle(); }, "the detail again"));
    EXPECT_TRUE(pageShown());
    EXPECT_EQ(page().txt_name->text(), "艾舍帕法+7");
}

TEST_F(SquadRoads, OnPhonesTheCardsTakeThePackagedFlagsAndLineUpMarks)
{
    // The entry is written out because entry() fixes the position at 0 and the status at 2.
    // Position 3 is what selects the mark "3".
    openSquad(R"("1027": )" + listReply({R"({"playerid": 200001, "physical": 50, "bestposition": 3,
        "currentposition": 3, "playerStatus": 1, "qhlevel": 0, "complexscore": 1})"}),
        1);
    PlayersListElements& shown = *card("200001");
    EXPECT_NE(shown.flag->bitmapData(), nullptr); // "aierweiya" of the main library
    EXPECT_NE(shown.lineupMark->bitmapData(), nullptr); // "3"
    EXPECT_TRUE(waitFor([&] { return shown.head->bitmapData() != nullptr; }, "the head"));
    // The zero counts are read after the head picture has arrived, so downloads had time to start.
    // Flag and mark come from the package, while the head is still fetched.
    EXPECT_EQ(getsOf("guoqi/aierweiya.jpg"), 0);
    EXPECT_EQ(getsOf("onTheTeam/3.png"), 0);
    EXPECT_GE(getsOf("playerImg/2815934.png"), 1); // Android's picture
}

TEST_F(SquadRoads, ScreenshotsOfTheScreens)
{
    openSquad(kWorld);
    // Only cards in the upper 500 px have to have their head picture; the rest are not waited for.
    auto pictures = [&] {
        for (auto* shown : cards())
            if (shown->y() < 500 && !shown->head->bitmapData())
                return false;
        return true;
    };
    // The result is not asserted, so a late picture changes the screenshot but does not fail the
    // test.
    waitFor(pictures, "the heads");
    kit.stepFrames(2);
    shot("squad_list.png");
    clickButton(squad::names::raiseCap);
    kit.stepFrames(2);
    shot("squad_raise.png");
    // The prompt is dismissed first, so that the card beneath can be tapped.
    press("扩展球员上限需花费50金币", "btn_cancel");
    openDetail("200004");
    waitFor([&] { return page().head->bitmapData() && page().flag->bitmapData(); }, "the head");
    kit.stepFrames(2);
    shot("squad_detail.png");
    // The release prompt is only opened for its picture and is not answered, so the player stays.
    clickButton(squad::names::release);
    kit.stepFrames(2);
    shot("squad_release.png");
}

} // namespace
