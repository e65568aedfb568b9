// The gateway: every request of every module is one remote call of
// "mainProcess.mainProcessMsg" with a request envelope.
//
//   DastroObject envelope;
//   envelope.processCode = AMFCollection::TitleId;
//   gateway.call(AMFCollection::MAIN, [](const Value& reply) { ... }, nullptr, envelope);
//
// A call first broadcasts its code on the bus as "new_Step" (the tutorial
// listens), and sends nothing without a success handler. A reply whose
// `result` is above 250 is a gateway error: it never reaches the caller and
// is raised as ERROR for the root to show. A call that gets no usable answer
// ends in its failure handler and FAILED.
//
// Each call belongs to the session it was made in; after a restart
// (beginNewSession) its reply is dropped, so it cannot touch the new
// session's records.
#pragma once

#include "platform/core/EventDispatcher.h"
#include "shell/gateway/AMFEvents.h"
#include "shell/gateway/DastroObject.h"
#include "shell/gateway/GatewayTransport.h"

#include <functional>
#include <memory>
#include <string_view>

namespace shell {

// Made with std::make_shared: a call's handlers keep the gateway alive
// while they run, so a handler may replace the gateway.
class AMFInterface : public platform::EventDispatcher, public std::enable_shared_from_this<AMFInterface> {
public:
    using Success = std::function<void(const platform::Value& reply)>;
    using Wrong = std::function<void(const platform::Value& fault)>;

    explicit AMFInterface(std::unique_ptr<GatewayTransport> transport);
    ~AMFInterface() override;

    void call(std::string_view method, Success success, Wrong wrong, const DastroObject& envelope);
    // The same, and SETTLED once the call has ended in any way the client
    // hears of (a reply, a gateway error among them, a fault, a loss); never
    // for a call whose answer is dropped after a restart or a time-out.
    void call(std::string_view method, Success success, Wrong wrong, const DastroObject& envelope,
        std::function<void()> settled);

    // Replies to calls made before this are dropped.
    static void beginNewSession() { ++s_generation; }
    static uint64_t sessionGeneration() { return s_generation; }

    // A gateway error: `result` compared as a number, above 250.
    static bool isGatewayError(const platform::Value& reply);

private:
    void raise(std::string_view type, platform::Value obj, uint64_t callId);

    std::unique_ptr<GatewayTransport> m_transport;
    uint64_t m_nextCallId = 1;
    static inline uint64_t s_generation = 0;
};

} // namespace shell
