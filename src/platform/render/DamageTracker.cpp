#include "platform/render/DamageTracker.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/FilterEffects.h"
#include "platform/render/GraphicsPainter.h"

#include <algorithm>

namespace platform::render {

using namespace display;

namespace {

// Antialiasing reaches half a pixel past the geometry.
constexpr double kEdge = 1;

int filterReach(const DisplayObject& node, double deviceScale)
{
    int reach = 0;
    for (const BitmapFilter& f : node.filters())
        reach += filterMargin(f, deviceScale);
    return reach;
}

Rectangle finish(const DisplayObject& node, Rectangle r, const Matrix& m, double deviceScale)
{
    if (const auto& scroll = node.scrollRect())
        r = r.intersection(m.transformRect(*scroll).inflated(kEdge, kEdge));
    if (r.isEmpty())
        return {};
    const double reach = filterReach(node, deviceScale);
    return r.inflated(reach, reach).roundedOut();
}

// A leaf whose own drawing stands for all it shows: no filters or mask
// that spread or cut it.
bool isPlainLeaf(const DisplayObject& node)
{
    const auto kind = node.kind();
    return (kind == DisplayObject::Kind::Text || kind == DisplayObject::Kind::Shape
               || kind == DisplayObject::Kind::Bitmap)
        && node.filters().empty() && !node.mask() && node.visible() && !node.isMask();
}

// The bitmap a container holds alone (through a chain of containers with
// nothing else to draw, straight at full alpha, on show last frame), so that
// moving the container moves just that picture; null otherwise.
DisplayObject* lonePicture(DisplayObject& node)
{
    DisplayObject* at = &node;
    while (at->kind() == DisplayObject::Kind::Container) {
        if (!at->visible() || at->alpha() < 1 || !at->filters().empty() || at->mask() || at->isMask()
            || at->cacheAsBitmap() || at->scrollRect() || at->lastDrawnBounds.isEmpty())
            return nullptr;
        if (const Graphics* graphics = at->ownGraphics(); graphics && !graphics->empty())
            return nullptr;
        const auto& children = static_cast<DisplayObjectContainer&>(*at).children();
        if (children.size() != 1)
            return nullptr;
        at = children.front().get();
    }
    return at != &node && at->kind() == DisplayObject::Kind::Bitmap && isPlainLeaf(*at)
            && !at->lastDrawnBounds.isEmpty()
        ? at
        : nullptr;
}

} // namespace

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

Rectangle measureSubtree(DisplayObject& node, const Matrix& parentToDevice, double deviceScale)
{
    node.clearDirty();
    if (!node.visible() || node.isMask()) {
        node.lastDrawnBounds = {};
        if (node.kind() == DisplayObject::Kind::Shape)
            static_cast<Shape&>(node).lastDrawnInk.clear();
        return {};
    }
    const Matrix m = node.contentMatrix().concat(parentToDevice);
    Rectangle r;
    if (const Rectangle own = node.contentBounds(true); !own.isEmpty())
        r = m.transformRect(own).inflated(kEdge, kEdge);
    if (node.kind() == DisplayObject::Kind::Container)
        for (const auto& child : static_cast<DisplayObjectContainer&>(node).children())
            r = r.unionWith(measureSubtree(*child, m, deviceScale));
    node.lastDrawnBounds = finish(node, r, m, deviceScale);
    if (node.kind() == DisplayObject::Kind::Shape) {
        auto& shape = static_cast<Shape&>(node);
        shape.lastDrawnInk.clear();
        if (isPlainLeaf(node) && !node.scrollRect() && !node.lastDrawnBounds.isEmpty())
            shape.lastDrawnInk = inkBands(shape.graphics(), m);
    }
    return node.lastDrawnBounds;
}

void collectDamage(DisplayObject& node, const Matrix& parentToDevice, double deviceScale,
    std::vector<Rectangle>& damage, std::vector<LeafChange>* leaves, const std::optional<Rectangle>& window)
{
    if (!node.needsRender())
        return;
    const auto cut = [&window](const Rectangle& r) { return window ? r.intersection(*window) : r; };
    // A filtered node's layer depends on its whole subtree.
    if (node.selfDirty() || !node.filters().empty() || node.cacheAsBitmap() || node.mask()) {
        // Bounds are cleared when a node is hidden or leaves its parent, so
        // a leaf with bounds was on show, as its last raster.
        const bool wasShown = !node.lastDrawnBounds.isEmpty();
        // A container moved with its lone picture: the picture's change is
        // what it changes (the picture on show is known by its bounds then).
        DisplayObject* picture = leaves && wasShown ? lonePicture(node) : nullptr;
        // A shape that tells where its ink lies changes the screen only
        // there: where its old ink was and its new ink is.
        std::vector<Rectangle> inkWas;
        if (node.kind() == DisplayObject::Kind::Shape && wasShown)
            inkWas.swap(static_cast<Shape&>(node).lastDrawnInk);
        damage.push_back(cut(node.lastDrawnBounds));
        damage.push_back(cut(measureSubtree(node, parentToDevice, deviceScale)));
        if (!inkWas.empty() && !static_cast<Shape&>(node).lastDrawnInk.empty()) {
            damage.pop_back();
            damage.pop_back();
            const size_t first = damage.size();
            for (const Rectangle& r : inkWas)
                damage.push_back(cut(r));
            for (const Rectangle& r : static_cast<Shape&>(node).lastDrawnInk)
                damage.push_back(cut(r));
            if (leaves && isPlainLeaf(node))
                leaves->push_back({&node, node.contentMatrix().concat(parentToDevice), first, window,
                    damage.size() - first});
            return;
        }
        if (leaves && wasShown && isPlainLeaf(node))
            leaves->push_back(
                {&node, node.contentMatrix().concat(parentToDevice), damage.size() - 2, window});
        if (picture && !picture->lastDrawnBounds.isEmpty()) {
            Matrix m = picture->contentMatrix();
            for (DisplayObject* at = picture->parent(); at != &node; at = at->parent())
                m = m.concat(at->contentMatrix());
            leaves->push_back(
                {picture, m.concat(node.contentMatrix()).concat(parentToDevice), damage.size() - 2, window});
        }
        return;
    }
    node.clearDirty();
    if (!node.visible())
        return;
    const Matrix m = node.contentMatrix().concat(parentToDevice);
    const auto ownBounds = [&node, &m] {
        const Rectangle own = node.contentBounds(true);
        return own.isEmpty() ? Rectangle {} : m.transformRect(own).inflated(kEdge, kEdge);
    };
    if (node.kind() != DisplayObject::Kind::Container) {
        node.lastDrawnBounds = finish(node, ownBounds(), m, deviceScale);
        return;
    }
    // The node's scroll window (unchanged, as the node is) cuts what
    // changes below it. Their old and new places both lie within it.
    std::optional<Rectangle> inner = window;
    if (const auto& scroll = node.scrollRect()) {
        const Rectangle own = m.transformRect(*scroll).roundedOut();
        inner = window ? window->intersection(own) : own;
    }
    // The node's own drawing is unchanged (else it is self-dirty), and so
    // are the children that need no render: while the changed ones stay
    // within the node's last bounds, those bounds still hold all of it.
    const Rectangle was = node.lastDrawnBounds;
    bool within = !was.isEmpty();
    const auto& children = static_cast<DisplayObjectContainer&>(node).children();
    for (const auto& child : children) {
        if (!child->needsRender())
            continue;
        collectDamage(*child, m, deviceScale, damage, leaves, inner);
        const Rectangle& now = child->lastDrawnBounds;
        within = within
            && (!child->visible() || child->isMask() || now.isEmpty() || now.intersection(was) == now);
    }
    if (within)
        return;
    Rectangle r = ownBounds();
    for (const auto& child : children)
        if (child->visible() && !child->isMask())
            r = r.unionWith(child->lastDrawnBounds);
    node.lastDrawnBounds = finish(node, r, m, deviceScale);
}

std::vector<Rectangle> mergeDamage(const std::vector<Rectangle>& damage, const Rectangle& surface)
{
    // Each rectangle in turn joins those kept, which never overlap: where it
    // overlaps one, the two fold into one where that adds no more than
    // their overlap (and the fold joins again), else the smaller is cut to
    // the pieces outside the larger (an outline's bands crossing at its
    // corners stay bands, not the box around them), which join in turn.
    const auto areaOf = [](const Rectangle& r) { return r.width * r.height; };
    constexpr size_t kMaxRects = 16;
    std::vector<Rectangle> rects;
    // Kept from one call to the next, on each thread.
    thread_local std::vector<Rectangle> joining;
    joining.clear();
    for (auto it = damage.rbegin(); it != damage.rend(); ++it) {
        const Rectangle clipped = it->roundedOut().intersection(surface);
        if (!clipped.isEmpty())
            joining.push_back(clipped);
    }
    while (!joining.empty() && rects.size() + joining.size() <= 4 * kMaxRects) {
        Rectangle b = joining.back();
        joining.pop_back();
        const auto over
            = std::find_if(rects.begin(), rects.end(), [&b](const Rectangle& a) { return a.intersects(b); });
        if (over == rects.end()) {
            rects.push_back(b);
            continue;
        }
        Rectangle a = *over;
        rects.erase(over);
        const Rectangle both = a.unionWith(b);
        if (areaOf(both) <= areaOf(a) + areaOf(b)) {
            joining.push_back(both);
            continue;
        }
        if (areaOf(a) < areaOf(b))
            std::swap(a, b);
        joining.push_back(a);
        // B outside A: the rows above and below the overlap, then the
        // columns left and right of it.
        const Rectangle overlap = a.intersection(b);
        const Rectangle pieces[] = {{b.x, b.y, b.width, overlap.y - b.y},
            {b.x, overlap.bottom(), b.width, b.bottom() - overlap.bottom()},
            {b.x, overlap.y, overlap.x - b.x, overlap.height},
            {overlap.right(), overlap.y, b.right() - overlap.right(), overlap.height}};
        for (const Rectangle& piece : pieces)
            if (!piece.isEmpty())
                joining.push_back(piece);
    }
    if (!joining.empty() || rects.size() > kMaxRects) {
        Rectangle all;
        for (const Rectangle& r : rects)
            all = all.unionWith(r);
        for (const Rectangle& r : joining)
            all = all.unionWith(r);
        rects = {all};
    }
    return rects;
}

} // namespace platform::render
