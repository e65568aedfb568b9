/*
 * Listens to a gateway's notices and turns them into hook calls: busy indicator, error box,
 * abandoned calls. Loading adds a call to the in-flight set and, in the live setting, arms its
 * time-out; UnLoading undoes both. Gateway errors and remote faults end one call and leave the
 * rest running, while a lost call or a time-out starts a new session and gives up everything still
 * out. Hooks may be left empty.
 */
#include "shell/gateway/GatewayWatch.h"

#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/records/GameConfig.h"

namespace shell {

GatewayWatch::GatewayWatch(platform::MainLoop& loop, Hooks hooks)
    : m_loop(loop)
    , m_hooks(std::move(hooks))
{
}

GatewayWatch::~GatewayWatch()
{
    cancelAllTimeouts();
}

void GatewayWatch::watch(AMFInterface& gateway)
{
    gateway.addEventListener(AMFEvents::Loading, this, &GatewayWatch::onLoading);
    gateway.addEventListener(AMFEvents::UnLoading, this, &GatewayWatch::onUnLoading);
    gateway.addEventListener(AMFEvents::ERROR, this, &GatewayWatch::onError);
    gateway.addEventListener(AMFEvents::FAILED, this, &GatewayWatch::onFailed);
    gateway.addEventListener(AMFEvents::FAULT, this, &GatewayWatch::onFault);
}

void GatewayWatch::unwatch(AMFInterface& gateway)
{
    gateway.removeEventListener(AMFEvents::Loading, this, &GatewayWatch::onLoading);
    gateway.removeEventListener(AMFEvents::UnLoading, this, &GatewayWatch::onUnLoading);
    gateway.removeEventListener(AMFEvents::ERROR, this, &GatewayWatch::onError);
    gateway.removeEventListener(AMFEvents::FAILED, this, &GatewayWatch::onFailed);
    gateway.removeEventListener(AMFEvents::FAULT, this, &GatewayWatch::onFault);
}

// Five codes have fixed texts; another code shows the reply's body as text, or an empty message
// when the body is null or undefined.
std::string GatewayWatch::messageFor(const platform::Value& reply)
{
    const double result = reply["result"].toNumber();
    if (result == 255)
        return "255登陆超时";
    if (result == 258)
        return "258服务器错误";
    if (result == 259)
        return "259服务器错误";
    if (result == 260)
        return "您的客户端版本太老，请升级后使用";
    if (result == 263)
        return "服务器维护中";
    const platform::Value& body = reply["body"];
    return body.isNullish() ? std::string() : body.toString();
}

void GatewayWatch::cancelAllTimeouts()
{
    for (const auto& [call, timeout] : m_timeouts)
        m_loop.clearTimeout(timeout);
    m_timeouts.clear();
}

void GatewayWatch::forgetCalls()
{
    cancelAllTimeouts();
    // Read before the set is emptied: closeLoading should run only if the indicator is up, which
    // is when at least one call is out.
    const bool wasBusy = !m_inFlight.empty();
    m_inFlight.clear();
    if (wasBusy && m_hooks.closeLoading)
        m_hooks.closeLoading();
}

void GatewayWatch::giveUpCalls()
{
    // Replies still on their way belong to a session that is over.
    AMFInterface::beginNewSession();
    forgetCalls();
    // Runs after the sets are empty and the new session has begun, so a call sent from this hook
    // belongs to the new session.
    if (m_hooks.abandoned)
        m_hooks.abandoned();
}

void GatewayWatch::onLoading(AMFEvents& event)
{
    if (GameConfig::debug == 1) {
        // One time-out per call, cleared by that call's own answer: a reply
        // to another call must not disarm it.
        m_timeouts[event.callId()] = m_loop.setTimeout([this] { onTimeout(); }, kRequestTimeoutMs);
    }
    // Taken before the insert, so only the step from no calls to one shows the indicator; a second
    // call finds it up already.
    const bool first = m_inFlight.empty();
    m_inFlight.insert(event.callId());
    if (first && m_hooks.showLoading)
        m_hooks.showLoading();
}

void GatewayWatch::onUnLoading(AMFEvents& event)
{
    // The indicator is one shared pop-up: it stays while any call is out.
    if (m_inFlight.erase(event.callId()) && m_inFlight.empty() && m_hooks.closeLoading)
        m_hooks.closeLoading();
    // No entry is normal: outside the live setting none is armed.
    const auto it = m_timeouts.find(event.callId());
    if (it != m_timeouts.end()) {
        m_loop.clearTimeout(it->second);
        m_timeouts.erase(it);
    }
}

// Starts no new session, so other calls stay in flight and may still be answered behind the box.
void GatewayWatch::onError(AMFEvents& event)
{
    EventBus::dispatchEvent(ActionCollection::new_Clear);
    showBox(messageFor(event._obj()));
}

std::string_view GatewayWatch::failureMessage(const platform::Value& failure)
{
    const std::string kind = failure["kind"].toString();
    if (kind == AMFEvents::kConnectionFailed)
        return kConnectionMessage;
    if (kind == AMFEvents::kTimedOut)
        return kTimeoutMessage;
    return kUnreadableMessage;
}

// UnLoading has already removed the lost call, so giveUpCalls() closes the indicator only if other
// calls were out. Unlike a gateway error or fault, this sends no new_Clear.
void GatewayWatch::onFailed(AMFEvents& event)
{
    giveUpCalls();
    showBox(std::string(failureMessage(event._obj())));
}

void GatewayWatch::onFault(AMFEvents&)
{
    EventBus::dispatchEvent(ActionCollection::new_Clear);
    showBox(std::string(kFaultMessage));
}

// The expired call is still in both collections, since no UnLoading came for it; giveUpCalls()
// removes it with the rest. With calls 1 and 2 out, the time-out of 1 also ends 2 and cancels its
// timer, so one box appears.
void GatewayWatch::onTimeout()
{
    giveUpCalls();
    showBox(std::string(kTimeoutMessage));
}

// Restart is handed over, not run: it waits for the button.
void GatewayWatch::showBox(const std::string& message)
{
    if (m_hooks.showErrorBox)
        m_hooks.showErrorBox(message, m_hooks.restart);
}

} // namespace shell
