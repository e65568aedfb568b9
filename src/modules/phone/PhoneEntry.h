// What the phone entry's four mediators share for the whole run: the
// account service, the device's stores, the chosen server and the download
// address, the entry's creation time (the stamp of its own posts), and the
// fetch of the server list. Owned by the entry facade.
#pragma once

#include "modules/phone/AccountPlatform.h"
#include "modules/phone/PhoneStores.h"
#include "modules/phone/ServerList.h"
#include "modules/phone/requests.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace phone {

// Message box texts of the entry flow, all titled "提示".
inline constexpr std::string_view kTitle = "提示";
inline constexpr std::string_view kNoServer = "服务器列表获取失败";
inline constexpr std::string_view kNoAnswer = "网络连接超时，请稍后重试";
inline constexpr std::string_view kLoginFailed = "登录失败";

struct PhoneEntry {
    explicit PhoneEntry(ui::ModuleContext& context);

    // Fetches "serverList.txt" afresh (never from a cache) and reads it.
    void fetchServerList(std::function<void(platform::Parsed<ServerList>)> done);
    // Whether the player sees the hidden servers too.
    static bool isTester();

    // The chosen server's gateway, or "" before a server is chosen.
    std::string chosenGateway() const { return chosen.isObject() ? serverGateway(chosen) : std::string(); }

    // Sends 2004; its time-out (when the gateway arms none) closes the
    // indicator and says so. ON_NO_REPLY runs instead of ON_REPLY when the
    // call ends without a reply (that time-out, or a lost call, which the
    // gateway reports itself).
    void signIn(const PublisherSignIn& body, std::function<void(PublisherSignInResult)> onReply,
        std::function<void()> onNoReply = nullptr);
    // The next screens after a sign-in reply of RESULT, the entry screens
    // taken off first; a refusal shows its box. True when the road goes on.
    bool handOff(PublisherSignInResult result);

    ui::ModuleContext& context;
    AccountPlatform account;
    PhoneStores stores;
    const int64_t createdAt;
    platform::Value chosen; // the chosen server entry; undefined before one
    std::string downloadUrl;
};

} // namespace phone
