// A scenario: what the stand-in game server answers to each process code,
// and which faults it plays, read from a JSON data file (docs/scenarios.md).
//
//   Parsed<Scenario> scenario = Scenario::fromFile("tools/devserver/scenarios/demo.json");
//   if (!scenario)
//       return fail(scenario.error()); // "requests.15[1].fault: unknown kind \"slow\""
#pragma once

#include "platform/core/Value.h"
#include "platform/formats/Parsed.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// What can go wrong with one reply, on purpose.
enum class FaultKind : uint8_t {
    None,
    Delay, // answer after `ms` milliseconds
    Stall, // answer nothing until the server stops (or after `ms`, when given)
    Close, // close the connection without an answer
    Http500, // answer with HTTP status 500 and no packet
    Truncate, // answer with the packet cut in half
    Status, // answer "/N/onStatus" with a fault object instead of the reply
    WrongNumber, // answer the reply as "/N+1/onResult"
    Duplicate, // answer the reply twice in one packet
};

std::string_view faultKindName(FaultKind kind) noexcept;
std::optional<FaultKind> faultKindFromName(std::string_view name) noexcept;

struct Fault {
    FaultKind kind = FaultKind::None;
    // Delay and Stall: how long; 0 for Stall means until the server stops.
    int64_t ms = 0;
    // Status: the fault object's code and description.
    std::string code = "Server.Processing";
    std::string description = "fault played by the scenario";

    bool any() const noexcept { return kind != FaultKind::None; }
};

// One answer: a reply object, or the name of a C++ handler that makes it.
struct Step {
    // The whole reply as it travels: `result`, `body` and any top-level members;
    // for the account service, the reply's text.
    platform::Value reply;
    // A handler of Handlers.h in place of `reply`; `params` is handed to it.
    std::string handler;
    platform::Value params;
    Fault fault;
};

// The answer to a request whose body matches `when` (all of its fields,
// compared loosely, objects inside objects member by member). With several
// steps the rule answers them in turn and then keeps to the last.
struct Rule {
    platform::Value when;
    std::vector<Step> steps;
};

struct Scenario {
    std::string name;
    std::string gatewayPath = "/gateway";
    // Per process code, the rules in file order; the first that matches answers.
    std::map<uint32_t, std::vector<Rule>> requests;
    // For a code no rule answers; none: an onStatus fault.
    std::optional<Rule> fallback;
    // The account service's scripted answers, per operation ("client.quickreg.php"):
    // `when` matches the form's fields, a step's reply is the reply's text,
    // its fault one of delay, stall, close and http500. Operations without
    // rules get the service's own answers.
    std::map<std::string, std::vector<Rule>, std::less<>> account;
    // The process codes the client must send, in this order.
    std::vector<uint32_t> expect;
    // Accounts the handlers' world starts with: objects with `username`,
    // `password`, `openid` and `club` (a club name; none: no club yet).
    platform::Value accounts;

    static platform::Parsed<Scenario> fromValue(const platform::Value& document);
    static platform::Parsed<Scenario> fromJson(std::string_view text);
    static platform::Parsed<Scenario> fromFile(const std::filesystem::path& file);
};

// True when every member of WHEN is found in BODY with a loosely equal value.
bool bodyMatches(const platform::Value& when, const platform::Value& body);

} // namespace devserver
