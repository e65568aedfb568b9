/*
 * Turns a scenario's JSON text into a Scenario and compares request bodies with a rule's `when`.
 * Control runs from fromFile to fromJson to fromValue, which walks the document's sections and
 * hands rules to one Reader; that goes down from rule lists to rules, steps and faults. Each level
 * passes on a `where` path, such as requests.15[1].fault, so a message can name the exact place.
 * The first failure ends the reading and the caller gets only the message, not a half-filled
 * scenario. The Reader's textReplies switch has to be set for the section being read, because
 * account rules follow stricter limits than gateway rules.
 */
#include "devserver/Scenario.h"

#include "devserver/detail/FirstFault.h"

#include "platform/formats/Json.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace devserver {

using platform::Parsed;
using platform::Value;

namespace {

// Both lookups below walk this table. A new kind needs a row here and a larger array size; without
// the row its name reads as "none" and a scenario file cannot ask for it.
constexpr std::array<std::pair<FaultKind, std::string_view>, 9> kFaultNames = {{
    {FaultKind::None, "none"},
    {FaultKind::Delay, "delay"},
    {FaultKind::Stall, "stall"},
    {FaultKind::Close, "close"},
    {FaultKind::Http500, "http500"},
    {FaultKind::Truncate, "truncate"},
    {FaultKind::Status, "status"},
    {FaultKind::WrongNumber, "wrongNumber"},
    {FaultKind::Duplicate, "duplicate"},
}};

// A delay longer than this is a typo, not a test.
constexpr int64_t kMaxFaultMs = 10 * 60 * 1000;
// Bodies inside `when` are compared this deep at most.
constexpr int kMaxMatchDepth = 32;

// Declared early because Reader::readStep calls it ahead of its definition.
bool faultNeedsReply(FaultKind kind);

class Reader : public detail::FirstFault {
public:
    // Fills OUT from either spelling of a fault. Members that are absent leave the defaults of
    // Fault in place, so a status fault without a code still has one to send.
    bool readFault(const Value& in, const std::string& where, Fault& out)
    {
        Value spec = in;
        // The short form "close" is rewritten as {"kind": "close"}, so one path below reads both.
        if (in.isString()) {
            spec = Value::object();
            spec.set("kind", in);
        }
        if (!spec.isObject())
            return fail(where, "a fault is a kind name or an object with \"kind\"");
        const auto kind = faultKindFromName(spec["kind"].toString());
        if (!kind)
            return fail(where, "unknown kind \"" + spec["kind"].toString() + "\"");
        out.kind = *kind;
        if (spec.has("ms")) {
            const double ms = spec["ms"].toNumber();
            // The finite test must come along with the range: NaN compares false with both bounds,
            // would slip through them, and has no defined conversion to an integer.
            if (!std::isfinite(ms) || ms < 0 || ms > double(kMaxFaultMs))
                return fail(
                    where + ".ms", "a number of milliseconds from 0 to " + std::to_string(kMaxFaultMs));
            // The fraction is cut off, so 250.9 becomes 250 and 0.5 becomes 0, which the next
            // check refuses for a delay.
            out.ms = int64_t(ms);
        }
        // Only a delay has to have a time; for a stall, 0 has a meaning of its own.
        if (out.kind == FaultKind::Delay && out.ms == 0)
            return fail(where, "a delay needs \"ms\"");
        if (spec.has("code"))
            out.code = spec["code"].toString();
        if (spec.has("description"))
            out.description = spec["description"].toString();
        return true;
    }

    // Account-service steps reply with text and play only the faults of a
    // whole HTTP exchange.
    bool textReplies = false;

    // Reads one answer in three stages: which members are present, what each may hold, and whether
    // the fault can stand without a reply. The last stage has to wait for readFault, since it
    // depends on the kind found there.
    bool readStep(const Value& in, const std::string& where, Step& out)
    {
        if (!in.isObject())
            return fail(where, "a step is an object with \"reply\" or \"handler\"");
        const bool hasReply = in.has("reply");
        const bool hasHandler = in.has("handler");
        const bool hasFault = in.has("fault");
        if (hasReply && hasHandler)
            return fail(where, "give one of \"reply\" and \"handler\", not both");
        // A fault alone passes for now; whether its kind can do without a reply is settled at the
        // end.
        if (!hasReply && !hasHandler && !hasFault)
            return fail(where, "give \"reply\", \"handler\" or a \"fault\" that needs no reply");
        if (hasReply && textReplies) {
            if (!in["reply"].isString())
                return fail(
                    where + ".reply", "an account-service reply is a text (\"ok:1:guest:name:pass\")");
            out.reply = in["reply"];
        } else if (hasReply) {
            if (!in["reply"].isObject())
                return fail(where + ".reply", "a reply is an object (with \"result\" and \"body\")");
            out.reply = in["reply"];
        }
        if (hasHandler && textReplies)
            return fail(where + ".handler", "the account service has no handlers");
        if (hasHandler) {
            if (!in["handler"].isString() || in["handler"].asString().empty())
                return fail(where + ".handler", "a handler is named by a text");
            out.handler = in["handler"].asString();
            out.params = in["params"];
        }
        if (hasFault && !readFault(in["fault"], where + ".fault", out.fault))
            return false;
        // An account-service answer is text over HTTP, without a packet to halve, renumber or send
        // twice, so the kinds that work on packets are refused here.
        if (textReplies && out.fault.any() && out.fault.kind != FaultKind::Delay
            && out.fault.kind != FaultKind::Stall && out.fault.kind != FaultKind::Close
            && out.fault.kind != FaultKind::Http500)
            return fail(where + ".fault", "the account service plays delay, stall, close and http500 only");
        // {"fault": "truncate"} fails here because there is nothing to cut, while {"fault":
        // "close"} passes. A delay needs a reply too, in account rules as well, as it only
        // postpones one.
        if (!hasReply && !hasHandler && faultNeedsReply(out.fault.kind))
            return fail(where,
                "a " + std::string(faultKindName(out.fault.kind))
                    + " fault needs a \"reply\" or \"handler\"");
        return true;
    }

    // Accepts a rule with a `sequence` or a rule that is itself its single step, with `when` and
    // `reply` side by side. Either way a successful read leaves at least one step, which
    // ScenarioPlayer relies on when it picks the last one.
    bool readRule(const Value& in, const std::string& where, Rule& out)
    {
        if (!in.isObject())
            return fail(where, "a rule is an object");
        if (in.has("when")) {
            if (!in["when"].isObject())
                return fail(where + ".when", "an object of body fields");
            out.when = in["when"];
        }
        // With a sequence present the steps come from the list alone; a reply or fault written
        // beside it is not read.
        if (in.has("sequence")) {
            const Value& sequence = in["sequence"];
            if (!sequence.isArray() || sequence.length() == 0)
                return fail(where + ".sequence", "a non-empty list of steps");
            for (size_t i = 0; i < sequence.length(); ++i) {
                Step step;
                if (!readStep(sequence[i], where + ".sequence[" + std::to_string(i) + "]", step))
                    return false;
                out.steps.push_back(std::move(step));
            }
            return true;
        }
        Step step;
        if (!readStep(in, where, step))
            return false;
        out.steps.push_back(std::move(step));
        return true;
    }

    // A single object stands for a list of one rule. Its messages then carry no index: requests.15
    // for the lone rule, requests.15[1] for the second of a list. OUT is appended to, not
    // replaced.
    bool readRules(const Value& in, const std::string& where, std::vector<Rule>& out)
    {
        if (in.isArray()) {
            if (in.length() == 0)
                return fail(where, "an empty list of rules");
            for (size_t i = 0; i < in.length(); ++i) {
                Rule rule;
                if (!readRule(in[i], where + "[" + std::to_string(i) + "]", rule))
                    return false;
                out.push_back(std::move(rule));
            }
            return true;
        }
        Rule rule;
        if (!readRule(in, where, rule))
            return false;
        out.push_back(std::move(rule));
        return true;
    }

    // Accepts a number or its text, since the keys of `requests` are always text while the entries
    // of `expect` may be either. The result must be a whole number that fits 32 bits: 4294967295
    // passes, 4294967296 and 15.5 do not.
    static std::optional<uint32_t> processCode(const Value& v)
    {
        const double code = v.isString() ? platform::stringToNumber(v.asString()) : v.toNumber();
        // Text such as "abc" ends here as well, as it does not give a finite number. The range has
        // to hold before the cast below, which is undefined for a value that does not fit.
        if (!std::isfinite(code) || code < 0 || code > 4294967295.0 || code != std::floor(code))
            return std::nullopt;
        // An empty text is no code, whatever number it converts to.
        if (v.isString() && v.asString().empty())
            return std::nullopt;
        return uint32_t(code);
    }
};

// These faults change how a reply travels, so there must be one.
bool faultNeedsReply(FaultKind kind)
{
    return kind == FaultKind::Delay || kind == FaultKind::Truncate || kind == FaultKind::WrongNumber
        || kind == FaultKind::Duplicate;
}

// Walks the members of WHEN only, so extra members of BODY do not matter and an empty WHEN matches
// anything. It goes down a level only where both sides hold an object: {"page": {"index": 2}}
// matches a page that also has a size, but not a page that is the number 2.
bool matches(const Value& when, const Value& body, int depth)
{
    // Ends the recursion for values nested too deep or holding themselves; the outcome is then no
    // match. The outermost object is depth 0, so depth 32 is still compared and depth 33 is not.
    if (depth > kMaxMatchDepth)
        return false;
    for (const auto& [key, wanted] : when.members()) {
        const Value& got = body[key];
        if (wanted.isObject()) {
            // An object wanted where the body has a plain value is a mismatch, not a loose
            // comparison.
            if (!got.isObject() || !matches(wanted, got, depth + 1))
                return false;
        } else if (!wanted.looseEquals(got)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string_view faultKindName(FaultKind kind) noexcept
{
    for (const auto& [k, name] : kFaultNames)
        if (k == kind)
            return name;
    return "none";
}

// The comparison is exact, so "close" is found and "Close" is an unknown kind.
std::optional<FaultKind> faultKindFromName(std::string_view name) noexcept
{
    for (const auto& [kind, text] : kFaultNames)
        if (text == name)
            return kind;
    return std::nullopt;
}

bool bodyMatches(const Value& when, const Value& body)
{
    return matches(when, body, 0);
}

Parsed<Scenario> Scenario::fromValue(const Value& document)
{
    Reader reader;
    Scenario scenario;
    if (!document.isObject())
        return Parsed<Scenario>::failure("a scenario is a JSON object");
    // A missing name must not keep the text that toString() gives for undefined, hence the check
    // after it.
    scenario.name = document["name"].toString();
    if (document["name"].isUndefined())
        scenario.name.clear();
    // When the member is absent, gatewayPath keeps its default from the struct.
    if (document.has("gateway")) {
        const std::string path = document["gateway"].toString();
        if (path.empty() || path[0] != '/')
            return Parsed<Scenario>::failure("gateway: a path starting with \"/\"");
        scenario.gatewayPath = path;
    }
    const Value& requests = document["requests"];
    if (!requests.isUndefined() && !requests.isObject())
        return Parsed<Scenario>::failure("requests: an object keyed by process code");
    for (const auto& [key, rules] : requests.members()) {
        const auto code = Reader::processCode(Value(key));
        if (!code)
            return Parsed<Scenario>::failure("requests." + key + ": not a process code");
        // readRules appends, so two keys that read as the same number share one list, in the order
        // of the members.
        if (!reader.readRules(rules, "requests." + key, scenario.requests[*code]))
            return Parsed<Scenario>::failure(reader.error());
    }
    const Value& account = document["account"];
    if (!account.isUndefined() && !account.isObject())
        return Parsed<Scenario>::failure("account: an object keyed by operation (\"client.quickreg.php\")");
    // From here to the reset below, replies must be text and handlers are refused.
    reader.textReplies = true;
    for (const auto& [operation, rules] : account.members()) {
        if (!operation.starts_with("client.") || !operation.ends_with(".php"))
            return Parsed<Scenario>::failure(
                "account." + operation + ": not an operation (\"client.NAME.php\")");
        if (!reader.readRules(rules, "account." + operation, scenario.account[operation]))
            return Parsed<Scenario>::failure(reader.error());
    }
    // The default rule answers gateway requests, so it has to be read with object replies and
    // handlers allowed again.
    reader.textReplies = false;
    if (document.has("default")) {
        Rule rule;
        if (!reader.readRule(document["default"], "default", rule))
            return Parsed<Scenario>::failure(reader.error());
        scenario.fallback = std::move(rule);
    }
    if (document.has("expect")) {
        const Value& expect = document["expect"];
        if (!expect.isArray())
            return Parsed<Scenario>::failure("expect: a list of process codes");
        // The order of the list is kept, as the player checks requests against it one by one. A
        // code may appear more than once.
        for (size_t i = 0; i < expect.length(); ++i) {
            const auto code = Reader::processCode(expect[i]);
            if (!code)
                return Parsed<Scenario>::failure("expect[" + std::to_string(i) + "]: not a process code");
            scenario.expect.push_back(*code);
        }
    }
    if (document.has("accounts")) {
        const Value& accounts = document["accounts"];
        if (!accounts.isArray())
            return Parsed<Scenario>::failure("accounts: a list of accounts");
        for (size_t i = 0; i < accounts.length(); ++i) {
            const Value& account = accounts[i];
            if (!account.isObject()
                || (account["username"].toString().empty() && account["openid"].toString().empty())
                || (!account["username"].isString() && !account["openid"].isString()))
                return Parsed<Scenario>::failure(
                    "accounts[" + std::to_string(i) + "]: an object with a \"username\" or an \"openid\"");
        }
        scenario.accounts = accounts;
    }
    return scenario;
}

// A syntax error passes through unchanged, with the line and column the parser put in it.
Parsed<Scenario> Scenario::fromJson(std::string_view text)
{
    Parsed<Value> document = platform::parseJson(text);
    if (!document)
        return Parsed<Scenario>::failure(document.error());
    return fromValue(*document);
}

// Puts the file's path in front of any message, so a fault in a scenario reads as path, place and
// reason.
Parsed<Scenario> Scenario::fromFile(const std::filesystem::path& file)
{
    // Binary mode hands the parser the bytes as they are stored, without line-end translation on
    // Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Parsed<Scenario>::failure(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    Parsed<Scenario> scenario = fromJson(text.str());
    if (!scenario)
        return Parsed<Scenario>::failure(file.string() + ": " + scenario.error());
    return scenario;
}

} // namespace devserver
