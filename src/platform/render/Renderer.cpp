#include "platform/render/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/BitmapPainter.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/DigitCells.h"
#include "platform/render/DirectTarget.h"
#include "platform/render/FilterEffects.h"
#include "platform/render/GraphicsPainter.h"
#include "platform/render/detail/Cairo.h"
#include "platform/render/detail/PixelRows.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::render {

using namespace display;

namespace {

// Largest side of an offscreen layer; bigger filtered nodes are drawn in
// pieces of what is visible.
constexpr int kMaxLayerSide = 4096;

LayerKey keyFor(const DisplayObject& node, const Matrix& m)
{
    return {node.treeVersion(), m.a, m.b, m.c, m.d, m.tx - std::floor(m.tx), m.ty - std::floor(m.ty)};
}

// Big or mostly off-screen drawings are not worth keeping as rasters.
constexpr double kMaxCachedPixels = 1024.0 * 1024.0;

// What changes a leaf's own drawing: the graphics of a shape or sprite (not
// a sprite's children), everything of a text field. Null when the node has
// no drawing of its own to keep.
std::optional<uint64_t> ownDrawingVersion(DisplayObject& node, bool& empty)
{
    empty = false;
    // Vector art is known by what it draws, so a drawing that comes back
    // finds its raster again; the top bit keeps those keys apart from the
    // versions texts are known by.
    const auto graphicsKey = [&empty](const Graphics& graphics) {
        empty = graphics.empty();
        return graphics.contentKey() | (uint64_t(1) << 63);
    };
    if (node.kind() == DisplayObject::Kind::Shape)
        return graphicsKey(static_cast<Shape&>(node).graphics());
    if (node.kind() == DisplayObject::Kind::Text)
        return node.treeVersion();
    if (const Graphics* graphics = node.ownGraphics())
        return graphicsKey(*graphics);
    return std::nullopt;
}

// Where a kept raster of a leaf stands (its device top-left) when the leaf
// is drawn at M: it follows whole-pixel moves, unless it was cut at the
// surface's edge, when it stands only where it was drawn.
std::optional<std::pair<int, int>> placeOf(const Layer& layer, const Matrix& m)
{
    const int dx = int(std::lround(m.tx - layer.tx));
    const int dy = int(std::lround(m.ty - layer.ty));
    if (layer.cut && (dx != 0 || dy != 0))
        return std::nullopt;
    return std::pair {layer.originX + dx, layer.originY + dy};
}

LayerKey ownDrawingKey(uint64_t version, const Matrix& m)
{
    return {version, m.a, m.b, m.c, m.d, m.tx - std::floor(m.tx), m.ty - std::floor(m.ty)};
}

// A text or shape whose cacheAsBitmap raster is just its own drawing.
bool isCachedLeaf(const DisplayObject& node)
{
    return node.cacheAsBitmap() && node.filters().empty() && !node.mask()
        && (node.kind() == DisplayObject::Kind::Text || node.kind() == DisplayObject::Kind::Shape);
}

// How many of COUNT pixels from A and B are alike before the first that
// differs (COUNT when none does); counting back from their ends with
// FROMEND. Sixteen at a time, then one by one.
int alikeRun(const uint32_t* a, const uint32_t* b, int count, bool fromEnd)
{
    int run = 0;
#ifdef __SSE2__
    const auto alike16 = [](const uint32_t* x, const uint32_t* y) {
        const auto load
            = [](const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        const __m128i all = _mm_and_si128(
            _mm_and_si128(_mm_cmpeq_epi32(load(x), load(y)), _mm_cmpeq_epi32(load(x + 4), load(y + 4))),
            _mm_and_si128(
                _mm_cmpeq_epi32(load(x + 8), load(y + 8)), _mm_cmpeq_epi32(load(x + 12), load(y + 12))));
        return _mm_movemask_epi8(all) == 0xFFFF;
    };
    if (fromEnd)
        while (run + 16 <= count && alike16(a + count - run - 16, b + count - run - 16))
            run += 16;
    else
        while (run + 16 <= count && alike16(a + run, b + run))
            run += 16;
#endif
    for (; run < count; ++run) {
        const int at = fromEnd ? count - run - 1 : run;
        if (a[at] != b[at])
            break;
    }
    return run;
}

// A raster's pixels where it stands on the device.
struct Placed {
    const unsigned char* pixels;
    int x, y, width, height, stride;
    // Device row Y's pixels, the raster's first column first, or null where
    // the raster has no such row.
    const uint32_t* row(int deviceY) const
    {
        const int ry = deviceY - y;
        return ry < 0 || ry >= height
            ? nullptr
            : reinterpret_cast<const uint32_t*>(pixels + size_t(ry) * size_t(stride));
    }
    // Device pixel X of a row from row(), transparent outside the raster.
    uint32_t at(const uint32_t* pixelRow, int deviceX) const
    {
        return pixelRow && deviceX >= x && deviceX < x + width ? pixelRow[deviceX - x] : 0u;
    }
};

Placed place(const Layer& layer, int x, int y)
{
    cairo_surface_flush(layer.surface);
    return Placed {cairo_image_surface_get_data(layer.surface), x, y,
        cairo_image_surface_get_width(layer.surface), cairo_image_surface_get_height(layer.surface),
        cairo_image_surface_get_stride(layer.surface)};
}

// Whether two placed rasters differ in device row Y between columns X1 and
// X2.
bool rowDiffers(const Placed& a, const Placed& b, int y, int x1, int x2)
{
    const uint32_t* ra = a.row(y);
    const uint32_t* rb = b.row(y);
    if (ra && rb && x1 >= std::max(a.x, b.x) && x2 <= std::min(a.x + a.width, b.x + b.width))
        return alikeRun(ra + (x1 - a.x), rb + (x1 - b.x), x2 - x1, false) < x2 - x1;
    for (int x = x1; x < x2; ++x)
        if (a.at(ra, x) != b.at(rb, x))
            return true;
    return false;
}

// The box of the device pixels within AREA where two placed rasters
// differ; empty when none does.
Rectangle differingWithin(const Placed& a, const Placed& b, const Rectangle& area)
{
    const int left = int(area.x), right = int(area.right());
    int x1 = right, y1 = 0, x2 = left, y2 = 0;
    for (int y = int(area.y), end = int(area.bottom()); y < end; ++y) {
        const uint32_t* ra = a.row(y);
        const uint32_t* rb = b.row(y);
        int first = left;
        while (first < right && a.at(ra, first) == b.at(rb, first))
            ++first;
        if (first == right)
            continue;
        int last = right - 1;
        while (a.at(ra, last) == b.at(rb, last))
            --last;
        if (x2 <= x1)
            y1 = y;
        x1 = std::min(x1, first);
        x2 = std::max(x2, last + 1);
        y2 = y + 1;
    }
    return x2 > x1 ? Rectangle {double(x1), double(y1), double(x2 - x1), double(y2 - y1)} : Rectangle {};
}

// The device pixels where two rasters, each at its place, differ (a pixel
// outside a raster counts as transparent), looking only at the device rows
// from ROWS.first up to ROWS.second when given.
Rectangle differingPixels(const Layer& before, int beforeX, int beforeY, const Layer& after, int afterX,
    int afterY, std::optional<std::pair<int, int>> rows = std::nullopt)
{
    const Placed a = place(before, beforeX, beforeY);
    const Placed b = place(after, afterX, afterY);
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width),
              bottom = std::max(a.y + a.height, b.y + b.height);
    int x1 = right, y1 = bottom, x2 = left, y2 = top;
    const int firstRow = rows ? std::max(top, rows->first) : top;
    const int endRow = rows ? std::min(bottom, rows->second) : bottom;
    const auto pixel = [](const Placed& p, const uint32_t* row, int x) { return p.at(row, x); };
    for (int y = firstRow; y < endRow; ++y) {
        const uint32_t* ra = a.row(y);
        const uint32_t* rb = b.row(y);
        // The common case: both rasters cover the row at the same columns.
        if (ra && rb && a.x == b.x && a.width == b.width && std::equal(ra, ra + a.width, rb))
            continue;
        // Where both cover the row, pixels are compared straight; beside
        // that, one at a time.
        const int both1 = ra && rb ? std::max(a.x, b.x) : right;
        const int both2 = ra && rb ? std::min(a.x + a.width, b.x + b.width) : right;
        const auto same = [&](int x) { return pixel(a, ra, x) == pixel(b, rb, x); };
        int first = left;
        while (first < right && (first < both1 || first >= both2) && same(first))
            ++first;
        if (first >= both1 && first < both2) {
            first = both1 + alikeRun(ra + (both1 - a.x), rb + (both1 - b.x), both2 - both1, false);
            while (first < right && same(first))
                ++first;
        }
        if (first == right)
            continue;
        int last = right - 1;
        while ((last < both1 || last >= both2) && same(last))
            --last;
        if (last >= both1 && last < both2 && last > first) {
            last -= alikeRun(ra + (both1 - a.x), rb + (both1 - b.x), last + 1 - both1, true);
            while (same(last))
                --last;
        }
        x1 = std::min(x1, first);
        x2 = std::max(x2, last + 1);
        y1 = std::min(y1, y);
        y2 = y + 1;
    }
    return x2 > x1 ? Rectangle {double(x1), double(y1), double(x2 - x1), double(y2 - y1)} : Rectangle {};
}

// Sets one of the renderer's drawing settings (where pastes may skip cairo,
// whether drawing reaches the screen) for a scope and puts it back after.
template <typename T> class ScopedSetting {
public:
    ScopedSetting(T& slot, T value)
        : m_slot(slot)
        , m_saved(slot)
    {
        slot = value;
    }
    ~ScopedSetting() { m_slot = m_saved; }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    T& m_slot;
    T m_saved;
};
using DirectScope = ScopedSetting<DirectTarget*>;
using ShownScope = ScopedSetting<bool>;

} // namespace

Renderer::Renderer(size_t layerBudgetBytes, size_t contentBudgetBytes)
    : m_layers(layerBudgetBytes)
    , m_contents(contentBudgetBytes)
{
}

std::vector<Rectangle> Renderer::render(Stage& stage, RenderTarget& target)
{
    m_stats = {};
    m_artRasterized = 0;
    m_stageToDevice = stage.stageToDevice();
    m_deviceScale = m_stageToDevice.maxScale();
    m_surfaceRect = {0, 0, double(target.width()), double(target.height())};
    const bool full = m_fullRedraw || stage.layoutChanged() || stage.selfDirty()
        || target.width() != m_lastWidth || target.height() != m_lastHeight;
    // The first change in drawing order, looked for before the damage
    // tracking clears what changed.
    DisplayObject* first = full ? nullptr : Backing::firstChange(stage);
    // The frame's damage and changed leaves go in vectors kept from frame
    // to frame.
    std::vector<Rectangle>& damage = m_damage;
    const std::vector<Rectangle> taken = stage.takeDamage();
    damage.assign(taken.begin(), taken.end());
    m_backing.check(first, full || !damage.empty());
    const bool backingWanted = m_backing.wanted(first);
    // A looping animation's frame shown before, shown again as it was.
    const LoopFrames::Frame* again = nullptr;
    if (full) {
        m_loop.forget();
        for (const auto& child : stage.children())
            measureSubtree(*child, m_stageToDevice, m_deviceScale);
        damage = {m_surfaceRect};
    } else if (stage.needsRender()) {
        std::vector<LeafChange>& leaves = m_leaves;
        leaves.clear();
        for (const auto& child : stage.children())
            collectDamage(*child, m_stageToDevice, m_deviceScale, damage, &leaves);
        if (taken.empty())
            again = m_loop.step(leaves, damage, target.surface());
        else
            m_loop.forget();
        if (again && !showAgain(*again, target)) {
            m_loop.drop(again);
            again = nullptr;
        }
        // What the looping leaves redraw was known then: the others' damage
        // is narrowed and drawn as ever.
        if (again) {
            for (const LeafChange& leaf : leaves)
                if (LoopFrames::loops(leaf))
                    std::fill_n(
                        damage.begin() + std::ptrdiff_t(leaf.damageAt), leaf.damageCount(), Rectangle {});
            std::erase_if(leaves, [](const LeafChange& leaf) { return LoopFrames::loops(leaf); });
        }
        // A frame a loop wants kept keeps the looping leaves' damage apart.
        const bool apart = m_loop.wanted();
        m_loopDamage.clear();
        for (const LeafChange& leaf : leaves) {
            const size_t appended = damage.size();
            if (leaf.bands) {
                narrowToChangedBands(leaf, damage);
            } else {
                narrowToChangedPixels(leaf, damage);
                if (leaf.window) {
                    damage[leaf.damageAt] = damage[leaf.damageAt].intersection(*leaf.window);
                    damage[leaf.damageAt + 1] = damage[leaf.damageAt + 1].intersection(*leaf.window);
                }
            }
            if (!apart || !LoopFrames::loops(leaf))
                continue;
            const auto own = damage.begin() + std::ptrdiff_t(leaf.damageAt);
            m_loopDamage.insert(m_loopDamage.end(), own, own + std::ptrdiff_t(leaf.damageCount()));
            m_loopDamage.insert(m_loopDamage.end(), damage.begin() + std::ptrdiff_t(appended), damage.end());
        }
    } else if (!taken.empty()) {
        m_loop.forget();
    }
    stage.clearDirty();
    stage.clearLayoutChanged();
    m_fullRedraw = false;
    m_lastWidth = target.width();
    m_lastHeight = target.height();
    std::vector<Rectangle> rects = mergeDamage(damage, m_surfaceRect);
    if (again && rects.empty()) {
        rects = again->rects;
        endFrame(target);
        return rects;
    }
    if (rects.empty())
        return rects;

    Rectangle clipBox;
    for (const Rectangle& r : rects)
        clipBox = clipBox.unionWith(r);
    const Rectangle stageArea = m_stageToDevice.transformRect(stage.visibleRect());
    // Redrawn pixels that all lie under one node's opaque pixels need
    // nothing drawn below it: neither the stage's colour nor the nodes
    // before it.
    const bool withinStage = stageArea.intersection(clipBox) == clipBox;
    DisplayObject* occluder = nullptr;
    if (withinStage) {
        // A tick redraws where the last one did: the node found then
        // still hides what lies below, when it still covers it. A fresh
        // look now and then finds one higher up, should one have come.
        if (m_frames % kOccluderLook != 0)
            occluder = keptOccluder(stage, clipBox);
        if (!occluder)
            occluder = findOccluder(stage, m_stageToDevice, clipBox);
        m_keptOccluder = occluder ? occluder->weak_from_this() : std::weak_ptr<DisplayObject> {};
    }
    // Rectangles far apart may each lie under another node higher up (the
    // pictures of several animations over a backdrop): each group is then
    // drawn from its own occluder up. Looked for while it pays, and afresh
    // now and then.
    // The passes are kept from frame to frame, with their lists.
    size_t passCount = 0;
    const auto addPass = [&](DisplayObject* under) -> Pass& {
        if (m_passes.size() <= passCount)
            m_passes.emplace_back();
        Pass& pass = m_passes[passCount++];
        pass.occluder = under;
        pass.rects.clear();
        return pass;
    };
    if (withinStage && rects.size() > 1 && rects.size() <= kMaxPasses
        && (m_splitPays || m_frames % kOccluderLook == 0)) {
        for (const Rectangle& r : rects) {
            DisplayObject* under = findOccluder(stage, m_stageToDevice, r);
            const auto end = m_passes.begin() + ptrdiff_t(passCount);
            const auto same = std::find_if(
                m_passes.begin(), end, [under](const Pass& pass) { return pass.occluder == under; });
            (same == end ? addPass(under) : *same).rects.push_back(r);
        }
        m_splitPays = passCount > 1 || m_passes.front().occluder != occluder;
        if (!m_splitPays)
            passCount = 0;
    }
    if (passCount == 0)
        addPass(occluder).rects = rects;
    // A node that changes first frame after frame (an animation) in a small
    // part of the screen gets what lies beneath it flattened once, pasted
    // from then on, unless what it lies on hides all the rest already.
    double redrawn = 0;
    for (const Rectangle& r : rects)
        redrawn += r.width * r.height;
    const bool small = redrawn * kBackingShare <= m_surfaceRect.width * m_surfaceRect.height;
    bool backingDrawn = false;
    if (backingWanted && withinStage && small
        && (!occluder || occluder != Backing::drawnJustBefore(*first))) {
        drawBacking(stage, target, *first, stageArea);
        backingDrawn = true;
    }
    // A loop's frame worth keeping notes what its drawing shows; it keeps
    // the pixels where the looping leaves changed the screen (what else
    // shows there stands while they are kept).
    m_notes.clear();
    const bool keeping = m_loop.wanted() && small && !backingDrawn;
    {
        ScopedSetting<std::vector<LoopFrames::ShownNote>*> noting(m_noting, keeping ? &m_notes : nullptr);
        for (size_t i = 0; i < passCount; ++i)
            drawPass(stage, target, m_passes[i], withinStage, stageArea);
    }
    // Kept once no vector art was rasterized for it (a drawing not kept
    // yet, whose change was not narrowed), with the notes of the nodes drawn
    // there (those drawn only elsewhere, a marquee's text, go on without it).
    if (keeping && m_artRasterized == 0) {
        const std::vector<Rectangle> looped = mergeDamage(m_loopDamage, m_surfaceRect);
        std::erase_if(m_notes, [&looped](const LoopFrames::ShownNote& note) {
            const auto node = note.node.lock();
            return !node || std::none_of(looped.begin(), looped.end(), [&node](const Rectangle& r) {
                return r.intersects(node->lastDrawnBounds);
            });
        });
        m_loop.keep(looped, target, std::move(m_notes));
    }
    // The frame shown again, beside what was drawn.
    if (again)
        rects.insert(rects.end(), again->rects.begin(), again->rects.end());
    // A backing that spared its node's frame a single node pastes for no
    // less than that node.
    if (m_backingUsed && first == m_backing.node() && m_stats.nodesUnderBacking < 2)
        m_backing.decline();
    m_backingUsed = false;
    endFrame(target);
    return rects;
}

void Renderer::endFrame(RenderTarget& target)
{
    cairo_surface_flush(target.surface());
    m_layers.prune();
    m_contents.prune();
    m_solids.prune();
    if (++m_frames % 32 == 0) {
        m_bitmaps.prune();
        m_pictures.prune();
        m_scaledPictures.prune();
    }
}

bool Renderer::showAgain(const LoopFrames::Frame& frame, RenderTarget& target)
{
    using Note = LoopFrames::ShownNote;
    // Every raster it pasted must still be kept, to be on show again.
    for (const Note& note : frame.notes) {
        const auto node = note.node.lock();
        if (!node || (note.kind == Note::Kind::Raster && !m_contents.peek(*node, note.key)))
            return false;
    }
    for (const Note& note : frame.notes) {
        const auto node = note.node.lock();
        switch (note.kind) {
        case Note::Kind::Raster:
            m_contents.find(*node, note.key)->shown = note.shown;
            break;
        case Note::Kind::NotRaster:
            if (Layer* kept = m_contents.latest(*node))
                kept->shown.onScreen = false;
            break;
        case Note::Kind::Picture:
            m_pictures.shown(static_cast<Bitmap&>(*node), note.toDevice, note.alpha, note.onScreen);
            break;
        }
    }
    cairo_surface_flush(target.surface());
    auto* pixels = cairo_image_surface_get_data(target.surface());
    const size_t stride = size_t(cairo_image_surface_get_stride(target.surface()));
    const uint32_t* from = frame.pixels.data();
    for (const Rectangle& r : frame.rects) {
        const int x = int(r.x), width = int(r.width);
        for (int y = int(r.y), end = int(r.bottom()); y < end; ++y, from += width)
            detail::copyRow(from, reinterpret_cast<uint32_t*>(pixels + size_t(y) * stride) + x, width);
        cairo_surface_mark_dirty_rectangle(target.surface(), x, int(r.y), width, int(r.height));
    }
    m_stats.shownAgain = true;
    return true;
}

void Renderer::drawPass(
    Stage& stage, RenderTarget& target, const Pass& pass, bool withinStage, const Rectangle& stageArea)
{
    cairo_t* cr = cairo_create(target.surface());
    Rectangle clipBox;
    for (const Rectangle& r : pass.rects)
        clipBox = clipBox.unionWith(r);
    // Cairo gets the pass's clip once it draws: a frame that only pastes
    // (a pulse over its backing) never pays for it.
    ScopedSetting<PendingClip> pending(m_pendingClip, {cr, &pass.rects});
    DirectTarget direct(target.surface());
    direct.clipTo(pass.rects);
    m_occluder = pass.occluder;
    // Over the backing, what lies before its node is its pixels.
    m_overBacking
        = withinStage && direct.usable() && overBacking(pass) && direct.paint(m_backing.raster(), 0, 0, 1);
    if (m_overBacking)
        m_occluder = m_backing.node();
    m_backingUsed = m_backingUsed || m_overBacking;
    // The letterbox bars, then the stage's own area: each pixel filled once,
    // straight into the pixels where the area lies on whole pixels.
    const Rectangle bars[] = {{0, 0, m_surfaceRect.width, stageArea.y},
        {0, stageArea.y + stageArea.height, m_surfaceRect.width,
            m_surfaceRect.height - stageArea.y - stageArea.height},
        {0, stageArea.y, stageArea.x, stageArea.height},
        {stageArea.x + stageArea.width, stageArea.y, m_surfaceRect.width - stageArea.x - stageArea.width,
            stageArea.height}};
    bool filled = m_occluder || (direct.usable() && direct.fill(stageArea, stage.backgroundColor()));
    for (const Rectangle& bar : bars)
        filled = filled && (bar.isEmpty() || withinStage || direct.fill(bar, 0x000000));
    if (!filled) {
        clipped(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, m_surfaceRect.width, m_surfaceRect.height);
        cairo_rectangle(cr, stageArea.x, stageArea.y, stageArea.width, stageArea.height);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        detail::setSourceRgb(cr, stage.backgroundColor(), 1);
        cairo_rectangle(cr, stageArea.x, stageArea.y, stageArea.width, stageArea.height);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    // Redrawn pixels within the stage's area need no cut to it.
    if (!withinStage) {
        cairo_rectangle(cr, stageArea.x, stageArea.y, stageArea.width, stageArea.height);
        cairo_clip(cr);
        direct.clipTo(stageArea);
    }
    {
        DirectScope frame(m_direct, &direct);
        for (const auto& child : stage.children())
            drawNode(cr, *child, m_stageToDevice, clipBox);
    }
    m_occluder = nullptr;
    m_overBacking = false;
    cairo_destroy(cr);
}

bool Renderer::overBacking(const Pass& pass) const
{
    DisplayObject* node = m_backing.node();
    if (!m_backing.holds() || !node || m_stopAt)
        return false;
    // The pass must reach the node: drawn, as its ancestors are, within it.
    Rectangle clipBox;
    for (const Rectangle& r : pass.rects)
        clipBox = clipBox.unionWith(r);
    for (const DisplayObject* at = node; at && at->parent(); at = at->parent())
        if (!at->visible() || at->isMask() || at->alpha() <= 0 || !at->lastDrawnBounds.intersects(clipBox))
            return false;
    // An occluder above the node hides it too, and one right beneath it
    // hides all the backing holds; a small one (a panel) pastes for less
    // than the backing, whose rows lie far apart.
    if (!pass.occluder)
        return true;
    const Rectangle& under = pass.occluder->lastDrawnBounds;
    return pass.occluder != node && pass.occluder != Backing::drawnJustBefore(*node)
        && under.width * under.height * kBackingShare >= m_surfaceRect.width * m_surfaceRect.height
        && Backing::drawnBefore(*pass.occluder, *node);
}

void Renderer::drawBacking(
    Stage& stage, const RenderTarget& target, DisplayObject& node, const Rectangle& stageArea)
{
    auto pixels = std::make_unique<RenderTarget>(target.width(), target.height());
    {
        ScopedSetting<DisplayObject*> stop(m_stopAt, &node);
        // Not the screen: what shows there is not noted from it.
        ShownScope offScreen(m_onScreen, false);
        drawPass(stage, *pixels, {nullptr, {m_surfaceRect}}, true, stageArea);
        m_stopped = false;
    }
    cairo_surface_flush(pixels->surface());
    m_backing.keep(node, std::move(pixels));
}

void Renderer::drawSubtree(cairo_t* cr, DisplayObject& node, const Matrix& matrix, const Rectangle& surface)
{
    const bool wasDetached = m_detached;
    const Rectangle wasSurface = m_surfaceRect;
    const double wasScale = m_deviceScale;
    DirectScope notTheFrame(m_direct, nullptr);
    ShownScope offScreen(m_onScreen, false);
    m_detached = true;
    m_surfaceRect = surface;
    m_deviceScale = 1;
    drawContent(cr, node, matrix, 1, surface);
    m_detached = wasDetached;
    m_surfaceRect = wasSurface;
    m_deviceScale = wasScale;
}

namespace {

// A row or column a pixel wide along the edge of a box off whole pixels,
// and the share of each of its pixels the box covers.
struct SoftEdge {
    Rectangle pixels;
    double coverage;
};

// The rows above and below INNER, the whole device pixels within BOX, and
// the columns beside them, corners included, that BOX covers in part.
std::array<SoftEdge, 8> softEdges(const Rectangle& box, const Rectangle& inner)
{
    const Rectangle outer = box.roundedOut();
    const double left = inner.left() - box.left(), right = box.right() - inner.right();
    const double top = inner.top() - box.top(), bottom = box.bottom() - inner.bottom();
    return {{
        {Rectangle::fromEdges(outer.left(), outer.top(), inner.left(), inner.top()), left * top},
        {Rectangle::fromEdges(inner.left(), outer.top(), inner.right(), inner.top()), top},
        {Rectangle::fromEdges(inner.right(), outer.top(), outer.right(), inner.top()), right * top},
        {Rectangle::fromEdges(outer.left(), inner.top(), inner.left(), inner.bottom()), left},
        {Rectangle::fromEdges(inner.right(), inner.top(), outer.right(), inner.bottom()), right},
        {Rectangle::fromEdges(outer.left(), inner.bottom(), inner.left(), outer.bottom()), left * bottom},
        {Rectangle::fromEdges(inner.left(), inner.bottom(), inner.right(), outer.bottom()), bottom},
        {Rectangle::fromEdges(inner.right(), inner.bottom(), outer.right(), outer.bottom()), right * bottom},
    }};
}

// The whole device pixels within BOX.
Rectangle wholePixelsWithin(const Rectangle& box)
{
    return Rectangle::fromEdges(
        std::ceil(box.left()), std::ceil(box.top()), std::floor(box.right()), std::floor(box.bottom()));
}

} // namespace

void Renderer::drawNode(
    cairo_t* cr, DisplayObject& node, const Matrix& parentToDevice, const Rectangle& clipBox)
{
    if (m_stopAt && (m_stopped || &node == m_stopAt)) {
        m_stopped = true;
        return;
    }
    if (!node.visible() || node.isMask() || node.alpha() <= 0
        || (!m_detached && !node.lastDrawnBounds.intersects(clipBox)))
        return;
    if (m_occluder) {
        // Drawn before the occluder, so hidden under it; its ancestors are
        // walked down to it.
        if (&node == m_occluder) {
            m_occluder = nullptr;
        } else if (!node.isAncestorOf(m_occluder)) {
            ++(m_overBacking ? m_stats.nodesUnderBacking : m_stats.nodesHidden);
            return;
        }
    }
    const Matrix m = node.contentMatrix().concat(parentToDevice);
    if (!node.filters().empty() || (node.cacheAsBitmap() && !isCachedLeaf(node))
        || keepsFadedLayer(node, m)) {
        drawLayer(cr, node, m, clipBox);
        return;
    }
    const bool isLeaf = node.kind() != DisplayObject::Kind::Container;
    const bool group = node.mask() || (node.alpha() < 1 && !isLeaf);
    DirectScope restored(m_direct, m_direct);
    // A masked node's pixels are cut by its mask before they show.
    ShownScope masked(m_onScreen, m_onScreen && !node.mask());
    if (const auto& scroll = node.scrollRect();
        scroll && !group && m_direct && m_direct->usable() && m.b == 0 && m.c == 0) {
        const Rectangle box = m.transformRect(*scroll);
        const Rectangle inner = wholePixelsWithin(box);
        if (!(box.roundedOut() == box) && !inner.isEmpty()) {
            drawInSoftWindow(cr, node, m, *scroll, inner, clipBox);
            return;
        }
    }
    std::optional<DirectTarget::ClipScope> directClip;
    // Only a clip or a group changes the context's state.
    const bool saved = group || node.scrollRect();
    if (saved)
        cairo_save(clipped(cr));
    if (const auto& scroll = node.scrollRect()) {
        detail::setMatrix(cr, m);
        cairo_rectangle(cr, scroll->x, scroll->y, scroll->width, scroll->height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
        // A scroll window on whole pixels clips direct pastes the same way;
        // a turned or fractional one leaves the subtree to cairo.
        if (m_direct && m.b == 0 && m.c == 0)
            directClip.emplace(*m_direct, m.transformRect(*scroll));
        else
            m_direct = nullptr;
    }
    // A group draws into cairo's own intermediate surface.
    ScopedSetting<double> groupAlpha(m_groupAlpha, m_groupAlpha * (group ? node.alpha() : 1));
    if (group) {
        cairo_push_group(cr);
        m_direct = nullptr;
    }
    drawContent(cr, node, m, group ? 1.0 : node.alpha(), clipBox);
    if (group) {
        cairo_pattern_t* content = cairo_pop_group(cr);
        if (node.mask()) {
            applyMask(cr, node, content);
        } else {
            cairo_set_source(cr, content);
            cairo_paint_with_alpha(cr, node.alpha());
        }
        cairo_pattern_destroy(content);
    }
    if (saved)
        cairo_restore(cr);
}

bool Renderer::keepsFadedLayer(DisplayObject& node, const Matrix& m)
{
    if (m_detached || node.kind() != DisplayObject::Kind::Container || !(node.alpha() < 1) || node.mask()
        || node.scrollRect())
        return false;
    // A see-through container's alpha is not part of its subtree's version:
    // the layer stays while it fades.
    const LayerKey key = keyFor(node, m);
    return m_layers.peek(node, key) || m_layers.drawnBefore(node, key, m_frames);
}

void Renderer::drawInSoftWindow(cairo_t* cr, DisplayObject& node, const Matrix& m, const Rectangle& scroll,
    const Rectangle& inner, const Rectangle& clipBox)
{
    // A window within a window cuts within the outer one's cut (not one of
    // another context: a layer drawn in the window has its own).
    WindowCut* outer = m_windowCut && m_windowCut->cr == cr ? m_windowCut : nullptr;
    // Drawn once, the pastes along the edges taking the share of each pixel
    // the window covers, cairo through the soft cut; a window within such a
    // one draws its edges apart.
    if (!m_direct->hasSoftEdges()) {
        const Rectangle box = m.transformRect(scroll);
        const Rectangle pixels = box.roundedOut();
        WindowCut cut {cr, outer, pixels, &m, scroll};
        DirectTarget::ClipScope directClip(*m_direct, pixels);
        DirectTarget::SoftEdgesScope soft(*m_direct, box);
        drawContentUnder(cut, cr, node, m, clipBox.intersection(pixels));
        return;
    }
    if (inner.intersects(clipBox)) {
        WindowCut cut {cr, outer, inner, nullptr, {}};
        DirectTarget::ClipScope directClip(*m_direct, inner);
        drawContentUnder(cut, cr, node, m, clipBox.intersection(inner));
    }
    // The rows above and below the whole pixels and the columns beside them,
    // each a pixel wide and covered by the window in part: pastes there
    // blend at that share, and cairo draws the rest through the soft cut.
    const double coverage = m_direct->coverage();
    for (const SoftEdge& edge : softEdges(m.transformRect(scroll), inner)) {
        const Rectangle redrawn = edge.pixels.intersection(clipBox);
        if (redrawn.isEmpty() || !(edge.coverage > 0))
            continue;
        WindowCut cut {cr, outer, redrawn, &m, scroll};
        DirectTarget::ClipScope directClip(*m_direct, redrawn);
        m_direct->setCoverage(coverage * edge.coverage);
        drawContentUnder(cut, cr, node, m, redrawn);
        m_direct->setCoverage(coverage);
    }
}

void Renderer::drawContentUnder(
    WindowCut& cut, cairo_t* cr, DisplayObject& node, const Matrix& m, const Rectangle& clipBox)
{
    {
        ScopedSetting<WindowCut*> pending(m_windowCut, &cut);
        drawContent(cr, node, m, node.alpha(), clipBox);
    }
    if (cut.applied)
        cairo_restore(cr);
}

void Renderer::applyCut(WindowCut& cut)
{
    if (cut.applied)
        return;
    if (cut.outer)
        applyCut(*cut.outer);
    cut.applied = true;
    cairo_t* cr = cut.cr;
    cairo_save(cr);
    cairo_rectangle(cr, cut.pixels.x, cut.pixels.y, cut.pixels.width, cut.pixels.height);
    cairo_clip(cr);
    if (cut.windowToDevice) {
        detail::setMatrix(cr, *cut.windowToDevice);
        cairo_rectangle(cr, cut.window.x, cut.window.y, cut.window.width, cut.window.height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
}

namespace {

// Whether NODE draws straight to where AREA is: neither hidden nor
// through a layer or a group (where its pixels are blended or cut).
bool drawsStraightOver(const DisplayObject& node, const Rectangle& area)
{
    return node.visible() && !node.isMask() && node.alpha() >= 1 && node.lastDrawnBounds.intersects(area)
        && !node.mask() && node.filters().empty() && !(node.cacheAsBitmap() && !isCachedLeaf(node));
}

// Whether NODE's scroll window, drawn at M, lets all of AREA through.
bool windowLetsThrough(const DisplayObject& node, const Matrix& m, const Rectangle& area)
{
    const auto& scroll = node.scrollRect();
    return !scroll || (m.b == 0 && m.c == 0 && m.transformRect(*scroll).intersection(area) == area);
}

// NODE's transform to the device when it lies on STAGE and it and each of
// its ancestors draw straight over AREA, through their windows; nothing
// otherwise. Walked from the stage down, as drawing goes.
std::optional<Matrix> straightOnStage(
    const Stage& stage, DisplayObject& node, const Matrix& stageToDevice, const Rectangle& area)
{
    DisplayObject* parent = node.parent();
    if (!parent)
        return std::nullopt;
    const std::optional<Matrix> above
        = parent == &stage ? stageToDevice : straightOnStage(stage, *parent, stageToDevice, area);
    if (!above)
        return std::nullopt;
    const Matrix m = node.contentMatrix().concat(*above);
    if (!drawsStraightOver(node, area) || !windowLetsThrough(node, m, area))
        return std::nullopt;
    return m;
}

} // namespace

DisplayObject* Renderer::keptOccluder(Stage& stage, const Rectangle& area)
{
    const std::shared_ptr<DisplayObject> kept = m_keptOccluder.lock();
    if (!kept || kept->kind() == DisplayObject::Kind::Container)
        return nullptr;
    const std::optional<Matrix> m = straightOnStage(stage, *kept, m_stageToDevice, area);
    return m && coversWithOpaque(*kept, *m, area) ? kept.get() : nullptr;
}

DisplayObject* Renderer::findOccluder(
    DisplayObjectContainer& parent, const Matrix& parentToDevice, const Rectangle& area)
{
    const auto& children = parent.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        DisplayObject& node = **it;
        if (!drawsStraightOver(node, area))
            continue;
        const Matrix m = node.contentMatrix().concat(parentToDevice);
        if (!windowLetsThrough(node, m, area))
            continue;
        if (node.kind() != DisplayObject::Kind::Container) {
            if (coversWithOpaque(node, m, area))
                return &node;
            continue;
        }
        if (DisplayObject* found = findOccluder(static_cast<DisplayObjectContainer&>(node), m, area))
            return found;
    }
    return nullptr;
}

bool Renderer::coversWithOpaque(DisplayObject& node, const Matrix& m, const Rectangle& area)
{
    const auto contains = [&area](const PixelBox& box, double x, double y) {
        return !box.isEmpty() && x + box.x <= area.x && y + box.y <= area.y
            && x + box.x + box.width >= area.x + area.width && y + box.y + box.height >= area.y + area.height;
    };
    if (node.kind() == DisplayObject::Kind::Bitmap) {
        auto& bitmap = static_cast<Bitmap&>(node);
        const auto& data = bitmap.bitmapData();
        if (!data || data->disposed())
            return false;
        // Scaled or off whole pixels, it covers with the raster kept of it.
        if (ScaledPictures::applies(m, bitmap.smoothing())) {
            const Layer* raster = m_scaledPictures.known(bitmap, m);
            return raster
                && contains(
                    raster->opaque, std::floor(m.tx) + raster->originX, std::floor(m.ty) + raster->originY);
        }
        // Copied pixel for pixel at its own size on whole pixels.
        if (!data->transparent())
            return contains({0, 0, data->width(), data->height()}, m.tx, m.ty);
        const BitmapCoverage::Facts* facts = m_bitmaps.known(data);
        return facts && contains(facts->opaque, m.tx, m.ty);
    }
    // Solid rectangles filled straight cover where one is opaque.
    if (const Graphics* graphics = node.ownGraphics()) {
        if (const auto* fills = m_solids.of(node, *graphics, m))
            return std::any_of(fills->begin(), fills->end(), [&](const SolidBoxes& fill) {
                return fill.alpha >= 1
                    && std::any_of(fill.boxes.begin(), fill.boxes.end(),
                        [&](const Rectangle& box) { return box.intersection(area) == area; });
            });
    }
    // Text and vector art cover with the raster kept of them, pasted as it is.
    bool empty = false;
    const std::optional<uint64_t> version = ownDrawingVersion(node, empty);
    if (!version || empty)
        return false;
    const Layer* layer = m_contents.peek(node, ownDrawingKey(*version, m));
    const auto place = layer ? placeOf(*layer, m) : std::nullopt;
    return place && contains(layer->opaque, place->first, place->second);
}

void Renderer::applyMask(cairo_t* cr, DisplayObject& masked, cairo_pattern_t* content)
{
    DisplayObject& mask = *masked.mask();
    DirectScope intoGroups(m_direct, nullptr);
    ShownScope offScreen(m_onScreen, false);
    cairo_push_group(cr);
    // The mask draws at its own place in the tree, whether or not it is shown.
    const Matrix maskParent
        = mask.parent() ? mask.parent()->concatenatedMatrix().concat(m_stageToDevice) : m_stageToDevice;
    drawContent(cr, mask, mask.contentMatrix().concat(maskParent), 1, m_surfaceRect);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_set_source(cr, content);
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_mask(cr, shape);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, masked.alpha());
    cairo_restore(cr);
    cairo_pattern_destroy(shape);
}

void Renderer::paintOwn(cairo_t* cr, DisplayObject& node, const Matrix& m, double alpha)
{
    if (node.kind() == DisplayObject::Kind::Bitmap && !m_detached) {
        m_pictures.shown(static_cast<Bitmap&>(node), m, m_groupAlpha * alpha, m_onScreen);
        if (m_noting)
            m_noting->push_back({LoopFrames::ShownNote::Kind::Picture, node.weak_from_this(), {}, {}, m,
                m_groupAlpha * alpha, m_onScreen});
    }
    if (node.kind() == DisplayObject::Kind::Bitmap && m_direct && m.a == 1 && m.b == 0 && m.c == 0
        && m.d == 1) {
        const auto& data = static_cast<Bitmap&>(node).bitmapData();
        if (!data || data->disposed())
            return;
        const BitmapCoverage::Facts* facts = m_detached ? nullptr : m_bitmaps.of(data, m_frames);
        const PixelBox* ink = facts ? &facts->ink : nullptr;
        const PixelBox* opaque = facts ? &facts->opaque : nullptr;
        if (m_direct->paint(*data, m.tx, m.ty, alpha, ink, opaque))
            return;
        if (!static_cast<Bitmap&>(node).smoothing() && m_direct->usable()) {
            pasteOffWholePixels(*data, m, alpha, ink, opaque);
            return;
        }
    }
    // A picture scaled, turned or smoothed off whole pixels is pasted from
    // the raster cairo made of it at that scale and phase.
    if (node.kind() == DisplayObject::Kind::Bitmap && !m_detached
        && ScaledPictures::applies(m, static_cast<Bitmap&>(node).smoothing()))
        if (const Layer* raster = m_scaledPictures.raster(static_cast<Bitmap&>(node), m)) {
            pasteLayer(
                cr, *raster, std::floor(m.tx) + raster->originX, std::floor(m.ty) + raster->originY, alpha);
            return;
        }
    switch (node.kind()) {
    case DisplayObject::Kind::Shape:
        paintOwnGraphics(cr, static_cast<Shape&>(node).graphics(), m, alpha);
        return;
    case DisplayObject::Kind::Bitmap:
        paintBitmap(clipped(cr), static_cast<Bitmap&>(node), m, alpha);
        return;
    case DisplayObject::Kind::Text:
        m_text.paint(clipped(cr), static_cast<TextField&>(node), m, alpha);
        return;
    case DisplayObject::Kind::Container:
        if (const Graphics* graphics = node.ownGraphics())
            paintOwnGraphics(cr, *graphics, m, alpha);
        return;
    }
}

void Renderer::pasteOffWholePixels(
    const BitmapData& data, const Matrix& m, double alpha, const PixelBox* ink, const PixelBox* opaque)
{
    // Each device pixel takes the picture's pixel its centre falls in, so
    // the picture lands whole pixels on, at the nearest ones (half a pixel
    // rounds up); the pixels its box covers in part show it at that share.
    const double x = std::floor(m.tx + 0.5), y = std::floor(m.ty + 0.5);
    const Rectangle box {m.tx, m.ty, double(data.width()), double(data.height())};
    const Rectangle inner = wholePixelsWithin(box);
    // Only the parts the frame redraws (a label's word over a skin) are cut
    // out and pasted.
    if (m_direct->reaches(inner)) {
        DirectTarget::ClipScope clip(*m_direct, inner);
        m_direct->paint(data, x, y, alpha, ink, opaque);
    }
    const double coverage = m_direct->coverage();
    for (const SoftEdge& edge : softEdges(box, inner)) {
        if (!(edge.coverage > 0) || !m_direct->reaches(edge.pixels))
            continue;
        DirectTarget::ClipScope clip(*m_direct, edge.pixels);
        m_direct->setCoverage(coverage * edge.coverage);
        m_direct->paint(data, x, y, alpha, ink, opaque);
        m_direct->setCoverage(coverage);
    }
}

void Renderer::paintOwnGraphics(cairo_t* cr, const Graphics& graphics, const Matrix& m, double alpha)
{
    if (m_direct && m_direct->usable() && !m_direct->hasSoftEdges() && alpha > 0)
        if (const auto rects = tiledRects(graphics, m)) {
            for (const TiledRect& rect : *rects) {
                if (!rect.picture || rect.picture->disposed())
                    continue;
                const BitmapCoverage::Facts* facts = m_bitmaps.of(rect.picture, m_frames);
                m_direct->paintTiled(*rect.picture, rect.originX, rect.originY, rect.area, rect.repeat, alpha,
                    facts ? &facts->opaque : nullptr);
            }
            return;
        }
    paintGraphics(clipped(cr), graphics, m, alpha);
}

std::optional<Layer> Renderer::rasterizeOwnDrawing(DisplayObject& node, const Matrix& m)
{
    const Rectangle whole = m.transformRect(ownDrawingBounds(node)).inflated(1, 1).roundedOut();
    if (whole.isEmpty() || whole.width * whole.height > kMaxCachedPixels)
        return std::nullopt;
    // A drawing reaching past the surface's edge (a full-screen veil with
    // its antialiasing margin) is kept as far as it shows.
    const Rectangle area = whole.intersection(m_surfaceRect).roundedOut();
    if (area.isEmpty())
        return std::nullopt;
    ++m_stats.contentsDrawn;
    if (node.kind() != DisplayObject::Kind::Text)
        ++m_artRasterized;
    cairo_surface_t* surface
        = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height));
    cairo_t* lc = cairo_create(surface);
    {
        DirectScope intoRaster(m_direct, nullptr);
        paintOwn(lc, node, m.concat(Matrix::translation(-area.x, -area.y)), 1);
    }
    cairo_destroy(lc);
    cairo_surface_flush(surface);
    Layer made {surface, int(area.x), int(area.y), m.tx, m.ty, {}, {}, !(area == whole), {}, {}};
    measureRaster(made);
    return made;
}

bool Renderer::drawCachedContent(cairo_t* cr, DisplayObject& node, const Matrix& m, double alpha)
{
    if (m_detached)
        return false;
    bool empty = false;
    const std::optional<uint64_t> version = ownDrawingVersion(node, empty);
    if (!version)
        return false;
    if (empty)
        return true;
    const LayerKey key = ownDrawingKey(*version, m);
    Layer* layer = m_contents.find(node, key);
    std::optional<std::pair<int, int>> place = layer ? placeOf(*layer, m) : std::nullopt;
    if (!place) {
        // Vector art is painted straight when it first shows and kept once
        // it shows again unchanged. A text is kept at once: its glyphs cost
        // more to lay down, and a changing text redraws only the pixels
        // that differ from its kept raster.
        if (node.kind() != DisplayObject::Kind::Text && !m_contents.drawnBefore(node, key, m_frames))
            return false;
        std::optional<Layer> made = rasterizeOwnDrawing(node, m);
        if (!made)
            return false;
        // Vector art that came back may come back again: its other rasters stay.
        layer = m_contents.store(node, key, *made,
            node.kind() == DisplayObject::Kind::Text ? LayerCache::Others::Drop : LayerCache::Others::Keep);
        if (!layer)
            return false;
        place = placeOf(*layer, m);
    } else {
        ++m_stats.contentsReused;
    }
    const auto [x, y] = *place;
    pasteLayer(cr, *layer, x, y, alpha);
    layer->shown = {m_onScreen, x, y, alpha};
    if (m_noting)
        m_noting->push_back(
            {LoopFrames::ShownNote::Kind::Raster, node.weak_from_this(), key, layer->shown, {}, 1, false});
    return true;
}

std::optional<Rectangle> Renderer::inPlaceArea(
    const Layer& before, const LayerKey& beforeKey, TextField& field, const Matrix& m)
{
    const auto& change = field.inPlaceChange();
    const LayerKey key = ownDrawingKey(field.treeVersion(), m);
    if (!change || change->from != beforeKey.treeVersion || change->to != key.treeVersion)
        return std::nullopt;
    // The old raster stands for the new one only at the same transform but
    // for a whole-pixel move, and at the same size.
    LayerKey placed = beforeKey;
    placed.treeVersion = key.treeVersion;
    const Rectangle area = m.transformRect(ownDrawingBounds(field)).inflated(1, 1).roundedOut();
    if (!(placed == key) || area.width != cairo_image_surface_get_width(before.surface)
        || area.height != cairo_image_surface_get_height(before.surface)
        || !(area.intersection(m_surfaceRect) == area))
        return std::nullopt;
    return area;
}

bool Renderer::patchGlyphs(Layer& before, const LayerKey& beforeKey, TextField& field, const LeafChange& leaf,
    std::vector<Rectangle>& damage)
{
    if (!before.cells)
        return false;
    const std::optional<Rectangle> area = inPlaceArea(before, beforeKey, field, leaf.toDevice);
    // The raster must stand where it shows.
    if (!area || int(area->x) != before.shown.x || int(area->y) != before.shown.y)
        return false;
    // The cells never kept are drawn as the raster was, within their columns.
    const Matrix toRaster = leaf.toDevice.concat(Matrix::translation(-area->x, -area->y));
    const auto paintCells = [&](cairo_t* cr) {
        DirectScope intoRaster(m_direct, nullptr);
        paintOwn(cr, field, toRaster, 1);
    };
    PixelBox changed;
    size_t drawn = 0;
    // Handed on by reference: a tick makes no copy of the painter.
    if (!before.cells->patch(field, before.surface, changed, std::ref(paintCells), &drawn))
        return false;
    ++(drawn ? m_stats.cellsDrawn : m_stats.glyphsPatched);
    ++m_stats.contentsNarrowed;
    if (!changed.isEmpty()) {
        const PixelBox& ink = before.ink;
        if (ink.isEmpty()) {
            before.ink = changed;
        } else {
            const int x1 = std::min(ink.x, changed.x), y1 = std::min(ink.y, changed.y);
            const int x2 = std::max(ink.x + ink.width, changed.x + changed.width);
            const int y2 = std::max(ink.y + ink.height, changed.y + changed.height);
            before.ink = {x1, y1, x2 - x1, y2 - y1};
        }
        const PixelBox& opaque = before.opaque;
        if (!opaque.isEmpty() && changed.x < opaque.x + opaque.width && opaque.x < changed.x + changed.width
            && changed.y < opaque.y + opaque.height && opaque.y < changed.y + changed.height)
            before.opaque = {};
    }
    damage[leaf.damageAt] = changed.isEmpty()
        ? Rectangle {}
        : Rectangle {area->x + changed.x, area->y + changed.y, double(changed.width), double(changed.height)};
    damage[leaf.damageAt + 1] = {};
    m_contents.rekey(field, ownDrawingKey(field.treeVersion(), leaf.toDevice));
    return true;
}

std::optional<Layer> Renderer::repaintChangedLines(
    const Layer& before, const LayerKey& beforeKey, TextField& field, const Matrix& m, PixelBox& redrawn)
{
    const std::optional<Rectangle> found = inPlaceArea(before, beforeKey, field, m);
    if (!found)
        return std::nullopt;
    const Rectangle area = *found;
    const int width = int(area.width);
    const int height = int(area.height);
    const auto& change = field.inPlaceChange();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(before.surface);
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (stride != cairo_image_surface_get_stride(before.surface)) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    std::memcpy(cairo_image_surface_get_data(surface), cairo_image_surface_get_data(before.surface),
        size_t(stride) * size_t(height));
    cairo_surface_mark_dirty(surface);
    // The band of the changed lines' ink, with a pixel for antialiasing,
    // cleared and drawn again.
    const Matrix shifted = m.concat(Matrix::translation(-area.x, -area.y));
    const double reach = 1 / std::min(1.0, std::sqrt(std::abs(m.a * m.d - m.b * m.c)));
    const Rectangle band = shifted
                               .transformRect({-2, change->top - reach, field.boxWidth() + 4,
                                   change->bottom - change->top + 2 * reach})
                               .roundedOut()
                               .intersection({0, 0, double(width), double(height)});
    cairo_t* lc = cairo_create(surface);
    cairo_rectangle(lc, band.x, band.y, band.width, band.height);
    cairo_clip(lc);
    cairo_set_operator(lc, CAIRO_OPERATOR_CLEAR);
    cairo_paint(lc);
    cairo_set_operator(lc, CAIRO_OPERATOR_OVER);
    {
        DirectScope intoRaster(m_direct, nullptr);
        paintOwn(lc, field, shifted, 1);
    }
    cairo_destroy(lc);
    cairo_surface_flush(surface);
    ++m_stats.linesRepainted;
    redrawn = {int(band.x), int(band.y), int(band.width), int(band.height)};
    Layer made {surface, int(area.x), int(area.y), m.tx, m.ty, {}, {}, false, {}, {}};
    measureRaster(made);
    return made;
}

Layer* Renderer::rasterOnShow(DisplayObject& node, const Matrix& toDevice, LayerKey& beforeKey, LayerKey& key)
{
    Layer* before = m_contents.latest(node, &beforeKey);
    // Only a raster on show, at the alpha the leaf still has, tells what
    // the screen holds.
    if (!before || !before->shown.onScreen || before->shown.alpha != node.alpha())
        return nullptr;
    bool empty = false;
    const std::optional<uint64_t> version = ownDrawingVersion(node, empty);
    if (!version || empty)
        return nullptr;
    key = ownDrawingKey(*version, toDevice);
    return before;
}

void Renderer::narrowToChangedPixels(const LeafChange& leaf, std::vector<Rectangle>& damage)
{
    DisplayObject& node = *leaf.node;
    // A bitmap that took another picture where it stands changes the
    // screen only where the two pictures differ.
    if (node.kind() == DisplayObject::Kind::Bitmap) {
        // At the alpha its groups give it, as it was painted.
        std::vector<const DisplayObject*> above;
        for (const DisplayObject* at = node.parent(); at; at = at->parent())
            above.push_back(at);
        double alpha = 1;
        for (auto it = above.rbegin(); it != above.rend(); ++it)
            alpha *= (*it)->alpha();
        const auto changed = m_pictures.changed(static_cast<Bitmap&>(node), leaf.toDevice,
            alpha * node.alpha(), damage[leaf.damageAt], leaf.window);
        if (!changed) {
            narrowScaledPicture(static_cast<Bitmap&>(node), leaf, alpha * node.alpha(), damage);
            return;
        }
        // Within where it was and is, and the windows it shows through.
        Rectangle reach = damage[leaf.damageAt].unionWith(damage[leaf.damageAt + 1]);
        if (leaf.window)
            reach = reach.intersection(*leaf.window);
        damage[leaf.damageAt] = {};
        damage[leaf.damageAt + 1] = {};
        for (size_t i = 0; i < changed->size(); ++i) {
            const Rectangle box = (*changed)[i].intersection(reach);
            if (i == 0)
                damage[leaf.damageAt] = box;
            else
                damage.push_back(box);
        }
        ++m_stats.contentsNarrowed;
        return;
    }
    LayerKey beforeKey, key;
    Layer* before = rasterOnShow(node, leaf.toDevice, beforeKey, key);
    if (!before)
        return;
    // A leaf that only moved by whole pixels shows its raster as it is: it
    // changes the screen only where that raster has ink, where it was and
    // where it is.
    if (const auto place = placeOf(*before, leaf.toDevice); key == beforeKey && place) {
        const PixelBox& ink = before->ink;
        const auto inkAt = [&ink](int x, int y) {
            return ink.isEmpty()
                ? Rectangle {}
                : Rectangle {double(x + ink.x), double(y + ink.y), double(ink.width), double(ink.height)};
        };
        damage[leaf.damageAt] = damage[leaf.damageAt].intersection(inkAt(before->shown.x, before->shown.y));
        damage[leaf.damageAt + 1]
            = damage[leaf.damageAt + 1].intersection(inkAt(place->first, place->second));
        ++m_stats.contentsNarrowed;
        return;
    }
    std::optional<Layer> after;
    PixelBox redrawn;
    if (node.kind() == DisplayObject::Kind::Text) {
        auto& field = static_cast<TextField&>(node);
        if (patchGlyphs(*before, beforeKey, field, leaf, damage))
            return;
        after = repaintChangedLines(*before, beforeKey, field, leaf.toDevice, redrawn);
        const bool repainted = after.has_value();
        // A text that ticked keeps its glyph cells through any other change
        // (a word shown meanwhile), so that they serve again when its
        // layout comes back.
        if (!after && before->cells)
            after = rasterizeOwnDrawing(node, leaf.toDevice);
        // The glyph cells, kept from the raster just drawn, let the next
        // ticks patch it.
        if (after) {
            const Matrix toRaster
                = leaf.toDevice.concat(Matrix::translation(-after->originX, -after->originY));
            std::shared_ptr<DigitCells> cells = before->cells;
            if (!cells && repainted)
                cells = DigitCells::make(field, toRaster, cairo_image_surface_get_width(after->surface),
                    cairo_image_surface_get_height(after->surface));
            if (cells) {
                cells->keep(field, after->surface, toRaster);
                after->cells = std::move(cells);
            }
        }
    }
    // Vector art drawn this way before has its raster kept.
    const Layer* kept = nullptr;
    if (!after && node.kind() != DisplayObject::Kind::Text && !(key == beforeKey))
        if (kept = m_contents.peek(node, key); kept && !placeOf(*kept, leaf.toDevice))
            kept = nullptr;
    if (!after && !kept)
        after = rasterizeOwnDrawing(node, leaf.toDevice);
    if (!after && !kept)
        return;
    // A raster redrawn only in a band, where it stands as before, differs
    // from the old one only there.
    const Layer& now = after ? *after : *kept;
    const auto [nowX, nowY]
        = after ? std::pair {after->originX, after->originY} : *placeOf(*kept, leaf.toDevice);
    std::optional<std::pair<int, int>> rows;
    if (!redrawn.isEmpty() && before->shown.x == nowX && before->shown.y == nowY)
        rows = {nowY + redrawn.y, nowY + redrawn.y + redrawn.height};
    const Rectangle changed
        = differingPixels(*before, before->shown.x, before->shown.y, now, nowX, nowY, rows);
    // A leaf that moved far differs over both places: its two rectangles
    // are then smaller than the one around both.
    const auto areaOf = [](const Rectangle& r) { return r.isEmpty() ? 0.0 : r.width * r.height; };
    if (areaOf(changed) < areaOf(damage[leaf.damageAt]) + areaOf(damage[leaf.damageAt + 1])) {
        damage[leaf.damageAt] = changed;
        damage[leaf.damageAt + 1] = {};
        ++m_stats.contentsNarrowed;
    }
    if (after)
        m_contents.store(node, key, *after,
            node.kind() == DisplayObject::Kind::Text ? LayerCache::Others::Drop : LayerCache::Others::Keep);
}

void Renderer::narrowToChangedBands(const LeafChange& leaf, std::vector<Rectangle>& damage)
{
    DisplayObject& node = *leaf.node;
    LayerKey beforeKey, key;
    const Layer* before = rasterOnShow(node, leaf.toDevice, beforeKey, key);
    if (!before)
        return;
    // The new drawing's raster, kept from an earlier frame (one made just
    // for this costs more than the rows it spares).
    const Layer* now = key == beforeKey ? before : m_contents.peek(node, key);
    const auto nowAt = now ? placeOf(*now, leaf.toDevice) : std::nullopt;
    if (!nowAt)
        return;
    const auto first = damage.begin() + std::ptrdiff_t(leaf.damageAt);
    const auto last = first + std::ptrdiff_t(leaf.bands);
    ++m_stats.contentsNarrowed;
    // The same raster where it was changes nothing.
    if (now == before && nowAt->first == before->shown.x && nowAt->second == before->shown.y) {
        std::fill(first, last, Rectangle {});
        return;
    }
    auto same = std::find_if(m_narrowedBands.begin(), m_narrowedBands.end(), [&](const NarrowedBands& n) {
        return n.node == node.id() && n.from == beforeKey && n.to == key && n.fromX == before->shown.x
            && n.fromY == before->shown.y && n.toX == nowAt->first && n.toY == nowAt->second
            && std::equal(first, last, n.bands.begin(), n.bands.end());
    });
    if (same == m_narrowedBands.end()) {
        NarrowedBands found {node.id(), beforeKey, key, before->shown.x, before->shown.y, nowAt->first,
            nowAt->second, {first, last}, {}};
        const Placed a = place(*before, before->shown.x, before->shown.y);
        const Placed b = place(*now, nowAt->first, nowAt->second);
        // The bands made into pieces apart; a piece along a row is cut to
        // the runs of rows where the rasters differ, one across a row to
        // the box of its differing pixels (its changed columns lie a
        // stroke's width apart, and a pixel-wide column redraws for no less
        // than a few).
        for (const Rectangle& piece : mergeDamage(found.bands, m_surfaceRect)) {
            if (piece.width <= piece.height) {
                if (const Rectangle box = differingWithin(a, b, piece); !box.isEmpty())
                    found.changed.push_back(box);
                continue;
            }
            const int x1 = int(piece.x), x2 = int(piece.right());
            for (int y = int(piece.y), end = int(piece.bottom()); y < end;) {
                if (!rowDiffers(a, b, y, x1, x2)) {
                    ++y;
                    continue;
                }
                int next = y + 1;
                while (next < end && rowDiffers(a, b, next, x1, x2))
                    ++next;
                found.changed.push_back({piece.x, double(y), piece.width, double(next - y)});
                y = next;
            }
        }
        if (m_narrowedBands.size() >= kMaxNarrowedBands)
            m_narrowedBands.erase(m_narrowedBands.begin());
        m_narrowedBands.push_back(std::move(found));
        same = m_narrowedBands.end() - 1;
    }
    std::fill(first, last, Rectangle {});
    damage.insert(damage.end(), same->changed.begin(), same->changed.end());
}

bool Renderer::fillSolidBoxes(DisplayObject& node, const Matrix& m, double alpha)
{
    const Graphics* graphics = node.ownGraphics();
    if (!m_direct || !m_direct->usable() || !graphics || graphics->empty())
        return false;
    const std::vector<SolidBoxes>* fills = m_solids.of(node, *graphics, m);
    if (!fills)
        return false;
    // Every fill passes when the first does: they differ only in colour.
    for (const SolidBoxes& fill : *fills)
        if (!m_direct->fill(fill.boxes, fill.color, fill.alpha * alpha))
            return false;
    return true;
}

void Renderer::narrowScaledPicture(
    Bitmap& bitmap, const LeafChange& leaf, double alpha, std::vector<Rectangle>& damage)
{
    const auto was = m_pictures.last(bitmap);
    if (!was || !was->onScreen || was->alpha != alpha
        || !ScaledPictures::applies(was->toDevice, was->smoothing)
        || !ScaledPictures::applies(leaf.toDevice, bitmap.smoothing()))
        return;
    // The new raster first: making it may let the old one go.
    const Layer* now = m_scaledPictures.raster(bitmap, leaf.toDevice);
    const Layer* before = now ? m_scaledPictures.known(was->data, was->smoothing, was->toDevice) : nullptr;
    if (!before)
        return;
    const auto placed = [](const Layer& raster, const Matrix& m) {
        return std::pair {int(std::floor(m.tx)) + raster.originX, int(std::floor(m.ty)) + raster.originY};
    };
    const auto [beforeX, beforeY] = placed(*before, was->toDevice);
    const auto [nowX, nowY] = placed(*now, leaf.toDevice);
    // Painted where the last frame had it, as far as its windows let it
    // show: not before it went elsewhere, where it was not painted since.
    Rectangle shown {double(beforeX), double(beforeY), double(cairo_image_surface_get_width(before->surface)),
        double(cairo_image_surface_get_height(before->surface))};
    if (leaf.window)
        shown = shown.intersection(*leaf.window);
    if (!shown.isEmpty() && !(shown.intersection(damage[leaf.damageAt]) == shown))
        return;
    const Rectangle changed = differingPixels(*before, beforeX, beforeY, *now, nowX, nowY);
    const auto areaOf = [](const Rectangle& r) { return r.isEmpty() ? 0.0 : r.width * r.height; };
    if (areaOf(changed) < areaOf(damage[leaf.damageAt]) + areaOf(damage[leaf.damageAt + 1])) {
        damage[leaf.damageAt] = changed;
        damage[leaf.damageAt + 1] = {};
        ++m_stats.contentsNarrowed;
    }
}

cairo_t* Renderer::clipped(cairo_t* cr)
{
    if (cr == m_pendingClip.cr) {
        for (const Rectangle& r : *m_pendingClip.rects)
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
        m_pendingClip = {};
    }
    // Then the cuts of the soft windows drawn in, outermost first.
    if (m_windowCut && cr == m_windowCut->cr)
        applyCut(*m_windowCut);
    return cr;
}

void Renderer::pasteLayer(cairo_t* cr, const Layer& layer, double x, double y, double alpha)
{
    if (m_direct && m_direct->paint(layer, x, y, alpha))
        return;
    cairo_save(clipped(cr));
    cairo_set_source_surface(cr, layer.surface, x, y);
    if (alpha < 1)
        cairo_paint_with_alpha(cr, alpha);
    else
        cairo_paint(cr);
    cairo_restore(cr);
}

void Renderer::drawContent(
    cairo_t* cr, DisplayObject& node, const Matrix& m, double alpha, const Rectangle& clipBox)
{
    ++m_stats.nodesDrawn;
    // An ancestor of the occluder: its own drawing lies under it.
    const bool hidden = m_occluder != nullptr;
    if (!hidden) {
        if (node.kind() == DisplayObject::Kind::Bitmap) {
            // A bitmap keeps no raster of its own.
            paintOwn(cr, node, m, alpha);
        } else if (fillSolidBoxes(node, m, alpha)) {
            // What shows now is not a kept raster.
            notShownAsRaster(node);
        } else if (!drawCachedContent(cr, node, m, alpha)) {
            paintOwn(cr, node, m, alpha);
            // What shows now is not the kept raster.
            notShownAsRaster(node);
        }
    }
    if (node.kind() != DisplayObject::Kind::Container)
        return;
    for (const auto& child : static_cast<DisplayObjectContainer&>(node).children())
        drawNode(cr, *child, m, clipBox);
}

void Renderer::notShownAsRaster(DisplayObject& node)
{
    if (Layer* kept = m_contents.latest(node))
        kept->shown.onScreen = false;
    if (m_noting)
        m_noting->push_back(
            {LoopFrames::ShownNote::Kind::NotRaster, node.weak_from_this(), {}, {}, {}, 1, false});
}

void Renderer::drawLayer(cairo_t* cr, DisplayObject& node, const Matrix& m, const Rectangle& clipBox)
{
    const LayerKey key = keyFor(node, m);
    const Layer* layer = m_layers.find(node, key);
    cairo_surface_t* fresh = nullptr;
    Layer made;
    if (layer) {
        ++m_stats.layersReused;
    } else {
        // The layer covers the node's bounds (filter reach included) within
        // reach of the surface, so off-screen parts cost nothing.
        int reach = 0;
        for (const BitmapFilter& f : node.filters())
            reach += filterMargin(f, m_deviceScale);
        const Rectangle bounds = m_detached
            ? m.transformRect(node.localBounds()).inflated(reach + 1, reach + 1)
            : node.lastDrawnBounds;
        const Rectangle area = bounds.intersection(m_surfaceRect.inflated(reach, reach)).roundedOut();
        if (area.isEmpty() || area.width > kMaxLayerSide || area.height > kMaxLayerSide)
            return;
        ++m_stats.layersDrawn;
        fresh = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height));
        cairo_t* lc = cairo_create(fresh);
        DirectTarget inLayer(fresh);
        const Matrix shifted = m.concat(Matrix::translation(-area.x, -area.y));
        if (const auto& scroll = node.scrollRect()) {
            detail::setMatrix(lc, shifted);
            cairo_rectangle(lc, scroll->x, scroll->y, scroll->width, scroll->height);
            cairo_identity_matrix(lc);
            cairo_clip(lc);
            if (shifted.b == 0 && shifted.c == 0)
                inLayer.clipTo(shifted.transformRect(*scroll));
            else
                inLayer.disable();
        }
        {
            DirectScope intoLayer(m_direct, m_detached ? nullptr : &inLayer);
            ShownScope offScreen(m_onScreen, false);
            drawContent(lc, node, shifted, 1, area);
        }
        cairo_destroy(lc);
        cairo_surface_flush(fresh);
        for (const BitmapFilter& f : node.filters())
            applyFilter(fresh, f, m_deviceScale);
        made = {fresh, int(area.x), int(area.y), m.tx, m.ty, {}, {}, false, {}, {}};
        measureRaster(made);
        layer = &made;
    }
    // A reused layer moves with whole-pixel translations.
    const double x = layer->originX + (m.tx - layer->tx);
    const double y = layer->originY + (m.ty - layer->ty);
    cairo_save(clipped(cr));
    if (node.mask()) {
        cairo_push_group(cr);
        cairo_set_source_surface(cr, layer->surface, x, y);
        cairo_paint(cr);
        cairo_pattern_t* content = cairo_pop_group(cr);
        applyMask(cr, node, content);
        cairo_pattern_destroy(content);
    } else {
        pasteLayer(cr, *layer, x, y, node.alpha());
    }
    cairo_restore(cr);
    (void)clipBox;
    if (fresh) {
        // Layers clipped by the surface edge depend on where the node is.
        const bool whole = node.lastDrawnBounds.intersection(m_surfaceRect) == node.lastDrawnBounds;
        if (whole && !m_detached)
            m_layers.store(node, key, made);
        else
            cairo_surface_destroy(fresh);
    }
}

} // namespace platform::render
