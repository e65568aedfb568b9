// The consignment market's roads end to end on the family test kit: the web
// client signed in against the stand-in server's demo world, the market
// opened from the club-management hub's trading card, browsed, sorted,
// paged and bought from in the buy hall, and goods listed and withdrawn in
// the sell hall, with every refusal code, the sale check and the spend guard.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/market/JiShouFacade.h"
#include "modules/market/JiShouFrame.h"
#include "modules/market/JiShouMeds.h"
#include "modules/market/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/carousel/KaPianFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using market::CategoryFrame;
using market::chuShouFrame;
using market::jiaoYiItems;
using shell::FacadeCollection;

// Places in the buy hall's tabs and pages, not the numbers the server knows the categories by: the
// tests below see types 4, 5 and 9 go out for these three.
constexpr size_t kMaterials = 0;
constexpr size_t kStarCards = 1;
constexpr size_t kOthers = 2;

// The helpers fetch the screen through the facade at every call and keep no pointer to it, so they
// go on working after the market is closed and started again.
class MarketRoads : public e2e::FamilyTest {
protected:
    // Signs in as the demo world's web club and opens the market from the hub's trading card.
    void openMarket(const std::string& requests = "{}")
    {
        // REQUESTS is a JSON object keyed by request code that scripts the server's answers, such
        // as a delay or a sequence of refusals; {} leaves the demo world as it is.
        start(e2e::demoScenario(requests), 0, 2, {"--openid=web-demo"});
        // A failed ASSERT in a helper ends the helper alone; the test that called it runs on.
        ASSERT_TRUE(waitForMainScreen());
        kit.stepFrames(1);
        clickButton("guanli");
        ASSERT_TRUE(waitFor([&] { return card("jiaoyi") && idle(); }, "the hub"));
        kit.click(card("jiaoyi"));
        // Waits for the first page itself, drawn under the busy veil.
        ASSERT_TRUE(
            waitFor([&] { return shown() && !page(kMaterials).rows().empty() && idle(); }, "the market"));
    }

    market::JiShouFacade& facade()
    {
        // The registry hands the facade out by a base type. A cast to a reference throws if
        // something else stands under the field, so a wrong installation shows at once.
        return dynamic_cast<market::JiShouFacade&>(FacadeCollection::jishouFacade());
    }
    market::jiShouFrame& screen() { return *facade().screen(); }
    bool shown()
    {
        // The order counts: the screen is not touched until the facade is initialized. A null
        // stage means that the frame exists but is off the display, as after closing.
        return FacadeCollection::jishouFacade().initialized() && facade().screen()->stage() != nullptr;
    }
    CategoryFrame& page(size_t category) { return *screen().buyHall->pages[category]; }
    chuShouFrame& hall() { return *screen().sellHall; }
    // The labels in row order, so comparing the result checks the order of a page as well as its
    // content.
    std::vector<std::string> goods(size_t category)
    {
        std::vector<std::string> out;
        for (jiaoYiItems* row : page(category).rows())
            out.push_back(row->txt_goods->text());
        return out;
    }
    // Matches the whole label, count included, so ST位置手册×3 and ST位置手册×2 are different rows. Gives
    // nullptr when the page on show has no such row.
    jiaoYiItems* rowOf(size_t category, std::string_view goods)
    {
        for (jiaoYiItems* row : page(category).rows())
            if (row->txt_goods->text() == goods)
                return row;
        return nullptr;
    }
    std::string bar(size_t category) { return page(category).flipPageBar->pageText()->text(); }
    // Clicks and then waits until the client is idle, so that a test can check what was sent and
    // drawn on its very next line. A null target fails the test without a click.
    void tap(platform::display::DisplayObject* target)
    {
        ASSERT_NE(target, nullptr);
        kit.click(target);
        waitIdle();
    }
    void category(size_t index) { tap(screen().buyHall->selectTabList->buttons()[index].get()); }
    // Looks the row up afresh each time, since a purchase that goes through has the page drawn
    // again.
    void buy(size_t category, std::string_view goods)
    {
        auto* row = rowOf(category, goods);
        ASSERT_NE(row, nullptr) << goods;
        tap(row->btn_goumai.get());
    }
    void sellHall() { tap(screen().sellTab->button.get()); }
    void buyHall() { tap(screen().buyTab->button.get()); }
    // Leaves with the first match, so the rows are not walked any further once the tap may have
    // changed them. It searches the storage page on show, not the whole storage.
    void choose(std::string_view name)
    {
        for (auto* row : hall().storageRows())
            if (row->txt_name->text() == name)
                return tap(row);
        FAIL() << "no storage row " << name;
    }
    // Needs an entry chosen beforehand, because the confirm button is off in an empty form. The
    // typed text takes the place of what a field held, which lets tests call this several times in
    // a row.
    void sell(std::string_view price, std::string_view quantity)
    {
        typeInto(market::names::priceField, price);
        typeInto(market::names::quantityField, quantity);
        tap(hall().btn_ok.get());
    }
    // Reads as 0 while there is no shared prompt yet, so a test may take a count before the first
    // message appears.
    size_t prompts() { return ui::PromptText::shared() ? ui::PromptText::shared()->lines().size() : 0; }
    // Empty while there is no user data, so a condition that polls it is simply not met yet and
    // reads nothing through a null pointer.
    std::string gold() { return shell::UserConfig::userDate ? shell::UserConfig::userDate->yuanbao : ""; }
    std::string money() { return shell::UserConfig::userDate ? shell::UserConfig::userDate->fund : ""; }
};

// One long visit whose steps build on one another: the page and the gold that a step leaves behind
// are what the next one starts from.
TEST_F(MarketRoads, TheHubsTradingCardOpensTheBuyHallWhichPagesSortsAndBuys)
{
    openMarket();
    // Opening the market from the hub also ends the hub.
    EXPECT_FALSE(FacadeCollection::manageFacade().started());
    // Exactly one page request has gone out: the categories not on show have asked for nothing so
    // far.
    EXPECT_EQ(countOf(3100), 1u);
    platform::Value sent = lastBodyOf(3100);
    EXPECT_EQ(sent["type"].toInt32(), 4);
    EXPECT_EQ(sent["currentPage"].toInt32(), 1);
    EXPECT_EQ(sent["sort"].toInt32(), 0);
    EXPECT_EQ(goods(kMaterials),
        (std::vector<std::string> {"ST位置手册×3", "442克制书×1", "MC位置手册×2", "DC位置手册×5"}));
    EXPECT_EQ(bar(kMaterials), "1 / 2");
    EXPECT_FALSE(page(kMaterials).flipPageBar->previousButton()->enable());
    EXPECT_EQ(rowOf(kMaterials, "ST位置手册×3")->txt_seller->text(), "蓝港联");
    EXPECT_EQ(rowOf(kMaterials, "ST位置手册×3")->txt_price->text(), "30");
    for (auto* row : page(kMaterials).rows())
        EXPECT_TRUE(row->btn_goumai->enable());

    // The next page, then the price order of that page, then back: the default order again.
    tap(page(kMaterials).flipPageBar->nextButton().get());
    sent = lastBodyOf(3100);
    EXPECT_EQ(sent["currentPage"].toInt32(), 2);
    EXPECT_EQ(sent["sort"].toInt32(), 0);
    // Materials has six listings, four on page 1 and these two on page 2.
    EXPECT_EQ(goods(kMaterials), (std::vector<std::string> {"343克制书×1", "GK位置手册×2"}));
    EXPECT_EQ(bar(kMaterials), "2 / 2");
    tap(page(kMaterials).btn_paixu.get());
    sent = lastBodyOf(3100);
    EXPECT_EQ(sent["currentPage"].toInt32(), 2);
    EXPECT_EQ(sent["sort"].toInt32(), 1);
    // These are other goods than the two just shown. The price order covers the whole category and
    // the page is cut from it afterwards, so sorting the rows on show could not give this result.
    EXPECT_EQ(goods(kMaterials), (std::vector<std::string> {"442克制书×1", "DC位置手册×5"}));
    tap(page(kMaterials).flipPageBar->previousButton().get());
    sent = lastBodyOf(3100);
    EXPECT_EQ(sent["currentPage"].toInt32(), 1);
    // The flip went out with sort 0 although the last request had 1: the price order holds for the
    // one request and is not remembered.
    EXPECT_EQ(sent["sort"].toInt32(), 0);
    tap(page(kMaterials).flipPageBar->nextButton().get());

    // Each category keeps its page: star cards, then materials again asks for materials' page 2.
    category(kStarCards);
    sent = lastBodyOf(3100);
    EXPECT_EQ(sent["type"].toInt32(), 5);
    EXPECT_EQ(sent["currentPage"].toInt32(), 1);
    category(kMaterials);
    sent = lastBodyOf(3100);
    EXPECT_EQ(sent["type"].toInt32(), 4);
    // The category went back to the page it was left on, although star cards had asked for page 1
    // in between.
    EXPECT_EQ(sent["currentPage"].toInt32(), 2);
    // The category on show, pressed again, asks again.
    const size_t asked = countOf(3100);
    category(kMaterials);
    EXPECT_EQ(countOf(3100), asked + 1);

    // Buying a star card for 28 of the club's 30 gold: the page again, without it; the gold redrawn.
    category(kStarCards);
    EXPECT_EQ(goods(kStarCards),
        (std::vector<std::string> {"绿色球员卡×1", "蓝色球员卡×1", "紫色球员卡×1", "橙色球员卡×1"}));
    // Taken before the purchase, so that the checks below can tell one new page request from none.
    const size_t pages = countOf(3100);
    buy(kStarCards, "蓝色球员卡×1");
    EXPECT_EQ(countOf(3101), 1u);
    sent = lastBodyOf(3101);
    EXPECT_EQ(sent["uuid"].toString(), "npc-2");
    EXPECT_EQ(sent["type"].toInt32(), 5);
    EXPECT_EQ(sent["id"].toInt32(), 8);
    EXPECT_TRUE(prompted("购买成功"));
    // Waited for and not read at once, since the new amount can arrive after the purchase's own
    // answer: 30 less the price of 28 leaves 2.
    ASSERT_TRUE(waitFor([&] { return gold() == "2" && idle(); }, "the title bar's new gold"));
    EXPECT_EQ(countOf(3100), pages + 1);
    EXPECT_EQ(lastBodyOf(3100)["sort"].toInt32(), 0);
    EXPECT_EQ(goods(kStarCards), (std::vector<std::string> {"绿色球员卡×1", "紫色球员卡×1", "橙色球员卡×1"}));
    // Too little gold: the server's refusal, and the page is not asked for again.
    buy(kStarCards, "紫色球员卡×1");
    EXPECT_TRUE(prompted("金币不足"));
    EXPECT_EQ(countOf(3100), pages + 1);
    EXPECT_EQ(goods(kStarCards).size(), 3u);

    category(kOthers);
    EXPECT_EQ(lastBodyOf(3100)["type"].toInt32(), 9);
    EXPECT_EQ(goods(kOthers), (std::vector<std::string> {"艾维白鹰队徽×1", "普纳猛虎队徽×1"}));
    EXPECT_EQ(bar(kOthers), "1 / 1");
}

// Walks to the market step by step, because openMarket returns when the first page is already
// drawn and this test has to look before that. The delay of 400 ms holds the answer back long
// enough to do so.
TEST_F(MarketRoads, TheFirstPageIsAskedForUnderTheBusyVeil)
{
    // The first page goes out as the picture sets come in; its answer is late.
    start(e2e::demoScenario(R"({"3100": {"handler": "marketPage", "fault": {"kind": "delay", "ms": 400}}})"),
        0, 2, {"--openid=web-demo"});
    ASSERT_TRUE(waitFor(
        [&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "the main screen"));
    kit.stepFrames(1);
    clickButton("guanli");
    ASSERT_TRUE(waitFor([&] { return card("jiaoyi") && idle(); }, "the hub"));
    kit.click(card("jiaoyi"));
    // Both halves are needed: the request is out and the frame is on the stage, while the answer
    // is still held back.
    ASSERT_TRUE(holdUntil([&] { return countOf(3100) == 1 && shown(); }, "the first page's request"));
    EXPECT_FALSE(idle()) << "the veil covers the market while its page is out";
    ASSERT_TRUE(waitFor([&] { return idle(); }, "the first page"));
    EXPECT_FALSE(page(kMaterials).rows().empty()) << "the veil lifts with the page drawn";
}

TEST_F(MarketRoads, EachPurchaseRefusalShowsItsMessageAndAFailedPageItsBox)
{
    // Each request takes the next answer of its sequence. Purchases get codes 1 to 5 and then 9.
    // The page request gets a real page, then a refusal, then a real page again; this works out
    // only if no refused purchase asks for the page, as an extra request would use up the refusal
    // too early.
    openMarket(R"({"3101": {"sequence": [
        {"reply": {"result": 2, "body": 1}}, {"reply": {"result": 2, "body": 2}},
        {"reply": {"result": 2, "body": 3}}, {"reply": {"result": 2, "body": 4}},
        {"reply": {"result": 2, "body": 5}}, {"reply": {"result": 2, "body": 9}}]},
        "3100": {"sequence": [{"handler": "marketPage"}, {"reply": {"result": 0}}, {"handler": "marketPage"}]}})");
    // In the order of codes 1 to 5 in the sequence above; the two must be changed together.
    const char* messages[] = {"传递的参数错误", "购买的物品不存在", "金币不足",
        "当前物品寄售时间已到,不能再购买", "物品已经被卖出"};
    for (const std::string message : messages) {
        SCOPED_TRACE(message);
        buy(kMaterials, "ST位置手册×3");
        EXPECT_TRUE(prompted(message));
    }
    // Counted before the purchase with code 9, which has no message, so that an unexpected line
    // would show as a higher count.
    const size_t lines = prompts();
    buy(kMaterials, "ST位置手册×3"); // code 9: nothing
    EXPECT_EQ(prompts(), lines);
    EXPECT_EQ(countOf(3100), 1u); // never asked again after a refusal
    EXPECT_NE(rowOf(kMaterials, "ST位置手册×3"), nullptr);

    // A refused page: the box, and the rows and bar stay.
    tap(page(kMaterials).btn_paixu.get());
    // A result of 0 for a page leads to a box, unlike the purchase refusals with result 2, which
    // show a floating line.
    EXPECT_NE(box("请求失败"), nullptr);
    EXPECT_EQ(goods(kMaterials).size(), 4u);
    EXPECT_EQ(bar(kMaterials), "1 / 2");
}

TEST_F(MarketRoads, ABuyButtonSendsOnePurchaseWhileItsAnswerIsOut)
{
    // The delay keeps the first purchase unanswered while the other two clicks are dispatched.
    openMarket(R"({"3101": {"handler": "marketBuy", "fault": {"kind": "delay", "ms": 1500}}})");
    auto* row = rowOf(kMaterials, "ST位置手册×3");
    ASSERT_NE(row, nullptr);
    // Taps under the busy veil, as quick taps would come.
    for (int i = 0; i < 3; ++i) {
        // Dispatched on the button itself, so that every click reaches its listener although the
        // veil is up. What is tested is the guard behind the button and not the veil.
        platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
        row->btn_goumai->dispatchEvent(click);
    }
    waitIdle();
    // Three clicks, one purchase: the second and third are dropped, not queued until the answer is
    // in.
    EXPECT_EQ(countOf(3101), 1u);
    EXPECT_TRUE(prompted("购买成功"));
}

// The steps depend on their order: refused sales first, as they leave the form standing, then the
// sale that goes through, then a look at the new listing from the buy hall, and the withdrawal
// last.
TEST_F(MarketRoads, TheSellHallListsGoodsWithTheFeeAndWithdrawsThem)
{
    openMarket();
    sellHall();
    // One request brings both lists, with a page number for each of them.
    EXPECT_EQ(countOf(3102), 1u);
    EXPECT_EQ(lastBodyOf(3102)["currentitempage"].toInt32(), 1);
    EXPECT_EQ(lastBodyOf(3102)["currentSellPage"].toInt32(), 1);
    ASSERT_EQ(hall().storageRows().size(), 2u);
    EXPECT_EQ(hall().storageRows()[0]->txt_name->text(), "ST位置手册");
    EXPECT_EQ(hall().flipPageBarstorage->pageText()->text(), "1 / 2");
    EXPECT_TRUE(hall().listingRows().empty());
    // The club's own listings over the most the server allows; after the sale below it reads 1/5.
    EXPECT_EQ(hall().txt_chushounum->text(), "0/5");
    EXPECT_EQ(hall().txt_jieshao->text(), chuShouFrame::kTerms);
    EXPECT_FALSE(hall().btn_ok->enable());
    EXPECT_FALSE(hall().btn_clear->enable());

    choose("ST位置手册");
    EXPECT_EQ(hall().txt_name->text(), "ST位置手册");
    EXPECT_TRUE(hall().btn_ok->enable());
    // Only digits go into either field.
    typeInto(market::names::priceField, "a5b0");
    // Of a5b0 the letters are dropped and the digits stay in their order, which leaves 50.
    EXPECT_EQ(hall().txt_jiage->text(), "50");
    typeInto(market::names::quantityField, "x");
    EXPECT_EQ(hall().txt_shuliang->text(), "");

    // The sale check: nothing is sent for a price below 10 or longer than 8 digits.
    struct Case {
        const char* price;
        const char* message;
    };
    // 000000009 is nine characters long but counts as 9, so it is too low and not too long.
    // 123456789 has nine digits that count, one over the limit of eight.
    for (const Case& c : {Case {"", "出售金币不能低于10金币 "}, Case {"9", "出售金币不能低于10金币 "},
             Case {"000000009", "出售金币不能低于10金币 "}, Case {"123456789", "物品出售价格不能高于8位 "}}) {
        SCOPED_TRACE(c.price);
        sell(c.price, "1");
        EXPECT_TRUE(prompted(c.message));
        EXPECT_EQ(hall().txt_jiage->text(), c.price); // what was typed stays
    }
    EXPECT_EQ(countOf(3104), 0u);
    // No quantity is sent as 0, and the server refuses it.
    sell("99999999", "");
    EXPECT_EQ(lastBodyOf(3104)["sellnum"].toString(), "0");
    // Eight digits is the longest price the check lets through, so this sale does reach the server
    // and is refused there for its quantity.
    EXPECT_EQ(lastBodyOf(3104)["sellprice"].toString(), "99999999");
    EXPECT_TRUE(prompted("价格或数量为空，出售失败"));
    // More than the club holds is the server's to refuse.
    sell("50", "5");
    EXPECT_TRUE(prompted("物品数量不足"));
    // Still the request from opening the hall: a refused sale does not ask for the lists again.
    EXPECT_EQ(countOf(3102), 1u);

    // An ASSERT, because the next line reads through the optional. The id is copied before the
    // sale, so the comparison does not rest on what the mediator keeps afterwards.
    ASSERT_TRUE(facade().sellMed().chosen());
    const std::string stack = facade().sellMed().chosen()->itemUUid;
    EXPECT_FALSE(stack.empty());
    sell("0050", "2");
    EXPECT_EQ(lastBodyOf(3104)["itemuuid"].toString(), stack);
    // Typed as 0050 and sent as 50, without the leading zeros.
    EXPECT_EQ(lastBodyOf(3104)["sellprice"].toString(), "50");
    EXPECT_EQ(lastBodyOf(3104)["sellnum"].toString(), "2");
    EXPECT_TRUE(prompted("出售成功"));
    EXPECT_EQ(hall().txt_name->text(), "");
    EXPECT_EQ(hall().txt_jiage->text(), "");
    EXPECT_FALSE(hall().btn_ok->enable());
    EXPECT_FALSE(hall().btn_clear->enable());
    EXPECT_EQ(countOf(3102), 2u);
    // A sale made on page 1 asks for page 1 again, as there is no earlier one.
    EXPECT_EQ(lastBodyOf(3102)["currentitempage"].toInt32(), 1);
    // The fee of 1000 named in kTerms has been taken off by now. The amount is waited for because
    // it can arrive after the sale's own answer.
    ASSERT_TRUE(waitFor([&] { return money() == "19000" && idle(); }, "the fee paid"));
    ASSERT_EQ(hall().listingRows().size(), 1u);
    EXPECT_EQ(hall().listingRows()[0]->txt_name->text(), "ST位置手册×2");
    EXPECT_EQ(hall().listingRows()[0]->txt_price->text(), "50");
    EXPECT_EQ(hall().txt_chushounum->text(), "1/5");

    // In the buy hall the club's own listing cannot be bought; the others can.
    buyHall();
    EXPECT_EQ(countOf(3100), 1u); // coming back asks nothing
    // Coming back leaves the old rows up, so the category has to be pressed to ask again; the new
    // listing then stands on page 2.
    category(kMaterials);
    tap(page(kMaterials).flipPageBar->nextButton().get());
    auto* own = rowOf(kMaterials, "ST位置手册×2");
    ASSERT_NE(own, nullptr);
    // The club's own goods are on show to it like any others, but the button is off.
    EXPECT_FALSE(own->btn_goumai->enable());
    EXPECT_TRUE(rowOf(kMaterials, "343克制书×1")->btn_goumai->enable());

    // Withdrawing: the same pages again, and the title bar is not asked.
    sellHall();
    ASSERT_EQ(hall().listingRows().size(), 1u);
    // Taken right before the withdrawal, so that the comparison afterwards covers this one step
    // and not the sale before it.
    const size_t summaries = countOf(2002);
    const platform::Value listed = lastBodyOf(3102);
    tap(hall().listingRows()[0]->btn_quxiao.get());
    // The type sent is the number the buy hall uses for materials, the category of the goods being
    // withdrawn.
    EXPECT_EQ(lastBodyOf(3103)["type"].toInt32(), 4);
    EXPECT_TRUE(prompted("下架成功"));
    EXPECT_EQ(lastBodyOf(3102)["currentitempage"].toInt32(), listed["currentitempage"].toInt32());
    EXPECT_EQ(countOf(2002), summaries);
    EXPECT_TRUE(hall().listingRows().empty());
    EXPECT_EQ(hall().storageRows()[0]->txt_name->text(), "ST位置手册");
}

TEST_F(MarketRoads, EachSaleAndWithdrawalRefusalShowsItsMessage)
{
    // The answers are scripted. Sales get codes 1 to 6 and then 9, withdrawals 1, 2, 5, 6 and then
    // 3. The hall's answer holds more storage entries than there are rows, and a listing whose
    // base id 999999 is not in the item table.
    openMarket(R"({"3104": {"sequence": [
        {"reply": {"result": 2, "body": 1}}, {"reply": {"result": 2, "body": 2}},
        {"reply": {"result": 2, "body": 3}}, {"reply": {"result": 2, "body": 4}},
        {"reply": {"result": 2, "body": 5}}, {"reply": {"result": 2, "body": 6}},
        {"reply": {"result": 2, "body": 9}}]},
        "3102": {"reply": {"result": 1, "body": {
            "currentItemList": [{"itemUUid": "s1", "itemName": "ST位置手册", "itemDesc": "d", "itemImg": "wzsc.png", "itemNumber": 4},
                {"itemUUid": "s2", "itemName": "b", "itemNumber": 1}, {"itemUUid": "s3", "itemName": "c", "itemNumber": 1}],
            "currentItemPage": 3, "totalItempage": 3,
            "sellItemList": [{"id": 71, "item_type": 5, "item_base_id": 999999, "item_name": "旧卡", "item_number": 1, "item_price": 20}],
            "sellItemPage": 1, "sellTotalPage": 1, "currentSellNum": 1, "totalSellNum": 5}}},
        "3103": {"sequence": [
        {"reply": {"result": 2, "body": 1}}, {"reply": {"result": 2, "body": 2}},
        {"reply": {"result": 2, "body": 5}}, {"reply": {"result": 2, "body": 6}},
        {"reply": {"result": 2, "body": 3}}]}})");
    sellHall();
    EXPECT_EQ(hall().storageRows().size(), 2u); // the first two of three
    EXPECT_EQ(hall().flipPageBarstorage->pageText()->text(), "3 / 3");
    // A listing whose item the table lacks shows without a picture.
    ASSERT_EQ(hall().listingRows().size(), 1u);
    EXPECT_EQ(hall().listingRows()[0]->txt_name->text(), "旧卡×1");
    EXPECT_EQ(hall().listingRows()[0]->icon->bitmapData(), nullptr);

    // Chosen once for the whole loop: a refusal leaves the entry chosen, so the form can be sent
    // again.
    choose("ST位置手册");
    // For codes 1 to 6 and then 9, in that order. The last text equals the one checkSale gives for
    // a bad quantity, but here it answers the server's code, since 20 and 1 pass the check.
    const char* sales[] = {"价格或数量为空，出售失败", "物品数量不足", "出售物品数量达到上限",
        "出售物品不存在", "物品已经上架,出售失败", "该物品不能交易", "价格和数量设置不正确 "};
    for (const std::string message : sales) {
        SCOPED_TRACE(message);
        sell("20", "1");
        EXPECT_TRUE(prompted(message));
        EXPECT_EQ(hall().txt_name->text(), "ST位置手册"); // the form stays
    }
    // None of the seven refusals asked for the hall again.
    EXPECT_EQ(countOf(3102), 1u);

    // For codes 1, 2, 5 and 6, in the order of the sequence. Code 3 is left for the step after the
    // loop, because it shows nothing.
    const char* withdrawals[] = {"传递的参数错误", "取消失败，该物品已卖出", "物品已经卖出,下架失败",
        "物品返回给玩家失败,联系管理恢复"};
    for (const std::string message : withdrawals) {
        SCOPED_TRACE(message);
        tap(hall().listingRows()[0]->btn_quxiao.get());
        EXPECT_TRUE(prompted(message));
    }
    // Type and id are those of the listing itself, item_type 5 and id 71, and do not follow the
    // category on show in the buy hall, which is still materials.
    EXPECT_EQ(lastBodyOf(3103)["type"].toInt32(), 5);
    EXPECT_EQ(lastBodyOf(3103)["id"].toInt32(), 71);
    const size_t lines = prompts();
    tap(hall().listingRows()[0]->btn_quxiao.get()); // code 3: nothing
    EXPECT_EQ(prompts(), lines);
    EXPECT_EQ(countOf(3102), 1u);
}

TEST_F(MarketRoads, TheConfirmButtonSendsOneSaleWhileItsAnswerIsOutAndASaleOnAPageLaterAsksOneEarlier)
{
    // Holds the sale's answer back while the three clicks below are dispatched.
    openMarket(R"({"3104": {"handler": "marketSell", "fault": {"kind": "delay", "ms": 1500}}})");
    sellHall();
    // The sale has to start from storage page 2, or the step to an earlier page could not be seen.
    tap(hall().flipPageBarstorage->nextButton().get());
    EXPECT_EQ(lastBodyOf(3102)["currentitempage"].toInt32(), 2);
    choose("绿色球员卡");
    typeInto(market::names::priceField, "20");
    typeInto(market::names::quantityField, "1");
    for (int i = 0; i < 3; ++i) {
        platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
        hall().btn_ok->dispatchEvent(click);
    }
    waitIdle();
    EXPECT_EQ(countOf(3104), 1u);
    EXPECT_TRUE(prompted("出售成功"));
    // One less than the page the sale was made on: 2 - 1 = 1. The mediator's own page moves with
    // it, so a later request starts from there.
    EXPECT_EQ(lastBodyOf(3102)["currentitempage"].toInt32(), 1);
    EXPECT_EQ(facade().sellMed().currPage(), 1);

    // The form's cancel empties it and "确定" is off again.
    choose("ST位置手册");
    typeInto(market::names::priceField, "30");
    // Cancelling clears what was typed as well as the choice, and sends nothing.
    tap(hall().btn_clear.get());
    EXPECT_EQ(hall().txt_name->text(), "");
    EXPECT_EQ(hall().txt_jiage->text(), "");
    EXPECT_EQ(hall().icon->bitmapData(), nullptr);
    EXPECT_FALSE(hall().btn_ok->enable());
    // The count is compared after a click dispatched straight on a button that is off, with no
    // entry chosen: no sale may go out from an empty form.
    const size_t sales = countOf(3104);
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    hall().btn_ok->dispatchEvent(click);
    EXPECT_EQ(countOf(3104), sales);

    // Switching halls with an entry chosen: the form is empty again on return.
    choose("ST位置手册");
    buyHall();
    sellHall();
    // Leaving the hall is enough to drop the choice, even though no sale was made or cancelled.
    EXPECT_EQ(hall().txt_name->text(), "");
    EXPECT_FALSE(hall().btn_ok->enable());
}

// Goes through each way out of the market in turn, and after each one starts it again to see what
// was kept.
TEST_F(MarketRoads, TheMarketComesBackAsItWasLeftAndItsButtonsLeadOn)
{
    openMarket();
    tap(page(kMaterials).flipPageBar->nextButton().get());
    // Kept to compare with the rows after the return, which must be the same without any request.
    const auto rows = goods(kMaterials);
    tap(page(kMaterials).btn_fanhui.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::manageFacade().started() && idle(); }, "the hub"));
    EXPECT_FALSE(FacadeCollection::jishouFacade().started());
    EXPECT_FALSE(shown());

    // Counts the gateway's requests of every code, so that any request at all on reopening would
    // show and not just one for a page.
    const size_t asked = gatewayCodes().size();
    kit.click(card("jiaoyi"));
    ASSERT_TRUE(waitFor([&] { return shown() && idle(); }, "the market again"));
    EXPECT_EQ(bar(kMaterials), "2 / 2");
    EXPECT_EQ(goods(kMaterials), rows);
    EXPECT_EQ(gatewayCodes().size(), asked);

    // The sell hall, left as the tab on show, comes back as it was, without a request.
    sellHall();
    const size_t halls = countOf(3102);
    // Closed and started through the registry, without passing the hub, so the tab on show is the
    // one thing that decides what comes back.
    FacadeCollection::closerFacade(FacadeCollection::jishouFacade().id());
    FacadeCollection::startFacade(FacadeCollection::jishouFacade().id());
    ASSERT_TRUE(waitFor([&] { return shown() && idle(); }, "the market again"));
    EXPECT_EQ(screen().tabs->selectedTab(), screen().sellTab.get());
    EXPECT_EQ(countOf(3102), halls);
    EXPECT_EQ(hall().storageRows().size(), 2u);

    // Closing takes only the market's own view off the main layer.
    auto& layer = *shell::Application::interese()->mainFrame();
    // A sprite of the test's own beside the market's view; it would lose its parent if closing
    // emptied the whole layer.
    auto foreign = std::make_shared<platform::display::Sprite>();
    layer.addChild(foreign);
    FacadeCollection::closerFacade(FacadeCollection::jishouFacade().id());
    EXPECT_FALSE(shown());
    EXPECT_EQ(foreign->parent(), &layer);
    // Taken off again before the market is reopened, so that the clicks below meet the layer
    // without it.
    layer.removeChild(foreign.get());

    FacadeCollection::startFacade(FacadeCollection::jishouFacade().id());
    ASSERT_TRUE(waitFor([&] { return shown() && idle(); }, "the market again"));
    // The sell hall is still the tab on show, so its own buttons can be used without switching
    // first.
    tap(hall().btn_shop.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::shopFacade().started() && idle(); }, "the shop"));
    EXPECT_FALSE(FacadeCollection::jishouFacade().started());
    EXPECT_FALSE(shown());

    FacadeCollection::closerFacade(FacadeCollection::shopFacade().id());
    FacadeCollection::startFacade(FacadeCollection::jishouFacade().id());
    ASSERT_TRUE(waitFor([&] { return shown() && idle(); }, "the market again"));
    // The sell hall has a back button of its own, which leads to the same hub as the one on a buy
    // page.
    tap(hall().btn_fanhui.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::manageFacade().started() && idle(); }, "the hub"));
    EXPECT_FALSE(shown());
}

TEST_F(MarketRoads, AnotherClubsVisitBeginsAfreshWithNothingOfTheLastClubs)
{
    openMarket();
    // Leaves a trace in every place that has to be cleared: materials on page 2, star cards drawn
    // and on show, the sell tab up and an entry chosen in the form.
    tap(page(kMaterials).flipPageBar->nextButton().get());
    category(kStarCards);
    sellHall();
    choose("ST位置手册");
    FacadeCollection::closerFacade(FacadeCollection::jishouFacade().id());

    // Another account signed in meanwhile (as after the restart path).
    const std::string own = shell::UserConfig::obj["uuid"].toString();
    // A changed uuid alone makes the market begin afresh; with the same one it would come back as
    // it was left.
    shell::UserConfig::obj.set("uuid", own + "-other");
    const size_t pages = countOf(3100);
    FacadeCollection::startFacade(FacadeCollection::jishouFacade().id());
    // The request count belongs to the wait, so that the checks below do not run on a market that
    // is on show but has not asked for its page yet.
    ASSERT_TRUE(
        waitFor([&] { return shown() && countOf(3100) == pages + 1 && idle(); }, "the market afresh"));
    EXPECT_EQ(screen().tabs->selectedTab(), screen().buyTab.get());
    EXPECT_EQ(screen().buyHall->shownCategory(), int(kMaterials));
    EXPECT_EQ(lastBodyOf(3100)["type"].toInt32(), 4);
    EXPECT_EQ(lastBodyOf(3100)["currentPage"].toInt32(), 1);
    // Star cards was drawn before the change, so empty rows here prove that pages not on show are
    // cleared too.
    EXPECT_TRUE(page(kStarCards).rows().empty());
    EXPECT_EQ(hall().txt_name->text(), "");
    EXPECT_TRUE(hall().storageRows().empty());
    // The mediator's own state is checked beside the view, because an emptied form could still
    // hide an old page number or choice.
    EXPECT_EQ(facade().sellMed().currPage(), 1);
    EXPECT_FALSE(facade().sellMed().chosen());
}

TEST_F(MarketRoads, ScreenshotsOfTheScreens)
{
    openMarket();
    // True when every row has its picture and the client is idle. Pictures arrive after the rows,
    // so a shot taken earlier could show empty icons. A page without rows would pass as well, so
    // the rows must be there already.
    const auto pictured = [&](size_t category) {
        for (auto* row : page(category).rows())
            if (!row->icon->bitmapData())
                return false;
        return idle();
    };
    ASSERT_TRUE(waitFor([&] { return pictured(kMaterials); }, "the item pictures"));
    kit.stepFrames(2);
    shot("market_materials.png");
    category(kStarCards);
    ASSERT_TRUE(waitFor([&] { return pictured(kStarCards); }, "the item pictures"));
    kit.stepFrames(2);
    shot("market_star_cards.png");
    sellHall();
    choose("ST位置手册");
    typeInto(market::names::priceField, "50");
    typeInto(market::names::quantityField, "2");
    // The form loads its picture separately from the row that was pressed, so it needs a wait of
    // its own.
    ASSERT_TRUE(waitFor([&] { return hall().icon->bitmapData() && idle(); }, "the form's picture"));
    kit.stepFrames(2);
    shot("market_sell_form.png");
    tap(hall().btn_ok.get());
    ASSERT_TRUE(waitFor(
        [&] {
            // The size is checked first, since element 0 of an empty vector must not be read while
            // the listing is still on its way.
            return hall().listingRows().size() == 1 && hall().listingRows()[0]->icon->bitmapData() && idle();
        },
        "the listing"));
    kit.stepFrames(2);
    shot("market_sell_hall.png");
}

} // namespace
