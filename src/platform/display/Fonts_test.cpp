#include "platform/display/Fonts.h"

#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include <string>
#include <vector>

using namespace platform::display;

namespace {

struct FontRun {
    std::string family;
    std::string text;
};

// How pango sets TEXT in the default family: each run's font family, and
// the number of characters no font could draw (shown as boxes).
std::vector<FontRun> runsOf(const std::string& text, int& unknown)
{
    PangoContext* context = pango_font_map_create_context(fonts::fontMap());
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description = pango_font_description_from_string(fonts::resolve("").c_str());
    pango_font_description_set_absolute_size(description, 20 * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    unknown = pango_layout_get_unknown_glyphs_count(layout);
    std::vector<FontRun> runs;
    for (GSList* item = pango_layout_get_line_readonly(layout, 0)->runs; item; item = item->next) {
        auto* run = static_cast<PangoGlyphItem*>(item->data);
        PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
        runs.push_back({pango_font_description_get_family(used),
            text.substr(size_t(run->item->offset), size_t(run->item->length))});
        pango_font_description_free(used);
    }
    pango_font_description_free(description);
    g_object_unref(layout);
    g_object_unref(context);
    return runs;
}

TEST(Fonts, TheBundledFontSetsTextAndTheMachineFillsOnlyWhatItLacks)
{
    ASSERT_TRUE(fonts::useDefaultFonts());
    int unknown = -1;
    const auto runs = runsOf("张三abc😀", unknown);
    EXPECT_EQ(unknown, 0) << "a character drew as a box";
    // Han and Latin come in runs of their own, all in the bundled face.
    std::string bundled, other;
    for (const FontRun& run : runs) {
        SCOPED_TRACE(run.text);
        (run.family == fonts::kBundledCjkFamily ? bundled : other) += run.text;
    }
    EXPECT_EQ(bundled, "张三abc");
    EXPECT_EQ(other, "😀");
    // The emoji come from the colour face, not a flat one that has a few.
    for (const FontRun& run : runs) {
        if (run.text == "😀") {
            EXPECT_EQ(run.family, fonts::kEmojiFamily);
        }
    }
}

TEST(Fonts, AnEmojiIsAsWideAsTheTextAroundIt)
{
    // The colour face holds pictures of one size (over 100 px); unscaled,
    // one emoji would push a name out of its field.
    ASSERT_TRUE(fonts::useDefaultFonts());
    PangoContext* context = pango_font_map_create_context(fonts::fontMap());
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description = pango_font_description_from_string(fonts::resolve("").c_str());
    pango_font_description_set_absolute_size(description, 20 * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, "😀", -1);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    EXPECT_GT(logical.width, 10);
    EXPECT_LT(logical.width, 40);
    EXPECT_LT(ink.height, 40);
    pango_font_description_free(description);
    g_object_unref(layout);
    g_object_unref(context);
}

} // namespace
