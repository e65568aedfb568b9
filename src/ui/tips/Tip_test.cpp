/*
 * Checks where tips stand relative to the pointer, how the HTML tip sizes itself, and what the hot
 * spot shape answers to a hit. The fixtures put a tip on the application's tip layer; the tests
 * move a simulated pointer through `kit` and turn following on, which places the tip at once.
 * Expected positions are the pointer, plus 12 px on the web, held back so that the tip's far edges
 * stay within 960 and 640.
 */
#include "ui/tips/ShouTipShape.h"
#include "ui/tips/Tip.h"
#include "ui/tips/stageTip.h"

#include "platform/display/Stage.h"
#include "ui/lists/testing/WidgetFixture.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using platform::Value;

// A plain tip of a fixed size.
std::shared_ptr<Tip> boxTip(double width, double height)
{
    auto tip = std::make_shared<Tip>();
    // The drawn box gives the tip its width and height, and so decides where the edges stop it.
    tip->graphics().beginFill(0x211000);
    tip->graphics().drawRect(0, 0, width, height);
    return tip;
}

Value description(const std::string& html)
{
    Value data = Value::object();
    data.set("description", Value(html));
    return data;
}

struct WebTip : testing::WidgetFixture {
    std::shared_ptr<Tip> tip = boxTip(300, 100);
    WebTip() { app->tipLayer()->addChild(tip); }
};

TEST_F(WebTip, ShowsTwelvePixelsOffThePointerInsideTheDesignArea)
{
    EXPECT_FALSE(tip->visible());
    kit.moveTo(800, 200);
    tip->setMouseFollow(true);
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->x(), 660); // not 812: the right edge stays at 960
    EXPECT_EQ(tip->y(), 212);
    kit.moveTo(100, 600);
    EXPECT_EQ(tip->x(), 112);
    // 600 + 12 + 100 would pass 640, so y stops at 640 - 100, while x has room for the plain 100 +
    // 12.
    EXPECT_EQ(tip->y(), 540);
    tip->setMouseFollow(false);
    EXPECT_FALSE(tip->visible());
    kit.moveTo(300, 300);
    EXPECT_EQ(tip->x(), 112); // no longer following
}

TEST_F(WebTip, TurningOnTwiceMovesOnlyTheFirstTime)
{
    kit.moveTo(100, 100);
    tip->setMouseFollow(true);
    // A value that placing would not give here: had the second call placed the tip again, x would
    // be back at 112.
    tip->setX(5);
    tip->setMouseFollow(true);
    EXPECT_EQ(tip->x(), 5);
    tip->setMouseFollow(false);
    tip->setMouseFollow(true);
    EXPECT_EQ(tip->x(), 112);
}

struct PhoneTip : testing::PhoneFixture {
    std::shared_ptr<Tip> tip = boxTip(200, 80);
    PhoneTip() { app->tipLayer()->addChild(tip); }
};

TEST_F(PhoneTip, StandsAtTheFingerAndStaysThere)
{
    kit.pressAt(300, 200);
    tip->setMouseFollow(true);
    EXPECT_EQ(tip->x(), 300);
    EXPECT_EQ(tip->y(), 200);
    // Moved with the finger still down; x must keep the value from the press.
    kit.moveTo(500, 400);
    EXPECT_EQ(tip->x(), 300);
    kit.releaseAt(500, 400);
}

// A phone screen of 1280 x 720 device pixels: the design area scaled by
// 1.125 and centred 100 px in, as the root fits it.
struct DeviceTip : testing::WidgetFixture {
    std::shared_ptr<Tip> tip = boxTip(200, 80);
    DeviceTip()
        : WidgetFixture(1, 1280, 720)
    {
        // With no scaling by the stage, its coordinates are device pixels and the root's own scale
        // and position do all the fitting.
        kit.stage().setScaleMode(platform::display::ScaleMode::NoScale);
        kit.stage().setAlign(platform::display::StageAlign::TopLeft);
        // The height decides: 720 / 640 = 1.125. The width becomes 960 * 1.125 = 1080, which
        // leaves (1280 - 1080) / 2 = 100 on either side.
        const auto fit = shell::ScreenAdm::fit(true, 1280, 720);
        app->setScaleX(fit.scale);
        app->setScaleY(fit.scale);
        app->setX(fit.x);
        app->setY(fit.y);
        app->tipLayer()->addChild(tip);
    }
};

TEST_F(DeviceTip, StandsUnderTheFingerOnAScaledLetterboxedScreen)
{
    ASSERT_DOUBLE_EQ(app->scaleX(), 1.125);
    ASSERT_EQ(app->x(), 100);
    kit.pressAt(640, 360); // device pixels
    tip->setMouseFollow(true);
    // (640 - 100) / 1.125 = 480 across and 360 / 1.125 = 320 down; mapped back to the stage, this
    // must give the pressed point again.
    EXPECT_DOUBLE_EQ(tip->x(), 480);
    EXPECT_DOUBLE_EQ(tip->y(), 320);
    const auto shown = tip->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(shown.x, 640);
    EXPECT_DOUBLE_EQ(shown.y, 360);
    tip->setMouseFollow(false);
    // Near the bottom right the design area's edge holds, not the device's.
    kit.pressAt(1150, 700);
    tip->setMouseFollow(true);
    // The finger is at about 933, 622 in design units, so both edges hold: 960 - 200 = 760 and 640
    // - 80 = 560.
    EXPECT_DOUBLE_EQ(tip->x(), 760);
    EXPECT_DOUBLE_EQ(tip->y(), 560);
    kit.releaseAt(1150, 700);
}

struct StageTipTest : testing::WidgetFixture {
    std::shared_ptr<stageTip> tip = std::make_shared<stageTip>();
    StageTipTest() { app->tipLayer()->addChild(tip); }
};

TEST_F(StageTipTest, SizesThePanelToTheTextAtSixteenPoints)
{
    tip->setValue(description("<font size='12' color='#00CC99'>射门</font> 85"));
    const auto& field = *tip->field();
    EXPECT_NEAR(field.width(), field.textWidth() + 10, 0.5);
    EXPECT_LT(field.width(), 200);
    EXPECT_NEAR(tip->width(), field.textWidth() + 10, 0.5);
    // Whatever size the HTML asks for, every run shows at 16 points.
    auto large = std::make_shared<stageTip>();
    large->setValue(description("<font size='30' color='#00CC99'>射门</font> 85"));
    // Equal measures from sizes 12 and 30 show that the size in the HTML has no effect.
    EXPECT_DOUBLE_EQ(large->field()->textHeight(), field.textHeight());
    EXPECT_DOUBLE_EQ(large->field()->textWidth(), field.textWidth());
}

TEST_F(StageTipTest, ALongDescriptionWrapsAtFiveHundredPixels)
{
    tip->setValue(description("本场比赛中该球员的射门、传球与防守表现均非常出色，获得了全场最佳球员的称号，"
                              "体能消耗较大，建议下一场比赛前进行休息调整。"));
    EXPECT_GT(tip->field()->numLines(), 1);
    EXPECT_LE(tip->field()->textWidth(), 500);
    // More than 400 rules out a wrap at the 200 px the field is created with.
    EXPECT_GT(tip->field()->textWidth(), 400);
}

TEST(ShouTipShape, CatchesThePointerWithoutShowing)
{
    platform::testkit::ScreenKit kit;
    auto spot = std::make_shared<ShouTipShape>(96, 63);
    spot->setX(100);
    spot->setY(100);
    kit.stage().addChild(spot);
    // The shape covers x 100 to 196 and y 100 to 163, so this point lies inside it.
    EXPECT_EQ(kit.stage().hitTarget({140, 130}), spot.get());
    EXPECT_TRUE(spot->buttonMode());
}

} // namespace
} // namespace ui
