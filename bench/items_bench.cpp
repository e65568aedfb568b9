// The warehouse's frame budget: the real CangKuFrame with its first tab
// shown, four cards in sight (their pictures made here: the card backdrop,
// the item pictures, the digits, the button skins), the tab row and the
// bottom bar with the page text and buttons. One card's item expires, so its
// time line counts down on the frame timer; that is the typical frame, one
// second of the clock and one frame tick a frame.
//
// The yardstick is the naive redraw: the same screen in sight drawn straight
// with cairo and pango every frame, nothing kept (NaiveRedraw.h). Against
// it: the typical frame, a frame where all four cards count down, an
// unchanged frame, and the renderer's full redraw with warm caches. The
// ratios are printed after the runs.
#include "modules/items/StorageElements.h"
#include "modules/items/StorageFrame.h"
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
using platform::Value;

namespace {

// Long enough that no count-down of a run reaches its end.
constexpr double kExpiresInMs = 900.0 * 3600 * 1000;

// Four entries of the first tab: energy packs and a buff card; EXPIRING of
// them run out.
Value page(int expiring)
{
    const int items[] = {100035, 100036, 100007, 100001};
    Value entries = Value::array();
    for (int i = 0; i < 4; ++i) {
        Value entry = Value::object();
        entry.set("itemUUid", "u" + std::to_string(i));
        entry.set("baseId", items[i]);
        entry.set("itemNumber", 3 + i * 4);
        entry.set("fenLeiType", 1);
        entry.set("reachTime", i < expiring ? std::to_string(kExpiresInMs - i * 7000.0) : "0");
        entries.push(entry);
    }
    return entries;
}

// The pictures the screen asks for, by name.
struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("StorageItemBG", 447, 159, 0), 0x304868);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("tab_Line", 960, 4, 0), 0xA08040);
        for (int digit = 0; digit <= 9; ++digit)
            paintBands(*book.add("numA_" + std::to_string(digit), 23, 27, 0), 0xC0A030);
        for (const char* skin : {"btn1", "btn5", "zhenrongUse", "prev", "next"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), 0x606060);
        for (const char* state : {"_up", "_selected"})
            paintBands(*book.add(std::string("tabBtn_tab1") + state, 132, 36, 0), 0x405070);
    }
    std::shared_ptr<BitmapData> icon = frame_budget::bands(111, 111, 0x3060B0);
};

struct Warehouse : frame_budget::KitStack {
    Pictures pictures;
    frame_budget::FrameTimer timer {clock};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<items::CangKuFrame> frame;
    RenderTarget target {960, 640};
    Renderer renderer;

    explicit Warehouse(int expiring)
    {
        frame = std::make_shared<items::CangKuFrame>(kit, clock);
        stage->addChild(frame);
        frame->navigator->setSelected(frame->tab(1));
        frame->page->setValue(1, 1);
        frame->page->fix->setDataProvider(page(expiring));
        // The pictures the loader would bring.
        for (auto* card : frame->page->cards())
            card->icon->setBitmapData(pictures.icon);
        renderer.render(*stage, target);
    }
    TextField& time(int card) { return *frame->page->cards()[size_t(card)]->txt_time; }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    Warehouse screen(1);
    double left = kExpiresInMs;
    frame_budget::naiveRedraws(state, *screen.stage, &screen.time(0),
        [&] { return shell::StringUtil::formatTimeToHour(left -= 1000); });
}
BENCHMARK(BM_NaiveRedraw);

// A second passes with EXPIRING cards counting down, kept as NAME.
void countDownFrames(benchmark::State& state, int expiring, const char* name)
{
    Warehouse screen(expiring);
    frame_budget::changingFrames(state, screen, name, [&] { screen.timer.tick(); });
}

// The typical frame: one card's time line one second less.
void BM_CountDownFrame(benchmark::State& state)
{
    countDownFrames(state, 1, "countdown");
}
BENCHMARK(BM_CountDownFrame);

// A page of four expiring items: four time lines change each frame.
void BM_FourCountDownsFrame(benchmark::State& state)
{
    countDownFrames(state, 4, "four");
}
BENCHMARK(BM_FourCountDownsFrame);

void BM_UnchangedFrame(benchmark::State& state)
{
    Warehouse screen(0);
    frame_budget::unchangedFrames(state, screen);
}
BENCHMARK(BM_UnchangedFrame);

void BM_WarmFullRedraw(benchmark::State& state)
{
    Warehouse screen(1);
    frame_budget::warmFullRedraws(state, screen);
}
BENCHMARK(BM_WarmFullRedraw);

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"count-down frame (typical)", "countdown", "< 1%"}, {"four count-downs frame", "four", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
