// Golden pictures of what the toolkit's screens are made of. Regenerate
// with TV_UPDATE_GOLDENS=1 after a deliberate change, and look at them.
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/testkit/ScreenKit.h"

#include <gtest/gtest.h>

using namespace platform::display;
using platform::testkit::ScreenKit;

namespace {

// The 2-unit line is centred on the box's edge, so the panel's ink reaches one unit outside w x h
// on each side.
std::shared_ptr<Sprite> panel(double x, double y, double w, double h)
{
    auto p = std::make_shared<Sprite>();
    p->setX(x);
    p->setY(y);
    Graphics& g = p->graphics();
    g.lineStyle(2, 0xE8C860);
    // The quarter turn makes the gradient run down the box, not across it: 0x3A5FA0 at the top
    // (ratio 0), 0x102040 at the bottom (255).
    g.beginGradientFill(GradientType::Linear, {0x3A5FA0, 0x102040}, {1, 1}, {0, 255},
        Matrix::createGradientBox(w, h, 3.14159265 / 2));
    g.drawRoundRect(0, 0, w, h, 24, 24);
    g.endFill();
    return p;
}

std::shared_ptr<TextField> label(
    const std::string& html, double x, double y, double w, double size = 16, uint32_t color = 0xFFFFFF)
{
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.font = "Microsoft JhengHei";
    f.size = size;
    f.color = color;
    // The default format is set before the text, so that what the HTML leaves unstyled takes it.
    t->setDefaultTextFormat(f);
    t->setX(x);
    t->setY(y);
    t->setWidth(w);
    t->setWordWrap(true);
    t->setMultiline(true);
    // The width is fixed and the text wraps, so the height is what follows the content.
    t->setAutoSize(AutoSize::Left);
    t->setHtmlText(html);
    return t;
}

std::shared_ptr<Sprite> button(const std::string& text, double x, double y)
{
    auto b = std::make_shared<Sprite>();
    b->setX(x);
    b->setY(y);
    b->setButtonMode(true);
    Graphics& g = b->graphics();
    g.beginGradientFill(GradientType::Linear, {0xFFB020, 0xD05000}, {1, 1}, {0, 255},
        Matrix::createGradientBox(160, 48, 3.14159265 / 2));
    g.drawRoundRect(0, 0, 160, 48, 16, 16);
    g.endFill();
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = 20;
    f.color = 0xFFFFFF;
    f.bold = true;
    f.align = TextAlign::Center;
    t->setDefaultTextFormat(f);
    t->setWidth(160);
    t->setHeight(30);
    // The 30-unit label in the 48-unit face leaves 10 units above it and 8 below.
    t->setY(10);
    t->setText(text);
    // The label lets the mouse through, so that the button under it is what gets hit.
    t->setMouseEnabled(false);
    b->addChild(t);
    return b;
}

} // namespace

TEST(Screenshot, PanelWithGradientAndRoundedCorners)
{
    ScreenKit kit(480, 320);
    kit.stage().setBackgroundColor(0x202020);
    kit.stage().addChild(panel(40, 40, 880, 560));
    // Spans 120 to 420 across and 120 to 320 down, wholly inside the first panel, so its
    // see-through fill blends with that panel's gradient and not with the stage colour.
    auto inner = panel(120, 120, 300, 200);
    // Line and fill overlap along the edge, so the golden also shows whether the alpha fades the
    // panel as one picture or step by step.
    inner->setAlpha(0.6);
    kit.stage().addChild(inner);
    kit.expectMatchesGolden("testdata/panel_gradient_rounded.png");
}

TEST(Screenshot, MixedChineseAndLatinTextWraps)
{
    ScreenKit kit;
    kit.stage().setBackgroundColor(0x183018);
    auto box = std::make_shared<Shape>();
    box->graphics().lineStyle(1, 0x80FF80);
    box->graphics().drawRect(40, 40, 320, 300);
    kit.stage().addChild(box);
    // Placed at the box's own corner and width: the green box is a fixed 300 units high, while the
    // yellow border shows the height the wrapped text came to.
    auto text = label(
        "<font color='#FFFFFF'>球队名称</font> <b>Tovalo FC</b> 本赛季联赛排名第 <font color='#00FF00' "
        "size='22'>3</font> 位，获得资金 12,500 与声望 300。Training camp opens tomorrow at 09:00; "
        "请准时参加训练。<br><u>点击这里</u> to read the rules &amp; rewards.",
        40, 40, 320);
    text->setBorder(true);
    text->setBorderColor(0xFFFF00);
    kit.stage().addChild(text);
    kit.expectMatchesGolden("testdata/text_mixed_wrapped.png");
}

TEST(Screenshot, GlowAroundAButtonAndItsLabel)
{
    ScreenKit kit(480, 320);
    kit.stage().setBackgroundColor(0x101830);
    auto b = button("开始比赛", 100, 100);
    b->setFilters({GlowFilter {0x33FFFF, 1, 12, 12, 2, 1, false, false}});
    kit.stage().addChild(b);
    // This field has no background, so its glow has just the glyphs to follow, unlike the button's
    // filled face.
    auto t = label("<p align='center'>发光文字 Glow</p>", 400, 110, 300, 28, 0xFFFFFF);
    t->setFilters({GlowFilter {0xFF3300, 1, 8, 8, 3, 2, false, false}});
    kit.stage().addChild(t);
    auto inner = button("Inner", 100, 300);
    // The inner flag is on here, so this glow falls inside the button's shape; the two above
    // spread outwards.
    inner->setFilters({GlowFilter {0x000000, 1, 10, 10, 2, 1, true, false}});
    kit.stage().addChild(inner);
    kit.expectMatchesGolden("testdata/glow.png");
}

TEST(Screenshot, GreyedOutButtonBesideANormalOne)
{
    ScreenKit kit(480, 320);
    kit.stage().setBackgroundColor(0x303840);
    kit.stage().addChild(button("领取奖励", 200, 200));
    // Same text and height on the stage as the normal button: the filter, which takes in the label
    // child too, is what tells them apart in the picture.
    auto off = button("领取奖励", 500, 200);
    off->setFilters({ColorMatrixFilter::greyscale()});
    off->setMouseEnabled(false);
    kit.stage().addChild(off);
    kit.expectMatchesGolden("testdata/button_greyed.png");
}
