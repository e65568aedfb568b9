// The my-team screen's frame budget: the real UserFrame on its information
// tab, the busiest of its pages (the five powers with bars and grade
// badges, the match record, the club line, the core player, the formation,
// the declaration, the club pictures), its pictures made here.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where one figure changes (a power's text, the typical
// frame), an unchanged frame, and the renderer's full redraw with warm
// caches. The ratios are printed after the runs.
#include "modules/myteam/UserFrame.h"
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

// A club's sheet as the server sends it.
Value sheet()
{
    Value info = Value::object();
    const char* stems[] = {"attack", "defend", "speed", "skill", "body"};
    for (int i = 0; i < 5; ++i) {
        const std::string stem = stems[i];
        info.set(stem + "_power", 900 + 40 * i);
        info.set(stem + "_power_buff", 30 * i);
        info.set("max_" + stem + "_power", 1500);
        info.set(stem + "_level", i % 2 ? "A.png" : "B.png");
        info.set(stem + "_status", 1 + i % 3);
    }
    for (const char* figure : {"rank", "game_count", "win_count", "draw_count", "lose_count", "complex_power",
             "goals_count", "goals_conceded_count", "goal_diff", "winning", "cup_champions",
             "league_demote_count", "league_promotion_count"})
        info.set(figure, 42);
    info.set("team_state", "良好");
    info.set("teamname", "网页队");
    info.set("level", 12);
    info.set("prestige", 3400);
    info.set("leaguename", "乙级联赛");
    Value core = Value::object();
    core.set("playerid", 200001);
    core.set("propertystrenglevel", 7);
    core.set("complexscore", 92.35);
    core.set("locationstrenglevel", 3);
    core.set("player_comprehensive_power", 1180);
    info.set("coreplayer", core);
    info.set("teamdeclaration", "永不言败，勇往直前");
    info.set("formation_id", 1);
    info.set("formation_level", 30);
    return info;
}

struct MyTeamScreen {
    ui::testing::PictureBook book;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<myteam::UserFrame> frame;
    RenderTarget target {960, 640};
    Renderer renderer;

    MyTeamScreen()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("teamDetailFrame", 898, 440, 0), 0x284858);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("tab_Line", 898, 4, 0), 0xA08040);
        paintBands(*book.add("nengLiTiao", 190, 12, 0), 0x40A040);
        paintBands(*book.add("qiuduibianji", 28, 28, 0), 0xC0C0C0);
        paintBands(*book.add("huiseBg", 88, 108, 0), 0x806040);
        for (const char* grade : {"A", "B", "qiuduijia", "qiuduijian", "qiuduizhu", "qiuduizhuli"})
            paintBands(*book.add(grade, 30, 30, 0), 0x805030);
        for (const char* skin : {"btnSkin_btn5", "btnSkin_btn6", "btnSkin_xiugai", "tabBtn_tab1"})
            for (const char* state : {"_up", "_over", "_down", "_selected"})
                paintBands(*book.add(std::string(skin) + state, 132, 36, 0), 0x606060);
        frame = std::make_shared<myteam::UserFrame>(nullptr);
        frame->teamNavegite->setSelected(frame->detailTab);
        auto& page = *frame->detailPage->sheet;
        page.setValue(sheet());
        // The pictures the loader would bring.
        for (auto* picture :
            {page.badge.get(), page.jersey.get(), page.coreHead.get(), page.formationPicture.get()}) {
            picture->setBitmapData(frame_budget::bands(100, 120, 0x907060));
        }
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    TextField& power() { return *frame->detailPage->sheet->powers[0]; }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    MyTeamScreen screen;
    bool up = false;
    frame_budget::naiveRedraws(
        state, *screen.stage, &screen.power(), [&] { return (up = !up) ? "901+0" : "900+0"; });
}
BENCHMARK(BM_NaiveRedraw);

// One figure changes, frame by frame: attack's power and its buff.
void BM_FigureFrame(benchmark::State& state)
{
    MyTeamScreen screen;
    bool up = false;
    frame_budget::changingFrames(
        state, screen, "figure", [&] { screen.power().setText((up = !up) ? "901+0" : "900+0"); });
}
BENCHMARK(BM_FigureFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<MyTeamScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"figure frame (typical)", "figure", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
