#include "harness/StandInServer.h"

#include "devserver/RequestLog.h"
#include "platform/formats/Json.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace e2e {

using devserver::DevServer;
using devserver::DevServerOptions;
using devserver::Scenario;
namespace fs = std::filesystem;

namespace {

// The failures recorded here are not fatal, since a function that returns a value cannot use the
// ASSERT macros. The test runs on, so it has to check the pointer before using it.
std::unique_ptr<DevServer> started(platform::Parsed<Scenario> scenario, DevServerOptions options)
{
    if (!scenario) {
        ADD_FAILURE() << "bad scenario: " << scenario.error();
        return nullptr;
    }
    auto server = std::make_unique<DevServer>(std::move(*scenario), std::move(options));
    std::string error;
    if (!server->start(error)) {
        ADD_FAILURE() << "the stand-in server did not start: " << error;
        return nullptr;
    }
    return server;
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string sourcePath(std::string_view relative)
{
    const char* root = std::getenv("TV_SOURCE_DIR");
    // The environment variable wins over the path compiled in under the same name. An absolute
    // argument replaces the root altogether, as path joining does.
    return (fs::path(root ? root : TV_SOURCE_DIR) / relative).string();
}

std::string demoScenarioPath()
{
    return sourcePath("tools/devserver/scenarios/demo.json");
}

std::string demoScenario(std::string_view requests, std::string_view account)
{
    std::ifstream file(demoScenarioPath());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto scenario = platform::parseJson(text);
    auto extra = platform::parseJson(requests);
    EXPECT_TRUE(scenario.ok() && extra.ok()) << "a scenario that does not read";
    if (!scenario.ok() || !extra.ok())
        return text;
    // A code's rules are replaced whole, not merged: passing {"30": {...}} drops all the demo's
    // rules for 30 and leaves the other codes alone.
    for (const auto& [code, rules] : extra->members())
        (*scenario)["requests"].set(code, rules);
    if (!account.empty()) {
        auto service = platform::parseJson(account);
        EXPECT_TRUE(service.ok()) << "account rules that do not read";
        if (service.ok())
            scenario->set("account", *service);
    }
    return devserver::valueToJson(*scenario);
}

std::string webClubScenario(std::initializer_list<std::string_view> rules, std::string_view accounts)
{
    std::string out = "{\"accounts\": "
        + (accounts.empty() ? std::string(R"([{"openid": "web-demo", "club": "网页队"}])")
                            : std::string(accounts))
        + R"(, "requests": {
        "1050": {"handler": "signInOpenId"},
        "1044": {"reply": {"result": 1, "body": {"receive": false}}},
        "2002": {"handler": "clubSummary"}, "3113": {"handler": "energyTopUp"},
        "3070": {"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}},
        "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"})";
    // The rules are joined as text, so a code given again stands twice in the object and the later
    // one has to win when it is read. Skipping empty rules avoids a stray comma.
    for (std::string_view more : rules)
        if (!more.empty())
            out += ",\n" + std::string(more);
    return out + "}}";
}

std::unique_ptr<DevServer> InProcessServer::fromJson(std::string_view scenarioJson, DevServerOptions options)
{
    return started(Scenario::fromJson(scenarioJson), std::move(options));
}

std::unique_ptr<DevServer> InProcessServer::fromFile(
    const std::string& scenarioFile, DevServerOptions options)
{
    return started(Scenario::fromFile(scenarioFile), std::move(options));
}

std::unique_ptr<DevServer> InProcessServer::demo(DevServerOptions options)
{
    return fromFile(demoScenarioPath(), std::move(options));
}

bool waitForCalls(const DevServer& server, size_t count, std::chrono::milliseconds limit)
{
    return server.requests().waitFor(
        [count](const std::vector<devserver::RecordedRequest>& records) {
            size_t calls = 0;
            for (const auto& record : records)
                calls += record.processCode ? 1 : 0;
            return calls >= count;
        },
        limit);
}

ChildServer::ChildServer(std::vector<std::string> arguments, std::chrono::milliseconds limit)
{
    char pattern[] = "/tmp/tovalo-e2e-XXXXXX";
    if (!::mkdtemp(pattern)) {
        ADD_FAILURE() << "no temporary folder for the child server";
        return;
    }
    m_directory = pattern;

    std::vector<std::string> all
        = {TV_DEVSERVER_PROGRAM, "--port", "0", "--record", m_directory + "/record.jsonl"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of the vector above, so it must not grow or change from
    // here until the spawn. The closing null marks the end of the list for posix_spawn.
    std::vector<char*> argv;
    for (auto& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int out[2];
    // Both ends close on exec, while the copy made on the child's standard output does not inherit
    // that flag. Once the parent has closed its own write end too, a child that dies early ends
    // the read with 0 instead of using up the whole limit.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for the child server";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const std::string errorFile = m_directory + "/stderr.txt";
    posix_spawn_file_actions_addopen(
        &actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        ADD_FAILURE() << "cannot start " << argv[0];
        return;
    }
    m_pid = pid;

    // The port is on the first line; the child's own listening socket is the
    // real thing being waited for, so the wait is bounded and short.
    std::string printed;
    // The deadline is fixed once, so output arriving in pieces does not extend it: with a limit of
    // 10 s and a first piece after 4 s, the next poll waits 6 s at most.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (printed.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready {out[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) <= 0)
            break;
        char chunk[256];
        const ssize_t got = ::read(out[0], chunk, sizeof chunk);
        if (got <= 0)
            break;
        printed.append(chunk, size_t(got));
    }
    ::close(out[0]);
    const std::string marker = "http://127.0.0.1:";
    const size_t at = printed.find(marker);
    if (at == std::string::npos) {
        ADD_FAILURE() << "the child server printed no port: \"" << printed << "\"; stderr: " << errors();
        stop();
        return;
    }
    m_port = std::atoi(printed.c_str() + at + marker.size());
}

ChildServer::~ChildServer()
{
    stop();
    if (!m_directory.empty()) {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(m_directory, ignored);
    }
}

std::string ChildServer::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

int ChildServer::stop()
{
    // Clearing the pid makes a second call, such as the destructor's after a test's own, just
    // return the remembered status. The guard also matters because kill with -1 would signal every
    // process the user may reach.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_pid = -1;
        m_port = 0;
    }
    return m_status;
}

std::vector<platform::Value> ChildServer::records() const
{
    // The server writes a request's line before it answers, so every request
    // whose answer the test has seen is already in the file.
    std::vector<platform::Value> lines;
    std::istringstream text(readFile(fs::path(m_directory) / "record.jsonl"));
    for (std::string line; std::getline(text, line);) {
        auto parsed = platform::parseJson(line);
        if (!parsed) {
            ADD_FAILURE() << "a record line is not JSON: " << line;
            continue;
        }
        lines.push_back(std::move(*parsed));
    }
    return lines;
}

std::string ChildServer::errors() const
{
    return readFile(fs::path(m_directory) / "stderr.txt");
}

} // namespace e2e
