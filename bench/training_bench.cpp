// The training family's frame budget on its busiest screen, the
// position-training pop-up over the player's detail page, as the player
// sees it: the real WeiZhiXunLianFrame with its fifteen cells (badges,
// names, levels, counts, practice bars), the explanation lines and the
// buttons, its veil, and beneath it the real PlayersDetailFrame of the
// player in focus.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where one cell takes a training's answer (its practice
// figure, bar and manual count change: the typical frame), an unchanged
// frame, and the renderer's full redraw with warm caches. The ratios are
// printed after the runs.
#include "modules/squad/PlayersDetailFrame.h"
#include "modules/training/WeiZhiXunLianFrame.h"
#include "modules/training/requests.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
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
using platform::Value;

namespace {

training::PositionEntry position(int id, int practice)
{
    Value entry = Value::object();
    entry.set("id", id);
    entry.set("type", id == 15 ? 1 : 0);
    entry.set("itemnum", 5);
    entry.set("level", 8);
    entry.set("currtpractice", practice);
    entry.set("maxpractice", 260);
    entry.set("updata", id % 3 == 0);
    entry.set("levelup", true);
    return *training::PositionEntry::from(entry);
}

// The pictures the pop-up asks for, by name.
struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("weizhixunlianBG", 730, 475, 0), 0x304858);
        paintBands(*book.add("qywzxl", 160, 30, 0), 0x806040);
        paintBands(*book.add("wzxlItem1", 229, 57, 0), 0x506070);
        paintBands(*book.add("wzxlItem2", 229, 57, 0), 0x708090);
        paintBands(*book.add("WZqbwz", 68, 19, 0), 0x905030);
        paintBands(*book.add("WZtiao", 171, 19, 0), 0x202020);
        paintBands(*book.add("WZtiao1", 169, 17, 0), 0x40A040);
        for (const char* cap : {"jindutiao1", "jindutiao2", "jindutiao3"})
            paintBands(*book.add(cap, 8, 17, 0), 0x40C060);
        paintBands(*book.add("Vipjiantou", 16, 16, 0), 0xC0A040);
        // The detail page beneath.
        paintBands(*book.add("PlayersDetailBmp", 960, 640, 0), 0x283848);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("nengLiTiao", 190, 12, 0), 0x60A040);
        for (const char* name : {"huiseBg", "jinseBg", "lanseBg", "ziseBg", "lvseBg", "anjinBg", "redBg"})
            paintBands(*book.add(name, 86, 96, 0), 0x806040);
        for (const char* name : {"shenyong", "jijia", "yiban", "dimi", "jicha"})
            paintBands(*book.add(name, 32, 32, 0), 0x408040);
        for (const char* skin : {"zhenrongUse", "fanhui", "btn5"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), 0x606060);
        for (const char* skin : {"btn2", "Vkclose"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), 0x606060);
    }
    std::shared_ptr<BitmapData> badge = frame_budget::bands(40, 24, 0x2050A0);
};

struct PositionScreen : frame_budget::KitStack {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<squad::PlayersDetailFrame> detail = std::make_shared<squad::PlayersDetailFrame>(kit);
    std::shared_ptr<training::WeiZhiXunLianFrame> frame = std::make_shared<training::WeiZhiXunLianFrame>(kit);
    RenderTarget target {960, 640};
    Renderer renderer;

    PositionScreen()
    {
        std::vector<training::PositionEntry> entries;
        for (int id = 1; id <= 15; ++id)
            entries.push_back(position(id, 20 * id));
        frame->setValue(entries);
        frame->cell(0)->drawBG(1);
        // The badges the loader would bring.
        for (size_t i = 0; i + 1 < entries.size(); ++i)
            frame->cell(i)->badge->setBitmapData(pictures.badge);
        Value player = Value::object();
        player.set("playerid", 200002);
        player.set("physical", 80);
        player.set("qhlevel", 3);
        player.set("statusid", 2);
        player.set("playerComplexScore", 85.25);
        for (const char* key : {"STlv", "AMRlv", "AMLlv", "AMClv", "MRlv", "MLlv", "MClv"})
            player.set(key, 8);
        detail->setValue(player);
        stage->addChild(detail);
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    training::WZxunLianitem& trained() { return *frame->cell(4); }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    PositionScreen screen;
    bool up = false;
    frame_budget::naiveRedraws(state, *screen.stage, screen.trained().txt_practice.get(),
        [&] { return (up = !up) ? "140/260" : "100/260"; });
}
BENCHMARK(BM_NaiveRedraw);

// A training's answer: one cell's practice goes from 100 to 140 and back, frame by frame.
void BM_TrainingFrame(benchmark::State& state)
{
    PositionScreen screen;
    const training::PositionEntry before = position(5, 100);
    const training::PositionEntry after = position(5, 140);
    bool up = false;
    frame_budget::changingFrames(
        state, screen, "training", [&] { screen.trained().show((up = !up) ? after : before); });
}
BENCHMARK(BM_TrainingFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<PositionScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"training frame (typical)", "training", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
