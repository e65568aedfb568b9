/*
 * Lays out sample lines with TextLayout, shapes every run of the first laid-out line a second time
 * with shapeFromParts, and compares the two glyph strings field by field. A run that
 * shapeFromParts declines is accepted as long as its output was not touched. The table says which
 * lines must be made from parts throughout, so a function that always declined would fail too.
 */
#include "platform/display/detail/ShapeFromParts.h"

#include "platform/display/Fonts.h"
#include "platform/display/TextLayout.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>

using namespace platform::display;

namespace {

// Gives every character the same format: formatOf holds one index per character, and each index is
// 0, the single entry in formats.
TextLayout::Input input(const std::u32string& text, double size, bool bold, bool underline)
{
    TextLayout::Input in;
    ResolvedTextFormat format;
    format.font = "Microsoft JhengHei";
    format.size = size;
    format.bold = bold;
    format.underline = underline;
    format.color = 0xFFCC00;
    in.formats.push_back(format);
    in.formatOf.assign(text.size(), 0);
    in.text = text;
    in.emptyFormat = format;
    in.areaWidth = 900;
    return in;
}

} // namespace

// Every run of a laid-out line shaped from its characters' parts is what the
// shaper made of it, or is left to the shaper; count-downs and figures in the
// bundled font are shaped from parts.
TEST(ShapeFromParts, GivesWhatTheShaperGaveOrLeavesTheRunToIt)
{
    ASSERT_TRUE(fonts::useDefaultFonts());
    struct Case {
        std::u32string text;
        double size;
        bool bold;
        bool underline;
        // False demands nothing: such a line may still be shaped from parts, and the runs that are
        // get compared all the same.
        bool fromParts; // expected to be shaped from parts
    };
    // The first four are digits, signs and plain words. "AVATAR" has pairs such as "AV" that fonts
    // commonly kern, and the last line puts a combining mark after an x.
    const Case cases[] = {
        {U"00:59:58", 14, true, false, true},
        {U"04:59/+50", 14, false, false, true},
        {U"剩余 12:34:07", 20, false, false, true},
        {U"80% 1,234,567", 12, false, true, true},
        {U"AVATAR Wave To 1", 18, false, false, false},
        {U"第1名 ☺ x\u0301 9", 16, true, false, false},
    };
    for (size_t at = 0; at < std::size(cases); ++at) {
        const Case& c = cases[at];
        SCOPED_TRACE("case " + std::to_string(at));
        TextLayout layout;
        layout.build(input(c.text, c.size, c.bold, c.underline));
        ASSERT_EQ(layout.paragraphs().size(), 1u);
        PangoLayout* pango = layout.paragraphs()[0].layout;
        // The whole paragraph's text is passed for each run, since a PangoItem's offset counts
        // bytes from its start.
        const char* text = pango_layout_get_text(pango);
        bool allFromParts = true;
        for (GSList* r = pango_layout_get_line_readonly(pango, 0)->runs; r; r = r->next) {
            const auto* run = static_cast<const PangoGlyphItem*>(r->data);
            PangoGlyphString* mine = pango_glyph_string_new();
            const bool made = detail::shapeFromParts(*run->item, text, PANGO_SHAPE_NONE, *mine);
            allFromParts = allFromParts && made;
            if (made) {
                // Stops the test on a mismatch, because the loop below indexes both glyph arrays
                // by the same count.
                ASSERT_EQ(mine->num_glyphs, run->glyphs->num_glyphs);
                for (int i = 0; i < mine->num_glyphs; ++i) {
                    const PangoGlyphInfo& a = mine->glyphs[i];
                    const PangoGlyphInfo& b = run->glyphs->glyphs[i];
                    EXPECT_EQ(a.glyph, b.glyph) << i;
                    EXPECT_EQ(a.geometry.width, b.geometry.width) << i;
                    EXPECT_EQ(a.geometry.x_offset, b.geometry.x_offset) << i;
                    EXPECT_EQ(a.geometry.y_offset, b.geometry.y_offset) << i;
                    EXPECT_EQ(a.attr.is_cluster_start, b.attr.is_cluster_start) << i;
                    // Cluster entries are byte offsets from the start of the item, so they must
                    // agree even where characters take several bytes.
                    EXPECT_EQ(mine->log_clusters[i], run->glyphs->log_clusters[i]) << i;
                }
            } else {
                // A new glyph string has no glyphs, so a count of 0 shows that nothing was written
                // before the refusal.
                EXPECT_EQ(mine->num_glyphs, 0) << "left untouched";
            }
            pango_glyph_string_free(mine);
        }
        if (c.fromParts) {
            EXPECT_TRUE(allFromParts);
        }
    }
}
