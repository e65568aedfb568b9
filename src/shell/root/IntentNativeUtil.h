// The phone builds' device extension: the MAC address text, the network
// type, and the extension's status notices ("pushhome" when the home key
// sends the application to the background), passed on as they arrive.
// Without the extension (the desktop) both calls answer "failed".
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/device/NativeExtension.h"

#include <memory>
#include <string>
#include <string_view>

namespace shell {

class IntentNativeUtil : public platform::EventDispatcher {
public:
    // The extension's identifier, a setting of the build.
    static inline std::string extensionId = "local.tovalo.device";
    static constexpr std::string_view GetMac = "getMac";

    // Where the extension is looked for; set before the first getInten().
    static void setExtensions(platform::NativeExtensions* extensions);
    // The one wrapper, made on first use.
    static IntentNativeUtil& getInten();
    // Forgets the wrapper (a new platform, a new test), so the next
    // getInten() makes a new one.
    static void forget();

    std::string getMac();
    std::string getWifi();

private:
    explicit IntentNativeUtil(platform::NativeExtensions* extensions);
    std::string callOrFailed(std::string_view function);

    std::shared_ptr<platform::ExtensionContext> m_context;
    platform::ListenerToken m_status;
};

} // namespace shell
