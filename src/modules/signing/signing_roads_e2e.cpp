// The signing market end to end on the family test kit: the real client
// signed in on the web road, the market opened from the main screen's
// signing tile, its offers signed, refreshed and looked at, the premium-card
// exchange opened from its button, against the stand-in server.
#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "data/ClientData.h"
#include "modules/signing/KaPianDuiHuan.h"
#include "modules/signing/PlayersMessageFrame.h"
#include "modules/signing/SignElements.h"
#include "modules/signing/SignFacade.h"
#include "modules/signing/SignFrame.h"
#include "modules/signing/SignMed.h"
#include "modules/signing/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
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
using signing::SignElements;

std::string scenario(const std::string& rules)
{
    return e2e::webClubScenario(
        {R"("1027": {"handler": "squadList"}, "3050": {"handler": "shopList"})", rules});
}

// The demo world's own answers.
const std::string kWorld = R"("3020": {"handler": "signList"}, "3021": {"handler": "signPlayer"},
    "3090": {"handler": "exchangeList"}, "3091": {"handler": "exchangeCard"})";

// An offer of catalogue player ID at POSITION.
std::string offer(int id, int position = 1, int sponsor = 0)
{
    return R"({"playerId": )" + std::to_string(id) + R"(, "position": )" + std::to_string(position)
        + R"(, "complexscore": 85.25, "sponsor": )" + std::to_string(sponsor) + "}";
}

// A 3020 answer with OFFERS, counting down NEXT ms.
std::string offers(const std::vector<std::string>& list, int next = 600000, int gold = 10)
{
    std::string joined;
    for (const auto& one : list)
        joined += (joined.empty() ? "" : ",") + one;
    return R"({"result": 1, "body": {"freeRefreshNum": 2, "refreshGold": )" + std::to_string(gold)
        + R"(, "teamInfo": [2, 5, 6, 3, 25], "body": [)" + joined + R"(], "nextRefreshTime": )"
        + std::to_string(next) + "}}";
}

class SigningRoads : public e2e::FamilyTest {
protected:
    // Signs in and opens the market from the main screen's signing tile.
    void openMarket(const std::string& rules, bool record = true, bool drawnFirst = true)
    {
        start(scenario(rules), 0, 2, {"--openid=web-demo"});
        if (record) {
            wiring->context().calls.provide<shell::calls::TitleBar>(&title);
            wiring->context().calls.provide<shell::calls::RechargeGate>(&gate);
        }
        ASSERT_TRUE(waitForMainScreen());
        ASSERT_TRUE(kit.click(kit.findByName("qianyue")));
        ASSERT_TRUE(waitFor(
            [&] {
                return market().started() && screen().stage() && countOf(3020) >= 1
                    && (!drawnFirst || idle());
            },
            "the signing market"));
    }
    signing::SignFacade& market()
    {
        return dynamic_cast<signing::SignFacade&>(FacadeCollection::signFacade());
    }
    signing::SignFrame& screen() { return *market().frame(); }
    std::vector<SignElements*> rows() { return screen().rows(); }
    bool drawn() { return !rows().empty() && idle(); }
    void waitDrawn()
    {
        ASSERT_TRUE(waitFor([&] { return drawn(); }, "the offers"));
    }

    // A price button tapped as a player taps it: pressed and released in place.
    void tap(ui::Button& button)
    {
        kit.click(&button);
        kit.stepFrames(1);
    }
    std::string titleOf(std::string_view text)
    {
        auto* shown = anyBox(text);
        return shown && shown->txt_title ? shown->txt_title->text() : "";
    }
    // Signs the offer of ROW for money or gold: the price button, then OK.
    void sign(SignElements& row, bool gold = false)
    {
        const size_t before = countOf(3021);
        tap(gold ? *row.btn_yuanbao : *row.btn_fund);
        press("您确定签约该球员为球队效力吗？", "btn_ok");
        ASSERT_TRUE(waitFor([&] { return countOf(3021) > before && idle(); }, "the signing's answer"));
    }
    // The signing's animation pop-up is on show.
    bool signPlaying() { return kit.findByClass("AlertSWF") != nullptr; }
    // A tap on ROW's head.
    void pressHead(SignElements& row)
    {
        const auto at = row.localToGlobal({14 + 42, 14 + 48});
        kit.clickAt(at.x, at.y);
        kit.stepFrames(1);
    }
    // A price button's press and release in place, as a quick second tap would reach it.
    void quickTap(ui::Button& button)
    {
        platform::display::MouseEvent down(platform::display::MouseEvent::MOUSE_DOWN, 1, 1, true);
        button.dispatchEvent(down);
        platform::display::MouseEvent up(platform::display::MouseEvent::MOUSE_UP, 1, 1);
        button.dispatchEvent(up);
    }
    // The box showing TEXT with OK pressed as a quick second tap would reach
    // it, while another request's busy veil is up.
    void quickOk(std::string_view text)
    {
        auto* shown = anyBox(text);
        ASSERT_NE(shown, nullptr) << text;
        FamilyTest::quickTap(shown->btn_ok.get());
    }

    void refusedThenLed(int result, std::string_view text, std::string_view okLabel);

    TitleBarRecord title;
    RechargeGateRecord gate;
};

TEST_F(SigningRoads, TheTileOpensTheOffersWithTheSquadAndTheCountDown)
{
    openMarket(kWorld);
    waitDrawn();
    EXPECT_EQ(lastBodyOf(3020)["rmbRefresh"].toInt32(), 2);
    EXPECT_FALSE(lastBodyOf(3020).has("getlist"));
    EXPECT_EQ(title.captions.back(), "球员签约");
    ASSERT_EQ(rows().size(), 8u);
    EXPECT_EQ(screen().txt_total->text(), "16/25");
    EXPECT_EQ(screen().txt_free->text(), "今天可免费刷新球员的次数为3");
    EXPECT_TRUE(screen().txt_time->text().rfind("00:", 0) == 0) << screen().txt_time->text();
    EXPECT_TRUE(screen().btn_refresh->enable());
    const SignElements& first = *rows()[0];
    EXPECT_FALSE(first.txt_name->text().empty());
    EXPECT_TRUE(first.txt_score->text().rfind("评分:", 0) == 0);
    EXPECT_NE(first.txt_position->text().find("(LV"), std::string::npos);
    EXPECT_EQ(rows()[1]->y() - rows()[0]->y(), signing::SignFrame::kRowStep);

    // A second later the count-down shows one second less.
    const std::string before = screen().txt_time->text();
    kit.advanceMs(1500);
    EXPECT_NE(screen().txt_time->text(), before);

    // Back leads to the main screen and takes only the market's own view.
    clickButton(signing::names::back);
    ASSERT_TRUE(waitFor(
        [&] { return !market().started() && FacadeCollection::mainInterFaceFacade().started() && idle(); },
        "the main screen again"));
    EXPECT_EQ(screen().parent(), nullptr);
}

TEST_F(SigningRoads, ASigningStampsItsRowCountsThePlayerAndRefreshesTheTitle)
{
    openMarket(kWorld);
    waitDrawn();
    // The new club's 30 gold pays for the cheapest offer; its funds for none.
    SignElements* cheap = nullptr;
    for (auto* each : rows())
        if (!cheap || std::stoi(each->txt_yuanbao->text()) < std::stoi(cheap->txt_yuanbao->text()))
            cheap = each;
    ASSERT_NE(cheap, nullptr);
    ASSERT_LE(std::stoi(cheap->txt_yuanbao->text()), 30);
    sign(*rows()[2]);
    const char* noMoney = "您的资金不够签约该球员，您可以通过领取赞助费、建造设施和商城购买来获取资金";
    ASSERT_NE(anyBox(noMoney), nullptr);
    EXPECT_EQ(lastBodyOf(3021)["constactType"].toInt32(), 1);
    press(noMoney, "btn_cancel");
    const int updates = title.updates;
    const platform::Value asked = cheap->offer();
    sign(*cheap, true);
    EXPECT_EQ(lastBodyOf(3021)["playerId"].toString(), asked["playerId"].toString());
    EXPECT_EQ(lastBodyOf(3021)["constactType"].toInt32(), 2);
    EXPECT_TRUE(cheap->stamp->visible());
    EXPECT_EQ(screen().txt_total->text(), "17/25");
    EXPECT_EQ(title.updates, updates + 1);
    ASSERT_TRUE(waitFor([&] { return signPlaying(); }, "the signing animation"));
    ASSERT_TRUE(waitFor([&] { return !signPlaying(); }, "the signing animation's end"));
    // The row keeps its price buttons; signing the same player again is refused by the server.
    EXPECT_TRUE(cheap->btn_yuanbao->visible());
    EXPECT_TRUE(cheap->btn_yuanbao->enable());
    sign(*cheap, true);
    EXPECT_NE(anyBox("您已签约该球员，现在正效力于您的球队"), nullptr);
    EXPECT_EQ(titleOf("您已签约该球员，现在正效力于您的球队"), "提示");
}

TEST_F(SigningRoads, EveryRefusalOfASigningTellsItsOwnTextAndTitle)
{
    openMarket(R"("3020": {"reply": )" + offers({offer(200002), offer(200003)}) + R"(},
        "3021": {"sequence": [{"reply": {"result": 5}}, {"reply": {"result": 6}}, {"reply": {"result": 7}},
            {"reply": {"result": 8}}, {"reply": {"result": 9}}, {"reply": {"result": 10}},
            {"reply": {"result": 0}}]})");
    waitDrawn();
    const int updates = title.updates;
    struct Case {
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"您已签约该球员，现在正效力于您的球队", "提示"},
        {"数据错误,请重新登录游戏", "警告"},
        {"该球员不支持资金签约", "警告"},
        {"该球员不支持金币签约", "警告"},
        {"未知错误,请重新登录游戏", "警告"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sign(*rows()[0]);
        ASSERT_NE(anyBox(c.text), nullptr);
        EXPECT_EQ(titleOf(c.text), c.title);
        EXPECT_FALSE(rows()[0]->stamp->visible());
        press(c.text, "btn_ok");
    }
    // Results outside 1 to 9 show nothing.
    for (int i = 0; i < 2; ++i) {
        sign(*rows()[0]);
        EXPECT_EQ(kit.findByClass("ConfimAndCancelAlert"), nullptr);
        EXPECT_EQ(kit.findByClass("messageAlert"), nullptr);
    }
    EXPECT_EQ(title.updates, updates);
}

// A refusal of RESULT shows TEXT under "球员签约" with OK labelled OK_LABEL;
// Cancel stays in the market, OK leads on.
void SigningRoads::refusedThenLed(int result, std::string_view text, std::string_view okLabel)
{
    openMarket(R"("3020": {"reply": )" + offers({offer(200002)}) + R"(}, "3021": {"reply": {"result": )"
        + std::to_string(result) + "}}");
    waitDrawn();
    sign(*rows()[0]);
    ASSERT_NE(anyBox(text), nullptr);
    EXPECT_EQ(titleOf(text), "球员签约");
    EXPECT_EQ(anyBox(text)->btn_ok->label(), okLabel);
    press(text, "btn_cancel");
    settle();
    EXPECT_TRUE(market().started());
    EXPECT_TRUE(gate.opened.empty());
    sign(*rows()[0]);
    press(text, "btn_ok");
}

TEST_F(SigningRoads, ShortOfMoneyTheBoxLeadsToTheShop)
{
    refusedThenLed(
        2, "您的资金不够签约该球员，您可以通过领取赞助费、建造设施和商城购买来获取资金", "前往商城");
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::shopFacade().started() && idle(); }, "the shop"));
    EXPECT_FALSE(market().started());
    EXPECT_EQ(screen().parent(), nullptr);
}

TEST_F(SigningRoads, ShortOfGoldTheBoxOpensTheRechargeGateWithIosAdmittedAndNoFullNotice)
{
    refusedThenLed(3, "您的金币不足，签约失败，您可以通过充值获得金币", "前往充值");
    ASSERT_EQ(gate.opened.size(), 1u);
    EXPECT_EQ(gate.opened[0].first, shell::calls::AdmitIos::Yes);
    EXPECT_EQ(gate.opened[0].second, shell::calls::FullNotice::No);
    EXPECT_TRUE(market().started());
}

TEST_F(SigningRoads, AFullSquadTheBoxLeadsToTheSquadStartedDirectly)
{
    refusedThenLed(4, "您的球队已经无法签约更多球员，请将部分球员解约或扩展球员上限再来尝试", "前往阵容");
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::playersFacade().started() && idle(); }, "the squad"));
    EXPECT_FALSE(market().started());
    EXPECT_EQ(screen().parent(), nullptr);
    // Started directly: the last-module record still names the market.
    EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::signFacade());
}

TEST_F(SigningRoads, AConfirmationSignsTheOfferItAskedAboutAndARefillClosesIt)
{
    // The list renews itself two seconds after it came, with other players.
    openMarket(R"("3020": {"sequence": [{"reply": )" + offers({offer(200002), offer(200003)}, 2000)
        + R"(}, {"reply": )" + offers({offer(200010), offer(200011)}) + R"(}]},
        "3021": {"reply": {"result": 1, "body": {"map": {"teamInfo": [2, 5, 6, 4, 25]}}}})");
    waitDrawn();
    SignElements& row = *rows()[0];
    tap(*row.btn_fund);
    ASSERT_NE(anyBox("您确定签约该球员为球队效力吗？"), nullptr);
    kit.advanceMs(2000);
    ASSERT_TRUE(waitFor([&] { return countOf(3020) == 2 && idle(); }, "the renewed list"));
    EXPECT_EQ(lastBodyOf(3020)["getlist"].toInt32(), 1);
    EXPECT_EQ(lastBodyOf(3020)["rmbRefresh"].toInt32(), 2);
    EXPECT_EQ(row.offer()["playerId"].toInt32(), 200010);
    // The question about the player who left is gone: nothing can sign the row's new player by it.
    EXPECT_EQ(anyBox("您确定签约该球员为球队效力吗？"), nullptr);
    EXPECT_EQ(countOf(3021), 0u);

    // A question still open signs the offer it asked about, whatever the row shows meanwhile.
    tap(*row.btn_yuanbao);
    row.setValue(rows()[1]->offer());
    press("您确定签约该球员为球队效力吗？", "btn_ok");
    ASSERT_TRUE(waitFor([&] { return countOf(3021) == 1 && idle(); }, "the signing"));
    EXPECT_EQ(lastBodyOf(3021)["playerId"].toInt32(), 200010);
    EXPECT_EQ(lastBodyOf(3021)["constactType"].toInt32(), 2);
    // The row shows another offer now: the stamp is not that one's.
    EXPECT_FALSE(row.stamp->visible());
    EXPECT_EQ(screen().txt_total->text(), "17/25");
}

TEST_F(SigningRoads, TwoSigningsInFlightEachStampTheirOwnRow)
{
    // The first signing's answer comes last.
    openMarket(R"("3020": {"reply": )" + offers({offer(200002), offer(200003), offer(200004)}) + R"(},
        "3021": {"sequence": [{"reply": {"result": 1}, "fault": {"kind": "delay", "ms": 1500}},
            {"reply": {"result": 1}}]})");
    waitDrawn();
    tap(*rows()[0]->btn_fund);
    press("您确定签约该球员为球队效力吗？", "btn_ok");
    ASSERT_TRUE(waitFor([&] { return countOf(3021) == 1; }, "the first signing sent"));
    // The second row signed by quick taps under the first's busy veil.
    quickTap(*rows()[1]->btn_fund);
    quickOk("您确定签约该球员为球队效力吗？");
    ASSERT_TRUE(waitFor([&] { return countOf(3021) == 2; }, "both signings sent"));
    // While its signing is out, a row's price button is off, and its event sends nothing more.
    SignElements* first = rows()[0];
    EXPECT_FALSE(first->btn_fund->enable());
    signing::OfferEvent again(shell::SignEvent::FUNDCLICK, first->offer(),
        std::static_pointer_cast<SignElements>(first->shared_from_this()), signing::PayWith::Money);
    screen().fix->dispatchEvent(again);
    ASSERT_TRUE(waitFor(
        [&] { return rows()[0]->stamp->visible() && rows()[1]->stamp->visible() && idle(); }, "both stamps"));
    EXPECT_FALSE(rows()[2]->stamp->visible());
    EXPECT_TRUE(first->btn_fund->enable());
    EXPECT_EQ(countOf(3021), 2u);
}

TEST_F(SigningRoads, ThePaidRefreshWaitsForItsPriceAndItsOwnAnswerTellsIt)
{
    // The opening's list is slow; the paid one slower than the count-down's.
    openMarket(R"("3020": {"sequence": [{"reply": )" + offers({offer(200002)}, 2000, 15)
            + R"(, "fault": {"kind": "delay", "ms": 300}},
        {"reply": )"
            + offers({offer(200003)}, 600000, 15) + R"(, "fault": {"kind": "delay", "ms": 600}}, {"reply": )"
            + offers({offer(200004)}) + "}]}",
        true, false);
    // Before the first answer there is no price: the refresh stays off.
    EXPECT_FALSE(screen().btn_refresh->enable());
    waitDrawn();
    ASSERT_TRUE(screen().btn_refresh->enable());
    const int updates = title.updates;
    clickButton(signing::names::refresh);
    ASSERT_NE(anyBox("您确定花费15金币刷新球员吗？"), nullptr);
    EXPECT_EQ(titleOf("您确定花费15金币刷新球员吗？"), "球员签约");
    press("您确定花费15金币刷新球员吗？", "btn_ok");
    ASSERT_TRUE(waitFor([&] { return countOf(3020) == 2; }, "the paid refresh"));
    EXPECT_EQ(lastBodyOf(3020)["getlist"].toInt32(), 1);
    EXPECT_EQ(lastBodyOf(3020)["rmbRefresh"].toInt32(), 1);
    // Out: the button is off.
    EXPECT_FALSE(screen().btn_refresh->enable());
    // The count-down ends while the paid refresh is out: it asks too.
    kit.advanceMs(2000);
    ASSERT_TRUE(waitFor([&] { return countOf(3020) == 3; }, "the count-down's list"));
    EXPECT_EQ(lastBodyOf(3020)["rmbRefresh"].toInt32(), 2);
    // The paid answer still says it worked and refreshes the title bar; only the newest list is drawn.
    ASSERT_TRUE(waitFor([&] { return prompted("刷新成功", Line::Start) && idle(); }, "the paid answer"));
    EXPECT_EQ(title.updates, updates + 1);
    ASSERT_TRUE(
        waitFor([&] { return rows()[0]->offer()["playerId"].toInt32() == 200004; }, "the newest list"));
    EXPECT_TRUE(screen().btn_refresh->enable());
}

TEST_F(SigningRoads, ARefreshShortOfGoldOffersTheGateAndLeavesTheScreen)
{
    openMarket(R"("3020": {"sequence": [{"reply": )" + offers({offer(200002)})
        + R"(}, {"reply": {"result": 1, "body": 2}}]})");
    waitDrawn();
    const int updates = title.updates;
    clickButton(signing::names::refresh);
    press("您确定花费10金币刷新球员吗？", "btn_ok");
    ASSERT_TRUE(waitFor([&] { return countOf(3020) == 2 && idle(); }, "the refusal"));
    const char* text = "您的金币不足，不能完成本次刷新。充值可以获得金币";
    ASSERT_NE(anyBox(text), nullptr);
    EXPECT_EQ(titleOf(text), "提示");
    EXPECT_EQ(anyBox(text)->btn_ok->label(), "前往充值");
    EXPECT_EQ(rows()[0]->offer()["playerId"].toInt32(), 200002);
    EXPECT_EQ(screen().txt_total->text(), "16/25");
    EXPECT_FALSE(prompted("刷新成功", Line::Start));
    press(text, "btn_ok");
    ASSERT_EQ(gate.opened.size(), 1u);
    EXPECT_EQ(gate.opened[0].first, shell::calls::AdmitIos::Yes);
    EXPECT_EQ(title.updates, updates);
}

TEST_F(SigningRoads, OffersAreReadSafelyAndTheFirstFiftyFiveShown)
{
    std::vector<std::string> many;
    for (int i = 0; i < 60; ++i)
        many.push_back(offer(200002 + i, i % 14 + 1));
    // Positions outside 1 to 14 show no level; a player the table lacks is left out.
    many.insert(many.begin(), {offer(200100, 15), offer(200101, 0), offer(200102, 99), offer(999999, 3)});
    openMarket(R"("3020": {"reply": )" + offers(many) + "}");
    waitDrawn();
    ASSERT_EQ(rows().size(), 55u);
    EXPECT_EQ(rows()[0]->offer()["playerId"].toInt32(), 200100);
    EXPECT_EQ(rows()[0]->txt_position->text(), "替补");
    EXPECT_EQ(rows()[1]->txt_position->text(), "");
    EXPECT_EQ(rows()[2]->txt_position->text(), "");
    EXPECT_EQ(rows()[3]->offer()["playerId"].toInt32(), 200002);
    EXPECT_EQ(rows()[3]->txt_position->text().find("前锋(LV"), 0u);
}

TEST_F(SigningRoads, TheSignedStampFollowsEachOfferTheRowShows)
{
    openMarket(R"("3020": {"sequence": [{"reply": )" + offers({offer(200002, 1, 1)}) + R"(},
        {"reply": )"
        + offers({offer(200003), offer(200004, 2, 1)}) + R"(}]})");
    waitDrawn();
    EXPECT_TRUE(rows()[0]->stamp->visible());
    EXPECT_TRUE(rows()[0]->btn_fund->visible());
    EXPECT_TRUE(rows()[0]->btn_yuanbao->visible());
    EXPECT_EQ(rows()[0]->txt_yuanbao->text().find_first_not_of("0123456789"), std::string::npos);
    EXPECT_NE(rows()[0]->txt_fund->text().find("€"), std::string::npos);
    // The next list: the row's new offer has no stamp, the one after has.
    clickButton(signing::names::refresh);
    press("您确定花费10金币刷新球员吗？", "btn_ok");
    ASSERT_TRUE(waitFor([&] { return countOf(3020) == 2 && idle(); }, "the next list"));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_FALSE(rows()[0]->stamp->visible());
    EXPECT_TRUE(rows()[1]->stamp->visible());
}

TEST_F(SigningRoads, APriceButtonActsOnATapNotOnADrag)
{
    openMarket(R"("3020": {"reply": )" + offers({offer(200002)}) + "}");
    waitDrawn();
    ui::Button& button = *rows()[0]->btn_fund;
    const auto centre = platform::testkit::ScreenKit::centreOf(button);
    // Dragged 10 px: nothing.
    kit.pressAt(centre.x, centre.y - 5);
    kit.moveTo(centre.x, centre.y + 5);
    kit.releaseAt(centre.x, centre.y + 5);
    kit.stepFrames(1);
    EXPECT_EQ(anyBox("您确定签约该球员为球队效力吗？"), nullptr);
    // Moved less than 10 px: the question.
    kit.pressAt(centre.x, centre.y - 4);
    kit.releaseAt(centre.x, centre.y + 4);
    kit.stepFrames(1);
    EXPECT_NE(anyBox("您确定签约该球员为球队效力吗？"), nullptr);
}

TEST_F(SigningRoads, TheHeadOrTheNameOpensThePlayersInformation)
{
    openMarket(R"("3020": {"reply": )" + offers({offer(200002, 13)}) + "}");
    waitDrawn();
    SignElements& row = *rows()[0];
    pressHead(row);
    auto& info = *market().med()->info();
    ASSERT_NE(info.stage(), nullptr);
    const data::Playernature* player = data::ClientData::shared().getPlayerNatureByID("200002", {0, 0});
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(info.txt_name->text(), std::string(player->name));
    EXPECT_EQ(info.txt_score->text(), "85.3");
    EXPECT_DOUBLE_EQ(info.bars[0]->width(), player->hit / 255.0 * 167);
    EXPECT_EQ(info.levels[13]->text(), "  Lv. " + std::to_string(player->GKlv));
    EXPECT_EQ(info.levels[0]->text(), "  Lv. " + std::to_string(player->STlv));
    clickButton(signing::names::infoClose);
    EXPECT_EQ(info.stage(), nullptr);
    EXPECT_NE(screen().stage(), nullptr);
}

class ExchangeRoads : public SigningRoads {
protected:
    // Opens the market with RULES and the exchange from its button.
    void openExchange(const std::string& rules)
    {
        openMarket(R"("3020": {"reply": )" + offers({offer(200002)}) + "}, " + rules);
        waitDrawn();
        clickButton(signing::names::exchange);
        ASSERT_TRUE(waitFor([&] { return popup().stage() && countOf(3090) >= 1 && idle(); }, "the exchange"));
    }
    signing::KaPianDuiHuanFrame& popup() { return *market().exchangeFrame(); }
    std::vector<signing::KaPianItems*> tiles() { return popup().tiles(); }
    // Presses "兑换" on TILE and, when the question comes, OK.
    void exchange(signing::KaPianItems& tile, bool confirm = true)
    {
        kit.click(tile.btn_duihuan.get());
        kit.stepFrames(1);
        if (!confirm)
            return;
        const std::string question = "您确定兑换" + tile.txt_name->text();
        ASSERT_NE(anyBox(question), nullptr);
        EXPECT_EQ(titleOf(question), "提示");
        press(question, "btn_ok");
    }
};

// The cards: 400001 with its ordinary version held, 400002 without, 400003 owned.
const std::string kCards = R"("3090": {"reply": {"result": 1, "body": {"kaPianMax": 5600, "playerMaxId": 0,
    "baseBeans": [{"playerId": 400001, "convertPlayer": false, "youmeiyou": true},
                  {"playerId": 400002, "convertPlayer": false, "youmeiyou": false},
                  {"playerId": 400003, "convertPlayer": true, "youmeiyou": false}]}}})";

TEST_F(ExchangeRoads, TheDemoWorldsCardsAskMoreFragmentsThanTheClubHolds)
{
    openExchange(kWorld);
    EXPECT_TRUE(lastBodyOf(3090).isObject());
    ASSERT_EQ(tiles().size(), 6u);
    EXPECT_EQ(popup().txt_suipian->text(), "2600");
    EXPECT_EQ(tiles()[0]->txt_name->text(), "Rallow桑鲁");
    EXPECT_EQ(tiles()[0]->txt_cost->text(), "3000");
    EXPECT_EQ(tiles()[0]->txt_position->text(), "门将Lv.20");
    EXPECT_EQ(tiles()[0]->stars->numChildren(), 5);
    EXPECT_TRUE(tiles()[0]->border->playing());
    exchange(*tiles()[0], false);
    EXPECT_TRUE(prompted("您的Rallow碎片不够", Line::Start));
    EXPECT_EQ(countOf(3091), 0u);
    // Closed: the borders stop on their first frame.
    clickButton(signing::names::exchangeClose);
    EXPECT_EQ(popup().stage(), nullptr);
    EXPECT_FALSE(tiles()[0]->border->playing());
}

TEST_F(ExchangeRoads, AnExchangeTakesItsCostAndDisablesItsOwnTile)
{
    openExchange(
        kCards + R"(, "3091": {"reply": {"result": 1, "body": {"desc": "兑换成功", "itemNum": 3100}}})");
    ASSERT_EQ(tiles().size(), 3u);
    EXPECT_EQ(tiles()[0]->txt_cost->text(), "2500");
    EXPECT_EQ(tiles()[1]->txt_cost->text(), "3000");
    EXPECT_FALSE(tiles()[2]->btn_duihuan->enable());
    exchange(*tiles()[0]);
    ASSERT_TRUE(waitFor([&] { return countOf(3091) == 1 && idle(); }, "the exchange"));
    EXPECT_EQ(lastBodyOf(3091)["playerid"].toString(), "400001");
    EXPECT_TRUE(prompted("兑换成功", Line::Start));
    EXPECT_FALSE(tiles()[0]->btn_duihuan->enable());
    EXPECT_TRUE(tiles()[1]->btn_duihuan->enable());
    EXPECT_EQ(popup().txt_suipian->text(), "3100");
    // What is left covers the next card; after it, 3100 still read as held by the check.
    EXPECT_EQ(market().exchangeMed()->fragments(), 3100);
}

TEST_F(ExchangeRoads, TheClientRefusesWhatItCanSeeBeforeAsking)
{
    // A full squad, 2600 fragments: the card whose ordinary version is held still goes.
    openExchange(R"("3090": {"reply": {"result": 1, "body": {"kaPianMax": 2600, "playerMaxId": 1,
        "baseBeans": [{"playerId": 400001, "convertPlayer": false, "youmeiyou": true},
                      {"playerId": 400002, "convertPlayer": false, "youmeiyou": false},
                      {"playerId": 400003, "convertPlayer": true, "youmeiyou": true}]}}},
        "3091": {"reply": {"result": 2, "body": 4}})");
    exchange(*tiles()[1], false);
    EXPECT_TRUE(
        prompted("您的球队已经无法签约更多球员，请将部分球员解约或扩展球员上限再来尝试", Line::Start));
    // An owned card's button is off; pressed anyway, the client answers without asking.
    tiles()[2]->btn_duihuan->setEnable(true);
    exchange(*tiles()[2], false);
    EXPECT_TRUE(prompted("您已签约该球员，现在正效力于您的球队", Line::Start));
    EXPECT_EQ(countOf(3091), 0u);
    // Code 4 comes only from the server.
    exchange(*tiles()[0]);
    ASSERT_TRUE(waitFor([&] { return countOf(3091) == 1 && idle(); }, "the refusal"));
    EXPECT_TRUE(prompted("当前球员相对应的低品质的球员在阵上或替补中,不能签约", Line::Start));
    EXPECT_TRUE(tiles()[0]->btn_duihuan->enable());
    EXPECT_EQ(popup().txt_suipian->text(), "2600");
}

TEST_F(ExchangeRoads, EveryRefusalCodeFloatsItsMessage)
{
    std::string sequence;
    for (int code = 1; code <= 10; ++code)
        sequence += (code > 1 ? "," : "") + std::string(R"({"reply": {"result": 2, "body": )")
            + std::to_string(code) + "}}";
    openExchange(kCards + R"(, "3091": {"sequence": [)" + sequence + "]}");
    const char* messages[] = {"Rallow球员基础数据错误", "用户球员信息错误", "前台参数错误,Rallow球员没有找到",
        "当前球员相对应的低品质的球员在阵上或替补中,不能签约", "兑换失败,联系GM",
        "您的球队已经无法签约更多球员，请将部分球员解约或扩展球员上限再来尝试", "您的Rallow碎片不够",
        "使用Rallow碎片失败", "您已签约该球员，现在正效力于您的球队"};
    for (int code = 1; code <= 10; ++code) {
        SCOPED_TRACE(code);
        const size_t lines = ui::PromptText::shared() ? ui::PromptText::shared()->lines().size() : 0;
        exchange(*tiles()[1]);
        ASSERT_TRUE(waitFor([&] { return countOf(3091) == size_t(code) && idle(); }, "the refusal"));
        if (code <= 9)
            EXPECT_TRUE(prompted(messages[code - 1], Line::Start));
        else
            EXPECT_EQ(ui::PromptText::shared() ? ui::PromptText::shared()->lines().size() : 0, lines);
        EXPECT_TRUE(tiles()[1]->btn_duihuan->enable());
    }
    EXPECT_EQ(popup().txt_suipian->text(), "5600");
}

TEST_F(ExchangeRoads, TwoExchangesInFlightEachDisableTheirOwnTile)
{
    openExchange(kCards + R"(, "3091": {"sequence": [
        {"reply": {"result": 1, "body": {"desc": "兑换成功", "itemNum": 3100}}, "fault": {"kind": "delay", "ms": 400}},
        {"reply": {"result": 1, "body": {"desc": "兑换成功", "itemNum": 100}}}]})");
    exchange(*tiles()[0]);
    ASSERT_TRUE(waitFor([&] { return countOf(3091) == 1; }, "the first exchange sent"));
    // The second by quick taps under the first's busy veil.
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    tiles()[1]->btn_duihuan->dispatchEvent(click);
    quickOk("您确定兑换Rallow富塞");
    ASSERT_TRUE(waitFor([&] { return countOf(3091) == 2; }, "both exchanges sent"));
    // While out, the tile's button is off.
    EXPECT_FALSE(tiles()[0]->btn_duihuan->enable());
    ASSERT_TRUE(waitFor([&] { return idle() && prompted("兑换成功", Line::Start); }, "both answers"));
    settle();
    ASSERT_TRUE(waitFor([&] { return idle(); }, "both answers"));
    EXPECT_FALSE(tiles()[0]->btn_duihuan->enable());
    EXPECT_FALSE(tiles()[1]->btn_duihuan->enable());
    EXPECT_EQ(countOf(3091), 2u);
}

TEST_F(SigningRoads, ScreenshotsOfTheMarketThePopUpAndTheExchange)
{
    // As a player sees them: the real title bar, the heads and flags arrived.
    openMarket(kWorld, false);
    waitDrawn();
    const auto pictured = [&] {
        for (auto* row : rows())
            if (!row->head->bitmapData() || !row->flag->bitmapData())
                return false;
        return idle();
    };
    ASSERT_TRUE(waitFor(pictured, "the heads and flags"));
    kit.stepFrames(2);
    shot("signing_market.png");
    tap(*rows()[0]->btn_yuanbao);
    kit.stepFrames(2);
    shot("signing_confirm.png");
    press("您确定签约该球员为球队效力吗？", "btn_ok");
    ASSERT_TRUE(waitFor([&] { return countOf(3021) == 1 && idle(); }, "the signing"));
    ASSERT_TRUE(waitFor([&] { return signPlaying(); }, "the signing animation"));
    ASSERT_TRUE(waitFor([&] { return !signPlaying(); }, "the signing animation's end"));
    kit.stepFrames(2);
    shot("signing_signed.png");
    pressHead(*rows()[1]);
    auto& info = *market().med()->info();
    ASSERT_NE(info.stage(), nullptr);
    ASSERT_TRUE(waitFor([&] { return info.head->bitmapData() && idle(); }, "the pop-up's head"));
    kit.stepFrames(2);
    shot("signing_player_info.png");
    clickButton(signing::names::infoClose);
    clickButton(signing::names::exchange);
    auto& popup = *market().exchangeFrame();
    ASSERT_TRUE(waitFor([&] { return popup.stage() && countOf(3090) == 1 && idle(); }, "the exchange"));
    ASSERT_TRUE(waitFor(
        [&] {
            for (auto* tile : popup.tiles())
                if (!tile->head->bitmapData())
                    return false;
            return idle();
        },
        "the cards' heads"));
    kit.stepFrames(2);
    shot("signing_exchange.png");
}

} // namespace
