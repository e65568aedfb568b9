// The recharge family's roads end to end on the family test kit: the real
// client signed in against the stand-in server's demo world; the recharge
// screen opened by the recharge gate, its offers, the confirm box, the buy
// on each channel edition with its refusals and hand-off payloads, the
// channel host's outcomes and the order query five seconds later (also
// after the screen closed); the Jexa edition's purchase through the channel
// host over the fake channel SDK; the first-charge reward and the VIP
// levels with their gifts.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/recharge/ChongZhiFacade.h"
#include "modules/recharge/ChongZhiMed.h"
#include "modules/recharge/ShouChongFacade.h"
#include "modules/recharge/ShouChongMed.h"
#include "modules/recharge/VipFacade.h"
#include "modules/recharge/VipMed.h"
#include "modules/recharge/names.h"
#include "modules/tutorial/names.h"
#include "platform/device/ChannelSdk.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/AlertSWF.h"
#include "ui/components/Button.h"
#include "ui/kit/ModuleContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::Value;
using recharge::ChongZhiElements;
using shell::FacadeCollection;
using shell::GameConfig;

// VALUE written compactly as JSON (members in their order), to compare.
std::string json(const Value& value)
{
    // Text goes in as it is, with no escaping, so expected strings have to be written the same
    // way.
    if (value.isString())
        return "\"" + value.asString() + "\"";
    if (value.isNumber())
        return recharge::numberText(value.toNumber());
    if (value.isBoolean())
        return value.asBoolean() ? "true" : "false";
    // An empty out marks the first element, which gets no comma. This works because the JSON of a
    // value is never empty: even an empty string yields two quotes.
    std::string out;
    if (value.isArray()) {
        for (const Value& element : value.elements())
            out += (out.empty() ? "" : ",") + json(element);
        return "[" + out + "]";
    }
    if (value.isObject()) {
        for (const std::string& key : value.keys())
            out += (out.empty() ? "\"" : ",\"") + key + "\":" + json(value[key]);
        return "{" + out + "}";
    }
    // Anything that matched no kind above ends up here.
    return "null";
}

// Fixture for the recharge tests. It opens screens through the real buttons, finds and presses
// boxes by their text, and records what the client hands to the channel. The opening helpers wait
// until no call is out, so that a test can count requests from a steady point.
class RechargeRoads : public e2e::FamilyTest {
protected:
    void SetUp() override
    {
        FamilyTest::SetUp();
        // Keeps each payload as compact JSON, so a test compares the order and the types of its
        // members in one string.
        m_buyEar = shell::EventBus::addEvent(
            "PelagoBuy", [this](shell::BaseEvent& event) { handedOff.push_back(json(event.data())); });
    }
    void TearDown() override
    {
        // The listener captures this, so its token is given up before the base fixture goes down.
        m_buyEar.reset();
        FamilyTest::TearDown();
    }

    // The demo world's web club at its main screen.
    void signInWeb(const std::string& requests = "{}")
    {
        start(e2e::demoScenario(requests), 0, 0, {"--openid=web-demo"});
        // Waits for idle as well as for the screen; a sign-in call still out could upset the
        // counts that follow.
        ASSERT_TRUE(waitFor(
            [&] {
                return FacadeCollection::mainInterFaceFacade().started() && kit.findByName("vip") && idle();
            },
            "the main screen"));
    }
    // The recharge screen through the title bar's gate (payments closed on the web).
    void openRecharge()
    {
        // With 1 the gate leads to the recharge screen. With 0 on the web the page's own dialog
        // opens instead, as the VIP page test shows.
        GameConfig::shoufei = 1;
        clickButton("btn_chongzhi");
        ASSERT_TRUE(waitFor([&] { return screen() && screen()->stage() && !rows().empty() && idle(); },
            "the recharge screen"));
    }
    // The cast to a reference throws if another facade type stands under this name.
    recharge::ChongZhiFacade& facade()
    {
        return dynamic_cast<recharge::ChongZhiFacade&>(FacadeCollection::chongzhi());
    }
    // Null until the facade is first initialized, so wait conditions can poll it before the screen
    // was ever opened. After a close it still returns the frame, with a null stage.
    recharge::ChongZhiFrame* screen()
    {
        return FacadeCollection::chongzhi().initialized() ? facade().screen().get() : nullptr;
    }
    // Collected afresh on every call and borrowed from the screen; an index is good only as long
    // as the rows are not replaced.
    std::vector<ChongZhiElements*> rows()
    {
        return screen() ? screen()->rows() : std::vector<ChongZhiElements*> {};
    }
    // The topmost box on the pop-up layer that shows TEXT, or null.
    ui::Alert* topBox(std::string_view text)
    {
        const auto& layer = shell::Application::interese()->popupManager().popUpLayer();
        // Walks from the last child down, because the last one lies on top.
        for (int i = layer->numChildren() - 1; i >= 0; --i) {
            auto* alert = dynamic_cast<ui::Alert*>(layer->getChildAt(i));
            if (alert && shows(*alert, text))
                return alert;
        }
        return nullptr;
    }
    // Searches depth first and compares the whole text of a field, so part of a sentence does not
    // match.
    static bool shows(const platform::display::DisplayObjectContainer& node, std::string_view text)
    {
        for (int i = 0; i < node.numChildren(); ++i) {
            auto* child = node.getChildAt(i);
            if (auto* field = dynamic_cast<platform::display::TextField*>(child);
                field && field->text() == text)
                return true;
            if (auto* inner = dynamic_cast<platform::display::DisplayObjectContainer*>(child);
                inner && shows(*inner, text))
                return true;
        }
        return false;
    }
    // Lets the title bar's rise animations (a recharge's gold) end.
    static bool animating(const platform::display::DisplayObjectContainer& node)
    {
        for (int i = 0; i < node.numChildren(); ++i) {
            auto* child = node.getChildAt(i);
            // One such node anywhere below counts as an animation still running.
            if (dynamic_cast<ui::AlertSWF*>(child))
                return true;
            if (auto* inner = dynamic_cast<platform::display::DisplayObjectContainer*>(child);
                inner && animating(*inner))
                return true;
        }
        return false;
    }
    void letAnimationsEnd()
    {
        // At most 20 rounds, so an animation that never ends fails the expectation below instead
        // of hanging the test.
        for (int i = 0; i < 20 && animating(kit.stage()); ++i)
            settle();
        EXPECT_FALSE(animating(kit.stage()));
    }
    // Taps TARGET once no animation pop-up stands over the screen (one that
    // a reply starts may arrive while the test waits for something else).
    void tap(platform::display::DisplayObject* target)
    {
        letAnimationsEnd();
        kit.click(target);
    }
    void press(std::string_view text, std::string_view button)
    {
        // Prefers the topmost box: when two boxes with the same text are stacked, that is the one
        // a tap can reach. anyBox is the fallback when the pop-up layer has no match.
        auto* shown = topBox(text) ? topBox(text) : anyBox(text);
        ASSERT_NE(shown, nullptr) << text;
        tap(shown->getChildByName(button));
        kit.stepFrames(1);
    }
    // Buys ROW's offer through its confirm box.
    void buy(size_t row)
    {
        // Checked before the click, since rows() is indexed without a bounds check below.
        ASSERT_LT(row, rows().size());
        kit.click(rows()[row]->btn_buy.get());
        kit.stepFrames(1);
        // Rebuilds the question from the row's current entry, so the box is found even after a
        // test has changed the price.
        press(recharge::ChongZhiMed::confirmText(recharge::Offer::from(rowEntry(row))), "btn_ok");
        // Waits for the road as well: a purchase that sends nothing leaves no call to wait for,
        // and one that does is over only when busy() clears.
        ASSERT_TRUE(waitFor([&] { return idle() && !facade().road().busy(); }, "the buy's answer"));
    }
    // Does not check the index; row must be below rows().size().
    Value rowEntry(size_t row) { return rows()[row]->entry(); }
    // Bodies come in the order the calls were made, which lets a test compare a whole sequence.
    std::vector<std::string> bodiesOf(uint32_t code) const
    {
        std::vector<std::string> out;
        for (const auto& call : server->requests().gatewayCalls())
            if (call.processCode == code)
                out.push_back(json(call.envelope["body"]));
        return out;
    }
    // Plays the channel host: it sends the event that carries an outcome, with the code under both
    // "name" and "code", then steps one frame for the client to react.
    void status(const std::string& code, const std::string& level)
    {
        Value data = Value::object();
        data.set("name", code);
        data.set("code", code);
        data.set("level", level);
        shell::EventBus::dispatchEvent("AneDis", data);
        kit.stepFrames(1);
    }
    void shoot(const char* name)
    {
        kit.stepFrames(2);
        shot(name);
    }
    void closeBox(std::string_view text)
    {
        // Does nothing when no box shows the text, so it proves nothing by itself; callers check
        // for the box first where it matters.
        if (anyBox(text))
            press(text, "btn_ok");
    }

    // One entry per event, in order of arrival. Tests that loop over channels clear it between
    // cases.
    std::vector<std::string> handedOff;

private:
    // Holds the subscription made in SetUp for the length of one test.
    platform::ListenerToken m_buyEar;
};

// Opens the screen from the title bar and checks the offers, the confirm box and closing. Both
// answers to the box are tried: cancel takes it away, and "是" on the web sends no order and hands
// nothing over.
TEST_F(RechargeRoads, TheGateOpensTheOffersOverTheScreenBeneathAndTheWebBuysNothingHere)
{
    signInWeb();
    openRecharge();
    // 2005 is the request for the offers; one opening asks once.
    EXPECT_EQ(countOf(2005), 1u);
    ASSERT_EQ(rows().size(), 6u);
    EXPECT_EQ(rows()[0]->txt_jinbi->text(), "100金币");
    EXPECT_EQ(rows()[0]->txt_ewai->text(), "--");
    EXPECT_EQ(rows()[1]->txt_ewai->text(), "30");
    EXPECT_EQ(rows()[0]->btn_buy->label(), "10元");
    EXPECT_EQ(rows()[1]->y() - rows()[0]->y(), recharge::ChongZhiFrame::kRowStep);
    // The main screen stays beneath.
    EXPECT_TRUE(FacadeCollection::mainInterFaceFacade().started());
    shoot("recharge_offers.png");

    kit.click(rows()[2]->btn_buy.get());
    kit.stepFrames(1);
    ASSERT_NE(anyBox("确认以50元购买500金币么"), nullptr);
    EXPECT_TRUE(shows(*anyBox("确认以50元购买500金币么"), "提示"));
    EXPECT_EQ(anyBox("确认以50元购买500金币么")->btn_ok->label(), "是");
    shoot("recharge_confirm.png");
    press("确认以50元购买500金币么", "btn_cancel");
    EXPECT_EQ(anyBox("确认以50元购买500金币么"), nullptr);
    // On the web the page's dialog buys; "是" here sends nothing.
    buy(2);
    // Lets time pass before counting, so that a late order would still be caught.
    kit.advanceMs(100);
    EXPECT_EQ(countOf(2006), 0u);
    EXPECT_TRUE(handedOff.empty());

    clickButton(recharge::names::close);
    ASSERT_TRUE(waitFor([&] { return !FacadeCollection::chongzhi().started() && idle(); }, "closed"));
    // The frame object outlives the closing; it has merely left the stage.
    EXPECT_EQ(screen()->stage(), nullptr);
    EXPECT_TRUE(FacadeCollection::mainInterFaceFacade().started());
}

// Scripts three answers to the offer request: eight offers, an empty list and a body without a
// list. Offer i costs 6i and gives 60i gold, so the last of the six rows shown, i = 6, reads 360.
// Both later openings must show no row of the first.
TEST_F(RechargeRoads, TheOfferListShowsSixAtMostAndEachOpeningStartsEmpty)
{
    Value list = Value::array();
    for (int i = 1; i <= 8; ++i) {
        Value offer = Value::object();
        offer.set("id", i);
        offer.set("rmb", i * 6);
        offer.set("desc", "元");
        offer.set("jinbi", i * 60);
        // Only the second offer has a bonus, which ties the 500 checked below to row index 1.
        offer.set("ewai", i == 2 ? 500 : 0);
        list.push(offer);
    }
    Value eight = Value::object();
    eight.set("result", 1);
    Value body = Value::object();
    body.set("list", list);
    eight.set("body", body);
    // The sequence is used up one answer per opening, so the order here must match the order of
    // the openings below.
    signInWeb(R"({"2005": {"sequence": [{"reply": )" + json(eight)
        + R"(}, {"reply": {"result": 1, "body": {"list": []}}}, {"reply": {"result": 1, "body": {}}}]}})");
    openRecharge();
    ASSERT_EQ(rows().size(), 6u);
    EXPECT_EQ(rows()[1]->txt_ewai->text(), "500");
    EXPECT_EQ(rows()[5]->txt_jinbi->text(), "360金币");

    // An empty list empties the rows; an answer without a list leaves them.
    const auto reopen = [&] {
        // Closing takes the facade's name with "_id" added.
        FacadeCollection::closerFacade("chongzhi_id");
        kit.stepFrames(1);
        clickButton("btn_chongzhi");
        ASSERT_TRUE(waitFor([&] { return screen()->stage() && idle(); }, "the screen again"));
    };
    reopen();
    EXPECT_TRUE(rows().empty());
    reopen();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(countOf(2005), 3u);
}

// Buys the same offer once per channel and compares the code sent with the order and the exact
// payload handed over. It ends with the settings that must send no order at all.
TEST_F(RechargeRoads, TheBuyOnEachChannelCarriesItsCodeAndHandsTheChannelItsPayload)
{
    const std::string handOff
        = R"({"payid": "p-9", "serverid": "s1", "accessToken": "tok", "ostremUserId": "u5",
        "url": "https://pay.example/n", "appUserName": "网页队"})";
    std::string steps;
    // Each reply's result is the number of the channel that will ask for it. The cases below run
    // in this order, so a new channel has to be put at the same place in both lists.
    for (int channel : {4, 5, 7, 8, 9, 10, 11})
        steps += std::string(steps.empty() ? "" : ", ") + R"({"reply": {"result": )" + std::to_string(channel)
            + R"(, "body": )" + handOff + "}}";
    signInWeb(R"({"2006": {"sequence": [)" + steps + "]}}");
    openRecharge();
    const std::string uuid = shell::UserConfig::obj["uuid"].toString();
    ASSERT_FALSE(uuid.empty());
    // The Quon price: 19.9 x 100 is not a whole number in floating point.
    Value offer = rowEntry(0);
    // In doubles 19.9 * 100 falls just short of 1990, so cutting off the fraction would give 1989.
    // Channel 11's payload expects 1990, which makes this case catch missing rounding.
    offer.set("rmb", 19.9);
    rows()[0]->setValue(offer);
    struct Case {
        int terrace;
        const char* spid;
        const char* payload;
    };
    // Built at run time because it contains the signed-in club's uuid. The table below keeps its
    // c_str(), so this string must stay alive and unchanged until the loop ends.
    const std::string vantor = R"(["tok","u5",19.9,10,"金币",1,"https://pay.example/n","Torvane","网页队",")"
        + uuid + R"(","s1","","p-9"])";
    const Case cases[] = {
        {4, "4", R"(["p-9","s1",19.9])"},
        {5, "5", R"([19.9,"100金币","p-9:s1"])"},
        {7, "7", R"([19.9,"p-9","100金币","s1"])"},
        {8, "8", R"([19.9,"p-9",100,"金币","s1"])"},
        {9, "9", R"([19.9,"p-9",100,"金币","s1"])"},
        {10, "10", vantor.c_str()},
        {11, "11", R"(["1234567890",1,"100金币",1990,1,"p-9","s1"])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terrace);
        GameConfig::terrace = c.terrace;
        // Emptied per case, so that the size check means exactly one hand-off for this channel.
        handedOff.clear();
        buy(0);
        const Value sent = lastBodyOf(2006);
        EXPECT_EQ(sent["id"].toInt32(), 1);
        EXPECT_EQ(sent["ip"].toString(), "127.0.0.1");
        EXPECT_EQ(sent["spid"].toString(), c.spid);
        ASSERT_EQ(handedOff.size(), 1u);
        EXPECT_EQ(handedOff[0], c.payload);
        EXPECT_EQ(facade().road().payId(), "p-9");
    }
    // Channel 3 sends "6"; iOS and the channels without a road send nothing.
    GameConfig::terrace = 3;
    // Here the code differs from the channel's number, so the number cannot simply be passed on.
    EXPECT_EQ(recharge::PaymentRoad::spid(), std::optional<std::string>("6"));
    // The baseline for the rest of the test: the confirm box is still accepted each time, but the
    // count must not rise.
    const size_t sent = countOf(2006);
    for (int terrace : {0, 1, 2, 6}) {
        GameConfig::terrace = terrace;
        buy(0);
    }
    // Channel 7 did send an order above, so what stops it now is iosOrAnd.
    GameConfig::terrace = 7;
    GameConfig::iosOrAnd = 1;
    buy(0);
    kit.advanceMs(100);
    EXPECT_EQ(countOf(2006), sent);
}

// Works through eleven scripted answers to an order: a direct success, five refusals with their
// own texts, three balance refusals with an address, an unlisted error code and an unlisted
// result. Each purchase uses up the next answer, so the steps below depend on the order of the
// script.
TEST_F(RechargeRoads, ADirectExchangeOrARefusalIsToldAndTheBalanceBoxOpensItsOwnWebAddress)
{
    // Builds a refusal: result 2 with the error code and its info text. For code 4 the info is the
    // address that the box's button opens.
    const auto refusal = [](int code, const char* info) {
        return R"({"reply": {"result": 2, "body": {"errcode": )" + std::to_string(code) + R"(, "errinfo": ")"
            + info + R"("}}})";
    };
    signInWeb(R"({"2006": {"sequence": [{"reply": {"result": 1}}, )" + refusal(1, "") + ", " + refusal(2, "")
        + ", " + refusal(3, "") + ", " + refusal(5, "") + ", " + refusal(6, "") + ", "
        + refusal(4, "https://pay.example/first") + ", " + refusal(4, "https://pay.example/second") + ", "
        + refusal(4, "file:///etc/passwd") + ", " + refusal(9, "") + R"(, {"reply": {"result": 77}}]}})");
    openRecharge();
    GameConfig::terrace = 3;
    // Taken before the purchase, to prove that a direct success makes the title bar ask for its
    // summary exactly once more.
    const size_t summaries = countOf(2002);
    buy(0);
    ASSERT_NE(box("充值成功"), nullptr);
    EXPECT_TRUE(waitFor([&] { return countOf(2002) == summaries + 1 && idle(); }, "the title bar's summary"));
    closeBox("充值成功");
    // These texts belong to codes 1, 2, 3, 5 and 6, in the script's order; code 4 follows
    // separately because its box has a second choice.
    for (const char* text :
        {"签名验证失败", "时间戳过期", "有参数为空或格式不正确", "兑换已经关闭", "用户被锁定，不能兑换"}) {
        SCOPED_TRACE(text);
        buy(0);
        ASSERT_NE(box(text), nullptr);
        closeBox(text);
    }
    // A second purchase's balance box comes over the first: each "去充值"
    // opens its own box's address.
    buy(0);
    // Calls the road directly, because the first balance box still stands over the screen and its
    // rows.
    facade().road().buy(recharge::Offer::from(rowEntry(1)));
    ASSERT_TRUE(waitFor([&] { return idle() && !facade().road().busy(); }, "the second answer"));
    auto* shown = anyBox("余额不足");
    ASSERT_NE(shown, nullptr);
    shoot("recharge_balance.png");
    EXPECT_TRUE(shows(*shown, "提示"));
    // In this box btn_ok is the one that leaves for the address, while btn_cancel carries the text
    // "确定".
    EXPECT_EQ(shown->btn_ok->label(), "去充值");
    EXPECT_EQ(shown->btn_cancel->label(), "确定");
    press("余额不足", "btn_ok");
    press("余额不足", "btn_ok");
    std::vector<std::string> opened = device.calls();
    // The upper box is pressed first, so the second address opens before the first. Sorting keeps
    // the check to which addresses were opened.
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened,
        (std::vector<std::string> {
            "openUrl https://pay.example/first", "openUrl https://pay.example/second"}));
    EXPECT_EQ(anyBox("余额不足"), nullptr);
    // An address that is not a web one opens nothing; "确定" only closes.
    buy(0);
    press("余额不足", "btn_ok");
    // Still the two from before: the third address was not handed to the device.
    EXPECT_EQ(device.calls().size(), 2u);
    // Another code or result shows nothing.
    buy(0);
    buy(0);
    EXPECT_EQ(anyBox("余额不足"), nullptr);
    // Equal to the length of the script, so each purchase in this test sent one order.
    EXPECT_EQ(countOf(2006), 11u);
}

// Sends each channel's outcome events and checks the box and whether an order query follows. One
// purchase at the start supplies the order id p-1, which all the queries then carry. The first
// query is answered as credited; the second scripted answer, the delay, serves that query and the
// four after it.
TEST_F(RechargeRoads, TheChannelsOutcomesByCodeAndTheOrderQueryFiveSecondsAfterAPaidOne)
{
    signInWeb(R"({"2006": {"reply": {"result": 7, "body": {"payid": "p-1", "serverid": "s1"}}},
        "2010": {"sequence": [{"reply": {"result": 1}}, {"reply": {"result": 2}}]}})");
    openRecharge();
    GameConfig::terrace = 7;
    buy(0);
    ASSERT_EQ(facade().road().payId(), "p-1");
    // box is the text that must appear, and query tells whether the outcome counts as paid.
    struct Case {
        const char* code;
        const char* level;
        const char* box; // nullptr: none
        bool query;
    };
    // The meaning of a level depends on the channel: 2 is a cancel for one and a failure for
    // another, and 0 means paid for the first but not for others. Parts are split at ":", the
    // first being the level and the fourth the reason, so "2:a:b:why" shows "why" and "2:" shows
    // an empty reason.
    const Case cases[] = {
        {"DsUniPayOnlineFunction", "0", nullptr, true},
        {"DsUniPayOnlineFunction", "7", "购买失败：7", false},
        {"DsUniPayOnlineFunction", "x", nullptr, false},
        {"OstremPayOnlineFunction", "1:a", nullptr, true},
        {"OstremPayOnlineFunction", "2", "支付取消", false},
        {"OstremPayOnlineFunction", "3", "支付失败", false},
        {"OstremPayOnlineFunction", "4", nullptr, false},
        {"OstremPayOnlineFunction", "", nullptr, false},
        {"BvPayOnlineFunction", "1:", nullptr, true},
        {"BvPayOnlineFunction", "9:x", "购买失败：9", false},
        {"HelvorPayOnlineFunction", "", nullptr, false},
        {"YvPayOnlineFunction", "1", nullptr, true},
        {"YvPayOnlineFunction", "2", "支付失败", false},
        {"YvPayOnlineFunction", "3", "支付取消", false},
        {"YvPayOnlineFunction", "4", "支付异常", false},
        {"EVENT_TYPE_JexaGameSDKCallback_Login", "1:", nullptr, true},
        {"EVENT_TYPE_JexaGameSDKCallback_Login", "2:::no money", "购买失败：no money", false},
        {"EVENT_TYPE_JexaGameSDKCallback_Login", "2:", "购买失败：", false},
        {"EVENT_TYPE_JexaGameSDKCallback_Login", "0:jx_1:jexa:tk", nullptr, false},
        {"EVENT_TYPE_JexaGameSDKCallback_Login", "-500:", nullptr, false},
        {"KelvoPayOnlineFunction", "1", nullptr, true},
        {"KelvoPayOnlineFunction", "2:a:b:why", "购买失败：why", false},
        {"KelvoPayOnlineFunction", "3", nullptr, false},
        {"SomethingElse", "1", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.level);
        // Counts add up over the whole table, so each case measures against its own start.
        const size_t queries = countOf(2010);
        status(c.code, c.level);
        if (c.box) {
            EXPECT_NE(box(c.box), nullptr);
            closeBox(c.box);
        }
        // Looks once just before the wait is over and once at its end, so a query sent too early
        // fails as surely as a missing one.
        kit.advanceMs(recharge::PaymentRoad::kQueryWaitMs - 100);
        EXPECT_EQ(countOf(2010), queries);
        kit.advanceMs(100);
        ASSERT_TRUE(waitFor([&] { return idle(); }, "no call out"));
        EXPECT_EQ(countOf(2010), queries + (c.query ? 1 : 0));
        if (c.query) {
            EXPECT_EQ(lastBodyOf(2010)["orderid"].toString(), "p-1");
            // No earlier query means that this one receives the first scripted answer.
            const char* told = queries == 0 ? "充值成功" : "充值数据延迟，请稍后再查";
            EXPECT_NE(box(told), nullptr);
            closeBox(told);
        }
    }
}

// Pays two orders a second apart and closes the screen before either query is due. Each query must
// still go out and name the order that was current when its outcome arrived; by then the road's
// own id is already p-2.
TEST_F(RechargeRoads, EachPaidOutcomeQueriesItsOwnOrderAlsoAfterTheScreenClosed)
{
    signInWeb(R"({"2006": {"sequence": [{"reply": {"result": 8, "body": {"payid": "p-1", "serverid": "s1"}}},
        {"reply": {"result": 8, "body": {"payid": "p-2", "serverid": "s1"}}}]}})");
    openRecharge();
    GameConfig::terrace = 8;
    buy(0);
    status("KelvoPayOnlineFunction", "1");
    kit.advanceMs(1000);
    buy(1);
    status("KelvoPayOnlineFunction", "1");
    // Closing the screen cancels neither wait.
    FacadeCollection::closerFacade("chongzhi_id");
    kit.stepFrames(1);
    // The first order was paid about 1000 ms earlier, so 4000 more completes its wait of five
    // seconds. The second is due about 1000 ms later.
    kit.advanceMs(4000);
    // At least one rather than exactly one, since the second purchase and the waiting also move
    // the clock.
    ASSERT_TRUE(waitFor([&] { return countOf(2010) >= 1 && idle(); }, "the first query"));
    kit.advanceMs(1000);
    ASSERT_TRUE(waitFor([&] { return countOf(2010) == 2 && idle(); }, "the second query"));
    EXPECT_EQ(bodiesOf(2010), (std::vector<std::string> {R"({"orderid":"p-1"})", R"({"orderid":"p-2"})"}));
    // Neither order is the world's: each query tells the delay.
    closeBox("充值数据延迟，请稍后再查");
    closeBox("充值数据延迟，请稍后再查");
    EXPECT_EQ(box("充值数据延迟，请稍后再查"), nullptr);
    // The screen heard the host once however often it opened.
    clickButton("btn_chongzhi");
    ASSERT_TRUE(waitFor([&] { return screen()->stage() && idle(); }, "the screen again"));
    const size_t queries = countOf(2010);
    status("KelvoPayOnlineFunction", "1");
    kit.advanceMs(recharge::PaymentRoad::kQueryWaitMs);
    ASSERT_TRUE(waitFor([&] { return idle(); }, "no call out"));
    // Had the reopened screen added a second listener, this outcome would raise the count by two.
    EXPECT_EQ(countOf(2010), queries + 1);
}

// The Jexa edition: the channel host, over the fake channel SDK, takes the
// purchase and reports it paid; the order query credits the gold.
class JexaRecharge : public RechargeRoads {
protected:
    void SetUp() override
    {
        RechargeRoads::SetUp();
        // Made after the base SetUp, whose kit supplies the loop, and before the test starts the
        // client. Ownership moves to channelSdk, while the raw pointer stays for reading the
        // recorded calls.
        auto fake = std::make_unique<platform::FakeChannelSdk>(kit.loop(), "sid-9");
        sdk = fake.get();
        channelSdk = std::move(fake);
    }
    // Borrowed, for inspection only; channelSdk owns the object.
    platform::FakeChannelSdk* sdk = nullptr;
};

// Follows one purchase through the whole channel path: login, a new club, the order, the SDK's
// payment call, its answer and at last the query that credits the gold. Here the outcome comes
// from the channel host and not from status(), so the events are the real ones.
TEST_F(JexaRecharge, ThePurchaseGoesThroughTheChannelHostAndTheOrderQueryCreditsTheGold)
{
    start(e2e::demoScenario(), 1, 9);
    // The splash, then the entry screen; the channel login makes a club.
    kit.advanceMs(3000);
    // "服务器" is the button's text before a server is chosen; any other label shows that the default
    // server has arrived.
    ASSERT_TRUE(waitFor(
        [&] {
            auto* button = dynamic_cast<ui::Button*>(kit.findByName("btn_Server"));
            return kit.findByName("LumoraMain") && idle() && button && button->label() != "服务器";
        },
        "the entry screen with its default server"));
    kit.advanceMs(50);
    clickButton("btn_Guest");
    ASSERT_TRUE(waitFor([&] { return kit.findByName("btn_forward") && idle(); }, "the club-creation wizard"));
    clickButton("btn_forward");
    settle();
    clickButton("btn_forward");
    settle();
    typeInto("txt_clubName", "渠道队");
    clickButton("btn_forward");
    ASSERT_TRUE(waitFor([&] { return box("创建球队成功") != nullptr; }, "the club"));
    kit.click(box("创建球队成功")->btn_ok.get());
    // A new club: the first-login guide comes over the main screen once both
    // are in, whatever opens meanwhile. It is not this road's, so it steps
    // aside as it does for a match.
    ASSERT_TRUE(waitFor(
        [&] {
            auto* veil = kit.findByName(tutorial::names::veil);
            return shell::UserConfig::obj.has("uuid") && FacadeCollection::mainInterFaceFacade().started()
                && veil && veil->stage() && idle();
        },
        "signed in, the first-login guide over the main screen"));
    // Sends the guide away, since it would otherwise lie over the screens used next.
    shell::EventBus::dispatchEvent(shell::ActionCollection::new_Clear);
    EXPECT_EQ(shell::UserConfig::kuaike, "2");

    GameConfig::shoufei = 0;
    wiring->context().calls.rechargeGate().openFor(shell::calls::RechargeCaller::TitleBar);
    ASSERT_TRUE(waitFor(
        [&] { return screen() && screen()->stage() && !rows().empty() && idle(); }, "the recharge screen"));
    buy(1);
    EXPECT_EQ(lastBodyOf(2006)["spid"].toString(), "9");
    ASSERT_EQ(handedOff.size(), 1u);
    // Kept to prove later that the query asks for this very order.
    const std::string payid = facade().road().payId();
    EXPECT_FALSE(payid.empty());
    // The host hands the channel the price, the gold and the server's id.
    std::string pay;
    // The loop keeps the last payment call if there are several.
    for (const std::string& call : sdk->calls())
        if (call.starts_with("pay("))
            pay = call;
    EXPECT_EQ(pay, R"(pay(true, 30, "1", "0", "300金币", "99", "1"))");
    // Two separate steps, because the wait for the query begins only when the SDK's answer has
    // come in.
    kit.advanceMs(platform::FakeChannelSdk::kAnswerMs);
    kit.advanceMs(recharge::PaymentRoad::kQueryWaitMs);
    ASSERT_TRUE(waitFor([&] { return box("充值成功") != nullptr && idle(); }, "the credited order"));
    EXPECT_EQ(lastBodyOf(2010)["orderid"].toString(), payid);
    shoot("recharge_jexa_paid.png");
}

// The first-charge pop-up's state once this opening's answer is in.
int firstChargeState()
{
    // Gives 0 before the facade exists and also while the reply is out, so a wait for any other
    // state covers both.
    if (!FacadeCollection::shouchongFacade().initialized())
        return 0;
    const auto& med
        = dynamic_cast<recharge::ShouChongFacade&>(FacadeCollection::shouchongFacade()).mediator();
    return med ? med->state() : 0;
}

// Takes the gift through its three states in order: 2 leads to recharging, a purchase makes it 1
// on the next opening, and the claim makes it 3. The last opening shows that the server also holds
// it as taken, not just the local button.
TEST_F(RechargeRoads, TheFirstChargeLeadsToRechargingThenClaimsItsGiftOnce)
{
    signInWeb();
    GameConfig::shoufei = 1;
    clickButton("shouchong1");
    ASSERT_TRUE(waitFor([&] { return firstChargeState() == 2 && idle(); }, "the first-charge reward"));
    // Kept for the whole test; the facade reuses its frame, so the pointer stays good through
    // closing and reopening.
    auto* action = find<ui::Button>(recharge::names::action);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->label(), "点击充值");
    EXPECT_TRUE(action->enable());
    shoot("first_charge.png");
    // Not recharged: the gate (web, payments closed) opens the recharge screen over it.
    tap(action);
    ASSERT_TRUE(waitFor(
        [&] { return screen() && screen()->stage() && !rows().empty() && idle(); }, "the recharge screen"));
    EXPECT_NE(kit.findByName(recharge::names::firstChargeScreen)->stage(), nullptr);
    // On the web's own setting a purchase sends nothing, so a channel that does send an order is
    // chosen; the demo world answers it with a direct success.
    GameConfig::terrace = 3;
    buy(0);
    ASSERT_NE(box("充值成功"), nullptr);
    letAnimationsEnd();
    closeBox("充值成功");
    FacadeCollection::closerFacade("chongzhi_id");
    FacadeCollection::closerFacade("shouchongFacade_id");
    kit.stepFrames(1);
    ASSERT_TRUE(waitFor([&] { return idle(); }, "no call out"));
    letAnimationsEnd();

    wiring->context().navigator.go({shell::Step::startFacade("shouchongFacade")});
    // Each opening starts with the label "点击充值", so this other label proves that the new reply was
    // applied.
    ASSERT_TRUE(
        waitFor([&] { return action->stage() && action->label() == "领   取" && idle(); }, "claimable"));
    tap(action);
    ASSERT_TRUE(waitFor([&] { return box("领取成功") != nullptr && idle(); }, "claimed"));
    // The reward and activity ids come from the state reply and go back unchanged in the claim.
    EXPECT_EQ(json(lastBodyOf(1058)), R"({"jiangliid":"9001","huodongid":900})");
    EXPECT_FALSE(action->enable());
    closeBox("领取成功");
    FacadeCollection::closerFacade("shouchongFacade_id");
    kit.stepFrames(1);
    wiring->context().navigator.go({shell::Step::startFacade("shouchongFacade")});
    // The label and the disabled button checked next both differ from the opening's starting look,
    // so they must come from the reply.
    ASSERT_TRUE(waitFor([&] { return action->stage() && idle(); }, "reopened"));
    EXPECT_EQ(action->label(), "领   取");
    EXPECT_FALSE(action->enable());
    EXPECT_EQ(countOf(1058), 1u);
}

// Adds readers for the VIP screen, which turn its list and its bar into plain strings that a test
// can compare in one go.
class VipRoads : public RechargeRoads {
protected:
    void openVip()
    {
        clickButton("vip");
        // Opening blanks the level text and a drawn reply fills it, so text here means that the
        // state has arrived. A refused state never meets this condition.
        ASSERT_TRUE(
            waitFor([&] { return vip() && vip()->stage() && vip()->txt_level->text() != "" && idle(); },
                "the VIP levels"));
    }
    recharge::VipFrame* vip()
    {
        return FacadeCollection::vipFacade().initialized()
            ? dynamic_cast<recharge::VipFacade&>(FacadeCollection::vipFacade()).popup().get()
            : nullptr;
    }
    std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        for (auto* line : vip()->lines())
            out.push_back(line->txt_line->text());
        return out;
    }
    // The bar's pictures: name@x+width.
    std::vector<std::string> bar()
    {
        // x is cut to a whole number while the width is rounded: a middle 26.7 wide reads 27, and
        // a right end at 35.7 reads 35.
        std::vector<std::string> out;
        for (int i = 0; i < vip()->bar->numChildren(); ++i) {
            auto* part = vip()->bar->getChildAt(i);
            out.push_back(part->name() + "@" + std::to_string(int(part->x())) + "+"
                + std::to_string(int(part->width() + 0.5)));
        }
        return out;
    }
    static std::string state(const std::string& fields)
    {
        // fields holds the bare members, without braces, that follow the activity id.
        return R"({"reply": {"result": 1, "body": {"activityId": 910, )" + fields + "}}}";
    }
};

// A club at level 0 with nothing recharged sees page 1, an empty bar and a closed claim. Then the
// pages are turned to both sides, and the recharge button is tried on the web with payments open.
TEST_F(VipRoads, ANewClubSeesLevelOneTurnsThePagesAndRechargesThroughTheGate)
{
    signInWeb();
    openVip();
    EXPECT_EQ(vip()->txt_level->text(), "0");
    EXPECT_EQ(vip()->txt_vip->text(), "VIP 0");
    EXPECT_EQ(vip()->txt_progress->text(), "0/100");
    EXPECT_EQ(vip()->txt_tip->text(), "只要再充值100金币,就能成为VIP1");
    EXPECT_TRUE(bar().empty());
    EXPECT_EQ(vip()->txt_page->text(), "1/9");
    EXPECT_EQ(vip()->txt_headerLevel->text(), "1");
    EXPECT_FALSE(vip()->btn_prev->enable());
    EXPECT_TRUE(vip()->btn_next->enable());
    EXPECT_EQ(lines(),
        (std::vector<std::string> {"1.球员刷出前置条件降低5级", "2.经验获得加成10%", "3.免费刷新球员次数+1",
            "4.财政额外领取次数+2"}));
    // The size is checked first, so a short list fails the comparison instead of reading past its
    // end.
    EXPECT_EQ(lines().size() > 1 ? vip()->lines()[1]->y() : 0, recharge::VipFrame::kLineStep);
    EXPECT_FALSE(vip()->btn_lingqu->enable());
    EXPECT_FALSE(vip()->txt_giftName->text().empty());
    shoot("vip_levels.png");
    // Eight clicks reach page 9 from page 1; the ninth must have no effect.
    for (int i = 0; i < 9; ++i)
        clickButton(recharge::names::next);
    EXPECT_EQ(vip()->txt_page->text(), "9/9");
    EXPECT_EQ(lines().size(), 10u);
    EXPECT_FALSE(vip()->btn_next->enable());
    EXPECT_TRUE(vip()->btn_prev->enable());
    clickButton(recharge::names::previous);
    EXPECT_EQ(vip()->txt_page->text(), "8/9");

    // Web with payments open: the page's buy dialog, and nothing else.
    GameConfig::shoufei = 0;
    shell::PublicGameConfig::serverid = "s7";
    page.isAvailable = true;
    clickButton(recharge::names::vipRecharge);
    kit.advanceMs(100);
    ASSERT_FALSE(page.calls().empty());
    // A result of 0 means that the call begins with this text; the arguments after the server id
    // are left open.
    EXPECT_EQ(page.calls().back().rfind("dialogBuy(\"web-demo\", \"s7\"", 0), 0u);
    EXPECT_FALSE(FacadeCollection::chongzhi().started());
}

// The club stands at level 5, but the gift to be claimed belongs to level 1. The script's second
// state has that gift taken, so the screen after the claim shows both effects of asking again: the
// page goes back to 5 and the claim stays shut.
TEST_F(VipRoads, AClaimFromAnotherPageReturnsToTheClubsOwnLevel)
{
    signInWeb(R"({"21": {"sequence": [)"
        + state(R"("exp": 3000, "expmax": 5000, "viplv": 5, "rewardStatus": [[1, "9101"], [0, "9102"]])")
        + ", "
        + state(R"("exp": 3000, "expmax": 5000, "viplv": 5, "rewardStatus": [[0, "9101"], [0, "9102"]])")
        + R"(]}, "1058": {"reply": {"result": 1}}})");
    openVip();
    EXPECT_EQ(vip()->txt_page->text(), "5/9");
    EXPECT_FALSE(vip()->btn_lingqu->enable());
    // 3000 of 5000 fills 256.2 px of the 427 px track: 9 for the left end, 240 for the middle and
    // 7 for the right end.
    EXPECT_EQ(bar(), (std::vector<std::string> {"EXP_0@0+9", "EXP_1@9+240", "EXP_2@249+7"}));
    EXPECT_EQ(vip()->txt_tip->text(), "只要再充值2000金币,就能成为VIP6");
    for (int i = 0; i < 4; ++i)
        clickButton(recharge::names::previous);
    EXPECT_EQ(vip()->txt_page->text(), "1/9");
    ASSERT_TRUE(vip()->btn_lingqu->enable());
    clickButton(recharge::names::claim);
    // The second state request is part of the condition, because what is checked below depends on
    // its reply.
    ASSERT_TRUE(waitFor([&] { return box("领取成功") && countOf(21) == 2 && idle(); }, "claimed"));
    // 9101 is the id paired with level 1 and 910 the activity of the state reply, so the claim
    // used the page on show and not the club's level.
    EXPECT_EQ(json(lastBodyOf(1058)), R"({"jiangliid":"9101","huodongid":910})");
    closeBox("领取成功");
    EXPECT_EQ(vip()->txt_page->text(), "5/9");
    EXPECT_EQ(lines().size(), 9u);
    EXPECT_FALSE(vip()->btn_lingqu->enable());
    // Levels without a pair cannot claim.
    clickButton(recharge::names::next);
    EXPECT_FALSE(vip()->btn_lingqu->enable());
}

// Opens the screen five times on odd states: a tiny share, a limit of zero with a reward list that
// is no list, progress and level past their top, the top level itself without rewards, and a
// refusal. The first four must still give a bar within the track and a page from 1 to 9.
TEST_F(VipRoads, FiguresFromTheServerOutsideTheirRangeDrawWithinTheScreen)
{
    signInWeb(R"({"21": {"sequence": [)"
        + state(R"("exp": 1, "expmax": 1000, "viplv": 0, "rewardStatus": [])") + ", "
        + state(R"("exp": 50, "expmax": 0, "viplv": 3, "rewardStatus": 5)") + ", "
        + state(R"("exp": 9000, "expmax": 5000, "viplv": 12, "rewardStatus": [[1, "a"]])") + ", "
        + state(R"("exp": 10, "expmax": 100, "viplv": 9)") + ", " + R"({"reply": {"result": 2}})" + "]}}");
    struct Case {
        std::vector<std::string> bar;
        const char* tip;
        const char* page;
    };
    // 1 of 1000 leaves just the two ends. 9000 of 5000 is capped at the full 427 px: 9 + 411 + 7.
    // 10 of 100 gives 42.7 px, so the middle is 26.7 wide and the right end starts at 35.7.
    const Case cases[] = {
        {{"EXP_0@0+9", "EXP_2@9+7"}, "只要再充值999金币,就能成为VIP1", "1/9"},
        {{}, "只要再充值0金币,就能成为VIP4", "3/9"},
        {{"EXP_0@0+9", "EXP_1@9+411", "EXP_2@420+7"}, "您当前VIP等级已达到最高级别", "9/9"},
        {{"EXP_0@0+9", "EXP_1@9+27", "EXP_2@35+7"}, "您当前VIP等级已达到最高级别", "9/9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        openVip();
        EXPECT_EQ(bar(), c.bar);
        EXPECT_EQ(vip()->txt_tip->text(), c.tip);
        EXPECT_EQ(vip()->txt_page->text(), c.page);
        // Each case closes the screen, so the next opening asks again and receives the next
        // scripted state.
        FacadeCollection::closerFacade("vipFacade_id");
        kit.stepFrames(1);
    }
    // A refused state shows nothing of the last opening.
    clickButton("vip");
    // openVip would wait in vain here, as the level text stays blank; the fifth request and an
    // idle client mark the end instead.
    ASSERT_TRUE(waitFor([&] { return vip()->stage() && countOf(21) == 5 && idle(); }, "refused"));
    EXPECT_EQ(vip()->txt_level->text(), "");
    EXPECT_TRUE(bar().empty());
    // The text set on opening, which only a drawn state replaces.
    EXPECT_EQ(vip()->txt_page->text(), "1/1");
    EXPECT_FALSE(vip()->btn_lingqu->enable());
}

} // namespace
