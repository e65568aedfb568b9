// Drawing a busy screen: a full redraw of a synthetic 960 x 640 screen (60
// gradient panels with rounded corners, 40 text fields of Chinese and Latin
// text, 20 bitmaps, 5 glows) against a bare cairo fill of the same surface,
// an unchanged frame, one moved panel, and hit testing in a tree of 2,000
// objects. The ratios are printed after the runs.
#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

using namespace platform::display;
using namespace platform::render;

namespace {

constexpr double kPi = 3.14159265358979;

std::shared_ptr<Sprite> panel(double x, double y, double w, double h, uint32_t top, uint32_t bottom)
{
    auto p = std::make_shared<Sprite>();
    p->setX(x);
    p->setY(y);
    p->graphics().lineStyle(1, 0xE0C070);
    p->graphics().beginGradientFill(
        GradientType::Linear, {top, bottom}, {1, 1}, {0, 255}, Matrix::createGradientBox(w, h, kPi / 2));
    p->graphics().drawRoundRect(0, 0, w, h, 16, 16);
    p->graphics().endFill();
    return p;
}

struct BusyScreen {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<Sprite> firstPanel;

    BusyScreen()
    {
        fonts::useDefaultFonts();
        for (int i = 0; i < 60; ++i) {
            auto p
                = panel(10 + (i % 10) * 94, 10 + (i / 10) * 104, 90, 100, 0x3060A0 + uint32_t(i), 0x102040);
            if (i < 5)
                p->setFilters({GlowFilter {0x33FFFF, 1, 10, 10, 2, 1, false, false}});
            if (!firstPanel)
                firstPanel = p;
            stage->addChild(p);
        }
        for (int i = 0; i < 40; ++i) {
            auto t = std::make_shared<TextField>();
            TextFormat f;
            f.font = "Microsoft JhengHei";
            f.size = 12;
            f.color = 0xFFFFFF;
            t->setDefaultTextFormat(f);
            t->setWordWrap(true);
            t->setWidth(86);
            t->setHeight(60);
            t->setX(12 + (i % 10) * 94);
            t->setY(14 + (i / 10) * 104);
            t->setHtmlText(
                "球员 <b>Player " + std::to_string(i) + "</b> 体力 <font color='#00FF00'>85</font>/100");
            stage->addChild(t);
        }
        auto picture = BitmapData::create(48, 48, true, 0);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                picture->setPixel32(x, y, 0xFF000000u | uint32_t(x * 5) << 16 | uint32_t(y * 5) << 8);
        for (int i = 0; i < 20; ++i) {
            auto b = std::make_shared<Bitmap>(picture);
            b->setX(30 + (i % 10) * 94);
            b->setY(60 + (i / 10) * 312);
            stage->addChild(b);
        }
    }
};

// The busy screen drawn once, so caches hold what a running client has.
struct DrawnBusyScreen {
    BusyScreen screen;
    RenderTarget target {960, 640};
    Renderer renderer;
    DrawnBusyScreen() { renderer.render(*screen.stage, target); }
    void draw() { renderer.render(*screen.stage, target); }
};

std::map<std::string, double> g_nsPerIteration;

void record(benchmark::State& state, const std::string& name, double seconds)
{
    if (state.iterations() > 0)
        g_nsPerIteration[name] = seconds * 1e9 / double(state.iterations());
}

void BM_BareCairoFill(benchmark::State& state)
{
    RenderTarget target(960, 640);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        cairo_t* cr = cairo_create(target.surface());
        cairo_set_source_rgb(cr, 0.1, 0.2, 0.3);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(target.surface());
    }
    record(state, "bare", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_BareCairoFill);

void BM_FullRedrawOfBusyScreen(benchmark::State& state)
{
    DrawnBusyScreen drawn;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        drawn.renderer.invalidateAll();
        drawn.draw();
    }
    record(state, "full", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_FullRedrawOfBusyScreen);

// Includes laying out every text field and drawing every glow again.
void BM_FirstFrameOfBusyScreen(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BusyScreen screen;
        RenderTarget target(960, 640);
        Renderer renderer;
        state.ResumeTiming();
        renderer.render(*screen.stage, target);
    }
}
BENCHMARK(BM_FirstFrameOfBusyScreen);

void BM_UnchangedFrame(benchmark::State& state)
{
    DrawnBusyScreen drawn;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(drawn.renderer.render(*drawn.screen.stage, drawn.target));
    record(
        state, "unchanged", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_UnchangedFrame);

void BM_OnePanelMoved(benchmark::State& state)
{
    DrawnBusyScreen drawn;
    int step = 0;
    for (auto _ : state) {
        drawn.screen.firstPanel->setY(10 + (++step % 2));
        drawn.draw();
    }
}
BENCHMARK(BM_OnePanelMoved);

void BM_HitTestIn2000Objects(benchmark::State& state)
{
    auto stage = std::make_shared<Stage>(960, 640);
    // 40 panels of 49 children each, plus the panels: 2,000 objects.
    for (int p = 0; p < 40; ++p) {
        auto holder = std::make_shared<Sprite>();
        holder->setX((p % 8) * 120);
        holder->setY((p / 8) * 128);
        for (int c = 0; c < 49; ++c) {
            auto cell = std::make_shared<Sprite>();
            cell->setX((c % 7) * 17);
            cell->setY((c / 7) * 18);
            cell->graphics().beginFill(0x808080);
            cell->graphics().drawRoundRect(0, 0, 15, 16, 4, 4);
            cell->graphics().endFill();
            holder->addChild(cell);
        }
        stage->addChild(holder);
    }
    double x = 0;
    for (auto _ : state) {
        x = x >= 950 ? 1 : x + 7.3;
        benchmark::DoNotOptimize(stage->hitTarget({x, std::fmod(x * 3.7, 640)}));
    }
}
BENCHMARK(BM_HitTestIn2000Objects);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_nsPerIteration.count("bare") && g_nsPerIteration.count("full"))
        std::printf("full redraw / bare cairo fill: %.2fx (target <= 8x)\n",
            g_nsPerIteration["full"] / g_nsPerIteration["bare"]);
    if (g_nsPerIteration.count("unchanged") && g_nsPerIteration.count("full"))
        std::printf("unchanged frame / full redraw: %.3f%% (target <= 3%%)\n",
            100 * g_nsPerIteration["unchanged"] / g_nsPerIteration["full"]);
    return 0;
}
