// The client side of an end-to-end test: the real remoting connection over
// the real HTTP loader, on a main loop with a fake clock. Only the loader's
// completions move the loop on; the HTTP time-out is libcurl's real one, kept
// short, so a test that waits on a stalled server ends in well under a second.
//
//   e2e::GatewayClient client(server.gatewayUrl());
//   auto call = client.call(AMFCollection::RegisterId, body);
//   ASSERT_TRUE(client.settle());
//   EXPECT_EQ(call->kind, e2e::CallOutcome::Kind::Result);
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Value.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/RemotingConnection.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace e2e {

// What one call ended in, as the remoting client reported it.
struct CallOutcome {
    enum class Kind { Pending, Result, Status, Failure };
    Kind kind = Kind::Pending;
    // How many times a handler ran: a call must end exactly once.
    int endings = 0;
    platform::Value reply;
    platform::net::RemotingFault fault;
    platform::net::RemotingFailure failure;
};

const char* kindName(CallOutcome::Kind kind);

// An envelope as the shell makes it from the configuration and the sign-in
// record of the moment (see shell::DastroObject).
platform::Value envelope(uint32_t processCode, platform::Value body = nullptr);

// The remote method of every game request.
inline constexpr const char* kMainMethod = "mainProcess.mainProcessMsg";

class GatewayClient {
public:
    // TIMEOUT bounds each HTTP exchange (the stall fault runs into it).
    explicit GatewayClient(
        std::string gatewayUrl, std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

    // Sends one game request at once; the outcome fills in as the loop runs.
    std::shared_ptr<CallOutcome> call(uint32_t processCode, platform::Value body = nullptr);
    std::shared_ptr<CallOutcome> callEnvelope(const platform::Value& envelope);

    // Runs the loop until DONE holds; false when LIMIT (real time) passed first.
    bool runUntil(
        const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
    // Until no call is outstanding.
    bool settle(std::chrono::milliseconds limit = std::chrono::seconds(5));

    platform::MainLoop& loop() { return m_loop; }
    platform::FakeClock& clock() { return m_clock; }
    platform::net::HttpLoader& loader() { return m_loader; }
    platform::net::RemotingConnection& connection() { return m_connection; }

private:
    platform::FakeClock m_clock;
    platform::MainLoop m_loop {m_clock};
    platform::net::HttpLoader m_loader;
    platform::net::RemotingConnection m_connection {m_loader};
};

} // namespace e2e
