#include "platform/render/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/BitmapPainter.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/DirectTarget.h"
#include "platform/render/FilterEffects.h"
#include "platform/render/GraphicsPainter.h"
#include "platform/render/detail/Cairo.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <optional>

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

// Where a leaf's own drawing can put pixels: a text field without box
// decoration only where its lines are, so the cached raster stays small.
Rectangle ownDrawingBounds(const DisplayObject& node)
{
    if (node.kind() != DisplayObject::Kind::Text)
        return node.contentBounds(true);
    const auto& field = static_cast<const TextField&>(node);
    const Rectangle box = field.contentBounds(true);
    if (field.background() || field.border() || field.hasFocus())
        return box;
    Rectangle lines;
    const double top = TextField::kGutter - field.scrollOffset();
    for (const auto& line : field.layout().lines())
        lines = lines.unionWith({0, top + line.top, box.width, line.height});
    // Glyphs may reach a little past their line.
    return lines.inflated(0, 2).intersection(box);
}

// Points the renderer's direct target elsewhere, or nowhere, for a scope.
class DirectScope {
public:
    DirectScope(DirectTarget*& slot, DirectTarget* target)
        : m_slot(slot)
        , m_saved(slot)
    {
        slot = target;
    }
    ~DirectScope() { m_slot = m_saved; }
    DirectScope(const DirectScope&) = delete;
    DirectScope& operator=(const DirectScope&) = delete;

private:
    DirectTarget*& m_slot;
    DirectTarget* m_saved;
};

} // namespace

Renderer::Renderer(size_t layerBudgetBytes, size_t contentBudgetBytes)
    : m_layers(layerBudgetBytes)
    , m_contents(contentBudgetBytes)
{
}

std::vector<Rectangle> Renderer::render(Stage& stage, RenderTarget& target)
{
    m_stats = {};
    m_stageToDevice = stage.stageToDevice();
    m_deviceScale = m_stageToDevice.maxScale();
    m_surfaceRect = {0, 0, double(target.width()), double(target.height())};
    const bool full = m_fullRedraw || stage.layoutChanged() || stage.selfDirty()
        || target.width() != m_lastWidth || target.height() != m_lastHeight;
    std::vector<Rectangle> damage = stage.takeDamage();
    if (full) {
        for (const auto& child : stage.children())
            measureSubtree(*child, m_stageToDevice, m_deviceScale);
        damage = {m_surfaceRect};
    } else if (stage.needsRender()) {
        for (const auto& child : stage.children())
            collectDamage(*child, m_stageToDevice, m_deviceScale, damage);
    }
    stage.clearDirty();
    stage.clearLayoutChanged();
    m_fullRedraw = false;
    m_lastWidth = target.width();
    m_lastHeight = target.height();
    std::vector<Rectangle> rects = mergeDamage(std::move(damage), m_surfaceRect);
    if (rects.empty())
        return rects;

    cairo_t* cr = cairo_create(target.surface());
    Rectangle clipBox;
    for (const Rectangle& r : rects) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        clipBox = clipBox.unionWith(r);
    }
    cairo_clip(cr);
    // The letterbox bars, then the stage's own area: each pixel filled once.
    const Rectangle stageArea = m_stageToDevice.transformRect(stage.visibleRect());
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
    cairo_rectangle(cr, stageArea.x, stageArea.y, stageArea.width, stageArea.height);
    cairo_clip(cr);
    DirectTarget direct(target.surface());
    direct.clipTo(rects);
    direct.clipTo(stageArea);
    {
        DirectScope frame(m_direct, &direct);
        for (const auto& child : stage.children())
            drawNode(cr, *child, m_stageToDevice, clipBox);
    }
    cairo_destroy(cr);
    cairo_surface_flush(target.surface());
    m_layers.prune();
    m_contents.prune();
    return rects;
}

void Renderer::drawSubtree(cairo_t* cr, DisplayObject& node, const Matrix& matrix, const Rectangle& surface)
{
    const bool wasDetached = m_detached;
    const Rectangle wasSurface = m_surfaceRect;
    const double wasScale = m_deviceScale;
    DirectScope notTheFrame(m_direct, nullptr);
    m_detached = true;
    m_surfaceRect = surface;
    m_deviceScale = 1;
    drawContent(cr, node, matrix, 1, surface);
    m_detached = wasDetached;
    m_surfaceRect = wasSurface;
    m_deviceScale = wasScale;
}

void Renderer::drawNode(
    cairo_t* cr, DisplayObject& node, const Matrix& parentToDevice, const Rectangle& clipBox)
{
    if (!node.visible() || node.isMask() || node.alpha() <= 0
        || (!m_detached && !node.lastDrawnBounds.intersects(clipBox)))
        return;
    const Matrix m = node.contentMatrix().concat(parentToDevice);
    if (!node.filters().empty() || node.cacheAsBitmap()) {
        drawLayer(cr, node, m, clipBox);
        return;
    }
    const bool isLeaf = node.kind() != DisplayObject::Kind::Container;
    const bool group = node.mask() || (node.alpha() < 1 && !isLeaf);
    DirectScope restored(m_direct, m_direct);
    std::optional<DirectTarget::ClipScope> directClip;
    cairo_save(cr);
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
    cairo_restore(cr);
}

void Renderer::applyMask(cairo_t* cr, DisplayObject& masked, cairo_pattern_t* content)
{
    DisplayObject& mask = *masked.mask();
    DirectScope intoGroups(m_direct, nullptr);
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
    if (node.kind() == DisplayObject::Kind::Bitmap && m_direct && m.a == 1 && m.b == 0 && m.c == 0
        && m.d == 1) {
        const auto& data = static_cast<Bitmap&>(node).bitmapData();
        if (!data || data->disposed() || m_direct->paint(*data, m.tx, m.ty, alpha))
            return;
    }
    switch (node.kind()) {
    case DisplayObject::Kind::Shape:
        paintGraphics(cr, static_cast<Shape&>(node).graphics(), m, alpha);
        return;
    case DisplayObject::Kind::Bitmap:
        paintBitmap(cr, static_cast<Bitmap&>(node), m, alpha);
        return;
    case DisplayObject::Kind::Text:
        m_text.paint(cr, static_cast<TextField&>(node), m, alpha);
        return;
    case DisplayObject::Kind::Container:
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            paintGraphics(cr, sprite->graphics(), m, alpha);
        return;
    }
}

bool Renderer::drawCachedContent(cairo_t* cr, DisplayObject& node, const Matrix& m, double alpha)
{
    if (m_detached)
        return false;
    // What changes the own drawing: the graphics of a shape or sprite (not a
    // sprite's children), everything of a text field.
    uint64_t version = 0;
    bool empty = false;
    if (node.kind() == DisplayObject::Kind::Shape) {
        version = static_cast<Shape&>(node).graphics().version();
        empty = static_cast<Shape&>(node).graphics().empty();
    } else if (node.kind() == DisplayObject::Kind::Text) {
        version = node.treeVersion();
    } else if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite) {
        version = sprite->graphics().version();
        empty = sprite->graphics().empty();
    } else {
        return false;
    }
    if (empty)
        return true;
    LayerKey key {version, m.a, m.b, m.c, m.d, m.tx - std::floor(m.tx), m.ty - std::floor(m.ty)};
    const Layer* layer = m_contents.find(node, key);
    Layer made;
    if (!layer) {
        const Rectangle area = m.transformRect(ownDrawingBounds(node)).inflated(1, 1).roundedOut();
        // Big or mostly off-screen drawings are not worth keeping.
        constexpr double kMaxCachedPixels = 1024.0 * 1024.0;
        if (area.isEmpty() || area.width * area.height > kMaxCachedPixels
            || !(area.intersection(m_surfaceRect) == area))
            return false;
        ++m_stats.contentsDrawn;
        cairo_surface_t* surface
            = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height));
        cairo_t* lc = cairo_create(surface);
        {
            DirectScope intoRaster(m_direct, nullptr);
            paintOwn(lc, node, m.concat(Matrix::translation(-area.x, -area.y)), 1);
        }
        cairo_destroy(lc);
        cairo_surface_flush(surface);
        made = {surface, int(area.x), int(area.y), m.tx, m.ty, {}, {}};
        measureRaster(made);
        layer = &made;
    } else {
        ++m_stats.contentsReused;
    }
    pasteLayer(cr, *layer, layer->originX + (m.tx - layer->tx), layer->originY + (m.ty - layer->ty), alpha);
    if (made.surface)
        m_contents.store(node, key, made);
    return true;
}

void Renderer::pasteLayer(cairo_t* cr, const Layer& layer, double x, double y, double alpha)
{
    if (m_direct && m_direct->paint(layer, x, y, alpha))
        return;
    cairo_save(cr);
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
    if (node.kind() == DisplayObject::Kind::Bitmap || !drawCachedContent(cr, node, m, alpha))
        paintOwn(cr, node, m, alpha);
    if (node.kind() != DisplayObject::Kind::Container)
        return;
    for (const auto& child : static_cast<DisplayObjectContainer&>(node).children())
        drawNode(cr, *child, m, clipBox);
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
            drawContent(lc, node, shifted, 1, area);
        }
        cairo_destroy(lc);
        cairo_surface_flush(fresh);
        for (const BitmapFilter& f : node.filters())
            applyFilter(fresh, f, m_deviceScale);
        made = {fresh, int(area.x), int(area.y), m.tx, m.ty, {}, {}};
        measureRaster(made);
        layer = &made;
    }
    // A reused layer moves with whole-pixel translations.
    const double x = layer->originX + (m.tx - layer->tx);
    const double y = layer->originY + (m.ty - layer->ty);
    cairo_save(cr);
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
