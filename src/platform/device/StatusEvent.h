// A status report with a code and a level, both text: the news of a native
// extension ("pushhome") and of the reachability monitor
// ("Service.available" / "Service.unavailable").
#pragma once

#include "platform/core/Event.h"

#include <string>

namespace platform {

class StatusEvent : public Event {
public:
    static constexpr std::string_view STATUS = "status";

    StatusEvent(std::string code, std::string level)
        : Event(STATUS)
        , m_code(std::move(code))
        , m_level(std::move(level))
    {
    }

    const std::string& code() const { return m_code; }
    const std::string& level() const { return m_level; }

private:
    std::string m_code;
    std::string m_level;
};

} // namespace platform
