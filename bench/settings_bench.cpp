// The settings pop-up's frame budget: the real system page (the phone's
// four buttons, the title picture and the close button, their pictures made
// here) over a full-screen backdrop, as it stands on the pop-up layer.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where the sound button's label changes (a press of the
// switch, the typical frame), an unchanged frame, and the renderer's full
// redraw with warm caches. The ratios are printed after the runs.
#include "modules/phone/SheZhiFrames.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace platform::display;
using namespace platform::render;
using frame_budget::Clock;
using frame_budget::record;

namespace {

// A picture of soft bands in RGB, opaque.
void paint(BitmapData& picture, uint32_t rgb)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel32(x, y, 0xFF000000u | (rgb + uint32_t(y / 8) * 0x010101u));
}

struct Pictures {
    ui::testing::PictureBook book;
    std::shared_ptr<BitmapData> backdrop = BitmapData::create(960, 640, true, 0);
    Pictures()
    {
        fonts::useDefaultFonts();
        paint(*backdrop, 0x204830);
        paint(*book.add("shezhi_title_system", 160, 40, 0), 0x304060);
        for (const char* skin : {"btn1", "Vkclose"})
            for (const char* state : {"_up", "_over", "_down"})
                paint(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), 0x3060A0);
    }
};

struct SettingsScreen {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<phone::SheZhi_system_frame> page
        = std::make_shared<phone::SheZhi_system_frame>(true, true);
    RenderTarget target {960, 640};
    Renderer renderer;

    SettingsScreen()
    {
        auto backdrop = std::make_shared<Bitmap>(pictures.backdrop);
        stage->addChild(backdrop);
        page->setX((960 - phone::SheZhiPage::kWidth) / 2);
        page->setY((640 - phone::SheZhiPage::kHeight) / 2);
        stage->addChild(page);
        renderer.render(*stage, target);
    }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    SettingsScreen screen;
    frame_budget::NaiveScreen naive(*screen.stage, screen.page->btn_sound->_text.get());
    RenderTarget target(960, 640);
    bool on = true;
    const auto start = Clock::now();
    for (auto _ : state) {
        on = !on;
        naive.draw(target.surface(), on ? "关闭声音" : "开启声音");
    }
    record(state, "naive", start);
}
BENCHMARK(BM_NaiveRedraw);

// A press of the sound switch: its label turns, frame by frame.
void BM_SoundSwitchFrame(benchmark::State& state)
{
    SettingsScreen screen;
    bool on = true;
    const auto start = Clock::now();
    for (auto _ : state) {
        on = !on;
        screen.page->showSound(on);
        screen.draw();
    }
    record(state, "switch", start);
}
BENCHMARK(BM_SoundSwitchFrame);

void BM_UnchangedFrame(benchmark::State& state)
{
    SettingsScreen screen;
    const auto start = Clock::now();
    for (auto _ : state)
        screen.draw();
    record(state, "unchanged", start);
}
BENCHMARK(BM_UnchangedFrame);

void BM_WarmFullRedraw(benchmark::State& state)
{
    SettingsScreen screen;
    const auto start = Clock::now();
    for (auto _ : state) {
        screen.renderer.invalidateAll();
        screen.draw();
    }
    record(state, "full", start);
}
BENCHMARK(BM_WarmFullRedraw);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frame_budget::ratio("sound switch frame (typical)", "switch", "< 1%");
    frame_budget::ratio("unchanged frame", "unchanged", "none");
    frame_budget::ratio("warm full redraw", "full", "none");
    return 0;
}
