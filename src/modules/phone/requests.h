// The phone entry's request to the game server: 2004, the sign-in with a
// publisher account on the chosen server. The whole reply is the sign-in
// record; what a screen does next is its caller's.
//
//   requestPublisherSignIn(m_context.gateway, PublisherSignIn::account(name, password),
//       callbacks().wrap([this](PublisherSignInResult result) { ... }));
#pragma once

#include "platform/core/Secret.h"
#include "shell/gateway/Gateway.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace phone {

inline constexpr uint32_t kPublisherSignIn = 2004;

enum class PublisherSignInResult {
    ClubExists = 1, // to the tutorial door
    NoClub = 2, // to the club-creation wizard
    Refused = 3, // "用户不存在或密码错误"
    Illegal = 4, // "用户输入不合法"
    ServerFault = 5, // "服务端异常"
    Other, // any other result: nothing more
    Incomplete, // a 1 or 2 without the identity the client needs
};

// The body by road: a guest ("1") or an account ("2") sends `ip`; a
// channel sign-in ("2") sends `spid`, `uid` and, on some channels, `token`.
struct PublisherSignIn {
    std::string username;
    platform::Secret password;
    std::string kuaike; // "1" guest, "2" account or channel
    bool withIp = true;
    std::optional<std::string> spid;
    std::optional<std::string> uid;
    std::optional<platform::Secret> token;

    static PublisherSignIn guest(std::string username, platform::Secret password);
    static PublisherSignIn account(std::string username, platform::Secret password);
    static PublisherSignIn channel(std::string username, platform::Secret password, int terrace,
        std::string uid, std::optional<platform::Secret> token);
};

// Stores the whole reply as the sign-in record and sets the account kind,
// whatever the result. ON_LOST runs instead for a call that failed at the
// remote end or got no answer (the gateway tells the player).
void requestPublisherSignIn(shell::Gateway& gateway, const PublisherSignIn& signIn,
    std::function<void(PublisherSignInResult)> onReply, std::function<void()> onLost = nullptr);

// The message box text of a refusal; empty for the results that show none.
std::string signInRefusalText(PublisherSignInResult result);

inline constexpr uint32_t kBindGuest = 2007;

enum class BindResult {
    Bound = 1, // "绑定成功", then sign in again
    Refused = 2, // by errcode (bindRefusalText)
    Other, // any other result: nothing
};

// 2007: the signed-in guest's game account bound to a publisher account
// (a registration just made sends its name and an empty password).
void requestBindGuest(shell::Gateway& gateway, const std::string& username, const platform::Secret& password,
    std::function<void(BindResult, int errcode)> onReply);

// What a refused binding says by its errcode; empty for a code with no text.
std::string bindRefusalText(int errcode);

} // namespace phone
