// The rewards family's frame budget on its busiest screen, the liveness
// pop-up over the main screen's backdrop, as the player sees it: the real
// LivenessFrame with its eight task rows, four chests, the points bar and
// text, the banner and the buttons.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where a claim's answer turns one chest from claimable
// to claimed (the typical frame), a frame of the banner's cross-fade (one
// page's opacity moves), an unchanged frame, and the renderer's full
// redraw with warm caches. The ratios are printed after the runs.
#include "modules/rewards/LivenessFrame.h"
#include "platform/core/TweenEngine.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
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

struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("mainInterFaceBG", 960, 640, 0), 0x203040);
        paintBands(*book.add("Liveness_wenzi", 160, 30, 0), 0x806040);
        for (const char* chest : {"Liveness_Icon0", "Liveness_Icon1", "Liveness_Icon2"})
            paintBands(*book.add(chest, 96, 63, 0), 0x907050);
        for (const char* piece : {"Liveness_expA", "Liveness_expB", "Liveness_expC"})
            paintBands(*book.add(piece, 8, 17, 0), 0x40C060);
        paintBands(*book.add("Liveness_ItemsA", 424, 30, 0), 0x506070);
        paintBands(*book.add("Liveness_ItemsB", 424, 30, 0), 0x607080);
        for (const char* go :
            {"Liveness_go_up", "Liveness_go_down", "Liveness_page_up", "Liveness_page_down"})
            paintBands(*book.add(go, 65, 36, 0), 0x408040);
        paintBands(*book.add("Liveness_OK", 53, 29, 0), 0xC08040);
        paintBands(*book.add("livenessNews0", 226, 329, 0), 0x305070);
        paintBands(*book.add("livenessNews1", 226, 329, 0), 0x703050);
        for (const char* skin : {"TABbtn", "Vkclose"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 139, 38, 0), 0x606060);
    }
    std::shared_ptr<BitmapData> logo = frame_budget::bands(29, 29, 0x2050A0);
};

struct LivenessScreen : frame_budget::KitStack {
    Pictures pictures;
    platform::TweenEngine tweens {loop};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<rewards::LivenessFrame> frame
        = std::make_shared<rewards::LivenessFrame>(kit, tweens, loop);
    rewards::LivenessState state;
    RenderTarget target {960, 640};
    Renderer renderer;

    LivenessScreen()
    {
        auto backdrop = std::make_shared<Bitmap>(ui::Toolkit::picture("mainInterFaceBG"));
        stage->addChild(backdrop);
        state.result = rewards::LivenessResult::Shown;
        for (int i = 1; i <= 4; ++i)
            state.gifts.push_back({std::to_string(i), i == 1});
        state.currentActivity = 55;
        state.maxActivity = 100;
        const int done[] = {5, 5, 1, 3, 5, 12, 4, 5};
        for (int id = 1; id <= 8; ++id)
            state.tasks.push_back({std::to_string(id), done[id - 1]});
        frame->showTasks(state.tasks);
        frame->setValue(state);
        for (const auto& row : frame->fix->listElementArr)
            static_cast<rewards::LivenessElements&>(*row).bmp_logo->setBitmapData(pictures.logo);
        frame->setX((960 - rewards::LivenessFrame::kWidth) / 2);
        frame->setY((640 - rewards::LivenessFrame::kHeight) / 2);
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    LivenessScreen screen;
    bool up = false;
    frame_budget::naiveRedraws(
        state, *screen.stage, screen.frame->txt_exp.get(), [&] { return (up = !up) ? "55/100" : "56/100"; });
}
BENCHMARK(BM_NaiveRedraw);

// A claim's answer: the second chest turns claimed and back, frame by frame.
void BM_ClaimFrame(benchmark::State& state)
{
    LivenessScreen screen;
    std::vector<rewards::GiftEntry> claimed = screen.state.gifts;
    claimed[1].receive = true;
    bool up = false;
    frame_budget::changingFrames(state, screen, "claim", [&] {
        screen.frame->statcIcon((up = !up) ? claimed : screen.state.gifts, screen.state.currentActivity);
    });
}
BENCHMARK(BM_ClaimFrame);

// The banner's cross-fade: the page on show moves its opacity each frame.
void BM_BannerFadeFrame(benchmark::State& state)
{
    LivenessScreen screen;
    auto& page = *screen.frame->LED->bmpArr()[0];
    bool up = false;
    frame_budget::changingFrames(state, screen, "banner", [&] { page.setAlpha((up = !up) ? 0.98 : 0.96); });
}
BENCHMARK(BM_BannerFadeFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<LivenessScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"claim frame (typical)", "claim", "< 1%"}, {"banner fade frame", "banner", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
