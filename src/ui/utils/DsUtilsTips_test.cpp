/*
 * Drives the wiring with a simulated pointer and clock, as the web edition and as a phone. The
 * fixture clears the shared wiring state, hands it the test's own loop and puts one hot spot with
 * data on the main frame. The tests wire, then move or tap, let time pass where a delay matters,
 * and look at the tip or at a log of handler calls.
 */
#include "ui/utils/DsUtilsTips.h"

#include "ui/lists/testing/WidgetFixture.h"
#include "ui/tips/ShouTipShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

using platform::Value;

// A tip that records what it was asked to show.
class RecordingTip : public Tip {
public:
    RecordingTip()
    {
        graphics().beginFill(0x211000);
        graphics().drawRect(0, 0, 120, 40);
    }
    // Draws nothing, so the tip stays 120 x 40 whatever the text.
    void setValue(const Value& data) override { shown.push_back(data["description"].toString()); }
    std::vector<std::string> shown;
};

class PlainRow : public IListElement {
public:
    explicit PlainRow(FixedList&)
        : IListElement("PlainRow")
    {
        graphics().beginFill(0x556677);
        graphics().drawRect(0, 0, 300, 38);
    }
    // The rows are there to be hit, so their data does not matter.
    void setValue(const Value&) override { }
};

// `Client` goes to the fixture and picks the edition: 0 for the web, 1 for a phone.
template <int Client> struct WiringTest : testing::WidgetFixture {
    std::shared_ptr<RecordingTip> tip = std::make_shared<RecordingTip>();
    std::shared_ptr<ShouTipShape> spot = std::make_shared<ShouTipShape>(96, 63);

    WiringTest()
        : WidgetFixture(Client)
    {
        // The state outlives a test, so whatever an earlier one left must go first.
        DsUtilsTips::reset();
        DsUtilsTips::setMainLoop(&kit.loop());
        spot->setX(100);
        spot->setY(100);
        Value data = Value::object();
        data.set("description", Value("今日活跃度 80"));
        spot->setObj(data);
        app->mainFrame()->addChild(spot);
    }
    ~WiringTest() override
    {
        // Before the loop is taken away, because pending hides are cancelled on the loop that
        // holds them.
        DsUtilsTips::reset();
        DsUtilsTips::setMainLoop(nullptr);
    }
    void tap(double x, double y)
    {
        kit.pressAt(x, y);
        kit.releaseAt(x, y);
    }
    // `rows` is how many row objects there are and `filled` how many get data; 8 and 3 leave five
    // rows without any.
    std::shared_ptr<FixedList> listOf(int rows, int filled)
    {
        auto list = FixedList::create<PlainRow>(1, rows, 0, 40);
        list->setY(300);
        Value items = Value::array();
        for (int i = 0; i < filled; ++i)
            items.push(Value(i));
        list->setDataProvider(items);
        app->mainFrame()->addChild(list);
        return list;
    }
};

using WebWiring = WiringTest<0>;
using PhoneWiring = WiringTest<1>;

TEST_F(WebWiring, HoverShowsTheHotSpotsTextAtThePointerAndLeavingHidesIt)
{
    DsUtilsTips::setDisplayTipEvent(spot.get(), true, tip);
    // Inside the hot spot, which covers x 100 to 196 and y 100 to 163.
    kit.moveTo(120, 120);
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->parent(), app->tipLayer().get());
    EXPECT_EQ(tip->shown, (std::vector<std::string> {"今日活跃度 80"}));
    EXPECT_EQ(tip->x(), 132);
    kit.moveTo(150, 140);
    EXPECT_EQ(tip->x(), 162); // follows
    // Far outside the hot spot, so the stage hears the pointer leave it.
    kit.moveTo(600, 500);
    EXPECT_FALSE(tip->visible());
}

TEST_F(WebWiring, TheLaterWiringsTipWinsAndAnyUnwiringSilencesBoth)
{
    auto other = std::make_shared<RecordingTip>();
    auto spot2 = std::make_shared<ShouTipShape>(50, 50);
    spot2->setX(400);
    app->mainFrame()->addChild(spot2);
    DsUtilsTips::setDisplayTipEvent(spot.get(), true, tip);
    DsUtilsTips::setDisplayTipEvent(spot2.get(), true, other);
    kit.moveTo(120, 120);
    // The default handlers look up the current tip when the event comes, so hovering the first
    // spot shows the second one's tip.
    EXPECT_FALSE(tip->visible());
    EXPECT_TRUE(other->visible());
    kit.moveTo(700, 600);
    DsUtilsTips::setDisplayTipEvent(spot2.get(), false, nullptr);
    EXPECT_EQ(DsUtilsTips::currentTip(), nullptr);
    kit.moveTo(120, 120); // spot is still wired, but there is no current tip
    EXPECT_FALSE(tip->visible());
    EXPECT_FALSE(other->visible());
}

TEST_F(WebWiring, ListRowsWiredAtTheTimeOfTheCallAreTheOnlyOnes)
{
    auto list = listOf(8, 3);
    std::vector<std::string> log;
    DsUtilsTips::setFixedListTipEvent(
        *list, true, [&](platform::display::MouseEvent* e) { log.push_back(e ? "show" : "show?"); },
        [&](platform::display::MouseEvent* e) { log.push_back(e ? "hide" : "hide?"); });
    Value eight = Value::array();
    for (int i = 0; i < 8; ++i)
        eight.push(Value(i));
    // All eight rows hold data now, but the wiring was done when three did.
    list->setDataProvider(eight);
    kit.moveTo(50, 300 + 5 * 40 + 10); // row 5: never wired
    EXPECT_TRUE(log.empty());
    kit.moveTo(50, 300 + 2 * 40 + 10); // row 2
    kit.moveTo(50, 10);
    // No question marks: on the web both handlers receive the event.
    EXPECT_EQ(log, (std::vector<std::string> {"show", "hide"}));
    // Empty handlers will do here, since turning off just drops the tokens.
    DsUtilsTips::setFixedListTipEvent(*list, false, {}, {});
    kit.moveTo(50, 300 + 2 * 40 + 10);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PhoneWiring, ATapShowsTheTipAndItHidesThreeSecondsAfterTheRelease)
{
    DsUtilsTips::setDisplayTipEvent(spot.get(), true, tip);
    tap(120, 120);
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->x(), 120); // at the finger itself
    // One millisecond short of the delay; the next step lands exactly on 3000.
    kit.advanceMs(2999);
    EXPECT_TRUE(tip->visible());
    kit.advanceMs(1);
    EXPECT_FALSE(tip->visible());
}

TEST_F(PhoneWiring, ASecondTapWithinThreeSecondsKeepsItUpAndRestartsTheWait)
{
    DsUtilsTips::setDisplayTipEvent(spot.get(), true, tip);
    tap(120, 120);
    kit.advanceMs(2000);
    kit.pressAt(130, 130); // cancels the pending hide
    // Now 3500 ms after the first release, so the tip would be gone had the press not cancelled
    // the hide.
    kit.advanceMs(1500);
    EXPECT_TRUE(tip->visible());
    kit.releaseAt(130, 130); // the wait starts again from here
    kit.advanceMs(2999);
    EXPECT_TRUE(tip->visible());
    kit.advanceMs(1);
    EXPECT_FALSE(tip->visible());
}

TEST_F(PhoneWiring, AReleaseAnywhereHidesListTipsThreeSecondsLaterWithoutAnEvent)
{
    auto list = listOf(4, 4);
    std::vector<std::string> log;
    DsUtilsTips::setFixedListTipEvent(
        *list, true, [&](platform::display::MouseEvent* e) { log.push_back(e ? "show" : "show?"); },
        [&](platform::display::MouseEvent* e) { log.push_back(e ? "hide" : "hide()"); });
    kit.pressAt(50, 310);
    kit.releaseAt(50, 310);
    // The release has only started the timer; nothing is logged for it yet.
    EXPECT_EQ(log, (std::vector<std::string> {"show"}));
    kit.advanceMs(1000);
    tap(900, 20); // far from the list: the wait starts over
    kit.advanceMs(2999);
    // 3999 ms after the first release but 2999 after the second. One entry also shows that the far
    // tap called no show handler.
    EXPECT_EQ(log.size(), 1u);
    kit.advanceMs(1);
    // A single hide, though all four rows heard both releases, and it came without an event.
    EXPECT_EQ(log, (std::vector<std::string> {"show", "hide()"}));
}

TEST_F(PhoneWiring, MarkersCallTheirOwnHideHandler)
{
    auto marker = std::make_shared<ShouTipShape>(40, 40);
    marker->setX(600);
    app->mainFrame()->addChild(marker);
    int shows = 0, hides = 0;
    DsUtilsTips::setArrayTipEvent(
        {marker}, true, [&](platform::display::MouseEvent*) { ++shows; },
        [&](platform::display::MouseEvent*) { ++hides; });
    // The marker covers x 600 to 640 and y 0 to 40, so this tap hits it.
    tap(610, 10);
    kit.advanceMs(3000);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 1);
    DsUtilsTips::setArrayTipEvent({marker}, false, {}, {});
    // The same tap again: with the listeners dropped, the count of shows must stay at 1.
    tap(610, 10);
    kit.advanceMs(3000);
    EXPECT_EQ(shows, 1);
}

} // namespace
} // namespace ui
