// The signing market's event: a type and a free-form payload; it does not
// travel up the display tree. The pop-up manager raises UPGRADE on its
// layer when a task or strengthening animation goes.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace shell {

class SignEvent : public platform::Event {
public:
    static constexpr std::string_view UPGRADE = "upgrade";

    explicit SignEvent(std::string_view type, platform::Value obj = nullptr)
        : Event(type)
        , m_obj(std::move(obj))
    {
    }
    const platform::Value& obj() const { return m_obj; }

private:
    platform::Value m_obj;
};

} // namespace shell
