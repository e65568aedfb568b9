// The news and mail family's frame budget on its busiest screen, the
// message centre's system tab, as the player sees it: the real NewsFrame
// with its backdrop, bottom bar, tab row and back button, and the page's
// twenty rows (read marks, titles, kinds, times, answer buttons).
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where one row is marked read (its mark, its title's
// weight and colour and its answer buttons change: the typical frame), the
// read mark alone, an unchanged frame, and the renderer's full redraw with
// warm caches. The ratios are printed after the runs.
#include "modules/news/MessageCentre.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "ui/components/ScreenParts.h"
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

// The pictures the screen asks for, by name.
struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("TongYongBg", 960, 640, 0), 0x283848);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("NewsBisaiBG", 902, 436, 0), 0xD8D0C0);
        paintBands(*book.add("NewsXitongBG", 902, 436, 0), 0xD0D8C0);
        paintBands(*book.add("NewsElementsBG", 889, 2, 0), 0x808080);
        paintBands(*book.add("newsWeiDu", 32, 28, 0), 0xC04040);
        paintBands(*book.add("newsYiDu", 32, 28, 0), 0x40A040);
        for (const char* state : {"_up", "_selected"})
            paintBands(*book.add(std::string("tabBtn_tab1") + state, 132, 36, 0), 0x406080);
        for (const char* skin : {"btn7", "btn5"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 104, 40, 0), 0x606060);
    }
};

Value message(int i)
{
    Value out = Value::object();
    out.set("messageType", i % 3 == 0 ? 3 : 2);
    out.set("messageUUid", "s-" + std::to_string(i));
    out.set("messageTitle", "第" + std::to_string(i) + "条消息：元旦活动开启");
    out.set("createTime", "2026-12-31 09:" + std::to_string(10 + i));
    out.set("read", i % 2 == 0);
    return out;
}

struct CentreScreen {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<news::NewsFrame> frame = std::make_shared<news::NewsFrame>();
    RenderTarget target {960, 640};
    Renderer renderer;
    Value rows = Value::array();
    bool read = false;

    CentreScreen()
    {
        for (int i = 0; i < news::MessagePage::kRows; ++i)
            rows.push(message(i));
        stage->addChild(frame);
        frame->tabs->setSelected(frame->XiTongTab);
        frame->xitong->newList();
        frame->xitong->showRows(rows);
        renderer.render(*stage, target);
    }
    news::XiTongElements& changing() { return static_cast<news::XiTongElements&>(*frame->xitong->rowAt(3)); }
    // The row marked read, or filled again as the next list would.
    void toggle()
    {
        read = !read;
        if (read)
            changing().setState();
        else
            changing().setValue(rows[3]);
    }
    void draw() { renderer.render(*stage, target); }
};

// The read mark alone turning, the one picture of the change.
void BM_ReadMarkAlone(benchmark::State& state)
{
    CentreScreen screen;
    bool read = false;
    frame_budget::changingFrames(state, screen, "mark", [&] {
        read = !read;
        ui::showPicture(*screen.changing().mark, read ? "newsYiDu" : "newsWeiDu");
    });
}
BENCHMARK(BM_ReadMarkAlone);

void BM_NaiveRedraw(benchmark::State& state)
{
    CentreScreen screen;
    frame_budget::NaiveScreen naive(*screen.stage, screen.changing().txt_title.get());
    RenderTarget target(960, 640);
    bool flip = false;
    const auto start = frame_budget::Clock::now();
    for (auto _ : state)
        naive.draw(target.surface(), (flip = !flip) ? "第3条消息：元旦活动开启" : "第3条消息");
    frame_budget::record(state, "naive", start);
}
BENCHMARK(BM_NaiveRedraw);

void BM_RowMarkedRead(benchmark::State& state)
{
    CentreScreen screen;
    frame_budget::changingFrames(state, screen, "read", [&] { screen.toggle(); });
}
BENCHMARK(BM_RowMarkedRead);

void BM_UnchangedFrame(benchmark::State& state)
{
    CentreScreen screen;
    frame_budget::unchangedFrames(state, screen);
}
BENCHMARK(BM_UnchangedFrame);

void BM_WarmFullRedraw(benchmark::State& state)
{
    CentreScreen screen;
    frame_budget::warmFullRedraws(state, screen);
}
BENCHMARK(BM_WarmFullRedraw);

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"row marked read (typical)", "read", "< 1%"}, {"read mark alone", "mark", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
