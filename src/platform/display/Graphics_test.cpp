/*
 * Drives Graphics through its public calls and checks the results through bounds, ops and hitTest,
 * so no renderer is needed. Each test builds its own Graphics, because a line style or an open
 * fill carries over to the shapes drawn after it.
 */
#include "platform/display/Graphics.h"

#include <gtest/gtest.h>

using namespace platform::display;

TEST(Graphics, BoundsCoverFillsAndStrokes)
{
    Graphics g;
    g.beginFill(0xFF0000);
    g.drawRect(10, 10, 100, 50);
    g.endFill();
    EXPECT_EQ(g.bounds(), (Rectangle {10, 10, 100, 50}));
    g.lineStyle(4, 0);
    g.moveTo(0, 0);
    g.lineTo(200, 0);
    // The stroke of 4 reaches 2 beyond its path, so x runs from -2 to 202 and y starts at -2. The
    // earlier fill still ends at y = 60, which makes the height 62.
    EXPECT_EQ(g.bounds(), (Rectangle {-2, -2, 204, 62}));
    g.clear();
    EXPECT_TRUE(g.bounds().isEmpty());
}

TEST(Graphics, HitTestsShapesNotTheirBoxes)
{
    Graphics g;
    g.beginFill(0);
    g.drawCircle(50, 50, 50);
    g.drawRoundRect(200, 0, 100, 100, 40);
    g.endFill();
    struct Case {
        double x, y;
        bool hit;
    };
    // (202, 2) lies in the second shape's box but outside its rounded corner: the corner's centre
    // is (220, 20) with radius 20, and the point is about 25 away.
    const Case cases[] = {{50, 50, true}, {5, 5, false}, {95, 50, true}, {250, 50, true}, {202, 2, false},
        {298, 50, true}, {150, 50, false}, {NAN, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(g.hitTest(c.x, c.y), c.hit);
    }
}

TEST(Graphics, OverlappingShapesInOneFillCancelOut)
{
    // Flash fills even-odd: a rectangle inside another in one fill is a hole.
    Graphics g;
    g.beginFill(0);
    g.drawRect(0, 0, 100, 100);
    g.drawRect(25, 25, 50, 50);
    g.endFill();
    EXPECT_TRUE(g.hitTest(10, 10));
    EXPECT_FALSE(g.hitTest(50, 50));
}

TEST(Graphics, NegativeSizesDrawFromTheOtherCorner)
{
    Graphics g;
    g.beginFill(0);
    g.drawRect(100, 100, -50, -20);
    EXPECT_EQ(g.bounds(), (Rectangle {50, 80, 50, 20}));
    g.lineStyle(NAN); // no line
    g.beginGradientFill(GradientType::Radial, {0xFF0000, 0x0000FF}, {1}, {0, 255}); // mismatched lists
    g.drawEllipse(0, 0, 10, 10);
    EXPECT_FALSE(g.ops().empty());
}

TEST(Graphics, LinesAfterAFillDrawOnTop)
{
    Graphics g;
    g.lineStyle(1, 0xFFFFFF);
    g.beginFill(0x123456);
    g.drawRect(0, 0, 10, 10);
    g.endFill();
    ASSERT_EQ(g.ops().size(), 2u);
    EXPECT_TRUE(g.ops()[0].fill.has_value());
    EXPECT_TRUE(g.ops()[1].line.has_value());
}
