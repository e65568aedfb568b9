// Drawing a busy screen: a 960 x 640 screen of 60 rounded gradient panels
// (90 x 80, with a border), 20 bitmaps (96 x 96, with alpha) and 40 wrapped
// text blocks of Chinese and Latin at 14 px, one of them a count-down.
//
// The yardstick is the naive immediate-mode redraw: the same scene drawn
// straight with cairo and pango every frame, nothing kept between frames.
// Against it: the retained renderer's full redraw with every cache cold (a
// fresh tree and renderer), its full redraw with warm caches, a frame where
// only the count-down's text changes, an unchanged frame and one moved
// panel; and hit testing in a tree of 2,000 objects. The ratios are printed
// after the runs; the machine's other work sways them less with
//   display_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace platform::display;
using namespace platform::render;

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kPanels = 60;
constexpr int kPanelWidth = 90;
constexpr int kPanelHeight = 80;
constexpr int kBitmaps = 20;
constexpr int kBitmapSide = 96;
constexpr int kTexts = 40;
constexpr double kTextSize = 14;
constexpr uint32_t kBorder = 0xE0C070;
constexpr uint32_t kPanelBottom = 0x102040;

// Where the scene's pieces stand; the retained and the naive drawing share it.
struct Place {
    double x, y;
};
Place panelAt(int i)
{
    return {10.0 + (i % 10) * 94, 10.0 + (i / 10) * 104};
}
uint32_t panelTop(int i)
{
    return 0x3060A0 + uint32_t(i);
}
Place bitmapAt(int i)
{
    return {30.0 + (i % 10) * 94, 50.0 + (i / 10) * 312};
}
Place textAt(int i)
{
    return {12.0 + (i % 10) * 94, 14.0 + (i / 10) * 104};
}
constexpr double kTextWidth = 86;
constexpr double kTextHeight = 76;
// The last text block is the count-down.
constexpr int kCountDown = kTexts - 1;

std::string countDownText(int secondsLeft)
{
    char clock[16];
    std::snprintf(
        clock, sizeof clock, "%02d:%02d:%02d", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60);
    return std::string("倒计时 Time left ") + clock;
}

// The same text as HTML for the text field and as pango markup.
std::string textHtml(int i)
{
    if (i == kCountDown)
        return countDownText(9 * 60 + 59);
    return "球员 <b>Player " + std::to_string(i) + "</b> 体力 <font color='#00FF00'>85</font>/100 状态良好";
}
std::string textMarkup(int i, int secondsLeft)
{
    if (i == kCountDown)
        return countDownText(secondsLeft);
    return "球员 <b>Player " + std::to_string(i)
        + "</b> 体力 <span foreground='#00FF00'>85</span>/100 状态良好";
}

// A soft round picture: opaque in the middle, fading out to the corners.
std::shared_ptr<BitmapData> roundPicture()
{
    auto picture = BitmapData::create(kBitmapSide, kBitmapSide, true, 0);
    const double half = kBitmapSide / 2.0;
    for (int y = 0; y < kBitmapSide; ++y)
        for (int x = 0; x < kBitmapSide; ++x) {
            const double d = std::hypot(x + 0.5 - half, y + 0.5 - half) / half;
            const uint32_t a = uint32_t(std::clamp(1.3 - d, 0.0, 1.0) * 255);
            picture->setPixel32(
                x, y, a << 24 | uint32_t(x * 2 + 40) << 16 | uint32_t(y * 2 + 40) << 8 | 0x60u);
        }
    return picture;
}

std::shared_ptr<Sprite> panel(int i)
{
    auto p = std::make_shared<Sprite>();
    p->setX(panelAt(i).x);
    p->setY(panelAt(i).y);
    p->graphics().lineStyle(1, kBorder);
    p->graphics().beginGradientFill(GradientType::Linear, {panelTop(i), kPanelBottom}, {1, 1}, {0, 255},
        Matrix::createGradientBox(kPanelWidth, kPanelHeight, kPi / 2));
    p->graphics().drawRoundRect(0, 0, kPanelWidth, kPanelHeight, 16, 16);
    p->graphics().endFill();
    return p;
}

struct BusyScreen {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<Sprite> firstPanel;
    std::shared_ptr<TextField> countDown;

    BusyScreen()
    {
        fonts::useDefaultFonts();
        for (int i = 0; i < kPanels; ++i) {
            auto p = panel(i);
            if (!firstPanel)
                firstPanel = p;
            stage->addChild(p);
        }
        auto picture = roundPicture();
        for (int i = 0; i < kBitmaps; ++i) {
            auto b = std::make_shared<Bitmap>(picture);
            b->setX(bitmapAt(i).x);
            b->setY(bitmapAt(i).y);
            stage->addChild(b);
        }
        for (int i = 0; i < kTexts; ++i) {
            auto t = std::make_shared<TextField>();
            TextFormat f;
            f.font = "Microsoft JhengHei";
            f.size = kTextSize;
            f.color = 0xFFFFFF;
            t->setDefaultTextFormat(f);
            t->setMultiline(true);
            t->setWordWrap(true);
            t->setWidth(kTextWidth);
            t->setHeight(kTextHeight);
            t->setX(textAt(i).x);
            t->setY(textAt(i).y);
            t->setHtmlText(textHtml(i));
            if (i == kCountDown)
                countDown = t;
            stage->addChild(t);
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

// The same scene drawn straight with cairo and pango: each frame builds
// every path, gradient and text layout again, as immediate-mode code does.
// Kept nothing: each text block gets its layout the plain way
// (pango_cairo_create_layout, a font context of its own). Kept font context:
// one font context for the program, as a toolkit keeps it, which keeps
// pango's font lookups warm; the layouts are still made each frame.
enum class FontContext { PerLayout, Kept };

class NaiveBusyScreen {
public:
    explicit NaiveBusyScreen(FontContext fontContext)
        : m_fontContext(fontContext)
    {
        fonts::useDefaultFonts();
        auto picture = roundPicture();
        m_picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kBitmapSide, kBitmapSide);
        cairo_surface_flush(m_picture);
        auto* rows = cairo_image_surface_get_data(m_picture);
        const int stride = cairo_image_surface_get_stride(m_picture);
        for (int y = 0; y < kBitmapSide; ++y)
            std::copy(picture->data() + y * kBitmapSide, picture->data() + (y + 1) * kBitmapSide,
                reinterpret_cast<uint32_t*>(rows + y * stride));
        cairo_surface_mark_dirty(m_picture);
        m_family = fonts::resolve("Microsoft JhengHei");
        if (m_fontContext == FontContext::Kept)
            m_context = pango_font_map_create_context(fonts::fontMap());
    }
    ~NaiveBusyScreen()
    {
        cairo_surface_destroy(m_picture);
        if (m_context)
            g_object_unref(m_context);
    }
    NaiveBusyScreen(const NaiveBusyScreen&) = delete;
    NaiveBusyScreen& operator=(const NaiveBusyScreen&) = delete;

    void draw(cairo_surface_t* surface, int secondsLeft)
    {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (int i = 0; i < kPanels; ++i)
            drawPanel(cr, i);
        for (int i = 0; i < kBitmaps; ++i) {
            cairo_set_source_surface(cr, m_picture, bitmapAt(i).x, bitmapAt(i).y);
            cairo_paint(cr);
        }
        if (m_fontContext == FontContext::Kept)
            pango_cairo_update_context(cr, m_context);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, m_family.c_str());
        pango_font_description_set_absolute_size(font, kTextSize * PANGO_SCALE);
        for (int i = 0; i < kTexts; ++i) {
            PangoLayout* layout = m_fontContext == FontContext::Kept ? pango_layout_new(m_context)
                                                                     : pango_cairo_create_layout(cr);
            pango_layout_set_font_description(layout, font);
            pango_layout_set_width(layout, int((kTextWidth - 4) * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
            const std::string markup = textMarkup(i, secondsLeft);
            pango_layout_set_markup(layout, markup.c_str(), int(markup.size()));
            cairo_save(cr);
            cairo_rectangle(cr, textAt(i).x, textAt(i).y, kTextWidth, kTextHeight);
            cairo_clip(cr);
            cairo_move_to(cr, textAt(i).x + 2, textAt(i).y + 2);
            cairo_set_source_rgb(cr, 1, 1, 1);
            pango_cairo_show_layout(cr, layout);
            cairo_restore(cr);
            g_object_unref(layout);
        }
        pango_font_description_free(font);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }

private:
    static void drawPanel(cairo_t* cr, int i)
    {
        const auto [x, y] = panelAt(i);
        const double r = 8;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + kPanelWidth - r, y + r, r, -kPi / 2, 0);
        cairo_arc(cr, x + kPanelWidth - r, y + kPanelHeight - r, r, 0, kPi / 2);
        cairo_arc(cr, x + r, y + kPanelHeight - r, r, kPi / 2, kPi);
        cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
        cairo_close_path(cr);
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + kPanelHeight);
        auto stop = [gradient](double at, uint32_t rgb) {
            cairo_pattern_add_color_stop_rgb(gradient, at, ((rgb >> 16) & 0xFF) / 255.0,
                ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
        };
        stop(0, panelTop(i));
        stop(1, kPanelBottom);
        cairo_set_source(cr, gradient);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(gradient);
        cairo_set_source_rgb(
            cr, ((kBorder >> 16) & 0xFF) / 255.0, ((kBorder >> 8) & 0xFF) / 255.0, (kBorder & 0xFF) / 255.0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }

    FontContext m_fontContext;
    cairo_surface_t* m_picture = nullptr;
    PangoContext* m_context = nullptr;
    std::string m_family;
};

// Nanoseconds per iteration of each run (a run per repetition); the
// summary takes the median.
std::map<std::string, std::vector<double>> g_nsPerIteration;

void record(benchmark::State& state, const std::string& name, double seconds)
{
    if (state.iterations() > 1)
        g_nsPerIteration[name].push_back(seconds * 1e9 / double(state.iterations()));
}

double median(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

using Clock = std::chrono::steady_clock;
double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void naiveRedraws(benchmark::State& state, FontContext fontContext, const char* name)
{
    NaiveBusyScreen naive(fontContext);
    RenderTarget target(960, 640);
    int seconds = 600;
    const auto start = Clock::now();
    for (auto _ : state)
        naive.draw(target.surface(), --seconds < 0 ? seconds = 600 : seconds);
    record(state, name, since(start));
}
void BM_NaiveImmediateRedraw(benchmark::State& state)
{
    naiveRedraws(state, FontContext::PerLayout, "naive");
}
BENCHMARK(BM_NaiveImmediateRedraw);
void BM_NaiveRedrawWithKeptFontContext(benchmark::State& state)
{
    naiveRedraws(state, FontContext::Kept, "naiveKept");
}
BENCHMARK(BM_NaiveRedrawWithKeptFontContext);

// A fresh tree and renderer each time: every raster and layer made,
// nothing kept from before. The texts were laid out when they were set, as
// a screen sets them when it is built; the second figure drops those
// layouts first, so the frame lays every text out again as well.
void coldRedraws(benchmark::State& state, bool layOutTexts, const char* name)
{
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<BusyScreen>();
        auto target = std::make_unique<RenderTarget>(960, 640);
        auto renderer = std::make_unique<Renderer>();
        if (layOutTexts) {
            TextLayout::setSharedBudget(0);
            TextLayout::setSharedBudget(TextLayout::kDefaultSharedBudget);
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        renderer->render(*screen->stage, *target);
        seconds += since(start);
        state.PauseTiming();
        renderer.reset();
        target.reset();
        screen.reset();
        state.ResumeTiming();
    }
    record(state, name, seconds);
}
void BM_ColdFullRedraw(benchmark::State& state)
{
    coldRedraws(state, false, "cold");
}
BENCHMARK(BM_ColdFullRedraw);
void BM_ColdFullRedrawLayingOutTheTexts(benchmark::State& state)
{
    coldRedraws(state, true, "coldLayout");
}
BENCHMARK(BM_ColdFullRedrawLayingOutTheTexts);

void BM_WarmFullRedraw(benchmark::State& state)
{
    DrawnBusyScreen drawn;
    drawn.renderer.invalidateAll();
    drawn.draw();
    const auto start = Clock::now();
    for (auto _ : state) {
        drawn.renderer.invalidateAll();
        drawn.draw();
    }
    record(state, "full", since(start));
}
BENCHMARK(BM_WarmFullRedraw);

void BM_CountDownFrame(benchmark::State& state)
{
    DrawnBusyScreen drawn;
    int seconds = 9 * 60 + 59;
    const auto start = Clock::now();
    for (auto _ : state) {
        if (--seconds < 0)
            seconds = 9 * 60 + 59;
        drawn.screen.countDown->setText(countDownText(seconds));
        drawn.draw();
    }
    record(state, "countdown", since(start));
}
BENCHMARK(BM_CountDownFrame);

void BM_UnchangedFrame(benchmark::State& state)
{
    DrawnBusyScreen drawn;
    const auto start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(drawn.renderer.render(*drawn.screen.stage, drawn.target));
    record(state, "unchanged", since(start));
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

void ratio(
    const char* what, const char* of, const char* over, double scale, const char* unit, const char* target)
{
    if (g_nsPerIteration.count(of) && g_nsPerIteration.count(over))
        std::printf("%s: %.2f%s (target %s)\n", what,
            scale * median(g_nsPerIteration[of]) / median(g_nsPerIteration[over]), unit, target);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ratio("cold full redraw / naive redraw", "cold", "naive", 1, "x", "<= 1x");
    ratio("count-down frame / naive redraw", "countdown", "naive", 100, "%", "<= 0.5%");
    ratio("cold full redraw laying out every text / naive redraw", "coldLayout", "naive", 1, "x", "none");
    ratio("warm full redraw / naive redraw", "full", "naive", 1, "x", "none");
    ratio("unchanged frame / naive redraw", "unchanged", "naive", 100, "%", "none");
    ratio("cold full redraw / naive redraw with a kept font context", "cold", "naiveKept", 1, "x", "none");
    ratio("count-down frame / naive redraw with a kept font context", "countdown", "naiveKept", 100, "%",
        "none");
    return 0;
}
