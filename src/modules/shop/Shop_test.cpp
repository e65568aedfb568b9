// The shop's offers, paging and quantity dialog, and both mediators on the
// fake gateway: which answer is drawn, what is sent and what is shown.
#include "modules/shop/ShopFrame.h"
#include "modules/shop/ShopMediator.h"
#include "modules/shop/SponsorFrame.h"
#include "modules/shop/SponsorMed.h"

#include "data/ClientData.h"
#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/formats/Json.h"
#include "shell/records/UserConfig.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/testing/TestContext.h"
#include "ui/timers/EnterFrameTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Value;
using shop::ShopItemViewVO;

Value parse(const std::string& json)
{
    return platform::parseJson(json).value();
}

// An element of the list reply with the fields the offer tests need. The id doubles as `itemId`,
// and the name differs from the table's so that a test can tell which of the two was used.
Value offer(int itemId, int buyType = 0, int tab = 1)
{
    Value element = Value::object();
    element.set("id", itemId);
    element.set("itemId", itemId);
    element.set("name", "server name");
    element.set("buyType", buyType);
    element.set("type", tab);
    element.set("image", "");
    return element;
}

TEST(ShopOffer, TheCurrencyAndPriceComeFromTheRowThenTheOffer)
{
    struct Case {
        int itemId;
        int buyType;
        int goldType;
        int goldNum;
    };
    // 100001: money 250000; 100002: gold 5; 100045: money 200000 and gold 1;
    // 100165: gold 288, prestige 10000.
    const Case cases[] = {
        {100001, 0, 0, 250000}, {100002, 0, 1, 5}, {100045, 0, 0, 200000}, // both prices: money
        {100045, 2, 1, 1}, // the offer's gold over the money price
        {100165, 3, 2, 10000}, // prestige
        {100002, 1, 0, 0}, // money whatever the row's money price
        {100165, 7, 1, 288}, // an unknown currency leaves the row's choice
    };
    // Each case runs the whole way from reply element to view. For 100045 both prices are set, so
    // gold 1 is chosen first and money 200000 replaces it; with buyType 2 the offer's currency
    // then brings gold 1 back.
    for (const Case& c : cases) {
        const auto view = ShopItemViewVO::fromReply(offer(c.itemId, c.buyType));
        // Asserted, not expected, because the next lines dereference the view.
        ASSERT_TRUE(view) << c.itemId;
        EXPECT_EQ(view->goldType, c.goldType) << c.itemId << " " << c.buyType;
        EXPECT_EQ(view->goldNum, c.goldNum) << c.itemId << " " << c.buyType;
    }
    const auto named = ShopItemViewVO::fromReply(offer(100001));
    EXPECT_EQ(named->name, "小型体力药剂"); // the table's name, not the server's
    // An item the table lacks yields no view at all, not a view with blank fields.
    EXPECT_FALSE(ShopItemViewVO::fromReply(offer(999999)));
}

TEST(ShopOffer, ANewListOpensOnThePageOfTheItemSought)
{
    // Builds N offers of item 100001 with 100003 at position AT. With AT at -1 no position
    // matches, so the item sought is missing.
    auto list = [](int n, int at) {
        std::vector<ShopItemViewVO> out(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            out[size_t(i)].id = i == at ? 100003 : 100001;
        return out;
    };
    struct Case {
        int n;
        int at; // position of 100003, -1 none
        int goToId;
        int page;
    };
    // Nine offers fill three pages of four. Positions 3 and 4 lie on either side of a page border:
    // 3 / 4 + 1 = 1 and 4 / 4 + 1 = 2, while position 8 is alone on page 3.
    const Case cases[] = {
        {9, 0, 100003, 1}, {9, 3, 100003, 1}, {9, 4, 100003, 2}, {9, 7, 100003, 2}, {9, 8, 100003, 3},
        {9, -1, 100003, 3}, // not there: the last page
        {0, -1, 100003, 1}, // empty: page 1
        {9, 8, 0, 1}, // nothing sought
    };
    for (const Case& c : cases)
        EXPECT_EQ(shop::openingPage(list(c.n, c.at), c.goToId), c.page) << c.n << " " << c.at;
    EXPECT_EQ(shop::pageCount(0), 0);
    EXPECT_EQ(shop::pageCount(4), 1);
    EXPECT_EQ(shop::pageCount(5), 2);
}

// The common ground of the screen tests: a fake gateway and clock from the test context, a prompt
// whose lines can be read back, and a user at level 30 with 250000 money and 20 gold.
class ShopScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Timers run off `frames`, so a test has to send ENTER_FRAME there itself; moving the
        // clock is not enough.
        ui::EnterFrameTimer::init(frames, test.clock);
        prompt = std::make_shared<ui::PromptText>(test.clock);
        ui::PromptText::setShared(prompt);
        // The amounts are strings in this record, which is why tests later assign "249999" or
        // "30".
        shell::TitleVO summary;
        summary.level = 30;
        summary.fund = "250000";
        summary.yuanbao = "20";
        shell::UserConfig::userDate = summary;
    }
    void TearDown() override
    {
        // The prompt, the user record and the timer are shared by the whole process; left in
        // place, they would leak into the next test.
        ui::PromptText::setShared(nullptr);
        shell::UserConfig::reset();
        ui::EnterFrameTimer::shutdown();
    }
    // True when a line begins with TEXT. It looks through all lines the prompt still holds, so a
    // message from an earlier step of the same test also counts.
    bool prompted(std::string_view text)
    {
        for (const auto& line : prompt->lines())
            if (line->label->text().rfind(std::string(text), 0) == 0)
                return true;
        return false;
    }
    // Sends the event straight to the target, with no pointer position or hit test involved.
    void click(platform::EventDispatcher& target)
    {
        platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
        target.dispatchEvent(click);
    }

    ui::TestContext test;
    platform::EventDispatcher frames;
    std::shared_ptr<ui::PromptText> prompt;
};

TEST_F(ShopScreen, OnlyTheAnswerToTheLatestListRequestIsDrawn)
{
    auto frame = std::make_shared<shop::ShopFrame>(test.pictures);
    auto med = std::make_shared<shop::ShopMediator>(test.context, frame);
    med->onRegister();
    // Registering the mediator already asks for tab 1, so this request is number 0 and those of
    // the clicks below follow as 1 and 2.
    ASSERT_EQ(test.gateway.count(3050), 1u);
    EXPECT_EQ(test.gateway.last().body["typeid"].toInt32(), 1);

    // Tab 3, then tab 4, before either answer.
    click(*frame->tabBar->captions[2]);
    click(*frame->tabBar->captions[3]);
    click(*frame->tabBar->captions[3]); // the chosen tab again: nothing
    ASSERT_EQ(test.gateway.count(3050), 3u);
    EXPECT_EQ(test.gateway.last().body["typeid"].toInt32(), 4);

    // reply() takes the number of the request it answers. Number 2 is tab 4, the latest, and is
    // answered first.
    test.gateway.reply(2, parse(R"({"result": 1, "body": [{"itemId": 100170, "buyType": 3, "type": 4}]})"));
    ASSERT_EQ(med->currentDataList().size(), 1u);
    // The answers for tab 1 and tab 3 come late: they change nothing.
    test.gateway.reply(
        1, parse(R"({"result": 1, "body": [{"itemId": 100165, "type": 3}, {"itemId": 100168}]})"));
    test.gateway.reply(0, parse(R"({"result": 1, "body": []})"));
    // The late answers carry two offers and none, so drawing either would change this count of
    // one.
    ASSERT_EQ(med->currentDataList().size(), 1u);
    EXPECT_EQ(med->currentDataList()[0].id, 100170);
    EXPECT_EQ(frame->cells().size(), 1u);
    EXPECT_EQ(frame->pageBar->pageText()->text(), "1 / 1");
}

// The money shortage sends the user to tab 2 in search of item 100003. An answer for another tab
// that arrives in between must neither be drawn nor use up that search.
TEST_F(ShopScreen, ALateListDoesNotTakeTheItemTheMoneyShortageSeeks)
{
    auto frame = std::make_shared<shop::ShopFrame>(test.pictures);
    auto med = std::make_shared<shop::ShopMediator>(test.context, frame);
    med->onRegister();
    test.gateway.reply(0, parse(R"({"result": 1, "body": [{"itemId": 100001, "type": 1}]})"));
    ASSERT_EQ(frame->cells().size(), 1u);
    // 100001 costs 250000: one short, the shortage box; its confirmation asks for tab 2.
    shell::UserConfig::userDate->fund = "249999";
    click(*frame->tabBar->captions[2]); // tab 3 is asked for first, and answered late
    click(*frame->cells()[0]->btn_buy);
    // The shortage is found before anything is sent: no purchase request goes out.
    EXPECT_EQ(test.gateway.count(3051), 0u);
    ui::Alert* box = nullptr;
    auto& layer = *test.root->popupManager().popUpLayer();
    // Goes from the topmost child down and stops at the first alert, so a box opened last is the
    // one found.
    for (int i = layer.numChildren() - 1; i >= 0 && !box; --i)
        box = dynamic_cast<ui::Alert*>(layer.getChildAt(i));
    ASSERT_NE(box, nullptr);
    click(*box->getChildByName("btn_ok"));
    // Three list requests by now: tab 1 on registering, tab 3 by click, tab 2 by the confirmation.
    ASSERT_EQ(test.gateway.count(3050), 3u);
    EXPECT_EQ(test.gateway.last().body["typeid"].toInt32(), 2);
    EXPECT_EQ(frame->tabBar->tabNum, 2);
    EXPECT_EQ(med->goToId(), 100003);

    test.gateway.reply(1, parse(R"({"result": 1, "body": [{"itemId": 100165, "type": 3}]})"));
    EXPECT_EQ(med->goToId(), 100003); // tab 3's answer neither draws nor takes it
    // The list is still that of tab 1.
    EXPECT_EQ(med->currentDataList()[0].id, 100001);
    std::string offers;
    // Nine offers with the item sought at position 5, which is page 5 / 4 + 1 = 2 of 3.
    for (int i = 0; i < 9; ++i)
        offers += std::string(i ? "," : "") + R"({"itemId": )" + (i == 5 ? "100003" : "100001")
            + R"(, "type": 2})";
    test.gateway.reply(2, parse(R"({"result": 1, "body": [)" + offers + "]}"));
    // The search ends with the list it was meant for; left set, it would steer the opening page of
    // later lists as well.
    EXPECT_EQ(med->goToId(), 0);
    EXPECT_EQ(med->currentPage(), 2);
    EXPECT_EQ(frame->pageBar->pageText()->text(), "2 / 3");
}

TEST_F(ShopScreen, APurchaseGoesOutOnceUntilItsAnswerAndCellsBuyNothingBeforeTheList)
{
    auto frame = std::make_shared<shop::ShopFrame>(test.pictures);
    auto med = std::make_shared<shop::ShopMediator>(test.context, frame);
    med->onRegister();
    // The last visit's cells stay drawn until the answer, but buy nothing.
    frame->showPage({*ShopItemViewVO::fromReply(offer(100002))});
    // The cell holds an offer and its button raises the event, yet no order may come of it while
    // the list is unanswered.
    click(*frame->cells()[0]->btn_buy);
    EXPECT_FALSE(med->order());
    test.gateway.reply(0, parse(R"({"result": 1, "body": [{"itemId": 100002, "type": 1}]})"));
    click(*frame->cells()[0]->btn_buy);
    ASSERT_TRUE(med->order());
    // Two presses in a row must make one purchase request; the button stays off until the answer.
    click(*frame->dialog->btn_ok);
    click(*frame->dialog->btn_ok);
    ASSERT_EQ(test.gateway.count(3051), 1u);
    EXPECT_FALSE(frame->dialog->btn_ok->enable());
    // Addressed to the last call made, which is the purchase. A refusal has to switch the button
    // on again, or the user could not retry.
    test.gateway.reply(test.gateway.calls().size() - 1, parse(R"({"result": 2, "body": 2})"));
    EXPECT_TRUE(prompted("金币不足"));
    EXPECT_TRUE(frame->dialog->btn_ok->enable());
    // The order outlives the refusal: the same dialog sends a second request without a new choice.
    click(*frame->dialog->btn_ok);
    EXPECT_EQ(test.gateway.count(3051), 2u);
}

// An element of the sponsor list as JSON text. WAITMS is a double, so 300000 is written as
// 300000.000000, still a valid JSON number. The total number of collections is fixed at 10.
std::string sponsor(int id, bool ready, bool open, double waitMs, int left, bool canSign = false)
{
    return R"({"sponsorId": )" + std::to_string(id) + R"(, "getReward": )" + (ready ? "true" : "false")
        + R"(, "open": )" + (open ? "true" : "false") + R"(, "lastRewardTime": )" + std::to_string(waitMs)
        + R"(, "lastNumber": )" + std::to_string(left) + R"(, "totalNumber": 10, "canQianYue": )"
        + (canSign ? "true" : "false") + "}";
}

// Adds the sponsor screen to the shop's fixture. Tests call open() first, since list() answers a
// request that open() causes and row() reads the frame it makes.
class SponsorScreen : public ShopScreen {
protected:
    void open()
    {
        frame = std::make_shared<shop::SponsorFrame>(
            test.pictures, data::ClientData::shared().getSponsorList().size());
        med = std::make_shared<shop::SponsorMed>(test.context, frame);
        med->onRegister();
        // The order of these two matters: tests answer request 0 with the price of forcing and
        // request 1 with the rows. A failed assertion here leaves open() but does not stop the
        // calling test.
        ASSERT_EQ(test.gateway.calls().size(), 2u);
        ASSERT_EQ(test.gateway.calls()[0].processCode, 4001u);
        ASSERT_EQ(test.gateway.calls()[1].processCode, 3010u);
    }
    void list(const std::vector<std::string>& elements, size_t call = 1)
    {
        std::string body;
        for (const auto& e : elements)
            body += (body.empty() ? "" : ",") + e;
        test.gateway.reply(call, parse(R"({"result": 1, "body": [)" + body + "]}"));
    }
    // Sponsor ids start at 1 and rows at 0, so sponsor 1 is row 0. There is no range check; the id
    // has to be that of an existing row.
    shop::SponsorItem& row(int sponsorId) { return *frame->rows()[size_t(sponsorId - 1)]; }

    std::shared_ptr<shop::SponsorFrame> frame;
    std::shared_ptr<shop::SponsorMed> med;
};

TEST_F(SponsorScreen, RowsShowSignedReadyWaitingAndLockedSponsors)
{
    open();
    // One sponsor for each state: 1 ready, 2 waiting, 3 open to signing, 4 locked. The last two
    // ids have no row and must not disturb the others.
    list({sponsor(1, true, true, 0, 9), sponsor(2, false, true, 300000, 4),
        sponsor(3, false, false, 0, 0, true), sponsor(4, false, false, 0, 0, false),
        sponsor(42, true, true, 0, 1), sponsor(0, true, true, 0, 1)});
    ASSERT_EQ(frame->rows().size(), 10u);
    EXPECT_TRUE(row(1).btn_lingqu->visible());
    EXPECT_FALSE(row(1).txt_time->visible());
    EXPECT_EQ(row(1).txt_times->text(), "9 / 10");
    EXPECT_EQ(row(1).txt_fee->text(), "42000€");
    EXPECT_FALSE(row(2).btn_lingqu->visible());
    // 300000 ms are 300 seconds, hence five minutes.
    EXPECT_EQ(row(2).txt_time->text(), "00:05:00");
    EXPECT_TRUE(row(3).btn_qianyue->visible());
    EXPECT_FALSE(row(3).cover->visible());
    EXPECT_EQ(row(3).txt_note->text(), "需要花费  4000  能量点");
    EXPECT_FALSE(row(4).btn_qianyue->visible());
    EXPECT_TRUE(row(4).cover->visible());
    EXPECT_EQ(row(4).txt_note->text(), "达到30级才能签约");
    // Sponsors 42 and 0 are not in the table: skipped, the rest drawn.
    EXPECT_TRUE(frame->btn_yijianlingqu->enable());
}

TEST_F(SponsorScreen, AWaitUnderHalfASecondIsAnEndedCountDown)
{
    open();
    // Neither sponsor is marked ready by the reply; both waits are below 500 ms and count as over.
    // What is left then decides: sponsor 1 has 3 collections, sponsor 2 none.
    list({sponsor(1, false, true, 400, 3), sponsor(2, false, true, 200, 0)});
    // Collections left: ready, and "一键领取" is on.
    EXPECT_TRUE(row(1).btn_lingqu->visible());
    EXPECT_TRUE(med->states()[0].canLingQu);
    EXPECT_TRUE(frame->btn_yijianlingqu->enable());
    // None left: the count-down's end text, no collect button.
    EXPECT_FALSE(row(2).btn_lingqu->visible());
    EXPECT_EQ(row(2).txt_time->text(), "剩余次数为0");
}

TEST_F(SponsorScreen, ACountDownEndingWithCollectionsLeftTurnsTheRowReady)
{
    open();
    list({sponsor(1, false, true, 2000, 3)});
    // Nothing is ready yet, so collecting from all is off; the end of the count-down has to switch
    // it on without another reply.
    EXPECT_FALSE(frame->btn_yijianlingqu->enable());
    // A wait of 2000 ms takes two rounds. The clock moves first, so the frame event that follows
    // finds a full second gone.
    for (int second = 0; second < 2; ++second) {
        test.clock.advance(1000);
        platform::Event tick(platform::Event::ENTER_FRAME);
        frames.dispatchEvent(tick);
    }
    EXPECT_TRUE(row(1).btn_lingqu->visible());
    EXPECT_TRUE(frame->btn_yijianlingqu->enable());
}

TEST_F(SponsorScreen, ForcingWaitsForThePriceChecksTheGoldAndAsksForTheRowsAgain)
{
    open();
    list({sponsor(1, false, true, 300000, 3)});
    // No price yet: the button is off and a press sends nothing.
    EXPECT_FALSE(frame->btn_qiangzheng->enable());
    click(*frame->btn_qiangzheng);
    EXPECT_EQ(test.gateway.count(4002), 0u);

    // Request 0 asked for the price, and its answer of 30 is what switches the button on.
    test.gateway.reply(0, parse(R"({"result": 1, "body": 30})"));
    EXPECT_EQ(frame->txt_jinbi->text(), "本次强制领取消耗30金币");
    EXPECT_TRUE(frame->btn_qiangzheng->enable());
    click(*frame->btn_qiangzheng); // 20 gold, the price is 30
    EXPECT_EQ(test.gateway.count(4002), 0u);
    EXPECT_TRUE(prompted("您得金币不足"));

    // Exactly the price is enough.
    shell::UserConfig::userDate->yuanbao = "30";
    click(*frame->btn_qiangzheng);
    click(*frame->btn_qiangzheng); // one in flight
    ASSERT_EQ(test.gateway.count(4002), 1u);
    test.gateway.reply(test.gateway.calls().size() - 1,
        parse(R"({"result": 1, "body": [{"sponsorId": 1}, {"sponsorId": 77}]})"));
    EXPECT_TRUE(prompted("从Dastro世纪 获取 42000€ 赞助费 "));
    // Both counts include the request made by open(), so 2 means one more of each after the forced
    // collection.
    EXPECT_EQ(test.gateway.count(4001), 2u);
    EXPECT_EQ(test.gateway.count(3010), 2u); // the rows again
    EXPECT_FALSE(frame->btn_qiangzheng->enable()); // until the new price

    // Nothing to force: the message, no list.
    test.gateway.reply(test.gateway.calls().size() - 2, parse(R"({"result": 1, "body": 10})"));
    // The reply above goes to the last call but one, because the new price is asked for before the
    // rows, as in open(). With the price known, the button works again.
    click(*frame->btn_qiangzheng);
    test.gateway.reply(test.gateway.calls().size() - 1, parse(R"({"result": 1, "body": []})"));
    EXPECT_TRUE(prompted("当前没有可以领取的"));
    // Still 2: an empty answer changed no row, so the list is not asked for again.
    EXPECT_EQ(test.gateway.count(3010), 2u);
}

TEST_F(SponsorScreen, TheFeeMessageShowsThePremiumFeeOfACollection)
{
    open();
    list({sponsor(1, true, true, 0, 3)});
    // With this set, the message is expected to name 50400€, which is 42000 times 1.2, while the
    // row goes on showing the plain 42000€.
    shell::UserConfig::userDate->glimra = true;
    click(*row(1).btn_lingqu);
    ASSERT_EQ(test.gateway.count(3012), 1u);
    EXPECT_EQ(test.gateway.last().body["sponsorID"].toInt32(), 1);
    test.gateway.reply(test.gateway.calls().size() - 1,
        parse(R"({"result": 1, "body": {"sponsorId": 1, "getReward": false, "lastNumber": 2}})"));
    EXPECT_TRUE(prompted("从Dastro世纪 获取 50400€ 赞助费 "));
    // The reply carries no waiting time, yet the row starts again at five minutes.
    EXPECT_EQ(row(1).txt_time->text(), "00:05:00");
    EXPECT_EQ(row(1).txt_times->text(), "2 / 10");
    EXPECT_EQ(row(1).txt_fee->text(), "42000€");
    // The one ready sponsor has just been collected from, so collecting from all goes off.
    EXPECT_FALSE(frame->btn_yijianlingqu->enable());
}

} // namespace
