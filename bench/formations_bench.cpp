// The formations family's frame budget on its busiest screen, the
// tactics-study page as the player sees it: the real YanJiuFrame with its
// tabs, the study page's nine rows, a level's animation frame, the five
// bonus bars, the costs, the chance, the manual toggle and count, the
// explanation and the bottom bar.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where one more manual changes the chance (the typical
// frame), an unchanged frame, and the renderer's full redraw with warm
// caches. The ratios are printed after the runs.
#include "modules/formations/StudyFrames.h"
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
        paintBands(*book.add("TongYongBg", 960, 640, 0), 0x204830);
        paintBands(*book.add("tacticsStudyBG", 912, 446, 0), 0x304858);
        paintBands(*book.add("zhenxingKezhiBG", 912, 446, 0), 0x304858);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("qh_buttonUnselect", 122, 80, 0), 0x283850);
        paintBands(*book.add("qh_buttonSelected", 122, 80, 0), 0x385868);
        paintBands(*book.add("qh_zhishubg", 160, 22, 0), 0x202020);
        for (const char* cap : {"qh_zhishua", "qh_zhishub", "qh_zhishuc"})
            paintBands(*book.add(cap, 6, 22, 0), 0x40C060);
        paintBands(*book.add("study_stateNO", 28, 28, 0), 0x806040);
        paintBands(*book.add("study_stateOK", 28, 28, 0), 0x40A040);
        paintBands(*book.add("zhanshu2", 95 * 29, 142, 0), 0x905030);
        for (const char* tab : {"tabBtn_tab1_up", "tabBtn_tab1_selected"})
            paintBands(*book.add(tab, 132, 36, 0), 0x607080);
        for (const char* skin : {"btn5", "zhenrongUse", "add", "cut", "qhprepage", "qhnextPage"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 40, 40, 0), 0x606060);
    }
};

struct StudyScreen {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<formations::YanJiuFrame> frame = std::make_shared<formations::YanJiuFrame>(nullptr);
    RenderTarget target {960, 640};
    Renderer renderer;

    StudyScreen()
    {
        frame->tabs->setSelected(frame->studyTab);
        platform::Value rows = platform::Value::array();
        for (int type = 1; type <= 9; ++type) {
            formations::StudyRow row;
            row.tacticsCurrentId = type * 100 + 5 * type;
            row.tacticsMaxId = type * 100 + 60;
            row.tacticsType = type;
            rows.push(row.toValue());
        }
        auto list = ui::FixedList::create<formations::tacticsStudyElement>(
            1, 9, 0, formations::tacticsStudyElement::kRowStep);
        list->setDataProvider(rows);
        list->setSelected(1);
        frame->studyPage->showList(list);
        formations::CurrentStacticsVO shown;
        shown.tacticsCurrentId = "210";
        shown.tacticsMaxId = 260;
        shown.tacticsType = 2;
        shown.currentID = 210;
        frame->studyPage->setValue(shown);
        frame->studyPage->animation->stopPlay(0);
        frame->studyPage->txt_num->setText("1");
        frame->studyPage->setchenggonglv(1);
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    StudyScreen screen;
    bool up = false;
    frame_budget::naiveRedraws(state, *screen.stage, screen.frame->studyPage->txt_chance.get(),
        [&] { return (up = !up) ? "40%" : "35%"; });
}
BENCHMARK(BM_NaiveRedraw);

// One more manual and one less: the chance goes from 35% to 40% and back, frame by frame.
void BM_ChanceFrame(benchmark::State& state)
{
    StudyScreen screen;
    bool up = false;
    frame_budget::changingFrames(
        state, screen, "chance", [&] { screen.frame->studyPage->setchenggonglv((up = !up) ? 2 : 1); });
}
BENCHMARK(BM_ChanceFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<StudyScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"chance frame (typical)", "chance", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
