// A distribution channel's game SDK on channel builds (login, payment, the
// floating button, exit), reached through a native extension. Operations
// are called by name with their arguments, as the channel documents them;
// results come back later as ChannelSdkEvent. A desktop build has no
// channel: the null SDK does nothing and never calls back. The recording
// SDK stands in for a channel in tests.
//
//   sdk.call("login", {false, "", Value::null()});
//   token = sdk.addEventListener<ChannelSdkEvent>(ChannelSdkEvent::CALLBACK, [](ChannelSdkEvent& e) { ... });
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ChannelSdkEvent : public Event {
public:
    static constexpr std::string_view CALLBACK = "EVENT_TYPE_JexaGameSDKCallback";

    ChannelSdkEvent(std::string callbackType, Value code)
        : Event(CALLBACK)
        , m_callbackType(std::move(callbackType))
        , m_code(std::move(code))
    {
    }

    const std::string& callbackType() const { return m_callbackType; } // "Login", ...
    const Value& code() const { return m_code; } // A number or a text.

private:
    std::string m_callbackType;
    Value m_code;
};

class ChannelSdk : public EventDispatcher {
public:
    virtual bool available() const = 0;
    // The operation's answer (getSid: the session id text); undefined when it has none.
    virtual Value call(std::string_view operation, const std::vector<Value>& arguments = {}) = 0;
};

class NullChannelSdk : public ChannelSdk {
public:
    bool available() const override { return false; }
    Value call(std::string_view, const std::vector<Value>& = {}) override { return {}; }
};

class RecordingChannelSdk : public ChannelSdk {
public:
    bool available() const override { return true; }
    Value call(std::string_view operation, const std::vector<Value>& arguments = {}) override;

    void answer(std::string_view operation, Value result)
    {
        m_answers[std::string(operation)] = std::move(result);
    }
    // The channel calling back.
    void sendCallback(std::string callbackType, Value code);
    // One line per call, "pay(true, 6, ...)". Answers (session ids) are not recorded.
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    std::map<std::string, Value, std::less<>> m_answers;
    std::vector<std::string> m_calls;
};

} // namespace platform
