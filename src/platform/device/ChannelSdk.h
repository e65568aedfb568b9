// A distribution channel's game SDK on channel builds (login, payment, the
// floating button, exit), reached through a native extension. Operations
// are called by name with their arguments, as the channel documents them;
// results come back later as ChannelSdkEvent. A desktop build has no
// channel: the null SDK does nothing and never calls back. The recording
// SDK stands in for a channel in tests; the fake one also answers, as a
// channel would, for desktop runs of a channel build.
//
//   sdk.call("login", {false, "", Value::null()});
//   token = sdk.addEventListener<ChannelSdkEvent>(ChannelSdkEvent::CALLBACK, [](ChannelSdkEvent& e) { ... });
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ChannelSdkEvent : public Event {
public:
    static constexpr std::string_view CALLBACK = "EVENT_TYPE_JexaGameSDKCallback";

    ChannelSdkEvent(std::string callbackType, Value code, std::string message = {})
        : Event(CALLBACK)
        , m_callbackType(std::move(callbackType))
        , m_code(std::move(code))
        , m_message(std::move(message))
    {
    }

    const std::string& callbackType() const { return m_callbackType; } // "Login", "Pay", ...
    const Value& code() const { return m_code; } // A number or a text.
    // The channel's words on a failure ("余额不足"); empty when it gives none.
    const std::string& message() const { return m_message; }

private:
    std::string m_callbackType;
    Value m_code;
    std::string m_message;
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
    void sendCallback(std::string callbackType, Value code, std::string message = {});
    // One line per call, "pay(true, 6, ...)". Answers (session ids) are not recorded.
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    std::map<std::string, Value, std::less<>> m_answers;
    std::vector<std::string> m_calls;
};

// A channel that answers as a signed-in player's would, for desktop runs of
// a channel build and for tests of what lies past the channel: a login is
// answered "Login" with the login code, a payment "Pay" with the payment
// code (and its message), each after a short wait on the main loop;
// "getSid" gives the session id. Every call is recorded as by the
// recording SDK. A code of nothing leaves that operation unanswered.
class FakeChannelSdk : public RecordingChannelSdk {
public:
    static constexpr int64_t kAnswerMs = 400;

    explicit FakeChannelSdk(MainLoop& loop, std::string sessionId = "sid-demo-1");
    ~FakeChannelSdk() override;

    Value call(std::string_view operation, const std::vector<Value>& arguments = {}) override;

    // What the next logins and payments answer: 0 signed in (another code a
    // failure or a cancel); 1 paid, 2 failed with MESSAGE, -500 cancelled.
    std::optional<int> loginCode = 0;
    std::optional<int> payCode = 1;
    std::string payMessage;

private:
    void answerLater(std::string callbackType, int code, std::string message);

    MainLoop& m_loop;
    std::vector<TimeoutId> m_pending;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace platform
