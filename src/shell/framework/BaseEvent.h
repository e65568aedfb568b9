// The event the bus delivers, also used by some list cells on their list:
// a type and free-form data. It bubbles by default.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"

#include <string_view>

namespace shell {

class BaseEvent : public platform::Event {
public:
    static constexpr std::string_view LOOKUP = "LOOKUP";
    static constexpr std::string_view ALERT_LV = "ALERT_LV";
    static inline std::string_view getReward = "getReward";
    static constexpr std::string_view show64 = "show64";
    static constexpr std::string_view YONGJIUREWARD = "yongJiuReward";

    explicit BaseEvent(std::string_view type, platform::Value data = nullptr,
        platform::Bubbles bubbles = platform::Bubbles::Yes,
        platform::Cancelable cancelable = platform::Cancelable::Yes)
        : Event(type, bubbles, cancelable)
        , m_data(std::move(data))
    {
    }

    const platform::Value& data() const { return m_data; }
    void setData(platform::Value data) { m_data = std::move(data); }

private:
    platform::Value m_data;
};

// The tutorial's names; no event of this class is ever made.
struct NewUserEvents {
    static constexpr std::string_view new_Mission = "new_Mission";
    static constexpr std::string_view CLOSE = "CLOSE";
};

} // namespace shell
