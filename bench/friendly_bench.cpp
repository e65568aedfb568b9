// The friendly-match family's frame budget on its busiest screen, the
// replay of a played match, as the player sees it: the real MatchIngFrame
// with its background, the two badges and club names, the big scores, the
// four looping background animations, the ball, the runner, the bar and
// the icons of the events shown so far.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame of one replay step (the bar grows, the ball and the
// runner move on a picture, the four animations take their next picture,
// and every thirtieth step an event's icon and name appear: the typical
// frame; the animations' pictures have a figure walking across them, so a
// step changes part of each), the same step with animations whose every
// pixel changes, the pixels a step changes merely copied (the floor of any
// redraw), an unchanged frame, and the renderer's full redraw with warm
// caches. The ratios are printed after the runs.
//
// The replay is an animation: its every step moves the ball, the runner and
// the bar and turns four animations, so no step is one figure changing.
// The family's screens whose typical frame is one figure changing stand
// under the title bar, whose energy top-up count-down ticks every second;
// the busiest of them is the opponent list (ten clubs' rows, each with its
// badge, name, figures and two buttons), measured the same way against a
// naive redraw of that screen.
#include "modules/friendly/MatchIng.h"
#include "modules/friendly/TeamList.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"
#include "TitleBar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

using namespace platform::display;
using namespace platform::render;
using frame_budget::Clock;
using frame_budget::paintBands;
using frame_budget::record;
using platform::Value;

namespace {

// A strip of FRAMES pictures of FRAME_WIDTH side by side, as an animation's
// frames are: soft bands, and on them a figure a third of a frame wide in
// its lower two thirds that walks across the frame from one picture to the
// next, so each step really changes that much of the picture.
void paintStrip(BitmapData& strip, int frameWidth, int frames, uint32_t rgb)
{
    paintBands(strip, rgb);
    const int figureWidth = frameWidth / 3;
    const int top = strip.height() / 3;
    for (int frame = 0; frame < frames; ++frame) {
        const int left = frame * frameWidth + frame * (frameWidth - figureWidth) / std::max(frames - 1, 1);
        for (int y = top; y < strip.height(); ++y)
            for (int x = left; x < left + figureWidth; ++x)
                strip.setPixel32(x, y, 0xFF000000u | (0xC0A080u + uint32_t((x - left + y) % 8) * 0x010101u));
    }
}

// The same strip with every pixel changing from one picture to the next:
// the most an animation can change.
void paintRestlessStrip(BitmapData& strip, int frameWidth, int /*frames*/, uint32_t rgb)
{
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            strip.setPixel32(
                x, y, 0xFF000000u | (rgb + uint32_t((x % frameWidth + y + x / frameWidth) % 16) * 0x010101u));
}

// What the four animations' pictures are like.
enum class Frames { Walking, Restless };

// The pictures the replay asks for, by name.
struct Pictures {
    ui::testing::PictureBook book;
    explicit Pictures(Frames frames)
    {
        const auto paintFrames = frames == Frames::Walking ? &paintStrip : &paintRestlessStrip;
        fonts::useDefaultFonts();
        paintBands(*book.add("MatchIngFrameBg", 960, 640, 0), 0x284828);
        paintBands(*book.add("boll", 13 * 16, 13, 0), 0xE0E0E0);
        paintStrip(*book.add("humen", 60 * 18, 60, 0), 60, 18, 0x3050A0);
        paintFrames(*book.add("manxing0", 140 * 7, 179, 0), 140, 7, 0x605040);
        paintFrames(*book.add("manxing1", 310 * 7, 120, 0), 310, 7, 0x506040);
        paintFrames(*book.add("manxing2", 247 * 7, 163, 0), 247, 7, 0x405060);
        paintFrames(*book.add("manxing3", 258 * 15, 191, 0), 258, 15, 0x604060);
        for (const char* bar : {"proA", "proB"})
            paintBands(*book.add(bar, 4, 7, 0), 0x40C040);
        paintBands(*book.add("proc", 8, 7, 0), 0x40E040);
        for (int d = 0; d < 10; ++d)
            paintBands(*book.add("num_" + std::to_string(d), 54, 66, 0), 0xC0C020);
        for (const char* icon : {"math_score", "math_shangbing", "math_shangbing2", "math_hongpai",
                 "math_huangpai", "math_tihuan"})
            paintBands(*book.add(icon, 15, 15, 0), 0xC04040);
        badge = BitmapData::create(122, 137, true, 0);
        paintBands(*badge, 0x2050A0);
    }
    std::shared_ptr<BitmapData> badge;
};

struct ReplayScreen {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<friendly::MatchIngFrame> frame = std::make_shared<friendly::MatchIngFrame>();
    RenderTarget target {960, 640};
    Renderer renderer;
    int n = 0;

    explicit ReplayScreen(Frames frames = Frames::Walking)
        : pictures(frames)
    {
        frame->txt_team1->setText("网页队");
        frame->txt_team2->setText("蓝海联队");
        frame->bmp_duihui1->setBitmapData(pictures.badge);
        frame->bmp_duihui2->setBitmapData(pictures.badge);
        frame->txt_name->setText("佩里·波门");
        frame->txt_name->setVisible(true);
        frame->num1->setValue(1);
        frame->num2->setValue(0);
        for (auto& loop : frame->bmp)
            loop->startPlay(true, 1 << 20);
        stage->addChild(frame);
        frame->setValue(0.5);
        renderer.render(*stage, target);
    }
    // One step of the replay, as its mediator makes it on the frame tick.
    void step()
    {
        n = (n + 1) % 300;
        const double progress = double(n + 1) / 300;
        if (n % 30 == 0) {
            frame->drawIcon("math_huangpai", progress);
            frame->txt_name->setX(
                matchshows::ReplayGeometry::at(progress).labelX - frame->txt_name->width() / 2);
        }
        frame->setValue(progress);
        frame->nextPictures();
        for (auto& loop : frame->bmp)
            loop->tick();
        if (n == 0)
            frame->shape->graphics().clear();
    }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    ReplayScreen screen;
    bool flip = false;
    frame_budget::naiveRedraws(state, *screen.stage, screen.frame->txt_name.get(),
        [&] { return (flip = !flip) ? "佩里·波门" : "卡洛斯"; });
}
BENCHMARK(BM_NaiveRedraw);

void BM_ReplayStep(benchmark::State& state)
{
    ReplayScreen screen;
    const auto start = Clock::now();
    for (auto _ : state) {
        screen.step();
        screen.draw();
    }
    record(state, "step", start);
}
BENCHMARK(BM_ReplayStep);

// The same step with animations whose every pixel changes each picture:
// the floor of a step that must show them.
void BM_ReplayStepRestless(benchmark::State& state)
{
    ReplayScreen screen(Frames::Restless);
    const auto start = Clock::now();
    for (auto _ : state) {
        screen.step();
        screen.draw();
    }
    record(state, "restless", start);
}
BENCHMARK(BM_ReplayStepRestless);

// The floor of a replay step: the pixels it changes merely copied.
void BM_ReplayStepPaste(benchmark::State& state)
{
    ReplayScreen screen;
    frame_budget::changedPixelPastes(state, screen, 60, [&] { screen.step(); });
}
BENCHMARK(BM_ReplayStepPaste);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<ReplayScreen>();

// The opponent list under the title bar, ten clubs drawn.
struct ListScreen : frame_budget::KitStack {
    ui::testing::PictureBook book;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<friendly::TeamListFrame> frame;
    frame_budget::TitleBar title {*this};
    RenderTarget target {960, 640};
    Renderer renderer;

    ListScreen()
    {
        fonts::useDefaultFonts();
        frame_budget::addTitleBarPictures(book);
        paintBands(*book.add("TongYongBg", 960, 640, 0), 0x283848);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("matchListElementsFrame", 843, 95, 0), 0xD8D0C0);
        paintBands(*book.add("ButtonNengLiang", 16, 16, 0), 0x40A060);
        for (const char* skin : {"btn1", "btn2", "btn5"})
            for (const auto& [state, rgb] : frame_budget::kButtonStates)
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), rgb);
        frame = std::make_shared<friendly::TeamListFrame>(nullptr);
        Value rows = Value::array();
        for (int i = 0; i < 10; ++i) {
            Value row = Value::object();
            row.set("teamname", "对手球队" + std::to_string(i + 1));
            row.set("teamlv", 20 + i);
            row.set("teamcomplexpower", 4000 + 37 * i);
            row.set("teamwinning", 40 + i);
            rows.push(row);
        }
        frame->showRows(rows);
        for (size_t i = 0; i < 10; ++i)
            frame->rowAt(i)->badge->setBitmapData(
                frame_budget::bands(74, 71, 0x2050A0 + uint32_t(i) * 0x100000));
        stage->addChild(frame);
        stage->addChild(title.frame);
        renderer.render(*stage, target);
    }
    void draw() { renderer.render(*stage, target); }
};

void BM_ListNaiveRedraw(benchmark::State& state)
{
    ListScreen screen;
    frame_budget::naiveRedraws(
        state, *screen.stage, &screen.title.countDown(), [&] { return screen.title.nextCountDown(); },
        "list naive");
}
BENCHMARK(BM_ListNaiveRedraw);

// The opponent list's typical frame: the title bar's count-down ticks a second.
void BM_ListCountDownFrame(benchmark::State& state)
{
    ListScreen screen;
    frame_budget::changingFrames(state, screen, "list countdown", [&] { screen.title.tick(); });
}
BENCHMARK(BM_ListCountDownFrame);

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"replay step (typical)", "step", "< 1%"},
            {"replay step, every animation pixel changing", "restless", "none"},
            {"replay step's changed pixels merely copied (the floor)", "paste", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"},
            {"opponent list's count-down frame (typical)", "list countdown", "< 1%", "list naive"}});
}
