// The stand-in game server for an end-to-end test, in one of two forms:
// in the test's own process (fast; the test reads its records directly), or
// as the devserver program in a child process (what the run command starts;
// the test reads its record file). Both listen on a free loopback port.
//
//   auto server = e2e::InProcessServer::fromJson(R"({"requests": {"30": {"reply": {"result": 1}}}})");
//   auto server = e2e::InProcessServer::demo();
//   e2e::ChildServer child({"--scenario", e2e::demoScenarioPath()});
#pragma once

#include "devserver/DevServer.h"

#include "platform/core/Value.h"

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

std::string demoScenarioPath();
std::string sourcePath(std::string_view relative);
// The demo world's scenario as text; with REQUESTS (rules keyed by code)
// replacing its rules for those codes and ACCOUNT (the account service's
// rules keyed by operation), both JSON objects.
std::string demoScenario(std::string_view requests = "{}", std::string_view account = "");
// A returning web club (open id "web-demo", club "网页队") up to its main
// screen: the demo world's sign-in, club summary, energy top-up, main
// buttons and online gift, no login award and no missions. RULES (members
// of the requests object, "code": {...}; empty ones skipped) follow in
// order, and a code given again there takes the place of the one here.
// ACCOUNTS, when given, is the accounts list instead.
std::string webClubScenario(std::initializer_list<std::string_view> rules, std::string_view accounts = "");

class InProcessServer {
public:
    // Fails the current test (and returns nullptr) when the scenario is bad
    // or the server cannot listen.
    static std::unique_ptr<devserver::DevServer> fromJson(
        std::string_view scenarioJson, devserver::DevServerOptions options = {});
    static std::unique_ptr<devserver::DevServer> fromFile(
        const std::string& scenarioFile, devserver::DevServerOptions options = {});
    static std::unique_ptr<devserver::DevServer> demo(devserver::DevServerOptions options = {});
};

// Waits (real time, bounded) until the server has received COUNT gateway calls.
bool waitForCalls(const devserver::DevServer& server, size_t count,
    std::chrono::milliseconds limit = std::chrono::seconds(5));

class ChildServer {
public:
    // Starts the devserver program with ARGUMENTS plus "--port 0" and a record
    // file of its own, and waits (at most LIMIT) for its "listening" line.
    explicit ChildServer(
        std::vector<std::string> arguments, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Stops the child with SIGTERM and waits for it.
    ~ChildServer();
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;

    bool running() const { return m_port != 0; }
    int port() const { return m_port; }
    std::string url(std::string_view path = "/") const;
    // The exit status after stop(); -1 while it runs or when it was killed.
    int stop();

    // The record file's lines, each parsed.
    std::vector<platform::Value> records() const;
    // What the child printed to standard error.
    std::string errors() const;

private:
    int m_pid = -1;
    int m_port = 0;
    int m_status = -1;
    std::string m_directory;
};

} // namespace e2e
