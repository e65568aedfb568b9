// The yardstick of the frame-budget benchmarks: a screen in sight drawn
// straight with cairo and pango every frame, nothing kept. It takes the
// visible pictures (with their scale) and the non-empty texts of a display
// tree once, then each draw paints them all, one chosen text with the
// figure of this frame.
//
//   frame_budget::NaiveScreen naive(*stage, &changingField);
//   naive.draw(target.surface(), "80%");
//   frame_budget::naiveRedraws(state, *stage, &changingField, [&] { return next(); });
#pragma once

#include "FrameBudget.h"

#include "platform/render/RenderTarget.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

namespace frame_budget {

// Flattens a display tree into two lists when built and repaints from them on each draw, so
// walking the tree is no part of a frame's cost. The constructor's collect sums offsets down the
// tree and stores bitmaps and texts; draw then paints a background, the pictures and after them
// the texts, so texts lie over pictures whatever their order in the tree. The lists are not
// refreshed: later moves or text edits in the tree do not show, and only the figure passed to draw
// varies. naiveRedraws times those draws on a 960 by 640 target.
class NaiveScreen {
public:
    NaiveScreen(const platform::display::DisplayObject& root, const platform::display::TextField* changing)
        : m_changing(changing)
    {
        collect(root, 0, 0);
        m_family = platform::display::fonts::resolve("Microsoft JhengHei");
    }
    ~NaiveScreen()
    {
        // Each entry holds one surface reference, given up here. A copied screen would give it up
        // twice, which is why copying is deleted.
        for (auto& piece : m_pictures)
            cairo_surface_destroy(piece.surface);
    }
    NaiveScreen(const NaiveScreen&) = delete;
    NaiveScreen& operator=(const NaiveScreen&) = delete;

    // Paints everything, the changing text reading FIGURE.
    void draw(cairo_surface_t* surface, const std::string& figure)
    {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0.3, 0.25, 0.3);
        cairo_paint(cr);
        for (const auto& piece : m_pictures) {
            cairo_save(cr);
            // Moving before scaling keeps the offset unscaled: a picture at x 100 with scale 2
            // starts at 100, not 200. The save and restore around it stop one picture's transform
            // from adding to the next.
            cairo_translate(cr, piece.x, piece.y);
            cairo_scale(cr, piece.scaleX, piece.scaleY);
            cairo_set_source_surface(cr, piece.surface, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        PangoLayout* layout = pango_cairo_create_layout(cr);
        for (size_t i = 0; i < m_texts.size(); ++i) {
            const Text& text = m_texts[i];
            PangoFontDescription* font = pango_font_description_new();
            pango_font_description_set_family(font, m_family.c_str());
            pango_font_description_set_weight(font, text.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
            // Pango counts in units of 1/1024, so size 12 is passed as 12288; an absolute size is
            // not converted from points.
            pango_font_description_set_absolute_size(font, text.size * PANGO_SCALE);
            pango_layout_set_font_description(layout, font);
            const std::string& shown = i == m_changingIndex ? figure : text.text;
            pango_layout_set_text(layout, shown.c_str(), int(shown.size()));
            cairo_move_to(cr, text.x + 2, text.y + 2);
            cairo_set_source_rgb(cr, 1, 1, 1);
            pango_cairo_show_layout(cr, layout);
            // The layout took its own copy of the description, so freeing it here leaves the
            // layout usable for the next text.
            pango_font_description_free(font);
        }
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }

    size_t pictures() const { return m_pictures.size(); }
    size_t texts() const { return m_texts.size(); }

private:
    struct Picture {
        cairo_surface_t* surface;
        double x, y, scaleX, scaleY;
    };
    struct Text {
        std::string text;
        double x, y, size;
        bool bold;
    };
    // Goes depth first, parent before children, so both lists keep tree order and later pictures
    // paint over earlier ones. x and y arrive as the parent's summed offset: a child at 30 under a
    // parent at 100 lands at 130. A hidden node drops its whole subtree.
    void collect(const platform::display::DisplayObject& node, double x, double y)
    {
        using platform::display::DisplayObject;
        if (!node.visible())
            return;
        x += node.x();
        y += node.y();
        // A node that starts below 640 ends the descent, children included; one at exactly 640 is
        // still taken.
        if (y > 640)
            return;
        if (node.kind() == DisplayObject::Kind::Bitmap) {
            const auto& bitmap = static_cast<const platform::display::Bitmap&>(node);
            if (bitmap.bitmapData())
                m_pictures.push_back({surfaceOf(*bitmap.bitmapData()), x, y, node.scaleX(), node.scaleY()});
        } else if (node.kind() == DisplayObject::Kind::Text) {
            const auto& field = static_cast<const platform::display::TextField&>(node);
            // The changing text is taken even when empty, since draw needs an entry to put the
            // figure in.
            if (!field.text().empty() || &field == m_changing) {
                // The size before the push is the index the new entry gets: with three texts
                // stored, it becomes entry 3.
                if (&field == m_changing)
                    m_changingIndex = m_texts.size();
                const auto& format = field.defaultTextFormat();
                m_texts.push_back(
                    {field.text(), x, y, format.size.value_or(12), format.bold.value_or(false)});
            }
        }
        if (const auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&node))
            for (int i = 0; i < container->numChildren(); ++i)
                collect(*container->getChildAt(i), x, y);
    }

    const platform::display::TextField* m_changing;
    std::vector<Picture> m_pictures;
    std::vector<Text> m_texts;
    // Stays at the largest size_t when the changing text is null or not reached; no entry has that
    // index, so each text then shows its stored words.
    size_t m_changingIndex = size_t(-1);
    std::string m_family;
};

// The naive redraws of the screen under ROOT ("naive"), the text CHANGING
// reading what FIGURE gives before each.
template <class Figure>
void naiveRedraws(benchmark::State& state, const platform::display::DisplayObject& root,
    const platform::display::TextField* changing, Figure figure, const std::string& name = "naive")
{
    // Built before the clock starts, so collecting the tree stays out of the recorded time, while
    // the call to figure is counted.
    NaiveScreen naive(root, changing);
    platform::render::RenderTarget target(960, 640);
    const auto start = Clock::now();
    for (auto _ : state)
        naive.draw(target.surface(), figure());
    record(state, name, start);
}

} // namespace frame_budget
