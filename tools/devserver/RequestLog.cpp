/*
 * Keeps the received requests in memory and, when a file is open, writes each as a JSON line with
 * its secrets masked. Server threads add records while a test reads or waits, so one mutex guards
 * the records and the file. open() comes before the first add(), because add() writes only to a
 * file that is already open. Readers get copies, and waitFor() sleeps until an add() wakes it to
 * look again.
 */
#include "devserver/RequestLog.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <string_view>

namespace devserver {

using platform::Value;
using Json = nlohmann::ordered_json;

namespace {

// Bounds the recursion of toJson. The outermost value has depth 0, so one at depth 64 is still
// written and one at 65 becomes null.
constexpr int kMaxDepth = 64;
// A member holds a secret when its name, in any case and without "_" or
// "-", is one of the usual names of a password or session key: "password",
// "rePassword", "new_password", "passwd", "pwd", "sessionKey", "SESSION_KEY".
bool isSecret(std::string_view key)
{
    std::string name;
    for (char c : key) {
        if (c != '_' && c != '-')
            name += char(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string_view plain = name;
    // "new_password" has become "newpassword" by now, and the suffix test catches it along with
    // "repassword".
    return plain.ends_with("password") || plain.ends_with("passwd") || plain == "pwd"
        || plain == "sessionkey";
}

Json toJson(const Value& value, bool mask, int depth)
{
    if (depth > kMaxDepth)
        return nullptr;
    switch (value.type()) {
    case Value::Type::Undefined:
    case Value::Type::Null:
        return nullptr;
    case Value::Type::Boolean:
        return value.asBoolean();
    case Value::Type::Number:
    case Value::Type::Date: {
        const double n = value.asNumber();
        // JSON has no way to write NaN or infinity.
        if (!std::isfinite(n))
            return nullptr;
        // Whole numbers are written as integers, so 5.0 reads 5 and not 5.0. Below 2^53 a double
        // holds every integer exactly, and the cast cannot overflow.
        if (n == std::floor(n) && std::fabs(n) < 9007199254740992.0)
            return static_cast<int64_t>(n);
        return n;
    }
    case Value::Type::String:
        return value.asString();
    case Value::Type::Xml:
        return value.xmlText();
    case Value::Type::Array: {
        Json out = Json::array();
        for (const Value& element : value.elements())
            out.push_back(toJson(element, mask, depth + 1));
        return out;
    }
    case Value::Type::Object: {
        Json out = Json::object();
        // A secret member is replaced whole, whatever its type. One that is null or undefined
        // stays null, so the log still shows that no secret was given.
        for (const auto& [key, member] : value.members())
            out[key] = mask && isSecret(key) && !member.isNullish() ? Json("***")
                                                                    : toJson(member, mask, depth + 1);
        return out;
    }
    }
    return nullptr;
}

} // namespace

std::string valueToJson(const Value& value, bool maskSecrets)
{
    // Invalid UTF-8 cannot reach here from the AMF reader, but a handler's text might.
    return toJson(value, maskSecrets, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string RecordedRequest::toJsonLine() const
{
    Json line = Json::object();
    line["seq"] = seq;
    line["time"] = timeMs;
    line["method"] = method;
    line["path"] = path;
    // The call's fields go in as a group, since they mean something only for a decoded gateway
    // call. The fields further down are likewise left out when unset, with 0 standing for no
    // status.
    if (processCode) {
        line["processCode"] = *processCode;
        line["target"] = target;
        line["response"] = responseUri;
        line["envelope"] = toJson(envelope, true, 0);
    }
    if (form.isObject())
        line["form"] = toJson(form, true, 0);
    if (status != 0)
        line["status"] = status;
    if (!unexpected.empty())
        line["unexpected"] = unexpected;
    if (!problem.empty())
        line["problem"] = problem;
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

RequestLog::RequestLog(std::filesystem::path file)
    : m_path(std::move(file))
{
}

bool RequestLog::open(std::string& error)
{
    if (m_path.empty())
        return true;
    // Truncates, so the file holds the records of one run only.
    m_file.open(m_path, std::ios::out | std::ios::trunc);
    if (!m_file) {
        error = m_path.string() + ": cannot be written";
        return false;
    }
    return true;
}

void RequestLog::add(RecordedRequest request)
{
    {
        std::lock_guard lock(m_mutex);
        // Numbered under the lock, so seq runs 1, 2, 3 without gaps and the file's lines keep the
        // same order. Time counts on a steady clock from the log's construction, unaffected by
        // changes to the wall clock.
        request.seq = m_records.size() + 1;
        request.timeMs = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - m_start)
                             .count();
        // Written before the record is moved into the list, which would leave nothing to write.
        // The flush lets another reader see the line at once.
        if (m_file.is_open())
            m_file << request.toJsonLine() << '\n' << std::flush;
        m_records.push_back(std::move(request));
    }
    // Notifies after the lock is released, so a woken waiter can take the mutex straight away.
    m_added.notify_all();
}

std::vector<RecordedRequest> RequestLog::all() const
{
    std::lock_guard lock(m_mutex);
    return m_records;
}

std::vector<RecordedRequest> RequestLog::gatewayCalls() const
{
    std::lock_guard lock(m_mutex);
    std::vector<RecordedRequest> calls;
    for (const auto& record : m_records)
        if (record.processCode)
            calls.push_back(record);
    return calls;
}

bool RequestLog::waitFor(const std::function<bool(const std::vector<RecordedRequest>&)>& done,
    std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    // The condition is tested before the first sleep, so records already present count. It runs
    // with the mutex held: a DONE that calls all() or gatewayCalls() on this log would deadlock,
    // and should use the vector it is given.
    return m_added.wait_for(lock, limit, [&] { return done(m_records); });
}

} // namespace devserver
