/*
 * Turns the channel SDK's callbacks and the game server's login answer into the status records the
 * host posts. reportOf picks by callback type: a login with code 0 yields no record but a request
 * to confirm it, and loginStatus builds the record once that answer is in. Both go through
 * statusRecord, and each level closes its first field with ":", so a reader that splits it finds
 * the code in field 0.
 */
#include "modules/channel/ChannelReport.h"

#include "platform/device/ChannelSdk.h"

namespace channel {

using platform::Value;

namespace {

// A login the game server did not confirm: the entry flow reads any field
// 0 but "0" as a failed login.
constexpr std::string_view kUnconfirmed = "-1";

// A missing code becomes empty text, so a login without one reports ":" and is not taken for "0".
std::string codeText(const Value& code)
{
    return code.isNullish() ? std::string() : code.toString();
}

// The channel's words go into one field; a ":" of theirs would split it.
std::string asField(std::string_view text)
{
    std::string field(text);
    for (char& c : field)
        if (c == ':')
            c = ' ';
    return field;
}

} // namespace

Value statusRecord(std::string_view name, std::string_view code, std::string_view level)
{
    Value status = Value::object();
    status.set("name", std::string(name));
    status.set("code", std::string(code));
    status.set("level", std::string(level));
    return status;
}

ChannelReport reportOf(std::string_view callbackType, const Value& code, std::string_view message)
{
    ChannelReport report;
    const std::string outcome = codeText(code);
    if (callbackType == kLoginCallback) {
        if (outcome == "0") {
            report.confirmLogin = true;
            return report;
        }
        report.status = statusRecord(kLoginCode, kLoginCode, outcome + ":");
        return report;
    }
    if (callbackType == kPayCallback) {
        // The failure words must land in field 3: "2:::a b" splits into "2", "", "" and "a b".
        const std::string level = outcome == "2" ? outcome + ":::" + asField(message) : outcome + ":";
        report.status = statusRecord(kLoginCode, kLoginCode, level);
        return report;
    }
    const std::string name
        = std::string(platform::ChannelSdkEvent::CALLBACK) + "_" + std::string(callbackType);
    report.status = statusRecord(name, callbackType, outcome + ":");
    return report;
}

Value loginStatus(const std::string& fields)
{
    if (fields.empty())
        return statusRecord(kLoginCode, kLoginCode, std::string(kUnconfirmed) + ":");
    return statusRecord(kLoginCode, kLoginCode, "0:" + fields);
}

} // namespace channel
