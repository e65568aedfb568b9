// Native extensions of the phone builds: a context found by the extension's
// identifier, synchronous calls that answer with text, and status
// notifications (code and level) passed on as StatusEvent. A desktop has
// none: the null host finds no context. The recording host stands in for a
// phone in tests.
//
//   auto context = extensions.createContext(kDeviceExtensionId, "");
//   std::string mac = context ? context->call("getMac", {""}).value_or("failed") : "failed";
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"
#include "platform/device/StatusEvent.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Status notifications arrive on it as StatusEvent::STATUS.
class ExtensionContext : public EventDispatcher {
public:
    // The answer when it is text; nothing when the call failed or answered otherwise.
    virtual std::optional<std::string> call(std::string_view function, const std::vector<Value>& arguments)
        = 0;
};

class NativeExtensions {
public:
    virtual ~NativeExtensions() = default;
    // Null when the device has no extension of that identifier.
    virtual std::shared_ptr<ExtensionContext> createContext(
        std::string_view extensionId, std::string_view contextType)
        = 0;
};

class NullNativeExtensions : public NativeExtensions {
public:
    std::shared_ptr<ExtensionContext> createContext(std::string_view, std::string_view) override
    {
        return nullptr;
    }
};

class RecordingExtensionContext : public ExtensionContext {
public:
    std::optional<std::string> call(std::string_view function, const std::vector<Value>& arguments) override;

    // What FUNCTION answers; a function with no answer gives nothing.
    void answer(std::string_view function, Value result)
    {
        m_answers[std::string(function)] = std::move(result);
    }
    // The device sending a status notification.
    void sendStatus(std::string code, std::string level);
    // "getMac(\"\")" per call. Answers are not recorded: they are device identifiers.
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    std::map<std::string, Value, std::less<>> m_answers;
    std::vector<std::string> m_calls;
};

class RecordingNativeExtensions : public NativeExtensions {
public:
    std::shared_ptr<ExtensionContext> createContext(
        std::string_view extensionId, std::string_view contextType) override;

    // Makes an extension present; its context is the one returned.
    std::shared_ptr<RecordingExtensionContext> install(std::string_view extensionId);

private:
    std::map<std::string, std::shared_ptr<RecordingExtensionContext>, std::less<>> m_installed;
};

} // namespace platform
