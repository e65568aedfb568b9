// The shop's roads end to end on the family test kit: the real client signed
// in on the web road against the stand-in server's demo world, the shop
// opened from the main screen's shortcut bar, browsed and bought from by
// clicks, with the refusal codes, the shortage roads and the recharge gate.
#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/shop/ShopFacade.h"
#include "modules/shop/ShopFrame.h"
#include "modules/shop/ShopMediator.h"
#include "modules/shop/names.h"
#include "platform/display/MouseEvent.h"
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

using shell::FacadeCollection;
using shop::ShopItemView;

// Fixture for the shop's tests. Its helpers look up the screen, cells and dialog afresh on each
// call, so no pointer is held across a page or tab change. Each test calls openShop() first,
// because dialog(), pageText() and tab() use screen() without a null check.
class ShopRoads : public e2e::FamilyTest {
protected:
    // Signs in as the demo world's web club and opens the shop by the shortcut bar.
    void openShop(const std::string& requests = "{}")
    {
        // The requests text is JSON keyed by request number; it replaces the demo world's answer
        // for those requests, and "{}" replaces none.
        start(e2e::demoScenario(requests), 0, 2, {"--openid=web-demo"});
        // The recording gate goes into the running client's context, so it can be provided only
        // after start(). Tests then read each opening from gate.opened.
        wiring->context().calls.provide<shell::calls::RechargeGate>(&gate);
        ASSERT_TRUE(waitFor(
            [&] {
                return FacadeCollection::mainInterFaceFacade().started() && kit.findByName("Shang_Cheng")
                    && idle();
            },
            "the main screen"));
        kit.click(kit.findByName("Shang_Cheng"));
        // The offers come in their own reply after the screen, so the wait also asks for cells. A
        // scenario whose first tab is empty would never meet this condition.
        ASSERT_TRUE(
            waitFor([&] { return screen() && screen()->stage() && !cells().empty() && idle(); }, "the shop"));
    }

    // The cast to a reference throws std::bad_cast if another facade type is registered for the
    // shop.
    shop::ShopFacade& facade() { return dynamic_cast<shop::ShopFacade&>(FacadeCollection::shopFacade()); }
    // Null until the facade is initialized, which lets wait conditions poll it from the first
    // frame. After the shop closes the screen still exists, so tests check stage() to see whether
    // it is shown.
    shop::ShopFrame* screen()
    {
        return FacadeCollection::shopFacade().initialized() ? facade().screen().get() : nullptr;
    }
    std::vector<ShopItemView*> cells()
    {
        return screen() ? screen()->cells() : std::vector<ShopItemView*> {};
    }
    shop::shopAlert& dialog() { return *screen()->dialog; }
    // The dialog object lives as long as the screen; being on the stage is what makes it shown.
    bool dialogShown() { return dialog().stage() != nullptr; }
    std::string pageText() { return screen()->pageBar->pageText()->text(); }
    // Searches the page on display only. Null can mean that the item is on another page, so turn
    // the page first.
    ShopItemView* cellOf(const std::string& name)
    {
        for (auto* cell : cells())
            if (cell->txt_name->text() == name)
                return cell;
        return nullptr;
    }
    // Tabs count from 1 and captions from 0: tab(3) clicks captions[2].
    void tab(int number)
    {
        kit.click(screen()->tabBar->captions[size_t(number - 1)].get());
        waitIdle();
    }
    // Pressing an offer's button opens the quantity dialog or a shortage box and sends no 3051
    // yet, so one frame is enough. A missing cell ends this helper, not the test that called it.
    void buy(const std::string& name)
    {
        auto* cell = cellOf(name);
        ASSERT_NE(cell, nullptr) << name;
        kit.click(cell->btn_buy.get());
        kit.stepFrames(1);
    }
    // Amounts are held as text, so tests compare strings; empty when there is no user record.
    std::string gold() { return shell::UserConfig::userDate ? shell::UserConfig::userDate->yuanbao : ""; }

    RechargeGateRecord gate;
};

TEST_F(ShopRoads, TheShortcutBarOpensTheShopAndGoldBuysThroughTheQuantityDialog)
{
    openShop();
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_EQ(lastBodyOf(3050)["typeid"].toInt32(), 1);
    // Four cells in two columns fill a page: cell 1 sits one column to the right of cell 0, cell 2
    // one row below. The tab's six offers thus make pages of four and two.
    ASSERT_EQ(cells().size(), 4u);
    EXPECT_EQ(pageText(), "1 / 2");
    EXPECT_FALSE(screen()->pageBar->previousButton()->enable());
    EXPECT_EQ(cells()[1]->x() - cells()[0]->x(), shop::ShopFrame::kColumnStep);
    EXPECT_EQ(cells()[2]->y() - cells()[0]->y(), shop::ShopFrame::kRowStep);
    // A money price carries the € sign, a gold price is the bare number.
    EXPECT_EQ(cellOf("小型体力药剂")->txt_price->text(), "250000€");
    EXPECT_EQ(cellOf("中型体力药剂")->txt_price->text(), "5");
    kit.click(screen()->pageBar->nextButton().get());
    EXPECT_EQ(pageText(), "2 / 2");
    ASSERT_EQ(cells().size(), 2u);
    // Back to the first page, since both the positions and the offer bought below belong to it.
    kit.click(screen()->pageBar->previousButton().get());

    // Where the tutorial's guide (resources/newUser.xml) points at the first buy button and "确定".
    const auto at = [](const platform::display::DisplayObject& shown) { return shown.localToGlobal({0, 0}); };
    EXPECT_EQ(at(*cells()[0]->btn_buy).x, 340);
    EXPECT_EQ(at(*cells()[0]->btn_buy).y, 306);
    buy("中型体力药剂");
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialog().x(), shop::shopAlert::kX);
    EXPECT_EQ(at(*dialog().btn_ok).x, 344);
    EXPECT_EQ(at(*dialog().btn_ok).y, 424);
    EXPECT_EQ(dialog().txt_num->text(), "1");
    // The quantity starts at 1, so two presses make 3, and 3 times 5 gold gives the 15 in the
    // message.
    kit.click(dialog().btn_jia.get());
    kit.click(dialog().btn_jia.get());
    EXPECT_EQ(dialog().txt_num->text(), "3");
    EXPECT_EQ(dialog().txt_msg->text(), "本次购买需要消耗15金币，确定购买吗？");
    kit.click(dialog().btn_ok.get());
    waitIdle();
    EXPECT_EQ(countOf(3051), 1u);
    const auto body = lastBodyOf(3051);
    EXPECT_EQ(body["itemid"].toInt32(), 100002);
    EXPECT_EQ(body["itemtype"].toInt32(), 1);
    EXPECT_EQ(body["buytype"].toInt32(), 1);
    EXPECT_EQ(body["itemnumber"].toInt32(), 3);
    EXPECT_TRUE(prompted("购买 中型体力药剂成功！", Line::Start));
    EXPECT_FALSE(dialogShown());
    // The club starts with 30 gold and 15 are spent. The new balance can arrive after the purchase
    // reply, hence a wait instead of a plain check.
    ASSERT_TRUE(waitFor([&] { return gold() == "15"; }, "the title bar's new gold"));
    EXPECT_EQ(countOf(3050), 1u); // the offers are not asked for again
}

TEST_F(ShopRoads, AMoneyShortageLeadsToThePageOfTheLargePotion)
{
    openShop();
    buy("小型体力药剂"); // 250000 money, the club has 20000
    EXPECT_FALSE(dialogShown());
    // Confirming the box jumps to tab 2 and turns to the page that holds the large potion, here
    // the second.
    press("您的资金不足，可以通过领取赞助费、建造设施和商城购买来获取资金", "btn_ok");
    waitIdle();
    EXPECT_EQ(lastBodyOf(3050)["typeid"].toInt32(), 2);
    EXPECT_EQ(screen()->tabBar->tabNum, 2);
    EXPECT_EQ(pageText(), "2 / 2");
    EXPECT_NE(cellOf("大型体力药剂"), nullptr);
    // The jump's target is back to 0 once used, and the next tab opens on its first page.
    EXPECT_EQ(facade().med()->goToId(), 0);

    // The money check of the total: exactly the money opens the dialog, two are short.
    tab(1);
    EXPECT_EQ(pageText(), "1 / 2");
    EXPECT_EQ(screen()->tabBar->tabNum, 1);
    // Sets the client's own record, which the money check reads. The pack costs 100000: one
    // passes, two need 200000 and are stopped before any 3051 goes out.
    shell::UserConfig::userDate->fund = "100000";
    kit.click(screen()->pageBar->nextButton().get());
    buy("5000经验包");
    ASSERT_TRUE(dialogShown());
    kit.click(dialog().btn_jia.get());
    kit.click(dialog().btn_ok.get());
    EXPECT_TRUE(prompted("资金不足", Line::Start));
    EXPECT_EQ(countOf(3051), 0u);
    kit.click(dialog().btn_clear.get());
    tab(3);
    tab(4);
    ASSERT_NE(cellOf("紫色球员卡(绑)"), nullptr);
    EXPECT_EQ(cellOf("紫色球员卡(绑)")->txt_price->text(), "1000");
    // A prestige offer has no check of its own: the server's code 4 (two a club) and 9.
    buy("紫色球员卡(绑)");
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialog().txt_msg->text(), "本次购买需要消耗1000声望，确定购买吗？");
    kit.click(dialog().btn_ok.get());
    waitIdle();
    EXPECT_TRUE(prompted("购买 紫色球员卡(绑)成功！", Line::Start));
    // One card is already bought, so asking for two more makes three, over the limit of two: code
    // 4. Taking one off makes two in all, within the limit, and now the missing prestige answers
    // with code 9. The dialog stays open between the tries.
    buy("紫色球员卡(绑)");
    kit.click(dialog().btn_jia.get());
    kit.click(dialog().btn_ok.get());
    waitIdle();
    EXPECT_TRUE(prompted("购买数量达到上限", Line::Start));
    EXPECT_TRUE(dialogShown());
    kit.click(dialog().btn_jian.get());
    kit.click(dialog().btn_ok.get());
    waitIdle();
    EXPECT_TRUE(prompted("声望不足", Line::Start));
    kit.click(dialog().btn_clear.get());
    EXPECT_FALSE(dialogShown());
    tab(5);
    EXPECT_TRUE(cells().empty());
    // With no offers the page number stays 1 while the count is 0, and both arrows are off.
    EXPECT_EQ(pageText(), "1 / 0");
    EXPECT_FALSE(screen()->pageBar->previousButton()->enable());
    EXPECT_FALSE(screen()->pageBar->nextButton()->enable());
}

TEST_F(ShopRoads, GoldShortagesAndTheRechargeButtonRunTheirGates)
{
    openShop();
    kit.click(screen()->downBar->btn_zhongZhi.get());
    ASSERT_EQ(gate.opened.size(), 1u);
    // The recharge button asks for the full notice; the shortage box further down opens the same
    // gate without it.
    EXPECT_EQ(gate.opened[0], std::make_pair(shell::calls::AdmitIos::Yes, shell::calls::FullNotice::Yes));

    // 2倍经验卡 costs 20 gold of 30: the dialog opens; two cost 40.
    buy("2倍经验卡");
    ASSERT_TRUE(dialogShown());
    kit.click(dialog().btn_jia.get());
    kit.click(dialog().btn_ok.get());
    // Two at 20 gold exceed the 30 held, so the client stops the purchase itself. The dialog stays
    // open under the box and has to be closed separately.
    EXPECT_EQ(countOf(3051), 0u);
    EXPECT_TRUE(dialogShown());
    press("您的金币不足，可以通过充值获得金币", "btn_ok");
    ASSERT_EQ(gate.opened.size(), 2u);
    EXPECT_EQ(gate.opened[1], std::make_pair(shell::calls::AdmitIos::Yes, shell::calls::FullNotice::No));
    kit.click(dialog().btn_clear.get());

    // Typing: 0 or nothing is 1, over 99 is 99, a fourth digit does not go in.
    buy("2倍经验卡");
    typeInto(shop::names::quantity, "0");
    EXPECT_EQ(dialog().txt_num->text(), "1");
    typeInto(shop::names::quantity, "150");
    EXPECT_EQ(dialog().txt_num->text(), "99");
    // The first three digits make 123, which is cut to 99.
    typeInto(shop::names::quantity, "1234");
    EXPECT_EQ(dialog().txt_num->text(), "99");
    kit.click(dialog().btn_jia.get());
    EXPECT_EQ(dialog().txt_num->text(), "99");
    kit.click(dialog().btn_clear.get());
    // A second offer's dialog starts at one, with its own price.
    buy("200能量包");
    // The last dialog was closed at 99, so a 1 here shows that the quantity is reset for each
    // offer.
    EXPECT_EQ(dialog().txt_num->text(), "1");
    EXPECT_EQ(dialog().currQian, 6);
    // Minus stops at 1, as plus stopped at 99 above.
    kit.click(dialog().btn_jian.get());
    EXPECT_EQ(dialog().txt_num->text(), "1");
    kit.click(dialog().btn_clear.get());

    // A unit price above the gold: the box before any dialog.
    shell::UserConfig::userDate->yuanbao = "4";
    buy("中型体力药剂");
    EXPECT_FALSE(dialogShown());
    press("您的金币不足，可以通过充值获得金币", "btn_cancel");
    EXPECT_EQ(gate.opened.size(), 2u);
}

TEST_F(ShopRoads, EachRefusalCodeShowsItsMessageAndKeepsTheDialogOpen)
{
    // Each press of the dialog's button takes the next answer of the sequence. The first seven
    // match the messages array in order, so change the two together; the eighth is an unlisted
    // code and the ninth a purchase.
    openShop(R"({"3051": {"sequence": [
        {"reply": {"result": 2, "body": 1}}, {"reply": {"result": 2, "body": 2}},
        {"reply": {"result": 2, "body": 4}}, {"reply": {"result": 2, "body": 5}},
        {"reply": {"result": 2, "body": 8}}, {"reply": {"result": 2, "body": 9}},
        {"reply": {"result": 2, "body": 10}}, {"reply": {"result": 2, "body": 3}},
        {"reply": {"result": 1, "body": 999999}}]}})");
    buy("200能量包");
    const char* messages[] = {"资金不足", "金币不足", "购买数量达到上限", "物品已卖完",
        "超过每日购买数量上限", "声望不足", "当前物品数量不足"};
    // The copy into std::string makes the comparison below compare text; two const char pointers
    // would compare addresses.
    for (const std::string message : messages) {
        SCOPED_TRACE(message);
        kit.click(dialog().btn_ok.get());
        waitIdle();
        EXPECT_TRUE(prompted(message, Line::Start));
        EXPECT_TRUE(dialogShown());
        // Sold out shows a box besides the message line, and it must be dismissed before the
        // dialog's button is pressed again.
        if (message == "物品已卖完")
            press("该道具已出售一空", "btn_ok");
    }
    // Counted after the loop, so that any line added by the last two answers would show.
    const size_t lines = ui::PromptText::shared()->lines().size();
    kit.click(dialog().btn_ok.get()); // code 3: nothing
    waitIdle();
    EXPECT_EQ(ui::PromptText::shared()->lines().size(), lines);
    EXPECT_TRUE(dialogShown());
    kit.click(dialog().btn_ok.get()); // bought an item the table lacks: closed, no message
    waitIdle();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(ui::PromptText::shared()->lines().size(), lines);
}

TEST_F(ShopRoads, ALateListOfATabLeftMeanwhileChangesNothing)
{
    // Only the list of tab 3 is held back, by 1500 ms; the other tabs fall through to the second
    // entry and answer without delay.
    openShop(
        R"({"3050": [{"when": {"typeid": 3}, "handler": "shopList", "fault": {"kind": "delay", "ms": 1500}},
        {"handler": "shopList"}]})");
    kit.click(screen()->tabBar->captions[2].get()); // tactics, slow
    // The consumables while it is out (under the busy veil, as a quick tap would).
    platform::display::MouseEvent tap(platform::display::MouseEvent::CLICK);
    // Dispatched straight to the caption, as a click through the kit would meet the veil while the
    // slow request is out.
    screen()->tabBar->captions[1]->dispatchEvent(tap);
    ASSERT_TRUE(
        waitFor([&] { return cellOf("大型体力药剂") || cellOf("超级体力瓶(小)"); }, "the consumables"));
    // The three requests are the opening list, tab 3 and tab 2. Waiting for idle as well lets the
    // delayed answer arrive before the checks; otherwise they would pass without testing it.
    ASSERT_TRUE(waitFor([&] { return countOf(3050) == 3 && idle(); }, "both answers"));
    EXPECT_EQ(screen()->tabBar->tabNum, 2);
    EXPECT_NE(cellOf("超级体力瓶(小)"), nullptr);
    EXPECT_EQ(cellOf("小型战术包"), nullptr);
}

TEST_F(ShopRoads, BackLeadsToTheMainScreenAndTheWarehouseButtonToTheWarehouse)
{
    openShop();
    kit.click(screen()->downBar->btn_cangku.get());
    ASSERT_TRUE(
        waitFor([&] { return FacadeCollection::storageFacade().started() && idle(); }, "the warehouse"));
    // Opening the warehouse closes the shop's facade and takes its screen off the stage, but the
    // screen object is kept and reused.
    EXPECT_FALSE(FacadeCollection::shopFacade().started());
    EXPECT_EQ(screen()->stage(), nullptr);

    FacadeCollection::closerFacade(FacadeCollection::storageFacade().id());
    FacadeCollection::startFacade(FacadeCollection::shopFacade().id());
    ASSERT_TRUE(waitFor([&] { return screen()->stage() && idle(); }, "the shop again"));
    // Reopening asks for the list again and starts at tab 1, whatever was shown before.
    EXPECT_EQ(countOf(3050), 2u);
    EXPECT_EQ(screen()->tabBar->tabNum, 1);
    kit.click(screen()->downBar->btn_fanhui.get());
    ASSERT_TRUE(waitForMainScreen());
    EXPECT_EQ(screen()->stage(), nullptr);
}

TEST_F(ShopRoads, ScreenshotsOfTheScreens)
{
    namespace fs = std::filesystem;
    openShop();
    // Pictures arrive after the cells, so a shot taken too early would lack them. The cells are
    // looked up on each poll, which lets the same check serve every tab; on an empty tab it holds
    // as soon as the client is idle.
    const auto pictured = [&] {
        for (auto* cell : cells())
            if (!cell->icon->bitmapData())
                return false;
        return idle();
    };
    ASSERT_TRUE(waitFor(pictured, "the item pictures"));
    kit.stepFrames(2);
    shot("shop_hot.png");
    buy("中型体力药剂");
    kit.click(dialog().btn_jia.get());
    ASSERT_TRUE(waitFor([&] { return dialog().icon->bitmapData() && idle(); }, "the dialog's picture"));
    kit.stepFrames(2);
    shot("shop_dialog.png");
    kit.click(dialog().btn_clear.get());
    // Its 250000 price is more than the club's money, so this brings up the shortage box instead
    // of the dialog.
    buy("小型体力药剂");
    kit.stepFrames(2);
    shot("shop_money_short.png");
    // The box leads to the page of the large potion, so the consumables are pictured on that page
    // and not on their first.
    press("您的资金不足，可以通过领取赞助费、建造设施和商城购买来获取资金", "btn_ok");
    waitIdle();
    ASSERT_TRUE(waitFor(pictured, "the item pictures"));
    kit.stepFrames(2);
    shot("shop_consumables.png");
    tab(4);
    ASSERT_TRUE(waitFor(pictured, "the item pictures"));
    kit.stepFrames(2);
    shot("shop_activity.png");
    tab(5);
    kit.stepFrames(2);
    shot("shop_empty.png");
}

} // namespace
