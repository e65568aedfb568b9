#include "platform/device/ChannelSdk.h"

#include "platform/device/detail/CallText.h"

namespace platform {

Value RecordingChannelSdk::call(std::string_view operation, const std::vector<Value>& arguments)
{
    m_calls.push_back(detail::callText(operation, arguments));
    auto it = m_answers.find(operation);
    return it == m_answers.end() ? Value() : it->second;
}

void RecordingChannelSdk::sendCallback(std::string callbackType, Value code)
{
    ChannelSdkEvent event(std::move(callbackType), std::move(code));
    dispatchEvent(event);
}

} // namespace platform
