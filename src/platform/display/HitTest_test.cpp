/*
 * Checks which object the stage names as the target of a point, using a small fixed scene and
 * tables of cases. Most tests build a fresh scene for each row, change it if the row asks for
 * that, and compare the target's name with the expected one. The window test first converts window
 * coordinates to stage coordinates, and the wheel test asks twice about the same point, once for
 * the pointer and once for the wheel. The expected names depend on the order in which children are
 * added, since later ones lie on top.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/detail/TestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace platform::display;

namespace {

std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h)
{
    return platform::display::detail::filledBox(name, x, y, w, h);
}

// Falls back to the class name for an unnamed object, which is why the tables can expect "Stage"
// although the stage is given no name.
std::string nameOf(InteractiveObject* target)
{
    return target ? (target->name().empty() ? target->className() : target->name()) : "none";
}

// A stage with two overlapping buttons, a container with a shape and a
// bitmap, and a text-free layer that is transparent to the pointer.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<Sprite> low = box("low", 0, 0, 100, 100);
    std::shared_ptr<Sprite> high = box("high", 50, 50, 100, 100);
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::shared_ptr<Shape> shape = std::make_shared<Shape>();
    std::shared_ptr<Bitmap> bitmap = std::make_shared<Bitmap>(BitmapData::create(20, 20));
    Scene()
    {
        // In stage coordinates low covers 0 to 100 and high 50 to 150 both ways, so they overlap
        // from 50 to 100, with high on top because it is added later. In holder the circle's
        // centre lands on (350, 350) and the bitmap covers 500 to 520 by 300 to 320.
        stage->addChild(low);
        stage->addChild(high);
        holder->setName("holder");
        holder->setX(300);
        holder->setY(300);
        shape->graphics().beginFill(0x00FF00);
        shape->graphics().drawCircle(50, 50, 50);
        holder->addChild(shape);
        bitmap->setX(200);
        holder->addChild(bitmap);
        stage->addChild(holder);
    }
};

} // namespace

TEST(HitTest, FindsTopmostAndResolvesToInteractiveAncestor)
{
    struct Case {
        const char* what;
        std::function<void(Scene&)> setup;
        double x, y;
        const char* expected;
    };
    const Case cases[] = {
        {"empty area hits the stage", nullptr, 500, 20, "Stage"},
        {"only the low box", nullptr, 10, 10, "low"},
        {"overlap goes to the one on top", nullptr, 75, 75, "high"},
        {"invisible top lets the low one through", [](Scene& s) { s.high->setVisible(false); }, 75, 75,
            "low"},
        {"a shape makes its sprite the target", nullptr, 350, 350, "holder"},
        {"outside the circle misses the shape", nullptr, 302, 302, "Stage"},
        {"a bitmap makes its sprite the target", nullptr, 510, 310, "holder"},
        {"a mouse-disabled sprite hands its hit to its parent",
            [](Scene& s) { s.holder->setMouseEnabled(false); }, 350, 350, "Stage"},
        {"mouseChildren off makes the container the target",
            [](Scene& s) {
                // The same inner box is the target in the next case, where mouseChildren stays on,
                // so the two cases differ only in that flag.
                auto inner = box("inner", 0, 0, 10, 10);
                s.low->addChild(inner);
                s.low->setMouseChildren(false);
            },
            5, 5, "low"},
        {"an interactive child is the target with mouseChildren on",
            [](Scene& s) { s.low->addChild(box("inner", 0, 0, 10, 10)); }, 5, 5, "inner"},
        {"a layer with neither flag is transparent",
            [](Scene& s) {
                // The layer covers the whole stage and is added last, so it would take every point
                // if either flag were left on.
                auto layer = std::make_shared<Sprite>();
                layer->addChild(box("tip", 0, 0, 960, 640));
                layer->setMouseEnabled(false);
                layer->setMouseChildren(false);
                s.stage->addChild(layer);
            },
            10, 10, "low"},
        {"nested scaling moves the bitmap", [](Scene& s) { s.holder->setScaleX(2); }, 710, 310, "holder"},
        {"nested scaling leaves its old place empty", [](Scene& s) { s.holder->setScaleX(2); }, 510, 310,
            "Stage"},
        {"rotation by 90 degrees turns the box below its origin",
            [](Scene& s) {
                // A quarter turn maps local (x, y) to (400 - y, x), so the box now covers 300 to
                // 400 by 0 to 100 and holds (350, 50).
                s.low->setX(400);
                s.low->setRotation(90);
            },
            350, 50, "low"},
        {"rotation leaves the former area empty",
            [](Scene& s) {
                // Unrotated, the box would cover 400 to 500 and contain this point.
                s.low->setX(400);
                s.low->setRotation(90);
            },
            450, 50, "Stage"},
        {"a mask hides what lies outside it",
            [](Scene& s) {
                // The mask ends at 60, so (75, 75) is cut out of high and falls through to low.
                auto mask = std::make_shared<Shape>();
                mask->graphics().beginFill(0);
                mask->graphics().drawRect(0, 0, 60, 60);
                s.stage->addChild(mask);
                s.high->setMask(mask);
            },
            75, 75, "low"},
        {"inside the mask the masked object is hit",
            [](Scene& s) {
                auto mask = std::make_shared<Shape>();
                mask->graphics().beginFill(0);
                mask->graphics().drawRect(0, 0, 60, 60);
                s.stage->addChild(mask);
                s.high->setMask(mask);
            },
            55, 55, "high"},
        {"the mask itself is never a target",
            [](Scene& s) {
                // The mask is a filled sprite on top of everything at (610, 10), so it would be
                // the target if masks were not skipped.
                auto mask = box("mask", 600, 0, 60, 60);
                s.stage->addChild(mask);
                s.high->setMask(mask);
            },
            610, 10, "Stage"},
        {"scrollRect clips the content",
            [](Scene& s) {
                // Only 50 to 70 of high stays visible on the stage. The point (75, 75) is local
                // 25, beyond the rectangle's 20.
                s.high->setScrollRect(Rectangle {0, 0, 20, 20});
            },
            75, 75, "low"},
        {"scrollRect shifts the content",
            [](Scene& s) {
                // Local 50 is now shown at high's position, so stage 60 reads local 60, inside 50
                // to 100. Without the shift it would read local 10 and miss.
                s.high->setScrollRect(Rectangle {50, 50, 50, 50});
            },
            60, 60, "high"},
        {"hitArea replaces the sprite's own shape",
            [](Scene& s) {
                // The area lies far outside low's own bounds and is invisible. It still takes hits
                // on behalf of low, but can't become the target itself.
                auto area = box("area", 800, 500, 50, 50);
                area->setVisible(false);
                s.stage->addChild(area);
                s.low->setHitArea(area);
            },
            810, 510, "low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, because the setups move, hide and mask the shared objects.
        Scene scene;
        if (c.setup)
            c.setup(scene);
        EXPECT_EQ(nameOf(scene.stage->hitTarget({c.x, c.y})), c.expected);
    }
}

TEST(HitTest, FollowsTheLetterboxedWindow)
{
    struct Case {
        int windowW, windowH;
        double wx, wy;
        const char* expected;
    };
    // 1280 x 720: scale 1.125, the stage starts at x = 100.
    const Case cases[] = {
        {960, 640, 10, 10, "low"},
        {1280, 720, 110, 10, "low"},
        {1280, 720, 90, 10, "Stage"}, // in the left bar
        {1280, 720, 100 + 120 * 1.125, 120 * 1.125, "high"},
        {800, 480, 40 + 10 * 0.75, 10 * 0.75, "low"}, // scale 0.75, bars of 40
        {960, 1280, 10, 320 + 10, "low"}, // bars above and below
        {960, 1280, 10, 310, "Stage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        Scene scene;
        scene.stage->setWindowSize(c.windowW, c.windowH);
        // Subtracts the bar and divides by the scale: window (235, 135) at 1280 x 720 gives (235 -
        // 100) / 1.125 = 120 and 135 / 1.125 = 120, inside high. Window x = 90 gives a negative
        // stage x, and the stage still answers.
        const Point p = scene.stage->windowToStage(c.wx, c.wy);
        EXPECT_EQ(nameOf(scene.stage->hitTarget(p)), c.expected);
    }
}

TEST(HitTest, NonFiniteCoordinatesHitOnlyTheStage)
{
    Scene scene;
    EXPECT_EQ(nameOf(scene.stage->hitTarget({NAN, 10})), "Stage");
    EXPECT_EQ(nameOf(scene.stage->hitTarget({INFINITY, INFINITY})), "Stage");
    EXPECT_FALSE(scene.low->hitTestPoint(NAN, 0, true));
}

TEST(HitTest, ASkewedObjectIsHitWhereItIsDrawn)
{
    auto stage = std::make_shared<Stage>(960, 640);
    auto slanted = box("slanted", 0, 0, 100, 50);
    // x' = x + 0.5 y: the box leans right, its bottom edge runs from 25 to 125.
    slanted->setTransformMatrix({1, 0, 0.5, 1, 10, 20});
    stage->addChild(slanted);
    struct Case {
        double x, y;
        const char* expected;
    };
    // To check a row, take y - 20 as the local y, then x - 10 - 0.5 * y as the local x. (131, 66)
    // gives 121 - 23 = 98, inside the width of 100, while (137, 66) gives 104.
    const Case cases[] = {
        {12, 22, "slanted"}, // top-left corner
        {130, 68, "slanted"}, // bottom right: outside the unskewed box
        {15, 68, "Stage"}, // bottom left: inside the unskewed box only
        {115, 22, "Stage"}, // right of the top edge
        {131, 66, "slanted"}, // just inside the slanted right edge
        {137, 66, "Stage"}, // just past it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(nameOf(stage->hitTarget({c.x, c.y})), c.expected);
        // The object's own test must agree with the search from the stage.
        EXPECT_EQ(slanted->hitTestPoint(c.x, c.y, true), std::string(c.expected) == "slanted");
    }
}

TEST(HitTest, AWheelAreaTakesTheWheelButNotThePointer)
{
    // A scroll window at (400, 0), 200 x 200, clipped, holding two rows with
    // a gap between them; a pop-up covers its lower part.
    struct Case {
        const char* what;
        double x, y;
        const char* pointer;
        const char* wheel;
    };
    // The rows cover y 0 to 40 and 80 to 120, so y = 60 is in the gap with low behind it, and y =
    // 150 is past both rows and low. Row3 starts at 220, below the clip at 200, and x = 550 is
    // clear of the pop-up, which ends at 500.
    const Case cases[] = {
        {"on a row both find the row", 450, 10, "row1", "row1"},
        {"in the gap the pointer goes beneath", 450, 60, "low", "window"},
        {"past the last row likewise", 450, 150, "Stage", "window"},
        {"outside the area the wheel goes beneath too", 650, 60, "Stage", "Stage"},
        {"a pop-up above the window takes both", 450, 190, "popup", "popup"},
        {"a row scrolled out of the clip is not found", 550, 230, "Stage", "Stage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.low->setX(400); // lies beneath the window's gap
        auto window = std::make_shared<Sprite>();
        window->setName("window");
        window->setX(400);
        window->setScrollRect(Rectangle {0, 0, 200, 200});
        window->setWheelArea(Rectangle {0, 0, 200, 200});
        window->addChild(box("row1", 0, 0, 200, 40));
        window->addChild(box("row2", 0, 80, 200, 40));
        window->addChild(box("row3", 0, 220, 200, 40)); // beyond the clip
        scene.stage->addChild(window);
        // Added after the window, so it wins even where the wheel area reaches beneath it, from y
        // = 180 to 200.
        scene.stage->addChild(box("popup", 400, 180, 100, 100));
        EXPECT_EQ(nameOf(scene.stage->hitTarget({c.x, c.y})), c.pointer);
        EXPECT_EQ(nameOf(scene.stage->hitTarget({c.x, c.y}, PickFor::Wheel)), c.wheel);
    }
}
