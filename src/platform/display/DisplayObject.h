// The base of every node of the display tree, with Flash's semantics:
// position, scale, rotation (degrees), alpha and visibility make the
// transform; a scroll rectangle shows a window of the content; a mask
// clips it; filters change how it looks. Nodes keep state and dirty flags;
// the renderer reads them and draws.
//
// Values that are not finite are ignored by every setter, so bad input from
// a reply never poisons the tree.
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Filters.h"
#include "platform/display/Forward.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::display {

namespace detail {
class FrameListeners;
}

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    // What the renderer draws for this node.
    enum class Kind { Container, Shape, Bitmap, Text };

    ~DisplayObject() override;

    Kind kind() const { return m_kind; }
    // The class name the test kit and the tutorial look objects up by.
    const std::string& className() const { return m_className; }
    void setClassName(std::string name) { m_className = std::move(name); }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double x);
    void setY(double y);
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    // Degrees, kept within -180..180.
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    // Size of the bounds in the parent's space; setting it scales the node.
    // A negative size counts as 0.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // From this node's coordinates to its parent's (scale, rotation, position).
    Matrix transformMatrix() const { return {m_linear.a, m_linear.b, m_linear.c, m_linear.d, m_x, m_y}; }
    // Kept as given, skew included; scale and rotation read from it, and
    // their setters afterwards keep the skew.
    void setTransformMatrix(const Matrix& matrix);
    // From this node's content to the stage (the scroll rectangle's offset
    // included), as Flash's concatenatedMatrix.
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // Bounds in the space of `space` (this node's own when null); getRect
    // leaves out strokes.
    Rectangle getBounds(const DisplayObject* space) const;
    Rectangle getRect(const DisplayObject* space) const;
    // Bounds on the stage (or in the topmost ancestor's space off it).
    Rectangle stageBounds() const;
    // Bounds of the content and children in this node's own content
    // coordinates, cached until something below changes.
    Rectangle localBounds() const;
    // A stage point against the bounds, or against the drawn shape.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    const std::shared_ptr<DisplayObject>& mask() const { return m_mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return m_maskedObject != nullptr; }
    const std::optional<Rectangle>& scrollRect() const { return m_scrollRect; }
    void setScrollRect(std::optional<Rectangle> rect);
    const FilterList& filters() const { return m_filters; }
    void setFilters(FilterList filters);
    // Drawn through its own offscreen layer, so a fixed subtree is cached.
    bool cacheAsBitmap() const { return m_cacheAsBitmap; }
    void setCacheAsBitmap(bool cache);

    DisplayObjectContainer* parent() const { return m_parent; }
    Stage* stage() const { return m_stage; }
    // The topmost container below the stage (or the topmost ancestor off it).
    DisplayObject* root();
    bool isAncestorOf(const DisplayObject* other) const;

    // Runs capture (stage down to the parent), target and, for bubbling
    // events, bubble phases. The path is fixed when dispatch starts and kept
    // alive, so a listener may remove any node, its own included.
    bool dispatchEvent(Event& event) override;

    // Own content bounds in local coordinates (graphics, pixels, text).
    virtual Rectangle contentBounds(bool withStrokes = true) const;
    // The vector drawing of a shape or sprite; null for other kinds (asked
    // for every node a frame draws, so no cast is needed to find it).
    virtual Graphics* ownGraphics() { return nullptr; }
    const Graphics* ownGraphics() const { return const_cast<DisplayObject*>(this)->ownGraphics(); }
    // Whether a local point hits the own content (not children).
    virtual bool hitTestContent(Point local, bool shapeFlag) const;

    // For the renderer: changes whenever this node's drawing or anything
    // below it changes (not its own placement).
    uint64_t treeVersion() const { return m_treeVersion; }
    bool needsRender() const { return m_selfDirty || m_subtreeDirty; }
    bool selfDirty() const { return m_selfDirty; }
    bool subtreeDirty() const { return m_subtreeDirty; }
    void clearDirty()
    {
        m_selfDirty = false;
        m_subtreeDirty = false;
    }
    uint64_t id() const { return m_id; }
    // How many display objects have been destroyed so far: what keeps
    // something per object needs to look for the gone ones only when it
    // moved.
    static uint64_t destroyedCount();
    // Device-space bounds the renderer last drew this subtree in.
    Rectangle lastDrawnBounds;
    // Content -> parent, with the scroll rectangle's offset.
    Matrix contentMatrix() const;

protected:
    DisplayObject(Kind kind, std::string className);
    // Content, transform or anything else that shows changed.
    void invalidate();
    // Only where or how transparently it shows changed (position, scale,
    // rotation, alpha, visibility).
    void invalidatePlacement();
    // Something below changed.
    void invalidateSubtree();

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class detail::FrameListeners;

    // An enter-frame listener puts this object on the stage's tick, whether
    // it is on the stage or not (as in Flash).
    void listenerAdded(std::string_view type) override;
    void setParent(DisplayObjectContainer* parent) { m_parent = parent; }
    // Sets a placement field to a finite new value and marks the change.
    void place(double& field, double value);
    // Rebuilds the linear part from scale, rotation and skew.
    void placeLinear(double& field, double value);
    virtual void setStageRecursive(Stage* stage);
    Rectangle boundsIn(const Matrix& contentToSpace, bool withStrokes) const;

    Kind m_kind;
    std::string m_className;
    std::string m_name;
    uint64_t m_id;
    double m_x = 0;
    double m_y = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
    // How much further the y axis is turned than the x axis (degrees); 0
    // unless a skewed matrix was set.
    double m_skew = 0;
    // The a, b, c, d of the transform, kept in step with the fields above.
    Matrix m_linear;
    double m_alpha = 1;
    bool m_visible = true;
    bool m_cacheAsBitmap = false;
    std::optional<Rectangle> m_scrollRect;
    FilterList m_filters;
    std::shared_ptr<DisplayObject> m_mask;
    DisplayObject* m_maskedObject = nullptr;
    DisplayObjectContainer* m_parent = nullptr;
    // Where it stood among its parent's children when last looked for
    // there: tried first, as the renderer asks for the same ones each frame.
    mutable size_t m_childIndexHint = 0;
    Stage* m_stage = nullptr;
    uint64_t m_treeVersion = 0;
    mutable uint64_t m_localBoundsVersion = ~uint64_t(0);
    mutable Rectangle m_localBounds;
    bool m_selfDirty = true;
    bool m_subtreeDirty = false;
    // Set while the removal events run, so a listener removing it again
    // detaches it at once instead of recursing.
    bool m_leaving = false;
    // Place in the enter-frame broadcast; 0 when not in it.
    uint64_t m_framePlace = 0;
};

} // namespace platform::display
