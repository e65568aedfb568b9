/*
 * Forwards gateway calls to a remoting connection, which the constructor points at the gateway's
 * address before a call can be made.
 */
#include "shell/gateway/GatewayTransport.h"

namespace shell {

RemotingTransport::RemotingTransport(platform::net::HttpLoader& loader, std::string gatewayUrl)
    : m_connection(loader)
{
    m_connection.connect(std::move(gatewayUrl));
}

void RemotingTransport::call(std::string_view method, platform::net::RemotingResponder responder,
    std::vector<platform::Value> arguments)
{
    m_connection.call(method, std::move(responder), std::move(arguments));
}

} // namespace shell
