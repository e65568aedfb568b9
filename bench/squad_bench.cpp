// The squad list's frame budget: the real PlayersListFrame with sixteen
// cards (four in sight, their pictures made here: backgrounds, heads,
// quality backdrops, forms, flags, the position icon, button skins) above
// the bottom bar with its count and buttons.
//
// The yardstick is the naive redraw: the same screen in sight drawn straight
// with cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where one card's stamina changes (a refill, the typical
// frame), an unchanged frame, and the renderer's full redraw with warm
// caches. The ratios are printed after the runs.
#include "modules/squad/PlayersListElements.h"
#include "modules/squad/PlayersListFrame.h"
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
using platform::Value;

namespace {

constexpr int kPlayers = 16;
constexpr int kInSight = 4;

Value squad()
{
    Value entries = Value::array();
    for (int i = 0; i < kPlayers; ++i) {
        Value entry = Value::object();
        entry.set("playerid", 200001 + i);
        entry.set("physical", 30 + i * 4);
        entry.set("complexscore", 85.25 + i);
        entry.set("qhlevel", i % 12);
        entry.set("bestposition", 1 + i % 14);
        entry.set("injure", i % 5 == 3);
        entry.set("currentposition", i < 11 ? 1 + i : 0);
        entry.set("playerStatus", 1 + i % 5);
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
        paintBands(*book.add("PlayerElementsBmp", 878, 138, 0), 0x305868);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        for (const char* name : {"huiseBg", "jinseBg", "lanseBg", "ziseBg", "lvseBg", "anjinBg", "redBg"})
            paintBands(*book.add(name, 86, 96, 0), 0x806040);
        for (const char* name : {"shenyong", "jijia", "yiban", "dimi", "jicha"})
            paintBands(*book.add(name, 32, 32, 0), 0x408040);
        for (int type = 1; type <= 4; ++type)
            paintBands(*book.add("p_Icon_" + std::to_string(type), 48, 48, 0), 0x704050);
        for (const char* skin : {"btn2", "btn5", "zhenrongUse"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), 0x606060);
        paintBands(*book.add("ButtonNengLiang2", 28, 24, 0), 0xA0A040);
        paintBands(*book.add("shang", 28, 24, 0), 0xA04040);
    }
    std::shared_ptr<BitmapData> head = frame_budget::bands(84, 96, 0x907060);
    std::shared_ptr<BitmapData> flag = frame_budget::bands(32, 24, 0x2050A0);
};

struct SquadScreen : frame_budget::KitStack {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<squad::PlayersListFrame> frame = std::make_shared<squad::PlayersListFrame>(kit);
    RenderTarget target {960, 640};
    Renderer renderer;

    SquadScreen()
    {
        frame->creat();
        frame->txt_count->setText("16/25");
        frame->showPlayers(squad());
        // The pictures the loader would bring.
        for (auto* card : frame->cards()) {
            card->head->setBitmapData(pictures.head);
            card->flag->setBitmapData(pictures.flag);
        }
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    TextField& stamina() { return *frame->cards()[1]->values[5]; }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    SquadScreen screen;
    bool up = false;
    frame_budget::naiveRedraws(
        state, *screen.stage, &screen.stamina(), [&] { return (up = !up) ? "80%" : "30%"; });
}
BENCHMARK(BM_NaiveRedraw);

// A refill: one card's stamina goes from 30 % to 80 % and back, frame by frame.
void BM_RefillFrame(benchmark::State& state)
{
    SquadScreen screen;
    bool up = false;
    frame_budget::changingFrames(
        state, screen, "refill", [&] { screen.stamina().setText((up = !up) ? "80%" : "30%"); });
}
BENCHMARK(BM_RefillFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<SquadScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"refill frame (typical)", "refill", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
