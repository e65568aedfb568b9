// Watches whether a web address can be reached: probes it on start() and
// then every poll interval, and dispatches StatusEvent::STATUS with code
// "Service.available" or "Service.unavailable" on the first answer and on
// every change.
//
//   auto monitor = std::make_shared<ReachabilityMonitor>(loop, httpProbe(loader), testUrl);
//   token = monitor->addEventListener<StatusEvent>(StatusEvent::STATUS, [&](StatusEvent&) {
//       if (!monitor->available()) showNotConnected();
//   });
//   monitor->start();
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/device/StatusEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

namespace net {
class HttpLoader;
}

class ReachabilityMonitor : public EventDispatcher {
public:
    static constexpr std::string_view AVAILABLE = "Service.available";
    static constexpr std::string_view UNAVAILABLE = "Service.unavailable";
    static constexpr std::int64_t kDefaultPollMs = 30'000;

    // Asks whether URL answers; calls DONE on the main thread, once.
    using Probe = std::function<void(const std::string& url, std::function<void(bool reachable)> done)>;

    ReachabilityMonitor(
        MainLoop& loop, Probe probe, std::string url, std::int64_t pollIntervalMs = kDefaultPollMs);
    // Stops; an answer still on its way is ignored.
    ~ReachabilityMonitor() override;

    void start();
    void stop();
    bool running() const { return m_running; }
    // False until the first answer says otherwise.
    bool available() const { return m_available; }
    const std::string& url() const { return m_url; }

private:
    void probeNow();
    void heard(bool reachable);

    MainLoop& m_loop;
    Probe m_probe;
    std::string m_url;
    std::int64_t m_pollMs;
    bool m_running = false;
    bool m_available = false;
    bool m_heard = false;
    bool m_probing = false;
    TimeoutId m_next = 0;
    std::shared_ptr<ReachabilityMonitor*> m_self; // Answers check it is still here.
};

// A probe over the HTTP loader: reachable when the address answers with a
// 2xx status.
ReachabilityMonitor::Probe httpProbe(net::HttpLoader& loader);

} // namespace platform
