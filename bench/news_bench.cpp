// The news and mail family's frame budget on its busiest screen, the
// message centre's system tab, as the player sees it: the real NewsFrame
// with its backdrop, bottom bar, tab row and back button, the page's
// twenty rows (read marks, titles, kinds, times, answer buttons), and the
// title bar above it with its caption "消息".
//
// Nothing of the centre's own changes by itself: its rows change only when
// the player answers one, once per message. The figure that changes every
// second on this screen is the title bar's energy top-up count-down, so its
// tick is the typical frame. Beside it: one row marked read (its mark, its
// title's weight and colour and its answer buttons change), the read mark
// alone, the pointer over an answer button and off it again (the frame the
// player causes most, crossing the rows), an unchanged frame, and the
// renderer's full redraw with warm caches.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. The ratios are printed after
// the runs.
#include "modules/news/MessageCentre.h"
#include "platform/display/Fonts.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"
#include "TitleBar.h"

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
        frame_budget::addTitleBarPictures(book);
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
            for (const auto& [state, rgb] : frame_budget::kButtonStates)
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 104, 40, 0), rgb);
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

struct CentreScreen : frame_budget::KitStack {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<news::NewsFrame> frame = std::make_shared<news::NewsFrame>();
    frame_budget::TitleBar title {*this};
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
        title.frame->setCaption("消息");
        stage->addChild(title.frame);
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
    frame_budget::naiveRedraws(
        state, *screen.stage, &screen.title.countDown(), [&] { return screen.title.nextCountDown(); });
}
BENCHMARK(BM_NaiveRedraw);

// The typical frame: the title bar's count-down ticks a second.
void BM_CountDownFrame(benchmark::State& state)
{
    CentreScreen screen;
    frame_budget::changingFrames(state, screen, "countdown", [&] { screen.title.tick(); });
}
BENCHMARK(BM_CountDownFrame);

// The pointer over a row's "查看" and off it again.
void BM_HoverFrame(benchmark::State& state)
{
    CentreScreen screen;
    auto& button = *static_cast<news::XiTongElements&>(*screen.frame->xitong->rowAt(4)).btn_look;
    bool over = false;
    frame_budget::changingFrames(state, screen, "hover", [&] {
        MouseEvent event((over = !over) ? MouseEvent::MOUSE_OVER : MouseEvent::MOUSE_OUT);
        button.dispatchEvent(event);
    });
}
BENCHMARK(BM_HoverFrame);

void BM_RowMarkedRead(benchmark::State& state)
{
    CentreScreen screen;
    frame_budget::changingFrames(state, screen, "read", [&] { screen.toggle(); });
}
BENCHMARK(BM_RowMarkedRead);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<CentreScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"title count-down frame (typical)", "countdown", "< 1%"}, {"row marked read", "read", "none"},
            {"read mark alone", "mark", "none"}, {"button hover", "hover", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
