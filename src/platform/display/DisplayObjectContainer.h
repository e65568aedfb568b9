// A display object with children, drawn in order (the last on top). It owns
// its children; a child's parent() is a plain back pointer cleared on
// removal. Adding a node to its own subtree is refused (null result and a
// log line), never a crash.
#pragma once

#include "platform/display/InteractiveObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform::display {

class DisplayObjectContainer : public InteractiveObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    // Children held elsewhere outlive their container without a dangling
    // parent.
    ~DisplayObjectContainer() override;

    // Moves the child here (from any other parent) on top; returns the child,
    // or null when refused.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Removing a node that is not a child does nothing and returns null.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren(int beginIndex = 0, int endIndex = 0x7FFFFFFF);
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    std::shared_ptr<DisplayObject> childPtr(const DisplayObject* child) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // True for this node itself, as in Flash.
    bool contains(const DisplayObject* node) const;
    int numChildren() const { return int(m_children.size()); }
    const Children& children() const { return m_children; }

    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool enabled) { m_mouseChildren = enabled; }
    bool tabChildren() const { return m_tabChildren; }
    void setTabChildren(bool enabled) { m_tabChildren = enabled; }

protected:
    using InteractiveObject::InteractiveObject;

private:
    void setStageRecursive(Stage* stage) override;
    void announceAdded(DisplayObject& child);
    void detach(DisplayObject& child);

    Children m_children;
    bool m_mouseChildren = true;
    bool m_tabChildren = true;
};

} // namespace platform::display
