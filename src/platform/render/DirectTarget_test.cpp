/*
 * Draws each case onto two identical surfaces, once with cairo and once through DirectTarget, and
 * demands the same bytes, so cairo serves as the reference for the direct pastes and fills. The
 * helpers build the shared inputs: a target holding mixed alphas, a measured panel raster and
 * cairo's version of a clipped paste. Further tests check that refused work leaves the pixels
 * alone, that scopes restore the clip, and what measureRaster and reaches answer. The Renderer
 * test is looser, since it compares whole frames within a small tolerance. Surfaces are released
 * by hand at the end of each case.
 */
#include "platform/render/DirectTarget.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/BitmapDrawing.h"
#include "platform/render/Renderer.h"

#include <cairo.h>
#include <cstring>
#include <gtest/gtest.h>

using namespace platform::display;
using namespace platform::render;

namespace {

// Side of the surfaces busyTarget makes. samePixels also takes it as the number of rows to
// compare, so surfaces of another height do not fit it.
constexpr int kSide = 64;

// A target with something of everything under the paste: opaque,
// see-through and empty pixels.
cairo_surface_t* busyTarget()
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    // The pattern depends on the index alone, so two calls give identical surfaces, which lets a
    // test draw on one and compare it with the other.
    for (int i = 0; i < kSide * kSide; ++i) {
        // Indices divisible by 3 become opaque, the others take a varying alpha. Index 1 gets 13,
        // and index 256 gets 0, an empty pixel.
        const uint32_t a = uint32_t(i * 37) % 3 == 0 ? 0xFF : uint32_t(i * 13) % 256;
        // Premultiplied pixels may hold no channel above their alpha, so c is capped at a and the
        // three channels are derived from it. At index 1, a is 13 and c is 7, giving red 7, green
        // 10 and blue 2.
        const uint32_t c = std::min<uint32_t>(a, uint32_t(i * 7) % 256);
        px[i] = a << 24 | c << 16 | (a - c / 2) << 8 | c / 3;
    }
    // Cairo has to be told that its pixels were changed behind its back before it draws on them
    // again.
    cairo_surface_mark_dirty(s);
    return s;
}

// A raster as the renderer keeps it: a rounded opaque panel with soft edges
// and a few see-through strokes, measured.
Layer panelLayer(bool opaquePanel)
{
    // The caller owns the surface of the returned layer and has to destroy it.
    Layer layer;
    layer.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 44);
    cairo_t* cr = cairo_create(layer.surface);
    cairo_new_sub_path(cr);
    // The four arcs have radius 8 around centres 10 pixels in from the sides, so the outline spans
    // columns 2 to 46 and rows 2 to 42. The measuring test relies on these numbers.
    cairo_arc(cr, 10, 10, 8, M_PI, 1.5 * M_PI);
    cairo_arc(cr, 38, 10, 8, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, 38, 34, 8, 0, 0.5 * M_PI);
    cairo_arc(cr, 10, 34, 8, 0.5 * M_PI, M_PI);
    cairo_close_path(cr);
    // At alpha 0.6 even the pixels under the stroke stay below full alpha (0.5 over 0.6 makes
    // 0.8), so this variant has no opaque interior at all.
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.8, opaquePanel ? 1 : 0.6);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 0.8, 0.2, 0.5);
    cairo_move_to(cr, 3, 40.5);
    cairo_line_to(cr, 16, 30.5);
    cairo_stroke(cr);
    cairo_destroy(cr);
    // Has to come after the last stroke: the ink and opaque boxes describe the pixels as they are
    // at this moment.
    measureRaster(layer);
    return layer;
}

// Compares whole rows by the stride of the first surface, so both must share format and width and
// have kSide rows. The flushes make cairo finish pending drawing before the bytes are read.
bool samePixels(cairo_surface_t* a, cairo_surface_t* b)
{
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    return std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
               size_t(cairo_image_surface_get_stride(a)) * kSide)
        == 0;
}

void paintWithCairo(cairo_surface_t* target, const Layer& layer, const std::vector<Rectangle>& clip, double x,
    double y, double alpha)
{
    cairo_t* cr = cairo_create(target);
    // All rectangles go into one path, so the clip is their union. A rectangle off whole pixels
    // gives cairo's soft edge, which the soft window test uses, and an empty list would clip
    // everything away.
    for (const Rectangle& r : clip)
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, layer.surface, x, y);
    cairo_paint_with_alpha(cr, alpha);
    cairo_destroy(cr);
}

} // namespace

// Runs through the choices a paste can meet: interior to copy or none, full or partial alpha,
// rasters hanging over the target, and clips of one or several rectangles, large and small.
TEST(DirectTarget, PastesTheSamePixelsAsCairo)
{
    const struct {
        const char* name;
        bool opaquePanel;
        double x, y, alpha;
        std::vector<Rectangle> clip;
    } cases[] = {
        {"opaque panel, copied inside", true, 5, 7, 1, {{0, 0, kSide, kSide}}},
        {"see-through panel", false, 5, 7, 1, {{0, 0, kSide, kSide}}},
        {"half alpha", true, 12, 3, 0.5, {{0, 0, kSide, kSide}}},
        {"odd alpha", true, 12, 3, 0.37, {{0, 0, kSide, kSide}}},
        {"hanging off every edge", true, -11, 40, 1, {{0, 0, kSide, kSide}}},
        {"clip through the interior", true, 5, 7, 1, {{0, 0, 20, kSide}, {30, 20, 34, 10}}},
        {"clip missing it", true, 5, 7, 1, {{50, 50, 10, 10}}},
        // A few pixels (a digit's cell) go by hand, not through pixman.
        {"small clip on soft edges", false, 5, 7, 1, {{3, 5, 12, 9}}},
        {"small clip across the interior's edge", true, 5, 7, 1, {{4, 4, 8, 6}, {14, 10, 5, 4}}},
        {"small clip, half alpha", true, 5, 7, 0.5, {{3, 5, 12, 9}}},
        // Rows of one to nine pixels (a stroke's bands) are copied without a call.
        {"narrow columns across the interior", true, 5, 7, 1,
            {{8, 12, 1, 30}, {11, 12, 2, 30}, {15, 12, 3, 30}, {20, 12, 4, 30}, {26, 12, 5, 30},
                {33, 12, 8, 30}, {43, 12, 9, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Layer layer = panelLayer(c.opaquePanel);
        // Guards the cases themselves: without a measured interior the opaque panel would never
        // exercise copying, and with one the see-through panel would not test blending alone.
        EXPECT_EQ(!layer.opaque.isEmpty(), c.opaquePanel);
        cairo_surface_t* expected = busyTarget();
        cairo_surface_t* actual = busyTarget();
        paintWithCairo(expected, layer, c.clip, c.x, c.y, c.alpha);
        {
            // The inner block ends the DirectTarget before the surface is compared and destroyed.
            DirectTarget direct(actual);
            direct.clipTo(c.clip);
            // A paste with nothing to show still counts as done. In the case whose clip misses,
            // the panel's ink ends above device row 7 + 42 = 49 while the clip starts at row 50,
            // so the call must return true and change nothing.
            ASSERT_TRUE(direct.paint(layer, c.x, c.y, c.alpha));
        }
        EXPECT_TRUE(samePixels(expected, actual));
        cairo_surface_destroy(expected);
        cairo_surface_destroy(actual);
        cairo_surface_destroy(layer.surface);
    }
}

// Solid rectangles on whole pixels (a veil's pieces, a panel) filled
// straight: the same bytes as cairo's fill of them, through the clip.
TEST(DirectTarget, SolidRectanglesFillAsCairoDoes)
{
    // The alphas near 0 and near 1 test rounding, where a fill that is off by one step would show.
    // In the last case the box covers columns 61 to 63 but the clip ends at 62, so only column 61
    // may change.
    const struct {
        const char* name;
        uint32_t rgb;
        double alpha;
        std::vector<Rectangle> boxes;
        std::vector<Rectangle> clip;
    } cases[] = {
        {"a near-black veil's pieces", 0x000001, 0.1, {{0, 0, kSide, 20}, {0, 20, 10, 30}, {40, 20, 24, 30}},
            {{0, 0, kSide, kSide}}},
        {"odd colour and alpha through a clip", 0x80C0FF, 0.37, {{3, 4, 50, 40}},
            {{0, 0, 20, kSide}, {30, 20, 34, 10}}},
        {"opaque", 0x336699, 1, {{5, 6, 30, 30}, {40, 0, 10, 10}}, {{0, 0, kSide, kSide}}},
        {"nearly clear", 0xFFFFFF, 0.003, {{0, 0, kSide, kSide}}, {{10, 10, 30, 30}}},
        {"nearly opaque", 0xFF8000, 0.999, {{0, 0, 33, 17}}, {{0, 0, kSide, kSide}}},
        {"a piece of three pixels, past the clip", 0xC0C0C0, 0.6, {{61, 2, 3, 60}}, {{0, 0, 62, kSide}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cairo_surface_t* expected = busyTarget();
        cairo_surface_t* actual = busyTarget();
        cairo_t* cr = cairo_create(expected);
        for (const Rectangle& r : c.clip)
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
        // Cairo takes the colour unpremultiplied and multiplies by the alpha itself, so RGB is
        // only scaled to 0..1 here: 0x80C0FF becomes 128/255, 192/255 and 1.
        cairo_set_source_rgba(cr, ((c.rgb >> 16) & 0xFF) / 255.0, ((c.rgb >> 8) & 0xFF) / 255.0,
            (c.rgb & 0xFF) / 255.0, c.alpha);
        // One path, filled once. The boxes of a case do not overlap, so this equals filling them
        // one after another; overlapping boxes would be blended once here, and the two ways could
        // differ.
        for (const Rectangle& r : c.boxes)
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_fill(cr);
        cairo_destroy(cr);
        {
            DirectTarget direct(actual);
            direct.clipTo(c.clip);
            ASSERT_TRUE(direct.fill(c.boxes, c.rgb, c.alpha));
        }
        EXPECT_TRUE(samePixels(expected, actual));
        cairo_surface_destroy(expected);
        cairo_surface_destroy(actual);
    }
    // Off whole pixels, or where pastes cover pixels only in part, it is
    // left to cairo.
    cairo_surface_t* target = busyTarget();
    // No clipTo here: the clip starts as the whole surface, so the refusals below come from the
    // box and the coverage, not from the clip.
    DirectTarget direct(target);
    EXPECT_FALSE(direct.fill({{0.5, 0, 10, 10}}, 0, 0.5));
    // The next box lies on whole pixels, so the partial coverage alone must cause the refusal.
    direct.setCoverage(0.5);
    EXPECT_FALSE(direct.fill({{0, 0, 10, 10}}, 0, 0.5));
    cairo_surface_destroy(target);
}

// Every source alpha over every kind of pixel beneath, pasted whole or in
// pieces, at full alpha and below it (a soft window's edge): the same bytes
// as cairo's.
TEST(DirectTarget, PastesBlendAsCairoDoesAtEveryAlpha)
{
    // The raster has 16 x 16 = 256 pixels, just enough for each alpha from 0 to 255 to occur once.
    Layer layer;
    layer.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(layer.surface));
    for (uint32_t i = 0; i < 16 * 16; ++i) {
        const uint32_t a = i % 256;
        // The remainder by a + 1 keeps each channel between 0 and the alpha, as premultiplied
        // pixels require. Index 200 gives alpha 200, red 104, green 140 and blue 50.
        const uint32_t r = (i * 97) % (a + 1), g = (i * 61) % (a + 1), b = (i / 4) % (a + 1);
        px[i] = a << 24 | r << 16 | g << 8 | b;
    }
    cairo_surface_mark_dirty(layer.surface);
    measureRaster(layer);
    // Pasted at (6, 4), the raster covers columns 6 to 21 and rows 4 to 19. The first clip shows
    // all of it, the second cuts it to columns 7 to 21 and rows 9 to 19 while its other rectangle
    // misses it, and the third leaves a strip three pixels wide.
    for (const double alpha : {1.0, 0.5, 0.37, 0.999, 0.003})
        for (const auto& clip : std::vector<std::vector<Rectangle>> {
                 {{0, 0, kSide, kSide}}, {{7, 9, 16, 16}, {30, 20, 8, 9}}, {{10, 0, 3, kSide}}}) {
            // Each round needs new targets, as a paste changes what lies beneath. The layer is
            // only read and can be shared.
            cairo_surface_t* expected = busyTarget();
            cairo_surface_t* actual = busyTarget();
            paintWithCairo(expected, layer, clip, 6, 4, alpha);
            {
                DirectTarget direct(actual);
                direct.clipTo(clip);
                ASSERT_TRUE(direct.paint(layer, 6, 4, alpha));
            }
            EXPECT_TRUE(samePixels(expected, actual)) << clip.size() << " rectangles at alpha " << alpha;
            cairo_surface_destroy(expected);
            cairo_surface_destroy(actual);
        }
    cairo_surface_destroy(layer.surface);
}

// Covers the bitmap overload without ink or opaque boxes, so the paste has to be right without
// knowing where the pixels are empty or solid.
TEST(DirectTarget, BitmapsPasteTheSamePixelsAsCairo)
{
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        auto bitmap = BitmapData::create(33, 33, transparent, 0);
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 33; ++x)
                bitmap->setPixel32(x, y, uint32_t((x * 8) << 24 | (y * 7) << 8 | 0x40));
        // Wraps the bitmap's own memory without copying it, so cairo reads the very pixels
        // DirectTarget pastes. The bitmap must outlive this surface, which is destroyed at the end
        // of the round. The layer is never measured, as paintWithCairo uses only its surface.
        Layer asLayer;
        asLayer.surface
            = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap->data()),
                CAIRO_FORMAT_ARGB32, 33, 33, bitmap->strideBytes());
        cairo_surface_t* expected = busyTarget();
        cairo_surface_t* actual = busyTarget();
        paintWithCairo(expected, asLayer, {{0, 0, kSide, kSide}}, 20, 9, 1);
        {
            DirectTarget direct(actual);
            ASSERT_TRUE(direct.paint(*bitmap, 20, 9, 1));
        }
        EXPECT_TRUE(samePixels(expected, actual));
        cairo_surface_destroy(asLayer.surface);
        cairo_surface_destroy(expected);
        cairo_surface_destroy(actual);
    }
}

TEST(DirectTarget, LeavesToCairoWhatNeedsSoftEdges)
{
    const Layer layer = panelLayer(true);
    cairo_surface_t* target = busyTarget();
    cairo_surface_t* untouched = busyTarget();
    {
        DirectTarget direct(target);
        // The clip is still the whole surface here, so the half pixel in x alone must cause the
        // refusal.
        EXPECT_FALSE(direct.paint(layer, 5.5, 7, 1)) << "between pixels";
        // The right edge at 20.5 would need a soft column. The refusal lasts: the paint after it
        // has whole offsets and still returns false.
        direct.clipTo(Rectangle {0, 0, 20.5, kSide});
        EXPECT_FALSE(direct.usable());
        EXPECT_FALSE(direct.paint(layer, 5, 7, 1)) << "a clip edge between pixels";
    }
    // Both refused paints must have left every byte alone, because the caller then draws the whole
    // raster with cairo, and a partial paste would be blended twice.
    EXPECT_TRUE(samePixels(target, untouched));
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, 8, 8);
    EXPECT_FALSE(DirectTarget(a8).usable()) << "only ARGB images";
    cairo_surface_destroy(a8);
    cairo_surface_destroy(target);
    cairo_surface_destroy(untouched);
    cairo_surface_destroy(layer.surface);
}

// Nests scopes to check that leaving one restores both the clip and the usable state it found.
TEST(DirectTarget, ANarrowerClipHoldsOnlyForItsScope)
{
    const Layer layer = panelLayer(true);
    cairo_surface_t* target = busyTarget();
    cairo_surface_t* expected = busyTarget();
    // The reference is built with two separate clips: the first panel cut to 16 columns, the
    // second under the full surface.
    paintWithCairo(expected, layer, {{0, 0, 16, kSide}}, 0, 0, 1);
    paintWithCairo(expected, layer, {{0, 0, kSide, kSide}}, 22, 22, 1);
    {
        DirectTarget direct(target);
        {
            DirectTarget::ClipScope narrow(direct, {0, 0, 16, kSide});
            ASSERT_TRUE(direct.paint(layer, 0, 0, 1));
            {
                // The edge at 3.5 makes the target unusable, but only until this inner scope ends.
                DirectTarget::ClipScope soft(direct, {0, 0, 3.5, 3});
                EXPECT_FALSE(direct.usable());
            }
            EXPECT_TRUE(direct.usable());
        }
        // Proves that the full clip is back: this panel starts at column 22, so under the 16
        // column clip nothing of it would appear and the comparison would fail.
        ASSERT_TRUE(direct.paint(layer, 22, 22, 1));
    }
    EXPECT_TRUE(samePixels(expected, target));
    cairo_surface_destroy(target);
    cairo_surface_destroy(expected);
    cairo_surface_destroy(layer.surface);
}

TEST(DirectTarget, MeasuresInkAndAnOpaqueInterior)
{
    const Layer panel = panelLayer(true);
    // The interior is all opaque and most of the panel.
    const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(panel.surface));
    // The stride is in bytes, and dividing by 4 lets the loops index whole pixels.
    const int stride = cairo_image_surface_get_stride(panel.surface) / 4;
    for (int y = panel.opaque.y; y < panel.opaque.y + panel.opaque.height; ++y)
        for (int x = panel.opaque.x; x < panel.opaque.x + panel.opaque.width; ++x)
            ASSERT_EQ(px[y * stride + x] >> 24, 0xFFu) << x << "," << y;
    // Demands more than 1267 of the raster's 2112 pixels, so a correct but tiny box does not pass.
    // The outline without its rounded corners would be 44 x 40 = 1760.
    EXPECT_GT(panel.opaque.width * panel.opaque.height, 48 * 44 * 6 / 10);
    EXPECT_EQ(panel.ink.x, 2); // the arcs start 2 pixels in
    EXPECT_EQ(panel.ink.y, 2);
    EXPECT_EQ(panel.ink.width, 44);
    cairo_surface_destroy(panel.surface);

    // A blank raster first, then the same layer with two pixels, so the second measuring also has
    // to replace the empty result of the first.
    Layer sparse;
    sparse.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 50, 40);
    measureRaster(sparse);
    EXPECT_TRUE(sparse.ink.isEmpty()) << "nothing drawn";
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(sparse.surface));
    // Rows of a 50 pixel wide ARGB surface follow each other without padding, so y * 50 + x finds
    // a pixel. This one is faint, yet it has to count as ink.
    data[7 * 50 + 3] = 0x10101010;
    data[30 * 50 + 44] = 0xFFFFFFFF;
    cairo_surface_mark_dirty(sparse.surface);
    measureRaster(sparse);
    EXPECT_EQ(sparse.ink.x, 3);
    EXPECT_EQ(sparse.ink.y, 7);
    // Both end pixels count: columns 3 to 44 make 42, and rows 7 to 30 make 24.
    EXPECT_EQ(sparse.ink.width, 42);
    EXPECT_EQ(sparse.ink.height, 24);
    EXPECT_TRUE(sparse.opaque.isEmpty()) << "one opaque pixel is no interior";
    cairo_surface_destroy(sparse.surface);
}

// The renderer pastes kept rasters straight into the frame; what it shows
// must be what drawing the tree afresh with cairo gives.
TEST(Renderer, KeptRastersPastedDirectlyLookLikeAFreshDrawing)
{
    auto stage = std::make_shared<Stage>(200, 120);
    stage->setBackgroundColor(0x203040);
    // Panels 1 to 4 each add one feature (alpha, filter, half pixel position, scroll window),
    // while the first and last stay plain, so one frame mixes rasters fit for pasting with ones
    // that need other handling.
    for (int i = 0; i < 6; ++i) {
        auto panel = std::make_shared<Sprite>();
        // Panel 3 lands at 4 + 96 + 0.5 = 100.5, between pixels, where a direct paste must be
        // refused.
        panel->setX(4 + i * 32 + (i == 3 ? 0.5 : 0));
        panel->setY(6);
        panel->graphics().lineStyle(1, 0xE0C070);
        panel->graphics().beginGradientFill(GradientType::Linear, {0x3060A0, 0x102040}, {1, 1}, {0, 255},
            Matrix::createGradientBox(30, 60, M_PI / 2));
        panel->graphics().drawRoundRect(0, 0, 30, 60, 12, 12);
        panel->graphics().endFill();
        if (i == 1)
            panel->setAlpha(0.5);
        if (i == 2)
            panel->setFilters({GlowFilter {0x33FFFF, 1, 6, 6, 2, 1, false, false}});
        if (i == 4)
            panel->setScrollRect(Rectangle {0, 10, 30, 30});
        stage->addChild(panel);
    }
    auto text = std::make_shared<TextField>();
    text->setX(10);
    text->setY(80);
    text->setWidth(180);
    text->setText("球员 Player 体力 85/100");
    stage->addChild(text);
    auto picture = BitmapData::create(16, 16, false, 0xFF808000);
    auto bitmap = std::make_shared<Bitmap>(picture);
    bitmap->setX(150);
    bitmap->setY(90);
    stage->addChild(bitmap);

    RenderTarget target(200, 120);
    Renderer renderer;
    // The first render fills the cache. Only the second, after the invalidation, is compared, as
    // it redraws the frame from what was kept.
    renderer.render(*stage, target);
    renderer.invalidateAll();
    renderer.render(*stage, target); // from the kept rasters
    // Without this check the test could pass with each raster drawn anew, and would say nothing
    // about pasting.
    ASSERT_GT(renderer.lastStats().contentsReused, 0u);

    // Starts from the stage's background colour, 0x203040, made opaque, so that empty areas match
    // as well.
    auto fresh = BitmapData::create(200, 120, false, 0xFF203040);
    drawIntoBitmap(*fresh, *stage);
    int worst = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint32_t a = target.pixel(x, y);
            const uint32_t b = fresh->getPixel32(x, y);
            // Goes through the four channels one byte at a time, keeping the largest difference
            // found anywhere in the frame.
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        }
    // Two steps of 255 are allowed, since the two routes may round their blends differently; a
    // misplaced or missing raster would differ by far more.
    EXPECT_LE(worst, 2);
}

// What a paste may skip: a rectangle none of whose pixels lie in the clip.
TEST(DirectTarget, TellsWhetherARectangleReachesIntoItsClip)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    DirectTarget target(surface);
    target.clipTo(std::vector<Rectangle> {{10, 10, 20, 20}, {60, 60, 10, 10}});
    struct Case {
        Rectangle rect;
        bool reaches;
    };
    // The far edges are exclusive: a rectangle starting at column 30 misses a clip covering
    // columns 10 to 29, while one starting at 29.5 still touches column 29. The rectangle between
    // the two lies inside their common bounding box, so testing that box alone would give the
    // wrong answer.
    const Case cases[] = {
        {{15, 15, 5, 5}, true},
        {{29.5, 12, 1, 1}, true}, // a pixel it covers in part
        {{30, 10, 30, 50}, false}, // between the two
        {{0, 0, 10, 100}, false},
        {{55, 55, 6, 6}, true},
        {{40, 40, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(target.reaches(c.rect), c.reaches) << c.rect.x << "," << c.rect.y;
    cairo_surface_destroy(surface);
}

// A paste within a window off whole pixels, its edges taken at the share
// the window covers in the same paste: the same bytes as pasting the inside
// and each edge column, row and corner apart at its share, and within a step
// of cairo's paint through the soft cut, for windows off whole pixels on one
// side or all, a raster opaque inside or not, at full alpha and below.
TEST(DirectTarget, SoftEdgesPastedWithTheInsideMatchEdgesPastedApart)
{
    // Gives the largest difference of any single byte, so of one channel, between two surfaces of
    // the same layout.
    const auto worst = [](cairo_surface_t* a, cairo_surface_t* b) {
        cairo_surface_flush(a);
        cairo_surface_flush(b);
        const auto* pa = cairo_image_surface_get_data(a);
        const auto* pb = cairo_image_surface_get_data(b);
        int most = 0;
        for (size_t i = 0; i < size_t(cairo_image_surface_get_stride(a)) * kSide; ++i)
            most = std::max(most, std::abs(int(pa[i]) - int(pb[i])));
        return most;
    };
    for (const Rectangle box :
        {Rectangle {10.5, 7.25, 40, 30.5}, Rectangle {10, 7.75, 40.5, 30}, Rectangle {3.25, 2, 20, 50.5}})
        for (const bool opaquePanel : {true, false})
            for (const double alpha : {1.0, 0.6}) {
                SCOPED_TRACE(::testing::Message() << box.x << "," << box.y << " alpha " << alpha);
                const Layer layer = panelLayer(opaquePanel);
                cairo_surface_t* together = busyTarget();
                cairo_surface_t* apart = busyTarget();
                cairo_surface_t* expected = busyTarget();
                {
                    DirectTarget direct(together);
                    // The clip takes the box's whole pixels rounded out, 10 to 51 across for the
                    // first box, so that the partly covered columns and rows are pasted too. The
                    // soft edges then weaken them.
                    DirectTarget::ClipScope clip(direct, box.roundedOut());
                    DirectTarget::SoftEdgesScope soft(direct, box);
                    ASSERT_TRUE(direct.paint(layer, 6, 4, alpha));
                }
                {
                    DirectTarget direct(apart);
                    const Rectangle outer = box.roundedOut();
                    // The pixels the box covers fully: for the first box, columns 11 to 50 and
                    // rows 8 to 37, far edges exclusive.
                    const Rectangle inner = Rectangle::fromEdges(std::ceil(box.left()), std::ceil(box.top()),
                        std::floor(box.right()), std::floor(box.bottom()));
                    // Each entry holds start, end and covered share. The first box, from 10.5 to
                    // 50.5, gives column 10 at 0.5, columns 11 to 49 at 1 and column 50 at 0.5;
                    // its rows from 7.25 to 37.75 have 0.75 at both ends.
                    const double columns[][3] = {{outer.left(), inner.left(), inner.left() - box.left()},
                        {inner.left(), inner.right(), 1},
                        {inner.right(), outer.right(), box.right() - inner.right()}};
                    const double rows[][3] = {{outer.top(), inner.top(), inner.top() - box.top()},
                        {inner.top(), inner.bottom(), 1},
                        {inner.bottom(), outer.bottom(), box.bottom() - inner.bottom()}};
                    for (const auto& column : columns)
                        for (const auto& row : rows) {
                            const Rectangle piece
                                = Rectangle::fromEdges(column[0], row[0], column[1], row[1]);
                            // Where a side of the box lies on a whole pixel, outer and inner edge
                            // are the same and that strip has no width, as on the left of the
                            // second box.
                            if (piece.isEmpty())
                                continue;
                            DirectTarget::ClipScope clip(direct, piece);
                            // A corner pixel is covered by the product of its two shares, 0.5 *
                            // 0.75 = 0.375 for the first box.
                            direct.setCoverage(column[2] * row[2]);
                            ASSERT_TRUE(direct.paint(layer, 6, 4, alpha));
                            // The scope restores the clip but the coverage is set apart from it,
                            // so it has to be put back by hand.
                            direct.setCoverage(1);
                        }
                }
                paintWithCairo(expected, layer, {box}, 6, 4, alpha);
                // The two direct ways must agree to the byte, whereas cairo's soft clip may differ
                // by one step in a channel.
                EXPECT_TRUE(samePixels(together, apart));
                EXPECT_LE(worst(together, expected), 1);
                cairo_surface_destroy(together);
                cairo_surface_destroy(apart);
                cairo_surface_destroy(expected);
                cairo_surface_destroy(layer.surface);
            }
}
