// What the screen families' frame-budget benchmarks share: a picture as a
// cairo surface for the naive redraw, the time per iteration of each run by
// name, the pictures made on the spot, the kit and frame timer a screen
// stands on, the changing, unchanged and warm full-redraw frames, the floor
// of a changing frame (its changed pixels merely copied), and the
// ratio of a run's median to the naive redraw's, printed after the runs.
//
//   changingFrames(state, screen, "refill", [&] { screen.stamina().setText(...); });
//   return frame_budget::runAndPrint(argc, argv, {{"refill frame (typical)", "refill", "< 1%"}});
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpLoader.h"
#include "shell/root/ObjectPool.h"
#include "ui/kit/PictureKit.h"
#include "ui/timers/EnterFrameTimer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace frame_budget {

using Clock = std::chrono::steady_clock;

// The runs of each name: iterations and nanoseconds per iteration.
struct Run {
    benchmark::IterationCount iterations;
    double nanoseconds;
};
inline std::map<std::string, std::vector<Run>>& runs()
{
    static std::map<std::string, std::vector<Run>> byName;
    return byName;
}

// Fills PICTURE with soft bands of RGB, BAND rows each, opaque: a picture the
// screens ask for by name, made on the spot.
inline void paintBands(platform::display::BitmapData& picture, uint32_t rgb, int band = 6)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel32(x, y, 0xFF000000u | (rgb + uint32_t(y / band) * 0x010101u));
}

// A button skin's three states and the colour of each, told apart as the
// theme's pictures are, so that a hover or a press changes pixels.
inline constexpr std::pair<const char*, uint32_t> kButtonStates[]
    = {{"_up", 0x606060}, {"_over", 0x707888}, {"_down", 0x484848}};

// A new picture of WIDTH x HEIGHT in soft bands of RGB, opaque: one the
// loader would bring (a head, a flag, an icon) or a screen beneath.
inline std::shared_ptr<platform::display::BitmapData> bands(int width, int height, uint32_t rgb, int band = 6)
{
    auto picture = platform::display::BitmapData::create(width, height, true, 0);
    paintBands(*picture, rgb, band);
    return picture;
}

// Fills PICTURE with a backdrop whose colour moves both down and across,
// opaque: the screen beneath an overlay or the tiles.
inline void paintBackdrop(platform::display::BitmapData& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel32(
                x, y, 0xFF000000u | uint32_t(40 + y / 8) << 16 | uint32_t(90 + x / 12) << 8 | 0x70u);
}

// What a screen built on the picture kit stands on: a fake clock, the main
// loop, the loader and the object pool. A screen derives from it so that its
// frames find `clock`, `loop` and `kit` by name.
struct KitStack {
    platform::FakeClock clock;
    platform::MainLoop loop {clock};
    platform::net::HttpLoader http {loop};
    shell::ObjectPool pool;
    ui::PictureKit kit {loop, http, pool};
};

// The frame timer of a screen whose count-downs run on it, driven by CLOCK:
// each tick is one second of the clock and one frame.
class FrameTimer {
public:
    explicit FrameTimer(platform::FakeClock& clock)
        : m_clock(clock)
    {
        ui::EnterFrameTimer::init(m_frames, clock);
    }
    ~FrameTimer() { ui::EnterFrameTimer::shutdown(); }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    void tick()
    {
        m_clock.advance(1000);
        platform::Event frame(platform::Event::ENTER_FRAME);
        m_frames.dispatchEvent(frame);
    }

private:
    platform::FakeClock& m_clock;
    platform::EventDispatcher m_frames;
};

// PICTURE as a new cairo image surface (the caller destroys it).
inline cairo_surface_t* surfaceOf(const platform::display::BitmapData& picture)
{
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width(), picture.height());
    cairo_surface_flush(surface);
    auto* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height(); ++y)
        std::copy(picture.data() + y * picture.width(), picture.data() + (y + 1) * picture.width(),
            reinterpret_cast<uint32_t*>(rows + y * stride));
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Keeps the time per iteration of the run NAME that began at START.
inline void record(benchmark::State& state, const std::string& name, Clock::time_point start)
{
    if (state.iterations() > 1)
        runs()[name].push_back({state.iterations(),
            std::chrono::duration<double>(Clock::now() - start).count() * 1e9 / double(state.iterations())});
}

// The median of the measured runs: those of the most iterations (the
// repetitions), not the shorter ones that worked out how many to make.
inline double median(const std::vector<Run>& all)
{
    benchmark::IterationCount most = 0;
    for (const Run& run : all)
        most = std::max(most, run.iterations);
    std::vector<double> times;
    for (const Run& run : all)
        if (run.iterations == most)
            times.push_back(run.nanoseconds);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Prints the median of run OF against the naive redraw NAIVE's.
inline void ratio(const char* what, const char* of, const char* target, const char* naive = "naive")
{
    if (runs().count(of) && runs().count(naive))
        std::printf("%s / naive redraw: %.3f%% (target %s)\n", what,
            100 * median(runs()[of]) / median(runs()[naive]), target);
}

// The frames of SCREEN (with a `renderer` and draw()) where CHANGE is made
// before each, kept as NAME: the typical frame of a screen.
template <class Screen, class Change>
void changingFrames(benchmark::State& state, Screen& screen, const std::string& name, Change change)
{
    const auto start = Clock::now();
    for (auto _ : state) {
        change();
        screen.draw();
    }
    record(state, name, start);
}

// The frames every screen's benchmark measures beside its own, on SCREEN:
// an unchanged frame ("unchanged") and the renderer's full redraw with warm
// caches ("full").
template <class Screen> void unchangedFrames(benchmark::State& state, Screen& screen)
{
    const auto start = Clock::now();
    for (auto _ : state)
        screen.draw();
    record(state, "unchanged", start);
}

// The floor of SCREEN's changing frame: the pixels each of STEPS frames
// changes (the rectangles a warm renderer redrew after CHANGE) merely copied
// into the screen from a packed copy of them, kept as "paste". No redraw can
// put those pixels on the screen for less.
template <class Screen, class Change>
void changedPixelPastes(benchmark::State& state, Screen& screen, int steps, Change change)
{
    struct Step {
        std::vector<uint32_t> pixels; // the rectangles' rows, one after another
        std::vector<platform::display::Rectangle> rects;
    };
    std::vector<Step> frames;
    const int width = screen.target.width();
    // The frames of a warm renderer: one round of STEPS first.
    for (int i = 0; i < steps; ++i) {
        change();
        screen.renderer.render(*screen.stage, screen.target);
    }
    for (int i = 0; i < steps; ++i) {
        change();
        Step step {{}, screen.renderer.render(*screen.stage, screen.target)};
        const uint32_t* shown = screen.target.pixels();
        const size_t stride = size_t(screen.target.strideBytes()) / 4;
        for (const auto& r : step.rects)
            for (int y = int(r.y); y < int(r.y + r.height); ++y)
                step.pixels.insert(step.pixels.end(), shown + size_t(y) * stride + size_t(r.x),
                    shown + size_t(y) * stride + size_t(r.x + r.width));
        frames.push_back(std::move(step));
    }
    std::vector<uint32_t> screenPixels(size_t(width) * size_t(screen.target.height()));
    size_t next = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        const Step& step = frames[next++ % frames.size()];
        const uint32_t* from = step.pixels.data();
        for (const auto& r : step.rects)
            for (int y = int(r.y); y < int(r.y + r.height); ++y, from += size_t(r.width))
                std::copy(from, from + size_t(r.width),
                    screenPixels.data() + size_t(y) * size_t(width) + size_t(r.x));
        benchmark::DoNotOptimize(screenPixels.data());
        benchmark::ClobberMemory();
    }
    record(state, "paste", start);
}

template <class Screen> void warmFullRedraws(benchmark::State& state, Screen& screen)
{
    const auto start = Clock::now();
    for (auto _ : state) {
        screen.renderer.invalidateAll();
        screen.draw();
    }
    record(state, "full", start);
}

// The unchanged frame and the warm full redraw of a SCREEN made anew for each
// run, registered under the names every bench gives them:
//
//   [[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<Drawer>();
template <class Screen> bool registerQuietFrames()
{
    benchmark::RegisterBenchmark("BM_UnchangedFrame", [](benchmark::State& state) {
        Screen screen;
        unchangedFrames(state, screen);
    });
    benchmark::RegisterBenchmark("BM_WarmFullRedraw", [](benchmark::State& state) {
        Screen screen;
        warmFullRedraws(state, screen);
    });
    return true;
}

struct Ratio {
    const char* what;
    const char* of;
    const char* target;
    const char* naive = "naive"; // the naive redraw it is a share of
};

// A benchmark program's main: runs the benchmarks the command line picks,
// then prints RATIOS.
inline int runAndPrint(int argc, char** argv, std::initializer_list<Ratio> ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Ratio& r : ratios)
        ratio(r.what, r.of, r.target, r.naive);
    return 0;
}

} // namespace frame_budget
