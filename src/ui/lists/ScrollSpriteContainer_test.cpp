/*
 * Drives a scroll container on a headless stage, first in the web edition and then in the phone
 * edition, and reads back where the content holder and the bar's handle end up. Content goes in
 * through addContainer, which sets the handle's height and range. The handle runs from y 20 to
 * bottomLimit() while the content runs from 0 to minus the height that does not fit. Arrows,
 * handle drags, finger drags and the wheel all move along these two scales. Most expected values
 * come from them, such as 186 px of handle travel for 415 px of content when 830 px stand in a 415
 * px window.
 */
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/lists/testing/WidgetFixture.h"

#include "platform/display/Shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui {
namespace {

using platform::Value;

// Plain content of a chosen height, 0 included. It is 300 wide in a 400 wide window, which leaves
// a strip beside it where the wheel tests point.
std::shared_ptr<platform::display::Shape> block(double height)
{
    auto shape = std::make_shared<platform::display::Shape>();
    shape->graphics().beginFill(0x446688);
    shape->graphics().drawRect(0, 0, 300, height);
    shape->graphics().endFill();
    return shape;
}

// A row that draws the same band whatever its value is, so the list's height depends on the row
// count alone. The band is 38 high on a step of 40, which is why 30 rows measure 29 x 40 + 38 =
// 1198 and not 1200.
class BandRow : public IListElement {
public:
    explicit BandRow(FixedList&)
        : IListElement("BandRow")
    {
    }
    void setValue(const Value&) override
    {
        graphics().clear();
        graphics().beginFill(0x556677);
        graphics().drawRect(0, 0, 400, 38);
        graphics().endFill();
    }
};

// The fixture base is constructed before the members, so the configuration, styles and bar
// pictures are in place when scroll is initialized.
struct ScrollGeometry : testing::WidgetFixture {
    std::shared_ptr<ScrollSpriteContainer> scroll
        = std::make_shared<ScrollSpriteContainer>(400, 415, 405, 0, 415);
    ScrollGeometry() { app->mainFrame()->addChild(scroll); }
    // Both helpers go through scroll on each call, so a test that assigns another container to
    // scroll gets that one's bar and content.
    ScrollSpriteBar& bar() { return *scroll->scrollSpriteBar; }
    double contentY() { return scroll->contentHolder()->y(); }
};

TEST_F(ScrollGeometry, HandleHeightAndRangeFollowTheContentHeight)
{
    struct Case {
        double content;
        double handle;
        int bottom;
        bool shown;
    };
    // The bottom limit is the whole part of 393 minus the handle's height: 393 - 186.5 = 206.5
    // gives 206, and 393 - 28 gives 365.
    const Case cases[] = {
        {830, 186.5, 206, true}, // 415 / 830 x 373
        {20000, 28, 365, true}, // 7.7 raised to the minimum
        {415, 373, 20, false}, // exactly S: no bar
        {200, 373, 20, false}, {0, 28, 365, false}, // 415 / 0 is infinite: counted as 0, then raised to 28
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // One container takes all the cases in turn, so each also checks that the height, range
        // and visibility left by the content before it are replaced.
        scroll->addContainer(block(c.content));
        EXPECT_DOUBLE_EQ(bar().handleHeight(), c.handle);
        EXPECT_EQ(bar().bottomLimit(), c.bottom);
        EXPECT_EQ(bar().shown(), c.shown);
        EXPECT_EQ(contentY(), 0);
    }
}

TEST_F(ScrollGeometry, HandleAtTheBottomLimitShowsTheContentsLastStretch)
{
    scroll->addContainer(block(830));
    bar().setY(206);
    // 830 px of content in a 415 px window leave 415 px to scroll, all of it used up at the
    // handle's lower limit.
    EXPECT_EQ(contentY(), -415);
    bar().setY(1000); // clamped to y2
    EXPECT_EQ(bar().getY(), 206);
    bar().setY(-5);
    EXPECT_EQ(bar().getY(), 20);
    EXPECT_EQ(contentY(), 0);
}

// The content on show given again (a page of new lines in the same box)
// stays attached, never leaving the stage, and scrolls back to the top.
TEST_F(ScrollGeometry, TheContentOnShowGivenAgainStaysAndScrollsBackToTheTop)
{
    auto content = block(830);
    scroll->addContainer(content);
    // Counting starts once the content is on the stage, so only what the later addContainer calls
    // do is seen.
    int removals = 0;
    const auto counted = content->addEventListener(
        platform::Event::REMOVED_FROM_STAGE, [&](platform::Event&) { ++removals; });
    bar().setY(206);
    scroll->addContainer(content);
    EXPECT_EQ(removals, 0);
    EXPECT_EQ(content->parent(), scroll->contentHolder().get());
    EXPECT_EQ(contentY(), 0);
    // Different content does take the old one off the stage. This also shows that the listener
    // works, so the 0 above means something.
    scroll->addContainer(block(100));
    EXPECT_EQ(removals, 1);
}
TEST_F(ScrollGeometry, ContentAPixelOrTwoTallerThanTheBarStaysAtItsStart)
{
    // 415 / 416 x 373 leaves y2 = int(20.9); a 60 px bar has room for no handle travel at all.
    auto small = std::make_shared<ScrollSpriteContainer>(400, 60, 405, 0, 60);
    app->mainFrame()->addChild(small);
    for (auto [container, content] : {std::pair {scroll, 416.0}, std::pair {small, 300.0}}) {
        SCOPED_TRACE(content);
        scroll = container;
        // Left scrolled by earlier content, so staying put would show.
        scroll->contentHolder()->setY(-100);
        scroll->addContainer(block(content));
        EXPECT_EQ(bar().bottomLimit(), 20);
        bar().setY(20);
        // With the bottom limit at 20 the handle has no travel, and a position worked out as a
        // share of that travel would be 0 / 0, which is not a number.
        EXPECT_TRUE(std::isfinite(contentY()));
        EXPECT_EQ(contentY(), 0);
        bar().setHandlerPosition();
        EXPECT_EQ(bar().getY(), 20);
    }
}

TEST_F(ScrollGeometry, WebArrowsStepNineteenPixels)
{
    scroll->addContainer(block(830));
    kit.click(bar().downArrow().get());
    EXPECT_EQ(contentY(), -19);
    // Moving the holder directly sets up a place near an edge without going through the bar.
    scroll->contentHolder()->setY(-10);
    kit.click(bar().upArrow().get());
    EXPECT_EQ(contentY(), 9); // not clamped
    // The content stands 9 px past its start, yet the handle keeps to its upper limit.
    EXPECT_EQ(bar().getY(), 20);
    scroll->contentHolder()->setY(-415 + 15);
    kit.click(bar().downArrow().get());
    EXPECT_EQ(contentY(), -400); // a whole step would pass the bottom
}

TEST_F(ScrollGeometry, WebHandleDragsWithThePointer)
{
    scroll->addContainer(block(830));
    // A point inside the handle, in stage coordinates. The pointer moves below are offsets from
    // it, so they equal the handle's own shift.
    const auto handle = bar().handle()->localToGlobal({8, 10});
    kit.pressAt(handle.x, handle.y);
    kit.moveTo(handle.x, handle.y + 93);
    // 93 px is half of the 186 px travel, so the content goes half of its 415 px, to -207.5. No
    // frame is stepped: the handle follows the pointer move itself.
    EXPECT_EQ(bar().getY(), 113);
    EXPECT_DOUBLE_EQ(contentY(), -(93.0 / 186 * 415));
    kit.moveTo(handle.x, handle.y + 400);
    EXPECT_EQ(bar().getY(), 206);
    kit.releaseAt(handle.x, handle.y + 400);
    kit.moveTo(handle.x, handle.y);
    EXPECT_EQ(bar().getY(), 206); // the release ended the drag
}

TEST_F(ScrollGeometry, AfterSetEventsTheBarIsDeafAndTheContentDrags)
{
    scroll->addContainer(block(830));
    scroll->setEvents();
    kit.click(bar().downArrow().get());
    EXPECT_EQ(contentY(), 0);
    kit.pressAt(100, 300);
    kit.moveTo(100, 200);
    // Unlike the web handle, a content drag takes effect on a frame. The finger went up 100 px,
    // and 100 / 830 x 415 x 0.7 = 35 puts the handle at 55.
    kit.stepFrames(1);
    EXPECT_EQ(bar().getY(), 55);
    kit.releaseAt(100, 200);
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollGeometry, TheWheelScrollsNineteenPixelsALineAnywhereOverTheWindowOrBar)
{
    scroll->addContainer(block(830)); // 300 wide in a window 400 wide
    // One notch is three lines; away from the player (positive) goes up.
    struct Step {
        const char* what;
        double x, y;
        int delta;
        double contentY;
    };
    // The steps build on each other: each starts where the one before left the content, so their
    // order matters. Three lines of 19 px make the 57 px of a notch.
    const Step steps[] = {
        {"a notch down over the content", 100, 200, -3, -57},
        {"over the window beside the content", 350, 400, -3, -114},
        {"over the bar", 415, 300, -3, -171},
        {"outside the window and bar nothing moves", 600, 200, -3, -171},
        {"up again", 100, 200, 3, -114},
        {"far down stops at the bottom", 100, 200, -60, -415},
        {"far up stops at the top", 100, 200, 60, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        kit.wheelAt(step.x, step.y, step.delta);
        EXPECT_DOUBLE_EQ(contentY(), step.contentY);
        // The handle follows the content.
        EXPECT_NEAR(bar().getY(), 20 - step.contentY / 415 * (206 - 20), 1e-9);
    }
}

TEST_F(ScrollGeometry, AWheelTheWindowCannotUseGoesOnToTheContainersAbove)
{
    int heard = 0;
    // The main frame is the container's parent, so it hears a wheel event only when the container
    // lets it pass.
    auto token = app->mainFrame()->addEventListener(
        platform::display::MouseEvent::MOUSE_WHEEL, [&heard](platform::Event&) { ++heard; });
    scroll->addContainer(block(830));
    kit.wheelAt(100, 200, -3);
    EXPECT_EQ(heard, 0); // used: it stops here
    // This turn asks for far more than the 57 px left above, but it still moves the content to the
    // top and so counts as used.
    kit.wheelAt(100, 200, 60);
    kit.wheelAt(100, 200, 3); // already at the top
    EXPECT_EQ(heard, 1);
    scroll->addContainer(block(300)); // nothing to scroll
    kit.wheelAt(350, 200, -3);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(contentY(), 0);
}

// The phone base sets the edition and fits the screen before scroll and list are made. The
// container stands at stage y 100, so a row's stage y is 100 + the content's y + 40 x its index.
struct PhoneScroll : testing::PhoneFixture {
    std::shared_ptr<ScrollSpriteContainer> scroll
        = std::make_shared<ScrollSpriteContainer>(400, 415, 405, 100, 415);
    std::shared_ptr<FixedList> list = FixedList::create<BandRow>(1, 30, 0, 40);
    PhoneScroll()
    {
        scroll->setY(100);
        app->mainFrame()->addChild(scroll);
        // The rows get their data here, so the list already has its full height when a test hands
        // it to the container.
        Value data = Value::array();
        for (int i = 0; i < 30; ++i)
            data.push(Value(i));
        list->setDataProvider(data);
    }
    int attached() const { return list->numChildren(); }
    // listElementArr keeps a row while it is detached; only its parent tells whether it is on
    // show.
    bool isAttached(int i) const { return list->listElementArr[size_t(i)]->parent() == list.get(); }
};

TEST_F(PhoneScroll, SettingTheListDetachesRowsBelowTheScreen)
{
    scroll->addContainer(list); // 30 rows of 40, at stage y 100 ... 1260
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        // Row 13 at stage y 620 stays, and row 14 at 660 is already off.
        EXPECT_EQ(isAttached(i), 100 + 40 * i <= 640);
    }
}

TEST_F(PhoneScroll, DragMovesTheHandleBySevenTenthsOfTheTravelAndCullsEachFrame)
{
    scroll->addContainer(list);
    auto& bar = *scroll->scrollSpriteBar;
    const double H = 1198; // 29 steps of 40 and the last row's 38
    ASSERT_EQ(bar.contentHeight(), 1198);
    kit.pressAt(100, 500);
    kit.moveTo(100, 100); // the finger 400 px up
    kit.stepFrames(2); // each frame culls first, then moves: the second culls the moved rows
    // 400 / 1198 x 415 x 0.7 is just under 97 and is cut to 96, so the handle stands at 116.
    const int moved = int(400 / H * 415 * 0.7);
    EXPECT_EQ(bar.getY(), 20 + moved);
    const double contentY = scroll->contentHolder()->y();
    // The bottom limit is 263 here, so the content goes 96 / 243 of its 783 px, about -309.3. That
    // leaves rows 4 to 21 attached.
    EXPECT_DOUBLE_EQ(contentY, -(double(moved) / (bar.bottomLimit() - 20) * (H - 415)));
    // Rows whose top stands above -70 on the stage went; the ones now in view came.
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const double stageY = 100 + contentY + 40 * i;
        EXPECT_EQ(isAttached(i), stageY >= -70 && stageY <= 640);
    }
    EXPECT_FALSE(isAttached(0));
    EXPECT_TRUE(isAttached(20));

    // Still the same drag, since nothing was released. With the finger back where it was pressed,
    // the handle returns to 20.
    kit.moveTo(100, 500); // back down before letting go
    kit.stepFrames(2);
    EXPECT_EQ(bar.getY(), 20);
    EXPECT_TRUE(isAttached(0));
    EXPECT_FALSE(isAttached(20));
    kit.releaseAt(100, 500);
    EXPECT_FALSE(scroll->dragging());
    // A re-attached row goes after the others.
    EXPECT_GT(list->getChildIndex(list->listElementArr[0].get()),
        list->getChildIndex(list->listElementArr[10].get()));
}

TEST_F(PhoneScroll, AHundredPixelDragOnContentTwiceTheBarMovesTheHandleThirtyFive)
{
    // The sprite replaces an earlier, empty content, so the drag has to work with the height of
    // the second one.
    scroll->addContainer(std::make_shared<platform::display::Shape>());
    auto content = std::make_shared<platform::display::Sprite>();
    content->graphics().beginFill(0x445566);
    content->graphics().drawRect(0, 0, 400, 830);
    scroll->addContainer(content);
    kit.pressAt(100, 400);
    kit.moveTo(100, 300);
    kit.stepFrames(2);
    EXPECT_EQ(scroll->scrollSpriteBar->getY(), 20 + int(100 / 830.0 * 415 * 0.7));
    EXPECT_NEAR(scroll->contentHolder()->y(), -(int(100 / 830.0 * 415 * 0.7) / 186.0 * 415), 1e-9);
    kit.releaseAt(100, 300);
}

TEST_F(PhoneScroll, ContentNoTallerThanTheBarDoesNotMove)
{
    auto content = std::make_shared<platform::display::Sprite>();
    content->graphics().beginFill(0x445566);
    // Exactly the bar's height, the largest content with nothing to scroll.
    content->graphics().drawRect(0, 0, 400, 415);
    scroll->addContainer(content);
    kit.pressAt(100, 400);
    kit.moveTo(100, 100);
    kit.stepFrames(2);
    kit.releaseAt(100, 100);
    EXPECT_EQ(scroll->contentHolder()->y(), 0);
    EXPECT_FALSE(scroll->scrollSpriteBar->shown());
}

TEST_F(PhoneScroll, TheWheelScrollsAndBringsTheRowsNowInView)
{
    scroll->addContainer(list);
    EXPECT_FALSE(isAttached(20));
    kit.wheelAt(100, 300, -15); // five notches: 285 px
    EXPECT_EQ(scroll->contentHolder()->y(), -285);
    // The wheel swaps the rows at once, with no frame stepped: rows 3 to 20 are attached at -285.
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const double stageY = 100 - 285 + 40 * i;
        EXPECT_EQ(isAttached(i), stageY >= -70 && stageY <= 640);
    }
}

TEST_F(PhoneScroll, ThePhoneBarTakesNoInput)
{
    scroll->addContainer(list);
    // The same click moves the content 19 px in the web edition.
    kit.click(scroll->scrollSpriteBar->downArrow().get());
    EXPECT_EQ(scroll->contentHolder()->y(), 0);
}

} // namespace
} // namespace ui
