/*
 * Drives FixedList through rows that log what they hear, and ControlSort through plain shapes. The
 * fixture puts a three-row list on the main frame and points its rows and a listener on the list
 * at one shared log, so the order of its strings is the order in which events arrived. The tests
 * fill the list with setDataProvider, act by click or setSelected, then compare log, labels,
 * places and child order; one compares rendered pixels.
 */
#include "ui/lists/ControlSort.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/testing/WidgetFixture.h"

#include "platform/display/Shape.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "ui/components/DastroComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace ui {
namespace {

using platform::Value;

// A row 300 x 40 with its own drawing and a use button at its right end;
// it writes every list event it hears into the shared log.
class LogRow : public IListElement {
public:
    explicit LogRow(FixedList& list)
        : IListElement("LogRow")
        , m_list(list)
    {
        graphics().beginFill(0x334455);
        graphics().drawRect(0, 0, 300, 40);
        graphics().endFill();
        label = DastroComponent::addTextField(
            this, {.x = 10, .y = 10, .width = 200, .size = 14, .color = 0xFFFFFF});
        // The label is read when the event arrives, not when the row is filled. Both listeners
        // write through log, which has to be set before the first event.
        for (auto type : {ListEvent::SELECTED, ListEvent::UNSELECTED})
            m_tokens.push_back(addEventListener(
                type, [this](platform::Event& e) { log->push_back(e.type() + ":" + label->text()); }));
    }
    void setValue(const Value& data) override { label->setText(data.toString()); }

    std::vector<std::string>* log = nullptr;
    std::shared_ptr<platform::display::TextField> label;

private:
    FixedList& m_list;
    std::vector<platform::ListenerToken> m_tokens;
};

Value items(std::initializer_list<const char*> names)
{
    Value array = Value::array();
    for (const char* name : names)
        array.push(Value(name));
    return array;
}

// The rows point straight at log. It is declared before list and the token, and members go in
// reverse order, so it is destroyed after both.
struct FixedListTest : testing::WidgetFixture {
    std::vector<std::string> log;
    std::shared_ptr<FixedList> list = FixedList::create<LogRow>(1, 3, 0, 50);
    platform::ListenerToken changed;

    FixedListTest()
    {
        app->mainFrame()->addChild(list);
        for (auto& row : list->listElementArr)
            static_cast<LogRow&>(*row).log = &log;
        changed = list->addEventListener<ListEvent>(ListEvent::LISTELEMENT_SELECTED, [this](ListEvent& e) {
            log.push_back("list:" + static_cast<LogRow*>(e.listElement)->label->text());
        });
    }
    // Indexes the list's own array of rows, not its children, so a detached row can be reached
    // too.
    LogRow& row(int i) { return static_cast<LogRow&>(*list->listElementArr[size_t(i)]); }
};

TEST_F(FixedListTest, BuildsEveryRowUpFrontDetachedAndInRowMajorPlaces)
{
    // 2.5 rows are rounded up to three, and two columns make six elements. Index 3 is the second
    // row's second column, at (310, 50); index 4 starts the third row at (0, 100).
    auto grid = FixedList::create<LogRow>(2, 2.5, 310, 50);
    ASSERT_EQ(grid->listElementArr.size(), 6u);
    EXPECT_EQ(grid->numChildren(), 0);
    EXPECT_EQ(grid->listElementArr[3]->x(), 310);
    EXPECT_EQ(grid->listElementArr[3]->y(), 50);
    EXPECT_EQ(grid->listElementArr[4]->x(), 0);
    EXPECT_EQ(grid->listElementArr[4]->y(), 100);
}

TEST_F(FixedListTest, ShowsAtMostItsCapacityAndDetachesRowsWithoutData)
{
    list->setDataProvider(items({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(list->length(), 3);
    EXPECT_EQ(list->numChildren(), 3);
    EXPECT_EQ(row(2).label->text(), "c");
    list->setDataProvider(items({"x", "y"}));
    EXPECT_EQ(list->length(), 2);
    EXPECT_EQ(row(2).parent(), nullptr);
    list->setDataProvider(Value::array());
    EXPECT_EQ(list->length(), 0);
    EXPECT_EQ(list->numChildren(), 0);
    // With no data there is nothing to select, so a valid row index sends no event either.
    list->setSelected(0);
    EXPECT_TRUE(log.empty());
}

// A refill leaves the rows on show attached (no removal, so no full redraw
// of each), attaches the new ones after them in order, and a list whose
// rows someone else put out of order is filled afresh.
TEST_F(FixedListTest, ARefillKeepsTheRowsOnShowAttachedAndInOrder)
{
    list->setDataProvider(items({"a", "b"}));
    int removals = 0;
    const auto counted
        = row(0).addEventListener(platform::Event::REMOVED_FROM_STAGE, [&](platform::Event&) { ++removals; });
    // Reads the display children rather than listElementArr, whose order would not show a row
    // attached in the wrong place.
    const auto order = [&] {
        std::string out;
        for (int i = 0; i < list->numChildren(); ++i)
            out += static_cast<LogRow*>(list->getChildAt(i))->label->text();
        return out;
    };
    list->setDataProvider(items({"x", "y", "z"}));
    EXPECT_EQ(order(), "xyz");
    list->setDataProvider(items({"p"}));
    EXPECT_EQ(order(), "p");
    EXPECT_EQ(row(1).parent(), nullptr);
    EXPECT_EQ(removals, 0);

    list->setDataProvider(items({"a", "b", "c"}));
    // Moves the third row to the front, giving c, a, b. A refill that just kept the rows attached
    // would then read "fde". removals is checked before this, since filling afresh may detach row
    // 0.
    list->setChildIndex(&row(2), 0);
    list->setDataProvider(items({"d", "e", "f"}));
    EXPECT_EQ(order(), "def");
}

// What the screen shows after refills drawn one on the other is what a
// fresh renderer draws of the same list.
TEST_F(FixedListTest, RefillsDrawnInTurnShowWhatAFreshFrameShows)
{
    // This renderer and target live through all the fills, so pixels left over from an earlier one
    // show up as a difference.
    platform::render::Renderer renderer;
    platform::render::RenderTarget drawn(960, 640);
    const auto worstDifference = [&] {
        platform::render::RenderTarget fresh(960, 640);
        platform::render::Renderer().render(kit.stage(), fresh);
        int worst = 0;
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 960; ++x)
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst,
                        std::abs(int((drawn.pixel(x, y) >> shift) & 0xFF)
                            - int((fresh.pixel(x, y) >> shift) & 0xFF)));
        return worst;
    };
    // The row count goes 3, 2, 3, 3 and the texts change length, so a row leaves and returns, and
    // old text has to be cleared.
    const Value fills[] = {items({"一页 7", "好友 8", "Lv.9"}), items({"二页 13", "好友 14"}),
        items({"三页", "好友 20", "Lv.21"}), items({"一页 7", "好友 8", "Lv.9"})};
    for (const Value& fill : fills) {
        list->setDataProvider(fill);
        renderer.render(kit.stage(), drawn);
        EXPECT_EQ(worstDifference(), 0) << fill[0].toString();
    }
}

TEST_F(FixedListTest, ClickSendsUnselectedThenSelectedThenTheListsEvent)
{
    list->setDataProvider(items({"a", "b", "c"}));
    kit.clickAt(100, 5);
    EXPECT_EQ(log, (std::vector<std::string> {"TESK_SELECTED:a", "list:a"}));
    log.clear();
    kit.clickAt(100, 5); // the selected row again: nothing
    EXPECT_TRUE(log.empty());
    // Rows start at 0, 50 and 100, so y 105 hits the third.
    kit.clickAt(100, 105);
    EXPECT_EQ(log, (std::vector<std::string> {"TESK_UNSELECTED:a", "TESK_SELECTED:c", "list:c"}));
    EXPECT_EQ(list->selectedListElement(), &row(2));
}

// The selection belongs to the row, not to the item it shows: row 0 stays selected when "a"
// becomes "p", and its later loss is logged under the new text.
TEST_F(FixedListTest, SelectionSurvivesNewDataSoReselectingTheFirstRowIsSilent)
{
    list->setDataProvider(items({"a", "b"}));
    list->setSelected(0);
    log.clear();
    list->setDataProvider(items({"p", "q"}));
    EXPECT_EQ(list->selectedListElement(), &row(0));
    list->setSelected(0);
    EXPECT_TRUE(log.empty());
    list->setSelected(1);
    EXPECT_EQ(log, (std::vector<std::string> {"TESK_UNSELECTED:p", "TESK_SELECTED:q", "list:q"}));
}

TEST_F(FixedListTest, AButtonInsideARowRunsItsOwnHandlerAndLeavesTheSelection)
{
    list->setDataProvider(items({"a", "b"}));
    int used = 0;
    // The button covers x 250 to 290 of the second row, so the click lands inside both, yet just
    // the button's handler may run.
    auto use = DastroComponent::createButton(
        &row(1), {.x = 250, .y = 5, .width = 40, .height = 30, .skin = "prev", .label = ""});
    auto token
        = use->addEventListener(platform::display::MouseEvent::CLICK, [&](platform::Event&) { ++used; });
    kit.click(use.get());
    EXPECT_EQ(used, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(list->selectedListElement(), nullptr);
}

TEST_F(FixedListTest, PaiXuStacksRowsByTheirHeights)
{
    list->setDataProvider(items({"a", "b", "c"}));
    // Each row starts 4 px below the one before: 40 + 4 = 44, then 88. This replaces the 50 px
    // spacing given to create.
    list->PaiXu(4);
    EXPECT_EQ(row(0).y(), 0);
    EXPECT_EQ(row(1).y(), 44);
    EXPECT_EQ(row(2).y(), 88);
}

TEST(ControlSort, LaysOutBackwardsAndWrapsAfterTenUnderTheFirstRow)
{
    ControlSort::Controls controls;
    for (int i = 0; i < 12; ++i) {
        auto control = std::make_shared<platform::display::Shape>();
        control->graphics().beginFill(0);
        control->graphics().drawRect(0, 0, 76, 60);
        controls.push_back(control);
    }
    // Controls are 76 wide with a gap of 5, so they step left by 81: 830, 749, down to 830 - 9 x
    // 81 = 101. The eleventh starts a second row at x 830, 85 px lower.
    ControlSort bar(controls, 5, "x", false);
    bar.x = 830;
    bar.y = 500;
    bar.update();
    const double expected[] = {830, 749, 668, 587, 506, 425, 344, 263, 182, 101};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(controls[size_t(i)]->x(), expected[i]);
        EXPECT_EQ(controls[size_t(i)]->y(), 500);
    }
    EXPECT_EQ(controls[10]->x(), 830);
    EXPECT_EQ(controls[11]->x(), 749);
    EXPECT_EQ(controls[11]->y(), 585);

    auto stranger = std::make_shared<platform::display::Shape>();
    bar.removeBtn(stranger.get());
    EXPECT_EQ(bar.controls().size(), 12u);
    // Removal lays the rest out again without a call to update(). The test's own vector still
    // holds all twelve, so the indices below are the original ones.
    bar.removeBtn(controls[0].get());
    EXPECT_EQ(controls[1]->x(), 830);
    EXPECT_EQ(controls[10]->x(), 101); // now the tenth of the first row
    EXPECT_EQ(controls[11]->y(), 585);
}

} // namespace
} // namespace ui
