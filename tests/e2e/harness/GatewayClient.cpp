/*
 * Turns each game request into one shared outcome record that the connection's callbacks fill in.
 * A request is wrapped in an envelope and handed to the connection, and its answer is taken in
 * while the loop runs. A caller therefore sends first, then runs the loop through runUntil or
 * settle, and only then reads the outcome. The loop's clock is fake, so a second thread supplies
 * the real-time limit.
 */
#include "harness/GatewayClient.h"

#include "shell/gateway/DastroObject.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace e2e {

using platform::Value;
using namespace platform::net;

const char* kindName(CallOutcome::Kind kind)
{
    switch (kind) {
    case CallOutcome::Kind::Pending:
        return "pending";
    case CallOutcome::Kind::Result:
        return "result";
    case CallOutcome::Kind::Status:
        return "status";
    case CallOutcome::Kind::Failure:
        return "failure";
    }
    return "?";
}

Value envelope(uint32_t processCode, Value body)
{
    shell::DastroObject made;
    made.processCode = processCode;
    made.body = std::move(body);
    return made.toValue();
}

GatewayClient::GatewayClient(std::string gatewayUrl, std::chrono::milliseconds timeout)
    : m_loader(m_loop, {.connectTimeout = timeout, .totalTimeout = timeout})
{
    m_connection.connect(std::move(gatewayUrl));
}

std::shared_ptr<CallOutcome> GatewayClient::call(uint32_t processCode, Value body)
{
    return callEnvelope(envelope(processCode, std::move(body)));
}

std::shared_ptr<CallOutcome> GatewayClient::callEnvelope(const Value& envelope)
{
    // The handlers share ownership of the outcome, so an answer that comes after the caller
    // dropped its pointer still has somewhere to go. The count is raised, not set, so a second
    // ending shows as 2.
    auto outcome = std::make_shared<CallOutcome>();
    RemotingResponder responder {
        .onResult =
            [outcome](const Value& reply) {
                ++outcome->endings;
                outcome->kind = CallOutcome::Kind::Result;
                outcome->reply = reply;
            },
        .onStatus =
            [outcome](const RemotingFault& fault) {
                ++outcome->endings;
                outcome->kind = CallOutcome::Kind::Status;
                outcome->fault = fault;
            },
        .onFailure =
            [outcome](const RemotingFailure& failure) {
                ++outcome->endings;
                outcome->kind = CallOutcome::Kind::Failure;
                outcome->failure = failure;
            },
    };
    m_connection.call(kMainMethod, std::move(responder), {envelope});
    return outcome;
}

bool GatewayClient::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // A watchdog wakes the loop once the limit has passed; the loop itself
    // only waits for the loader's completions (its clock is fake).
    std::mutex mutex;
    std::condition_variable finished;
    bool over = false;
    std::atomic<bool> timedOut {false};
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // The predicate is tested before sleeping, so a loop that finished before this thread took
        // the lock ends the watchdog at once, not after the full limit.
        if (!finished.wait_for(lock, limit, [&] { return over; })) {
            timedOut = true;
            m_loop.wake();
        }
    });
    m_loop.runUntil([&] { return done() || timedOut; });
    {
        std::lock_guard lock(mutex);
        over = true;
    }
    finished.notify_one();
    watchdog.join();
    // Asked afresh instead of returning the time-out flag: a condition that came true just as the
    // limit passed still counts as met.
    return done();
}

bool GatewayClient::settle(std::chrono::milliseconds limit)
{
    return runUntil([this] { return m_connection.pendingCalls() == 0; }, limit);
}

} // namespace e2e
