/*
 * Sends both calls through the gateway and reduces each reply to one callback. A session comes
 * back Confirmed, with its text kept as a Secret, when the result is 1 and the body passes
 * holdsAccount; any other reply leaves the Refused default and empty fields.
 */
#include "modules/channel/requests.h"

#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"

#include <algorithm>

namespace channel {

using platform::Value;

namespace {

constexpr const char* kArea = "channel";
constexpr size_t kMostBody = 4096;

// "account id:field:token", the id and the token not empty.
bool holdsAccount(const std::string& text)
{
    // With at least two colons certain, the first two finds below cannot fail.
    if (text.size() > kMostBody || std::count(text.begin(), text.end(), ':') < 2)
        return false;
    const size_t first = text.find(':');
    const size_t second = text.find(':', first + 1);
    const size_t third = text.find(':', second + 1);
    // A third colon ends the token: "7:x:abc:z" gives "abc". The middle field may be empty, so
    // "7::abc" passes.
    const std::string token
        = text.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
    return first > 0 && !token.empty();
}

} // namespace

// Reply: { result: int (1 confirmed), body: text "account id:field:token" }
void requestChannelSession(
    shell::Gateway& gateway, const std::string& sid, std::function<void(ChannelSession)> onReply)
{
    Value body = Value::object();
    body.set("sid", sid);
    gateway.call(
        shell::DastroObject(kChannelSession, body), [onReply = std::move(onReply)](const Value& raw) {
            const shell::Reply reply = shell::Reply::from(raw);
            ChannelSession session;
            session.code = reply.result;
            const std::string text = reply.body.isString() ? reply.body.asString() : std::string();
            if (reply.result == 1 && holdsAccount(text)) {
                session.result = ChannelSessionResult::Confirmed;
                session.fields = platform::Secret(text);
            } else {
                platform::log::info(kArea, "the channel session was not confirmed: result ", reply.result);
            }
            onReply(std::move(session));
        });
}

// Reply: not read; its arrival is all that counts.
void requestSignOut(shell::Gateway& gateway, std::function<void()> onEnded)
{
    auto ended = std::make_shared<std::function<void()>>(std::move(onEnded));
    auto once = [ended] {
        // The reply and the last argument share this one function. Emptying it before the call
        // means a second arrival, even from inside the call, does nothing; an empty onEnded is
        // skipped too.
        if (auto call = std::exchange(*ended, nullptr))
            call();
    };
    gateway.call(
        shell::DastroObject(kSignOut), [once](const Value&) { once(); }, nullptr, once);
}

} // namespace channel
