// The stand-in game server: HTTP on 127.0.0.1 only. It answers AMF0
// remoting calls on the scenario's gateway path, serves the resources
// folders, and stands in for the publisher's account web service under
// "/account/". It runs on its own threads until stopped.
//
//   DevServer server(std::move(scenario), {.port = 0, .resources = {"resources"}});
//   std::string error;
//   if (!server.start(error))
//       return fail(error);
//   client.connect(server.gatewayUrl());        // http://127.0.0.1:PORT/gateway
//   server.requests().waitFor(..., 2s);
#pragma once

#include "devserver/RequestLog.h"
#include "devserver/Scenario.h"
#include "devserver/ScenarioPlayer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

struct DevServerOptions {
    // 0: a free port, chosen when the server starts.
    int port = 0;
    // Searched in order for static files.
    std::vector<std::filesystem::path> resources {};
    // Every request as one JSON line; empty: in memory only.
    std::filesystem::path recordFile {};
    // The handlers' world, kept between runs (see WorldKeeping).
    WorldKeeping world {};
};

class DevServer {
public:
    explicit DevServer(Scenario scenario, DevServerOptions options = {});
    // Stops the server (stalled replies are released first).
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds and starts serving; clients may connect once this returns true.
    bool start(std::string& error);
    void stop();

    int port() const;
    std::string url(std::string_view path = "/") const;
    std::string gatewayUrl() const;

    ScenarioPlayer& player();
    const RequestLog& requests() const;
    // Lets every stalled reply end (as a closed connection).
    void releaseStalls();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace devserver
