/*
 * Tests the page bar, the two gauges, the percent text and the star row through what a user would
 * see: texts, positions, visibility and enabled arrows. The page bar tests put a real bar on the
 * application's main frame and drive it with simulated clicks and wheel turns, collecting the
 * announced pages. The gauge tests register pictures of known sizes, so the expected widths can be
 * worked out by hand.
 */
#include "ui/paging/BaseProcessBar.h"
#include "ui/paging/FlipPageBar.h"
#include "ui/paging/FlipPageEvent.h"
#include "ui/paging/XingXing.h"

#include "ui/lists/FixedList.h"
#include "ui/lists/testing/WidgetFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ui {
namespace {

// A bar at (300, 500) on a screen sprite. PAGES collects the page carried by each event in order,
// so a test can check both how many events were sent and what they said.
struct PageBarTest : testing::WidgetFixture {
    std::shared_ptr<platform::display::Sprite> screen = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<FlipPageBar> bar = FlipPageBar::create();
    std::vector<int> pages;
    platform::ListenerToken token;

    PageBarTest()
    {
        app->mainFrame()->addChild(screen);
        screen->addChild(bar);
        bar->setX(300);
        bar->setY(500);
        // Heard above the bar: the event bubbles.
        token = screen->addEventListener<FlipPageEvent>(FlipPageEvent::FLIP_PAGE_EVENT,
            [this](FlipPageEvent& e) { pages.push_back(e.data().toInt32()); });
    }
    std::string text() const { return bar->pageText()->text(); }
    bool previous() const { return bar->previousButton()->enable(); }
    bool next() const { return bar->nextButton()->enable(); }
};

TEST_F(PageBarTest, ArrowsFollowThePageAndTheCount)
{
    // initView() does not call update(), so the text is empty and both arrows are still on until a
    // number is set.
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(previous());
    EXPECT_TRUE(next());
    struct Case {
        int current, total;
        const char* text;
        bool previous, next;
    };
    const Case cases[] = {
        {1, 5, "1 / 5", false, true},
        {3, 5, "3 / 5", true, true},
        {5, 5, "5 / 5", true, false},
        {0, 0, "0 / 0", false, false},
        {1, 1, "1 / 1", false, false},
    };
    // Both setters redraw, so the state between the two calls may mix old and new numbers; only
    // the state after the second is checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bar->setTotalCount(c.total);
        bar->setCurrentCount(c.current);
        EXPECT_EQ(text(), c.text);
        EXPECT_EQ(previous(), c.previous);
        EXPECT_EQ(next(), c.next);
        // A disabled arrow is also dimmed, to an alpha of 0.4.
        EXPECT_EQ(bar->previousButton()->alpha(), c.previous ? 1 : 0.4);
    }
}

TEST_F(PageBarTest, NextAndPreviousAnnounceTheNewPage)
{
    bar->setTotalCount(5);
    bar->setCurrentCount(1);
    // setCurrentCount(1) above sent no event, so this click gives the first entry in PAGES.
    kit.click(bar->nextButton().get());
    EXPECT_EQ(pages, (std::vector<int> {2}));
    EXPECT_EQ(text(), "2 / 5");
    EXPECT_TRUE(previous());
    // Three more clicks go from page 2 to page 5, which makes four announcements in all.
    for (int i = 0; i < 3; ++i)
        kit.click(bar->nextButton().get());
    EXPECT_EQ(text(), "5 / 5");
    EXPECT_FALSE(next());
    // (14, 20) is about the middle of the 29 x 40 button, and 520 is the bar's y of 500 plus 20.
    // PAGES must stay at four entries.
    kit.clickAt(bar->nextButton()->localToGlobal({14, 20}).x, 520); // disabled: nothing
    EXPECT_EQ(pages.size(), 4u);
    kit.click(bar->previousButton().get());
    EXPECT_EQ(pages.back(), 4);
}

// A 300 x 40 row; rows stand 60 apart.
class PageRow : public IListElement {
public:
    explicit PageRow(FixedList&)
        : IListElement("PageRow")
    {
    }
    // The value is ignored; the filled rectangle gives the row a surface for the mouse. At 40 px
    // high and 60 apart, rows leave gaps of 20 px.
    void setValue(const platform::Value&) override
    {
        graphics().clear();
        graphics().beginFill(0x556677);
        graphics().drawRect(0, 0, 300, 40);
        graphics().endFill();
    }
};

TEST_F(PageBarTest, TheWheelOverTheBarOrItsListTurnsThePage)
{
    screen->graphics().beginFill(0x223344); // the screen's backdrop
    screen->graphics().drawRect(0, 0, 960, 640);
    // With the list at y 100, the four rows begin at y 100, 160, 220 and 280.
    auto list = FixedList::create<PageRow>(1, 4, 0, 60);
    list->setY(100);
    screen->addChild(list);
    platform::Value page = platform::Value::array();
    for (int i = 0; i < 4; ++i)
        page.push(platform::Value(i));
    list->setDataProvider(page);
    bar->setTotalCount(3);
    bar->setCurrentCount(1);
    bar->turnPagesWithWheelOver(list);
    // Counts the wheel events that reach the main frame, which are those the bar did not stop.
    int passedOn = 0;
    auto heard = app->mainFrame()->addEventListener(
        platform::display::MouseEvent::MOUSE_WHEEL, [&passedOn](platform::Event&) { ++passedOn; });

    struct Step {
        const char* what;
        double x, y;
        int delta;
        const char* text;
        int passedOn;
    };
    // The steps build on each other: the page starts at 1, and passedOn is a running total. A y of
    // 110 is inside the first row, 150 is in the gap between 140 and 160, and (420, 520) is over
    // the bar between its arrows.
    const Step steps[] = {
        {"towards the player over a row: the next page", 100, 110, -3, "2 / 3", 0},
        {"between two rows", 100, 150, -3, "3 / 3", 0},
        {"on the last page the next arrow is off: passed on", 100, 110, -3, "3 / 3", 1},
        {"away from the player over the bar", 420, 520, 3, "2 / 3", 1},
        {"beside the list: not its wheel", 500, 150, 3, "2 / 3", 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        kit.wheelAt(step.x, step.y, step.delta);
        EXPECT_EQ(text(), step.text);
        EXPECT_EQ(passedOn, step.passedOn);
    }
    // The two steps that were passed on announced nothing.
    EXPECT_EQ(pages, (std::vector<int> {2, 3, 2}));

    // A short last page: the empty places of its rows still page back.
    bar->setCurrentCount(3);
    list->setDataProvider(platform::Value::array({platform::Value(0)}));
    // y 290 is 10 px into the fourth place, which has no value now that the page holds a single
    // entry.
    kit.wheelAt(100, 100 + 3 * 60 + 10, 3);
    EXPECT_EQ(text(), "2 / 3");
}

// Registers the pictures of ExpProcessBar only; AttributeProcessBar uses other names, and the zero
// maximum test relies on that.
struct GaugeTest : testing::WidgetFixture {
    GaugeTest()
    {
        // Caps of 10 % each on a 200 px background.
        pictures.add("qh_expbarbg", 200, 20, 0xFF202020);
        pictures.add("qh_expa", 20, 20, 0xFF40A040);
        pictures.add("qh_expb", 4, 20, 0xFF40C040);
        pictures.add("qh_expc", 20, 20, 0xFF40A040);
    }
};

TEST_F(GaugeTest, FillAndTextFollowTheFraction)
{
    auto bar = BaseProcessBar::create<ExpProcessBar>();
    EXPECT_DOUBLE_EQ(bar->leftShare(), 0.1);
    EXPECT_DOUBLE_EQ(bar->capsShare(), 0.2);

    bar->setProcessBar(30, 60);
    // 30 / 60 is 0.5; less the caps' 0.2 that leaves 0.3 of 200 px.
    EXPECT_DOUBLE_EQ(bar->centerPiece()->width(), 60); // 30 % of the background
    EXPECT_DOUBLE_EQ(bar->rightPiece()->x(), 20 + 60 - 1);
    EXPECT_EQ(bar->label()->text(), "30/60");

    bar->setProcessByPercentage(0);
    EXPECT_FALSE(bar->leftPiece()->visible());
    EXPECT_FALSE(bar->rightPiece()->visible());
    EXPECT_EQ(bar->label()->text(), "0%");

    // Below the left cap's share of 0.1, the left cap shows alone.
    bar->setProcessByPercentage(0.05);
    EXPECT_TRUE(bar->leftPiece()->visible());
    EXPECT_FALSE(bar->centerPiece()->visible());

    bar->setProcessByPercentage(0.15); // between the left share and both caps
    EXPECT_TRUE(bar->rightPiece()->visible());
    EXPECT_DOUBLE_EQ(bar->centerPiece()->width(), 0);
    // The middle starts at 20 and has no width, so the right cap sits one pixel before it.
    EXPECT_DOUBLE_EQ(bar->rightPiece()->x(), 19);
}

TEST(PercentText, RoundsToTwoDecimalsHalvesUp)
{
    struct Case {
        double fraction;
        const char* text;
    };
    // 0.00005 becomes 0.5 hundredths of a percent, and adding 0.5 before the floor lifts it to 1,
    // hence "0.01%". Values below 0 or above 1 are not clamped in the text.
    const Case cases[] = {
        {0.5, "50%"},
        {0.12345, "12.35%"},
        {1, "100%"},
        {0, "0%"},
        {1.5, "150%"},
        {0.00005, "0.01%"},
        {-0.25, "-25%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(percentText(c.fraction), c.text);
    }
}

TEST_F(GaugeTest, AZeroMaximumShowsAnEmptyGaugeNotInfinity)
{
    auto bar = BaseProcessBar::create<ExpProcessBar>();
    // The fill is set from 0, while the text still shows the two numbers as passed.
    bar->setProcessBar(7, 0);
    EXPECT_FALSE(bar->leftPiece()->visible());
    EXPECT_EQ(bar->label()->text(), "7/0");
    bar->setProcessByPercentage(NAN);
    EXPECT_EQ(bar->label()->text(), "0%");
    // Without its pictures the shares are 0, not 0/0.
    pictures.add("qh_zhishua", 10, 10, 0xFF000000);
    // The background picture is not registered, so share() returns 0 for both caps, and the text
    // must still follow the fraction.
    auto bare = BaseProcessBar::create<AttributeProcessBar>();
    EXPECT_EQ(bare->leftShare(), 0);
    bare->setProcessByPercentage(0.5);
    EXPECT_EQ(bare->label()->text(), "50%");
}

TEST_F(GaugeTest, StarsLineUpAndAddUpUntilCleared)
{
    pictures.add("xing", 20, 20, 0xFFFFD700);
    XingXing stars;
    // Each step is the 20 px picture plus the gap of 5, so the stars stand at 0, 25 and 50.
    stars.setXing(3, 5, "xing");
    ASSERT_EQ(stars.numChildren(), 3);
    EXPECT_EQ(stars.getChildAt(1)->x(), 25);
    EXPECT_EQ(stars.getChildAt(2)->x(), 50);
    // Without a clear() the second row starts at x 0 again, on top of the first; child 5 is its
    // third star.
    stars.setXing(3, 5, "xing");
    EXPECT_EQ(stars.numChildren(), 6);
    EXPECT_EQ(stars.getChildAt(5)->x(), 50);
    stars.clear();
    EXPECT_EQ(stars.numChildren(), 0);
}

} // namespace
} // namespace ui
