/*
 * Paints one text field onto a cairo context in back-to-front order: box, selection, glyphs,
 * caret. The box is drawn in field coordinates; after the clip is set the origin moves by gutter
 * and scroll, and everything later uses layout coordinates. The context's state is saved first and
 * restored at the end.
 */
#include "platform/render/TextPainter.h"

#include "platform/render/detail/Cairo.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace platform::render {

using namespace display;

void TextPainter::paint(cairo_t* cr, const TextField& field, const Matrix& toDevice, double alpha)
{
    if (alpha <= 0)
        return;
    const double w = field.boxWidth(), h = field.boxHeight();
    cairo_save(cr);
    detail::setMatrix(cr, toDevice);
    // Overlapping parts are drawn opaque into a group and faded once at the end; fading them
    // singly would let the background show through the border and glyphs.
    if (alpha < 1)
        cairo_push_group(cr);
    if (field.background()) {
        detail::setSourceRgb(cr, field.backgroundColor(), 1);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    }
    if (field.border()) {
        detail::setSourceRgb(cr, field.borderColor(), 1);
        cairo_set_line_width(cr, 1);
        // The half-unit inset keeps the 1-unit line wholly inside the box.
        cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    const TextLayout& layout = field.layout();
    // Comes after the clip, so the content scrolls while the clip stays on the box.
    cairo_translate(cr, TextField::kGutter - field.scrollH(), TextField::kGutter - field.scrollOffset());
    const int begin = field.selectionBeginIndex(), end = field.selectionEndIndex();
    if (field.hasFocus() && begin < end) {
        cairo_set_source_rgba(cr, 0.2, 0.4, 0.9, 0.45);
        for (const Rectangle& r : layout.selectionRects(size_t(begin), size_t(end)))
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_fill(cr);
    }
    // Lines whose ink lies wholly outside the clip (a repaint of a few
    // lines, a scrolled field) are not drawn.
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
    double pixelX = 1, pixelY = 1;
    cairo_device_to_user_distance(cr, &pixelX, &pixelY);
    // One device pixel in layout units, but at least 1: at scale 0.5 it is 2, at scale 2 it is 0.5
    // and becomes 1.
    const double pixel = std::max({1.0, std::abs(pixelX), std::abs(pixelY)});
    const auto& lines = layout.lines();
    size_t at = 0;
    for (const TextLayout::Paragraph& p : layout.paragraphs()) {
        PangoLayoutIter* line = pango_layout_get_iter(p.layout);
        do {
            // Antialiasing reaches a pixel past the ink.
            const bool shows = at >= lines.size()
                || (lines[at].inkBottom + pixel > clipTop && lines[at].inkTop - pixel < clipBottom);
            // Counts on across paragraphs, skipped lines included, to stay in step with the
            // layout's line list. The continue below still advances the iterator, as it jumps to
            // the loop's condition.
            ++at;
            if (!shows)
                continue;
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(line, nullptr, &logical);
            // Pango draws a line from its baseline, not its top, and measures in units of
            // 1/PANGO_SCALE.
            cairo_move_to(cr, p.x + logical.x / double(PANGO_SCALE),
                p.y + pango_layout_iter_get_baseline(line) / double(PANGO_SCALE));
            pango_cairo_show_layout_line(cr, pango_layout_iter_get_line_readonly(line));
        } while (pango_layout_iter_next_line(line));
        pango_layout_iter_free(line);
    }
    if (field.hasFocus() && field.type() == TextFieldType::Input) {
        const Rectangle caret = layout.caretRect(size_t(field.caretIndex()));
        detail::setSourceRgb(cr, field.textColor(), 1);
        cairo_rectangle(cr, caret.x, caret.y, 1, caret.height);
        cairo_fill(cr);
    }
    if (alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_identity_matrix(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

} // namespace platform::render
