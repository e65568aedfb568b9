#include "platform/device/PageBridge.h"

#include "platform/device/detail/CallText.h"

namespace platform {

PageCall RecordingPageBridge::call(std::string_view function, const std::vector<Value>& arguments)
{
    m_calls.push_back(detail::callText(function, arguments));
    if (!isAvailable)
        return {false, {}, std::string(NullPageBridge::kNotAvailable)};
    auto it = m_answers.find(function);
    return {true, it == m_answers.end() ? Value() : it->second, {}};
}

void RecordingPageBridge::addCallback(std::string_view name, Callback callback)
{
    m_callbacks[std::string(name)] = std::move(callback);
}

Value RecordingPageBridge::callFromPage(std::string_view name, const std::vector<Value>& arguments)
{
    auto it = m_callbacks.find(name);
    return it == m_callbacks.end() ? Value() : it->second(arguments);
}

} // namespace platform
