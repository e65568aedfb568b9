// Plays a scenario: picks the answer to each request envelope, keeps the
// sequences' places and the world of the named handlers (in a file between
// runs, when given one), and checks the client's order of requests against
// what the scenario (or a test) expects. Safe to call from the server's threads.
//
//   ScenarioPlayer player(std::move(scenario), {.file = "run/world.json"});
//   player.expectNext(1044);
//   Answer answer = player.answer(envelope);   // answer.reply, answer.fault
#pragma once

#include "devserver/DemoWorld.h"
#include "devserver/Scenario.h"
#include "devserver/WorldFile.h"

#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

struct Answer {
    // The reply object; undefined when the fault needs none, or there is no answer.
    platform::Value reply;
    Fault fault;
    // Why there is no answer ("no reply for process code 9"); the server then
    // sends an onStatus fault with this description.
    std::string problem;
    // Set when the request was not the one expected next.
    std::string unexpected;
};

// The account service's answer to one post.
struct AccountAnswer {
    // The reply's text; none for an operation the service does not know.
    std::optional<std::string> text;
    Fault fault;
};

// Where the handlers' world lives between runs.
struct WorldKeeping {
    // Empty: in memory only, a fresh world from the scenario's accounts each run.
    std::filesystem::path file {};
    // Start from a fresh world even when the file holds one.
    bool fresh = false;
};

class ScenarioPlayer {
public:
    explicit ScenarioPlayer(Scenario scenario, WorldKeeping keeping = {});

    Answer answer(const platform::Value& envelope);
    // The account service's answer to OPERATION ("client.quickreg.php") with
    // FORM (an object of the posted fields): the scenario's rule for it when
    // one matches, else the service's own (AccountService), over the world.
    AccountAnswer answerAccount(const std::string& operation, const platform::Value& form);

    // Adds CODE at the end of the expected order.
    void expectNext(uint32_t code);
    // The next request, whatever its code, gets FAULT in place of its rule's.
    void failNext(Fault fault);
    // One line per request that came out of the expected order.
    std::vector<std::string> violations() const;
    // Expected requests that have not come (yet).
    std::vector<uint32_t> stillExpected() const;

    const std::string& gatewayPath() const { return m_scenario.gatewayPath; }
    const std::string& name() const { return m_scenario.name; }

private:
    Answer play(const Rule& rule, size_t& turns, const platform::Value& envelope);

    mutable std::mutex m_mutex;
    Scenario m_scenario;
    std::optional<WorldFile> m_worldFile;
    DemoWorld m_world;
    // How often each rule has answered: (code, index in its list); the fallback is (code 0, SIZE_MAX).
    std::map<std::pair<uint32_t, size_t>, size_t> m_turns;
    std::map<std::pair<std::string, size_t>, size_t> m_accountTurns;
    std::deque<uint32_t> m_expected;
    std::vector<std::string> m_violations;
    std::deque<Fault> m_forced;
};

} // namespace devserver
