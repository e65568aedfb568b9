// The channel host's mediator ("med"): binds the game to the channel's SDK
// and to the device, for the whole run. From its creation it hears on the
// bus: "app_init" (the splash, then the loading module after 3000 ms),
// "loginPelago" (the SDK's login), "PelagoBuy" (the SDK's payment),
// "mainShow" / "mainClose" (the floating button), "checkUpdate" (the
// reachability test) and "KillApp" (leave at once); from the SDK its
// callbacks, posted on "AneDis" (a signed-in login first confirmed with
// 4005); from the device the back key (a box asks before leaving), the
// extension's "pushhome" (leave) and the application's focus (sound off in
// the background). Leaving sends 2003 and, on its answer or after 5000 ms,
// signs out of the SDK and exits; it runs once however often it is asked.
#pragma once

#include "modules/channel/PelagoFrame.h"
#include "platform/core/MainLoop.h"
#include "platform/device/ReachabilityMonitor.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class ChannelSdk;
class ChannelSdkEvent;
class StatusEvent;
namespace display {
class KeyboardEvent;
}
} // namespace platform

namespace ui {
struct ModuleContext;
}

namespace channel {

class PelagoMed : public shell::MediatorOf<PelagoFrame> {
public:
    static constexpr std::string_view kName = "med";
    static constexpr int64_t kSplashMs = 3000;
    static constexpr int64_t kExitWaitMs = 5000;
    static constexpr int kFloatX = 0;
    static constexpr int kFloatY = 400;
    static constexpr int kSdkLogLevel = 3; // the SDK's debug level
    static constexpr std::string_view kSplashFile = "icon/960x640.jpg";
    static constexpr std::string_view kGameTitle = "Torvane";

    PelagoMed(ui::ModuleContext& context, platform::ChannelSdk& sdk, std::shared_ptr<PelagoFrame> frame);
    ~PelagoMed() override;

    bool floatButtonCreated() const { return m_floatCreated; }
    bool leaving() const { return m_leaving; }
    const platform::ReachabilityMonitor* monitor() const { return m_monitor.get(); }

private:
    void onAppInit(shell::BaseEvent& event);
    void onLogin(shell::BaseEvent& event);
    void onBuy(shell::BaseEvent& event);
    void onMainShow(shell::BaseEvent& event);
    void onMainClose(shell::BaseEvent& event);
    void onCheckUpdate(shell::BaseEvent& event);
    void onKillApp(shell::BaseEvent& event);
    void onSdk(platform::ChannelSdkEvent& event);
    void onKey(platform::display::KeyboardEvent& event);
    void onDeviceStatus(platform::StatusEvent& event);
    void onFocus(bool active);

    void initSdk();
    void endSplash();
    void confirmLogin();
    void post(const platform::Value& status);
    void askBeforeLeaving();
    void exitSequence();
    void leave(bool signOut);
    void destroyFloatButton();
    void testReach();

    ui::ModuleContext& m_context;
    platform::ChannelSdk& m_sdk;
    std::vector<platform::ListenerToken> m_tokens;
    platform::ListenerToken m_sdkToken;
    platform::ListenerToken m_deviceToken;
    std::vector<platform::ListenerToken> m_stageTokens;
    bool m_sdkReady = false;
    bool m_focusHeard = false;
    bool m_floatCreated = false;
    bool m_leaving = false;
    bool m_left = false;
    platform::TimeoutId m_splashTimeout = 0;
    platform::TimeoutId m_exitTimeout = 0;
    std::shared_ptr<platform::ReachabilityMonitor> m_monitor;
    platform::ListenerToken m_monitorToken;
    // Cleared when the mediator goes: late answers find it gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace channel
