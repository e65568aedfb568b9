// The recruitment family's frame budget on its busiest screen, the signing
// market as the player sees it: the real SignFrame with its header of squad
// figures, the offer list with its rows in sight (heads, flags, names,
// scores, positions, clubs, attributes, prices and their buttons, one signed
// stamp) and the bottom bar with the free refreshes, the count-down and the
// buttons. The refresh count-down runs on the frame timer; one second less
// of it is the typical frame.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept (NaiveRedraw.h). Against it: the
// count-down frame, an unchanged frame, and the renderer's full redraw with
// warm caches. The ratios are printed after the runs.
#include "modules/signing/SignElements.h"
#include "modules/signing/SignFrame.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpLoader.h"
#include "platform/render/Renderer.h"
#include "shell/language/StringUtil.h"
#include "shell/root/ObjectPool.h"
#include "ui/components/testing/PictureBook.h"
#include "ui/kit/PictureKit.h"
#include "ui/timers/EnterFrameTimer.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace platform::display;
using namespace platform::render;
using frame_budget::Clock;
using frame_budget::paintBands;
using frame_budget::record;
using platform::Value;

namespace {

// Long enough that no count-down of a run reaches its end.
constexpr double kRefreshInMs = 900.0 * 3600 * 1000;

// The pictures the screen asks for, by name.
struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("SignBG", 926, 38, 0), 0x283848);
        paintBands(*book.add("SignElementsBG", 926, 126, 0), 0x304868);
        paintBands(*book.add("SignYQY", 96, 60, 0), 0xA03020);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("shang", 28, 24, 0), 0xC02020);
        for (int type = 1; type <= 4; ++type)
            paintBands(*book.add("p_Icon_" + std::to_string(type), 48, 48, 0), 0x2060A0);
        for (const char* name : {"huiseBg", "jinseBg", "lanseBg", "ziseBg", "lvseBg", "anjinBg", "redBg"})
            paintBands(*book.add(name, 85, 96, 0), 0x806040);
        for (const char* skin : {"fund", "yuanbao", "zhenrongUse", "btn5"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 120, 44, 0), 0x606060);
        head = BitmapData::create(85, 96, true, 0);
        paintBands(*head, 0x3060B0);
        flag = BitmapData::create(32, 24, true, 0);
        paintBands(*flag, 0xB03060);
    }
    std::shared_ptr<BitmapData> head;
    std::shared_ptr<BitmapData> flag;
};

std::vector<Value> offers()
{
    std::vector<Value> out;
    for (int i = 0; i < 8; ++i) {
        Value offer = Value::object();
        offer.set("playerId", 200002 + i * 7);
        offer.set("position", i % 14 + 1);
        offer.set("complexscore", 80.5 + i);
        offer.set("sponsor", i == 1 ? 1 : 0);
        out.push_back(offer);
    }
    return out;
}

struct Market {
    Pictures pictures;
    platform::FakeClock clock;
    platform::MainLoop loop {clock};
    platform::EventDispatcher frames;
    platform::net::HttpLoader http {loop};
    shell::ObjectPool pool;
    ui::PictureKit kit {loop, http, pool};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<signing::SignFrame> frame;
    RenderTarget target {960, 640};
    Renderer renderer;

    Market()
    {
        ui::EnterFrameTimer::init(frames, clock);
        frame = std::make_shared<signing::SignFrame>(kit);
        frame->creat();
        stage->addChild(frame);
        frame->newList();
        frame->showOffers(offers());
        frame->setValue({2, 5, 6, 3, 25});
        frame->txt_free->setText("今天可免费刷新球员的次数为3");
        // The pictures the loader would bring.
        for (auto* row : frame->rows()) {
            row->head->setBitmapData(pictures.head);
            row->flag->setBitmapData(pictures.flag);
        }
        frame->upTime(kRefreshInMs);
        renderer.render(*stage, target);
    }
    ~Market() { ui::EnterFrameTimer::shutdown(); }
    Market(const Market&) = delete;
    Market& operator=(const Market&) = delete;

    // One second on: the frame tick steps the count-down.
    void tick()
    {
        clock.advance(1000);
        platform::Event frame(platform::Event::ENTER_FRAME);
        frames.dispatchEvent(frame);
    }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    Market screen;
    frame_budget::NaiveScreen naive(*screen.stage, screen.frame->txt_time.get());
    RenderTarget target(960, 640);
    double left = kRefreshInMs;
    const auto start = Clock::now();
    for (auto _ : state)
        naive.draw(target.surface(), shell::StringUtil::formatTimeToHour(left -= 1000));
    record(state, "naive", start);
}
BENCHMARK(BM_NaiveRedraw);

// The typical frame: the refresh count-down one second less.
void BM_CountDownFrame(benchmark::State& state)
{
    Market screen;
    const auto start = Clock::now();
    for (auto _ : state) {
        screen.tick();
        screen.draw();
    }
    record(state, "countdown", start);
}
BENCHMARK(BM_CountDownFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<Market>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"count-down frame (typical)", "countdown", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
