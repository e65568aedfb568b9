// The events of the two tab widgets. TabEvent goes to the page that was
// left or shown and to the navigator; TabBtnEvent carries a tab's id to its
// page (and is what some rows send on their list for a button press).
#pragma once

#include "platform/core/Event.h"
#include "ui/lists/ObjEvent.h"

#include <string_view>

namespace ui {

class Tab;

class TabEvent : public platform::Event {
public:
    static constexpr std::string_view TAB_REMOVED = "MX:TAB_REMOVED";
    static constexpr std::string_view TAB_SELECTED = "MX:TAB_SELECTED";
    static constexpr std::string_view TAB_CHANGED = "MX:TAB_CHANGED";

    TabEvent(std::string_view type, Tab* tab)
        : Event(type)
        , tab(tab)
    {
    }

    Tab* tab;
};

class TabBtnEvent : public ObjEvent {
public:
    static constexpr std::string_view TAB_CLICK = "tabClick";
    static constexpr std::string_view SELECT_CLICK = "selectClick";
    static constexpr std::string_view BTN_CLICK = "btnClick";

    using ObjEvent::ObjEvent;
};

} // namespace ui
