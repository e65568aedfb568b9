/*
 * Wraps the device extension in one object, made on first use, that turns native calls into text
 * and passes status events on. The pointer from setExtensions is read only while getInten builds
 * the wrapper, so a change takes effect after forget.
 */
#include "shell/root/IntentNativeUtil.h"

#include "platform/device/StatusEvent.h"

namespace shell {

namespace {

platform::NativeExtensions* s_extensions = nullptr;
std::unique_ptr<IntentNativeUtil> s_wrapper;

} // namespace

void IntentNativeUtil::setExtensions(platform::NativeExtensions* extensions)
{
    s_extensions = extensions;
}

IntentNativeUtil& IntentNativeUtil::getInten()
{
    if (!s_wrapper)
        s_wrapper.reset(new IntentNativeUtil(s_extensions));
    return *s_wrapper;
}

void IntentNativeUtil::forget()
{
    // References handed out by getInten are dead after this.
    s_wrapper.reset();
}

IntentNativeUtil::IntentNativeUtil(platform::NativeExtensions* extensions)
    : m_context(extensions ? extensions->createContext(extensionId, "") : nullptr)
{
    if (!m_context)
        return;
    m_status = m_context->addEventListener<platform::StatusEvent>(
        platform::StatusEvent::STATUS, [this](platform::StatusEvent& status) {
            platform::StatusEvent copy(status.code(), status.level());
            dispatchEvent(copy);
        });
}

std::string IntentNativeUtil::callOrFailed(std::string_view function)
{
    if (!m_context)
        return "failed";
    // An answer without a value becomes empty text, which keeps it apart from the "failed" of a
    // missing context.
    return m_context->call(function, {""}).value_or("");
}

std::string IntentNativeUtil::getMac()
{
    return callOrFailed(GetMac);
}

std::string IntentNativeUtil::getWifi()
{
    return callOrFailed("getNetWorkType");
}

} // namespace shell
