// A channel build's login result as its host reports it on "AneDis": a
// status record whose `code` names the channel and whose `level` holds
// ":"-separated fields. Read into whether the login succeeded, with the
// channel's account id and token, and what a failure shows.
#pragma once

#include "platform/core/Secret.h"
#include "platform/core/Value.h"

#include <optional>
#include <string>

namespace phone {

struct ChannelLogin {
    int terrace = 0; // the channel whose login this is
    std::string backinfo; // its platform text at the account service
    bool success = false;
    std::string uid; // the channel's account id
    std::optional<platform::Secret> token; // kept where the channel gives one
    std::string failureText; // what a failed login shows
};

// None for a code of no channel this flow knows. A success without the
// account id, or without the token on a channel that gives one, is a failure.
std::optional<ChannelLogin> readChannelStatus(const platform::Value& status);

// Whether the channel's 2004 body carries the token (Brovi, Pelago, Quon).
bool sendsToken(int terrace);

} // namespace phone
