// What the host posts on "AneDis" for the channel SDK's news: a status
// record of three texts, `name`, `code` and `level` (the SDK's fields
// joined by ":"). A signed-in login is not posted: the host first confirms
// it with the game server (4005) and posts that answer under the login
// code. A failed or cancelled login goes under the login code too, with
// the SDK's code first, and a payment's outcome under the same code with
// the fields the recharge screen reads ("1" paid, "2" failed with the
// channel's words in field 3, "-500" cancelled), so both reach a hearer.
//
//   const ChannelReport report = reportOf(event.callbackType(), event.code(), event.message());
//   if (report.confirmLogin) requestChannelSession(...); else post(report.status);
#pragma once

#include "platform/core/Value.h"

#include <string>
#include <string_view>

namespace channel {

inline constexpr std::string_view kLoginCode = "EVENT_TYPE_JexaGameSDKCallback_Login";
inline constexpr std::string_view kLoginCallback = "Login";
inline constexpr std::string_view kPayCallback = "Pay";

struct ChannelReport {
    bool confirmLogin = false; // a signed-in login: ask the game server first
    platform::Value status; // else what to post
};

platform::Value statusRecord(std::string_view name, std::string_view code, std::string_view level);

ChannelReport reportOf(std::string_view callbackType, const platform::Value& code, std::string_view message);

// The status of a login the game server confirmed (FIELDS its 4005 body),
// or of one it did not (FIELDS empty).
platform::Value loginStatus(const std::string& fields);

} // namespace channel
