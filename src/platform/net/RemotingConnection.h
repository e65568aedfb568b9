// A connection to an AMF0 remoting gateway. Each call is numbered "/1",
// "/2", ... on this connection, sent at once as its own HTTP POST, and ends
// in exactly one of three ways, on the main thread:
//   onResult:  the gateway answered "/N/onResult" with a value;
//   onStatus:  the remote end reported a fault ("/N/onStatus");
//   onFailure: no usable answer (transport error, time-out, unreadable
//              reply, or a reply that did not answer the call).
// A call is never sent twice: there is no retry at any level.
//
//   RemotingConnection gateway(loader);
//   gateway.connect(url);
//   gateway.call("mainProcess.mainProcessMsg", {.onResult = [](const Value& reply) { ... }}, {envelope});
#pragma once

#include "platform/core/Value.h"
#include "platform/net/HttpLoader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

// The body of an onStatus reply, with the fields a fault carries.
struct RemotingFault {
    std::string level;
    std::string code;
    std::string description;
    Value body;
};

struct RemotingFailure {
    // The HTTP exchange's error; None when it went through but its reply was
    // unreadable or did not answer the call.
    HttpError httpError = HttpError::None;
    std::string reason;
};

struct RemotingResponder {
    std::function<void(const Value& result)> onResult {};
    std::function<void(const RemotingFault& fault)> onStatus {};
    std::function<void(const RemotingFailure& failure)> onFailure {};
};

class RemotingConnection {
public:
    static constexpr std::string_view kContentType = "application/x-amf";

    // LOADER carries the POSTs and must outlive the connection.
    explicit RemotingConnection(HttpLoader& loader);
    // Calls still out run no handler.
    ~RemotingConnection();
    RemotingConnection(const RemotingConnection&) = delete;
    RemotingConnection& operator=(const RemotingConnection&) = delete;

    // The gateway's http(s) URL, for the calls made from now on.
    void connect(std::string gatewayUrl);
    const std::string& gatewayUrl() const noexcept;

    // Sends METHOD(ARGUMENTS...) at once and returns its number N.
    uint32_t call(std::string_view method, RemotingResponder responder, std::vector<Value> arguments);

    // Calls sent and not yet ended.
    size_t pendingCalls() const noexcept;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace platform::net
