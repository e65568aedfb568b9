/*
 * Turns a channel's status record into a ChannelLogin by looking its code up in a fixed table. The
 * table says how success is judged and which field holds the token; the fields are split by the
 * account service's own reader, so its limits on size and field count apply here as well.
 */
#include "modules/phone/ChannelStatus.h"

#include "modules/phone/AccountPlatform.h"

#include <string_view>

namespace phone {

namespace {

struct Channel {
    std::string_view code;
    int terrace;
    std::string_view backinfo;
    std::string_view successField; // field 0 as an integer equal to this, or the text itself for Jexa
    bool textCompare;
    int tokenField; // -1: none
};

constexpr Channel kChannels[] = {
    {"DsLoginFunction", 4, "Nimbra平台", "0", false, -1},
    {"EVENT_TYPE_JexaGameSDKCallback_Login", 9, "Jexa平台", "0", true, 3},
    {"BvLoginFunction", 5, "Brovi平台", "1", false, 4},
    {"YvInitFunction", 11, "Quon平台", "1", false, 2},
    {"HelvorLoginFunction", 7, "Pelago平台", "1", false, 3},
    {"OstremLoginFunction", 10, "Vantor平台", "1", false, -1},
};

int asInteger(const std::string& text)
{
    return platform::Value(text).toInt32();
}

} // namespace

std::optional<ChannelLogin> readChannelStatus(const platform::Value& status)
{
    if (!status.isObject())
        return std::nullopt;
    const std::string code = status["code"].isNullish() ? std::string() : status["code"].toString();
    const Channel* channel = nullptr;
    for (const Channel& known : kChannels)
        if (known.code == code)
            channel = &known;
    if (!channel)
        return std::nullopt;
    const std::string level = status["level"].isNullish() ? std::string() : status["level"].toString();
    // An unreadable or missing level becomes a reply with no fields; at(0) is then empty and the
    // login fails.
    const AccountReply fields = readAccountReply(level).value_or(AccountReply {});

    ChannelLogin login;
    login.terrace = channel->terrace;
    login.backinfo = std::string(channel->backinfo);
    const std::string& first = fields.at(0);
    // The empty test keeps a missing field from ever being compared as a number, which matters
    // where success is "0".
    login.success = channel->textCompare
        ? first == channel->successField
        : !first.empty() && asInteger(first) == asInteger(std::string(channel->successField));
    // Filled in before success is decided, so a successful login carries it too; check success
    // first.
    login.failureText = channel->terrace == 4 ? "登录失败" + std::to_string(asInteger(first)) : "登录失败";
    if (!login.success)
        return login;
    login.uid = fields.at(1);
    if (channel->tokenField >= 0) {
        const std::string& token = fields.at(size_t(channel->tokenField));
        if (!token.empty())
            login.token = platform::Secret(token);
    }
    // With the token at field 4, "1:u7:a:b:tok" succeeds, while "1:u7" is turned back into a
    // failure.
    if (login.uid.empty() || (channel->tokenField >= 0 && !login.token)) {
        login.success = false;
        login.failureText = "登录失败";
    }
    return login;
}

// Not derived from kChannels: terrace 9 has a token field there but is not listed here. A new
// channel needs an entry in both places if its token is to be sent.
bool sendsToken(int terrace)
{
    return terrace == 5 || terrace == 7 || terrace == 11;
}

} // namespace phone
