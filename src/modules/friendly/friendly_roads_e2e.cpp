// The friendly match end to end against the stand-in server: the
// choose-a-match screen, the opponent list, a challenge, the replay frame by
// frame on the fake clock, the five-tab result with its rematch, change of
// opponent and back; the challenge's refusals from every sender; and the
// faults mended: a replay without a usable length ends, what is still queued
// at the last frame shows before the result, a replay cut short by a box
// opens its result once the box is gone, an unknown event kind shows
// nothing, a body missing parts draws empty, dispose leaves other screens,
// a substitute row never keeps the last match's player.
#include "modules/friendly/RoadsTest.h"
#include "modules/friendly/SelectMatch.h"
#include "modules/friendly/names.h"
#include "platform/formats/Json.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/records/GameConfig.h"
#include "shell/records/leagueIdCon.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "tests/e2e/harness/StandInServer.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/carousel/KaPianFrame.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using friendly::MatchFacde;
using platform::Value;
using shell::FacadeCollection;

// A match body of a test's own: SECOND is the second half's attacking list.
std::string matchReply(const std::string& first, const std::string& second, int attackGoals, int defendGoals,
    const std::string& subs = R"([{"player_id": 200001, "bestposition": 2, "on_formation": true}])")
{
    // FIRST, SECOND and SUBS are spliced in as raw JSON, so each must be a complete array. The
    // goal counts are set apart from the lists: ATTACKGOALS goes only into the second half and
    // DEFENDGOALS only into the first, whose one listed goal at minute 12 is fixed. A test whose
    // lists and counts should agree therefore passes 1 for DEFENDGOALS.
    return R"({"result": 1, "body": {
      "gameBattleAttackTeamResult": {"teamname": "网页队", "badge": "teamLogo1.png", "userid": "u0002", "teamid": 10002,
        "formation_id": 1, "formation_level": 30, "kezhi": 2, "team_attack_power": 420, "shot_count": 9,
        "shots_on_rate": 4, "ball_rate": 55, "exp": 20, "prestige": 3, "uplv": true, "buff_photo": "",
        "buffInfo": [{"buffId": 10001, "overNum": 0, "buffReachTime": "45分钟"}],
        "starting_playerlist": [{"player_id": 200001, "statusid": 1, "on_formation": false, "injury": true,
          "yellow_card": 1, "red_card": 1, "power": 120}],
        "substitute_playerlist": )"
        + subs + R"(},
      "gameBattleDefendTeamResult": {"teamname": "蓝海联队", "badge": "teamLogo11.png", "userid": "robot-1", "teamid": 0,
        "formation_id": 2, "formation_level": 10, "shot_count": 5, "shots_on_rate": 1, "ball_rate": 45,
        "buffInfo": [], "starting_playerlist": [], "substitute_playerlist": []},
      "firstHalfResult": {"goalAttackCount": 0, "goalDefendCount": )"
        + std::to_string(defendGoals) + R"(, "goalAttackList": )" + first
        + R"(, "goalDefendList": [{"time": 12, "type": 0, "attack_playerid": 200002}]},
      "secondHalfResult": {"goalAttackCount": )"
        + std::to_string(attackGoals) + R"(, "goalDefendCount": 0, "goalAttackList": )" + second
        + R"(, "goalDefendList": []},
      "dropItem": ""}})";
}

// The helpers here dereference what the module holds at the time of the call, so replay() and
// result() are called afresh and not kept across a module's restart.
class FriendlyRoads : public friendly::testing::RoadsTest {
protected:
    friendly::MatchIngMed& replay() { return *module().replayMed(); }
    friendly::MatchResultTabFrame& result() { return *module().matchResultFrame; }
    // Taps a row's challenge and waits for the answer.
    void challenge(size_t row = 0)
    {
        // The count is cumulative over the test, so it is taken before the tap; a later value
        // above it proves that this tap sent a request and not an earlier one.
        const size_t before = countOf(1033);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(list().rowAt(row), nullptr);
        kit.click(list().rowAt(row)->btn_Begin.get());
        ASSERT_TRUE(waitFor([&] { return countOf(1033) > before && idle(); }, "the challenge's answer"));
    }
    // Steps the replay one display frame at a time until it ends; the frames it took.
    int playToEnd(int limit = 400)
    {
        // The limit keeps a replay that never ends from hanging the run. Reaching it is no failure
        // here: the caller sees it in the returned count, in playing() or in the result that did
        // not open.
        int frames = 0;
        while (replay().playing() && frames < limit) {
            kit.stepFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(FriendlyRoads, ChooseAMatchOpensTheFriendlyMatchOrTheLeagueOfAreaOne)
{
    start(e2e::demoScenario(), 0, 2, {"--openid=web-demo"});
    wiring->context().calls.provide<shell::calls::TitleBar>(&title);
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "main"));
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::selectMatchFacade().id());
    ASSERT_TRUE(
        waitFor([&] { return find<friendly::SelectMatchFrame>(friendly::names::selectFrame) && idle(); },
            "the choose-a-match screen"));
    kit.stepFrames(2);
    auto& screen = *find<friendly::SelectMatchFrame>(friendly::names::selectFrame);
    EXPECT_EQ(title.captions.back(), "选择比赛");
    EXPECT_EQ(screen.seleBtn->pageText()->text(), "1/1");
    // With a single page there is nowhere to turn, so both arrows are off.
    EXPECT_FALSE(screen.seleBtn->btn_left->enable());
    EXPECT_FALSE(screen.seleBtn->btn_right->enable());
    shot("friendly_select.png");
    // The fourth card does nothing.
    const auto sent = gatewayCodes().size();
    kit.click(card("dajiangsai"));
    kit.stepFrames(2);
    EXPECT_TRUE(screen.stage());
    // Staying on the stage is not enough: the card must not have sent a request either.
    EXPECT_EQ(gatewayCodes().size(), sent);
    // The daily league always opens on area 1.
    shell::leagueIdCon::richangId = 3;
    kit.click(card("richangliansai"));
    ASSERT_TRUE(
        waitFor([&] { return FacadeCollection::richangliansaiFacade().started(); }, "the daily league"));
    // The 3 set beforehand stands for an area left from an earlier visit; the check passes only if
    // the card's tap writes 1 over it.
    EXPECT_EQ(shell::leagueIdCon::richangId, 1);
    EXPECT_FALSE(screen.stage());
    FacadeCollection::closerFacade(FacadeCollection::richangliansaiFacade().id());
    FacadeCollection::startFacade(FacadeCollection::selectMatchFacade().id());
    // The reference taken at the first opening is used again: closing takes the frame off the
    // stage but keeps the object, and reopening shows the same one.
    ASSERT_TRUE(waitFor([&] { return screen.stage() && idle(); }, "back to the choice"));
    kit.click(card("youyisai"));
    ASSERT_TRUE(waitFor([&] { return module().started() && countOf(1031) > 0 && idle(); }, "the opponents"));
    EXPECT_FALSE(screen.stage());
    EXPECT_EQ(title.captions.back(), "友谊赛");
}

TEST_F(FriendlyRoads, ChallengePlaysTheReplayFrameByFrameThenTheResult)
{
    openList();
    ASSERT_GE(list().fix->length(), 5);
    EXPECT_EQ(list().rowAt(0)->txt_winning->text().back(), '%');
    shot("friendly_list.png");
    // Kept now, while the list is on screen, to be compared with the user id the rematch sends
    // later.
    const std::string opponent = list().rowAt(0)->row()["userid"].toString();
    challenge(0);
    ASSERT_TRUE(replay().playing());
    auto& screen = *module().replayFrame();
    // The replay stands on the pop-up layer and not on the main one, which is why another pop-up
    // can cut it short.
    EXPECT_EQ(screen.parent(), shell::Application::interese()->popUpLayer().get());
    EXPECT_EQ(replay().length(), shell::GameConfig::MatchTime);
    // Half way through the bar, the ball and the runner stand where the progress puts them.
    while (replay().frameCount() < replay().length() / 2)
        kit.stepFrames(1);
    const double progress = double(replay().frameCount()) / replay().length();
    // The ball and the runner cover the same 635 pixels from different starts, so the runner stays
    // 48 behind. At a progress of exactly 0.5 the ball is at 317.5 + 145 = 462.5 and the runner at
    // 317.5 + 97 = 414.5.
    EXPECT_DOUBLE_EQ(screen.bollBmp->x(), 635 * progress + 145);
    EXPECT_DOUBLE_EQ(screen.humenBmp->x(), 635 * progress + 97);
    shot("friendly_replay.png");
    // One display frame must advance the replay by exactly one count. If the replay skipped or
    // lingered, the number of steps to the end would differ from this remainder.
    const int left = replay().length() - replay().frameCount();
    EXPECT_EQ(playToEnd(), left);
    // The result opens on its detail tab, the replay gone, the scores those of the halves.
    EXPECT_FALSE(screen.parent());
    EXPECT_EQ(result().parent(), &mainLayer());
    EXPECT_FALSE(list().parent());
    EXPECT_EQ(title.captions.back(), "比赛结果");
    EXPECT_GE(title.updates, 1);
    auto& detail = *result().resultDetailFrame;
    // The replay's score fields are still readable after the screen has left the stage. They have
    // to agree with the result page, so that the score does not jump when one screen follows the
    // other.
    EXPECT_EQ(detail.num1->currentNum, screen.num1->currentNum);
    EXPECT_EQ(detail.num2->currentNum, screen.num2->currentNum);
    // The total is also checked against the two halves shown on the same page.
    EXPECT_EQ(detail.num1->currentNum, detail.halves[0]->currentNum + detail.halves[1]->currentNum);
    kit.stepFrames(12); // the outcome animation ends on its picture
    EXPECT_TRUE(detail.outcomePicture->visible());
    shot("friendly_result.png");
    // The detail page was shot without a number, so the other four tabs are numbered 2 to 5.
    int page = 2;
    for (auto tab :
        {result().resultMineTab, result().mineBuffTab, result().resultEnemyTab, result().enmyBuffTab}) {
        result().resultNavegite->setSelected(tab);
        kit.stepFrames(2);
        shot("friendly_result_" + std::to_string(page++) + ".png");
    }
    // The own line-up page has eleven cards while shown, none once left.
    result().resultNavegite->setSelected(result().resultMineTab);
    // The cards exist only while their tab is selected; a look at them after the switch below
    // finds an empty list.
    EXPECT_EQ(module().mineLineupMed()->cards().size(), 11u);
    result().resultNavegite->setSelected(result().resultDetailTab);
    EXPECT_TRUE(module().mineLineupMed()->cards().empty());

    // Again: the same opponent, a new replay over the result, the result again.
    const size_t challenges = countOf(1033);
    kit.click(detail.btn_again.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1033) > challenges && idle(); }, "the rematch"));
    EXPECT_EQ(lastBodyOf(1033)["enemyuserid"].toString(), opponent);
    // The field must be absent and not false: requestChallenge writes it only when it is given a
    // flag.
    EXPECT_TRUE(lastBodyOf(1033)["friend"].isUndefined());
    ASSERT_TRUE(replay().playing());
    playToEnd();
    EXPECT_EQ(result().parent(), &mainLayer());
    // Another opponent: the list again, asked for twice.
    const size_t lists = countOf(1031);
    kit.click(detail.btn_TiaoZhan.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1031) >= lists + 2 && idle(); }, "the list again"));
    EXPECT_EQ(list().parent(), &mainLayer());
    EXPECT_FALSE(result().parent());
    // Back leaves the module for the main screen.
    kit.click(list().btn_Back.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "back"));
    EXPECT_FALSE(module().started());
    EXPECT_FALSE(list().parent());
}

TEST_F(FriendlyRoads, EveryChallengeSenderReportsEveryRefusal)
{
    // The sequence is used up in order, one reply for each challenge: six refusals for the row,
    // one played match that leads to the result page, then the same six for the rematch button.
    // One challenge more or less anywhere would shift every answer after it.
    openList(R"({"1033": {"sequence": [
        {"reply": {"result": 2, "body": {"errcode": 1}}}, {"reply": {"result": 2, "body": {"errcode": 2}}},
        {"reply": {"result": 2, "body": {"errcode": 3}}}, {"reply": {"result": 2, "body": {"errcode": 5}}},
        {"reply": {"result": 2, "body": {"errcode": 6}}}, {"reply": {"result": 5}},
        {"handler": "friendlyChallenge"},
        {"reply": {"result": 2, "body": {"errcode": 1}}}, {"reply": {"result": 2, "body": {"errcode": 2}}},
        {"reply": {"result": 2, "body": {"errcode": 3}}}, {"reply": {"result": 2, "body": {"errcode": 5}}},
        {"reply": {"result": 2, "body": {"errcode": 6}}}, {"reply": {"result": 5}}]}})");
    // BOXED tells a message box, which has to be closed before the next send, from the floating
    // line, which goes by itself.
    struct Shown {
        const char* text;
        bool boxed;
    };
    // The rows follow the order of the replies: errcodes 1, 2, 3, 5 and 6 under result 2, then
    // result 5. Errcode 3 has no case of its own in requestChallenge and so shows the general
    // error text.
    const std::vector<Shown> table = {{"您的球员没体力或有球员受伤，请前往阵容界面查看", true},
        {"对方场上球员受伤无法比赛，请挑战其他球队。", true}, {"异常引发的错误", true}, {"战斗冷却中", false},
        {"您今天挑战该玩家的次数已经够多了，请明天再来挑战吧", false},
        {"您的能量点不足，无法进行友谊赛。", true}};
    auto expectAll = [&](const std::function<void()>& send, const char* sender) {
        for (const Shown& shown : table) {
            SCOPED_TRACE(std::string(sender) + ": " + shown.text);
            send();
            if (shown.boxed)
                closeBox(shown.text);
            else
                EXPECT_TRUE(prompted(shown.text, Line::Start));
            // No refusal may start a replay, whichever way it was shown.
            EXPECT_FALSE(replay().playing());
        }
    };
    expectAll([&] { challenge(0); }, "the row");
    // This takes the seventh reply, the played match, without which there would be no rematch
    // button to test.
    challenge(0);
    playToEnd();
    auto& detail = *result().resultDetailFrame;
    expectAll(
        [&] {
            // The list is off the screen by now, so challenge() cannot be used; the same
            // count-then-wait is done around the rematch button.
            const size_t before = countOf(1033);
            kit.click(detail.btn_again.get());
            ASSERT_TRUE(waitFor([&] { return countOf(1033) > before && idle(); }, "the rematch's answer"));
        },
        "the rematch");
    EXPECT_EQ(result().parent(), &mainLayer()); // the result stays
}

TEST_F(FriendlyRoads, AReplayWithoutAUsableLengthEndsOnTheDefault)
{
    openList();
    shell::GameConfig::MatchTime = 0;
    challenge(0);
    // The length is settled when the replay starts, so a MatchTime changed after the list opened
    // but before the challenge counts. Zero is replaced by the default and does not make a replay
    // of no frames or one without end.
    EXPECT_EQ(replay().length(), shell::GameConfig::kDefaultMatchTime);
    // An upper bound and not an equality, since waiting for the answer may already have used some
    // frames.
    EXPECT_LE(playToEnd(), shell::GameConfig::kDefaultMatchTime);
    EXPECT_FALSE(replay().playing());
    EXPECT_EQ(result().parent(), &mainLayer());
}

TEST_F(FriendlyRoads, WhatIsStillQueuedAtTheLastFrameShowsBeforeTheResult)
{
    // Three goals at minute 89 queue behind each other; one at 90 never comes by its minute.
    openList(R"({"1033": {"reply": )"
        + matchReply(R"([])",
            R"([{"time": 89, "type": 0, "attack_playerid": 200003}, {"time": 89, "type": 0, "attack_playerid": 200004},
                {"time": 89, "type": 0, "attack_playerid": 200005}, {"time": 90, "type": 0, "attack_playerid": 200006},
                {"time": 91, "type": 7, "attack_playerid": 200007}])",
            4, 1)
        + "}}");
    shell::GameConfig::MatchTime = 100;
    challenge(0);
    auto& screen = *module().replayFrame();
    playToEnd();
    // Three goals of minute 89 and the one of minute 90 make 4. The event of minute 91 has the
    // unknown type 7 and adds nothing.
    EXPECT_EQ(screen.num1->currentNum, 4);
    // The other side's only goal is the fixed one of minute 12 in matchReply.
    EXPECT_EQ(screen.num2->currentNum, 1);
    // The result page adds up the counts in the body, 0 + 4, while the replay counted events; both
    // must come to 4.
    EXPECT_EQ(result().resultDetailFrame->num1->currentNum, 4);
}

TEST_F(FriendlyRoads, AnUnknownEventKindShowsNoIconAndNoScore)
{
    openList(R"({"1033": {"reply": )"
        + matchReply(R"([{"time": 10, "type": 7, "attack_playerid": 200003}])", R"([])", 0, 1) + "}}");
    // Ninety minutes over 100 frames make 0.9 a frame, which fits the frames named below: 12 × 0.9
    // = 10.8 is in minute 10 and 14 × 0.9 = 12.6 in minute 12, while frame 13 is still at 11.7.
    shell::GameConfig::MatchTime = 100;
    challenge(0);
    auto& screen = *module().replayFrame();
    // Minute 10 is served on frame 12; the other side's goal of minute 12 comes on frame 14.
    while (replay().frameCount() < 13)
        kit.stepFrames(1);
    // Frame 13 lies after the unknown event and before the other side's goal, so whatever shows
    // here could only come from the unknown event.
    EXPECT_EQ(screen.num1->currentNum, 0);
    EXPECT_TRUE(screen.shape->graphics().empty()); // the only event so far was of no kind
    playToEnd();
}

TEST_F(FriendlyRoads, AReplayCutShortByABoxOpensItsResultOnceTheBoxIsGone)
{
    openList();
    challenge(0);
    // Far enough in for the replay to be running, and far from its end, so that the stop seen
    // below comes from the pop-up.
    kit.stepFrames(5);
    // A pop-up that clears the pop-up layer, as a gateway's error box does.
    auto& popups = shell::Application::interese()->popupManager();
    auto other = std::make_shared<platform::display::Sprite>();
    popups.addPopUp(other);
    kit.stepFrames(3);
    EXPECT_FALSE(replay().playing());
    // The replay has stopped but its result is held back, since opening it now would put it up
    // while the other box is still there.
    EXPECT_TRUE(replay().resultPending());
    EXPECT_FALSE(result().parent());
    popups.removePopUp(other.get());
    // The held result opens as frames pass after the box has gone.
    kit.stepFrames(2);
    EXPECT_FALSE(replay().resultPending());
    EXPECT_EQ(result().parent(), &mainLayer());
}

TEST_F(FriendlyRoads, ARestartAfterACutShortReplayOpensNoResult)
{
    openList();
    challenge(0);
    kit.stepFrames(5);
    auto& popups = shell::Application::interese()->popupManager();
    auto box = std::make_shared<platform::display::Sprite>();
    popups.addPopUp(box);
    kit.stepFrames(2);
    // An ASSERT, because without a pending result the checks at the end would pass for no reason.
    ASSERT_TRUE(replay().resultPending());
    // Disposing has to drop the pending result as well; otherwise it would open over whatever
    // follows once the box is gone.
    module().dispose(); // the restart path closes the module
    popups.removePopUp(box.get());
    // One frame more than the two in which a pending result opens in the test before, so one that
    // survived would have shown by now.
    kit.stepFrames(3);
    EXPECT_FALSE(replay().resultPending());
    EXPECT_FALSE(result().parent());
}

TEST_F(FriendlyRoads, ABodyMissingPartsDrawsEmpty)
{
    // Result 1 with an object as body is enough for requestChallenge to report Played, so this
    // body reaches the replay and the result page. The goal list is a number, the line-up holds
    // null and 7, the substitutes are a string, and the second half and the defending team are
    // absent.
    openList(R"({"1033": {"reply": {"result": 1, "body": {"firstHalfResult": {"goalAttackList": 5},
        "gameBattleAttackTeamResult": {"starting_playerlist": [null, 7], "substitute_playerlist": "x"}}}}})");
    shell::GameConfig::MatchTime = 20;
    challenge(0);
    playToEnd();
    auto& detail = *result().resultDetailFrame;
    EXPECT_EQ(detail.num1->currentNum, 0);
    EXPECT_EQ(detail.num2->currentNum, 0);
    // Absent goal counts read as zero, so the match stands level at 0:0.
    EXPECT_EQ(detail.outcome(), 1);
    // The body has no dropItem, and the page says so in words and does not leave the field blank.
    EXPECT_EQ(detail.txt_item->text(), "无");
    for (auto tab :
        {result().resultMineTab, result().mineBuffTab, result().resultEnemyTab, result().enmyBuffTab})
        result().resultNavegite->setSelected(tab);
    // The whole defending team is absent here, so its buff page has to fall back to its empty
    // state.
    EXPECT_TRUE(result().enmyBuff->showingEmpty());
}

TEST_F(FriendlyRoads, ASubstituteRowNeverKeepsTheLastMatchsPlayer)
{
    // The first match fills both substitute rows. The second gives null for row 0 and, for row 1,
    // a player id chosen to match nobody, which are two different ways for a row to have no
    // player.
    openList(R"({"1033": {"sequence": [{"reply": )"
        + matchReply("[]", "[]", 0, 1,
            R"([{"player_id": 200001, "bestposition": 2, "on_formation": true},
                {"player_id": 200002, "bestposition": 3, "on_formation": false}])")
        + R"(}, {"reply": )"
        + matchReply("[]", "[]", 0, 1, R"([null, {"player_id": 99999999, "bestposition": 2}])") + "}]}}");
    shell::GameConfig::MatchTime = 10;
    challenge(0);
    playToEnd();
    // The reference is used for both matches: the page and its rows are reused, which is how an
    // old name could stay behind.
    auto& page = *result().resultMineFrame;
    auto row = [&](size_t i) {
        return static_cast<matchshows::MatchTiBuElements*>(page.tibu->listElementArr[i].get());
    };
    // Both names must be there after the first match, or finding them empty after the second would
    // prove nothing.
    EXPECT_FALSE(row(0)->txt_name->text().empty());
    EXPECT_FALSE(row(1)->txt_name->text().empty());
    const size_t before = countOf(1033);
    kit.click(result().resultDetailFrame->btn_again.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1033) > before && idle(); }, "the second match"));
    playToEnd();
    EXPECT_TRUE(row(0)->txt_name->text().empty());
    EXPECT_TRUE(row(1)->txt_name->text().empty());
    // The second reply has no on_formation for this row, so no mark may be drawn.
    EXPECT_FALSE(row(1)->onMark->bitmapData());
}

TEST_F(FriendlyRoads, DisposeTakesAwayOnlyTheModulesOwnScreens)
{
    openList();
    // A stranger on the same layer; clearing the layer wholesale, and not just removing the
    // module's own frames, would take it away too.
    auto other = std::make_shared<platform::display::Sprite>();
    mainLayer().addChild(other);
    module().dispose();
    EXPECT_FALSE(list().parent());
    EXPECT_EQ(other->parent(), &mainLayer());
    module().dispose(); // already stopped
    EXPECT_EQ(other->parent(), &mainLayer());
    // The choose-a-match screen too.
    FacadeCollection::startFacade(FacadeCollection::selectMatchFacade().id());
    ASSERT_TRUE(
        waitFor([&] { return find<friendly::SelectMatchFrame>(friendly::names::selectFrame); }, "choice"));
    FacadeCollection::closerFacade(FacadeCollection::selectMatchFacade().id());
    EXPECT_EQ(other->parent(), &mainLayer());
    // Looked up by name through the whole kit, so the frame has to be gone and not merely covered.
    EXPECT_FALSE(kit.findByName(friendly::names::selectFrame));
    mainLayer().removeChild(other.get());
}

TEST_F(FriendlyRoads, AReopenedListDrawsTheLastRowsAtOnceAndADragIsNoTap)
{
    openList();
    module().dispose();
    const size_t before = countOf(1031);
    FacadeCollection::startFacade(FacadeCollection::matchFacade().id());
    // A single frame only, so that the rows found next are those kept from the last opening.
    kit.stepFrames(1);
    EXPECT_NE(list().rowAt(0), nullptr); // before the new answer
    ASSERT_TRUE(waitFor([&] { return countOf(1031) > before && idle(); }, "the new list"));
    kit.stepFrames(2);
    // Fetched after the new answer, so that the button and its position belong to the rows now on
    // screen.
    auto* button = list().rowAt(0)->btn_Begin.get();
    const auto at = platform::testkit::ScreenKit::centreOf(*button);
    const size_t challenges = countOf(1033);
    kit.pressAt(at.x, at.y);
    // Ten pixels along one axis already make it a drag, so the release sends nothing.
    kit.moveTo(at.x + 10, at.y);
    kit.releaseAt(at.x + 10, at.y);
    // Some frames pass first, to give a wrongly sent challenge the time to be counted.
    kit.stepFrames(3);
    EXPECT_EQ(countOf(1033), challenges);
    kit.pressAt(at.x, at.y);
    // Nine pixels on both axes still count as a tap. The straight distance is about 12.7, more
    // than the 10 refused above, so the limit holds for each axis by itself and not for the
    // distance.
    kit.moveTo(at.x + 9, at.y + 9);
    kit.releaseAt(at.x + 9, at.y + 9);
    ASSERT_TRUE(waitFor([&] { return countOf(1033) > challenges && idle(); }, "the challenge"));
    EXPECT_TRUE(replay().playing());
}

} // namespace
