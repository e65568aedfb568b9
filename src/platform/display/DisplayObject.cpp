/*
 * Holds a node's placement, mask, scroll rectangle and filters, and answers bounds, hit tests and
 * event dispatch by walking the tree. Setters store a value and then mark the change upwards
 * through the parents; invalidate() also raises the node's own m_treeVersion, the key of the
 * localBounds() cache. Geometry goes through contentMatrix(), which adds the scroll offset to the
 * node's matrix, and concatenatedMatrix(), which chains these up to the stage without including
 * it. Masks are linked both ways, and setMask() and the destructor keep the two ends in step.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/detail/FrameListeners.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::display {

namespace {

uint64_t nextObjectId()
{
    // Only the main thread builds display objects.
    static uint64_t next = 0;
    return ++next;
}

// Only the main thread destroys them.
uint64_t g_destroyed = 0;

double normalizedDegrees(double degrees)
{
    // fmod keeps the sign, so r lies between -360 and 360 and one turn brings it into -180 to 180:
    // 270 becomes -90, 540 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180)
        r -= 360;
    else if (r < -180)
        r += 360;
    return r;
}

} // namespace

DisplayObject::DisplayObject(Kind kind, std::string className)
    : m_kind(kind)
    , m_className(std::move(className))
    , m_id(nextObjectId())
{
}

uint64_t DisplayObject::destroyedCount()
{
    return g_destroyed;
}

DisplayObject::~DisplayObject()
{
    ++g_destroyed;
    detail::FrameListeners::leave(*this);
    // The mask may live on elsewhere, and its raw back pointer must not outlive this node. The
    // reverse needs no step: while this node is a mask, the node it masks holds a shared_ptr to
    // it.
    if (m_mask)
        m_mask->m_maskedObject = nullptr;
}

void DisplayObject::listenerAdded(std::string_view type)
{
    if (type == Event::ENTER_FRAME)
        detail::FrameListeners::join(*this);
}

void DisplayObject::place(double& field, double value)
{
    if (!std::isfinite(value) || value == field)
        return;
    field = value;
    invalidatePlacement();
}

void DisplayObject::setX(double x)
{
    place(m_x, x);
}

void DisplayObject::setY(double y)
{
    place(m_y, y);
}

void DisplayObject::placeLinear(double& field, double value)
{
    if (!std::isfinite(value) || value == field)
        return;
    field = value;
    // m_linear depends on both scales, the rotation and the skew, so it is rebuilt after field is
    // stored. With no turn at all, the shortcut keeps exact zeros off the diagonal.
    if (m_rotation == 0 && m_skew == 0) {
        m_linear = Matrix::scaling(m_scaleX, m_scaleY);
    } else {
        // (a, b) is the x axis and (c, d) the y axis: rotation 90 with scales 2 and 1 gives about
        // (0, 2) and (-1, 0).
        const double x = m_rotation * std::numbers::pi / 180;
        const double y = (m_rotation + m_skew) * std::numbers::pi / 180;
        m_linear = {std::cos(x) * m_scaleX, std::sin(x) * m_scaleX, -std::sin(y) * m_scaleY,
            std::cos(y) * m_scaleY, 0, 0};
    }
    invalidatePlacement();
}

void DisplayObject::setScaleX(double scale)
{
    placeLinear(m_scaleX, scale);
}

void DisplayObject::setScaleY(double scale)
{
    placeLinear(m_scaleY, scale);
}

void DisplayObject::setRotation(double degrees)
{
    if (std::isfinite(degrees))
        placeLinear(m_rotation, normalizedDegrees(degrees));
}

void DisplayObject::setAlpha(double alpha)
{
    if (!std::isnan(alpha))
        place(m_alpha, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    invalidatePlacement();
}

double DisplayObject::width() const
{
    // Measured in the parent's space, so content of 100 x 50 turned by 90 degrees has width 50.
    return boundsIn(contentMatrix(), true).width;
}

double DisplayObject::height() const
{
    return boundsIn(contentMatrix(), true).height;
}

void DisplayObject::setWidth(double width)
{
    if (!std::isfinite(width))
        return;
    // The unscaled width is the base: content 50 wide set to 100 gets scaleX 2, or -2 if it was
    // mirrored. Content without width cannot be stretched and is left alone.
    const Rectangle local = boundsIn({}, true);
    if (local.width <= 0)
        return;
    // Keeps the sign of a mirrored node.
    setScaleX(std::copysign(std::max(width, 0.0) / local.width, m_scaleX == 0 ? 1.0 : m_scaleX));
}

void DisplayObject::setHeight(double height)
{
    if (!std::isfinite(height))
        return;
    const Rectangle local = boundsIn({}, true);
    if (local.height <= 0)
        return;
    setScaleY(std::copysign(std::max(height, 0.0) / local.height, m_scaleY == 0 ? 1.0 : m_scaleY));
}

void DisplayObject::setTransformMatrix(const Matrix& m)
{
    if (!m.isFinite())
        return;
    // The axis lengths become the scales, and their angles the rotation and skew. Mirroring in x,
    // (-1, 0, 0, 1), therefore comes out as rotation 180 with scaleY -1, not as scaleX -1.
    const double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    // A mirrored transform reads as a negative scaleY, as before skew was kept.
    if (m.a * m.d - m.b * m.c < 0)
        sy = -sy;
    m_scaleX = sx;
    m_scaleY = sy;
    m_rotation = sx != 0 ? normalizedDegrees(std::atan2(m.b, m.a) * 180 / std::numbers::pi) : 0;
    // The y axis's own turn: (c, d) is sy * (-sin, cos) of it.
    const double yTurn = sy != 0 ? std::atan2(-m.c / sy, m.d / sy) * 180 / std::numbers::pi : m_rotation;
    m_skew = normalizedDegrees(yTurn - m_rotation);
    // Rounding leaves a trace of skew on plain rotations; below this it
    // shows nowhere.
    if (std::abs(m_skew) < 1e-9)
        m_skew = 0;
    // The given matrix is kept as it is rather than rebuilt from the parts, so no rounding creeps
    // in until a scale or the rotation next changes.
    m_linear = {m.a, m.b, m.c, m.d, 0, 0};
    m_x = m.tx;
    m_y = m.ty;
    invalidatePlacement();
}

Matrix DisplayObject::contentMatrix() const
{
    Matrix m = transformMatrix();
    // The scroll offset applies before the node's own transform: with the rectangle's x at 100,
    // content at 100 shows where content at 0 otherwise would.
    if (m_scrollRect)
        m = Matrix::translation(-m_scrollRect->x, -m_scrollRect->y).concat(m);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix m;
    for (const DisplayObject* node = this; node && node != static_cast<const DisplayObject*>(m_stage);
         node = node->m_parent)
        m = m.concat(node->contentMatrix());
    return m;
}

Point DisplayObject::localToGlobal(Point local) const
{
    return concatenatedMatrix().transformPoint(local);
}

Point DisplayObject::globalToLocal(Point global) const
{
    return concatenatedMatrix().inverted().transformPoint(global);
}

Rectangle DisplayObject::boundsIn(const Matrix& contentToSpace, bool withStrokes) const
{
    if (m_scrollRect)
        return contentToSpace.transformRect(*m_scrollRect);
    Rectangle r = contentToSpace.transformRect(contentBounds(withStrokes));
    // Each child is measured through the whole matrix chain instead of boxing its box again, which
    // keeps turned children from growing the result.
    if (m_kind == Kind::Container) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(*this).children())
            if (!child->isMask())
                r = r.unionWith(child->boundsIn(child->contentMatrix().concat(contentToSpace), withStrokes));
    }
    return r;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const
{
    // Goes up to the stage and down into space; null means the node's own coordinates.
    const Matrix toSpace
        = space ? concatenatedMatrix().concat(space->concatenatedMatrix().inverted()) : Matrix {};
    return boundsIn(toSpace, true);
}

Rectangle DisplayObject::getRect(const DisplayObject* space) const
{
    const Matrix toSpace
        = space ? concatenatedMatrix().concat(space->concatenatedMatrix().inverted()) : Matrix {};
    return boundsIn(toSpace, false);
}

Rectangle DisplayObject::localBounds() const
{
    // Changes to this node's content or to its descendants raise m_treeVersion; moving the node
    // itself does not, as its local bounds stay the same.
    if (m_localBoundsVersion != m_treeVersion) {
        m_localBounds = boundsIn({}, true);
        m_localBoundsVersion = m_treeVersion;
    }
    return m_localBounds;
}

Rectangle DisplayObject::stageBounds() const
{
    return boundsIn(concatenatedMatrix(), true);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    if (!std::isfinite(stageX) || !std::isfinite(stageY))
        return false;
    if (!shapeFlag) {
        const Rectangle b = stageBounds();
        return stageX >= b.left() && stageX <= b.right() && stageY >= b.top() && stageY <= b.bottom();
    }
    // The stage point is passed on unchanged and each child converts it for itself. Hidden
    // children and masks are skipped, but the node first asked is tested even when hidden.
    const Point local = globalToLocal({stageX, stageY});
    if (m_scrollRect && !m_scrollRect->contains(local.x, local.y))
        return false;
    if (hitTestContent(local, true))
        return true;
    if (m_kind == Kind::Container) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(*this).children())
            if (!child->isMask() && child->visible() && child->hitTestPoint(stageX, stageY, true))
                return true;
    }
    return false;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    return stageBounds().intersects(other.stageBounds());
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    if (mask.get() == this || mask == m_mask)
        return;
    if (m_mask)
        m_mask->m_maskedObject = nullptr;
    if (mask) {
        // A mask serves one node at a time. The former owner must let go before m_maskedObject is
        // set, because its setMask(nullptr) clears that pointer.
        if (mask->m_maskedObject)
            mask->m_maskedObject->setMask(nullptr);
        mask->m_maskedObject = this;
        mask->invalidate();
    }
    m_mask = std::move(mask);
    invalidate();
}

void DisplayObject::setScrollRect(std::optional<Rectangle> rect)
{
    if (rect && !rect->isFinite())
        return;
    if (rect) {
        rect->width = std::max(rect->width, 0.0);
        rect->height = std::max(rect->height, 0.0);
    }
    if (rect == m_scrollRect)
        return;
    m_scrollRect = rect;
    invalidate();
}

void DisplayObject::setFilters(FilterList filters)
{
    if (filters == m_filters)
        return;
    m_filters = std::move(filters);
    invalidate();
}

void DisplayObject::setCacheAsBitmap(bool cache)
{
    if (cache == m_cacheAsBitmap)
        return;
    m_cacheAsBitmap = cache;
    invalidate();
}

DisplayObject* DisplayObject::root()
{
    DisplayObject* node = this;
    while (node->m_parent && node->m_parent != static_cast<DisplayObject*>(m_stage))
        node = node->m_parent;
    return node;
}

bool DisplayObject::isAncestorOf(const DisplayObject* other) const
{
    for (const DisplayObject* node = other ? other->m_parent : nullptr; node; node = node->m_parent)
        if (node == this)
            return true;
    return false;
}

Rectangle DisplayObject::contentBounds(bool) const
{
    return {};
}

bool DisplayObject::hitTestContent(Point, bool) const
{
    return false;
}

void DisplayObject::invalidate()
{
    ++m_treeVersion;
    invalidatePlacement();
}

void DisplayObject::invalidatePlacement()
{
    // The node's own drawing is unchanged, so its cached layer stays valid;
    // what contains it changed.
    m_selfDirty = true;
    for (DisplayObject* node = m_parent; node; node = node->m_parent) {
        ++node->m_treeVersion;
        node->m_subtreeDirty = true;
    }
    // The masked node's picture depends on this one, and it may sit in another branch that the
    // loop above does not reach.
    if (m_maskedObject)
        m_maskedObject->invalidate();
}

void DisplayObject::invalidateSubtree()
{
    for (DisplayObject* node = this; node; node = node->m_parent) {
        ++node->m_treeVersion;
        node->m_subtreeDirty = true;
    }
}

void DisplayObject::setStageRecursive(Stage* stage)
{
    m_stage = stage;
}

bool DisplayObject::dispatchEvent(Event& event)
{
    // Hold every node of the path, so listeners may take any of them away.
    std::vector<std::shared_ptr<DisplayObject>> path;
    std::shared_ptr<DisplayObject> self = weak_from_this().lock();
    // The path is fixed before the first listener runs, so moving nodes meanwhile does not change
    // who is visited. An ancestor not owned by a shared_ptr locks to null and is skipped.
    for (DisplayObjectContainer* node = m_parent; node; node = node->parent())
        path.push_back(node->weak_from_this().lock());
    setEventTarget(event, this);
    auto* mouse = dynamic_cast<MouseEvent*>(&event);
    auto visit = [&](DisplayObject* node, EventPhase phase) {
        if (mouse) {
            const Point local = node->globalToLocal({mouse->stageX(), mouse->stageY()});
            mouse->setLocal(local.x, local.y);
        }
        node->invokeListeners(event, phase);
    };
    // For stage, panel and button the order is stage, panel (capturing), button, then panel, stage
    // (bubbling).
    for (auto it = path.rbegin(); it != path.rend() && !event.isPropagationStopped(); ++it)
        if (*it)
            visit(it->get(), EventPhase::Capturing);
    if (!event.isPropagationStopped())
        visit(this, EventPhase::AtTarget);
    if (event.bubbles())
        for (auto it = path.begin(); it != path.end() && !event.isPropagationStopped(); ++it)
            if (*it)
                visit(it->get(), EventPhase::Bubbling);
    // The last visit may have left another node's local point in the event; the caller gets the
    // target's back.
    if (mouse) {
        const Point local = globalToLocal({mouse->stageX(), mouse->stageY()});
        mouse->setLocal(local.x, local.y);
    }
    return !event.isDefaultPrevented();
}

} // namespace platform::display
