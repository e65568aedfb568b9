// The events of the account screens' own widgets: a remembered account
// chosen in the drop list (LoginEvent) and a carousel's arrow pressed
// (SelectEvent). Neither bubbles.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"

#include <string_view>

namespace account {

class LoginEvent : public platform::Event {
public:
    static constexpr std::string_view ChangId = "ChangId";
    LoginEvent(std::string_view type, platform::Value obj)
        : Event(type)
        , _obj(std::move(obj))
    {
    }
    platform::Value _obj;
};

class SelectEvent : public platform::Event {
public:
    static constexpr std::string_view PREV_CLICK = "PREV_CLICK";
    static constexpr std::string_view NEXT_CLICK = "NEXT_CLICK";
    SelectEvent(std::string_view type, platform::Value obj)
        : Event(type)
        , _obj(std::move(obj))
    {
    }
    platform::Value _obj;
};

} // namespace account
