// The scouts end to end on the family test kit. No screen leads to them
// (the club-management hub offers no card for the scouts), so the tests
// start the module through the registry as the hub's selection would, and
// drive its cards and the reward pop-up against the stand-in server.
#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "data/ClientData.h"
#include "modules/signing/QiuTan.h"
#include "modules/signing/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using e2e::TitleBarRecord;

namespace fs = std::filesystem;
using shell::FacadeCollection;

std::string scenario(const std::string& rules)
{
    return e2e::webClubScenario({rules});
}

const std::string kWorld = R"("4007": {"handler": "scoutList"}, "4008": {"handler": "scoutSend"},
    "4009": {"handler": "scoutClaim"})";

// Nine face-down cards of item 100001, FLIPPED of them turned, CURRENT of MAX flips used.
std::string cards(int current, int max, std::vector<int> turned = {})
{
    std::string list;
    for (int k = 1; k <= 9; ++k) {
        const bool up = std::find(turned.begin(), turned.end(), k) != turned.end();
        list += (k > 1 ? "," : "") + std::string(R"({"rewardid": )") + std::to_string(k)
            + R"(, "itemid": 100001, "itemnum": )" + std::to_string(k) + R"(, "itemstate": )"
            + (up ? "false" : "true") + "}";
    }
    return R"({"result": 1, "body": {"itemlist": [)" + list + R"(], "currtnum": )" + std::to_string(current)
        + R"(, "maxnum": )" + std::to_string(max) + "}}";
}

class ScoutRoads : public e2e::FamilyTest {
protected:
    // Signs in, closes the main screen and starts the scouts as the hub would.
    void openScouts(const std::string& rules)
    {
        start(scenario(rules), 0, 2, {"--openid=web-demo"});
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        FacadeCollection::startFacade(FacadeCollection::qiuTanFacade().id());
        ASSERT_TRUE(waitFor(
            [&] { return module().frame() && module().frame()->stage() && !scouts().empty() && idle(); },
            "the scouts"));
        module().rewardMed()->setCalendar([] { return std::pair {3, 7}; });
    }
    signing::QiuTanFacade& module()
    {
        return dynamic_cast<signing::QiuTanFacade&>(FacadeCollection::qiuTanFacade());
    }
    std::vector<signing::QiuTanItems*> scouts() { return module().frame()->cards(); }
    signing::WuPinFrame& popup() { return *module().rewardFrame(); }
    std::vector<signing::WuPinItems*> rewards() { return popup().cards(); }
    void send(size_t scout)
    {
        const size_t before = countOf(4008);
        kit.click(scouts()[scout]);
        ASSERT_TRUE(waitFor([&] { return countOf(4008) > before && idle(); }, "the scout's answer"));
    }
    void turn(size_t card)
    {
        kit.click(rewards()[card]);
        kit.stepFrames(1);
    }

    TitleBarRecord title;
};

TEST_F(ScoutRoads, TheDemoScoutsFlipTheirCardsAndLogTheRewards)
{
    openScouts(kWorld);
    EXPECT_TRUE(lastBodyOf(4007)["message"].toBoolean());
    ASSERT_EQ(scouts().size(), 3u);
    EXPECT_EQ(scouts()[0]->txt_uses->text(), "无限");
    EXPECT_EQ(scouts()[0]->txt_cost->text(), "10000资金");
    EXPECT_EQ(scouts()[1]->txt_uses->text(), "3");
    EXPECT_FALSE(scouts()[0]->txt_message->text().empty());

    // The unlimited scout is paid from the funds: the title bar is asked again.
    const int updates = title.updates;
    send(0);
    EXPECT_EQ(lastBodyOf(4008)["qiutanid"].toInt32(), 1);
    ASSERT_NE(popup().stage(), nullptr);
    EXPECT_EQ(title.updates, updates + 1);
    ASSERT_EQ(rewards().size(), 9u);
    EXPECT_EQ(popup().txt_num->text(), "0/1");
    turn(4);
    ASSERT_TRUE(waitFor([&] { return countOf(4009) == 1 && idle(); }, "the claim"));
    EXPECT_EQ(lastBodyOf(4009)["rewardid"].toInt32(), 5);
    EXPECT_EQ(lastBodyOf(4009)["qiutanid"].toInt32(), 1);
    EXPECT_EQ(popup().txt_num->text(), "1/1");
    EXPECT_EQ(popup().txt_log[0]->text().rfind("3月7日:", 0), 0u);
    EXPECT_NE(popup().txt_log[0]->text().find("×"), std::string::npos);
    EXPECT_FALSE(rewards()[4]->faceDown());
    // The flips are used up: a press sends nothing.
    turn(0);
    settle();
    EXPECT_EQ(countOf(4009), 1u);

    // Closing asks for the scouts again, without the descriptions held.
    clickButton(signing::names::rewardClose);
    ASSERT_TRUE(waitFor([&] { return countOf(4007) == 2 && idle(); }, "the scouts again"));
    EXPECT_FALSE(lastBodyOf(4007)["message"].toBoolean());
    EXPECT_EQ(popup().stage(), nullptr);

    // A scout that takes an item: its use count drops; no title refresh for it.
    send(1);
    EXPECT_EQ(title.updates, updates + 1);
    EXPECT_EQ(popup().txt_num->text(), "0/2");
    EXPECT_EQ(popup().txt_log[0]->text(), ""); // each opening starts an empty log
    clickButton(signing::names::rewardClose);
    ASSERT_TRUE(waitFor([&] { return countOf(4007) == 3 && scouts()[1]->txt_uses->text() == "2" && idle(); },
        "the scouts again"));
    EXPECT_EQ(scouts()[1]->txt_uses->text(), "2");

    // Back leads to the club-management hub.
    clickButton(signing::names::scoutBack);
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::manageFacade().started() && idle(); }, "the hub"));
    EXPECT_FALSE(module().started());
    EXPECT_EQ(module().frame()->parent(), nullptr);
}

TEST_F(ScoutRoads, DescriptionsGoByPositionAndAreAskedForUntilSomeCame)
{
    openScouts(R"("4007": {"sequence": [
        {"reply": {"result": 1, "body": {"qiutanList": [{"type": 1, "qiutanid": 1, "qiutanname": "甲", "itemnum": 0, "name": "1张"}], "messageList": []}}},
        {"reply": {"result": 1, "body": {"qiutanList": [
            {"type": 1, "qiutanid": 1, "qiutanname": "甲", "itemnum": 0, "name": "1张"},
            {"type": 2, "qiutanid": 2, "qiutanname": "乙", "itemnum": 2, "name": "2张"}],
            "messageList": [{"type": 1, "str": "一号"}, {"type": 3, "str": "三号"}, {"type": 2, "str": "二号"}]}}}]},
        "4008": {"reply": {"result": 2}})");
    EXPECT_TRUE(lastBodyOf(4007)["message"].toBoolean());
    // A scout with no uses left can still be sent: the server says "道具不足".
    EXPECT_EQ(scouts()[0]->txt_uses->text(), "0");
    send(0);
    EXPECT_TRUE(prompted("道具不足", Line::Start));
    EXPECT_EQ(popup().stage(), nullptr);
    // The empty list was no answer: the next ask still wants descriptions.
    FacadeCollection::closerFacade(FacadeCollection::qiuTanFacade().id());
    FacadeCollection::startFacade(FacadeCollection::qiuTanFacade().id());
    ASSERT_TRUE(
        waitFor([&] { return countOf(4007) == 2 && scouts().size() == 2 && idle(); }, "the scouts again"));
    EXPECT_TRUE(lastBodyOf(4007)["message"].toBoolean());
    EXPECT_EQ(scouts()[0]->txt_message->text(), "一号");
    // The second description is of another kind: the second scout has none.
    EXPECT_EQ(scouts()[1]->txt_message->text(), "");
}

TEST_F(ScoutRoads, EachClaimLogsItsOwnCardAndOnlyFiveAreLogged)
{
    // Six flips; the first claim's answer comes last; one answer names a card outside the list.
    // The first two answers go by the card claimed: the two claims may reach the server in either order.
    openScouts(R"("4007": {"handler": "scoutList"}, "4008": {"reply": )" + cards(0, 7) + R"(},
        "4009": [{"when": {"rewardid": 1}, "reply": )"
        + cards(1, 7, {1}) + R"(, "fault": {"kind": "delay", "ms": 300}},
            {"when": {"rewardid": 2}, "reply": )"
        + cards(2, 7, {1, 2}) + R"(}, {"sequence": [{"reply": )" + cards(3, 7, {1, 2, 3}) + R"(}, {"reply": )"
        + cards(4, 7, {1, 2, 3, 4}) + R"(}, {"reply": )" + cards(5, 7, {1, 2, 3, 4, 5}) + R"(}, {"reply": )"
        + cards(6, 7, {1, 2, 3, 4, 5, 6}) + "}]}]");
    send(1);
    turn(0);
    quickTap(rewards()[1]->pressArea.get());
    ASSERT_TRUE(waitFor([&] { return countOf(4009) == 2 && idle(); }, "both claims"));
    // The second claim's card logged first, then the first's.
    EXPECT_EQ(popup().txt_log[0]->text(),
        "3月7日:" + std::string(data::ClientData::shared().getItemByID("100001")->name) + "×2");
    EXPECT_EQ(popup().txt_log[1]->text(),
        "3月7日:" + std::string(data::ClientData::shared().getItemByID("100001")->name) + "×1");
    for (size_t card = 2; card < 6; ++card) {
        turn(card);
        ASSERT_TRUE(waitFor([&] { return countOf(4009) == card + 1 && idle(); }, "the claim"));
    }
    EXPECT_EQ(popup().txt_log[4]->text().rfind("3月7日:", 0), 0u);
    EXPECT_NE(popup().txt_log[4]->text(), "");
    EXPECT_EQ(popup().txt_num->text(), "6/7");
    // A turned card ignores presses.
    turn(0);
    settle();
    EXPECT_EQ(countOf(4009), 6u);
}

TEST_F(ScoutRoads, ACardOutsideTheListLogsNothingAndAFlipLimitReachedSendsNothing)
{
    openScouts(R"("4007": {"handler": "scoutList"}, "4008": {"sequence": [{"reply": )" + cards(0, 3) + R"(},
        {"reply": )"
        + cards(2, 2) + R"(}]}, "4009": {"reply": {"result": 1, "body": {"itemlist": [
            {"rewardid": 1, "itemid": 100001, "itemnum": 1, "itemstate": false}], "currtnum": 1, "maxnum": 3}}})");
    send(1);
    // Card 9 is claimed; the answer holds one card only: nothing is logged.
    turn(8);
    ASSERT_TRUE(waitFor([&] { return countOf(4009) == 1 && idle(); }, "the claim"));
    EXPECT_EQ(popup().txt_log[0]->text(), "");
    EXPECT_EQ(popup().txt_num->text(), "1/3");
    clickButton(signing::names::rewardClose);
    // Opened with every flip used: no press sends anything.
    ASSERT_TRUE(waitFor([&] { return countOf(4007) == 2 && idle(); }, "the scouts again"));
    send(1);
    turn(0);
    turn(1);
    settle();
    EXPECT_EQ(countOf(4009), 1u);
}

TEST_F(ScoutRoads, ASecondPressWhileAScoutIsOutSendsNothing)
{
    openScouts(R"("4007": {"handler": "scoutList"},
        "4008": {"reply": )"
        + cards(0, 1) + R"(, "fault": {"kind": "delay", "ms": 300}})");
    kit.click(scouts()[2]);
    quickTap(scouts()[2]);
    ASSERT_TRUE(waitFor([&] { return popup().stage() && idle(); }, "the pop-up"));
    EXPECT_EQ(countOf(4008), 1u);
}

TEST_F(ScoutRoads, ScreenshotsOfTheScoutsAndTheirCards)
{
    openScouts(kWorld);
    kit.stepFrames(2);
    shot("scouts.png");
    send(2);
    turn(0);
    ASSERT_TRUE(waitFor([&] { return countOf(4009) == 1 && idle(); }, "the claim"));
    turn(4);
    ASSERT_TRUE(waitFor([&] { return countOf(4009) == 2 && idle(); }, "the claim"));
    settle();
    kit.stepFrames(2);
    shot("scouts_rewards.png");
}

} // namespace
