// For tests: a gateway transport that keeps every call for the test to
// answer by hand.
#pragma once

#include "shell/gateway/GatewayTransport.h"

#include <vector>

namespace shell::testing {

class FakeTransport : public GatewayTransport {
public:
    struct Call {
        std::string method;
        platform::net::RemotingResponder responder;
        std::vector<platform::Value> arguments;
        const platform::Value& envelope() const { return arguments.at(0); }
    };

    void call(std::string_view method, platform::net::RemotingResponder responder,
        std::vector<platform::Value> arguments) override
    {
        calls->push_back(Call {std::string(method), std::move(responder), std::move(arguments)});
    }

    // Shared with the test, which keeps it after the gateway takes the transport.
    std::shared_ptr<std::vector<Call>> calls = std::make_shared<std::vector<Call>>();
};

inline platform::Value reply(double result, platform::Value body = nullptr)
{
    platform::Value value = platform::Value::object();
    value.set("result", result);
    value.set("body", std::move(body));
    return value;
}

} // namespace shell::testing
