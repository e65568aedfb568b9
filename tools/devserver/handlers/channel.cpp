// The channel build's requests: the channel session check (4005), which
// trades the session id the channel's SDK gave for the channel account
// ("account id:field:token"; the stand-in's channel names its players after
// their session ids), and the sign-out on leaving (2003).
#include "devserver/Handlers.h"

#include <algorithm>
#include <string>

namespace devserver::handlers::channel {

using platform::Value;

namespace {

constexpr size_t kMostSid = 64;

bool isSessionId(const std::string& sid)
{
    return !sid.empty() && sid.size() <= kMostSid && std::all_of(sid.begin(), sid.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_';
    });
}

// 4005 {sid}: result 1 with the account text; 2 for a session the channel does not know.
Value channelSession(HandlerCall& call)
{
    const std::string sid = call.body["sid"].isString() ? call.body["sid"].asString() : std::string();
    if (!isSessionId(sid))
        return reply(2, "");
    return reply(1, "jx_" + sid + ":jexa:tk_" + sid);
}

Value signOut(HandlerCall&)
{
    return reply(1);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("channelSession", channelSession);
    table.add("signOut", signOut);
}

} // namespace devserver::handlers::channel
