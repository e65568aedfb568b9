// The account module's requests, one function each: build the envelope,
// send it through the gateway, handle `result`. The sign-in replies are
// stored as the sign-in record here; what a screen does next is its caller's.
#pragma once

#include "platform/core/Value.h"

#include <functional>
#include <string>

namespace account {

using ResultHandler = std::function<void(int result)>;

// 1050: the web sign-in with the platform's open id and session key.
void requestZellLogin(ResultHandler onReply);
// 1044: the login-award state; opens the login award when it can be claimed.
void requestLoginAward();
// 15: own-account sign-in. PASSWORD goes into the envelope and nowhere else.
void requestLoginIn(const std::string& username, const std::string& password, ResultHandler onReply);
// 255: own-account registration.
void requestRegister(const std::string& username, const std::string& password, const std::string& repassword,
    ResultHandler onReply);

struct ClubChoice {
    std::string teamname;
    std::string badge;
    std::string jersey;
    int playerstar = 0;
};
// 1025: creates the club.
void requestCreatTeam(const ClubChoice& choice, ResultHandler onReply);

} // namespace account
