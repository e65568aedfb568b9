// The gateway's notices to the root: a request went out (Loading), its
// answer or fault came back (UnLoading), a reply failed the screening
// (ERROR, with the reply), the remote end answered with a fault (FAULT,
// with the fault), or a call got no usable answer at all (FAILED, with the
// failure: its `kind` says whether the connection failed, timed out, or
// brought something unreadable). Each carries the number of the call it is
// about.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"

#include <cstdint>

namespace shell {

class AMFEvents : public platform::Event {
public:
    static constexpr std::string_view ERROR = "ERROR";
    static constexpr std::string_view Loading = "Loading";
    static constexpr std::string_view UnLoading = "UnLoading";
    static constexpr std::string_view FAILED = "FAILED";
    static constexpr std::string_view FAULT = "FAULT";
    // The `kind` of a FAILED call.
    static constexpr std::string_view kConnectionFailed = "connection";
    static constexpr std::string_view kTimedOut = "timedOut";
    static constexpr std::string_view kUnreadable = "unreadable";

    AMFEvents(std::string_view type, platform::Value obj, uint64_t callId)
        : Event(type)
        , m_obj(std::move(obj))
        , m_callId(callId)
    {
    }

    const platform::Value& _obj() const { return m_obj; }
    uint64_t callId() const { return m_callId; }

private:
    platform::Value m_obj;
    uint64_t m_callId;
};

} // namespace shell
