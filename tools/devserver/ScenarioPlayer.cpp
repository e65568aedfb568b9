/*
 * Answers gateway envelopes and account-service posts from a Scenario, changing the demo world as
 * handlers run. A gateway request passes the expected order first, then the rules of its code,
 * then the default rule, and last any forced fault. The two answering methods share one world and
 * one mutex, but count their rules' turns in separate maps. When a world file is in use, the world
 * is handed to it after each handler call and after each answer of the account service itself.
 */
#include "devserver/ScenarioPlayer.h"

#include "devserver/AccountService.h"
#include "devserver/Handlers.h"

#include <cstdint>

namespace devserver {

using platform::Value;

namespace {

DemoWorld freshWorld(const Scenario& scenario)
{
    DemoWorld world;
    world.seed(scenario.accounts);
    return world;
}

} // namespace

// m_expected copies from m_scenario, not from the moved-from parameter, and so needs m_scenario to
// stay declared before it.
ScenarioPlayer::ScenarioPlayer(Scenario scenario, WorldKeeping keeping)
    : m_scenario(std::move(scenario))
    , m_expected(m_scenario.expect.begin(), m_scenario.expect.end())
{
    if (keeping.file.empty()) {
        m_world = freshWorld(m_scenario);
        return;
    }
    m_worldFile.emplace(std::move(keeping.file));
    m_world = m_worldFile->open(freshWorld(m_scenario), keeping.fresh);
}

Answer ScenarioPlayer::answer(const Value& envelope)
{
    std::lock_guard lock(m_mutex);
    const uint32_t code = envelope["processCode"].toUint32();
    const Value& body = envelope["body"];

    std::string unexpected;
    if (!m_expected.empty()) {
        const uint32_t wanted = m_expected.front();
        // The entry is used up even on a mismatch, so one wrong request is reported once and the
        // next is held against the following code.
        m_expected.pop_front();
        if (wanted != code) {
            unexpected = "expected request " + std::to_string(wanted) + ", got " + std::to_string(code);
            m_violations.push_back(unexpected);
        }
    }

    Answer answer;
    bool answered = false;
    if (auto rules = m_scenario.requests.find(code); rules != m_scenario.requests.end()) {
        for (size_t i = 0; i < rules->second.size(); ++i) {
            const Rule& rule = rules->second[i];
            // A rule without `when` takes any body, so rules listed after it are not reached.
            if (rule.when.isObject() && !bodyMatches(rule.when, body))
                continue;
            answer = play(rule, m_turns[{code, i}], envelope);
            // A rule whose handler is unknown counts as answered too: its problem is reported and
            // the default rule is not tried.
            answered = true;
            break;
        }
    }
    if (!answered && m_scenario.fallback) {
        answer = play(*m_scenario.fallback, m_turns[{0, SIZE_MAX}], envelope);
        answered = true;
    }
    if (!answered)
        answer.problem = "no reply for process code " + std::to_string(code);

    // Replaces only the fault. The rule has already taken its turn and its handler has already
    // changed the world.
    if (!m_forced.empty()) {
        answer.fault = m_forced.front();
        m_forced.pop_front();
    }
    answer.unexpected = std::move(unexpected);
    return answer;
}

// Expects m_mutex to be held, since it changes TURNS and the world. The mutex is not recursive, so
// a handler must not call back into the player.
Answer ScenarioPlayer::play(const Rule& rule, size_t& turns, const Value& envelope)
{
    // Steps must not be empty, or size() - 1 would wrap around. With two steps, turns 0, 1, 2 give
    // steps 0, 1, 1.
    const Step& step = rule.steps[std::min(turns, rule.steps.size() - 1)];
    ++turns;
    Answer answer;
    answer.fault = step.fault;
    if (!step.handler.empty()) {
        const Handler* handler = findHandler(step.handler);
        if (!handler) {
            answer.problem = "no handler named \"" + step.handler + "\"";
            return answer;
        }
        HandlerCall call {envelope, envelope["body"], step.params, m_world};
        answer.reply = (*handler)(call);
        if (m_worldFile)
            m_worldFile->keep(m_world);
    } else if (step.reply.isObject()) {
        // A copy, so a client-side change can never reach the scenario.
        answer.reply = step.reply.clone();
    }
    return answer;
}

// Expected codes and forced faults concern gateway requests only and are left untouched here.
AccountAnswer ScenarioPlayer::answerAccount(const std::string& operation, const Value& form)
{
    std::lock_guard lock(m_mutex);
    AccountAnswer answer;
    if (auto rules = m_scenario.account.find(operation); rules != m_scenario.account.end()) {
        for (size_t i = 0; i < rules->second.size(); ++i) {
            const Rule& rule = rules->second[i];
            if (rule.when.isObject() && !bodyMatches(rule.when, form))
                continue;
            size_t& turns = m_accountTurns[{operation, i}];
            const Step& step = rule.steps[std::min(turns, rule.steps.size() - 1)];
            ++turns;
            answer.fault = step.fault;
            if (step.reply.isString())
                answer.text = step.reply.asString();
            return answer;
        }
    }
    AccountService::Form fields;
    for (const auto& [key, value] : form.members())
        fields.emplace_back(key, value.toString());
    answer.text = AccountService::answer(m_world, operation, fields);
    if (m_worldFile)
        m_worldFile->keep(m_world);
    return answer;
}

void ScenarioPlayer::expectNext(uint32_t code)
{
    std::lock_guard lock(m_mutex);
    m_expected.push_back(code);
}

void ScenarioPlayer::failNext(Fault fault)
{
    std::lock_guard lock(m_mutex);
    m_forced.push_back(std::move(fault));
}

std::vector<std::string> ScenarioPlayer::violations() const
{
    std::lock_guard lock(m_mutex);
    return m_violations;
}

std::vector<uint32_t> ScenarioPlayer::stillExpected() const
{
    std::lock_guard lock(m_mutex);
    return {m_expected.begin(), m_expected.end()};
}

} // namespace devserver
