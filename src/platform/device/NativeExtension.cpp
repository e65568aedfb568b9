#include "platform/device/NativeExtension.h"

#include "platform/device/detail/CallText.h"

namespace platform {

std::optional<std::string> RecordingExtensionContext::call(
    std::string_view function, const std::vector<Value>& arguments)
{
    m_calls.push_back(detail::callText(function, arguments));
    auto it = m_answers.find(function);
    if (it == m_answers.end() || !it->second.isString())
        return std::nullopt;
    return it->second.asString();
}

void RecordingExtensionContext::sendStatus(std::string code, std::string level)
{
    StatusEvent event(std::move(code), std::move(level));
    dispatchEvent(event);
}

std::shared_ptr<ExtensionContext> RecordingNativeExtensions::createContext(
    std::string_view extensionId, std::string_view)
{
    auto it = m_installed.find(extensionId);
    return it == m_installed.end() ? nullptr : it->second;
}

std::shared_ptr<RecordingExtensionContext> RecordingNativeExtensions::install(std::string_view extensionId)
{
    auto context = std::make_shared<RecordingExtensionContext>();
    m_installed[std::string(extensionId)] = context;
    return context;
}

} // namespace platform
