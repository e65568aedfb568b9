#include "platform/device/ReachabilityMonitor.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/net/HttpLoader.h"

namespace platform {

ReachabilityMonitor::ReachabilityMonitor(
    MainLoop& loop, Probe probe, std::string url, std::int64_t pollIntervalMs)
    : m_loop(loop)
    , m_probe(std::move(probe))
    , m_url(std::move(url))
    , m_pollMs(pollIntervalMs)
    , m_self(std::make_shared<ReachabilityMonitor*>(this))
{
}

ReachabilityMonitor::~ReachabilityMonitor()
{
    stop();
}

void ReachabilityMonitor::start()
{
    if (m_running)
        return;
    m_running = true;
    probeNow();
}

void ReachabilityMonitor::stop()
{
    m_running = false;
    m_loop.clearTimeout(m_next);
    m_next = 0;
}

void ReachabilityMonitor::probeNow()
{
    m_next = 0;
    if (!m_running || m_probing)
        return;
    m_probing = true;
    std::weak_ptr<ReachabilityMonitor*> weak = m_self;
    m_probe(m_url, [weak](bool reachable) {
        if (auto self = weak.lock())
            (*self)->heard(reachable);
    });
}

void ReachabilityMonitor::heard(bool reachable)
{
    m_probing = false;
    if (!m_running)
        return;
    m_next = m_loop.setTimeout([this] { probeNow(); }, m_pollMs);
    if (m_heard && reachable == m_available)
        return;
    m_heard = true;
    m_available = reachable;
    log::info("device", urlHostForLog(m_url), reachable ? " is reachable" : " is not reachable");
    StatusEvent event(std::string(reachable ? AVAILABLE : UNAVAILABLE), "status");
    dispatchEvent(event);
}

ReachabilityMonitor::Probe httpProbe(net::HttpLoader& loader)
{
    return [&loader](const std::string& url, std::function<void(bool)> done) {
        loader.load(net::HttpRequest::get(url),
            [done = std::move(done)](const net::HttpResult& result) { done(result.ok()); });
    };
}

} // namespace platform
