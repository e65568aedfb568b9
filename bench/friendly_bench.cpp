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
// frame), an unchanged frame, and the renderer's full redraw with warm
// caches. The ratios are printed after the runs.
#include "modules/friendly/MatchIng.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform::display;
using namespace platform::render;
using frame_budget::Clock;
using frame_budget::paintBands;
using frame_budget::record;

namespace {

// The pictures the replay asks for, by name.
struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("MatchIngFrameBg", 960, 640, 0), 0x284828);
        paintBands(*book.add("boll", 13 * 16, 13, 0), 0xE0E0E0);
        paintBands(*book.add("humen", 60 * 18, 60, 0), 0x3050A0);
        paintBands(*book.add("manxing0", 140 * 7, 179, 0), 0x605040);
        paintBands(*book.add("manxing1", 310 * 7, 120, 0), 0x506040);
        paintBands(*book.add("manxing2", 247 * 7, 163, 0), 0x405060);
        paintBands(*book.add("manxing3", 258 * 15, 191, 0), 0x604060);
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

    ReplayScreen()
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

void BM_UnchangedFrame(benchmark::State& state)
{
    ReplayScreen screen;
    frame_budget::unchangedFrames(state, screen);
}
BENCHMARK(BM_UnchangedFrame);

void BM_WarmFullRedraw(benchmark::State& state)
{
    ReplayScreen screen;
    frame_budget::warmFullRedraws(state, screen);
}
BENCHMARK(BM_WarmFullRedraw);

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"replay step (typical)", "step", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
