#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/Backing.h"
#include "platform/render/BitmapDrawing.h"
#include "platform/render/GraphicsPainter.h"
#include "platform/render/Renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>

using namespace platform::display;
using namespace platform::render;

namespace {

std::shared_ptr<Shape> square(double x, double y, double size, uint32_t color)
{
    auto s = std::make_shared<Shape>();
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, size, size);
    s->graphics().endFill();
    return s;
}

double area(const std::vector<Rectangle>& rects)
{
    double a = 0;
    for (const Rectangle& r : rects)
        a += r.width * r.height;
    return a;
}

// One change a case makes to a drawn tree, named for the failure message.
struct Change {
    const char* what;
    std::function<void()> make;
};

struct Frame {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    RenderTarget target {960, 640};
    Renderer renderer;
    Frame() { stage->setBackgroundColor(0x000000); }
    std::vector<Rectangle> draw() { return renderer.render(*stage, target); }
};

} // namespace

TEST(Renderer, AnUnchangedFrameDrawsNothing)
{
    Frame f;
    f.stage->addChild(square(10, 10, 50, 0xFF0000));
    EXPECT_EQ(area(f.draw()), 960.0 * 640.0) << "the first frame draws everything";
    const auto second = f.draw();
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(f.renderer.lastStats().nodesDrawn, 0u);
}

TEST(Renderer, AMovedNodeRedrawsWhereItWasAndWhereItIs)
{
    Frame f;
    auto a = square(10, 10, 50, 0xFF0000);
    f.stage->addChild(a);
    f.stage->addChild(square(500, 500, 50, 0x00FF00));
    f.draw();
    a->setX(200);
    const auto damage = f.draw();
    EXPECT_LT(area(damage), 2 * 60.0 * 60.0);
    EXPECT_EQ(f.target.pixel(30, 30), 0xFF000000u) << "old place cleared";
    EXPECT_EQ(f.target.pixel(220, 30), 0xFFFF0000u);
    EXPECT_EQ(f.target.pixel(520, 520), 0xFF00FF00u) << "the other square untouched";
}

TEST(Renderer, ARemovedNodeLeavesNoTrace)
{
    Frame f;
    auto holder = std::make_shared<Sprite>();
    auto a = square(10, 10, 50, 0xFF0000);
    holder->addChild(a);
    f.stage->addChild(holder);
    f.draw();
    holder->removeChild(a.get());
    EXPECT_FALSE(f.draw().empty());
    EXPECT_EQ(f.target.pixel(30, 30), 0xFF000000u);
    a->setVisible(true);
    EXPECT_TRUE(f.draw().empty()) << "changes off the stage draw nothing";
}

TEST(Renderer, HidingAndAlphaAndMasksShow)
{
    Frame f;
    auto a = square(0, 0, 100, 0xFFFFFF);
    f.stage->addChild(a);
    f.draw();
    a->setAlpha(0.5);
    f.draw();
    EXPECT_NEAR(double((f.target.pixel(50, 50) >> 16) & 0xFF), 128, 2);
    auto mask = square(0, 0, 20, 0);
    f.stage->addChild(mask);
    a->setAlpha(1);
    a->setMask(mask);
    f.draw();
    EXPECT_EQ(f.target.pixel(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(f.target.pixel(50, 50), 0xFF000000u);
    a->setVisible(false);
    f.draw();
    EXPECT_EQ(f.target.pixel(10, 10), 0xFF000000u);
}

TEST(Renderer, ScrollRectShowsAWindowOfTheContent)
{
    Frame f;
    auto holder = std::make_shared<Sprite>();
    holder->addChild(square(0, 0, 50, 0xFF0000));
    holder->addChild(square(50, 0, 50, 0x0000FF));
    holder->setX(100);
    holder->setScrollRect(Rectangle {50, 0, 50, 50});
    f.stage->addChild(holder);
    f.draw();
    EXPECT_EQ(f.target.pixel(110, 10), 0xFF0000FFu);
    EXPECT_EQ(f.target.pixel(160, 10), 0xFF000000u);
}

TEST(Renderer, FilterLayersAreReusedUntilTheirSubtreeChanges)
{
    Frame f;
    auto glowing = std::make_shared<Sprite>();
    glowing->addChild(square(100, 100, 40, 0xFF0000));
    glowing->setFilters({GlowFilter {}});
    auto other = square(600, 100, 40, 0x00FF00);
    f.stage->addChild(glowing);
    f.stage->addChild(other);
    f.draw();
    EXPECT_EQ(f.renderer.lastStats().layersDrawn, 1u);
    // A change far away does not touch the layer.
    other->setY(300);
    f.draw();
    EXPECT_EQ(f.renderer.lastStats().layersDrawn + f.renderer.lastStats().layersReused, 0u);
    // Moving the glowing node by whole pixels reuses its layer.
    glowing->setX(30);
    f.draw();
    EXPECT_EQ(f.renderer.lastStats().layersReused, 1u);
    EXPECT_EQ(f.target.pixel(150, 120), 0xFFFF0000u);
    // Changing what is inside redraws it.
    static_cast<Shape*>(glowing->getChildAt(0))->graphics().drawRect(0, 0, 80, 80);
    f.draw();
    EXPECT_EQ(f.renderer.lastStats().layersDrawn, 1u);
    EXPECT_EQ(f.renderer.layers().size(), 1u);
}

TEST(Renderer, LayersStayWithinTheirMemoryBudget)
{
    auto stage = std::make_shared<Stage>(960, 640);
    RenderTarget target(960, 640);
    Renderer renderer(200 * 200 * 4);
    for (int i = 0; i < 5; ++i) {
        auto s = square(i * 150.0, 100, 100, 0xFF0000);
        s->setFilters({ColorMatrixFilter::greyscale()});
        stage->addChild(s);
    }
    renderer.render(*stage, target);
    EXPECT_LE(renderer.layers().bytes(), size_t(200 * 200 * 4));
    EXPECT_GE(renderer.layers().size(), 1u);
    // Grey all the same.
    const uint32_t p = target.pixel(50, 150);
    EXPECT_EQ((p >> 16) & 0xFF, (p >> 8) & 0xFF);
}

TEST(Renderer, FollowsTheLetterboxAndPixelScale)
{
    auto stage = std::make_shared<Stage>(960, 640);
    stage->setBackgroundColor(0x0000FF);
    stage->setWindowSize(640, 360, 2); // scale 0.5625 of 960 x 640, 2 device pixels per window pixel
    RenderTarget target(1280, 720);
    Renderer renderer;
    stage->addChild(square(0, 0, 100, 0xFF0000));
    renderer.render(*stage, target);
    // Bars of (1280 - 960 * 1.125) / 2 = 100 device pixels on each side.
    EXPECT_EQ(target.pixel(50, 360), 0xFF000000u);
    EXPECT_EQ(target.pixel(105, 5), 0xFFFF0000u);
    EXPECT_EQ(target.pixel(100 + 115, 5), 0xFF0000FFu);
}

TEST(Renderer, BitmapsDrawTheirPixelsAndRedrawWhenWritten)
{
    Frame f;
    auto data = BitmapData::create(10, 10, true, 0xFF00FF00);
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->setX(300);
    f.stage->addChild(bitmap);
    f.draw();
    EXPECT_EQ(f.target.pixel(305, 5), 0xFF00FF00u);
    data->fillRect({0, 0, 10, 10}, 0xFFFF00FF);
    EXPECT_FALSE(f.draw().empty());
    EXPECT_EQ(f.target.pixel(305, 5), 0xFFFF00FFu);
}

TEST(Renderer, SmoothedBitmapsPaintNothingOutsideTheirRectangle)
{
    // Placed on whole pixels at its own size it covers exactly its rectangle;
    // moved by half a pixel and scaled, filtering may not smear past it.
    Frame f;
    auto data = BitmapData::create(10, 10, true, 0xFF00FF00);
    auto whole = std::make_shared<Bitmap>(data, true);
    whole->setX(100);
    whole->setY(100);
    auto scaled = std::make_shared<Bitmap>(data, true);
    scaled->setX(200.5);
    scaled->setY(100);
    scaled->setScaleX(2);
    f.stage->addChild(whole);
    f.stage->addChild(scaled);
    f.draw();
    EXPECT_EQ(f.target.pixel(100, 100), 0xFF00FF00u);
    EXPECT_EQ(f.target.pixel(109, 109), 0xFF00FF00u);
    for (auto [x, y] :
        {std::pair {99, 105}, {110, 105}, {105, 99}, {105, 110}, {199, 105}, {221, 105}, {210, 110}})
        EXPECT_EQ(f.target.pixel(x, y), 0xFF000000u) << x << "," << y;
    EXPECT_EQ(f.target.pixel(210, 105), 0xFF00FF00u);
}

TEST(Renderer, BitmapFillsTileFromTheRectangleCorner)
{
    // Two whole copies and half of a third, each starting a picture width on.
    Frame f;
    auto tile = BitmapData::create(10, 10, true, 0xFF0000FF);
    tile->fillRect({0, 0, 5, 10}, 0xFFFF0000);
    auto s = std::make_shared<Shape>();
    s->graphics().beginBitmapFill(tile, Matrix::translation(100, 0));
    s->graphics().drawRect(100, 0, 25, 10);
    s->graphics().endFill();
    f.stage->addChild(s);
    f.draw();
    for (int copy = 0; copy < 3; ++copy)
        EXPECT_EQ(f.target.pixel(100 + copy * 10 + 2, 5), 0xFFFF0000u) << copy;
    EXPECT_EQ(f.target.pixel(100 + 17, 5), 0xFF0000FFu);
    EXPECT_EQ(f.target.pixel(100 + 27, 5), 0xFF000000u) << "the fill ends with its rectangle";
}

TEST(BitmapDrawing, DrawsADisplayObjectThroughMatrixAndColourTransform)
{
    auto holder = std::make_shared<Sprite>();
    holder->setX(500); // its own position does not count
    holder->addChild(square(0, 0, 10, 0xFFFFFF));
    auto glowing = square(20, 0, 10, 0xFFFFFF);
    glowing->setFilters({GlowFilter {}});
    holder->addChild(glowing);
    auto target = BitmapData::create(64, 32, true, 0);
    ColorTransform blue;
    blue.redMultiplier = 0;
    blue.greenMultiplier = 0;
    drawIntoBitmap(*target, *holder, Matrix::scaling(2, 2), blue);
    EXPECT_EQ(target->getPixel32(5, 5), 0xFF0000FFu);
    EXPECT_EQ(target->getPixel32(45, 5), 0xFF0000FFu) << "filtered children are drawn too";
    EXPECT_EQ(target->getPixel32(30, 30), 0u);
    drawIntoBitmap(*target, *holder, Matrix {NAN, 0, 0, 1, 0, 0}); // ignored
}

TEST(Renderer, DrawsAtTheDevicePixelScaleNotUpscaled)
{
    // At two device pixels per stage pixel an edge on a half stage pixel is
    // still a sharp device edge: the drawing is made at device resolution.
    auto stage = std::make_shared<Stage>(960, 640);
    stage->setWindowSize(960, 640, 2);
    RenderTarget target(1920, 1280);
    Renderer renderer;
    stage->addChild(square(10.5, 10, 20, 0xFFFFFF));
    renderer.render(*stage, target);
    EXPECT_EQ(target.pixel(20, 30), 0xFF000000u);
    EXPECT_EQ(target.pixel(21, 30), 0xFFFFFFFFu);
}

namespace {

// The largest difference of a channel between two frames.
int worstDifference(const RenderTarget& drawn, const RenderTarget& other)
{
    int worst = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const uint32_t a = drawn.pixel(x, y), b = other.pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        }
    return worst;
}

// The same between what an incremental frame left on the target and what a
// fresh renderer draws of the same stage.
int worstDifferenceFromAFreshFrame(Stage& stage, const RenderTarget& drawn)
{
    RenderTarget fresh(drawn.width(), drawn.height());
    Renderer renderer;
    renderer.render(stage, fresh);
    return worstDifference(drawn, fresh);
}

std::shared_ptr<TextField> clockText(const std::string& text)
{
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = 20;
    f.color = 0xFFFFFF;
    t->setDefaultTextFormat(f);
    t->setX(30);
    t->setY(30);
    t->setWidth(200);
    t->setHeight(40);
    t->setText(text);
    return t;
}

} // namespace

TEST(Renderer, AChangedTextRedrawsOnlyThePixelsThatDiffer)
{
    Frame f;
    f.stage->setBackgroundColor(0x203040);
    auto panel = std::make_shared<Shape>();
    panel->graphics().beginGradientFill(GradientType::Linear, {0x3060A0, 0x102040}, {1, 1}, {0, 255},
        Matrix::createGradientBox(240, 80, 1.57));
    panel->graphics().drawRoundRect(10, 10, 240, 80, 16, 16);
    panel->graphics().endFill();
    f.stage->addChild(panel);
    auto clock = clockText("剩余 00:09:59");
    f.stage->addChild(clock);
    f.draw();
    clock->setText("剩余 00:09:58");
    const auto damage = f.draw();
    EXPECT_EQ(f.renderer.lastStats().contentsNarrowed, 1u);
    EXPECT_GT(area(damage), 0.0);
    EXPECT_LT(area(damage), 20.0 * 30.0) << "only the last digit";
    EXPECT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 2);
}

// Each case changes the text together with something that decides what the
// screen shows of the old raster; the frame must match a fresh one.
TEST(Renderer, ANarrowedTextFrameMatchesAFreshOne)
{
    struct Case {
        const char* what;
        std::function<void(Frame&, TextField&)> before; // a frame of its own, when set
        std::function<void(Frame&, TextField&)> with; // in the frame the text changes
    };
    const Case cases[] = {
        {"moved by whole pixels", nullptr, [](Frame&, TextField& t) { t.setX(t.x() + 3); }},
        {"moved by a fraction", nullptr, [](Frame&, TextField& t) { t.setY(t.y() + 0.5); }},
        {"alpha changed", nullptr, [](Frame&, TextField& t) { t.setAlpha(0.5); }},
        {"shown again after hiding", [](Frame&, TextField& t) { t.setVisible(false); },
            [](Frame&, TextField& t) { t.setVisible(true); }},
        {"put back after leaving the stage", [](Frame& f, TextField& t) { f.stage->removeChild(&t); },
            [](Frame& f, TextField& t) { f.stage->addChild(t.shared_from_this()); }},
        {"a glow taken off",
            [](Frame&, TextField& t) {
                t.setFilters({GlowFilter {0xFF0000, 1, 8, 8, 3, 1}});
            },
            [](Frame&, TextField& t) { t.setFilters({}); }},
        {"a border put round it", nullptr, [](Frame&, TextField& t) { t.setBorder(true); }},
        {"ticked twice", nullptr, [](Frame&, TextField& t) { t.setText("剩余 00:08:46"); }},
        {"coloured anew", nullptr, [](Frame&, TextField& t) { t.setTextColor(0xFF8000); }},
        {"a mask taken off",
            [](Frame& f, TextField& t) {
                auto mask = square(30, 30, 30, 0);
                f.stage->addChild(mask);
                t.setMask(mask);
            },
            [](Frame& f, TextField& t) {
                // Kept: the mask leaves the stage once it masks nothing.
                const std::shared_ptr<DisplayObject> mask = t.mask();
                t.setMask(nullptr);
                f.stage->removeChild(mask.get());
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.stage->setBackgroundColor(0x406080);
        f.stage->addChild(square(20, 20, 120, 0x808000));
        auto clock = clockText("剩余 00:09:59");
        f.stage->addChild(clock);
        f.draw();
        if (c.before) {
            c.before(f, *clock);
            f.draw();
        }
        clock->setText("剩余 00:08:47");
        c.with(f, *clock);
        f.draw();
        EXPECT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 2);
    }
}

// A count-down below other lines: its new raster draws again only the line
// of the new digits, and the frame matches a fresh one.
TEST(Renderer, ATickingTextDrawsAgainOnlyTheLineOfItsDigits)
{
    Frame f;
    f.stage->setBackgroundColor(0x203040);
    auto clock = clockText("比赛 Match\n球员 Player\n剩余 Left 00:09:59");
    clock->setMultiline(true);
    clock->setHeight(100);
    f.stage->addChild(clock);
    f.draw();
    clock->setText("比赛 Match\n球员 Player\n剩余 Left 00:09:58");
    const auto damage = f.draw();
    EXPECT_EQ(f.renderer.lastStats().linesRepainted, 1u);
    EXPECT_EQ(f.renderer.lastStats().contentsNarrowed, 1u);
    EXPECT_LT(area(damage), 20.0 * 30.0) << "only the last digit";
    EXPECT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 2);

    // A change of more than digits draws the whole text again.
    clock->setText("比赛 Cup\n球员 Player\n剩余 Left 00:09:57");
    f.draw();
    EXPECT_EQ(f.renderer.lastStats().linesRepainted, 0u);
    EXPECT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 2);
}

// Count-downs of several kinds tick through a few minutes: after the first
// ticks their rasters take the new digits from kept glyph cells, with
// nothing drawn, and every frame matches a fresh one.
TEST(Renderer, ATickingCountDownPatchesItsDigitsFromKeptCellsAndMatchesAFreshFrame)
{
    struct Case {
        const char* what;
        const char* prefix;
        double size;
        bool bold;
        int windowWidth; // 0: the stage's own size
        double fieldScale;
        bool patches; // whether its ticks are expected to patch
    };
    const Case cases[] = {
        {"a bold clock", "", 14, true, 0, 1, true},
        {"after Chinese", "剩余 ", 20, false, 0, 1, true},
        {"small", "能量 ", 12, false, 0, 1, true},
        {"at a window scale", "", 14, true, 480, 1, true},
        {"a scaled field", "", 18, false, 0, 1.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        if (c.windowWidth)
            f.stage->setWindowSize(c.windowWidth, c.windowWidth * 2 / 3, 1);
        f.stage->setBackgroundColor(0x406080);
        f.stage->addChild(square(20, 20, 160, 0x808000));
        auto clock = clockText(std::string(c.prefix) + "00:04:00");
        TextFormat format;
        format.size = c.size;
        format.bold = c.bold;
        format.color = 0xFFE0A0;
        clock->setDefaultTextFormat(format);
        clock->setScaleX(c.fieldScale);
        clock->setScaleY(c.fieldScale);
        clock->setText(std::string(c.prefix) + "00:04:00");
        f.stage->addChild(clock);
        f.draw();
        size_t patched = 0;
        for (int left = 239; left >= 0; --left) {
            char text[16];
            std::snprintf(text, sizeof text, "00:%02d:%02d", left / 60, left % 60);
            clock->setText(std::string(c.prefix) + text);
            f.draw();
            patched += f.renderer.lastStats().glyphsPatched;
            if (left % 7 == 0 || left < 3) {
                ASSERT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 2) << text;
            }
        }
        if (c.patches) {
            EXPECT_GT(patched, 150u) << "most ticks patch";
        }
        // A change of more than digits lays the text out and draws it anew.
        clock->setText("已结束");
        f.draw();
        EXPECT_EQ(f.renderer.lastStats().glyphsPatched, 0u);
        EXPECT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 2);
    }
}

// A count-down's glyphs are read again only where the layout's last swap
// changed them, when it swapped what the raster shows: ticks made between
// two frames, a tick to the same figures, one changing every digit or a
// focus between ticks all show what a fresh frame shows.
TEST(Renderer, ACountDownTickedTwiceBetweenFramesOrFocusedMatchesAFreshFrame)
{
    Frame f;
    f.stage->setBackgroundColor(0x406080);
    auto clock = clockText("00:30:05");
    TextFormat format;
    format.size = 14;
    format.bold = true;
    format.color = 0xFFE0A0;
    clock->setDefaultTextFormat(format);
    clock->setText("00:30:05");
    f.stage->addChild(clock);
    f.draw();
    const auto tick = [&clock](std::vector<std::string> texts) {
        return [&clock, texts] {
            for (const std::string& text : texts)
                clock->setText(text);
        };
    };
    const Change changes[] = {
        {"a tick", tick({"00:30:04"})},
        {"a tick its cells show", tick({"00:30:05"})},
        {"a tick to the same figures", tick({"00:30:05"})},
        {"every digit", tick({"00:29:59"})},
        {"a tick back", tick({"00:30:00"})},
        {"two ticks between frames", tick({"00:29:59", "00:29:58"})},
        {"a tick after them", tick({"00:30:03"})},
        {"focused and ticked",
            [&] {
                f.stage->setFocus(clock.get());
                clock->setText("00:30:01");
            }},
        {"a tick focused", tick({"00:30:00"})},
        {"unfocused and ticked",
            [&] {
                f.stage->setFocus(nullptr);
                clock->setText("00:30:01");
            }},
        {"a last tick", tick({"00:30:02"})},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
    }
}

// A text that mostly ticks (other characters in the formats laid out, the
// layout's quick road) but now and then takes a figure of another length,
// another colour or format, wraps onto more lines or takes glyphs of other
// widths: every frame shows what a fresh renderer draws.
TEST(Renderer, ATickingTextTakingOtherLengthsFormatsAndWidthsMatchesAFreshFrame)
{
    struct Step {
        const char* what;
        std::function<void(TextField&)> change;
        std::function<std::string(int)> tick;
    };
    const auto figure
        = [](int from) { return [from](int n) { return "剩余 " + std::to_string(from + n % 9); }; };
    const std::string wrapped = " Time left before the match starts";
    const Step steps[] = {
        {"one digit more", [](TextField& t) { t.setText("剩余 100"); }, figure(100)},
        {"one digit fewer", [](TextField& t) { t.setText("剩余 90"); }, figure(90)},
        {"coloured anew", [](TextField& t) { t.setTextColor(0xFF8000); }, figure(90)},
        {"a word in bold",
            [](TextField& t) {
                TextFormat bold;
                bold.bold = true;
                t.setTextFormat(bold, 0, 2);
            },
            figure(90)},
        {"a bigger default format",
            [](TextField& t) {
                TextFormat bigger = t.defaultTextFormat();
                bigger.size = 24;
                t.setDefaultTextFormat(bigger);
                t.setText("剩余 91");
            },
            figure(90)},
        {"wrapping onto more lines", [&](TextField& t) { t.setText("剩余 90" + wrapped); },
            [&](int n) { return "剩余 " + std::to_string(90 + n % 9) + wrapped; }},
        {"letters of other widths", [](TextField& t) { t.setText("iii 90"); },
            [](int n) { return std::string(n % 2 ? "mmm " : "iii ") + std::to_string(90 + n % 9); }},
        {"HTML of as many characters",
            [](TextField& t) { t.setHtmlText("<font color='#00FF00'>剩余</font> 90"); },
            [](int n) { return "剩余 " + std::to_string(90 + n % 9); }},
    };
    Frame f;
    f.stage->setBackgroundColor(0x406080);
    f.stage->addChild(square(20, 20, 160, 0x808000));
    auto field = clockText("剩余 99");
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setWidth(150);
    field->setHeight(90);
    f.stage->addChild(field);
    f.draw();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(*field);
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
        for (int n = 1; n <= 12; ++n) {
            const std::string text = step.tick(n);
            field->setText(text);
            f.draw();
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << text;
        }
    }
}

// A raster whose cells show only some digits cannot tell others: those
// ticks draw just the cells never kept, within their columns, and keep them;
// a text of several lines is never patched. Every frame shows exactly what
// a fresh one shows.
TEST(Renderer, DigitsNoCellWasKeptForAreDrawnAlone)
{
    Frame f;
    f.stage->setBackgroundColor(0x203040);
    auto clock = clockText("00:59");
    f.stage->addChild(clock);
    f.draw();
    const struct {
        const char* text;
        const char* what;
        size_t repainted, drawn, patched;
    } ticks[] = {
        {"00:58", "the first tick has no cells yet", 1, 0, 0},
        {"00:57", "57 never showed with cells", 0, 1, 0},
        {"00:58", "58 showed with cells", 0, 0, 1},
        {"00:17", "neither 1 nor 7 showed there", 0, 1, 0},
        {"00:57", "5 and 7 showed where they stand", 0, 0, 1},
        {"99:17", "the two first cells never showed", 0, 1, 0},
    };
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.text);
        clock->setText(tick.text);
        f.draw();
        EXPECT_EQ(f.renderer.lastStats().linesRepainted, tick.repainted) << tick.what;
        EXPECT_EQ(f.renderer.lastStats().cellsDrawn, tick.drawn) << tick.what;
        EXPECT_EQ(f.renderer.lastStats().glyphsPatched, tick.patched) << tick.what;
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
    }

    auto lines = clockText("比赛\n00:59");
    lines->setMultiline(true);
    lines->setY(100);
    lines->setHeight(80);
    f.stage->addChild(lines);
    f.draw();
    for (const char* text : {"比赛\n00:58", "比赛\n00:59", "比赛\n00:58"}) {
        lines->setText(text);
        f.draw();
        EXPECT_EQ(f.renderer.lastStats().glyphsPatched, 0u);
        EXPECT_EQ(f.renderer.lastStats().linesRepainted, 1u);
    }
    EXPECT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 2);
}

// A count-down that shows something else meanwhile (a claim's word, the
// same figures in another colour or size, an autosized field's other width)
// and then ticks on: when it comes back as it was, its ticks patch from the
// cells kept before; when it comes back otherwise, nothing kept before is
// used. Every frame shows exactly what a fresh one shows.
TEST(Renderer, ACountDownBackFromAnotherTextPatchesOnlyFromCellsOfItsOwnLayout)
{
    struct Case {
        const char* what;
        std::function<void(TextField&)> meanwhile;
        std::function<void(TextField&)> back;
        bool patchesAtOnce;
    };
    const auto colour = [](uint32_t rgb) { return [rgb](TextField& t) { t.setTextColor(rgb); }; };
    const Case cases[] = {
        {"a word meanwhile", [](TextField& t) { t.setText("可领取"); }, [](TextField&) {}, true},
        {"empty meanwhile", [](TextField& t) { t.setText(""); }, [](TextField&) {}, true},
        {"another colour meanwhile", colour(0xFF0000), colour(0xFFE0A0), true},
        {"back in another colour", [](TextField& t) { t.setText("可领取"); }, colour(0x00FF00), false},
        {"back bigger", [](TextField& t) { t.setText("可领取"); },
            [](TextField& t) {
                TextFormat bigger = t.defaultTextFormat();
                bigger.size = 22;
                t.setDefaultTextFormat(bigger);
            },
            false},
        {"back autosized", [](TextField& t) { t.setText("可领取"); },
            [](TextField& t) { t.setAutoSize(AutoSize::Left); }, false},
    };
    const auto clock = [](int left) {
        char text[16];
        std::snprintf(text, sizeof text, "00:%02d:%02d", left / 60, left % 60);
        return std::string(text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.stage->setBackgroundColor(0x406080);
        f.stage->addChild(square(20, 20, 160, 0x808000));
        auto field = clockText(clock(30));
        TextFormat format;
        format.size = 14;
        format.bold = true;
        format.color = 0xFFE0A0;
        field->setDefaultTextFormat(format);
        field->setText(clock(30));
        f.stage->addChild(field);
        f.draw();
        // Every figure of the last half minute shows once, so its cells are kept.
        for (int left = 29; left >= 0; --left) {
            field->setText(clock(left));
            f.draw();
        }
        c.meanwhile(*field);
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
        c.back(*field);
        field->setText(clock(30));
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
        size_t patched = 0;
        for (int left = 29; left >= 20; --left) {
            field->setText(clock(left));
            f.draw();
            patched += f.renderer.lastStats().glyphsPatched;
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << clock(left);
        }
        if (c.patchesAtOnce) {
            EXPECT_EQ(patched, 10u) << "the cells kept before serve again";
        } else {
            EXPECT_LT(patched, 10u) << "a new layout learns its cells anew";
        }
    }
}

// A text scrolling through a window (an announcement) keeps its raster: each
// step redraws where its ink was and where it is, and draws no glyph.
TEST(Renderer, AScrollingTextKeepsItsRasterAndRedrawsOnlyWhereItsInkGoes)
{
    Frame f;
    f.stage->setBackgroundColor(0x203040);
    auto window = std::make_shared<Sprite>();
    window->setX(100);
    window->setY(200);
    window->setScrollRect(Rectangle {0, 0, 400, 45});
    f.stage->addChild(window);
    auto line = clockText("今晚八点维护 Maintenance at 20:00");
    line->setAutoSize(AutoSize::Left);
    line->setX(300);
    line->setY(8);
    window->addChild(line);
    f.draw();
    for (int step = 0; step < 12; ++step) {
        line->setX(line->x() - 3);
        const auto damage = f.draw();
        EXPECT_EQ(f.renderer.lastStats().contentsDrawn, 0u) << "no glyph drawn";
        EXPECT_LE(area(damage), 400.0 * 30.0) << "within the window, on the line's rows";
        EXPECT_GT(area(damage), 0.0);
    }
    EXPECT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 2);
}

// A caption switching between two words (a sound switch's "on" and "off",
// centred on a picture): after the first switches its raster takes the
// other word from kept cells, only the changed word's pixels are redrawn,
// and every frame shows exactly what a fresh one shows.
TEST(Renderer, ACaptionSwitchingWordsRedrawsOnlyTheWordAndMatchesAFreshFrame)
{
    struct Case {
        const char* what;
        const char* on;
        const char* off;
        bool bold;
    };
    const Case cases[] = {
        {"a switch", "关闭声音", "开启声音", false},
        {"bold, among Latin words", "Music 关闭 now", "Music 开启 now", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.stage->setBackgroundColor(0x406080);
        f.stage->addChild(square(20, 20, 160, 0x808000));
        auto caption = clockText(c.on);
        TextFormat format;
        format.size = 16;
        format.bold = c.bold;
        format.color = 0xFFFFFF;
        format.align = TextAlign::Center;
        caption->setDefaultTextFormat(format);
        caption->setText(c.on);
        f.stage->addChild(caption);
        f.draw();
        size_t patched = 0;
        for (int press = 0; press < 6; ++press) {
            caption->setText(press % 2 ? c.on : c.off);
            const auto damage = f.draw();
            patched += f.renderer.lastStats().glyphsPatched;
            EXPECT_EQ(f.renderer.lastStats().contentsNarrowed, 1u);
            EXPECT_LT(area(damage), 2 * 20.0 * 24.0) << "two characters' width";
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << press;
        }
        EXPECT_GE(patched, 4u) << "once both words were drawn, the switches patch";
    }
}

// An outline that pulses (a guide's frame round a button, one pixel thicker
// or thinner each frame) with an arrow bobbing over its top edge: the frame
// redraws the outline's bands, not the box they enclose, and shows exactly
// what a fresh one shows.
TEST(Renderer, APulsingOutlineRedrawsOnlyItsBandsAndMatchesAFreshFrame)
{
    struct Case {
        const char* what;
        double scale; // the stage's window scale
        bool turned;
    };
    const Case cases[] = {
        {"at the stage's size", 1, false},
        {"in a window half as big", 0.5, false},
        {"turned a little", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        if (c.scale != 1)
            f.stage->setWindowSize(int(960 * c.scale), int(640 * c.scale), 1);
        f.stage->setBackgroundColor(0x406080);
        f.stage->addChild(square(200, 150, 300, 0x808000));
        auto outline = std::make_shared<Shape>();
        if (c.turned)
            outline->setRotation(3);
        f.stage->addChild(outline);
        auto arrow = square(296, 170, 54, 0xFFC000);
        f.stage->addChild(arrow);
        f.draw();
        // Three rounds of the pulse: by the third its outlines are kept
        // rasters, none drawn again.
        std::vector<int> pulse;
        for (int round = 0; round < 3; ++round)
            for (int thickness : {0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1})
                pulse.push_back(thickness);
        for (size_t step = 0; step < pulse.size(); ++step) {
            const int thickness = pulse[step];
            outline->graphics().clear();
            outline->graphics().lineStyle(thickness, 0xFFFF00);
            outline->graphics().drawRect(262, 222, 116, 126);
            // Whole device pixels: a shape's edge on half a pixel may come out
            // a few levels apart under a clip of several rectangles.
            arrow->setY(arrow->y() + (thickness % 2 ? 1 : -1) / c.scale);
            const auto damage = f.draw();
            if (!c.turned && thickness != 0) {
                EXPECT_LT(area(damage), (4 * 130 * 12 + 56 * 58) * c.scale * c.scale) << thickness;
            }
            if (step >= 24) {
                EXPECT_EQ(f.renderer.lastStats().contentsDrawn, 0u) << thickness;
            }
            // A turned outline's antialiased edge, pasted from its kept
            // raster, may round a level apart from one stroked straight.
            ASSERT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), c.turned ? 1 : 0) << step;
        }
    }
}

// A veil over the whole screen reaches past its edge with its antialiasing
// margin: it is kept as far as it shows, and where it moves it is drawn
// again, as a fresh renderer draws it.
TEST(Renderer, AVeilReachingPastTheScreenIsKeptAndRedrawnRightWhereItMoves)
{
    Frame f;
    f.stage->setBackgroundColor(0x406080);
    f.stage->addChild(square(200, 150, 300, 0x808000));
    auto veil = std::make_shared<Shape>();
    veil->graphics().beginFill(0x000001, 0.3);
    veil->graphics().drawRect(0, 0, 960, 640);
    veil->graphics().drawRect(262, 222, 116, 126);
    veil->graphics().endFill();
    f.stage->addChild(veil);
    auto dot = square(600, 400, 20, 0xFFC000);
    f.stage->addChild(dot);
    f.draw();
    for (int frame = 0; frame < 10; ++frame) {
        dot->setX(dot->x() + 10);
        f.draw();
    }
    // The dot moves frame after frame over the veil alone: a backing would
    // spare it one node only, so the veil's raster is pasted, and the dot
    // filled straight.
    EXPECT_EQ(f.renderer.lastStats().contentsReused, 1u);
    EXPECT_EQ(f.renderer.lastStats().nodesUnderBacking, 0u);
    EXPECT_EQ(f.renderer.lastStats().contentsDrawn, 0u);
    ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
    for (const double dx : {7.0, -3.0}) {
        veil->setX(veil->x() + dx);
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << dx;
    }
}

// Which drawings are solid rectangles on whole device pixels, filled
// straight into the pixels, and which are left to cairo.
TEST(Renderer, SolidRectanglesOnWholePixelsAreToldApart)
{
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
        Matrix toDevice;
        size_t boxes; // in all; -1 when the drawing is not such rectangles
    };
    const auto veil = [](Graphics& g) {
        g.beginFill(0x000001, 0.1);
        g.drawRect(0, 0, 960, 222);
        g.drawRect(0, 222, 262, 126);
        g.drawRect(378, 222, 582, 126);
        g.drawRect(0, 348, 960, 292);
        g.drawRect(0, 222, 0, 126); // no width: draws nothing
        g.endFill();
    };
    const Case cases[] = {
        {"a veil's pieces", veil, {}, 4},
        {"at half the size, on whole pixels", veil, Matrix::scaling(0.5, 0.5), 4},
        {"at three quarters, off them", veil, Matrix::scaling(0.75, 0.75), size_t(-1)},
        {"moved by half a pixel", veil, Matrix::translation(0.5, 0), size_t(-1)},
        {"turned", veil, Matrix::createBox(1, 1, 0.1), size_t(-1)},
        {"two fills",
            [](Graphics& g) {
                g.beginFill(0x102030);
                g.drawRect(0, 0, 10, 10);
                g.beginFill(0xFF0000, 0.5);
                g.drawRect(2, 2, 4, 4);
                g.endFill();
            },
            {}, 2},
        {"drawn by lines",
            [](Graphics& g) {
                g.beginFill(0x102030);
                g.moveTo(10, 10);
                g.lineTo(30, 10);
                g.lineTo(30, 20);
                g.lineTo(10, 20);
                g.endFill();
            },
            {}, 1},
        {"overlapping, cut by the even-odd rule",
            [](Graphics& g) {
                g.beginFill(0x102030);
                g.drawRect(0, 0, 10, 10);
                g.drawRect(5, 5, 10, 10);
                g.endFill();
            },
            {}, size_t(-1)},
        {"a stroke",
            [](Graphics& g) {
                g.lineStyle(2, 0xFFFF00);
                g.drawRect(0, 0, 10, 10);
            },
            {}, size_t(-1)},
        {"a rounded rectangle",
            [](Graphics& g) {
                g.beginFill(0x102030);
                g.drawRoundRect(0, 0, 10, 10, 4);
                g.endFill();
            },
            {}, size_t(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Graphics g;
        c.draw(g);
        const auto fills = solidBoxes(g, c.toDevice);
        if (c.boxes == size_t(-1)) {
            EXPECT_FALSE(fills.has_value());
            continue;
        }
        ASSERT_TRUE(fills.has_value());
        size_t boxes = 0;
        for (const SolidBoxes& fill : *fills)
            boxes += fill.boxes.size();
        EXPECT_EQ(boxes, c.boxes);
    }
}

// A veil of solid pieces around a pulsing outline and a bobbing square, over
// a backdrop and under an opaque panel: filled straight, it keeps no raster,
// and every frame is what a fresh renderer draws, on whole pixels and off
// them.
TEST(Renderer, AVeilOfSolidPiecesFilledStraightMatchesAFreshFrame)
{
    for (const double scale : {1.0, 0.5, 0.75}) {
        SCOPED_TRACE(scale);
        Frame f;
        if (scale != 1)
            f.stage->setWindowSize(int(960 * scale), int(640 * scale), 1);
        f.stage->setBackgroundColor(0x406080);
        f.stage->addChild(square(200, 150, 300, 0x808000));
        auto veil = std::make_shared<Sprite>();
        veil->graphics().beginFill(0x000001, 0.1);
        veil->graphics().drawRect(0, 0, 960, 222);
        veil->graphics().drawRect(0, 222, 262, 126);
        veil->graphics().drawRect(378, 222, 582, 126);
        veil->graphics().drawRect(0, 348, 960, 292);
        veil->graphics().endFill();
        f.stage->addChild(veil);
        auto outline = std::make_shared<Shape>();
        f.stage->addChild(outline);
        auto bob = square(296, 170, 54, 0xFFC000);
        f.stage->addChild(bob);
        auto panel = square(600, 400, 120, 0x203040);
        f.stage->addChild(panel);
        auto dot = square(620, 420, 10, 0xFF0000);
        f.stage->addChild(dot);
        f.draw();
        for (int step = 0; step < 16; ++step) {
            outline->graphics().clear();
            outline->graphics().lineStyle(step % 7, 0xFFFF00);
            outline->graphics().drawRect(262, 222, 116, 126);
            bob->setY(bob->y() + (step % 2 ? 1 : -1) / scale);
            dot->setX(620 + step % 4 * 20);
            f.draw();
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << step;
        }
        if (scale != 0.75) {
            EXPECT_EQ(f.renderer.lastStats().contentsDrawn, 0u);
            EXPECT_EQ(f.renderer.lastStats().contentsReused, 1u) << "only the outline's raster is pasted";
        }
        // The dot alone moved on the panel: the panel hides what lies below.
        dot->setX(dot->x() + 20);
        f.draw();
        EXPECT_GT(f.renderer.lastStats().nodesHidden, 0u);
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
    }
}

// The solid boxes of a veil are found once per drawing and place: every
// change to its drawing (another colour, alpha or piece, a drawing that is
// no longer solid), a move, or another veil in its place shows as a fresh
// renderer draws it, also while it lies under a ticking square that looks
// for what hides it.
TEST(Renderer, AVeilsSolidBoxesFollowItsDrawingAndPlace)
{
    const auto pieces = [](Graphics& g, uint32_t color, double alpha, double width) {
        g.clear();
        g.beginFill(color, alpha);
        g.drawRect(0, 0, width, 200);
        g.drawRect(0, 300, width, 100);
        g.endFill();
    };
    const struct {
        const char* what;
        std::function<void(Stage&, std::shared_ptr<Sprite>&)> change;
    } cases[] = {
        {"another colour",
            [&](Stage&, std::shared_ptr<Sprite>& veil) { pieces(veil->graphics(), 0x204080, 0.5, 400); }},
        {"another alpha",
            [&](Stage&, std::shared_ptr<Sprite>& veil) { pieces(veil->graphics(), 0x000001, 0.8, 400); }},
        {"opaque",
            [&](Stage&, std::shared_ptr<Sprite>& veil) { pieces(veil->graphics(), 0x000001, 1, 400); }},
        {"narrower pieces",
            [&](Stage&, std::shared_ptr<Sprite>& veil) { pieces(veil->graphics(), 0x000001, 0.4, 250); }},
        {"a rounded piece, not solid boxes",
            [](Stage&, std::shared_ptr<Sprite>& veil) {
                veil->graphics().clear();
                veil->graphics().beginFill(0x000001, 0.4);
                veil->graphics().drawRoundRect(0, 0, 400, 200, 30);
                veil->graphics().endFill();
            }},
        {"moved by whole pixels", [](Stage&, std::shared_ptr<Sprite>& veil) { veil->setX(veil->x() + 7); }},
        {"moved off whole pixels",
            [](Stage&, std::shared_ptr<Sprite>& veil) { veil->setY(veil->y() + 0.5); }},
        {"another veil in its place",
            [&](Stage& stage, std::shared_ptr<Sprite>& veil) {
                const int at = stage.getChildIndex(veil.get());
                stage.removeChild(veil.get());
                veil = std::make_shared<Sprite>();
                pieces(veil->graphics(), 0x802000, 0.3, 500);
                stage.addChildAt(veil, at);
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.stage->setBackgroundColor(0x406080);
        f.stage->addChild(square(100, 100, 300, 0x808000));
        auto veil = std::make_shared<Sprite>();
        pieces(veil->graphics(), 0x000001, 0.4, 400);
        f.stage->addChild(veil);
        auto tick = square(150, 150, 20, 0xFFC000);
        f.stage->addChild(tick);
        for (int step = 0; step < 4; ++step) {
            tick->setX(150 + step % 2 * 10);
            f.draw();
        }
        c.change(*f.stage, veil);
        for (int step = 0; step < 3; ++step) {
            tick->setX(150 + step % 2 * 10);
            f.draw();
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << step;
        }
    }
}

// A node that changes frame after frame gets what lies beneath it kept as
// one raster: its frames paste that and draw from the node up, and every
// change that makes the raster wrong (beneath the node, the node moved among
// its siblings, something taken off or added, a see-through holder, the
// stage's colour) is drawn as a fresh renderer draws it.
// Drawing order between two nodes of a tree: a container before what it
// holds, an earlier child's subtree before a later one's, nothing between
// two trees.
TEST(Backing, TellsWhichOfTwoNodesIsDrawnFirst)
{
    auto root = std::make_shared<Sprite>();
    auto left = std::make_shared<Sprite>();
    auto right = std::make_shared<Sprite>();
    auto leftLeaf = std::make_shared<Shape>();
    auto rightLeaf = std::make_shared<Shape>();
    root->addChild(left);
    root->addChild(right);
    left->addChild(leftLeaf);
    right->addChild(rightLeaf);
    auto other = std::make_shared<Sprite>();
    struct Case {
        const DisplayObject* a;
        const DisplayObject* b;
        bool before;
    };
    const Case cases[] = {{left.get(), right.get(), true}, {right.get(), left.get(), false},
        {leftLeaf.get(), rightLeaf.get(), true}, {rightLeaf.get(), leftLeaf.get(), false},
        {leftLeaf.get(), right.get(), true}, {right.get(), leftLeaf.get(), false},
        {root.get(), rightLeaf.get(), true}, {rightLeaf.get(), root.get(), false},
        {left.get(), left.get(), false}, {other.get(), left.get(), false}, {left.get(), other.get(), false}};
    for (const Case& c : cases)
        EXPECT_EQ(Backing::drawnBefore(*c.a, *c.b), c.before) << &c - cases;
}

TEST(Renderer, WhatLiesBeneathAnAnimatedNodeIsKeptFlatAndDroppedWhenItChanges)
{
    struct Case {
        const char* what;
        std::function<void(Stage&, Sprite& overlay, Shape& pulse, Shape& under)> change;
        bool keeps; // the backing beneath the pulse still serves the next frame
    };
    const Case cases[] = {
        {"the pulse alone", [](Stage&, Sprite&, Shape&, Shape&) {}, true},
        {"a node beneath it redrawn",
            [](Stage&, Sprite&, Shape&, Shape& under) {
                under.graphics().clear();
                under.graphics().beginFill(0x00FF00, 0.4);
                under.graphics().drawRect(250, 200, 200, 100);
            },
            false},
        {"a node beneath it moved", [](Stage&, Sprite&, Shape&, Shape& under) { under.setX(under.x() + 7); },
            false},
        {"the holder moved", [](Stage&, Sprite& overlay, Shape&, Shape&) { overlay.setY(overlay.y() + 3); },
            false},
        {"a node beneath it taken off",
            [](Stage&, Sprite& overlay, Shape&, Shape& under) { overlay.removeChild(&under); }, false},
        {"the pulse raised above a node that lay beneath it",
            [](Stage&, Sprite& overlay, Shape& pulse, Shape&) { overlay.setChildIndex(&pulse, 2); }, false},
        {"a node added beneath it",
            [](Stage& stage, Sprite&, Shape&, Shape&) {
                stage.addChildAt(square(300, 240, 40, 0x00FFFF), 1);
            },
            false},
        {"the holder made see-through",
            [](Stage&, Sprite& overlay, Shape&, Shape&) { overlay.setAlpha(0.6); }, false},
        {"the stage's colour",
            [](Stage& stage, Sprite&, Shape&, Shape&) { stage.setBackgroundColor(0x103050); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.stage->setBackgroundColor(0x406080);
        f.stage->addChild(square(200, 150, 300, 0x808000));
        auto overlay = std::make_shared<Sprite>();
        overlay->graphics().beginFill(0x000001, 0.2);
        overlay->graphics().drawRect(0, 0, 960, 640);
        overlay->graphics().endFill();
        f.stage->addChild(overlay);
        auto under = std::make_shared<Shape>();
        under->graphics().lineStyle(2, 0xFF00FF);
        under->graphics().drawRect(300, 240, 100, 60);
        overlay->addChild(under);
        auto pulse = std::make_shared<Shape>();
        overlay->addChild(pulse);
        auto above = square(340, 320, 30, 0xFFC000);
        overlay->addChild(above);
        f.draw();
        const auto step = [&](int frame) {
            pulse->graphics().clear();
            pulse->graphics().lineStyle(frame % 6, 0xFFFF00);
            pulse->graphics().drawRect(262, 222, 116, 126);
            f.draw();
        };
        // Once it has changed first in enough frames in a row, the backdrop
        // and the veil are pasted flat.
        for (int frame = 0; frame < 10; ++frame) {
            step(frame);
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << frame;
            EXPECT_EQ(f.renderer.lastStats().nodesUnderBacking > 0, frame >= Backing::kAnimatedFrames - 1)
                << frame;
        }
        // Something above the pulse changes on its own, over it: the
        // backing holds.
        above->setX(above->x() + 5);
        f.draw();
        EXPECT_GT(f.renderer.lastStats().nodesUnderBacking, 0u);
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
        c.change(*f.stage, *overlay, *pulse, *under);
        step(10);
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
        EXPECT_EQ(f.renderer.lastStats().nodesUnderBacking > 0, c.keeps);
        for (int frame = 11; frame < 14; ++frame) {
            step(frame);
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << frame;
        }
    }
}

namespace {

// A picture of PIXELS (premultiplied, opaque unless given), flagged
// transparent as loaded pictures are.
std::shared_ptr<Bitmap> picture(double x, double y, int width, int height, uint32_t argb)
{
    auto data = BitmapData::create(width, height, true, argb);
    for (int row = 0; row < height; row += 4)
        data->fillRect({0, double(row), double(width), 1}, argb ^ 0x00101010u);
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->setX(x);
    bitmap->setY(y);
    return bitmap;
}

std::shared_ptr<BitmapData> backdropPixels()
{
    auto data = BitmapData::create(960, 640, false, 0xFF000000);
    for (int y = 0; y < 640; y += 8)
        data->fillRect({0, double(y), 960, 4}, 0xFF000000u | uint32_t(0x204060 + y / 8 * 0x010101));
    return data;
}

// A clock over an opaque panel in a holder, over a full-screen backdrop.
struct PanelUnderClock : Frame {
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::shared_ptr<Bitmap> panel = picture(100, 100, 300, 120, 0xFF806040);
    std::shared_ptr<TextField> clock = clockText("00:00:59");
    PanelUnderClock()
    {
        stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
        stage->addChild(holder);
        holder->addChild(panel);
        clock->setX(120);
        clock->setY(120);
        stage->addChild(clock);
    }
};

} // namespace

// A ticking text over a panel: where the panel's opaque pixels cover all the
// frame redraws, nothing under it is drawn; elsewhere what lies beneath the
// text is pasted from the backing kept flat; in every case the frames show
// exactly what a fresh renderer draws.
TEST(Renderer, FramesOverOpaquePixelsSkipWhatLiesBelowAndMatchAFreshOne)
{
    struct Case {
        const char* what;
        std::function<void(Sprite& holder, Bitmap& panel)> setUp;
        bool occludes;
        bool flattened;
    };
    const Case cases[] = {
        // Until the panel is known opaque, what lies beneath the text is kept
        // flat; then the panel hides it.
        {"an opaque panel", [](Sprite&, Bitmap&) {}, true, true},
        {"a hole in the panel under the text",
            [](Sprite&, Bitmap& panel) {
                panel.bitmapData()->fillRect({0, 0, 200, 60}, 0);
            },
            false, true},
        {"a half-transparent panel", [](Sprite&, Bitmap& panel) { panel.setAlpha(0.5); }, false, true},
        {"a masked panel",
            [](Sprite& holder, Bitmap& panel) {
                auto mask = square(100, 100, 60, 0xFFFFFF);
                holder.addChild(mask);
                panel.setMask(mask);
            },
            false, true},
        {"a panel cut by its window",
            [](Sprite& holder, Bitmap&) {
                holder.setScrollRect(Rectangle {0, 0, 175, 640});
            },
            false, true},
        {"a half-transparent square over the panel and the text",
            [](Sprite& holder, Bitmap&) {
                auto over = square(150, 120, 40, 0xFF00FF);
                over->setAlpha(0.5);
                holder.addChild(over);
            },
            true, true},
        {"a filtered holder", [](Sprite& holder, Bitmap&) { holder.setFilters({GlowFilter {}}); }, false,
            true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelUnderClock f;
        auto& holder = f.holder;
        auto& panel = f.panel;
        auto& clock = f.clock;
        c.setUp(*holder, *panel);
        f.draw();
        size_t hidden = 0;
        size_t underBacking = 0;
        for (int left = 58; left >= 40; --left) {
            const std::string text = "00:00:" + std::to_string(left);
            clock->setText(text);
            f.draw();
            hidden += f.renderer.lastStats().nodesHidden;
            underBacking += f.renderer.lastStats().nodesUnderBacking;
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << text;
        }
        // Else, or where more lies between the panel and the text, what lies
        // beneath the ticking text is kept flat.
        EXPECT_EQ(hidden > 0, c.occludes) << "the backdrop is skipped under the panel";
        EXPECT_EQ(underBacking > 0, c.flattened) << "what lies beneath the text is pasted flat";
    }
}

// A text longer than its scroll window moves through it beside a picture
// the text passes under, the window on whole pixels or off them (soft
// edges): each frame redraws within the window only, and shows what a
// fresh renderer draws.
TEST(Renderer, AChangeInsideAScrollWindowRedrawsWithinTheWindowOnly)
{
    struct Case {
        const char* what;
        double x, y;
    };
    for (const Case& c : {Case {"on whole pixels", 200, 100}, Case {"off whole pixels", 200.5, 100.25}}) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
        auto window = std::make_shared<Sprite>();
        window->setX(c.x);
        window->setY(c.y);
        window->setScrollRect(Rectangle {0, 0, 300, 45});
        f.stage->addChild(window);
        auto line = clockText("今晚八点服务器维护，届时请各位经理提前下线，感谢支持！");
        line->setAutoSize(AutoSize::Left);
        line->setX(40);
        line->setY(8);
        window->addChild(line);
        f.stage->addChild(picture(500, 90, 80, 70, 0xFF306030));
        f.draw();
        const Rectangle shown = Rectangle {c.x, c.y, 300, 45}.roundedOut();
        for (int step = 0; step < 20; ++step) {
            line->setX(line->x() - 7);
            for (const Rectangle& r : f.draw())
                ASSERT_EQ(r.intersection(shown), r) << "step " << step;
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << "step " << step;
        }
    }
}

// A square inside a holder steps across the screen, at first within what
// the holder covered and then far past it and back, beside a second square
// that stays: every frame shows what a fresh renderer draws, so the
// holder's bounds always cover where its child is.
TEST(Renderer, ANestedNodeMovingWithinAndPastItsHolderMatchesAFreshFrame)
{
    Frame f;
    auto holder = std::make_shared<Sprite>();
    auto mover = square(10, 10, 30, 0xFF0000);
    holder->addChild(mover);
    holder->addChild(square(200, 200, 100, 0x00FF00));
    f.stage->addChild(holder);
    f.draw();
    for (const double x : {20.0, 150.0, 260.0, 600.0, 900.0, 600.0, 40.0}) {
        SCOPED_TRACE(x);
        mover->setX(x);
        mover->setY(x / 2);
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
        // A change where it stands now is drawn there.
        mover->graphics().clear();
        mover->graphics().beginFill(0x0000FF);
        mover->graphics().drawRect(0, 0, 30, 30);
        mover->graphics().endFill();
        f.draw();
        EXPECT_EQ(f.target.pixel(int(x) + 15, int(x / 2) + 15), 0xFF0000FFu);
        mover->graphics().clear();
        mover->graphics().beginFill(0xFF0000);
        mover->graphics().drawRect(0, 0, 30, 30);
        mover->graphics().endFill();
    }
}

// What the renderer keeps of a node (its layer) goes with the first frame
// drawn once the node itself is gone, not while it is only off the stage.
TEST(Renderer, WhatIsKeptOfANodeGoesWithTheNode)
{
    Frame f;
    auto glowing = square(100, 100, 40, 0xFF0000);
    glowing->setFilters({GlowFilter {}});
    f.stage->addChild(glowing);
    f.draw();
    ASSERT_EQ(f.renderer.layers().size(), 1u);
    f.stage->removeChild(glowing.get());
    f.draw();
    EXPECT_EQ(f.renderer.layers().size(), 1u) << "still alive, it may come back";
    glowing.reset();
    f.stage->addChild(square(300, 300, 20, 0x00FF00));
    f.draw();
    EXPECT_EQ(f.renderer.layers().size(), 0u);
}

// A clock ticks over an opaque panel while the panel changes between ticks
// (it turns half-transparent, hides, moves off, leaves the stage, comes
// back): the panel that hid the backdrop on one tick is trusted on the next
// only while it still covers the clock, so every frame shows what a fresh
// renderer draws.
TEST(Renderer, TheNodeThatHidWhatLiesBelowIsTrustedOnlyWhileItStillCoversIt)
{
    PanelUnderClock f;
    auto& holder = f.holder;
    auto& panel = f.panel;
    auto& clock = f.clock;
    f.draw();
    const std::function<void()> changes[] = {
        [] {},
        [&] { panel->setAlpha(0.5); },
        [&] { panel->setAlpha(1); },
        [&] { panel->setVisible(false); },
        [&] { panel->setVisible(true); },
        [&] { panel->setX(500); },
        [&] { panel->setX(100); },
        [&] { holder->removeChild(panel.get()); },
        [&] { holder->addChild(panel); },
        [&] { holder->setAlpha(0.5); },
        [&] { holder->setAlpha(1); },
    };
    int left = 58;
    for (const auto& change : changes) {
        for (int tick = 0; tick < 3; ++tick, --left) {
            const std::string text = "00:00:" + std::to_string(left);
            clock->setText(text);
            f.draw();
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << text;
        }
        change();
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << "after a change at " << left;
    }
}

// An animation showing its cut pictures in turn over a backdrop: each step
// redraws only where the picture it took differs from the one it showed,
// and every frame shows what a fresh renderer draws, also when a picture is
// written in place, or one of another size, scaled or moved comes in.
TEST(Renderer, AnAnimationRedrawsOnlyWhereItsNextPictureDiffers)
{
    Frame f;
    f.stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
    // Three pictures of 120 x 80, alike but for a 10 x 10 figure that
    // walks along, half transparent.
    std::vector<std::shared_ptr<BitmapData>> pictures;
    for (int i = 0; i < 3; ++i) {
        auto data = BitmapData::create(120, 80, true, 0x80402010u);
        data->fillRect({0, 40, 120, 40}, 0xFF306090u);
        data->fillRect({10.0 + 30 * i, 20, 10, 10}, 0xFFFFFFFFu);
        pictures.push_back(data);
    }
    auto animation = std::make_shared<Bitmap>(pictures[0]);
    animation->setX(300);
    animation->setY(200);
    f.stage->addChild(animation);
    f.draw();
    for (int step = 1; step <= 7; ++step) {
        animation->setBitmapData(pictures[size_t(step % 3)]);
        const auto damage = f.draw();
        if (step >= 2) {
            EXPECT_LE(area(damage), 70.0 * 10.0) << "only the figure's old and new places, step " << step;
        }
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << step;
    }
    const Change changes[] = {
        {"a picture written in place",
            [&] {
                animation->bitmapData()->fillRect({100, 60, 15, 15}, 0xFF00FF00u);
            }},
        {"a picture of another size",
            [&] { animation->setBitmapData(BitmapData::create(60, 50, true, 0xFFFF0000u)); }},
        {"the next picture, moved",
            [&] {
                animation->setBitmapData(pictures[1]);
                animation->setX(310);
            }},
        {"the next one, scaled",
            [&] {
                animation->setBitmapData(pictures[2]);
                animation->setScaleX(1.5);
            }},
        {"the next one at that scale", [&] { animation->setBitmapData(pictures[0]); }},
        {"the same one, see-through", [&] { animation->setAlpha(0.5); }},
        {"the next one, see-through", [&] { animation->setBitmapData(pictures[1]); }},
    };
    for (const Change& change : changes) {
        change.make();
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << change.what;
    }
}

// Animations far apart over a backdrop, each taking its next opaque picture:
// each part of the screen is redrawn from the picture that hides it up, so
// the backdrop is not drawn beneath them, and every frame shows what a fresh
// renderer draws, also while a see-through veil lies over one, a dot crosses
// from one to the next, one turns see-through, moves off or goes.
TEST(Renderer, AnimationsFarApartAreEachRedrawnFromTheirOwnPictureUp)
{
    Frame f;
    f.stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
    // Three pictures of 100 x 80 whose 20 x 60 figure walks along.
    std::vector<std::shared_ptr<BitmapData>> pictures;
    for (int i = 0; i < 3; ++i) {
        auto data = BitmapData::create(100, 80, false, 0xFF405060u);
        data->fillRect({10.0 + 25 * i, 10, 20, 60}, 0xFFE0C080u);
        pictures.push_back(data);
    }
    std::vector<std::shared_ptr<Bitmap>> animations;
    for (const double x : {40.0, 400.0, 760.0}) {
        animations.push_back(std::make_shared<Bitmap>(pictures[0]));
        animations.back()->setX(x);
        animations.back()->setY(x / 4 + 100);
        f.stage->addChild(animations.back());
    }
    auto veil = std::make_shared<Shape>();
    veil->graphics().beginFill(0x000000, 0.4);
    veil->graphics().drawRect(400, 200, 60, 40);
    veil->graphics().endFill();
    f.stage->addChild(veil);
    auto dot = square(60, 120, 12, 0xFF2020);
    f.stage->addChild(dot);
    f.draw();
    // Each frame takes copies never shown before (opaque, so they hide what
    // lies beneath from the first frame they show; the ones they replace
    // kept while it is drawn, to be compared with): a loop coming back to
    // its frames would have them pasted as they were drawn.
    std::vector<std::shared_ptr<BitmapData>> replaced;
    const auto step = [&](int n) {
        replaced.clear();
        for (size_t i = 0; i < animations.size(); ++i) {
            replaced.push_back(animations[i]->bitmapData());
            animations[i]->setBitmapData(pictures[size_t(n + int(i)) % pictures.size()]->clone());
        }
    };
    size_t hidden = 0;
    for (int n = 1; n <= 40; ++n) {
        step(n);
        f.draw();
        hidden = std::max(hidden, f.renderer.lastStats().nodesHidden);
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << n;
    }
    EXPECT_GE(hidden, 1u) << "the backdrop beneath the pictures";
    const Change changes[] = {
        {"the dot crossing to the next animation", [&] { dot->setX(420); }},
        {"the dot between them", [&] { dot->setX(300); }},
        {"an animation turning see-through", [&] { animations[1]->setAlpha(0.5); }},
        {"it moving off", [&] { animations[1]->setX(animations[1]->x() + 7); }},
        {"it going", [&] { f.stage->removeChild(animations[1].get()); }},
        {"the veil going", [&] { f.stage->removeChild(veil.get()); }},
    };
    int n = 40;
    for (const Change& change : changes) {
        change.make();
        for (int frame = 0; frame < 18; ++frame) {
            step(++n);
            f.draw();
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << change.what << " " << frame;
        }
    }
}

// A window off whole pixels (a marquee's, half a pixel in) shows the pixel
// columns and rows it covers in part at that share, as cairo's soft cut does:
// pictures and kept text pasted there blend at their alpha times the share,
// corners at both shares, a window within it at the share of both; and as a
// text moves across the soft edge every frame shows what a fresh renderer
// draws.
TEST(Renderer, AWindowOffWholePixelsBlendsItsEdgesAtTheShareItCovers)
{
    Frame f;
    auto window = std::make_shared<Sprite>();
    window->setX(100.5);
    window->setY(50.25);
    window->setScrollRect(Rectangle {0, 0, 200, 60});
    f.stage->addChild(window);
    auto white = std::make_shared<Bitmap>(BitmapData::create(400, 200, true, 0xFFFFFFFFu));
    white->setX(-50);
    white->setY(-50);
    window->addChild(white);
    f.draw();
    // Column 100 is half covered, row 50 three quarters, their corner both.
    EXPECT_NEAR(int(f.target.pixel(100, 80) & 0xFF), 128, 1);
    EXPECT_NEAR(int(f.target.pixel(200, 50) & 0xFF), 191, 1);
    EXPECT_NEAR(int(f.target.pixel(100, 50) & 0xFF), 96, 1);
    EXPECT_EQ(f.target.pixel(101, 80), 0xFFFFFFFFu);
    EXPECT_NEAR(int(f.target.pixel(300, 110) & 0xFF), 32, 1)
        << "a half of the right column, a quarter of the bottom row";
    window->removeChild(white.get());
    auto see = picture(-20, 10, 60, 30, 0xFF208040);
    see->setAlpha(0.5);
    window->addChild(see);
    auto inner = std::make_shared<Sprite>();
    inner->setX(150.25);
    inner->setScrollRect(Rectangle {0, 0, 40.5, 60});
    inner->addChild(picture(0, 0, 60, 60, 0xFF804020));
    window->addChild(inner);
    auto line = clockText("今晚八点维护 Maintenance");
    line->setAutoSize(AutoSize::Left);
    line->setX(-30);
    line->setY(20);
    window->addChild(line);
    for (int step = 0; step < 30; ++step) {
        line->setX(line->x() + 9);
        see->setX(see->x() + 7);
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << step;
    }
}

// What cairo draws in a window off whole pixels (vector art new this frame,
// a see-through group, a glowing layer, a masked node, a window within it,
// rectangles of a colour or a picture, which such a window leaves to cairo)
// is cut to the window
// as the pastes are: nothing shows past it, its edge column shows at the
// share the window covers, and every frame matches a fresh one. (Cairo cuts
// a group's drawing and then its paste, and a mask's steps each, so there
// the share counts more than once, as in any redraw by cairo.)
TEST(Renderer, WhatCairoDrawsInAWindowOffWholePixelsIsCutToIt)
{
    enum class Way { Straight, Group, Layer, Mask, Nested, Solid, Tiled };
    // A disc much larger than the window (or a rectangle on whole pixels,
    // filled straight outside windows, of a colour or a picture), a grey new
    // each frame.
    const auto disc = [](Shape& shape, int step, Way way) {
        shape.graphics().clear();
        const uint32_t grey = 0xFFFFFF - uint32_t(step) * 0x030303;
        if (way == Way::Tiled)
            shape.graphics().beginBitmapFill(BitmapData::create(16, 16, false, 0xFF000000u | grey));
        else
            shape.graphics().beginFill(grey);
        if (way == Way::Solid || way == Way::Tiled)
            shape.graphics().drawRect(-50, -50, 400, 200);
        else
            shape.graphics().drawCircle(100, 30, 300);
        shape.graphics().endFill();
    };
    struct Case {
        const char* what;
        Way way;
        double edgeShare; // of the half-covered column; 0: some share, at most a half
    };
    for (const Case& c : {Case {"vector art new this frame", Way::Straight, 0.5},
             Case {"a see-through group", Way::Group, 0}, Case {"a glowing layer", Way::Layer, 0.5},
             Case {"a masked node", Way::Mask, 0}, Case {"a window within the window", Way::Nested, 0.5},
             Case {"a solid rectangle", Way::Solid, 0.5},
             Case {"a rectangle of a picture", Way::Tiled, 0.5}}) {
        SCOPED_TRACE(c.what);
        Frame f;
        auto window = std::make_shared<Sprite>();
        window->setX(100.5);
        window->setY(50.25);
        window->setScrollRect(Rectangle {0, 0, 200, 60});
        f.stage->addChild(window);
        auto holder = std::make_shared<Sprite>();
        auto shape = std::make_shared<Shape>();
        holder->addChild(shape);
        window->addChild(holder);
        if (c.way == Way::Group)
            holder->setAlpha(0.5);
        if (c.way == Way::Layer)
            holder->setFilters({GlowFilter {}});
        if (c.way == Way::Solid || c.way == Way::Tiled) {
            // On whole device pixels, as straight fills need.
            holder->setX(-0.5);
            holder->setY(-0.25);
        }
        if (c.way == Way::Nested) {
            // Off whole pixels too, reaching past the outer one on all sides.
            holder->setX(-10.25);
            holder->setY(-5.5);
            holder->setScrollRect(Rectangle {0, 0, 400, 200});
        }
        if (c.way == Way::Mask) {
            auto mask = square(-20, -20, 300, 0xFFFFFF);
            window->addChild(mask);
            holder->setMask(mask);
        }
        for (int step = 0; step < 4; ++step) {
            disc(*shape, step, c.way);
            f.draw();
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << step;
            for (const auto& [x, y] : {std::pair {99, 80}, {301, 80}, {150, 49}, {150, 111}})
                ASSERT_EQ(f.target.pixel(x, y), 0xFF000000u) << "past the window at " << x << "," << y;
            const int inside = int(f.target.pixel(150, 80) & 0xFF);
            ASSERT_GT(inside, 100);
            const int edge = int(f.target.pixel(100, 80) & 0xFF);
            if (c.edgeShare > 0)
                ASSERT_NEAR(edge, inside * c.edgeShare, 2) << "the half-covered column";
            else
                ASSERT_TRUE(edge > 0 && edge <= inside / 2 + 2) << "the half-covered column: " << edge;
        }
    }
}

namespace {

// A downward wedge of 54 x 54 on transparency, in a holder of its own: a
// pointing arrow.
std::shared_ptr<BitmapData> wedgePixels()
{
    auto data = BitmapData::create(54, 54, true, 0);
    for (int y = 0; y < 54; ++y)
        data->fillRect({27.0 - (54 - y) / 4, double(y), double((54 - y) / 2), 1}, 0xFFFFC000u);
    return data;
}

} // namespace

// An arrow stepping a pixel up and down, its picture alone in a holder that
// moves: each step redraws strips along the wedge's edges, not the box
// around it, and every frame shows what a fresh renderer draws, also when
// the holder turns see-through, the picture changes as it moves, or it
// moves by a fraction, is scaled or hidden.
TEST(Renderer, APictureSteppingAPixelRedrawsStripsAlongItsEdges)
{
    Frame f;
    f.stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
    auto holder = std::make_shared<Sprite>();
    holder->setX(296);
    holder->setY(174);
    auto arrow = std::make_shared<Bitmap>(wedgePixels());
    holder->addChild(arrow);
    f.stage->addChild(holder);
    f.draw();
    for (int step = 0; step < 12; ++step) {
        holder->setY(holder->y() + (step % 6 < 3 ? 1 : -1));
        const auto damage = f.draw();
        EXPECT_LT(area(damage), 0.7 * 54 * 55) << step;
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << step;
    }
    const Change changes[] = {
        {"the holder turning see-through as it steps",
            [&] {
                holder->setAlpha(0.5);
                holder->setY(holder->y() + 1);
            }},
        {"stepping see-through", [&] { holder->setY(holder->y() - 1); }},
        {"opaque again as it steps",
            [&] {
                holder->setAlpha(1);
                holder->setY(holder->y() + 1);
            }},
        {"another picture as it steps",
            [&] {
                arrow->setBitmapData(BitmapData::create(54, 54, true, 0xFF2080C0u));
                holder->setY(holder->y() - 1);
            }},
        {"the wedge again", [&] { arrow->setBitmapData(wedgePixels()); }},
        {"a fraction of a pixel", [&] { holder->setY(holder->y() + 0.5); }},
        {"whole pixels again", [&] { holder->setY(holder->y() + 0.5); }},
        {"scaled", [&] { holder->setScaleX(1.5); }},
        {"unscaled", [&] { holder->setScaleX(1); }},
        {"hidden as it steps",
            [&] {
                arrow->setVisible(false);
                holder->setY(holder->y() + 1);
            }},
        {"shown as it steps",
            [&] {
                arrow->setVisible(true);
                holder->setY(holder->y() - 1);
            }},
    };
    for (const Change& change : changes) {
        change.make();
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << change.what;
        holder->setY(holder->y() + 1);
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << "a step after " << change.what;
    }
}

// A picture that left the screen and comes back to where it stood with its
// next picture was not on show in between: it is drawn whole, not only where
// the two pictures differ.
TEST(Renderer, APictureBackFromOffTheScreenWithItsNextPictureIsDrawnWhole)
{
    Frame f;
    f.stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
    auto first = BitmapData::create(120, 80, true, 0xFF306090u);
    auto next = BitmapData::create(120, 80, true, 0xFF306090u);
    next->fillRect({10, 10, 10, 10}, 0xFFFFFFFFu);
    auto animation = std::make_shared<Bitmap>(first);
    animation->setX(300);
    animation->setY(200);
    f.stage->addChild(animation);
    f.draw();
    animation->setX(2000);
    f.draw();
    animation->setX(300);
    animation->setBitmapData(next);
    f.draw();
    EXPECT_EQ(f.target.pixel(400, 260), 0xFF306090u) << "where the pictures are alike";
    ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
}

namespace {

// A button's skin: a picture of 40 x 20 whose pixels all differ a little,
// opaque but for a see-through corner.
std::shared_ptr<BitmapData> skinPixels()
{
    auto data = BitmapData::create(40, 20, true, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            data->setPixel32(
                x, y, 0xFF000000u | uint32_t(0x30 + 4 * x) << 16 | uint32_t(0x40 + 6 * y) << 8 | 0x90u);
    data->fillRect({0, 0, 3, 3}, 0x80FFFFFFu);
    return data;
}

// Two buttons on a panel placed off whole pixels, sharing one skin picture
// drawn at a transform, each with a label over it, over a backdrop.
struct SkinnedButtons : Frame {
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Bitmap>> skins;
    std::vector<std::shared_ptr<TextField>> labels;
    explicit SkinnedButtons(const std::function<void(Bitmap&)>& place)
    {
        stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
        panel->setX(100.5);
        panel->setY(80.25);
        stage->addChild(panel);
        const auto skin = skinPixels();
        for (int i = 0; i < 2; ++i) {
            auto button = std::make_shared<Sprite>();
            button->setX(200 * i);
            panel->addChild(button);
            auto bitmap = std::make_shared<Bitmap>(skin);
            place(*bitmap);
            button->addChild(bitmap);
            skins.push_back(bitmap);
            auto label = clockText("关闭声音");
            label->setX(20);
            label->setY(10);
            button->addChild(label);
            labels.push_back(label);
        }
    }
};

} // namespace

// A picture drawn scaled, turned or off whole pixels (a button's skin
// stretched to its size on a pop-up centred on a half pixel) is pasted from
// the raster made of it at that transform, which buttons sharing the skin
// share; a label switching over it makes no new raster, hides what lies
// beneath an opaque skin, and every frame shows what a fresh renderer draws.
TEST(Renderer, AScaledPictureIsPastedFromItsKeptRasterAndMatchesAFreshFrame)
{
    struct Case {
        const char* what;
        std::function<void(Bitmap&)> place;
        bool opaque;
    };
    const Case cases[] = {
        {"stretched and smoothed",
            [](Bitmap& b) {
                b.setSmoothing(true);
                b.setScaleX(3.1);
                b.setScaleY(2.25);
            },
            true},
        {"stretched, not smoothed",
            [](Bitmap& b) {
                b.setScaleX(3.1);
                b.setScaleY(2.25);
            },
            true},
        {"unscaled, half a pixel off", [](Bitmap& b) { b.setSmoothing(true); }, false},
        {"turned",
            [](Bitmap& b) {
                b.setSmoothing(true);
                b.setScaleX(3);
                b.setScaleY(2);
                b.setRotation(20);
            },
            false},
    };
    for (const Case& c : cases) {
        SkinnedButtons f(c.place);
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << c.what;
        EXPECT_EQ(f.renderer.scaledPictures().size(), 1u) << c.what << ": the buttons share the raster";
        const uint64_t made = f.renderer.scaledPictures().made();
        for (int press = 0; press < 18; ++press) {
            f.labels[0]->setText(press % 2 == 0 ? "开启声音" : "关闭声音");
            f.draw();
            EXPECT_EQ(f.renderer.scaledPictures().made(), made) << c.what << ", press " << press;
            // Once the renderer looks afresh for what hides the rest.
            if (c.opaque && press >= 16) {
                EXPECT_GT(f.renderer.lastStats().nodesHidden, 0u) << c.what << ", press " << press;
            }
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << c.what << ", press " << press;
        }
    }
}

// What a kept picture raster stands for: the picture's pixels as they are,
// at its transform's scale and phase, pasted at the alpha it has now.
// Every change makes the frame show what a fresh renderer draws.
TEST(Renderer, AScaledPictureTakesItsChangesAsAFreshFrameShowsThem)
{
    SkinnedButtons f([](Bitmap& b) {
        b.setSmoothing(true);
        b.setScaleX(3.1);
        b.setScaleY(2.25);
    });
    f.draw();
    Bitmap& skin = *f.skins[0];
    const Change changes[] = {
        {"its pixels written",
            [&] {
                skin.bitmapData()->fillRect({10, 5, 8, 8}, 0xFF20C040u);
            }},
        {"another picture", [&] { skin.setBitmapData(BitmapData::create(30, 30, true, 0xFFC04020u)); }},
        {"the skin picture again", [&] { skin.setBitmapData(f.skins[1]->bitmapData()); }},
        {"see-through", [&] { skin.setAlpha(0.5); }},
        {"opaque again", [&] { skin.setAlpha(1); }},
        {"moved a whole pixel", [&] { f.panel->setX(f.panel->x() + 1); }},
        {"moved a fraction", [&] { f.panel->setY(f.panel->y() + 0.3); }},
        {"scaled otherwise", [&] { skin.setScaleX(2.4); }},
        {"smoothing off", [&] { skin.setSmoothing(false); }},
        {"hidden", [&] { skin.setVisible(false); }},
        {"shown", [&] { skin.setVisible(true); }},
    };
    for (const Change& change : changes) {
        change.make();
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << change.what;
        f.labels[0]->setText(f.labels[0]->text() == "关闭声音" ? "开启声音" : "关闭声音");
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << "a press after " << change.what;
    }
}

// A bar's stretched middle piece taking another length changes the screen
// only where its two rasters differ (unsmoothed, its end; smoothed, its
// edges fade by the length, so all of it), and every frame shows what a
// fresh renderer draws, also when the piece comes back from off the screen
// at another length or turns see-through.
TEST(Renderer, AStretchedPieceTakingAnotherLengthRedrawsOnlyWhereItsRastersDiffer)
{
    for (const bool smoothed : {false, true}) {
        Frame f;
        f.stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
        auto piece = BitmapData::create(8, 19, true, 0);
        for (int y = 0; y < 19; ++y)
            piece->fillRect({0, double(y), 8, 1}, 0xFF000000u | uint32_t(0x40A040 + 0x030303 * y));
        auto middle = std::make_shared<Bitmap>(piece, smoothed);
        middle->setX(179);
        middle->setY(246);
        middle->setScaleX(30.025);
        f.stage->addChild(middle);
        f.draw();
        for (double scale : {31.0925, 30.025, 31.0925, 29.5, 33.75}) {
            middle->setScaleX(scale);
            const auto damage = f.draw();
            if (!smoothed) {
                EXPECT_LT(area(damage), 0.25 * 240 * 19) << scale;
            }
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << smoothed << " " << scale;
        }
        const Change changes[] = {
            {"off the screen", [&] { middle->setX(2000); }},
            {"back at another length",
                [&] {
                    middle->setX(179);
                    middle->setScaleX(28);
                }},
            {"see-through at another length",
                [&] {
                    middle->setAlpha(0.5);
                    middle->setScaleX(30);
                }},
            {"another length, still see-through", [&] { middle->setScaleX(31); }},
            {"moved off whole pixels at another length",
                [&] {
                    middle->setX(179.5);
                    middle->setScaleX(29);
                }},
        };
        for (const Change& change : changes) {
            change.make();
            f.draw();
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0)
                << smoothed << " " << change.what;
        }
    }
}

namespace {

// What cairo alone draws of the stage: nothing pasted straight, nothing kept.
int worstDifferenceFromCairo(Stage& stage, const RenderTarget& drawn)
{
    RenderTarget alone(drawn.width(), drawn.height());
    cairo_t* cr = cairo_create(alone.surface());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    Renderer renderer;
    renderer.drawSubtree(cr, stage, Matrix {}, {0, 0, double(drawn.width()), double(drawn.height())});
    cairo_destroy(cr);
    cairo_surface_flush(alone.surface());
    return worstDifference(drawn, alone);
}

// A picture of stripes, every pixel of its own, at ALPHA (0 to 255).
std::shared_ptr<BitmapData> stripes(int width, int height, uint32_t alpha)
{
    auto picture = BitmapData::create(width, height, true, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->setPixel32(x, y, alpha << 24 | uint32_t(40 * x + 7 * y) << 8 | uint32_t(20 * y + 90));
    return picture;
}

} // namespace

// Rectangles filled with pictures on whole pixels (panels and bars cut
// from pictures) are pasted straight into the pixels: each comes out as
// cairo fills it, tiled from the picture's corner, seen through where the
// picture or the shape is, and a bar growing step by step shows every
// frame what a fresh renderer draws.
TEST(Renderer, PicturesCutIntoRectanglesArePastedAsCairoFillsThem)
{
    struct Case {
        const char* what;
        uint32_t alpha; // of the picture's pixels
        double shapeAlpha;
        bool repeat;
        double pictureX; // the fill's origin, from the rectangle's corner
    };
    const Case cases[] = {
        {"an opaque picture tiled", 255, 1, true, 0},
        {"tiled from a corner up and left of the rectangle", 255, 1, true, -13},
        {"a see-through picture", 128, 1, true, 3},
        {"a shape seen through", 255, 0.5, true, 0},
        {"a picture not repeated, smaller than its rectangle", 200, 1, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
        auto bar = std::make_shared<Shape>();
        bar->setX(101);
        bar->setY(47);
        bar->setAlpha(c.shapeAlpha);
        f.stage->addChild(bar);
        const auto cap = stripes(4, 7, c.alpha), fill = stripes(8, 7, c.alpha);
        for (int width = 0; width < 60; width += 3) {
            auto& g = bar->graphics();
            g.clear();
            g.beginBitmapFill(cap, Matrix::translation(0, 0), c.repeat);
            g.drawRect(0, 0, 4, 7);
            g.endFill();
            g.beginBitmapFill(fill, Matrix::translation(4 + c.pictureX, 0), c.repeat);
            g.drawRect(4, 0, width, 7);
            g.endFill();
            g.beginBitmapFill(cap, Matrix::translation(4 + width, 0), c.repeat);
            g.drawRect(4 + width, 0, 4, 7);
            g.endFill();
            // A panel behind, tall and tiled both ways.
            g.beginBitmapFill(fill, Matrix::translation(0, 20), c.repeat);
            g.drawRect(0, 20, 30 + width, 30);
            g.endFill();
            f.draw();
            ASSERT_EQ(worstDifferenceFromCairo(*f.stage, f.target), 0) << width;
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << width;
        }
    }
}

// A panel drawn again from the same pictures is pasted from the raster kept
// of it, but not once one of its pictures took other pixels: it then shows
// the new ones.
TEST(Renderer, APanelDrawnAgainFromItsPicturesIsKeptUntilAPictureChanges)
{
    Frame f;
    f.stage->setWindowSize(480, 320, 1); // drawn by cairo, at half the size
    auto panel = std::make_shared<Shape>();
    f.stage->addChild(panel);
    auto picture = stripes(16, 16, 255);
    const auto drawPanel = [&] {
        panel->graphics().clear();
        panel->graphics().beginBitmapFill(picture);
        panel->graphics().drawRect(20, 20, 200, 120);
        panel->graphics().endFill();
        return f.draw();
    };
    for (int round = 0; round < 2; ++round)
        drawPanel();
    EXPECT_TRUE(drawPanel().empty()) << "the same drawing again, from the raster on show, changes no pixel";
    EXPECT_EQ(f.renderer.lastStats().contentsDrawn, 0u);
    picture->fillRect({0, 0, 16, 16}, 0xFF30C050u);
    drawPanel();
    ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
    EXPECT_EQ(f.target.pixel(60, 40), 0xFF30C050u);
}

// A container turned see-through (a claim button greyed out) whose subtree
// shows again unchanged is pasted from a layer of it at its alpha, the same
// layer while it fades or turns grey again; a change inside draws it anew,
// and every frame shows what a fresh renderer draws.
TEST(Renderer, ASeeThroughContainerIsPastedFromALayerAndMatchesAFreshFrame)
{
    Frame f;
    f.stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
    auto button = std::make_shared<Sprite>();
    button->setX(493);
    button->setY(298);
    button->addChild(std::make_shared<Bitmap>(skinPixels()));
    auto label = clockText("领  取");
    label->setX(4);
    label->setY(0);
    button->addChild(label);
    f.stage->addChild(button);
    f.draw();
    size_t reused = 0;
    for (int press = 0; press < 6; ++press) {
        button->setAlpha(press % 2 == 0 ? 0.4 : 1);
        f.draw();
        reused += f.renderer.lastStats().layersReused;
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << press;
    }
    EXPECT_GE(reused, 1u) << "greyed out again from the layer kept";
    const Change changes[] = {
        {"greyed out", [&] { button->setAlpha(0.4); }},
        {"fading", [&] { button->setAlpha(0.3); }},
        {"fading on", [&] { button->setAlpha(0.2); }},
        {"its label changed", [&] { label->setText("已领取"); }},
        {"moved a whole pixel", [&] { button->setX(494); }},
        {"moved off whole pixels", [&] { button->setX(494.5); }},
        {"a child turned", [&] { label->setRotation(10); }},
        {"opaque again", [&] { button->setAlpha(1); }},
    };
    for (const Change& change : changes) {
        change.make();
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << change.what;
        f.draw();
        ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << "a frame after " << change.what;
    }
}

// A picture at its own size, unsmoothed, off whole pixels (a runner moving
// along a bar by a fraction of a pixel a step, taking its next picture
// each step) is pasted straight: its pixels land on the nearest whole
// pixels as cairo samples them, the pixels its box covers in part showing
// it at that share; every frame shows what a fresh renderer draws, and no
// more than a level apart from what cairo alone draws.
TEST(Renderer, APictureOffWholePixelsIsPastedWhereCairoSamplesIt)
{
    struct Case {
        const char* what;
        double y;
        uint32_t alpha;
        double pictureAlpha;
    };
    const Case cases[] = {
        {"opaque, across", 450, 255, 1},
        {"see-through, down and across", 450.3, 160, 1},
        {"in a faded holder", 450.75, 255, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
        std::vector<std::shared_ptr<BitmapData>> frames;
        for (int i = 0; i < 3; ++i) {
            frames.push_back(stripes(60, 60, c.alpha));
            frames.back()->fillRect({double(10 + 15 * i), 20, 12, 30}, 0xFFF0E020u);
        }
        auto runner = std::make_shared<Bitmap>(frames[0]);
        runner->setY(c.y);
        runner->setAlpha(c.pictureAlpha);
        f.stage->addChild(runner);
        for (int step = 0; step < 40; ++step) {
            runner->setX(97 + 635.0 * step / 300);
            runner->setBitmapData(frames[size_t(step) % frames.size()]);
            f.draw();
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << step;
            ASSERT_LE(worstDifferenceFromCairo(*f.stage, f.target), 1) << step;
        }
        EXPECT_EQ(f.renderer.scaledPictures().made(), 0u) << "no raster made of it";
    }
}

// A frame that draws with cairo gives cairo its clip first: see-through
// nodes it draws in part (a group, a masked node) blend
// nothing again outside the few pixels a small square stepping over them
// redraws, frame after frame.
TEST(Renderer, NodesCairoDrawsInPartStayWithinTheFramesClip)
{
    const auto seeThrough = [](double x, double y, double size) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x20C040, 0.5);
        s->graphics().drawRect(x, y, size, size);
        s->graphics().endFill();
        return s;
    };
    const auto masked = [&] {
        auto holder = std::make_shared<Sprite>();
        auto content = std::make_shared<Sprite>();
        content->addChild(seeThrough(100, 100, 400));
        auto mask = square(150, 150, 300, 0);
        holder->addChild(content);
        holder->addChild(mask);
        content->setMask(mask);
        return holder;
    };
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Sprite>()> make;
    };
    const Case cases[] = {
        {"a see-through holder, a child of it moving",
            [&] {
                auto holder = std::make_shared<Sprite>();
                holder->setAlpha(0.5);
                holder->addChild(square(100, 100, 400, 0x20C040));
                holder->addChild(square(480, 480, 4, 0xFFFFFF));
                return holder;
            }},
        {"a masked see-through square", masked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.stage->setBackgroundColor(0x406080);
        auto subject = c.make();
        f.stage->addChild(subject);
        auto stepping = square(280, 280, 12, 0xFFC000);
        f.stage->addChild(stepping);
        f.draw();
        for (int step = 0; step < 8; ++step) {
            stepping->setX(stepping->x() + 3);
            if (subject->alpha() < 1)
                subject->getChildAt(1)->setY(480 + step % 2);
            f.draw();
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0) << step;
        }
    }
}

// An outline stepping between drawings it showed before (other thicknesses,
// colours, places) redraws, of its bands along the rows, only the rows
// where its kept rasters differ (a thickness step two rows a side), and
// nothing for the drawing on show again; every frame matches a fresh one.
TEST(Renderer, AnOutlineSteppingBetweenKeptDrawingsRedrawsOnlyTheRowsThatDifferAndMatchesAFreshFrame)
{
    struct Step {
        int thickness;
        uint32_t color;
        double x;
        double mostArea; // of the frame's damage, once its rasters are kept
    };
    // The bands across the rows shrink to the box of their changed pixels
    // (up to 134 rows, six columns wide); along the rows, two changed rows
    // of 120 each a side, not the six of the bands.
    const double thicknessStep = 2 * 134 * 6 + 4 * 2 * 120;
    const double any = 960 * 640;
    const Step steps[] = {
        {2, 0xFFFF00, 262, thicknessStep},
        {3, 0xFFFF00, 262, thicknessStep},
        {4, 0xFFFF00, 262, thicknessStep},
        {4, 0x00FFFF, 262, any},
        {4, 0x00FFFF, 263, any},
        {3, 0xFFFF00, 262, any},
        {3, 0xFFFF00, 262, 0},
    };
    Frame f;
    f.stage->addChild(std::make_shared<Bitmap>(backdropPixels()));
    auto outline = std::make_shared<Shape>();
    f.stage->addChild(outline);
    f.draw();
    for (int round = 0; round < 3; ++round)
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", " << step.thickness << " px, colour "
                                            << std::hex << step.color << std::dec << " at " << step.x);
            outline->graphics().clear();
            outline->graphics().lineStyle(step.thickness, step.color);
            outline->graphics().drawRect(step.x, 222, 116, 126);
            const auto damage = f.draw();
            if (round == 2) {
                EXPECT_LE(area(damage), step.mostArea);
            }
            ASSERT_EQ(worstDifferenceFromAFreshFrame(*f.stage, f.target), 0);
        }
}

// A guide's pulse looping over a still screen (an outline stepping through
// its thicknesses, an arrow bobbing with it) shows its frames again, as they
// were drawn, once they come back, while a text away from it ticks; every
// frame matches a fresh one: through the loop, after something else changed
// meanwhile, and when the pulse goes on to a drawing and a place never shown
// (narrowed from what the frames shown again left on show).
TEST(Renderer, ALoopingPulseShowsItsFramesAgainAndMatchesAFreshFrame)
{
    struct Case {
        const char* what;
        // Called before each frame's pulse, with the frame's number, the
        // label beneath the outline's corner and one away from the pulse.
        std::function<void(int frame, Sprite& screen, TextField& beneath, TextField& away)> meanwhile;
        bool shownAgain; // the last round's frames all shown again
    };
    const Case cases[] = {
        {"nothing else changes", [](int, Sprite&, TextField&, TextField&) {}, true},
        {"the screen beneath moves once",
            [](int frame, Sprite& screen, TextField&, TextField&) {
                if (frame == 20)
                    screen.setY(screen.y() + 3);
            },
            true},
        {"a node is added beneath once",
            [](int frame, Sprite& screen, TextField&, TextField&) {
                if (frame == 20)
                    screen.addChild(square(250, 210, 30, 0x00FF00));
            },
            true},
        {"a label's text changes once",
            [](int frame, Sprite&, TextField& beneath, TextField&) {
                if (frame == 20)
                    beneath.setText("00:00:58");
            },
            true},
        {"a label beneath blinking",
            [](int frame, Sprite&, TextField& beneath, TextField&) {
                beneath.setText(frame % 3 ? "00:00:59" : "00:00:58");
            },
            false},
        {"a label away blinking",
            [](int frame, Sprite&, TextField&, TextField& away) {
                away.setText(frame % 3 ? "00:00:59" : "00:00:58");
            },
            true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        auto screen = std::make_shared<Sprite>();
        screen->addChild(std::make_shared<Bitmap>(backdropPixels()));
        // Beneath the outline's corner, where its frames redraw.
        auto label = clockText("00:00:59");
        label->setX(240);
        label->setY(205);
        screen->addChild(label);
        auto away = clockText("00:00:59");
        screen->addChild(away);
        f.stage->addChild(screen);
        auto veil = std::make_shared<Shape>();
        veil->graphics().beginFill(0x000001, 0.1);
        veil->graphics().drawRect(0, 0, 960, 222);
        veil->graphics().drawRect(0, 348, 960, 292);
        veil->graphics().endFill();
        f.stage->addChild(veil);
        auto outline = std::make_shared<Shape>();
        f.stage->addChild(outline);
        auto wedge = BitmapData::create(54, 54, true, 0);
        for (int y = 0; y < 54; ++y)
            for (int x = 0; x < 54; ++x)
                if (std::abs(x - 27) <= (54 - y) / 2)
                    wedge->setPixel32(x, y, 0xFFFFC000u);
        auto arrow = std::make_shared<Bitmap>(wedge);
        arrow->setX(296);
        arrow->setY(174);
        f.stage->addChild(arrow);
        f.draw();
        // The overlay's cycle: thickness 1 to 6 and back down to -1 (the
        // thinnest line), the arrow a pixel up while it rises.
        int counter = 0;
        bool rising = true;
        const auto pulse = [&] {
            if (counter > 5)
                rising = false;
            else if (counter < 0)
                rising = true;
            arrow->setY(arrow->y() + (rising ? -1 : 1));
            counter += rising ? 1 : -1;
            outline->graphics().clear();
            outline->graphics().lineStyle(std::max(counter, 0), 0xFFFF00);
            outline->graphics().drawRect(262, 222, 116, 126);
        };
        constexpr int kRounds = 5, kCycle = 14;
        for (int frame = 0; frame < kRounds * kCycle; ++frame) {
            c.meanwhile(frame, *screen, *label, *away);
            pulse();
            f.draw();
            // A fresh frame strokes the outline straight over the label,
            // which may round its antialiased edge a level apart from the
            // kept raster pasted.
            ASSERT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 1) << frame;
            if (frame >= (kRounds - 1) * kCycle) {
                EXPECT_EQ(f.renderer.lastStats().shownAgain, c.shownAgain) << frame;
            }
        }
        // Off the loop's steps: to a thickness it keeps and a place near,
        // but not the next ones (narrowed from what the frames shown again
        // left on show), then to a thickness and a place never shown, then
        // back into the loop.
        const auto stepTo = [&](int thickness, double dy) {
            outline->graphics().clear();
            outline->graphics().lineStyle(thickness, 0xFFFF00);
            outline->graphics().drawRect(262, 222, 116, 126);
            arrow->setY(arrow->y() + dy);
            f.draw();
            EXPECT_FALSE(f.renderer.lastStats().shownAgain);
            ASSERT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 1) << thickness;
        };
        stepTo((std::max(counter, 0) + 3) % 7, 2);
        stepTo(9, 20);
        for (int frame = 0; frame < kCycle; ++frame) {
            pulse();
            f.draw();
            ASSERT_LE(worstDifferenceFromAFreshFrame(*f.stage, f.target), 1) << "back in the loop, " << frame;
        }
    }
}
