// The tutorial overlay's frame budget: the real newUserFrame drawing the
// first-login guide's step over the main screen's match tile (the veil's
// four rectangles, the pulsing outline, the 54 x 54 arrow, the skip button)
// above a full-screen backdrop standing for the main screen.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo every frame, nothing kept. Against it: the retained renderer's
// frame of one pulse step (the outline one pixel thicker or thinner, the
// arrow one pixel up or down: the typical frame, as the overlay animates on
// every frame while it is shown; once the pulse has come round to steps it
// took before, each is shown again as it was drawn), the pixels a pulse
// frame changes merely copied (the floor of any redraw), an unchanged frame,
// and the renderer's full redraw with warm caches. The ratios are printed
// after the runs.
#include "modules/tutorial/newUserFrame.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>

using namespace platform::display;
using namespace platform::render;
using frame_budget::Clock;
using frame_budget::paintBackdrop;
using frame_budget::record;
using frame_budget::surfaceOf;

namespace {

// Step 102 of the first-login guide.
const tutorial::GuideStep kStep {tutorial::StepRect {262, 222, 116, 126}, tutorial::StepPoint {296, 174}};

// The arrow: an opaque downward wedge on transparency.
void paintArrow(BitmapData& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (std::abs(x - 27) <= (54 - y) / 2)
                picture.setPixel32(x, y, 0xFFFFC000u);
}

struct OverlayScreen {
    ui::testing::PictureBook book;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<tutorial::newUserFrame> overlay;
    RenderTarget target {960, 640};
    Renderer renderer;

    OverlayScreen()
    {
        fonts::useDefaultFonts();
        for (const char* state : {"_up", "_over", "_down"})
            paintBackdrop(*book.add(std::string("btnSkin_btn7") + state, 105, 40, 0));
        auto backdrop = BitmapData::create(960, 640, true, 0);
        paintBackdrop(*backdrop);
        stage->addChild(std::make_shared<Bitmap>(backdrop));
        overlay = std::make_shared<tutorial::newUserFrame>();
        auto arrow = BitmapData::create(54, 54, true, 0);
        paintArrow(*arrow);
        overlay->arrow->setBitmapData(arrow);
        stage->addChild(overlay);
        overlay->setValue(&kStep);
        overlay->pulse();
        renderer.render(*stage, target);
    }
    void draw() { renderer.render(*stage, target); }
};

// The same screen drawn straight with cairo each frame.
class NaiveOverlayScreen {
public:
    NaiveOverlayScreen()
    {
        auto backdrop = BitmapData::create(960, 640, true, 0);
        paintBackdrop(*backdrop);
        m_backdrop = surfaceOf(*backdrop);
        auto arrow = BitmapData::create(54, 54, true, 0);
        paintArrow(*arrow);
        m_arrow = surfaceOf(*arrow);
        auto button = BitmapData::create(105, 40, true, 0);
        paintBackdrop(*button);
        m_button = surfaceOf(*button);
    }
    ~NaiveOverlayScreen()
    {
        cairo_surface_destroy(m_backdrop);
        cairo_surface_destroy(m_arrow);
        cairo_surface_destroy(m_button);
    }
    NaiveOverlayScreen(const NaiveOverlayScreen&) = delete;
    NaiveOverlayScreen& operator=(const NaiveOverlayScreen&) = delete;

    void draw(cairo_surface_t* surface, int thickness)
    {
        const auto& r = *kStep.rect;
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_surface(cr, m_backdrop, 0, 0);
        cairo_paint(cr);
        cairo_set_source_rgba(cr, 0, 0, 1.0 / 255, 0.1);
        cairo_rectangle(cr, 0, 0, 960, r.y);
        cairo_rectangle(cr, 0, r.y, r.x, r.height);
        cairo_rectangle(cr, r.x + r.width, r.y, 960 - r.x - r.width, r.height);
        cairo_rectangle(cr, 0, r.y + r.height, 960, 640 - r.y - r.height);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 0);
        cairo_set_line_width(cr, std::max(thickness, 1));
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_stroke(cr);
        cairo_set_source_surface(cr, m_arrow, kStep.arrow->x, kStep.arrow->y - thickness);
        cairo_paint(cr);
        cairo_set_source_surface(cr, m_button, 850, 590);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }

private:
    cairo_surface_t* m_backdrop = nullptr;
    cairo_surface_t* m_arrow = nullptr;
    cairo_surface_t* m_button = nullptr;
};

void BM_NaiveRedraw(benchmark::State& state)
{
    NaiveOverlayScreen naive;
    RenderTarget target(960, 640);
    int frame = 0;
    const auto start = Clock::now();
    for (auto _ : state)
        naive.draw(target.surface(), ++frame % 7);
    record(state, "naive", start);
}
BENCHMARK(BM_NaiveRedraw);

void BM_PulseFrame(benchmark::State& state)
{
    OverlayScreen screen;
    frame_budget::changingFrames(state, screen, "pulse", [&] { screen.overlay->pulse(); });
}
BENCHMARK(BM_PulseFrame);

// The floor of a pulse frame: the pixels it changes merely copied.
void BM_PulseFramePaste(benchmark::State& state)
{
    OverlayScreen screen;
    frame_budget::changedPixelPastes(state, screen, 28, [&] { screen.overlay->pulse(); });
}
BENCHMARK(BM_PulseFramePaste);

void BM_UnchangedFrame(benchmark::State& state)
{
    OverlayScreen screen;
    frame_budget::unchangedFrames(state, screen);
}
BENCHMARK(BM_UnchangedFrame);

void BM_WarmFullRedraw(benchmark::State& state)
{
    OverlayScreen screen;
    frame_budget::warmFullRedraws(state, screen);
}
BENCHMARK(BM_WarmFullRedraw);

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"pulse frame (typical)", "pulse", "< 1%"},
            {"pulse frame's changed pixels merely copied (the floor)", "paste", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
