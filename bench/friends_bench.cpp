// The friends family's frame budget, on its busiest screen: the friend
// drawer open beside the main screen, six friends on page 2 of four.
// The drawer has no clock of its own; its one changing figure is the page
// bar's page number, and that is the typical frame measured (the number
// alone changing between 2 and 3, both arrows on, the rows as they are). The slide is measured beside it:
// the whole open panel 20 px further, the one animation of the family.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept (NaiveRedraw.h). The ratios are
// printed after the runs.
#include "modules/friends/FriendFrame.h"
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

struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        backdrop = book.add("TongYongBg", 960, 640, 0);
        frame_budget::paintBackdrop(*backdrop);
        paintBands(*book.add("FriendBg", 265, 570, 0), 0x304060);
        paintBands(*book.add("FriendSelect", 240, 66, 0), 0xC0C8D0);
        paintBands(*book.add("PaiMingBg", 32, 32, 0), 0xD08020);
        paintBands(*book.add("closeFriend", 48, 48, 0), 0x2060A0);
        paintBands(*book.add("StoragePage", 110, 36, 0), 0x203040);
        for (const char* name : {"btnSkin_haoyouZuo_up", "btnSkin_haoyouZuo_down", "btnSkin_haoyouYou_up",
                 "btnSkin_haoyouYou_down"})
            paintBands(*book.add(name, 116, 40, 0), 0x406080);
        for (const char* skin : {"btn1", "btn2", "prev", "next"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), 0x606060);
    }
    ui::BitmapDataRef backdrop;
};

struct Drawer {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<friends::FriendFrame> frame;
    RenderTarget target {960, 640};
    Renderer renderer;
    int page = 2;

    Drawer()
    {
        auto backdrop = std::make_shared<Bitmap>();
        backdrop->setBitmapData(pictures.backdrop);
        stage->addChild(backdrop);
        frame = std::make_shared<friends::FriendFrame>(nullptr);
        platform::Value rows = platform::Value::array();
        for (int i = 0; i < 24; ++i) {
            platform::Value row = platform::Value::object();
            row.set("friendId", i);
            row.set("friendName", "好友" + std::to_string(i + 1));
            row.set("friendLevel", 10 + i);
            row.set("vipLevel", 0);
            rows.push(row);
        }
        frame->showPage(rows, 2);
        frame->pressSort(true);
        frame->showTab(true, friends::Mode::Main);
        frame->setX(friends::FriendFrame::kOpenX);
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    TextField& pageText() { return *frame->filp->pageText(); }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    Drawer screen;
    int page = 2;
    frame_budget::naiveRedraws(
        state, *screen.stage, &screen.pageText(), [&] { return std::to_string(page = 5 - page) + " / 4"; });
}
BENCHMARK(BM_NaiveRedraw);

// The typical frame: the page number alone changes.
void BM_PageFigureFrame(benchmark::State& state)
{
    Drawer screen;
    frame_budget::changingFrames(state, screen, "figure", [&] {
        screen.page = 5 - screen.page;
        screen.frame->filp->setCurrentCount(screen.page);
    });
}
BENCHMARK(BM_PageFigureFrame);

// A frame of the slide: the open panel 20 px further.
void BM_SlideFrame(benchmark::State& state)
{
    Drawer screen;
    bool out = false;
    frame_budget::changingFrames(state, screen, "slide", [&] {
        out = !out;
        screen.frame->setX(friends::FriendFrame::kOpenX + (out ? 20 : 0));
    });
}
BENCHMARK(BM_SlideFrame);

void BM_UnchangedFrame(benchmark::State& state)
{
    Drawer screen;
    frame_budget::unchangedFrames(state, screen);
}
BENCHMARK(BM_UnchangedFrame);

void BM_WarmFullRedraw(benchmark::State& state)
{
    Drawer screen;
    frame_budget::warmFullRedraws(state, screen);
}
BENCHMARK(BM_WarmFullRedraw);

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"page figure frame (typical)", "figure", "< 1%"}, {"slide frame", "slide", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
