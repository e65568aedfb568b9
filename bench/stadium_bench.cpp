// The stadium's frame budget: the real StadiumFrame with its ten building
// cells (their pictures made here, as the loader would bring them), the
// ground, the foreground strip and the menu bar. Six slots are built: five
// are ready with their collect arrows up, one counts down to its income on
// the frame timer; that is the typical frame, one second of the clock and
// one frame tick a frame. The other four are empty plots.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept (NaiveRedraw.h). Against it:
// the typical frame, an unchanged frame, and the renderer's full redraw with
// warm caches. The ratios are printed after the runs.
#include "data/ClientData.h"
#include "modules/stadium/StadiumFrame.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "shell/language/StringUtil.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform::display;
using namespace platform::render;
using frame_budget::paintBands;

namespace {

// Long enough that no count-down of a run reaches its end.
constexpr int32_t kWaitSeconds = 900 * 3600;
constexpr int kCountingSlot = 3;

// The pictures the screen asks for, by name.
struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("StadiumBG", 960, 640, 0), 0x3A6A3A);
        paintBands(*book.add("stadiumMaskBitmap", 960, 80, 0), 0x2A4A2A);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("coolDownBG", 130, 44, 0), 0x202840);
        for (const char* arrow :
            {"getRight", "getRightDown", "getLeft", "getLeftDown", "getLeftUp", "getRightUp", "getUp"})
            paintBands(*book.add(arrow, 56, 56, 0), 0xD0A020);
        for (const char* skin : {"btn5", "zhenrongUse"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), 0x606060);
        // A building: opaque in its middle, clear around it, as a loose picture is.
        building = BitmapData::create(200, 200, true, 0);
        for (int y = 40; y < 180; ++y)
            for (int x = 30; x < 170; ++x)
                building->setPixel32(x, y, 0xFF000000u | (0x805030 + uint32_t(y / 8) * 0x010101u));
    }
    std::shared_ptr<BitmapData> building;
};

struct Ground {
    Pictures pictures;
    platform::FakeClock clock;
    frame_budget::FrameTimer timer {clock};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<stadium::StadiumFrame> frame;
    RenderTarget target {960, 640};
    Renderer renderer;

    Ground()
    {
        frame = std::make_shared<stadium::StadiumFrame>(nullptr);
        std::vector<std::shared_ptr<stadium::BuildVO>> list;
        for (int slot = 1; slot <= 10; ++slot) {
            const int level = slot <= 6 ? 2 : 0;
            auto vo = std::make_shared<stadium::BuildVO>();
            vo->facilityId = std::to_string(slot * 100000 + level);
            vo->building = data::ClientData::shared().getBuildingByID(vo->facilityId);
            vo->openStatus = level > 0;
            vo->getReward = level > 0 && slot != kCountingSlot;
            vo->overTime = slot == kCountingSlot ? kWaitSeconds : 0;
            vo->isMe = true;
            list.push_back(vo);
        }
        frame->update(list);
        for (auto& cell : frame->buildingList)
            cell->img->setBitmapData(pictures.building);
        frame->downBar->layout(true, true);
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    TextField& time() { return *frame->buildingList[kCountingSlot - 1]->countDownText; }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    Ground screen;
    double left = double(kWaitSeconds) * 1000;
    frame_budget::naiveRedraws(state, *screen.stage, &screen.time(),
        [&] { return shell::StringUtil::formatTimeToHour(left -= 1000); });
}
BENCHMARK(BM_NaiveRedraw);

// The typical frame: one building's count-down one second less.
void BM_CountDownFrame(benchmark::State& state)
{
    Ground screen;
    frame_budget::changingFrames(state, screen, "countdown", [&] { screen.timer.tick(); });
}
BENCHMARK(BM_CountDownFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<Ground>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"count-down frame (typical)", "countdown", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
