// The title bar's frame budget: the real TitleFrame (its background, level
// digits, power strip, bars, buttons and every figure of a club summary)
// over the screen beneath it, with the announcement marquee running below
// it (a Chinese line at 18 px scrolling across its 400 x 45 window).
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where the energy top-up count-down ticks (the typical
// frame), a frame where the marquee steps on (a frame's worth of its 10 ms
// steps at 30 frames a second), the pixels a marquee frame changes merely
// copied (the floor of any redraw), an unchanged frame, and the renderer's
// full redraw with warm caches. The ratios are printed after the runs.
#include "modules/title/Marquee.h"
#include "modules/title/TitleFrame.h"
#include "modules/title/TitleMed.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"
#include "TitleBar.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform::display;
using namespace platform::render;
using frame_budget::paintBands;

namespace {

constexpr double kPeriodMs = 300000;
constexpr int64_t kFrameMs = 33;

// The pictures the bar asks for by name, and the screen beneath it.
struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        frame_budget::addTitleBarPictures(book);
    }
    std::shared_ptr<BitmapData> beneath = frame_budget::bands(960, 640, 0x284858);
    std::shared_ptr<BitmapData> marquee = frame_budget::bands(459, 45, 0x402830);
};

struct TitleScreen : frame_budget::KitStack {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<title::TitleFrame> frame = std::make_shared<title::TitleFrame>(loop, kit);
    RenderTarget target {960, 640};
    Renderer renderer;

    TitleScreen()
    {
        stage->addChild(std::make_shared<Bitmap>(pictures.beneath));
        frame->build();
        frame->setValue(frame_budget::titleSummary());
        frame->setCountDown(title::countDownText(kPeriodMs, 0));
        // The picture the loader would bring.
        if (auto* background = dynamic_cast<Bitmap*>(frame->marquee->getChildAt(0)))
            background->setBitmapData(pictures.marquee);
        frame->marquee->setNumValue(
            "今晚八点服务器维护，届时请各位经理提前下线，感谢支持！", 1e9, 0, 0xFFCC00);
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    TitleScreen screen;
    double elapsed = 0;
    frame_budget::naiveRedraws(state, *screen.stage, screen.frame->txt_countDown.get(), [&] {
        elapsed = elapsed >= kPeriodMs ? 0 : elapsed + 1000;
        return title::countDownText(kPeriodMs, elapsed);
    });
}
BENCHMARK(BM_NaiveRedraw);

// The energy top-up count-down ticks a second, frame by frame.
void BM_CountDownFrame(benchmark::State& state)
{
    TitleScreen screen;
    screen.frame->marquee->stop();
    screen.draw();
    double elapsed = 0;
    frame_budget::changingFrames(state, screen, "countdown", [&] {
        elapsed = elapsed >= kPeriodMs ? 0 : elapsed + 1000;
        screen.frame->setCountDown(title::countDownText(kPeriodMs, elapsed));
    });
}
BENCHMARK(BM_CountDownFrame);

// The marquee steps on by a frame's time, frame by frame.
void BM_MarqueeFrame(benchmark::State& state)
{
    TitleScreen screen;
    frame_budget::changingFrames(state, screen, "marquee", [&] { screen.loop.runFor(kFrameMs); });
}
BENCHMARK(BM_MarqueeFrame);

// The floor of a marquee frame: the pixels it changes merely copied.
void BM_MarqueeFramePaste(benchmark::State& state)
{
    TitleScreen screen;
    frame_budget::changedPixelPastes(state, screen, 40, [&] { screen.loop.runFor(kFrameMs); });
}
BENCHMARK(BM_MarqueeFramePaste);

void BM_UnchangedFrame(benchmark::State& state)
{
    TitleScreen screen;
    screen.frame->marquee->stop();
    screen.draw();
    frame_budget::unchangedFrames(state, screen);
}
BENCHMARK(BM_UnchangedFrame);

void BM_WarmFullRedraw(benchmark::State& state)
{
    TitleScreen screen;
    screen.frame->marquee->stop();
    frame_budget::warmFullRedraws(state, screen);
}
BENCHMARK(BM_WarmFullRedraw);

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"count-down frame (typical)", "countdown", "< 1%"}, {"marquee frame", "marquee", "< 1%"},
            {"marquee frame's changed pixels merely copied (the floor)", "paste", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
