// The rankings' frame budget on the board the player sees first: the real
// PaiHangBangFrame with its tab row, the world board's header, top-three
// backdrop, ten rows with their medals, the page bar between the first-page
// and last-page buttons, the own club's line, the footer and the bottom bar.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where the own club's prestige changes (one figure, the
// typical frame), an unchanged frame, and the renderer's full redraw with
// warm caches. The ratios are printed after the runs.
#include "modules/rankings/RankingsFrame.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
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
        paintBands(*book.add("MatchIngFrameBg", 960, 640, 0), 0x204830);
        paintBands(*book.add("paihangbangBg", 912, 392, 0), 0x304858);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("StoragePage", 132, 36, 0), 0x202020);
        paintBands(*book.add("FristSeTh", 912, 78, 0), 0x605030);
        for (const char* header : {"title1", "title2", "title3", "title4", "title5"})
            paintBands(*book.add(header, 912, 28, 0), 0x283850);
        for (const char* medal : {"diyi", "dier", "disan"})
            paintBands(*book.add(medal, 24, 24, 0), 0xC0A040);
        for (const char* tab : {"tabBtn_tab1_up", "tabBtn_tab1_selected"})
            paintBands(*book.add(tab, 132, 40, 0), 0x607080);
        for (const char* skin : {"btn5", "shouYe", "weiYe", "prev", "next"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 120, 44, 0), 0x606060);
    }
};

struct BoardScreen {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<rankings::PaiHangBangFrame> frame = std::make_shared<rankings::PaiHangBangFrame>();
    RenderTarget target {960, 640};
    Renderer renderer;

    BoardScreen()
    {
        frame->nav->setSelected(frame->tabs[0]);
        rankings::RankPage page;
        page.shown = true;
        page.rows = platform::Value::array();
        for (int i = 0; i < rankings::kRows; ++i) {
            platform::Value row = platform::Value::object();
            row.set("pos", i + 1);
            row.set("teamname", "俱乐部" + std::to_string(i + 1));
            row.set("prestige", 42000 - i * 700);
            row.set("title", "传奇");
            row.set("teamwinning", 78 - i);
            page.rows.push(row);
        }
        page.on = true;
        page.me = platform::Value::object();
        page.me.set("pos", 45);
        page.me.set("teamname", "示范队");
        page.me.set("prestige", 1500);
        page.me.set("title", "新秀");
        page.me.set("teamwinning", 0);
        page.index = 1;
        page.maxindex = 5;
        frame->page(rankings::Board::World).setValue(page);
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    TextField& prestige() { return *frame->page(rankings::Board::World).ownLine()[2]; }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    BoardScreen screen;
    bool up = false;
    frame_budget::naiveRedraws(
        state, *screen.stage, &screen.prestige(), [&] { return (up = !up) ? "1510" : "1500"; });
}
BENCHMARK(BM_NaiveRedraw);

// The own club's prestige goes from 1500 to 1510 and back, frame by frame.
void BM_FigureFrame(benchmark::State& state)
{
    BoardScreen screen;
    bool up = false;
    frame_budget::changingFrames(
        state, screen, "figure", [&] { screen.prestige().setText((up = !up) ? "1510" : "1500"); });
}
BENCHMARK(BM_FigureFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<BoardScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"figure frame (typical)", "figure", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
