// The items roads end to end on the family test kit: the real client signed
// in on the web road, the warehouse opened as the main screen's tile opens
// it and the energy items pop-up as the title bar's "+" does, driven by
// clicks against the stand-in server.
#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/items/NengLiangFacede.h"
#include "modules/items/NengLiangFrame.h"
#include "modules/items/StorageElements.h"
#include "modules/items/StorageEvent.h"
#include "modules/items/StorageFacade.h"
#include "modules/items/StorageFrame.h"
#include "modules/items/StorageMed.h"
#include "modules/items/names.h"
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

using e2e::TitleBarRecord;

namespace fs = std::filesystem;
using items::StorageElements;
using shell::FacadeCollection;

// Puts the squad list's answer (1027) before the test's own rules, so that a test has to write
// down the item calls alone.
std::string scenario(const std::string& rules)
{
    return e2e::webClubScenario({R"("1027": {"handler": "squadList"})", rules});
}

// The four item calls answered by the server's handlers. Tests that need exact answers, delays or
// refusals script their own rules instead.
const std::string kWorld = R"("3040": {"handler": "storageList"}, "3042": {"handler": "energyList"},
    "3018": {"handler": "goodsUse"}, "3041": {"handler": "storageUse"})";

// Builds one list entry as JSON. The texts are not escaped, so uuid and reach must be free of
// quotes. REACH is the time left in milliseconds, sent as a string; the default "0" gives the item
// no deadline.
std::string entry(const std::string& uuid, int baseId, int count, int tab, const std::string& reach = "0")
{
    return R"({"itemUUid": ")" + uuid + R"(", "baseId": )" + std::to_string(baseId) + R"(, "itemNumber": )"
        + std::to_string(count) + R"(, "fenLeiType": )" + std::to_string(tab) + R"(, "reachTime": ")" + reach
        + R"("})";
}

// The bare answer, without the "reply" key around it. It is kept apart from list() so that a rule
// can put a "fault" beside the reply, as the test with two lists in flight does.
std::string listBody(const std::vector<std::string>& entries)
{
    std::string out;
    for (const auto& e : entries)
        out += (out.empty() ? "" : ",") + e;
    return R"({"result": 1, "body": [)" + out + "]}";
}

// A whole rule for one call, usable alone or as one step of a "sequence".
std::string list(const std::vector<std::string>& entries)
{
    return R"({"reply": )" + listBody(entries) + "}";
}

// The steps the tests share: signing in, opening either screen, and reaching its cards, pages and
// cells. The accessors look their objects up at each call, so a test that relists should fetch
// cards or cells again rather than keep old pointers.
class ItemsRoads : public e2e::FamilyTest {
protected:
    // RECORD puts the title-bar record in the real bar's place.
    void signIn(const std::string& rules, bool record = true)
    {
        start(scenario(rules), 0, 2, {"--openid=web-demo"});
        // The wiring has to exist before its calls can be replaced, so this follows start().
        if (record)
            wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
    }
    void openWarehouse(const std::string& rules, bool record = true)
    {
        signIn(rules, record);
        // The main screen is closed before the warehouse starts, so the two are not open together.
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        FacadeCollection::startFacade(FacadeCollection::storageFacade().id());
        // Being on the stage is not enough: the first list must also have come in, or the cards
        // would not be there yet.
        ASSERT_TRUE(waitFor([&] { return screen().stage() && idle(); }, "the warehouse"));
    }
    void openEnergy()
    {
        // Another answer may lift the busy veil first: wait for this opening's list to be drawn.
        const int shown = energy().popup() ? energy().popup()->listsShown() : 0;
        // The count has to rise by two, so a first opening waits for 2. Comparing with the count
        // taken before the start lets the same wait serve later openings, when the pop-up already
        // exists with lists counted.
        FacadeCollection::startFacade(FacadeCollection::nengLiangFacade().id());
        ASSERT_TRUE(waitFor(
            [&] {
                return energy().popup() && energy().popup()->stage()
                    && energy().popup()->listsShown() >= shown + 2 && idle();
            },
            "the pop-up's list"));
    }

    items::StorageFacade& storage()
    {
        // The cast is to a reference, so a facade of another type under this name throws instead
        // of giving a null to follow.
        return dynamic_cast<items::StorageFacade&>(FacadeCollection::storageFacade());
    }
    items::NengLiangFacede& energy()
    {
        return dynamic_cast<items::NengLiangFacede&>(FacadeCollection::nengLiangFacade());
    }
    items::CangKuFrame& screen() { return *storage().screen(); }
    items::StorageFrame& page() { return *screen().page; }
    std::vector<StorageElements*> cards() { return page().cards(); }
    std::string pageText() { return page().txt_page->text(); }
    void tab(int kind)
    {
        kit.click(screen().tab(kind)->button.get());
        waitIdle();
    }
    // Steps a single frame and does not wait for the answers. A test can thus press a question box
    // or act while the use is still out; the others call waitIdle() themselves.
    void use(StorageElements& card)
    {
        kit.click(card.btn_use.get());
        kit.stepFrames(1);
    }
    // The pop-up's item cells have their pictures and no call is out.
    bool cellsPictured()
    {
        // Fillers are skipped: they stand for no item, and waiting for their picture could hold
        // the test until it times out.
        for (auto* cell : energy().popup()->cells())
            if (!cell->filler() && !cell->icon->bitmapData())
                return false;
        return idle();
    }
    void energyPoints(int points)
    {
        // Replaces the whole user record, not just the points. The points decide whether a pack
        // would overflow, so tests set them before using one.
        shell::TitleVO summary;
        summary.level = 30;
        summary.NLdian = points;
        shell::UserConfig::userDate = summary;
    }

    TitleBarRecord title;
};

// The first tab holds five demo items: four on page 1 and one on page 2, so each button is seen
// both on and off. The call count stays at 1 through the tab changes because each list left behind
// has entries.
TEST_F(ItemsRoads, TheWarehouseListsTheDemoItemsByTabFourAPage)
{
    openWarehouse(kWorld);
    EXPECT_EQ(countOf(3040), 1u);
    EXPECT_EQ(title.captions.back(), "仓库");
    ASSERT_EQ(cards().size(), 4u);
    EXPECT_EQ(pageText(), "1/2");
    EXPECT_FALSE(page().btn_prev->enable());
    EXPECT_TRUE(page().btn_next->enable());
    EXPECT_EQ(cards()[0]->txt_name->text(), "200能量包");
    EXPECT_EQ(cards()[1]->x() - cards()[0]->x(), items::StorageFrame::kColumnStep);
    EXPECT_EQ(cards()[2]->y() - cards()[0]->y(), items::StorageFrame::kRowStep);
    kit.click(page().btn_next.get());
    EXPECT_EQ(pageText(), "2/2");
    EXPECT_EQ(cards().size(), 1u);
    EXPECT_TRUE(page().btn_prev->enable());
    EXPECT_FALSE(page().btn_next->enable());

    // The other tabs come from the kept lists, without asking again.
    tab(3);
    EXPECT_EQ(pageText(), "1/1");
    ASSERT_FALSE(cards().empty());
    EXPECT_FALSE(cards()[0]->btn_use->visible()); // materials are not used
    tab(2);
    EXPECT_EQ(countOf(3040), 1u);
    ASSERT_EQ(cards().size(), 3u);
    EXPECT_TRUE(cards()[0]->btn_use->visible());
}

// Follows one use through its calls: the pre-check (3018), the use itself (3041) and the fresh
// list (3040). 100 points plus the pack's 200 stay far below the limit, so no question comes
// between.
TEST_F(ItemsRoads, UsingAnEnergyPackSpendsItAndRefreshesTheTitleBar)
{
    openWarehouse(kWorld);
    energyPoints(100);
    // The bar may have been updated while opening, so the test compares with this count and not
    // with zero.
    const int updates = title.updates;
    use(*cards()[0]);
    waitIdle();
    EXPECT_EQ(countOf(3018), 1u);
    EXPECT_EQ(countOf(3041), 1u);
    // The pre-check and the use must name the same item.
    EXPECT_EQ(lastBodyOf(3041)["itemuuid"].toString(), lastBodyOf(3018)["itemuuid"].toString());
    EXPECT_TRUE(prompted("使用成功，获得200点能量点", Line::Start));
    EXPECT_EQ(title.updates, updates + 1); // a pack is of type 3
    // One list for the opening and one after the use.
    EXPECT_EQ(countOf(3040), 2u);
    ASSERT_EQ(cards()[0]->digits->numChildren(), 1); // three packs became two
    EXPECT_EQ(cards()[0]->digits->getChildAt(0)->name(), "numA_2");

    // A stamina potion (type 1) does not refresh the title bar.
    tab(2);
    use(*cards()[0]);
    waitIdle();
    EXPECT_EQ(title.updates, updates + 1);
}

// Pins the limit from both sides with a pack of 200: 9800 + 200 = 10000 goes through unasked,
// while 9801 + 200 = 10001 asks.
TEST_F(ItemsRoads, AnEnergyOverflowAsksFirstAndNoStopsTheUse)
{
    struct Case {
        int points;
        bool asks;
    };
    for (const Case& c : {Case {9800, false}, Case {9801, true}}) {
        SCOPED_TRACE(c.points);
        // The wiring is there after the first case, so the second goes on in the same warehouse
        // instead of signing in again.
        if (!wiring)
            openWarehouse(kWorld);
        energyPoints(c.points);
        // Calls add up over both cases, so each compares with its own starting count.
        const size_t before = countOf(3018);
        use(*cards()[0]); // 200 energy
        waitIdle();
        if (!c.asks) {
            EXPECT_EQ(countOf(3018), before + 1);
            continue;
        }
        // The overflow question comes before the pre-check: nothing has been sent while the box is
        // open.
        EXPECT_EQ(countOf(3018), before);
        press("使用后当前能量点将会超出上限，确定使用吗？", "btn_cancel");
        waitIdle();
        EXPECT_EQ(countOf(3018), before);
        // Using the same card again shows that a "no" ends the flow and frees it for the next use.
        use(*cards()[0]);
        press("使用后当前能量点将会超出上限，确定使用吗？", "btn_ok");
        waitIdle();
        EXPECT_EQ(countOf(3018), before + 1);
    }
}

// Goes through the answers to 3041 one by one in a single warehouse. The first pre-check reports a
// state; each later one has to come out clear, or its question would hold the use up. Refusal code
// 6 leads away from the screen, so the pop-up's test covers it.
TEST_F(ItemsRoads, EveryRefusalOfTheUseShowsItsMessage)
{
    openWarehouse(R"("3040": )" + list({entry("a", 100035, 3, 1), entry("b", 100007, 2, 1)})
        + R"(, "3018": {"sequence": [{"reply": {"result": 1}}, {"reply": {"result": 0}}]},
        "3041": {"sequence": [{"reply": {"result": 2, "body": 3}}, {"reply": {"result": 2, "body": 4}},
            {"reply": {"result": 2, "body": 5}}, {"reply": {"result": 2, "body": 7}},
            {"reply": {"result": 2, "body": 8}}, {"reply": {"result": 2, "body": 9}},
            {"reply": {"result": 2, "body": 42}}, {"reply": {"result": 3}},
            {"reply": {"result": 1, "body": "Storage"}}]})");
    // With no points a pack of 200 cannot overflow, so no extra box gets in the way of the cases.
    energyPoints(0);
    // The pre-check's first answer: a state of that kind is on.
    use(*cards()[1]);
    waitIdle();
    press("球队当前已有该类型状态，是否替换？", "btn_ok");
    waitIdle();
    EXPECT_NE(anyBox("球队所有球员体力已满，请消耗后再补充"), nullptr);
    press("球队所有球员体力已满，请消耗后再补充", "btn_ok");

    struct Case {
        const char* box;
        const char* floating;
        size_t lists; // 3040s after the use
    };
    // In the order of the scripted answers after the first: codes 4, 5, 7, 8, 9 and the unknown
    // 42, then result 3, then a success. The list count moves at code 9 (expired, 1 to 2) and at
    // the success (2 to 3); the other answers leave the cards as they are.
    const Case cases[] = {{"物品使用等级不足，请提升等级后再使用", nullptr, 1}, {nullptr, nullptr, 1},
        {nullptr, "这个队徽您已经在使用了", 1}, {nullptr, "使用明星球员卡失败，该球员已签约。", 1},
        {nullptr, "物品已过期", 2}, {nullptr, nullptr, 2}, {nullptr, nullptr, 2},
        {nullptr, "仓库  ", 3}}; // a success's text is looked up in the language table
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box ? c.box : c.floating ? c.floating : "nothing");
        use(*cards()[0]);
        waitIdle();
        if (c.box)
            press(c.box, "btn_ok");
        if (c.floating) {
            EXPECT_TRUE(prompted(c.floating, Line::Start));
        }
        EXPECT_EQ(countOf(3040), c.lists);
    }
    // The use with the state question plus the eight cases.
    EXPECT_EQ(countOf(3041), 9u);
}

// The use's answer is held back for 1500 ms so that a second use can be tried while the first is
// out. Code 5 shows nothing and does not relist, so both cards are still there afterwards.
TEST_F(ItemsRoads, OneUseAtATimeEachWithItsOwnItem)
{
    openWarehouse(R"("3040": )" + list({entry("a", 100001, 3, 1), entry("b", 100008, 2, 1)})
        + R"(, "3018": {"reply": {"result": 0}},
        "3041": {"reply": {"result": 2, "body": 5}, "fault": {"kind": "delay", "ms": 1500}})");
    use(*cards()[0]);
    ASSERT_TRUE(waitFor([&] { return countOf(3041) == 1; }, "the first use sent"));
    // Sent straight to the card list, as a click on the second card would be caught before
    // reaching its button.
    items::StorageEvent again(items::StorageEvent::SHIYOUNG, cards()[1]->useRecord());
    page().fix->dispatchEvent(again); // the first is still out (its busy veil takes the pointer)
    waitIdle();
    // Still one call after everything is idle: the second use was dropped, not queued for later.
    EXPECT_EQ(countOf(3041), 1u);
    EXPECT_EQ(lastBodyOf(3041)["itemuuid"].toString(), "a");
    // Once the first use has ended, the same card goes through and sends its own uuid, not the one
    // left from before.
    use(*cards()[1]);
    waitIdle();
    EXPECT_EQ(countOf(3041), 2u);
    EXPECT_EQ(lastBodyOf(3041)["itemuuid"].toString(), "b");
}

// Five items make two pages and the next answer has four. The current page, 2, is then past the
// end and must fall back to 1, with both buttons set for a single page.
TEST_F(ItemsRoads, RelistingClampsThePageAndSetsBothButtons)
{
    std::vector<std::string> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(entry("i" + std::to_string(i), 100035, 1, 1));
    const std::vector<std::string> four(five.begin(), five.begin() + 4);
    openWarehouse(R"("3040": {"sequence": [)" + list(five) + "," + list(four) + R"(]},
        "3018": {"reply": {"result": 0}}, "3041": {"reply": {"result": 1, "body": "ok"}})");
    energyPoints(0);
    kit.click(page().btn_next.get());
    ASSERT_EQ(pageText(), "2/2");
    use(*cards()[0]); // the only item of page 2
    waitIdle();
    EXPECT_EQ(pageText(), "1/1");
    EXPECT_FALSE(page().btn_prev->enable());
    EXPECT_FALSE(page().btn_next->enable());
    EXPECT_EQ(cards().size(), 4u);
}

// Three items: one on the first tab with 3661000 ms left (1 h, 1 min, 1 s), one on the second tab
// with 2000 ms, and one without a deadline, whose time stays empty.
TEST_F(ItemsRoads, ExpiryCountsToItsDeadlineAndRelistsAtTheEnd)
{
    openWarehouse(R"("3040": {"sequence": [)"
        + list(
            {entry("a", 100007, 1, 1, "3661000"), entry("b", 100008, 1, 2, "2000"), entry("c", 100001, 1, 1)})
        + "," + list({entry("c", 100001, 1, 1)}) + "]}");
    ASSERT_EQ(cards().size(), 2u);
    EXPECT_EQ(cards()[0]->txt_time->text(), "01:01:01");
    EXPECT_EQ(cards()[1]->txt_time->text(), "");
    kit.advanceMs(5000);
    const std::string counted = cards()[0]->txt_time->text();
    // Comparing as text works because the fields have a fixed width. Five seconds off 01:01:01
    // leave about 01:00:56, so the bound allows a little slack.
    EXPECT_LT(counted, "01:00:58");
    // Drawn again from the kept list, the card keeps counting to the same end.
    tab(1);
    EXPECT_EQ(countOf(3040), 1u);
    EXPECT_EQ(cards()[0]->txt_time->text(), counted);
    // The second tab's item ran out meanwhile: drawn, it asks for the list at once.
    tab(2);
    waitIdle();
    EXPECT_EQ(countOf(3040), 2u);
    // The second answer has one item, of kind 1, so the second tab is empty: 0 pages, current page
    // 0, and neither button has anywhere to go.
    EXPECT_EQ(pageText(), "0/0");
    EXPECT_FALSE(page().btn_prev->enable());
    EXPECT_FALSE(page().btn_next->enable());
}

TEST_F(ItemsRoads, OfTwoListsInFlightOnlyTheLatestIsDrawn)
{
    // Two count-downs end a second apart and each asks for the list; the
    // first answer is slow and stale, and comes last.
    openWarehouse(R"("3040": {"sequence": [)"
        + list({entry("a", 100007, 1, 1, "2000"), entry("b", 100008, 1, 1, "4000")}) + R"(, {"reply": )"
        + listBody({entry("x", 100035, 1, 1), entry("y", 100036, 1, 1), entry("z", 100001, 1, 1)})
        + R"(, "fault": {"kind": "delay", "ms": 1500}}, )" + list({entry("c", 100001, 1, 1)}) + "]}");
    ASSERT_EQ(cards().size(), 2u);
    // 2500 ms pass the first deadline (2000) but not the second (4000), so exactly one more
    // request is expected.
    kit.advanceMs(2500);
    ASSERT_TRUE(waitFor([&] { return countOf(3040) == 2; }, "the first card's list request"));
    // Now 4500 ms in all: the second card ends while the first card's request may still be waiting
    // for its delayed answer.
    kit.advanceMs(2000);
    // Waiting for idle matters: the stale answer must have had its chance to be drawn before the
    // cards are checked. Had it won, there would be three cards instead of one.
    ASSERT_TRUE(waitFor([&] { return countOf(3040) == 3 && idle(); }, "both answers"));
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_EQ(cards()[0]->useRecord()["itemID"].toString(), "c");
    EXPECT_EQ(pageText(), "1/1");
}

// With 300 ms left the card is treated as run out when drawn, so it asks for the list without any
// time being advanced. That second answer fails, which brings up the notice.
TEST_F(ItemsRoads, AShortTimeCountsAsExpiredAndAFailedListShowsTheNotice)
{
    openWarehouse(R"("3040": {"sequence": [)" + list({entry("a", 100007, 1, 1, "300")})
        + R"(, {"reply": {"result": 0}}]})");
    waitIdle();
    EXPECT_EQ(countOf(3040), 2u);
    EXPECT_TRUE(page().newsShown());
    // Either the cards are gone or they are off the stage; the test accepts both.
    EXPECT_TRUE(cards().empty() || !cards()[0]->stage());
}

// Leaving empties the lists, so a return cannot draw the old ones and has to ask: the second 3040.
// The return also starts on the first tab.
TEST_F(ItemsRoads, BackShopAndAReturnAskAfresh)
{
    openWarehouse(kWorld);
    clickButton(items::names::back);
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "main"));
    EXPECT_FALSE(screen().stage());
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::storageFacade().id());
    ASSERT_TRUE(waitFor([&] { return screen().stage() && idle(); }, "the warehouse again"));
    EXPECT_EQ(countOf(3040), 2u);
    EXPECT_EQ(screen().selectedKind(), 1);
}

// The pop-up shows at least four cells and an even number of them: 0, 3 and 4 items give 4 cells,
// 5 and 6 give 6. The fillers make up the difference, 4, 1, 0, 1 and 0.
TEST_F(ItemsRoads, TheEnergyPopUpFillsItsCellsToAnEvenNumber)
{
    std::string replies;
    const std::vector<int> owned = {0, 3, 4, 5, 6};
    for (int n : owned) {
        std::vector<std::string> entries;
        for (int i = 0; i < n; ++i)
            entries.push_back(entry("e" + std::to_string(i), 100035, 1, 1));
        replies += (replies.empty() ? "" : ",") + list(entries);
    }
    // One answer for each opening, in the order of owned, so the loop must open the pop-up once
    // per round.
    signIn(R"("3042": {"sequence": [)" + replies + "]}");
    const std::vector<size_t> cells = {4, 4, 4, 6, 6};
    for (size_t i = 0; i < owned.size(); ++i) {
        SCOPED_TRACE(owned[i]);
        openEnergy();
        auto shown = energy().popup()->cells();
        ASSERT_EQ(shown.size(), cells[i]);
        size_t empty = 0;
        for (auto* cell : shown)
            empty += cell->filler() ? 1 : 0;
        EXPECT_EQ(empty, cells[i] - size_t(owned[i]));
        if (owned[i] > 1) {
            EXPECT_EQ(shown[1]->x() - shown[0]->x(), items::NengLiangFrame::kColumnStep);
        }
        clickButton(items::names::cancel);
        // The pop-up must be fully closed before the next round, or its start would not be a fresh
        // opening.
        ASSERT_TRUE(waitFor([&] { return !energy().started() && idle(); }, "the pop-up closed"));
        EXPECT_FALSE(energy().popup()->stage());
    }
}

// The first use succeeds and relists; the second is refused with code 6, which offers the way to
// the squad.
TEST_F(ItemsRoads, TheEnergyPopUpUsesThroughTheSameFlow)
{
    signIn(R"("3042": )" + list({entry("p", 100035, 2, 1), entry("m", 100007, 1, 1)})
        + R"(, "3018": {"reply": {"result": 0}},
        "3041": {"sequence": [{"reply": {"result": 1, "body": "Storage"}}, {"reply": {"result": 2, "body": 6}}]})");
    openEnergy();
    settle();
    // 9900 + 200 = 10100 is past the limit of 10000, so the pack brings up the question here as
    // well.
    energyPoints(9900);
    const int updates = title.updates;
    auto cells = energy().popup()->cells();
    kit.click(cells[0]->btn_use.get());
    kit.stepFrames(1);
    press("使用后当前能量点将会超出上限，确定使用吗？", "btn_ok");
    waitIdle();
    EXPECT_TRUE(prompted("仓库  ", Line::Start)); // looked up, as the warehouse does
    EXPECT_EQ(title.updates, updates + 1);
    // The pop-up asks for its own list (3042) again after a use, not for the warehouse's.
    EXPECT_EQ(countOf(3042), 2u);

    // The squad-full offer: the pop-up and the screen beneath close, then the squad starts with its view.
    kit.click(energy().popup()->cells()[1]->btn_use.get());
    waitIdle();
    press("您的球队已经无法签约更多球员，请将部分球员解约或扩展球员上限再来尝试", "btn_ok");
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::playersFacade().started() && idle(); }, "the squad"));
    EXPECT_FALSE(energy().started());
    EXPECT_FALSE(energy().popup()->stage());
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_GT(shell::Application::interese()->mainFrame()->numChildren(), 0); // the squad's view
}

// The shop button depends on lastFacade, so the test sets it by hand before each of the two
// openings and checks both outcomes.
TEST_F(ItemsRoads, TheEnergyShopButtonIsOffWhileTheShopWasLastOpened)
{
    signIn(R"("3042": )" + list({}));
    FacadeCollection::lastFacade = &FacadeCollection::shopFacade();
    openEnergy();
    EXPECT_FALSE(energy().popup()->btn_shop->enable());
    clickButton(items::names::close);
    ASSERT_TRUE(waitFor([&] { return !energy().started() && idle(); }, "the pop-up closed"));
    FacadeCollection::lastFacade = &FacadeCollection::mainInterFaceFacade();
    openEnergy();
    EXPECT_TRUE(energy().popup()->btn_shop->enable());
    clickButton(items::names::goShop);
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::shopFacade().started() && idle(); }, "the shop"));
    // Going to the shop closes the pop-up and also the main screen beneath it.
    EXPECT_FALSE(energy().started());
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
}

// Takes the pictures in one visit: both tabs, the overflow question, then the energy pop-up on
// top.
TEST_F(ItemsRoads, ScreenshotsOfTheScreens)
{
    // As a player sees them: the real title bar, the item pictures arrived.
    openWarehouse(kWorld, false);
    // A picture arrives after its card is drawn, so an idle screen alone does not prove that the
    // icons are there.
    const auto pictured = [&] {
        for (auto* card : cards())
            if (!card->icon->bitmapData())
                return false;
        return idle();
    };
    ASSERT_TRUE(waitFor(pictured, "the item pictures"));
    // High enough that using a pack of 200 asks first; the overflow picture below needs that box.
    energyPoints(9900);
    kit.stepFrames(2);
    shot("items_warehouse.png");
    tab(2);
    ASSERT_TRUE(waitFor(pictured, "the item pictures"));
    kit.stepFrames(2);
    shot("items_warehouse_consumables.png");
    tab(1);
    use(*cards()[0]);
    kit.stepFrames(2);
    shot("items_overflow.png");
    // The question is answered with "no" so that it does not cover the pop-up opened next, and the
    // pack is not spent.
    press("使用后当前能量点将会超出上限，确定使用吗？", "btn_cancel");
    openEnergy();
    ASSERT_TRUE(waitFor([&] { return cellsPictured(); }, "the pop-up's pictures"));
    kit.stepFrames(2);
    shot("items_energy.png");
}

// The two calls are scripted apart: the warehouse list fails, while the energy list has one item,
// which leaves three of the four cells as fillers.
TEST_F(ItemsRoads, ScreenshotsOfTheEmptyStates)
{
    // The warehouse could not be had: the notice; the pop-up with nothing to use: four empty cells.
    openWarehouse(R"("3040": {"reply": {"result": 0}}, "3042": )" + list({entry("p", 100035, 2, 1)}), false);
    ASSERT_TRUE(page().newsShown());
    kit.stepFrames(2);
    shot("items_warehouse_notice.png");
    openEnergy();
    ASSERT_TRUE(waitFor([&] { return cellsPictured(); }, "the pop-up's pictures"));
    kit.stepFrames(2);
    shot("items_energy_fillers.png");
}

} // namespace
