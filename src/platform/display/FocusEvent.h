// Focus moving between interactive objects; relatedObject is the other side.
#pragma once

#include "platform/core/Event.h"

#include <string_view>

namespace platform::display {

class InteractiveObject;

class FocusEvent : public Event {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    FocusEvent(std::string_view type, InteractiveObject* related);

    InteractiveObject* relatedObject;
};

} // namespace platform::display
