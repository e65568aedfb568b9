// The tactics family's frame budget on its busiest screen, the tactics
// screen as the player sees it: the real TacticsFrame with the background,
// the bottom bar and its buttons, eleven pitch cards with pictures, badges,
// form icons and names, the squad list's rows, the owned formations and the
// six totals.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where a tap has moved a player and one total changes
// (the typical frame), an unchanged frame, and the renderer's full redraw
// with warm caches. The ratios are printed after the runs.
#include "modules/tactics/TacticsFrame.h"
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

namespace {

// The pictures the screen asks for, by name.
struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("tacticsBG", 960, 640, 0), 0x204830);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("playerBG", 98, 112, 0), 0x283850);
        paintBands(*book.add("tibuUp", 73, 68, 0), 0x605040);
        paintBands(*book.add("tibuDown", 73, 68, 0), 0x406050);
        paintBands(*book.add("starBG", 14, 63, 0), 0x202020);
        for (const char* name : {"huiseBg", "jinseBg", "lanseBg", "ziseBg", "lvseBg", "anjinBg", "redBg"})
            paintBands(*book.add(name, 164, 80, 0), 0x806040);
        for (const char* name : {"shenyong", "jijia", "yiban", "dimi", "jicha"})
            paintBands(*book.add(name, 32, 32, 0), 0x408040);
        for (const char* skin : {"btn5", "zidongshezhi", "baochizhenrong", "zhenrongUse"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 147, 49, 0), 0x606060);
    }
    std::shared_ptr<BitmapData> face = frame_budget::bands(62, 75, 0x905030);
    std::shared_ptr<BitmapData> badge = frame_budget::bands(40, 24, 0x2050A0);
    std::shared_ptr<BitmapData> formation = frame_budget::bands(100, 136, 0x305070);
};

data::PlayerVO player(int id, int worth)
{
    data::PlayerVO made;
    made.playerId = std::to_string(200000 + id);
    made.name = "球员" + std::to_string(id);
    made.pic = "default.png";
    made.hit = 80 + id;
    made.defend = 70 + id;
    made.speed = 90;
    made.skill = 85;
    made.body = 75;
    made.statusID = std::to_string(1 + id % 5);
    made.worth = worth;
    made.qhlevel = id % 12;
    made.complexscore = 80.5 + id;
    made.physical = 100;
    made.localLevelHighestID = std::to_string(1 + id % 14);
    for (int site = 1; site <= 14; ++site)
        made.localLevelArr.emplace_back(std::to_string(site), "10");
    return made;
}

data::FormationVO formation(int id)
{
    data::FormationVO made;
    made.formationid = std::to_string(id);
    made.name = "4-4-2";
    made.formationLevel = 10 + id;
    const int columns[] = {1, 4, 4, 2};
    int slot = 0;
    for (int line = 0; line < 4; ++line)
        for (int k = 0; k < columns[line]; ++k, ++slot) {
            made.points.push_back({220 + k * 150, 440 - line * 105});
            made.pointID.push_back(std::to_string(14 - slot));
        }
    return made;
}

struct TacticsScreen {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<tactics::TacticsFrame> frame = std::make_shared<tactics::TacticsFrame>(nullptr);
    RenderTarget target {960, 640};
    Renderer renderer;

    TacticsScreen()
    {
        const data::FormationVO shown = formation(1);
        for (size_t slot = 0; slot < frame->onSitePlayerList.size(); ++slot) {
            auto& card = *frame->onSitePlayerList[slot];
            card.setX(shown.points[slot].x);
            card.setY(shown.points[slot].y);
            const data::PlayerVO starter = player(int(slot), 1 + int(slot) % 7);
            card.update(&starter);
            card.player->setBitmapData(pictures.face);
            card.bmp_roleName->setBitmapData(pictures.badge);
            card.setVisible(true);
        }
        std::vector<std::shared_ptr<tactics::PlayerOnListElement>> rows;
        for (int id = 11; id < 16; ++id) {
            rows.push_back(std::make_shared<tactics::PlayerOnListElement>(nullptr, player(id, 1 + id % 7)));
            rows.back()->bmp_image->setBitmapData(pictures.face);
        }
        frame->showRows(std::move(rows));
        std::vector<std::shared_ptr<tactics::FormationElement>> cells;
        for (int id = 1; id <= 4; ++id) {
            cells.push_back(std::make_shared<tactics::FormationElement>(formation(id)));
            cells.back()->picture->setBitmapData(pictures.formation);
        }
        cells.front()->setSelected(true);
        frame->showFormations(std::move(cells));
        const char* totals[] = {"864", "787", "909", "945", "898", "4403"};
        auto* fields = &frame->txt_jingong;
        for (auto* field : {&frame->txt_jingong, &frame->txt_fangshou, &frame->txt_sudu, &frame->txt_jishu,
                 &frame->txt_liliang, &frame->txt_zonghe})
            (*field)->setText(totals[field - fields]);
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    TacticsScreen screen;
    bool up = false;
    frame_budget::naiveRedraws(
        state, *screen.stage, screen.frame->txt_jingong.get(), [&] { return (up = !up) ? "871" : "864"; });
}
BENCHMARK(BM_NaiveRedraw);

// A tap has moved a player: the attack total goes from 864 to 871 and back, frame by frame.
void BM_TotalFrame(benchmark::State& state)
{
    TacticsScreen screen;
    bool up = false;
    frame_budget::changingFrames(
        state, screen, "total", [&] { screen.frame->txt_jingong->setText((up = !up) ? "871" : "864"); });
}
BENCHMARK(BM_TotalFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<TacticsScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"total frame (typical)", "total", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
