// The main screen's frame budget: the tiles over their backdrop (the real
// MainInterfaceFrame, its eight tiles with pictures of 140 x 127 whose
// corners outside the hexagon are transparent) with the real shortcut bar
// above them: its thirteen buttons (76 x 69) and the online reward's
// count-down (bold 14 px).
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. Against it: the retained
// renderer's frame where only the count-down changes (the typical frame),
// a frame where a tile turns to its pointer-over picture and back, the
// pixels such a frame changes merely copied (the floor of any redraw), an
// unchanged frame, and the renderer's full redraw with warm caches. The
// ratios are printed after the runs.
#include "modules/mainscreen/MainInterfaceFrame.h"
#include "modules/mainscreen/MainKuoZhanFrame.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace platform::display;
using namespace platform::render;
using frame_budget::Clock;
using frame_budget::paintBackdrop;
using frame_budget::record;
using frame_budget::surfaceOf;

namespace {

constexpr int kTileWidth = 140;
constexpr int kTileHeight = 127;
constexpr double kLabelY = mainscreen::MainKuoZhanFrame::kLabelY;
constexpr int kButtonWidth = mainscreen::MainKuoZhanFrame::kButtonWidth;
constexpr int kButtonHeight = mainscreen::MainKuoZhanFrame::kButtonHeight;
constexpr double kLabelSize = 14;

std::string clockText(int secondsLeft)
{
    char clock[16];
    std::snprintf(
        clock, sizeof clock, "%02d:%02d:%02d", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60);
    return clock;
}

// A tile: opaque inside the hexagon, transparent outside it.
void paintTile(BitmapData& picture, uint32_t rgb)
{
    for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x) {
            const double py = y + 0.5, px = x + 0.5;
            const double half = py < 61 ? (py - 12) / 49 * 25 : (115 - py) / 54 * 25;
            const bool inside = py >= 12 && py <= 115 && px >= 40 - half && px <= 100 + half;
            if (inside)
                picture.setPixel32(x, y, 0xFF000000u | rgb);
        }
}

// The tile colour of picture STATE (0 to 2) of tile I.
uint32_t tileColour(size_t i, int state)
{
    return 0x7080A0 + uint32_t(3 * i + state) * 0x0A0604u;
}

// A bar button's picture: an opaque rounded plate.
void paintButton(BitmapData& picture, uint32_t rgb)
{
    for (int y = 0; y < kButtonHeight; ++y)
        for (int x = 0; x < kButtonWidth; ++x) {
            const int dx = std::min(x, kButtonWidth - 1 - x), dy = std::min(y, kButtonHeight - 1 - y);
            if (dx + dy >= 4)
                picture.setPixel32(x, y, 0xFF000000u | rgb);
        }
}

// The bar's buttons of the web edition on channel 0 with VIP shown, and where each stands.
struct BarPlace {
    std::string skin;
    double x, y;
};
std::vector<BarPlace> barPlaces()
{
    std::vector<BarPlace> places;
    const auto list = mainscreen::barButtonsFor(0, true);
    for (size_t i = 0; i < list.size(); ++i)
        places.push_back({std::string(list[i].skin),
            i < 10 ? 830.0 - double(i) * (kButtonWidth + 5) : places[i - 10].x, i < 10 ? 80.0 : 165.0});
    places.push_back({std::string(mainscreen::kActivitiesButton.skin), 15, 80});
    places.push_back({std::string(mainscreen::kSettingsButton.skin), 20, 574});
    return places;
}

uint32_t buttonColour(size_t i)
{
    return 0x406080 + uint32_t(i) * 0x080A04u;
}

struct MainScreen {
    ui::testing::PictureBook book;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<mainscreen::MainInterfaceFrame> frame;
    std::shared_ptr<mainscreen::MainKuoZhanFrame> bar;
    RenderTarget target {960, 640};
    Renderer renderer;

    MainScreen()
    {
        fonts::useDefaultFonts();
        paintBackdrop(*book.add("mainInterFaceBG", 960, 640, 0));
        for (size_t i = 0; i < mainscreen::kTiles.size(); ++i)
            for (int state = 0; state < 3; ++state)
                paintTile(*book.add(std::string(mainscreen::kTiles[i].key) + "_" + std::to_string(state + 1),
                              kTileWidth, kTileHeight, 0),
                    tileColour(i, state));
        frame = std::make_shared<mainscreen::MainInterfaceFrame>();
        frame->build(0, 2, "1.0.2");
        stage->addChild(frame);
        const auto places = barPlaces();
        for (size_t i = 0; i < places.size(); ++i)
            for (const char* state : {"_up", "_over", "_down"})
                paintButton(*book.add("btnSkin_" + places[i].skin + state, kButtonWidth, kButtonHeight, 0),
                    buttonColour(i));
        bar = std::make_shared<mainscreen::MainKuoZhanFrame>(0, true);
        stage->addChild(bar);
        bar->setOnlineTime(3599 * 1000.0);
        renderer.render(*stage, target);
    }
    void draw() { renderer.render(*stage, target); }
};

// The same screen drawn straight with cairo and pango each frame.
class NaiveMainScreen {
public:
    NaiveMainScreen()
    {
        fonts::useDefaultFonts();
        auto backdrop = BitmapData::create(960, 640, true, 0);
        paintBackdrop(*backdrop);
        m_backdrop = surfaceOf(*backdrop);
        for (size_t i = 0; i < mainscreen::kTiles.size(); ++i) {
            auto tile = BitmapData::create(kTileWidth, kTileHeight, true, 0);
            paintTile(*tile, tileColour(i, 0));
            m_tiles.push_back(surfaceOf(*tile));
        }
        m_places = barPlaces();
        for (size_t i = 0; i < m_places.size(); ++i) {
            auto button = BitmapData::create(kButtonWidth, kButtonHeight, true, 0);
            paintButton(*button, buttonColour(i));
            m_buttons.push_back(surfaceOf(*button));
        }
        m_labelX = m_places[9].x + 5; // the online button's
        m_family = fonts::resolve("Microsoft JhengHei");
    }
    ~NaiveMainScreen()
    {
        cairo_surface_destroy(m_backdrop);
        for (auto* tile : m_tiles)
            cairo_surface_destroy(tile);
        for (auto* button : m_buttons)
            cairo_surface_destroy(button);
    }
    NaiveMainScreen(const NaiveMainScreen&) = delete;
    NaiveMainScreen& operator=(const NaiveMainScreen&) = delete;

    void draw(cairo_surface_t* surface, int secondsLeft)
    {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_surface(cr, m_backdrop, 0, 0);
        cairo_paint(cr);
        for (size_t i = 0; i < m_tiles.size(); ++i) {
            cairo_set_source_surface(cr, m_tiles[i], mainscreen::kTiles[i].x, mainscreen::kTiles[i].y);
            cairo_paint(cr);
        }
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            cairo_set_source_surface(cr, m_buttons[i], m_places[i].x, m_places[i].y);
            cairo_paint(cr);
        }
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, m_family.c_str());
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font, kLabelSize * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        const std::string text = clockText(secondsLeft);
        pango_layout_set_text(layout, text.c_str(), int(text.size()));
        cairo_move_to(cr, m_labelX + 2, kLabelY + 2);
        cairo_set_source_rgb(cr, 0, 0, 0);
        pango_cairo_show_layout(cr, layout);
        pango_font_description_free(font);
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }

private:
    cairo_surface_t* m_backdrop = nullptr;
    std::vector<cairo_surface_t*> m_tiles;
    std::vector<BarPlace> m_places;
    std::vector<cairo_surface_t*> m_buttons;
    double m_labelX = 0;
    std::string m_family;
};

void BM_NaiveRedraw(benchmark::State& state)
{
    NaiveMainScreen naive;
    RenderTarget target(960, 640);
    int seconds = 3600;
    const auto start = Clock::now();
    for (auto _ : state)
        naive.draw(target.surface(), --seconds < 0 ? seconds = 3600 : seconds);
    record(state, "naive", start);
}
BENCHMARK(BM_NaiveRedraw);

void BM_CountDownFrame(benchmark::State& state)
{
    MainScreen screen;
    int seconds = 3599;
    frame_budget::changingFrames(state, screen, "countdown", [&] {
        if (--seconds < 0)
            seconds = 3599;
        screen.bar->setOnlineTime(seconds * 1000.0);
    });
}
BENCHMARK(BM_CountDownFrame);

// The pointer enters a tile's hexagon and leaves it again, frame by frame.
void BM_TileHoverFrame(benchmark::State& state)
{
    MainScreen screen;
    auto& hexagon = *screen.frame->btnArray[3]->maskSprite;
    bool over = false;
    frame_budget::changingFrames(state, screen, "hover", [&] {
        MouseEvent event((over = !over) ? MouseEvent::MOUSE_OVER : MouseEvent::MOUSE_OUT);
        hexagon.dispatchEvent(event);
    });
}
BENCHMARK(BM_TileHoverFrame);

// The floor of a pointer-over frame: the pixels it changes merely copied.
void BM_TileHoverFramePaste(benchmark::State& state)
{
    MainScreen screen;
    auto& hexagon = *screen.frame->btnArray[3]->maskSprite;
    bool over = false;
    frame_budget::changedPixelPastes(state, screen, 2, [&] {
        MouseEvent event((over = !over) ? MouseEvent::MOUSE_OVER : MouseEvent::MOUSE_OUT);
        hexagon.dispatchEvent(event);
    });
}
BENCHMARK(BM_TileHoverFramePaste);

void BM_UnchangedFrame(benchmark::State& state)
{
    MainScreen screen;
    frame_budget::unchangedFrames(state, screen);
}
BENCHMARK(BM_UnchangedFrame);

void BM_WarmFullRedraw(benchmark::State& state)
{
    MainScreen screen;
    frame_budget::warmFullRedraws(state, screen);
}
BENCHMARK(BM_WarmFullRedraw);

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"count-down frame (typical)", "countdown", "< 1%"}, {"tile pointer-over frame", "hover", "none"},
            {"pointer-over frame's changed pixels merely copied (the floor)", "paste", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
