// The friends family's frame budget, on its busiest screen: the friend
// drawer open beside the main screen, six friends on page 2 of four, under
// the title bar.
//
// The drawer has no clock of its own, and its page number changes only when
// the player turns a page. The figure that changes every second while it is
// open is the title bar's energy top-up count-down, so its tick is the
// typical frame. Beside it: the page number alone changing between 2 and 3
// (both arrows on, the rows as they are), a real turn of the page (the
// number and the six rows refilled), and a frame of the slide (the whole
// open panel 20 px further, the one animation of the family).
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
#include "TitleBar.h"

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
        frame_budget::addTitleBarPictures(book);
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
            for (const auto& [state, rgb] : frame_budget::kButtonStates)
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), rgb);
    }
    ui::BitmapDataRef backdrop;
};

struct Drawer : frame_budget::KitStack {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<friends::FriendFrame> frame;
    frame_budget::TitleBar title {*this};
    platform::Value rows = platform::Value::array();
    RenderTarget target {960, 640};
    Renderer renderer;
    int page = 2;

    Drawer()
    {
        auto backdrop = std::make_shared<Bitmap>();
        backdrop->setBitmapData(pictures.backdrop);
        stage->addChild(backdrop);
        frame = std::make_shared<friends::FriendFrame>(nullptr);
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
        stage->addChild(title.frame);
        renderer.render(*stage, target);
    }
    TextField& pageText() { return *frame->filp->pageText(); }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    Drawer screen;
    frame_budget::naiveRedraws(
        state, *screen.stage, &screen.title.countDown(), [&] { return screen.title.nextCountDown(); });
}
BENCHMARK(BM_NaiveRedraw);

// The typical frame: the title bar's count-down ticks a second.
void BM_CountDownFrame(benchmark::State& state)
{
    Drawer screen;
    frame_budget::changingFrames(state, screen, "countdown", [&] { screen.title.tick(); });
}
BENCHMARK(BM_CountDownFrame);

// The page number alone changes.
void BM_PageFigureFrame(benchmark::State& state)
{
    Drawer screen;
    frame_budget::changingFrames(state, screen, "figure", [&] {
        screen.page = 5 - screen.page;
        screen.frame->filp->setCurrentCount(screen.page);
    });
}
BENCHMARK(BM_PageFigureFrame);

// A turn of the page: the number and the six rows, between pages 2 and 3.
void BM_PageTurnFrame(benchmark::State& state)
{
    Drawer screen;
    frame_budget::changingFrames(state, screen, "turn", [&] {
        screen.page = 5 - screen.page;
        screen.frame->showPage(screen.rows, screen.page);
    });
}
BENCHMARK(BM_PageTurnFrame);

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

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<Drawer>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"title count-down frame (typical)", "countdown", "< 1%"}, {"page figure frame", "figure", "none"},
            {"page turn frame", "turn", "none"}, {"slide frame", "slide", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
