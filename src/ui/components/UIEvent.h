// The component layer's event names; a plain event carrying nothing.
#pragma once

#include "platform/core/Event.h"

namespace ui {

class UIEvent : public platform::Event {
public:
    static constexpr std::string_view UI_INIT = "MX:UI_INIT";
    // Declared for the screens; no component sends them.
    static constexpr std::string_view UI_ADDED = "MX:UI_ADDED";
    static constexpr std::string_view UI_REMOVED = "MX:UI_REMOVED";

    explicit UIEvent(std::string_view type)
        : Event(type)
    {
    }
};

} // namespace ui
