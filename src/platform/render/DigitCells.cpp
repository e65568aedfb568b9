/*
 * Turns the laid-out line of a text field into cells of raster columns, keeps the pixels of drawn
 * cells as tiles, and later swaps characters in a raster by copying tiles. A keep() after a full
 * draw fills the tiles and notes which glyphs are on show; a patch() reads the field anew,
 * compares it with those glyphs and rewrites only the cells whose tile key changed. Both read into
 * scratch vectors and swap them into the shown state only on success. Tiles, known steps between
 * tiles and ink boxes are shared through member maps, and the steps point into the tile map, so
 * the two must be dropped together.
 */
#include "platform/render/DigitCells.h"

#include "platform/display/TextLayout.h"
#include "platform/render/detail/PixelRows.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace platform::render {

using namespace display;

namespace {

// Ink reaches a pixel past its outline for antialiasing, and a glyph may be
// put up to half a pixel off its place when it is drawn at whole pixels.
constexpr int kInkMargin = 1;
// The first and last cells reach this far past the line's ends; beyond
// them no glyph may reach, and the raster stays as it is.
constexpr int kEndReach = 3 + kInkMargin;

// The nearest whole number, halves away from zero: std::lround without the
// library call, asked twice for every glyph of every tick.
int nearest(double v)
{
    // An int cast cuts toward zero, so negatives are mirrored: -2.5 gives -int(3.0) = -3, where
    // int(-2.5 + 0.5) would give -2.
    return v >= 0 ? int(v + 0.5) : -int(0.5 - v);
}

} // namespace

DigitCells::DigitCells(const Matrix& toRaster, int width, int height)
    : m_toRaster(toRaster)
    , m_width(width)
    , m_height(height)
{
}

// Only a trial: the glyphs read here are thrown away and no tile is kept. As m_shown stays empty,
// patch() finds a different glyph count and returns false until keep() has succeeded once.
std::shared_ptr<DigitCells> DigitCells::make(
    const TextField& field, const Matrix& toRaster, int width, int height)
{
    // Without b and c a raster column depends on x alone, as a * x + tx, which the reading of
    // cells relies on. The negated comparisons also turn away a NaN scale.
    if (toRaster.b != 0 || toRaster.c != 0 || !(toRaster.a > 0) || !(toRaster.d > 0) || width <= 0
        || height <= 0)
        return nullptr;
    std::shared_ptr<DigitCells> cells(new DigitCells(toRaster, width, height));
    std::vector<Glyph> glyphs;
    ReadFrom from;
    if (!cells->read(field, glyphs, from))
        return nullptr;
    for (size_t i = 0; i < glyphs.size(); ++i)
        if (!cells->inkFits(glyphs, i))
            return nullptr;
    return cells;
}

namespace {

// Compares doubles by their bits: 0.0 and -0.0 count as different, which costs at most another
// kept layout, and a NaN equals itself.
uint64_t bitsOf(double v)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Adds ATTRIBUTES (a run's colours, underline, spacing...) to LAYOUT; false
// when one of them is of a kind not told apart here.
bool addAttributes(const GSList* attributes, std::vector<uint64_t>& layout)
{
    for (const GSList* a = attributes; a; a = a->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(a->data);
        const PangoAttrType type = attribute->klass->type;
        // The kind goes in before its value, so equal numbers under different kinds, say a rise
        // and a letter spacing of 1024, still give different layouts.
        layout.push_back(uint64_t(type));
        switch (type) {
        case PANGO_ATTR_FOREGROUND:
        case PANGO_ATTR_BACKGROUND:
        case PANGO_ATTR_UNDERLINE_COLOR:
        case PANGO_ATTR_STRIKETHROUGH_COLOR: {
            const PangoColor& c = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
            // The channels have 16 bits each and do not overlap: red 0xFFFF, green 0, blue 1
            // becomes 0xFFFF00000001.
            layout.push_back(uint64_t(c.red) << 32 | uint64_t(c.green) << 16 | c.blue);
            break;
        }
        case PANGO_ATTR_UNDERLINE:
        case PANGO_ATTR_STRIKETHROUGH:
        case PANGO_ATTR_RISE:
        case PANGO_ATTR_LETTER_SPACING:
        case PANGO_ATTR_FOREGROUND_ALPHA:
        case PANGO_ATTR_BACKGROUND_ALPHA:
            layout.push_back(uint64_t(uint32_t(reinterpret_cast<const PangoAttrInt*>(attribute)->value)));
            break;
        // An attribute left out of the key would let two different looks share tiles, so an
        // unlisted kind makes layoutOf() and with it keep() fail.
        default:
            return false;
        }
    }
    return true;
}

} // namespace

// Needs a field that read() has just accepted, since it takes the first paragraph and line without
// checking that they exist. The characters are left out on purpose: they belong to the tile keys,
// so texts that differ only in characters can share a layout as long as their cells and origins
// agree.
bool DigitCells::layoutOf(const TextField& field, const std::vector<Glyph>& glyphs, Layout& layout) const
{
    layout.clear();
    const TextLayout& text = field.layout();
    const TextLayout::Paragraph& p = text.paragraphs()[0];
    const TextLayout::Line& line = text.lines()[0];
    for (double v : {m_toRaster.a, m_toRaster.b, m_toRaster.c, m_toRaster.d, m_toRaster.tx, m_toRaster.ty,
             double(m_width), double(m_height), field.boxWidth(), field.boxHeight(), field.scrollH(),
             field.scrollOffset(), p.x, p.y, line.top, line.baseline, line.left})
        layout.push_back(bitsOf(v));
    layout.push_back(uint64_t(field.background()) << 32 | field.backgroundColor());
    layout.push_back(uint64_t(field.border()) << 32 | field.borderColor());
    // The fonts are held while their glyphs' inks are kept.
    layout.push_back(m_inksGeneration);
    // A font is told by its address, which another font may take once dropInks() has let it go;
    // the generation put in above keeps such a layout from matching an older one.
    for (const Glyph& glyph : glyphs) {
        layout.push_back(uint64_t(uint32_t(glyph.left)) << 32 | uint32_t(glyph.right));
        layout.push_back(bitsOf(glyph.origin));
        layout.push_back(uint64_t(reinterpret_cast<uintptr_t>(glyph.font)));
    }
    PangoLayoutLine* first = pango_layout_get_line_readonly(p.layout, 0);
    for (GSList* r = first ? first->runs : nullptr; r; r = r->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(r->data);
        // The run's length ties its attributes to a stretch of the line: two red glyphs and three
        // plain ones must not equal three red and two plain.
        layout.push_back(uint64_t(run->glyphs->num_glyphs));
        if (!addAttributes(run->item->analysis.extra_attrs, layout))
            return false;
    }
    return true;
}

// The steps hold pointers to tiles, so they go along with them. The layouts and their ids stay,
// and tiles kept later are filed under the same ids.
void DigitCells::dropTiles()
{
    m_tiles.clear();
    m_tileBytes = 0;
    m_steps.clear();
}

// Must run before keyOf() is used for the new raster, as every key carries m_layout. The layouts
// are compared number by number, and a hit is stamped with a newer clock value so that it is not
// the next to go.
void DigitCells::enter(const Layout& layout)
{
    const auto kept = std::find_if(
        m_layouts.begin(), m_layouts.end(), [&](const KeptLayout& k) { return k.layout == layout; });
    if (kept != m_layouts.end()) {
        kept->lastUse = ++m_layoutClock;
        m_layout = kept->id;
        return;
    }
    if (m_layouts.size() >= kMaxLayouts) {
        // The tiles of the layout shown longest ago go.
        const auto oldest = std::min_element(m_layouts.begin(), m_layouts.end(),
            [](const KeptLayout& a, const KeptLayout& b) { return a.lastUse < b.lastUse; });
        const uint32_t gone = oldest->id;
        // The predicate also lowers the byte tally, which must happen while the tile still has its
        // size.
        std::erase_if(m_tiles, [&](const auto& tile) {
            if (tile.first.layout != gone)
                return false;
            m_tileBytes -= tile.second.size() * sizeof(uint32_t);
            return true;
        });
        // Both ends of a step are keyed under the same current layout, so looking at the one it
        // starts from is enough. A step left behind would point to an erased tile.
        std::erase_if(m_steps, [gone](const auto& step) { return step.first.first.layout == gone; });
        m_layouts.erase(oldest);
    }
    // Ids count up from 1 and are not handed on when a layout goes, so a new layout does not
    // inherit keys of a dropped one.
    m_layout = m_nextLayout++;
    m_layouts.push_back({layout, m_layout, ++m_layoutClock});
}

// Needs the glyph's origin and left column set already. With a scale of 2, tx 10, origin 5 and an
// ink box from 512 to 4608 Pango units (0.5 to 4.5), the ink runs from 21 to 29, and with the
// margin from 20 to 30.
void DigitCells::setInk(Glyph& glyph, const PangoRectangle& ink) const
{
    glyph.inks = m_inksGeneration;
    if (ink.width > 0 && ink.height > 0) {
        const auto column = [&](double x) { return m_toRaster.a * x + m_toRaster.tx; };
        glyph.inkLeft = int(std::floor(column(glyph.origin + ink.x / double(PANGO_SCALE)))) - kInkMargin;
        glyph.inkRight
            = int(std::ceil(column(glyph.origin + (ink.x + ink.width) / double(PANGO_SCALE)))) + kInkMargin;
    } else {
        // Equal columns mark a glyph without ink, such as a space; inkFits() and keyOf() test for
        // just that.
        glyph.inkLeft = glyph.inkRight = glyph.left;
    }
}

// The quick way for a tick: it copies the glyphs on show and looks only at the characters the
// layout reports as swapped. Any doubt gives false, and patch() then falls back on read().
bool DigitCells::readSwapped(const TextField& field, std::vector<Glyph>& glyphs, ReadFrom& from) const
{
    if (field.hasFocus())
        return false;
    const TextLayout& layout = field.layout();
    // A zero serial means that no glyphs are on show. The swap must start from exactly the glyphs
    // shown, with the same places and scroll, or the copied cells would be wrong.
    if (m_shownFrom.glyphs == 0 || layout.swappedFrom() != m_shownFrom.glyphs
        || layout.placesSerial() != m_shownFrom.places || field.scrollH() != m_shownFrom.scrollH
        || layout.paragraphs().size() != 1)
        return false;
    // The inks on show must still be those kept (whose fonts are held).
    for (const Glyph& glyph : m_shown)
        if (glyph.inks != m_inksGeneration)
            return false;
    // The indices are taken to rise: the last one is checked as the largest, and the walk over the
    // runs below goes forward only.
    const std::vector<size_t>& changed = layout.swappedChars();
    if (!changed.empty() && changed.back() >= m_shown.size())
        return false;
    const TextLayout::Paragraph& p = layout.paragraphs()[0];
    PangoLayoutLine* line = pango_layout_get_line_readonly(p.layout, 0);
    if (!line)
        return false;
    glyphs.assign(m_shown.begin(), m_shown.end());
    // One glyph per character, left to right, as when they were read: the
    // changed ones found run by run.
    const char* text = pango_layout_get_text(p.layout);
    auto next = changed.begin();
    size_t runStart = 0;
    // With runs of three and four glyphs and changes at 1 and 5, the first run serves index 1; the
    // second starts at 3, so index 5 is its glyph 2.
    for (GSList* r = line->runs; r && next != changed.end(); r = r->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(r->data);
        const size_t count = size_t(run->glyphs->num_glyphs);
        for (; next != changed.end() && *next < runStart + count; ++next) {
            Glyph& glyph = glyphs[*next];
            const PangoGlyphInfo& info = run->glyphs->glyphs[*next - runStart];
            // The new character may come from another font, for instance a fallback; the copied
            // entry would then name the wrong one.
            if (glyph.font != run->item->analysis.font)
                return false;
            glyph.character = g_utf8_get_char(text + p.byteOfChar[*next]);
            if (info.glyph != glyph.glyph) {
                glyph.glyph = info.glyph;
                setInk(glyph, inkOf(run->item->analysis.font, info.glyph));
            }
        }
        runStart += count;
    }
    // Changed characters left over lie past the glyphs of the line, so the one glyph per character
    // rule does not hold here.
    if (next != changed.end())
        return false;
    from = {layout.glyphsSerial(), layout.placesSerial(), field.scrollH()};
    return true;
}

// Reads the whole line, accepting only text where glyph and character match one to one. FROM is
// filled in last, so after a failure it holds zero serials, which readSwapped() never takes for a
// match.
bool DigitCells::read(const TextField& field, std::vector<Glyph>& glyphs, ReadFrom& from) const
{
    glyphs.clear();
    from = {};
    if (field.hasFocus())
        return false;
    const TextLayout& layout = field.layout();
    if (layout.lines().size() != 1 || layout.paragraphs().size() != 1)
        return false;
    const TextLayout::Paragraph& p = layout.paragraphs()[0];
    PangoLayoutLine* line = pango_layout_get_line_readonly(p.layout, 0);
    if (!line)
        return false;
    // Where the painter puts the line's origin, in the field's coordinates.
    const double base = TextField::kGutter - field.scrollH() + p.x + layout.lines()[0].left;
    const auto column = [&](double x) { return m_toRaster.a * x + m_toRaster.tx; };
    const char* text = pango_layout_get_text(p.layout);
    // Positions are summed in whole Pango units and turned into columns only at the end, so
    // rounding does not pile up along the line.
    int runX = 0;
    for (GSList* r = line->runs; r; r = r->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(r->data);
        const PangoItem* item = run->item;
        const PangoGlyphString* string = run->glyphs;
        // One glyph per character, left to right.
        if (item->analysis.level % 2 != 0 || string->num_glyphs != item->num_chars)
            return false;
        int byte = item->offset;
        int glyphX = 0;
        for (int i = 0; i < string->num_glyphs; ++i) {
            const PangoGlyphInfo& info = string->glyphs[i];
            // Equal counts alone could hide a ligature beside a split character, so each glyph
            // must also start a cluster at the very byte where the next character begins. After a
            // two-byte character at offset 0, the next glyph must sit at byte 2.
            if (!info.attr.is_cluster_start || item->offset + string->log_clusters[i] != byte)
                return false;
            const char* at = text + byte;
            byte = int(g_utf8_next_char(at) - text);
            Glyph glyph;
            glyph.character = g_utf8_get_char(at);
            glyph.left = nearest(column(base + (runX + glyphX) / double(PANGO_SCALE)));
            glyph.right = nearest(column(base + (runX + glyphX + info.geometry.width) / double(PANGO_SCALE)));
            // The glyph's own offset moves its ink but not its cell, whose edges follow the
            // advances alone.
            const double origin = base + (runX + glyphX + info.geometry.x_offset) / double(PANGO_SCALE);
            glyph.font = item->analysis.font;
            glyph.glyph = info.glyph;
            glyph.origin = origin;
            // The glyph on show there already is this one: its ink is known.
            const size_t index = glyphs.size();
            // The ink columns copied here depend on the transform too. That holds because keep()
            // empties m_shown before it takes another transform, so whatever is found here was
            // measured under the present one.
            if (index < m_shown.size() && m_shown[index].font == glyph.font
                && m_shown[index].glyph == glyph.glyph && m_shown[index].origin == origin
                && m_shown[index].inks == m_inksGeneration) {
                glyph.inkLeft = m_shown[index].inkLeft;
                glyph.inkRight = m_shown[index].inkRight;
                glyph.inks = m_inksGeneration;
                glyphX += info.geometry.width;
                glyphs.push_back(glyph);
                continue;
            }
            setInk(glyph, inkOf(item->analysis.font, info.glyph));
            glyphX += info.geometry.width;
            glyphs.push_back(glyph);
        }
        runX += glyphX;
    }
    if (glyphs.empty())
        return false;
    // The cells run from one glyph's place to the next; the first and last
    // reach a little past the line's ends.
    for (size_t i = 0; i + 1 < glyphs.size(); ++i)
        glyphs[i].right = glyphs[i + 1].left;
    // With a reach of 4, a first cell starting at 10 widens to 6, and one starting at 2 stops at
    // the raster's edge, 0.
    glyphs.front().left = std::max(0, glyphs.front().left - kEndReach);
    glyphs.back().right = std::min(m_width, glyphs.back().right + kEndReach);
    // Negative advances or text running off the raster end here. Afterwards each cell lies within
    // [0, m_width], which takeTile() and patch() need to index pixels without further checks.
    for (const Glyph& glyph : glyphs)
        if (glyph.right < glyph.left || glyph.left < 0 || glyph.right > m_width)
            return false;
    from = {layout.glyphsSerial(), layout.placesSerial(), field.scrollH()};
    return true;
}

DigitCells::~DigitCells()
{
    dropInks();
}

// Each entry took its own reference in inkOf(), so each gives one back, even when several glyphs
// share a font. Raising the generation makes glyphs measured earlier count as unknown, since their
// font pointers are no longer held.
void DigitCells::dropInks() const
{
    for (const auto& [key, ink] : m_inks)
        g_object_unref(key.font);
    m_inks.clear();
    ++m_inksGeneration;
}

PangoRectangle DigitCells::inkOf(PangoFont* font, PangoGlyph glyph) const
{
    const auto found = m_inks.find({font, glyph});
    if (found != m_inks.end())
        return found->second;
    // The whole store goes at once when full. The box is returned by value, so callers keep
    // nothing that this could pull away.
    if (m_inks.size() >= kMaxInks)
        dropInks();
    PangoRectangle ink;
    pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
    // The font is held while its glyphs are kept, so no other font takes
    // its address meanwhile.
    m_inks.emplace(InkKey {static_cast<PangoFont*>(g_object_ref(font)), glyph}, ink);
    return ink;
}

// A tile key names only the direct neighbours, so ink reaching farther would change a cell without
// changing its key. With cells 10-20, 20-30 and 30-40 the middle glyph's ink may span 10 to 40;
// from 9 it fails.
bool DigitCells::inkFits(const std::vector<Glyph>& glyphs, size_t i) const
{
    const Glyph& glyph = glyphs[i];
    if (glyph.inkLeft == glyph.inkRight)
        return true;
    // Past the raster's edges there is nothing to spoil.
    int low = glyphs[i > 0 ? i - 1 : 0].left;
    int high = glyphs[std::min(i + 1, glyphs.size() - 1)].right;
    if (low == 0)
        low = INT_MIN;
    if (high == m_width)
        high = INT_MAX;
    return glyph.inkLeft >= low && glyph.inkRight <= high;
}

DigitCells::TileKey DigitCells::keyOf(const std::vector<Glyph>& glyphs, size_t cell) const
{
    // A neighbour counts only when its ink reaches into the cell.
    const Glyph& self = glyphs[cell];
    // The ranges are half open: for a cell starting at 20, a neighbour's inkRight of 20 does not
    // reach in, while 21 does and puts its character in the key. Leaving out neighbours that do
    // not reach lets one tile serve many texts.
    const bool before = cell > 0 && glyphs[cell - 1].inkRight > self.left
        && glyphs[cell - 1].inkLeft != glyphs[cell - 1].inkRight;
    const bool after = cell + 1 < glyphs.size() && glyphs[cell + 1].inkLeft < self.right
        && glyphs[cell + 1].inkLeft != glyphs[cell + 1].inkRight;
    return {m_layout, uint32_t(cell), before ? glyphs[cell - 1].character : 0, self.character,
        after ? glyphs[cell + 1].character : 0};
}

bool DigitCells::keep(const TextField& field, cairo_surface_t* raster, const Matrix& toRaster)
{
    // Until a raster is kept, there is nothing to patch.
    m_shown.clear();
    m_shownFrom = {};
    if (toRaster.b != 0 || toRaster.c != 0 || !(toRaster.a > 0) || !(toRaster.d > 0))
        return false;
    // Size and transform are taken over from the raster, so the same object can go on with a
    // raster of another size or place.
    m_toRaster = toRaster;
    m_width = cairo_image_surface_get_width(raster);
    m_height = cairo_image_surface_get_height(raster);
    if (!read(field, m_scratch, m_scratchFrom))
        return false;
    for (size_t i = 0; i < m_scratch.size(); ++i)
        if (!inkFits(m_scratch, i))
            return false;
    Layout layout;
    if (!layoutOf(field, m_scratch, layout))
        return false;
    enter(layout);
    size_t adding = 0;
    // Counts only tiles not held yet. A cell of 12 by 20 pixels adds 960 bytes. If the sum passes
    // the budget, the tiles of all layouts go, and the loop below takes this raster's cells
    // afresh.
    for (size_t i = 0; i < m_scratch.size(); ++i)
        if (!m_tiles.count(keyOf(m_scratch, i)))
            adding += size_t(m_scratch[i].right - m_scratch[i].left) * size_t(m_height) * sizeof(uint32_t);
    if (m_tileBytes + adding > kTileBudget)
        dropTiles();
    // Cairo may still hold drawing back; it must reach the memory before the pixels are read
    // directly.
    cairo_surface_flush(raster);
    const unsigned char* pixels = cairo_image_surface_get_data(raster);
    const int stride = cairo_image_surface_get_stride(raster);
    bool other = false;
    for (size_t i = 0; i < m_scratch.size(); ++i)
        if (m_scratch[i].right > m_scratch[i].left)
            other = takeTile(m_scratch[i], pixels, stride, m_tiles[keyOf(m_scratch, i)]) || other;
    // The steps between tiles hold only while the tiles do.
    if (other)
        m_steps.clear();
    m_shown.swap(m_scratch);
    m_shownFrom = m_scratchFrom;
    return true;
}

// True only when a tile that already held pixels got different ones, because then steps measured
// against it are stale. A tile just created is empty and gives false.
bool DigitCells::takeTile(const Glyph& glyph, const unsigned char* pixels, int stride, Tile& tile)
{
    const int width = glyph.right - glyph.left;
    const size_t size = size_t(width) * size_t(m_height);
    const auto row = [&](int y) {
        // The stride is in bytes and may include padding, so the row is found in bytes before
        // going over to 32-bit pixels. The tile itself is packed, WIDTH pixels to a row.
        return reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(stride)) + glyph.left;
    };
    bool other = false;
    if (tile.size() == size) {
        for (int y = 0; y < m_height && !other; ++y)
            other = !std::equal(row(y), row(y) + width, tile.data() + size_t(y) * size_t(width));
        if (!other)
            return false;
    } else {
        other = !tile.empty();
        // The old size leaves the tally before the new one enters it, so the tally stays the sum
        // of all tile sizes.
        m_tileBytes -= tile.size() * sizeof(uint32_t);
        tile.resize(size);
        m_tileBytes += size * sizeof(uint32_t);
    }
    for (int y = 0; y < m_height; ++y)
        std::copy(row(y), row(y) + width, tile.data() + size_t(y) * size_t(width));
    return other;
}

// Works in two halves: first it finds out what changes and whether every tile can be had, then it
// writes. Each return of false comes before the first write to the raster and leaves m_shown as it
// was, so the caller can still draw in full.
bool DigitCells::patch(
    const TextField& field, cairo_surface_t* raster, PixelBox& changed, const Painter& paint, size_t* drawn)
{
    changed = {};
    if (drawn)
        *drawn = 0;
    if (cairo_image_surface_get_width(raster) != m_width || cairo_image_surface_get_height(raster) != m_height
        || (!readSwapped(field, m_scratch, m_scratchFrom) && !read(field, m_scratch, m_scratchFrom))
        || m_scratch.size() != m_shown.size())
        return false;
    const size_t n = m_scratch.size();
    // The cells a changed glyph can reach: its own and its neighbours'.
    std::vector<char>& touched = m_touched;
    touched.assign(n, 0);
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        // Moved cell edges mean another layout, as when a wider figure pushes the rest along;
        // tiles cut to the old columns would not fit.
        if (m_scratch[i].left != m_shown[i].left || m_scratch[i].right != m_shown[i].right)
            return false;
        if (m_scratch[i].character == m_shown[i].character)
            continue;
        if (!inkFits(m_scratch, i))
            return false;
        // Going from 1:59 to 2:00 changes cells 0, 2 and 3 and so touches all four; whether the
        // colon's cell really changes is left to the key comparison below.
        for (size_t j = i > 0 ? i - 1 : 0; j <= std::min(i + 1, n - 1); ++j)
            touched[j] = 1;
        any = true;
    }
    if (!any) {
        // Taken over even without a change, so that the serials are current and the next swap can
        // use the quick way.
        m_shown.swap(m_scratch);
        m_shownFrom = m_scratchFrom;
        return true;
    }
    // The cells whose tiles change, each with its step and tile; those whose
    // tiles were never kept listed apart.
    std::vector<CellWork>& work = m_work;
    work.clear();
    std::vector<size_t>& missing = m_missing;
    missing.clear();
    // Done before the loop below takes pointers to step facts; emptying the map later in this call
    // would leave them dangling.
    if (m_steps.size() > kMaxSteps)
        m_steps.clear();
    size_t missingBytes = 0;
    for (size_t j = 0; j < n; ++j) {
        if (!touched[j] || m_scratch[j].right == m_scratch[j].left)
            continue;
        // A cell whose own character and the neighbours reaching into it
        // are those on show already shows its tile.
        const TileKey key = keyOf(m_scratch, j);
        const TileKey shown = keyOf(m_shown, j);
        if (key == shown)
            continue;
        CellWork& cell = work.emplace_back(CellWork {j, {shown, key}});
        // A step taken before knows its tile.
        if (const auto step = m_steps.find({shown, key}); step != m_steps.end()) {
            cell.known = &step->second;
            cell.tile = step->second.to;
            continue;
        }
        if (const auto found = m_tiles.find(key); found != m_tiles.end()) {
            cell.tile = &found->second;
            continue;
        }
        // Kept as an index, since work may still grow and move its entries. The entry's tile stays
        // null until the painter has drawn it.
        missing.push_back(work.size() - 1);
        missingBytes += size_t(m_scratch[j].right - m_scratch[j].left) * size_t(m_height) * sizeof(uint32_t);
    }
    // Unlike keep(), this does not drop tiles to make room, because the work gathered so far
    // points into them.
    if (!missing.empty() && (!paint || m_tileBytes + missingBytes > kTileBudget))
        return false;
    cairo_surface_flush(raster);
    unsigned char* pixels = cairo_image_surface_get_data(raster);
    const int stride = cairo_image_surface_get_stride(raster);
    if (!missing.empty()) {
        // The painter draws the text within the columns of the cells never
        // kept; their tiles are kept from that.
        cairo_surface_t* cells = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
        cairo_t* cr = cairo_create(cells);
        for (size_t at : missing) {
            const Glyph& glyph = m_scratch[work[at].cell];
            // The cell edges are whole pixels, so the clip cuts cleanly and cells between the
            // missing ones stay unpainted.
            cairo_rectangle(cr, glyph.left, 0, glyph.right - glyph.left, m_height);
        }
        cairo_clip(cr);
        paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(cells);
        for (size_t at : missing) {
            // Adding to the map may rehash it but does not move its elements, so the tile pointers
            // already in work stay good.
            Tile& tile = m_tiles[work[at].step.to];
            takeTile(m_scratch[work[at].cell], cairo_image_surface_get_data(cells),
                cairo_image_surface_get_stride(cells), tile);
            work[at].tile = &tile;
        }
        cairo_surface_destroy(cells);
        if (drawn)
            *drawn = missing.size();
    }
    // Starts as an inside-out box, so the first changed cell sets all four sides, and with none x2
    // stays below x1.
    int x1 = m_width, y1 = m_height, x2 = 0, y2 = 0;
    for (const CellWork& cell : work) {
        const Glyph& glyph = m_scratch[cell.cell];
        const int width = glyph.right - glyph.left;
        const auto row = [&](int y) {
            return reinterpret_cast<uint32_t*>(pixels + size_t(y) * size_t(stride)) + glyph.left;
        };
        const auto from = [&](int y) { return cell.tile->data() + size_t(y) * size_t(width); };
        // The cell shows the tile it was last given: a step from that tile
        // to this one, made before, tells which of its pixels change.
        PixelBox box;
        // For a known step only the box is copied, with no comparison. This relies on the raster
        // showing exactly the tile the step starts from.
        if (cell.known) {
            box = cell.known->box;
            for (int y = box.y; y < box.y + box.height; ++y)
                detail::copyRow(from(y) + box.x, row(y) + box.x, box.width);
        } else {
            int bx1 = width, by1 = m_height, bx2 = 0, by2 = 0;
            for (int y = 0; y < m_height; ++y) {
                uint32_t* to = row(y);
                const uint32_t* tile = from(y);
                // A cell's row is a few pixels: compared in place, not by a call.
                int first = 0;
                while (first < width && to[first] == tile[first])
                    ++first;
                if (first == width)
                    continue;
                int last = width - 1;
                // Needs no lower bound: the pixel at first differs, so the scan stops there at the
                // latest. It must come before the copy, which makes the pixels equal. Differences
                // at 3 and 7 copy five pixels.
                while (to[last] == tile[last])
                    --last;
                detail::copyRow(tile + first, to + first, last + 1 - first);
                bx1 = std::min(bx1, first);
                bx2 = std::max(bx2, last + 1);
                by1 = std::min(by1, y);
                by2 = std::max(by2, y + 1);
            }
            if (bx2 > bx1)
                box = {bx1, by1, bx2 - bx1, by2 - by1};
            // A step whose tiles look the same is stored as well, with an empty box, so the next
            // time nothing is compared or copied.
            m_steps.emplace(std::pair {cell.step.from, cell.step.to}, StepFacts {box, cell.tile});
        }
        if (box.isEmpty())
            continue;
        // The box counts from the cell's left edge: at a cell starting at 40, a box at 3 of width
        // 5 covers raster columns 43 to 48, the end excluded.
        x1 = std::min(x1, glyph.left + box.x);
        x2 = std::max(x2, glyph.left + box.x + box.width);
        y1 = std::min(y1, box.y);
        y2 = std::max(y2, box.y + box.height);
    }
    // The pixels were written behind cairo's back, so it must be told before it uses the surface
    // again.
    cairo_surface_mark_dirty(raster);
    if (x2 > x1)
        changed = {x1, y1, x2 - x1, y2 - y1};
    m_shown.swap(m_scratch);
    m_shownFrom = m_scratchFrom;
    return true;
}

} // namespace platform::render
