// The title bar's frame budget: the real TitleFrame (its background, level
// digits, power strip, bars, buttons and every figure of a club summary)
// over the screen beneath it, with the announcement marquee running below
// it (a Chinese line at 18 px scrolling across its 400 x 45 window).
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where the energy top-up count-down ticks (the typical
// frame), a frame where the marquee steps on (a frame's worth of its 10 ms
// steps at 30 frames a second), an unchanged frame, and the renderer's full
// redraw with warm caches. The ratios are printed after the runs.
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
        paintBands(*book.add("titleBG", 960, 80, 0), 0x203040);
        paintBands(*book.add("lv", 25 * 19, 27, 0), 0x806020);
        for (int digit = 0; digit <= 9; ++digit)
            paintBands(*book.add("lv" + std::to_string(digit), 14 * 19, 28, 0), 0x907030);
        paintBands(*book.add("zonghe", 98 * 12, 41, 0), 0x305070);
        for (const char* name : {"EXP_0", "EXP_2", "NL_0", "NL_1"})
            paintBands(*book.add(name, 8, 12, 0), 0x40A040);
        paintBands(*book.add("EXP_1", 8, 12, 0), 0x40A040);
        paintBands(*book.add("TitleVIP", 42, 22, 0), 0xA08020);
        for (const char* state : {"_up", "_over", "_down"}) {
            paintBands(*book.add(std::string("btnSkin_chongzhi") + state, 120, 44, 0), 0xA04030);
            paintBands(*book.add(std::string("btnSkin_NLadd") + state, 28, 28, 0), 0x40A060);
        }
    }
    std::shared_ptr<BitmapData> beneath = frame_budget::bands(960, 640, 0x284858);
    std::shared_ptr<BitmapData> marquee = frame_budget::bands(459, 45, 0x402830);
};

title::TitleSummary summary()
{
    title::TitleSummary s;
    s.teamName = "雷霆足球俱乐部";
    s.level = 37;
    s.expText = "12850";
    s.expmaxText = "30000";
    s.exp = 12850;
    s.expmax = 30000;
    s.coin = "8,888";
    s.gold = 8888;
    s.bindCoin = "1200";
    s.coin2 = "1,234,567";
    s.fund = 1234567;
    s.coin3Text = "620";
    s.coin3 = 620;
    s.coin3max = 1000;
    s.comprehensivepower = "5321";
    s.power = 5321;
    s.vip = 3;
    return s;
}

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
        frame->setValue(summary());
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
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
