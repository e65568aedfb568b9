// The league family's frame budget on its busiest screen, the daily
// league's fixtures page in its tab frame, as the player sees it: the
// backdrop, the bottom bar, the two tabs, the page's panel and header
// strip, six fixtures with both badges, names, places and scores, the
// arrows, the matchday and the refresh button.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame of one figure changing (a fixture's home score, as a
// refresh brings it: the typical frame), an unchanged frame, and the
// renderer's full redraw with warm caches. The ratios are printed after
// the runs.
#include "modules/league/DailyLeague.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpLoader.h"
#include "platform/render/Renderer.h"
#include "shell/root/ObjectPool.h"
#include "ui/components/testing/PictureBook.h"
#include "ui/kit/PictureKit.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform::display;
using namespace platform::render;
using frame_budget::Clock;
using frame_budget::paintBands;
using frame_budget::record;
using platform::Value;

namespace {

struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("TongYongBg", 960, 640, 0), 0x284828);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x203050);
        for (const char* state : {"tabBtn_tab1_up", "tabBtn_tab1_selected"})
            paintBands(*book.add(state, 132, 36, 0), 0x405080);
        for (const char* skin :
            {"btnSkin_btn5_up", "btnSkin_btn6_up", "btnSkin_LianSaiLift_up", "btnSkin_LianSaiRight_up"})
            paintBands(*book.add(skin, 120, 44, 0), 0x3060C0);
        badge = BitmapData::create(44, 44, true, 0);
        paintBands(*badge, 0x2050A0);
    }
    std::shared_ptr<BitmapData> badge;
};

Value fixtures()
{
    Value list = Value::array();
    for (int i = 0; i < 6; ++i) {
        Value row = Value::object();
        row.set("attackTeamName", "主队" + std::to_string(i));
        row.set("defenseTeamName", "客队" + std::to_string(i));
        row.set("attackTeamScore", std::to_string(i % 4));
        row.set("defenseTeamScore", (i + 1) % 3);
        row.set("attackRank", i + 1);
        row.set("defenseRank", 12 - i);
        list.push(row);
    }
    Value body = Value::object();
    body.set("list", list);
    body.set("nowPage", 7);
    body.set("maxPage", 7);
    body.set("time", "第7轮  12:30 开赛");
    return body;
}

struct FixturesScreen {
    Pictures pictures;
    platform::FakeClock clock;
    platform::MainLoop loop {clock};
    platform::net::HttpLoader http {loop};
    shell::ObjectPool pool;
    ui::PictureKit kit {loop, http, pool};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<league::LianSaiBaoMingHouTabFrame> frame;
    RenderTarget target {960, 640};
    Renderer renderer;
    int n = 0;

    FixturesScreen()
    {
        frame = std::make_shared<league::LianSaiBaoMingHouTabFrame>(kit, nullptr);
        frame->tabNav->setSelected(frame->tab1);
        frame->saiCheng->setValue(fixtures());
        for (int i = 0; i < frame->saiCheng->list()->length(); ++i) {
            frame->saiCheng->rowAt(i)->homeBadge->setBitmapData(pictures.badge);
            frame->saiCheng->rowAt(i)->awayBadge->setBitmapData(pictures.badge);
        }
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    platform::display::TextField* changing() const { return frame->saiCheng->rowAt(0)->txt_homeScore.get(); }
    // A refresh's answer in which one score has changed.
    void change() { changing()->setText(std::to_string(++n % 5)); }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    FixturesScreen screen;
    int n = 0;
    frame_budget::naiveRedraws(
        state, *screen.stage, screen.changing(), [&] { return std::to_string(++n % 5); });
}
BENCHMARK(BM_NaiveRedraw);

void BM_ScoreChange(benchmark::State& state)
{
    FixturesScreen screen;
    frame_budget::changingFrames(state, screen, "score", [&] { screen.change(); });
}
BENCHMARK(BM_ScoreChange);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<FixturesScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"score change (typical)", "score", "< 1%"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
