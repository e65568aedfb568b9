// The channel host's requests to the game server: 4005, which trades the
// channel's session id for the channel account (its id and token), and
// 2003, the sign-out sent on the way out of the application.
//
//   requestChannelSession(m_context.gateway, sid, callbacks().wrap([this](ChannelSession session) { ... }));
#pragma once

#include "platform/core/Secret.h"
#include "shell/gateway/Gateway.h"

#include <cstdint>
#include <functional>
#include <string>

namespace channel {

inline constexpr uint32_t kChannelSession = 4005;
inline constexpr uint32_t kSignOut = 2003;

enum class ChannelSessionResult {
    Confirmed, // result 1 with the account id, a field and the token
    Refused, // any other result, or a body that lacks them
};

struct ChannelSession {
    ChannelSessionResult result = ChannelSessionResult::Refused;
    int code = 0; // the reply's result
    // The body as the entry flow reads it: "account id:field:token".
    platform::Secret fields;
};

void requestChannelSession(
    shell::Gateway& gateway, const std::string& sid, std::function<void(ChannelSession)> onReply);

// ON_ENDED runs once the call has ended, whatever its answer.
void requestSignOut(shell::Gateway& gateway, std::function<void()> onEnded);

} // namespace channel
