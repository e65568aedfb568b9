// The account module's requests, one function each: build the envelope,
// send it through the gateway it is handed, read the reply once into what
// the caller needs. The sign-in replies are stored as the sign-in record
// here; what a screen does next is its caller's.
//
//   requestLoginIn(m_context.gateway, {name, password, GameConfig::versionTeam},
//       callbacks().wrap([this](LoginInResult result) { ... }));
#pragma once

#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <functional>
#include <optional>
#include <string>

namespace account {

// 1050: the web sign-in with the platform's open id and session key.
enum class ZellLoginResult {
    NoClub = 1, // go to the club-creation wizard
    ClubExists = 2, // go to the tutorial door
    Refused, // any other code
    Incomplete, // a 1 or 2 without the identity the client needs
};
void requestZellLogin(shell::Gateway& gateway, const std::string& openid, const std::string& sessionKey,
    std::function<void(ZellLoginResult)> onReply);

// 1044: whether the login award can be claimed today.
void requestLoginAward(shell::Gateway& gateway, std::function<void(bool canClaim)> onReply);

// 15: own-account sign-in. The password goes into the envelope and nowhere else.
enum class LoginInResult {
    ClubExists = 1,
    NoClub = 2,
    Refused, // no such user or a wrong password
    Incomplete, // a 1 or 2 without the identity the client needs
};
struct LoginIn {
    std::string username;
    std::string password;
    int version = 0; // the protocol version (GameConfig versionTeam)
};
void requestLoginIn(
    shell::Gateway& gateway, const LoginIn& login, std::function<void(LoginInResult)> onReply);

// 255: own-account registration, one in flight for CONTROL (the register button).
enum class RegisterResult {
    Registered = 1,
    NameTaken = 2,
    NameNotAcceptable = 3,
    Refused, // any other code
    Incomplete, // a 1 without the identity the client needs
};
struct Registration {
    std::string username;
    std::string password;
    std::string repassword;
};
bool requestRegister(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const Registration& registration, std::function<void(RegisterResult)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

// 1025: creates the club, one in flight for CONTROL (the wizard's last button).
enum class CreatTeamResult {
    Created = 1,
    NameTaken = 2,
    IllegalCharacters = 3,
    Refused, // any other code
    Incomplete, // a 1 without the identity the client needs
};
struct ClubChoice {
    std::string teamname;
    std::string badge;
    std::string jersey;
    int playerstar = 0;
    std::optional<std::string> serverId; // the launch parameter; sent as null without one
};
bool requestCreatTeam(shell::SpendGuard& spend, shell::SpendGuard::Control control, const ClubChoice& choice,
    std::function<void(CreatTeamResult)> onReply, shell::SpendGuard::OnBusy onBusy = nullptr);

} // namespace account
