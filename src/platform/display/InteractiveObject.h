// A display object that can be the target of pointer, keyboard and focus
// events.
#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>
#include <string>

namespace platform::display {

class KeyboardEvent;

class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }
    bool doubleClickEnabled() const { return m_doubleClickEnabled; }
    void setDoubleClickEnabled(bool enabled) { m_doubleClickEnabled = enabled; }
    // Whether Tab stops here: as set, else the kind's own default (an input
    // text field is a stop, other objects are not).
    bool tabEnabled() const { return m_tabEnabled.value_or(tabEnabledByDefault()); }
    void setTabEnabled(bool enabled) { m_tabEnabled = enabled; }
    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int index) { m_tabIndex = index; }
    // Whether a press gives this object the stage's focus.
    virtual bool takesFocusOnPress() const { return tabEnabled(); }

    // What the object does by itself once its listeners had their turn (a
    // text field edits, places the caret, follows a link). Key and text
    // defaults are skipped when a listener prevented them.
    virtual void keyDownDefault(const KeyboardEvent&) { }
    virtual void textInputDefault(const std::string&) { }
    virtual void compositionChanged(const std::string&, int) { }
    virtual void pressDefault(Point, bool) { }
    virtual void pressMoveDefault(Point) { }
    virtual void clickDefault(Point) { }
    virtual void focusChanged(bool) { }

protected:
    using DisplayObject::DisplayObject;
    virtual bool tabEnabledByDefault() const { return false; }

private:
    bool m_mouseEnabled = true;
    bool m_doubleClickEnabled = false;
    std::optional<bool> m_tabEnabled;
    int m_tabIndex = -1;
};

} // namespace platform::display
