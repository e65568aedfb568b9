// A remembered account chosen in the sign-in screen's drop list. It does
// not bubble.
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

} // namespace account
