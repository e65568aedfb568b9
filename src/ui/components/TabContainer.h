// The base of every tab page: it builds itself once, on its first init(),
// and then tells so with UIEvent::UI_INIT on itself.
#pragma once

#include "platform/display/Sprite.h"

#include <string>
#include <string_view>

namespace ui {

class TabContainer : public platform::display::Sprite {
public:
    const std::string& qualifiedClassName() const { return m_qualifiedName; }
    bool initialized() const { return m_done; }

    // The first call runs onInit() and sends UI_INIT; later calls do nothing.
    // A subclass that overrides it calls this first.
    virtual void init();

protected:
    explicit TabContainer(std::string_view qualifiedName);
    virtual void onInit() { }

private:
    std::string m_qualifiedName;
    bool m_done = false;
};

} // namespace ui
