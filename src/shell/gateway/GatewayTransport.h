// How the gateway reaches the game server: one remote call with its three
// outcomes. The real one is an AMF0 remoting connection over HTTP; tests
// answer calls by hand.
#pragma once

#include "platform/net/RemotingConnection.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class GatewayTransport {
public:
    virtual ~GatewayTransport() = default;
    virtual void call(std::string_view method, platform::net::RemotingResponder responder,
        std::vector<platform::Value> arguments)
        = 0;
};

class RemotingTransport : public GatewayTransport {
public:
    // LOADER must outlive the transport.
    RemotingTransport(platform::net::HttpLoader& loader, std::string gatewayUrl);
    void call(std::string_view method, platform::net::RemotingResponder responder,
        std::vector<platform::Value> arguments) override;

private:
    platform::net::RemotingConnection m_connection;
};

} // namespace shell
