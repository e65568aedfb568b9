// The settings pop-up's frame budget: the real system page (the phone's
// four buttons, the title picture and the close button, their pictures made
// here) as it stands on the pop-up layer over the main screen: a
// full-screen backdrop, the title bar above it with its energy top-up
// count-down, and the pop-up manager's veil between them and the page.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where the title bar's count-down ticks a second (what
// changes by itself while the pop-up is open, the typical frame), the
// frame where the sound button's label changes (a press of the switch), an
// unchanged frame, and the renderer's full redraw with warm caches. The
// ratios are printed after the runs.
#include "modules/phone/SheZhiFrames.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"
#include "TitleBar.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace platform::display;
using namespace platform::render;
using frame_budget::paintBands;

namespace {

struct Pictures {
    ui::testing::PictureBook book;
    std::shared_ptr<BitmapData> backdrop = frame_budget::bands(960, 640, 0x204830, 8);
    Pictures()
    {
        fonts::useDefaultFonts();
        frame_budget::addTitleBarPictures(book);
        paintBands(*book.add("shezhi_title_system", 160, 40, 0), 0x304060, 8);
        for (const char* skin : {"btn1", "Vkclose"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), 0x3060A0, 8);
    }
};

struct SettingsScreen : frame_budget::KitStack {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    frame_budget::TitleBar title {*this};
    std::shared_ptr<phone::SheZhi_system_frame> page
        = std::make_shared<phone::SheZhi_system_frame>(true, true);
    RenderTarget target {960, 640};
    Renderer renderer;

    SettingsScreen()
    {
        auto backdrop = std::make_shared<Bitmap>(pictures.backdrop);
        stage->addChild(backdrop);
        stage->addChild(title.frame);
        // The pop-up manager's veil under a modal pop-up.
        auto veil = std::make_shared<Shape>();
        veil->graphics().beginFill(0x000000, 0.01);
        veil->graphics().drawRect(0, 0, 960, 640);
        veil->graphics().endFill();
        stage->addChild(veil);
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
    bool on = true;
    frame_budget::naiveRedraws(state, *screen.stage, screen.page->btn_sound->_text.get(),
        [&] { return (on = !on) ? "关闭声音" : "开启声音"; });
}
BENCHMARK(BM_NaiveRedraw);

// The typical frame: the title bar's count-down ticks a second under the pop-up.
void BM_CountDownFrame(benchmark::State& state)
{
    SettingsScreen screen;
    frame_budget::changingFrames(state, screen, "countdown", [&] { screen.title.tick(); });
}
BENCHMARK(BM_CountDownFrame);

// A press of the sound switch: its label turns, frame by frame.
void BM_SoundSwitchFrame(benchmark::State& state)
{
    SettingsScreen screen;
    bool on = true;
    frame_budget::changingFrames(state, screen, "switch", [&] { screen.page->showSound(on = !on); });
}
BENCHMARK(BM_SoundSwitchFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<SettingsScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"title count-down frame (typical)", "countdown", "< 1%"}, {"sound switch frame", "switch", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
