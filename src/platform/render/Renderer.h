// Draws a stage into a render target, retained: only what changed since the
// last frame is redrawn (dirty nodes give damage rectangles: where they were
// and where they are now), and filtered layers are reused while their
// subtree is unchanged. An unchanged frame draws nothing. A text or shape
// whose own drawing changed redraws only the pixels where its new raster
// differs from the one on show, so a ticking clock repaints its last digits
// and a caption that turns from one word to another only that word.
//
//   Renderer renderer;
//   RenderTarget target(960, 640);
//   auto changed = renderer.render(*stage, target); // device rectangles
#pragma once

#include "platform/display/Stage.h"
#include "platform/render/Backing.h"
#include "platform/render/BitmapCoverage.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/LayerCache.h"
#include "platform/render/LoopFrames.h"
#include "platform/render/PictureSwaps.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ScaledPictures.h"
#include "platform/render/SolidShapes.h"
#include "platform/render/TextPainter.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace platform::display {
class Bitmap;
}

namespace platform::render {

class DirectTarget;

class Renderer {
public:
    static constexpr size_t kDefaultLayerBudget = 64u << 20;
    static constexpr size_t kDefaultContentBudget = 48u << 20;

    explicit Renderer(
        size_t layerBudgetBytes = kDefaultLayerBudget, size_t contentBudgetBytes = kDefaultContentBudget);

    // Redraws the changed parts; returns the device rectangles redrawn
    // (empty when nothing changed).
    std::vector<display::Rectangle> render(display::Stage& stage, RenderTarget& target);
    // Draws a node's content and children (not its own transform) through
    // the matrix into any cairo context, with nothing culled or cached: what
    // BitmapData.draw of a display object needs.
    void drawSubtree(cairo_t* cr, display::DisplayObject& node, const display::Matrix& matrix,
        const display::Rectangle& surface);
    // Forgets what was drawn: the next frame redraws everything.
    void invalidateAll() { m_fullRedraw = true; }

    // Numbers about the last frame, for tests and the benchmark.
    struct Stats {
        size_t nodesDrawn = 0;
        size_t layersDrawn = 0;
        size_t layersReused = 0;
        size_t contentsDrawn = 0; // leaves rasterized this frame
        size_t contentsReused = 0; // leaves blitted from their cache
        size_t contentsNarrowed = 0; // changed leaves redrawn only where their pixels differ
        size_t linesRepainted = 0; // texts whose new raster redrew only the lines of their new characters
        size_t glyphsPatched = 0; // texts whose raster took its new characters from kept cells, nothing drawn
        size_t cellsDrawn = 0; // texts whose raster took them so but for cells never kept, drawn alone
        size_t nodesHidden = 0; // nodes not drawn as the redrawn pixels lay under a later one's opaque pixels
        size_t nodesUnderBacking
            = 0; // nodes not drawn as the backing kept beneath the animated node holds them
        bool shownAgain = false; // a looping animation's frame pasted as it was drawn before
    };
    const Stats& lastStats() const { return m_stats; }
    const LayerCache& layers() const { return m_layers; }
    const ScaledPictures& scaledPictures() const { return m_scaledPictures; }

private:
    // Rectangles of a frame drawn together, from OCCLUDER up when one hides
    // all below in them.
    struct Pass {
        display::DisplayObject* occluder = nullptr;
        std::vector<display::Rectangle> rects;
    };
    void drawPass(display::Stage& stage, RenderTarget& target, const Pass& pass, bool withinStage,
        const display::Rectangle& stageArea);
    // Draws everything before NODE into a raster of the surface, kept as
    // the backing beneath it.
    void drawBacking(display::Stage& stage, const RenderTarget& target, display::DisplayObject& node,
        const display::Rectangle& stageArea);
    // Shows a looping animation's frame kept from before: notes what its
    // drawing noted and pastes its pixels; false (nothing done) when a
    // raster it pasted is no longer kept.
    bool showAgain(const LoopFrames::Frame& frame, RenderTarget& target);
    // What the end of every drawn frame does.
    void endFrame(RenderTarget& target);
    // Whether the pass is drawn over the kept backing, from its node up.
    bool overBacking(const Pass& pass) const;
    void drawNode(cairo_t* cr, display::DisplayObject& node, const display::Matrix& parentToDevice,
        const display::Rectangle& clipBox);
    // Draws a node whose scroll window SCROLL lies off whole pixels, INNER
    // being the whole device pixels within it: there with direct pastes, as
    // a whole-pixel window cuts the same, and by cairo with the soft cut
    // only in the partly covered pixels along its edges.
    void drawInSoftWindow(cairo_t* cr, display::DisplayObject& node, const display::Matrix& toDevice,
        const display::Rectangle& scroll, const display::Rectangle& inner, const display::Rectangle& clipBox);
    // A cut of the pass's context by a soft window, which cairo is given
    // (after the pass's clip and the cuts of the windows OUTER to it) only
    // once it draws beneath it: the window's whole pixels or one of its edges
    // (PIXELS, and the window's soft box when WINDOW_TO_DEVICE is set), where
    // pastes go straight to the pixels under the direct target's own clip.
    struct WindowCut {
        cairo_t* cr;
        WindowCut* outer;
        display::Rectangle pixels;
        const display::Matrix* windowToDevice;
        display::Rectangle window;
        bool applied = false;
    };
    // Draws NODE's content under CUT, restoring the context after when
    // cairo took the cut.
    void drawContentUnder(WindowCut& cut, cairo_t* cr, display::DisplayObject& node,
        const display::Matrix& toDevice, const display::Rectangle& clipBox);
    // Saves the context and cuts it, the outer cuts first.
    void applyCut(WindowCut& cut);
    // The last node in drawing order under PARENT whose opaque pixels cover
    // all of AREA (device pixels), so what is drawn before it cannot show
    // there; null when none is known to.
    display::DisplayObject* findOccluder(display::DisplayObjectContainer& parent,
        const display::Matrix& parentToDevice, const display::Rectangle& area);
    // The occluder of the last frame that had one, when it still is one for
    // AREA on STAGE; null otherwise.
    display::DisplayObject* keptOccluder(display::Stage& stage, const display::Rectangle& area);
    // Whether a leaf, drawn at the transform, covers AREA with opaque pixels.
    bool coversWithOpaque(
        display::DisplayObject& node, const display::Matrix& toDevice, const display::Rectangle& area);
    void drawContent(cairo_t* cr, display::DisplayObject& node, const display::Matrix& toDevice, double alpha,
        const display::Rectangle& clipBox);
    void drawLayer(cairo_t* cr, display::DisplayObject& node, const display::Matrix& toDevice,
        const display::Rectangle& clipBox);
    // Whether a container drawn see-through (a greyed-out button) is drawn
    // through a layer of its subtree at full alpha, pasted at its alpha: once
    // its subtree showed unchanged in an earlier frame, so one that changes
    // every frame stays a group cairo blends.
    bool keepsFadedLayer(display::DisplayObject& node, const display::Matrix& toDevice);
    void applyMask(cairo_t* cr, display::DisplayObject& masked, cairo_pattern_t* content);
    // Draws a leaf's own drawing (vector art or text) through its cached
    // raster when it has one for this transform; false when it is not cached.
    bool drawCachedContent(
        cairo_t* cr, display::DisplayObject& node, const display::Matrix& toDevice, double alpha);
    void paintOwn(cairo_t* cr, display::DisplayObject& node, const display::Matrix& toDevice, double alpha);
    // Pastes a picture at its own size, unsmoothed, off whole pixels, as
    // cairo samples it (through DirectTarget, which must be usable).
    void pasteOffWholePixels(const display::BitmapData& data, const display::Matrix& toDevice, double alpha,
        const PixelBox* ink, const PixelBox* opaque);
    // Vector art: pictures cut into rectangles on whole pixels are pasted
    // straight into the pixels when the target allows it, the rest by cairo.
    void paintOwnGraphics(
        cairo_t* cr, const display::Graphics& graphics, const display::Matrix& toDevice, double alpha);
    // A leaf's own drawing at the transform, as a raster to keep; nothing
    // when it is too big or reaches off the surface.
    std::optional<Layer> rasterizeOwnDrawing(display::DisplayObject& node, const display::Matrix& toDevice);
    // Where the raster of a changed text stands (device pixels) when BEFORE,
    // the one on show, stands for it but for the characters changed in place
    // since it was made: the same transform but for a whole-pixel move, the
    // same size.
    std::optional<display::Rectangle> inPlaceArea(const Layer& before, const LayerKey& beforeKey,
        display::TextField& field, const display::Matrix& toDevice);
    // Puts a changed text's new characters into BEFORE, the raster on show,
    // from its kept glyph cells, and narrows the leaf's damage to the pixels
    // that changed; false (nothing done) when the cells cannot tell them all.
    bool patchGlyphs(Layer& before, const LayerKey& beforeKey, display::TextField& field,
        const LeafChange& leaf, std::vector<display::Rectangle>& damage);
    // A changed text's new raster made from BEFORE, the one on show, when
    // only characters changed in place since it was made: the band of lines
    // that hold them drawn again, the rest copied; nothing when that does not
    // apply.
    // REDRAWN gets the band redrawn, in the raster's pixels.
    std::optional<Layer> repaintChangedLines(const Layer& before, const LayerKey& beforeKey,
        display::TextField& field, const display::Matrix& toDevice, PixelBox& redrawn);
    // Replaces a changed leaf's damage with the pixels where its new raster
    // differs from the one on show (which it then replaces).
    void narrowToChangedPixels(const LeafChange& leaf, std::vector<display::Rectangle>& damage);
    // A changed leaf's raster on show (its key in BEFOREKEY) when the screen
    // holds it at the alpha the leaf still has, with the key of the leaf's
    // drawing now at TODEVICE in KEY; null when that is not known or the
    // leaf has no drawing to keep.
    Layer* rasterOnShow(
        display::DisplayObject& node, const display::Matrix& toDevice, LayerKey& beforeKey, LayerKey& key);
    // The same for a shape that told its ink bands (a pulsing outline) when
    // its new drawing has a kept raster: a band along a row keeps only the
    // rows where the two rasters differ, as a thickness step changes two
    // rows of each such band, and one across the rows the box of its
    // differing pixels.
    void narrowToChangedBands(const LeafChange& leaf, std::vector<display::Rectangle>& damage);
    // The same for a bitmap drawn through rasters of its picture before and
    // now (a bar's stretched piece taking another length), at ALPHA with its
    // groups'.
    void narrowScaledPicture(display::Bitmap& bitmap, const LeafChange& leaf, double alpha,
        std::vector<display::Rectangle>& damage);
    // Fills a leaf's drawing of solid rectangles on whole pixels (a veil's
    // pieces) straight into the pixels; false (nothing done) when it draws
    // anything else or the pixels are not at hand.
    bool fillSolidBoxes(display::DisplayObject& node, const display::Matrix& toDevice, double alpha);
    // Notes that NODE's drawing shows now otherwise than through its kept
    // raster.
    void notShownAsRaster(display::DisplayObject& node);
    // Paints a kept raster at device (x, y), straight into the pixels when
    // the current target allows it.
    void pasteLayer(cairo_t* cr, const Layer& layer, double x, double y, double alpha);
    // CR, the pass's context, given the pass's clip first when it has not
    // had it yet, and the cuts of the soft windows being drawn in; any other
    // context as it is. Called before cairo draws into, or saves the state
    // of, the context it was handed.
    cairo_t* clipped(cairo_t* cr);
    double deviceScale() const { return m_deviceScale; }

    LayerCache m_layers;
    LayerCache m_contents;
    BitmapCoverage m_bitmaps;
    PictureSwaps m_pictures;
    Backing m_backing;
    LoopFrames m_loop;
    // What this frame's drawing notes of the leaves it shows, while a loop
    // wants the frame kept (else null).
    std::vector<LoopFrames::ShownNote>* m_noting = nullptr;
    std::vector<LoopFrames::ShownNote> m_notes;
    // A frame's damage of the leaves that loop, kept apart while a loop
    // wants the frame kept.
    std::vector<display::Rectangle> m_loopDamage;
    size_t m_artRasterized = 0; // rasters of vector art made this frame
    // The pass's context and the rectangles it is to be clipped to once
    // cairo draws in it (none once it is).
    struct PendingClip {
        cairo_t* cr = nullptr;
        const std::vector<display::Rectangle>* rects = nullptr;
    };
    PendingClip m_pendingClip;
    // What narrowToChangedBands found for a shape stepping from one kept
    // raster to another, by the rasters, their places and the bands: a
    // pulse goes through the same few steps again and again.
    struct NarrowedBands {
        uint64_t node = 0;
        LayerKey from, to;
        int fromX = 0, fromY = 0, toX = 0, toY = 0;
        std::vector<display::Rectangle> bands;
        std::vector<display::Rectangle> changed;
    };
    std::vector<NarrowedBands> m_narrowedBands;
    static constexpr size_t kMaxNarrowedBands = 32;
    bool m_overBacking = false; // the pass's occluder is the backing's node
    bool m_backingUsed = false; // a pass of this frame was drawn over the backing
    // While set, drawing stops at this node: nothing from it on is drawn.
    display::DisplayObject* m_stopAt = nullptr;
    bool m_stopped = false;
    ScaledPictures m_scaledPictures;
    SolidShapes m_solids;
    // While set, the frame's clip lies under this node's opaque pixels:
    // nodes drawn before it are skipped, its ancestors only walked.
    display::DisplayObject* m_occluder = nullptr;
    std::weak_ptr<display::DisplayObject> m_keptOccluder;
    // Every this many frames the occluder is looked for afresh.
    static constexpr uint64_t kOccluderLook = 16;
    // A frame of at most this many rectangles looks for one under each.
    static constexpr size_t kMaxPasses = 8;
    // A backing is made for frames redrawing at most this share of the
    // surface (its pastes stay cheap beside the drawing it saves).
    static constexpr double kBackingShare = 16;
    // Whether the last look under each rectangle found one.
    bool m_splitPays = false;
    // What a frame works with, kept from one to the next so that a tick
    // allocates little.
    std::vector<display::Rectangle> m_damage;
    std::vector<LeafChange> m_leaves;
    std::vector<Pass> m_passes;
    uint64_t m_frames = 0;
    TextPainter m_text;
    Stats m_stats;
    bool m_fullRedraw = true;
    DirectTarget* m_direct = nullptr; // where pastes may skip cairo, or null
    WindowCut* m_windowCut = nullptr; // the innermost soft window's cut, or null
    bool m_onScreen = true; // drawing goes to the frame's pixels as they show, not a layer or mask
    double m_groupAlpha = 1; // the alpha of the groups drawing goes through
    bool m_detached = false; // drawing outside the stage's frame: no culling, no caches
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    double m_deviceScale = 1;
    display::Matrix m_stageToDevice;
    display::Rectangle m_surfaceRect;
};

} // namespace platform::render
