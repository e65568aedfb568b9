/*
 * Turns a module's request into one transport call and its outcome into notices plus at most one
 * module handler. call() broadcasts the code, raises Loading, then hands the transport a responder
 * with three callbacks. Each callback first asks whether its gateway and session still stand, then
 * raises UnLoading, runs the settled hook, and only then reaches a handler or an error notice. The
 * call number ties these notices together, and the static session generation is shared by all
 * gateways.
 */
#include "shell/gateway/AMFInterface.h"

#include "platform/core/Log.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"

#include <exception>

namespace shell {

namespace {

// Handlers are the modules' code: whatever they throw stays here.
template <class Handler, class Arg>
void runHandler(const Handler& handler, const Arg& arg, std::string_view what)
{
    // An empty handler is allowed: callers may pass null for the failure handler, and calling an
    // empty std::function would throw.
    if (!handler)
        return;
    try {
        handler(arg);
    } catch (const std::exception& error) {
        platform::log::error("gateway", what, " handler threw: ", error.what());
    } catch (...) {
        platform::log::error("gateway", what, " handler threw");
    }
}

void runSettled(const std::function<void()>& settled)
{
    if (settled)
        settled();
}

// A body sent with the fault wins and is passed on as it is; only a null or undefined one is
// replaced by an object built from level, code and description.
platform::Value faultValue(const platform::net::RemotingFault& fault)
{
    if (!fault.body.isNullish())
        return fault.body;
    platform::Value value = platform::Value::object();
    value.set("level", fault.level);
    value.set("code", fault.code);
    value.set("description", fault.description);
    return value;
}

// Only a transport error and a time-out have their own kind. HttpStatus falls to the default, and
// so does None, where HTTP reported no error but the call still failed.
std::string_view failureKind(platform::net::HttpError error)
{
    using platform::net::HttpError;
    switch (error) {
    case HttpError::Transport:
        return AMFEvents::kConnectionFailed;
    case HttpError::TimedOut:
        return AMFEvents::kTimedOut;
    default:
        return AMFEvents::kUnreadable;
    }
}

// Uses the same level, code and description members as a built fault value, so one failure handler
// can read both; `kind` is extra and picks the box text in GatewayWatch.
platform::Value failureValue(const platform::net::RemotingFailure& failure)
{
    platform::Value value = platform::Value::object();
    value.set("level", "error");
    value.set("code", "NetConnection.Call.Failed");
    value.set("description", failure.reason);
    value.set("kind", std::string(failureKind(failure.httpError)));
    return value;
}

} // namespace

AMFInterface::AMFInterface(std::unique_ptr<GatewayTransport> transport)
    : m_transport(std::move(transport))
{
}

AMFInterface::~AMFInterface() = default;

// The limit itself passes: 250 is an ordinary reply, 251 an error. A reply without `result`
// compares as not-a-number, which is never above 250, so it reaches the caller.
bool AMFInterface::isGatewayError(const platform::Value& reply)
{
    return reply["result"].toNumber() > 250;
}

void AMFInterface::raise(std::string_view type, platform::Value obj, uint64_t callId)
{
    AMFEvents event(type, std::move(obj), callId);
    dispatchEvent(event);
}

void AMFInterface::call(std::string_view method, Success success, Wrong wrong, const DastroObject& envelope)
{
    call(method, std::move(success), std::move(wrong), envelope, nullptr);
}

void AMFInterface::call(std::string_view method, Success success, Wrong wrong, const DastroObject& envelope,
    std::function<void()> settled)
{
    // Comes before the handler check, so a call without a success handler still announces its code
    // but uses no call number and raises no Loading.
    EventBus::dispatchEvent(ActionCollection::new_Step, envelope.processCode);
    if (!success)
        return;

    const uint64_t callId = m_nextCallId++;
    const uint64_t generation = s_generation;
    raise(AMFEvents::Loading, 1, callId);

    // A replaced gateway's replies still reach their own handlers; a
    // destroyed gateway's, and any from before a restart, are dropped.
    std::weak_ptr<AMFInterface> self = weak_from_this();
    // The generation is copied when the call is made. A call made in generation 4 finds 5 after a
    // restart and gets null; otherwise lock() returns an owner that keeps the gateway alive until
    // the callback ends, even if a handler drops the last outside reference.
    auto current = [self, generation]() -> std::shared_ptr<AMFInterface> {
        return generation == s_generation ? self.lock() : nullptr;
    };

    platform::net::RemotingResponder responder;
    responder.onResult = [current, callId, success, settled](const platform::Value& reply) {
        const auto gateway = current();
        if (!gateway)
            return;
        gateway->raise(AMFEvents::UnLoading, 1, callId);
        runSettled(settled);
        if (isGatewayError(reply)) {
            gateway->raise(AMFEvents::ERROR, reply, callId);
            return;
        }
        runHandler(success, reply, "reply");
    };
    responder.onStatus = [current, callId, wrong, settled](const platform::net::RemotingFault& fault) {
        const auto gateway = current();
        if (!gateway)
            return;
        platform::log::warn(
            "gateway", "call ", callId, " failed at the remote end: ", fault.code, " ", fault.description);
        gateway->raise(AMFEvents::UnLoading, 1, callId);
        runSettled(settled);
        const platform::Value value = faultValue(fault);
        runHandler(wrong, value, "fault");
        // Nobody else tells the player: without the box the screen would
        // wait for an answer that has come and gone.
        gateway->raise(AMFEvents::FAULT, value, callId);
    };
    responder.onFailure = [current, callId, wrong, settled](const platform::net::RemotingFailure& failure) {
        const auto gateway = current();
        if (!gateway)
            return;
        platform::log::warn("gateway", "call ", callId, " got no answer: ", failure.reason);
        // A lost call is that call's fault: the indicator closes, its
        // time-out goes, its failure handler runs, and the root offers the
        // restart path rather than leaving the veil up.
        gateway->raise(AMFEvents::UnLoading, 1, callId);
        runSettled(settled);
        // Runs before FAILED is raised. GatewayWatch answers FAILED by starting a new session, so
        // a call sent from this handler is given up along with the others.
        runHandler(wrong, failureValue(failure), "failure");
        gateway->raise(AMFEvents::FAILED, failureValue(failure), callId);
    };
    m_transport->call(method, std::move(responder), {envelope.toValue()});
}

} // namespace shell
