// The glyph cells of a one-line text's kept raster, so that a tick that only
// puts other characters in place (a count-down, a score, a caption's other
// word) patches the raster from pixels kept from earlier frames instead of
// drawing glyphs again.
//
// The raster's columns along the line are cut into one cell per glyph, at
// the glyphs' places (the first and last reaching a little past the line's
// ends). When every glyph's ink (with a margin for
// antialiasing and rounding) stays within its own cell and its two
// neighbours', what a cell shows depends only on its own character and those
// of the neighbours whose ink reaches into it: each cell's pixels, kept under
// those characters, are the pixels the painter drew there, and any later
// frame with the same ones shows them again. A tile is only ever taken from a raster drawn by the
// painter, so a patched raster holds exactly the pixels a drawn one would.
//
// The tiles of a few layouts are kept apart (the raster's size and place,
// the cells, the glyphs' places, fonts and attributes, the field's box,
// background and border): a count-down that shows a word meanwhile (a
// claim's "ready") and then ticks on in its old layout finds its tiles again.
//
// A tick that needs a tile never kept (a figure not shown before) has the
// painter draw just the cells it lacks, clipped to their columns, and keeps
// their tiles from that.
//
//   auto cells = DigitCells::make(field, toRaster, width, height);
//   cells->keep(field, raster, toRaster);        // after the painter drew RASTER
//   if (!cells->patch(field, raster, changed, paint))   // next tick
//       ...draw it, then keep() again
#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/TextField.h"
#include "platform/render/LayerCache.h"

#include <pango/pango.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace platform::render {

class DigitCells {
public:
    // What the kept pixels of one raster may take at most; past it they are
    // dropped and kept again from the next rasters drawn.
    static constexpr size_t kTileBudget = size_t(1) << 20;

    // The cells of FIELD's raster (WIDTH x HEIGHT, drawn through TO_RASTER,
    // the device transform moved to the raster's corner); null when the
    // text does not lend itself: more than one line, a focus (caret or
    // selection), a turned or mirrored transform, clusters of several
    // characters or glyphs, or ink reaching past the neighbouring cells.
    static std::shared_ptr<DigitCells> make(
        const display::TextField& field, const display::Matrix& toRaster, int width, int height);

    // Keeps every cell of RASTER, which the painter just drew of FIELD as it
    // is now through TO_RASTER, under the layout it shows. False when the
    // field's glyphs do not lend themselves; the next patch then fails.
    bool keep(const display::TextField& field, cairo_surface_t* raster, const display::Matrix& toRaster);
    // Paints the field as the painter does into a raster of the cells' size
    // through the cells' transform, under the clip the context has (the
    // columns of the cells it lacks).
    using Painter = std::function<void(cairo_t*)>;
    // Patches RASTER, which shows the characters kept last, to show FIELD's
    // characters now from kept cells, the ones never kept drawn by PAINT
    // (when given) and kept from then on; CHANGED gets the pixels that
    // differ (empty when none do) and DRAWN the cells painted. False, with
    // RASTER untouched, when a cell it needs cannot be had or a new glyph's
    // ink reaches too far.
    bool patch(const display::TextField& field, cairo_surface_t* raster, PixelBox& changed,
        const Painter& paint = {}, size_t* drawn = nullptr);

    size_t tileBytes() const { return m_tileBytes; }

    ~DigitCells();
    DigitCells(const DigitCells&) = delete;
    DigitCells& operator=(const DigitCells&) = delete;

private:
    struct Glyph {
        char32_t character = 0;
        int left = 0; // its cell's columns, [left, right)
        int right = 0;
        int inkLeft = 0; // its ink's columns with the margin, [inkLeft, inkRight)
        int inkRight = 0;
        // Where the ink comes from: the glyph of its font at its origin,
        // asked of the font while the kept inks were those of INKS (which
        // hold the font).
        const void* font = nullptr;
        PangoGlyph glyph = 0;
        double origin = 0;
        unsigned inks = 0;
    };
    struct TileKey {
        uint32_t layout; // an id among m_layouts
        uint32_t cell;
        char32_t before, self, after;
        bool operator==(const TileKey&) const = default;
    };
    struct TileHash {
        size_t operator()(const TileKey& k) const
        {
            return ((size_t(k.cell) + (size_t(k.layout) << 8)) * 0x9E3779B1u) ^ (size_t(k.before) << 1)
                ^ (size_t(k.self) << 21) ^ (size_t(k.after) << 42);
        }
    };

    struct InkKey {
        PangoFont* font;
        PangoGlyph glyph;
        bool operator==(const InkKey&) const = default;
    };
    struct InkHash {
        size_t operator()(const InkKey& k) const
        {
            return std::hash<const void*>()(k.font) ^ (size_t(k.glyph) * 0x9E3779B1u);
        }
    };
    // The glyphs' ink boxes asked of their fonts, at most this many kept.
    static constexpr size_t kMaxInks = 256;
    using Tile = std::vector<uint32_t>;
    // A cell going from the tile FROM to the tile TO.
    struct Step {
        TileKey from {};
        TileKey to {};
    };
    // What is known of a step: the pixels (within the cell) where its tiles
    // differ, and the tile it goes to.
    struct StepFacts {
        PixelBox box;
        const Tile* to = nullptr;
    };
    struct StepHash {
        size_t operator()(const std::pair<TileKey, TileKey>& s) const
        {
            return TileHash()(s.first) * 31 ^ TileHash()(s.second);
        }
    };
    // The steps between tiles whose changed pixels are known, at most this many.
    static constexpr size_t kMaxSteps = 4096;

    // What a cell's pixels depend on besides the characters: the raster's
    // size and transform, the field's box and look, the line's place, and
    // each glyph's cell, place, font and attributes, as numbers.
    using Layout = std::vector<uint64_t>;
    // The layouts whose tiles are kept, at most this many.
    static constexpr size_t kMaxLayouts = 4;
    struct KeptLayout {
        Layout layout;
        uint32_t id = 0;
        uint64_t lastUse = 0;
    };

    DigitCells(const display::Matrix& toRaster, int width, int height);
    // The layout FIELD shows with GLYPHS (just read); false when one of its
    // attributes is not known to be told apart.
    bool layoutOf(const display::TextField& field, const std::vector<Glyph>& glyphs, Layout& layout) const;
    // Makes LAYOUT the current one, its tiles kept from before if it was.
    void enter(const Layout& layout);
    void dropTiles();
    // GLYPH's ink box in FONT, asked of the font once and kept.
    PangoRectangle inkOf(PangoFont* font, PangoGlyph glyph) const;
    void dropInks() const;
    // What glyphs were read from: the serials of the layout's glyphs and
    // places (none: 0) and the field's scroll.
    struct ReadFrom {
        uint64_t glyphs = 0;
        uint64_t places = 0;
        double scrollH = 0;
    };
    // The glyphs of FIELD's line with their cells and ink, and what they
    // were read from; false when the text does not lend itself.
    bool read(const display::TextField& field, std::vector<Glyph>& glyphs, ReadFrom& from) const;
    // The same when the layout's last swap of characters replaced the
    // glyphs on show: those on show, their places kept, with the glyphs it
    // changed read anew. False (not read) when it did not.
    bool readSwapped(const display::TextField& field, std::vector<Glyph>& glyphs, ReadFrom& from) const;
    // Sets GLYPH's ink columns from INK, its glyph's ink box.
    void setInk(Glyph& glyph, const PangoRectangle& ink) const;
    // Whether glyph I's ink stays within the cells of its neighbours.
    bool inkFits(const std::vector<Glyph>& glyphs, size_t i) const;
    TileKey keyOf(const std::vector<Glyph>& glyphs, size_t cell) const;
    // Copies the columns of glyph GLYPH's cell from RASTER's pixels into TILE,
    // keeping the tally of tile bytes; whether TILE held other pixels.
    bool takeTile(const Glyph& glyph, const unsigned char* pixels, int stride, Tile& tile);

    display::Matrix m_toRaster;
    int m_width;
    int m_height;
    std::vector<Glyph> m_shown; // what the raster shows
    ReadFrom m_shownFrom;
    std::vector<Glyph> m_scratch;
    ReadFrom m_scratchFrom;
    std::vector<char> m_touched; // per cell, for patch()
    std::vector<size_t> m_missing; // per patch(), the cells (in m_work) whose tiles it draws
    std::unordered_map<TileKey, Tile, TileHash> m_tiles;
    mutable std::unordered_map<InkKey, PangoRectangle, InkHash> m_inks;
    mutable unsigned m_inksGeneration = 0; // counts the drops of m_inks
    // The steps known, each found with one look (tiles stay where they are
    // in their map while it holds them, and the steps go with them).
    std::unordered_map<std::pair<TileKey, TileKey>, StepFacts, StepHash> m_steps;
    // A cell a patch() changes: its step, its tile and what is known of the step.
    struct CellWork {
        size_t cell = 0;
        Step step;
        const Tile* tile = nullptr;
        const StepFacts* known = nullptr;
    };
    std::vector<CellWork> m_work; // per patch()
    size_t m_tileBytes = 0;
    std::vector<KeptLayout> m_layouts;
    uint32_t m_layout = 0; // the current layout's id
    uint32_t m_nextLayout = 1;
    uint64_t m_layoutClock = 0;
};

} // namespace platform::render
