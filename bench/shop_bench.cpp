// The sponsors screen's frame budget: the real SponsorFrame with its ten
// rows (three in sight: one counting down to its next fee, one ready, one
// not signed), the bottom bar with the price, back, "强制领取" and "一键领取",
// their pictures made here. The waiting row's count-down ticks on the frame
// timer; that is the typical frame, one second of the clock and one frame
// tick a frame.
//
// The yardstick is the naive redraw: the same screen in sight drawn straight
// with cairo and pango every frame, nothing kept (NaiveRedraw.h). Against
// it: the typical frame, an unchanged frame and the renderer's full redraw
// with warm caches. The ratios are printed after the runs.
#include "data/ClientData.h"
#include "modules/shop/SponsorFrame.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "shell/language/StringUtil.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace platform::display;
using namespace platform::render;
using frame_budget::paintBands;

namespace {

// Long enough that no count-down of a run reaches its end.
constexpr double kWaitMs = 900.0 * 3600 * 1000;

// The pictures the screen asks for, by name.
struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("LockItemBmp", 860, 140, 0), 0x303848);
        paintBands(*book.add("UnlockItemBmp", 860, 140, 0), 0x304868);
        paintBands(*book.add("SponsorFalseBmp", 860, 140, 0), 0x202020);
        paintBands(*book.add("GetSalaryFalseBmp", 200, 40, 0), 0x605030);
        paintBands(*book.add("LockBmp", 32, 32, 0), 0xA0A0A0);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        for (const char* skin : {"btn5", "zhenrongUse", "lingquzanzhufei", "qianyue"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 120, 44, 0), 0x606060);
    }
    std::shared_ptr<BitmapData> icon = frame_budget::bands(80, 80, 0x3060B0);
};

struct Sponsors : frame_budget::KitStack {
    Pictures pictures;
    frame_budget::FrameTimer timer {clock};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::vector<shop::SponderVO> states;
    std::shared_ptr<shop::SponsorFrame> frame;
    RenderTarget target {960, 640};
    Renderer renderer;

    // WAITING: whether the first row counts down (else it is ready).
    explicit Sponsors(bool waiting)
    {
        for (const data::Sponsor& sponsor : data::ClientData::shared().getSponsorList()) {
            shop::SponderVO state;
            state.sponderData = &sponsor;
            state.lock = true;
            states.push_back(state);
        }
        states[0] = {states[0].sponderData, false, false, !waiting, 7, 10, waiting ? kWaitMs : 0};
        states[1] = {states[1].sponderData, false, false, true, 4, 10, 0};
        states[2].canQianYue = true;
        frame = std::make_shared<shop::SponsorFrame>(kit, states.size());
        frame->stateAt
            = [this](int i) { return i >= 0 && size_t(i) < states.size() ? &states[size_t(i)] : nullptr; };
        stage->addChild(frame);
        frame->drawRows();
        frame->txt_jinbi->setText("本次强制领取消耗20金币");
        // The pictures the loader would bring.
        for (auto* row : frame->rows())
            row->icon->setBitmapData(pictures.icon);
        renderer.render(*stage, target);
    }
    TextField& time() { return *frame->rows()[0]->txt_time; }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    Sponsors screen(true);
    double left = kWaitMs;
    frame_budget::naiveRedraws(state, *screen.stage, &screen.time(),
        [&] { return shell::StringUtil::formatTimeToHour(left -= 1000); });
}
BENCHMARK(BM_NaiveRedraw);

// The typical frame: the waiting row's count-down one second less.
void BM_CountDownFrame(benchmark::State& state)
{
    Sponsors screen(true);
    frame_budget::changingFrames(state, screen, "countdown", [&] { screen.timer.tick(); });
}
BENCHMARK(BM_CountDownFrame);

void BM_UnchangedFrame(benchmark::State& state)
{
    Sponsors screen(false);
    frame_budget::unchangedFrames(state, screen);
}
BENCHMARK(BM_UnchangedFrame);

void BM_WarmFullRedraw(benchmark::State& state)
{
    Sponsors screen(true);
    frame_budget::warmFullRedraws(state, screen);
}
BENCHMARK(BM_WarmFullRedraw);

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"count-down frame (typical)", "countdown", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
