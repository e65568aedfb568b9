/*
 * Builds small display trees in memory, feeds them pointer moves, presses, keys and child changes
 * through Stage calls, and checks the events and state that come out. Event tests mostly log
 * through a Recorder, whose list is compared whole, so a missing, extra or misplaced event fails
 * the same check. Pointer calls carry their own time in milliseconds, so click timing is tested
 * without waiting on a clock. The remaining tests read state directly after the calls:
 * coordinates, bounds, matrices, focus, cursor and child order.
 */
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/detail/TestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::display;

namespace {

std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h)
{
    return platform::display::detail::filledBox(name, x, y, w, h);
}

// Turns a phase into the last part of a Recorder entry, so the expected lists read as plain words.
const char* phaseName(EventPhase phase)
{
    switch (phase) {
    case EventPhase::Capturing:
        return "capture";
    case EventPhase::AtTarget:
        return "target";
    case EventPhase::Bubbling:
        return "bubble";
    }
    // Reached just for a value outside the three phases; it would show up as a mismatch in the
    // expected list.
    return "?";
}

// Logs events as "node:type:phase" in the order the listeners run. The callbacks capture this, so
// a Recorder must stay at one address and must not be copied or moved once watch has been called.
// The tokens are kept beside the log so that the registrations are held for as long as the log is.
struct Recorder {
    std::vector<std::string> seen;
    std::vector<ListenerToken> tokens;
    void watch(DisplayObject& node, std::string_view type, Capture capture = Capture::No)
    {
        // The label is taken at registration, so a node has to be named before it is watched; a
        // later rename would not show. A node without a name goes by its class name, which is how
        // the stage appears as "Stage".
        std::string name = node.name().empty() ? node.className() : node.name();
        tokens.push_back(node.addEventListener(
            type,
            [this, name](
                Event& e) { seen.push_back(name + ":" + e.type() + ":" + phaseName(e.eventPhase())); },
            capture));
    }
};

} // namespace

TEST(TreeEvents, RunCaptureTargetBubbleInOrder)
{
    auto stage = std::make_shared<Stage>();
    auto outer = box("outer", 0, 0, 100, 100);
    auto inner = box("inner", 10, 10, 20, 20);
    outer->addChild(inner);
    stage->addChild(outer);
    Recorder r;
    for (DisplayObject* node : {static_cast<DisplayObject*>(stage.get()),
             static_cast<DisplayObject*>(outer.get()), static_cast<DisplayObject*>(inner.get())}) {
        // Both kinds of listener go on every node, the target included, so the expected list also
        // shows which of them run in which phase.
        r.watch(*node, MouseEvent::CLICK, Capture::Yes);
        r.watch(*node, MouseEvent::CLICK);
    }
    stage->pointerDown(15, 15, 0);
    stage->pointerUp(15, 15, 10);
    // Six listeners give five entries: inner has two registrations but is logged once, as the
    // target. The ancestors run from the stage inwards while capturing and in the reverse order
    // while bubbling.
    EXPECT_EQ(r.seen,
        (std::vector<std::string> {"Stage:click:capture", "outer:click:capture", "inner:click:target",
            "outer:click:bubble", "Stage:click:bubble"}));
}

TEST(TreeEvents, StopPropagationEndsAfterTheCurrentNode)
{
    auto stage = std::make_shared<Stage>();
    auto outer = box("outer", 0, 0, 100, 100);
    auto inner = box("inner", 10, 10, 20, 20);
    outer->addChild(inner);
    stage->addChild(outer);
    Recorder r;
    r.watch(*inner, MouseEvent::MOUSE_DOWN);
    // Registered on outer before the recorder's own listener there. That second listener still has
    // to run, because stopPropagation ends the walk between nodes and not the listeners of the
    // current one; the stage, next on the path, hears nothing.
    auto stopper = outer->addEventListener(MouseEvent::MOUSE_DOWN, [](Event& e) { e.stopPropagation(); });
    r.watch(*outer, MouseEvent::MOUSE_DOWN);
    r.watch(*stage, MouseEvent::MOUSE_DOWN);
    stage->pointerDown(15, 15, 0);
    EXPECT_EQ(r.seen, (std::vector<std::string> {"inner:mouseDown:target", "outer:mouseDown:bubble"}));
}

TEST(TreeEvents, MouseEventsCarryLocalAndStageCoordinates)
{
    auto stage = std::make_shared<Stage>();
    auto button = box("button", 100, 50, 40, 40);
    // The scale makes the two coordinate systems differ by more than an offset: stage x 120 is 20
    // past the button's origin at 100, and 20 / 2 gives a local x of 10.
    button->setScaleX(2);
    stage->addChild(button);
    double localX = -1, stageX = -1;
    auto token = button->addEventListener<MouseEvent>(MouseEvent::MOUSE_DOWN, [&](MouseEvent& e) {
        localX = e.localX();
        stageX = e.stageX();
    });
    stage->pointerDown(120, 60, 0);
    EXPECT_DOUBLE_EQ(stageX, 120);
    EXPECT_DOUBLE_EQ(localX, 10);
}

TEST(TreeEvents, ClickNeedsPressAndReleaseOnTheSameTarget)
{
    struct Case {
        const char* what;
        double upX, upY;
        bool clicked;
    };
    // All three press at (20, 20) on the first box. The second release lands at x 220, inside the
    // other box, which spans 200 to 300; the third lands on neither box.
    const Case cases[] = {
        {"release on the button", 20, 20, true},
        {"drag out onto the other button", 220, 20, false},
        {"drag out of the window", -500, -500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = std::make_shared<Stage>();
        auto a = box("a", 0, 0, 100, 100);
        auto b = box("b", 200, 0, 100, 100);
        stage->addChild(a);
        stage->addChild(b);
        int clicksA = 0, clicksB = 0, ups = 0;
        auto t1 = a->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicksA; });
        auto t2 = b->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicksB; });
        // Counted on the stage, since a release that makes no click must still be delivered, even
        // at coordinates outside the window. Otherwise the pressed state checked below could stay
        // set.
        auto t3 = stage->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { ++ups; });
        stage->pointerDown(20, 20, 0);
        stage->pointerMove(c.upX, c.upY, 5);
        stage->pointerUp(c.upX, c.upY, 10);
        EXPECT_EQ(clicksA, c.clicked ? 1 : 0);
        EXPECT_EQ(clicksB, 0);
        EXPECT_EQ(ups, 1) << "the release always reaches the stage";
        EXPECT_FALSE(stage->isPointerDown());
    }
}

TEST(TreeEvents, DoubleClickOnlyWhenEnabledAndQuick)
{
    auto stage = std::make_shared<Stage>();
    auto a = box("a", 0, 0, 100, 100);
    stage->addChild(a);
    Recorder r;
    r.watch(*a, MouseEvent::CLICK);
    r.watch(*a, MouseEvent::DOUBLE_CLICK);
    auto clickAt = [&](int64_t t) {
        stage->pointerDown(10, 10, t);
        stage->pointerUp(10, 10, t + 10);
    };
    // Two quick clicks while double clicks are disabled give two plain clicks, although their
    // releases are just 100 ms apart.
    clickAt(0);
    clickAt(100);
    a->setDoubleClickEnabled(true);
    // From here double clicks are enabled. The releases at 1010 and 1210 are 200 ms apart, within
    // the default 500, so the second is sent as doubleClick in place of click. The one at 5010
    // comes too late and is a plain click again: five clicks in, five entries out.
    clickAt(1000);
    clickAt(1200);
    clickAt(5000);
    EXPECT_EQ(r.seen,
        (std::vector<std::string> {
            "a:click:target", "a:click:target", "a:click:target", "a:doubleClick:target", "a:click:target"}));
}

TEST(TreeEvents, DoubleClickIntervalIsAStageSetting)
{
    struct Case {
        int64_t interval; // -1: left at the default
        int64_t gap; // from the first release to the second
        bool doubleClick;
    };
    // Pairs on either side of the limit, 10 ms under and over, for the default of 500 and for two
    // set values. An interval of 0 is valid and still accepts two releases with the same time, but
    // not a gap of 1.
    const Case cases[] = {{-1, 490, true}, {-1, 510, false}, {300, 290, true}, {300, 310, false},
        {900, 890, true}, {900, 910, false}, {0, 0, true}, {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << " gap " << c.gap);
        auto stage = std::make_shared<Stage>();
        if (c.interval >= 0)
            stage->setDoubleClickIntervalMs(c.interval);
        auto a = box("a", 0, 0, 100, 100);
        a->setDoubleClickEnabled(true);
        stage->addChild(a);
        int doubles = 0;
        auto token = a->addEventListener(MouseEvent::DOUBLE_CLICK, [&](Event&) { ++doubles; });
        // Press and release share one time, so the gap is the same whether it is counted between
        // presses or releases.
        stage->pointerDown(10, 10, 1000);
        stage->pointerUp(10, 10, 1000);
        stage->pointerDown(10, 10, 1000 + c.gap);
        stage->pointerUp(10, 10, 1000 + c.gap);
        EXPECT_EQ(doubles, c.doubleClick ? 1 : 0);
    }
    auto stage = std::make_shared<Stage>();
    EXPECT_EQ(stage->doubleClickIntervalMs(), 500);
    // A negative interval and one of 2^40 ms are both refused and leave the earlier value
    // standing; neither is clamped to a nearest allowed value.
    stage->setDoubleClickIntervalMs(-5);
    stage->setDoubleClickIntervalMs(int64_t(1) << 40);
    EXPECT_EQ(stage->doubleClickIntervalMs(), 500) << "nonsense is ignored";
}

// A click counts as stray when it comes soon after another, close to the same place, and hits a
// different object from the one clicked first. Each case but the first two breaks one of these
// conditions.
TEST(TreeEvents, ASecondTapOnWhatTheFirstPutUnderThePointerIsStray)
{
    // The first tap at (10, 10) takes the opener away and puts the new
    // screen's button in its place, or leaves it where it was.
    struct Case {
        const char* what;
        bool replaced; // the first tap swapped the opener for the button
        int64_t gap; // from the first release to the second press
        double x; // where the second tap lands
        bool stray;
    };
    // The new button is 100 wide, so x 60 hits it just as x 10 does; what clears that case is the
    // distance from the first tap. The pause of 600 ms is longer than the default double-click
    // interval of 500.
    const Case cases[] = {
        {"a double tap onto the new button", true, 120, 10, true},
        {"a few pixels off", true, 120, 15, true},
        {"the new button tapped after a pause", true, 600, 10, false},
        {"another place on the new screen", true, 120, 60, false},
        {"the same object tapped twice", false, 120, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = std::make_shared<Stage>();
        auto opener = box("opener", 0, 0, 40, 40);
        auto button = box("button", 0, 0, 100, 40);
        stage->addChild(opener);
        std::vector<bool> strays;
        auto openToken = opener->addEventListener(MouseEvent::CLICK, [&](Event&) {
            // Asked inside the listener, because the answer holds just while the click is being
            // sent. It is read before the tree changes, so the first entry describes the opener's
            // own click.
            strays.push_back(stage->clickIsStray());
            if (c.replaced) {
                stage->removeChild(opener.get());
                stage->addChild(button);
            }
        });
        auto buttonToken = button->addEventListener(
            MouseEvent::CLICK, [&](Event&) { strays.push_back(stage->clickIsStray()); });
        stage->pointerDown(10, 10, 1000);
        stage->pointerUp(10, 10, 1010);
        stage->pointerDown(c.x, 10, 1010 + c.gap);
        stage->pointerUp(c.x, 10, 1020 + c.gap);
        // Two entries in every case: the opener's first click is never stray, and the second comes
        // from the button, or from the opener again where it was left in place.
        EXPECT_EQ(strays, (std::vector<bool> {false, c.stray}));
        EXPECT_FALSE(stage->clickIsStray()) << "only while the click is sent";
    }
}

TEST(TreeEvents, OverOutAndRollEventsFollowThePointer)
{
    auto stage = std::make_shared<Stage>();
    auto panel = box("panel", 0, 0, 300, 300);
    auto button = box("button", 10, 10, 50, 50);
    panel->addChild(button);
    stage->addChild(panel);
    Recorder r;
    // Over and out bubble while the roll events do not, so watching a parent and its child
    // separates the two kinds.
    for (DisplayObject* node :
        {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(button.get())})
        for (auto type :
            {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
            r.watch(*node, type);
    stage->pointerMove(20, 20, 0); // onto the button, through the panel
    stage->pointerMove(200, 200, 0); // onto the panel only
    stage->pointerMove(600, 600, 0); // off both
    // Entering rolls over the panel before the button, then sends one mouseOver that bubbles.
    // Moving from the button to bare panel gives the panel no rollOut, since the pointer is still
    // inside it, but it does get the button's bubbling mouseOut and then a mouseOver of its own.
    // Leaving sends mouseOut before rollOut.
    EXPECT_EQ(r.seen,
        (std::vector<std::string> {"panel:rollOver:target", "button:rollOver:target",
            "button:mouseOver:target", "panel:mouseOver:bubble", "button:mouseOut:target",
            "panel:mouseOut:bubble", "button:rollOut:target", "panel:mouseOver:target",
            "panel:mouseOut:target", "panel:rollOut:target"}));
}

TEST(TreeEvents, AddingToOwnSubtreeIsRefused)
{
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto c = std::make_shared<Sprite>();
    a->addChild(b);
    b->addChild(c);
    // Each refused call returns null: an ancestor as child, a node as its own child, a null child,
    // and index 5 in a container with one child. The checks after them show that the links are
    // unchanged, so a refusal must come before any detaching.
    EXPECT_EQ(c->addChild(a), nullptr);
    EXPECT_EQ(a->addChild(a), nullptr);
    EXPECT_EQ(a->addChild(nullptr), nullptr);
    EXPECT_EQ(a->addChildAt(std::make_shared<Sprite>(), 5), nullptr);
    EXPECT_EQ(c->parent(), b.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->numChildren(), 1);
}

TEST(TreeEvents, AddedAndStageEventsReachTheSubtree)
{
    auto stage = std::make_shared<Stage>();
    auto panel = std::make_shared<Sprite>();
    panel->setName("panel");
    auto label = std::make_shared<Sprite>();
    label->setName("label");
    // Joined before the recorder watches, so the label's own added event is not in the list.
    panel->addChild(label);
    Recorder r;
    for (DisplayObject* node :
        {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(label.get())})
        for (auto type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE})
            r.watch(*node, type);
    stage->addChild(panel);
    EXPECT_EQ(label->stage(), stage.get());
    stage->removeChild(panel.get());
    EXPECT_EQ(label->stage(), nullptr);
    // Added and removed go to the panel alone, the node that was moved. The stage events go to
    // every node of the subtree, parent before child, because the label's stage changes too.
    EXPECT_EQ(r.seen,
        (std::vector<std::string> {"panel:added:target", "panel:addedToStage:target",
            "label:addedToStage:target", "panel:removed:target", "panel:removedFromStage:target",
            "label:removedFromStage:target"}));
}

TEST(TreeEvents, AListenerMayRemoveItsOwnNode)
{
    auto stage = std::make_shared<Stage>();
    auto box1 = box("box", 0, 0, 100, 100);
    stage->addChild(box1);
    // A weak reference, so that the test can see the node die without keeping it alive itself.
    std::weak_ptr<Sprite> watch = box1;
    int bubbled = 0;
    auto onStage = stage->addEventListener(MouseEvent::CLICK, [&](Event&) { ++bubbled; });
    {
        auto close = box1->addEventListener(MouseEvent::CLICK, [&](Event& e) {
            auto* self = dynamic_cast<DisplayObject*>(e.currentTarget());
            self->parent()->removeChild(self);
        });
        // From here the removal inside the listener drops the last outside reference while the
        // click is still being dispatched to that node. Dispatch has to keep the node alive until
        // it is done.
        box1.reset(); // the stage holds the only reference now
        stage->pointerDown(10, 10, 0);
        stage->pointerUp(10, 10, 5);
        // Checked while the listener's token still exists, which shows two things: nothing, such
        // as a remembered press target, holds the node after the release, and a token may be
        // destroyed after its node.
        EXPECT_TRUE(watch.expired());
    }
    EXPECT_EQ(bubbled, 1) << "the path was fixed when dispatch started";
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST(TreeEvents, RemovingDuringRemovedEventIsSafe)
{
    auto stage = std::make_shared<Stage>();
    auto a = std::make_shared<Sprite>();
    auto other = std::make_shared<Sprite>();
    stage->addChild(a);
    auto token = a->addEventListener(Event::REMOVED, [&](Event&) {
        // Removing again from inside the removal, and moving it elsewhere.
        stage->removeChild(a.get());
        other->addChild(a);
    });
    // This call resumes after the listener has already put the node under another parent. It must
    // notice that and not clear the new parent link or take out some other child.
    stage->removeChild(a.get());
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST(TreeEvents, DragFollowsThePointerWithinBoundsAndEndsOnRelease)
{
    auto stage = std::make_shared<Stage>();
    auto handle = box("handle", 0, 20, 16, 40);
    stage->addChild(handle);
    auto press = handle->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) {
        // Zero width pins x to 0, and y may run from 20 to 220, the rectangle's top plus its
        // height. The rectangle limits the handle's position, not its far edge, so the handle's
        // own 40 of height does not count.
        handle->startDrag(false, Rectangle {0, 20, 0, 200});
    });
    stage->pointerDown(5, 30, 0);
    // The press was 10 below the handle's top and that offset is kept: 130 - 10 = 120. The x of
    // 300 is cut to 0.
    stage->pointerMove(300, 130, 1);
    EXPECT_EQ(handle->x(), 0);
    EXPECT_EQ(handle->y(), 120);
    stage->pointerMove(5, 900, 2);
    EXPECT_EQ(handle->y(), 220);
    // The release still moves the handle: -50 - 10 = -60, cut to 20. Were the drag still running,
    // the next move to 40 would put it at 30, so staying at 20 shows it has ended.
    stage->pointerUp(-50, -50, 3); // released outside the window
    stage->pointerMove(5, 40, 4);
    EXPECT_EQ(handle->y(), 20) << "clamped at the top before release";
}

TEST(FocusAndKeys, KeysGoToTheFocusedObjectAndBubble)
{
    auto stage = std::make_shared<Stage>();
    auto form = box("form", 0, 0, 300, 300);
    auto a = box("a", 0, 0, 50, 50);
    auto b = box("b", 100, 0, 50, 50);
    a->setButtonMode(true);
    b->setButtonMode(true);
    form->addChild(a);
    form->addChild(b);
    stage->addChild(form);
    Recorder r;
    for (DisplayObject* node : {static_cast<DisplayObject*>(a.get()), static_cast<DisplayObject*>(b.get()),
             static_cast<DisplayObject*>(form.get()), static_cast<DisplayObject*>(stage.get())}) {
        r.watch(*node, KeyboardEvent::KEY_DOWN);
        r.watch(*node, FocusEvent::FOCUS_IN);
        r.watch(*node, FocusEvent::FOCUS_OUT);
    }
    // With nothing focused, the key goes to the stage itself as the target.
    stage->keyDown(65, 'a');
    stage->pointerDown(10, 10, 0);
    stage->pointerUp(10, 10, 1);
    EXPECT_EQ(stage->focus(), a.get());
    stage->keyDown(65, 'a');
    // Tab is first delivered as a key to the object that has the focus; then the focus moves on,
    // with focusOut on the old object before focusIn on the new one.
    stage->keyDown(Keyboard::TAB, 0);
    EXPECT_EQ(stage->focus(), b.get());
    // Taking the focused object out of the tree clears the focus without a focusOut: the expected
    // list ends with b's focusIn.
    form->removeChild(b.get());
    EXPECT_EQ(stage->focus(), nullptr) << "focus leaves with the object";
    EXPECT_EQ(r.seen,
        (std::vector<std::string> {"Stage:keyDown:target", "a:focusIn:target", "form:focusIn:bubble",
            "Stage:focusIn:bubble", "a:keyDown:target", "form:keyDown:bubble", "Stage:keyDown:bubble",
            "a:keyDown:target", "form:keyDown:bubble", "Stage:keyDown:bubble", "a:focusOut:target",
            "form:focusOut:bubble", "Stage:focusOut:bubble", "b:focusIn:target", "form:focusIn:bubble",
            "Stage:focusIn:bubble"}));
}

TEST(FocusAndKeys, PressOnEmptyStageDropsFocus)
{
    auto stage = std::make_shared<Stage>();
    auto a = box("a", 0, 0, 50, 50);
    a->setButtonMode(true);
    stage->addChild(a);
    stage->setFocus(a.get());
    stage->pointerDown(500, 500, 0);
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST(DisplayObject, IgnoresNonFiniteAndNegativeSizes)
{
    auto s = box("s", 10, 10, 100, 50);
    // A NaN or infinity that got into a position or scale would spread to every matrix and bound
    // computed from it, so such setter calls leave the old value.
    s->setX(NAN);
    s->setY(INFINITY);
    s->setScaleX(NAN);
    s->setRotation(INFINITY);
    s->setAlpha(NAN);
    s->setWidth(NAN);
    EXPECT_EQ(s->x(), 10);
    EXPECT_EQ(s->y(), 10);
    EXPECT_EQ(s->width(), 100);
    // Unlike NaN, a negative width is not ignored but taken as 0. The next call shows that a zero
    // width can be undone: the scale is worked out from the unscaled width, 200 / 100 = 2, and not
    // from the current one.
    s->setWidth(-20);
    EXPECT_EQ(s->width(), 0);
    s->setWidth(200);
    EXPECT_EQ(s->width(), 200);
    EXPECT_EQ(s->scaleX(), 2);
    // Shapes with non-finite numbers must add nothing to the bounds, so the height stays 50.
    s->graphics().drawRect(NAN, 0, 10, 10);
    s->graphics().drawCircle(0, 0, INFINITY);
    EXPECT_EQ(s->height(), 50);
}

TEST(DisplayObject, TransformsPointsBothWays)
{
    auto stage = std::make_shared<Stage>();
    auto outer = std::make_shared<Sprite>();
    outer->setX(100);
    outer->setScaleX(2);
    auto inner = std::make_shared<Sprite>();
    inner->setY(10);
    inner->setRotation(90);
    outer->addChild(inner);
    stage->addChild(outer);
    // A quarter turn takes (10, 0) to (0, 10), and the inner y of 10 makes it (0, 20). The outer
    // node doubles x and adds 100, giving (100, 20). The tolerance is there for the sine and
    // cosine of 90 degrees.
    const Point g = inner->localToGlobal({10, 0});
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 20, 1e-9);
    const Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    const Rectangle b = box("b", 0, 0, 10, 10)->getBounds(nullptr);
    EXPECT_EQ(b, (Rectangle {0, 0, 10, 10}));
}

TEST(DisplayObject, ChildrenOutliveTheirContainerSafely)
{
    auto child = std::make_shared<Sprite>();
    {
        auto stage = std::make_shared<Stage>();
        auto holder = std::make_shared<Sprite>();
        holder->addChild(child);
        stage->addChild(holder);
    }
    // The container is gone while the child lives on, so its parent link must have been cleared,
    // or this would read a dangling pointer. Without a parent, local and global coordinates
    // coincide for an untransformed node.
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(child->localToGlobal({1, 2}), (Point {1, 2}));
}

TEST(TreeEvents, HandCursorOverButtonModeSpritesOnly)
{
    auto stage = std::make_shared<Stage>();
    auto button = box("button", 0, 0, 50, 50);
    button->setButtonMode(true);
    auto label = box("label", 5, 5, 10, 10);
    button->addChild(label);
    auto plain = box("plain", 100, 0, 50, 50);
    stage->addChild(button);
    stage->addChild(plain);
    stage->pointerMove(8, 8, 0);
    EXPECT_TRUE(stage->wantsHandCursor()) << "over a child of the button";
    stage->pointerMove(120, 10, 0);
    EXPECT_FALSE(stage->wantsHandCursor());
    button->setUseHandCursor(false);
    // A point outside the label, so the pointer is on the button itself, which is still in button
    // mode but has its hand cursor turned off.
    stage->pointerMove(30, 30, 0);
    EXPECT_FALSE(stage->wantsHandCursor());
}

TEST(HitTest, UnscaledStageIsAsLargeAsTheWindow)
{
    auto stage = std::make_shared<Stage>(960, 640);
    stage->setScaleMode(ScaleMode::NoScale);
    stage->setWindowSize(1280, 720);
    // Placed beyond the 960 the stage was made with but inside the 1280 of the window. It can be
    // hit just because an unscaled stage takes the window's size, and window points map to it one
    // to one.
    auto side = box("side", 1000, 0, 200, 100);
    stage->addChild(side);
    EXPECT_EQ(stage->stageWidth(), 1280);
    EXPECT_EQ(stage->windowToStage(1100, 50), (Point {1100, 50}));
    EXPECT_EQ(stage->hitTarget(stage->windowToStage(1100, 50)), side.get());
}

TEST(DisplayObject, KeepsASkewedMatrixAndMeasuresItsBounds)
{
    struct Case {
        Matrix set;
        Rectangle bounds; // of a 100 x 50 box, in the parent
    };
    // Points map as x' = a x + c y + tx and y' = b x + d y + ty. In the first case x' runs from 10
    // to 100 + 25 + 10 = 135, so the width is 125. In the third, 2x - y + 5 runs from -45 to 205,
    // which is 250.
    const Case cases[] = {
        {{1, 0, 0.5, 1, 10, 20}, {10, 20, 125, 50}}, // leaning right
        {{1, -0.2, 0, 1, 0, 0}, {0, -20, 100, 70}}, // the x axis tilted up
        {{2, 0, -1, 0.5, 5, 5}, {-45, 5, 250, 25}}, // scaled and leaning left
        {{-1, 0, 0.5, 1, 0, 0}, {-100, 0, 125, 50}}, // mirrored and leaning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.a << " " << c.set.b << " " << c.set.c << " " << c.set.d);
        auto parent = std::make_shared<Sprite>();
        auto s = box("s", 0, 0, 100, 50);
        parent->addChild(s);
        s->setTransformMatrix(c.set);
        // Compared exactly, so the matrix may not come back rounded by a trip through scale and
        // angle.
        EXPECT_EQ(s->transformMatrix(), c.set) << "given back as set";
        const Rectangle b = s->getBounds(parent.get());
        EXPECT_NEAR(b.x, c.bounds.x, 1e-9);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-9);
        EXPECT_NEAR(b.width, c.bounds.width, 1e-9);
        EXPECT_NEAR(b.height, c.bounds.height, 1e-9);
        // Width and height are those of the box as seen in the parent, skew included, and not the
        // lengths of its sides.
        EXPECT_NEAR(s->width(), c.bounds.width, 1e-9);
        EXPECT_NEAR(s->height(), c.bounds.height, 1e-9);
    }
}

TEST(DisplayObject, SettersAfterASkewedMatrixKeepTheSkew)
{
    auto s = box("s", 0, 0, 100, 50);
    s->setTransformMatrix({1, 0, 0.5, 1, 10, 20});
    EXPECT_DOUBLE_EQ(s->scaleX(), 1);
    // A scale is the length of the axis as mapped: the y axis goes to (0.5, 1), so leaning alone
    // makes scaleY about 1.118. The rotation is that of the x axis, here still 0.
    EXPECT_DOUBLE_EQ(s->scaleY(), std::hypot(0.5, 1));
    EXPECT_DOUBLE_EQ(s->rotation(), 0);
    s->setX(30);
    EXPECT_EQ(s->transformMatrix(), (Matrix {1, 0, 0.5, 1, 30, 20}));
    // A quarter turn turns both axes: (1, 0) -> (0, 1), (0.5, 1) -> (-1, 0.5).
    s->setRotation(90);
    auto near = [](const Matrix& got, const Matrix& want) {
        EXPECT_NEAR(got.a, want.a, 1e-12);
        EXPECT_NEAR(got.b, want.b, 1e-12);
        EXPECT_NEAR(got.c, want.c, 1e-12);
        EXPECT_NEAR(got.d, want.d, 1e-12);
        EXPECT_EQ(got.tx, want.tx);
        EXPECT_EQ(got.ty, want.ty);
    };
    near(s->transformMatrix(), {0, 1, -1, 0.5, 30, 20});
    // Stretches the x axis alone, (0, 1) to (0, 2); the y axis keeps both its length and its lean.
    s->setScaleX(2);
    near(s->transformMatrix(), {0, 2, -1, 0.5, 30, 20});
    // A plain turn set as a matrix carries no skew into later setters.
    s->setTransformMatrix({0, 1, -1, 0, 0, 0});
    // The matrix before this is a pure quarter turn, so turning back to 0 must give the identity.
    // Taking the turned y axis for a skew would leave a lean behind.
    s->setRotation(0);
    near(s->transformMatrix(), {1, 0, 0, 1, 0, 0});
}

// A child's index is found again after every kind of reordering, and a node
// is at no index of a container it is not in, wherever it stands elsewhere.
TEST(DisplayObject, ChildIndicesFollowEveryReordering)
{
    auto parent = std::make_shared<Sprite>();
    auto other = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Sprite>> kids;
    for (int i = 0; i < 4; ++i) {
        kids.push_back(std::make_shared<Sprite>());
        parent->addChild(kids.back());
    }
    // Takes kid numbers in the order expected and checks that each is found at its place in that
    // list.
    const auto expectOrder = [&](std::initializer_list<int> order, const char* what) {
        int at = 0;
        for (int kid : order)
            EXPECT_EQ(parent->getChildIndex(kids[size_t(kid)].get()), at++) << what << " kid " << kid;
    };
    expectOrder({0, 1, 2, 3}, "added");
    parent->setChildIndex(kids[3].get(), 0);
    expectOrder({3, 0, 1, 2}, "moved to the front");
    parent->swapChildren(kids[3].get(), kids[2].get());
    expectOrder({2, 0, 1, 3}, "swapped");
    parent->removeChild(kids[0].get());
    expectOrder({2, 1, 3}, "one taken out");
    EXPECT_EQ(parent->getChildIndex(kids[0].get()), -1);
    // This kid now stands at index 0 of the other container, an index the parent also has. An
    // index remembered on the child is therefore no proof of membership; the parent must check
    // that it really holds this child there.
    other->addChild(kids[0]);
    other->addChild(kids[2]);
    EXPECT_EQ(parent->getChildIndex(kids[0].get()), -1) << "in another container at an index this one has";
    EXPECT_EQ(parent->getChildIndex(kids[2].get()), -1) << "moved to another container";
    EXPECT_EQ(other->getChildIndex(kids[2].get()), 1);
    // Takes the kid straight from the other container, without a removeChild first, and shifts the
    // two remaining kids up by one.
    parent->addChildAt(kids[2], 0);
    expectOrder({2, 1, 3}, "back at the front");
    EXPECT_EQ(parent->getChildIndex(nullptr), -1);
}
