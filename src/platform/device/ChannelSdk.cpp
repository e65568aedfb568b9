#include "platform/device/ChannelSdk.h"

#include "platform/core/Log.h"
#include "platform/device/detail/CallText.h"

namespace platform {

Value RecordingChannelSdk::call(std::string_view operation, const std::vector<Value>& arguments)
{
    m_calls.push_back(detail::callText(operation, arguments));
    auto it = m_answers.find(operation);
    return it == m_answers.end() ? Value() : it->second;
}

void RecordingChannelSdk::sendCallback(std::string callbackType, Value code, std::string message)
{
    ChannelSdkEvent event(std::move(callbackType), std::move(code), std::move(message));
    dispatchEvent(event);
}

FakeChannelSdk::FakeChannelSdk(MainLoop& loop, std::string sessionId)
    : m_loop(loop)
{
    answer("getSid", std::move(sessionId));
}

FakeChannelSdk::~FakeChannelSdk()
{
    *m_alive = false;
    for (TimeoutId id : m_pending)
        m_loop.clearTimeout(id);
}

Value FakeChannelSdk::call(std::string_view operation, const std::vector<Value>& arguments)
{
    Value result = RecordingChannelSdk::call(operation, arguments);
    log::info("channel", "the fake channel is asked ", calls().back());
    if (operation == "login" && loginCode)
        answerLater("Login", *loginCode, {});
    else if (operation == "pay" && payCode)
        answerLater("Pay", *payCode, *payCode == 2 ? payMessage : std::string());
    return result;
}

void FakeChannelSdk::answerLater(std::string callbackType, int code, std::string message)
{
    std::weak_ptr<bool> alive = m_alive;
    m_pending.push_back(m_loop.setTimeout(
        [this, alive, callbackType = std::move(callbackType), code, message = std::move(message)] {
            if (alive.expired())
                return;
            sendCallback(callbackType, code, message);
        },
        kAnswerMs));
}

} // namespace platform
