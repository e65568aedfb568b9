// The root's side of the gateway: the busy indicator while any request is
// out (counted, so the first reply does not uncover a screen with calls
// still pending), a time-out per request in the live setting (Debug 1), and
// the error box, whose button runs the restart path, for gateway errors,
// time-outs, remote faults and calls that got no answer, each with its own
// text. A call that timed out, or was
// lost, is over: the calls still out with it are given up, and replies
// that come later are dropped rather than applied behind the box.
#pragma once

#include "platform/core/MainLoop.h"
#include "shell/gateway/AMFInterface.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace shell {

class GatewayWatch {
public:
    static constexpr int64_t kRequestTimeoutMs = 20'000;
    static constexpr std::string_view kTimeoutMessage = "游戏超时，请点击确定刷新";
    // A call that never got through (refused, reset): no wait to speak of.
    static constexpr std::string_view kConnectionMessage = "网络未连接，请连接后再试";
    // A call whose answer could not be read (an HTTP error, a broken reply).
    static constexpr std::string_view kUnreadableMessage = "获取数据失败，请刷新页面";
    // A call the remote end answered with a fault.
    static constexpr std::string_view kFaultMessage = "未知错误,请重新登录游戏";

    struct Hooks {
        std::function<void()> showLoading;
        std::function<void()> closeLoading;
        // Shows MESSAGE as plain text in the error box, in front of
        // everything else; pressing its button runs ON_OK, once per press.
        std::function<void(const std::string& message, std::function<void()> onOk)> showErrorBox;
        std::function<void()> restart;
        // The calls still out were given up (a time-out or a lost call).
        std::function<void()> abandoned;
    };

    GatewayWatch(platform::MainLoop& loop, Hooks hooks);
    ~GatewayWatch();

    // Subscribes to a gateway's notices: the first one and every replacement.
    void watch(AMFInterface& gateway);
    void unwatch(AMFInterface& gateway);

    // The error box's text for a screened-out reply.
    static std::string messageFor(const platform::Value& reply);
    // The error box's text for a call that got no usable answer.
    static std::string_view failureMessage(const platform::Value& failure);

    void cancelAllTimeouts();
    size_t pendingTimeouts() const { return m_timeouts.size(); }
    // Calls sent and not yet answered, given up or dropped by a restart.
    size_t callsInFlight() const { return m_inFlight.size(); }
    // A restart: every call out is forgotten (their replies are dropped).
    void forgetCalls();

private:
    void onLoading(AMFEvents& event);
    void onUnLoading(AMFEvents& event);
    void onError(AMFEvents& event);
    void onFailed(AMFEvents& event);
    void onFault(AMFEvents& event);
    void onTimeout();
    void showBox(const std::string& message);
    void giveUpCalls();

    platform::MainLoop& m_loop;
    Hooks m_hooks;
    std::map<uint64_t, platform::TimeoutId> m_timeouts; // by call
    std::set<uint64_t> m_inFlight; // call ids
};

} // namespace shell
