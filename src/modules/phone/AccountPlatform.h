// The client side of the publisher's account service: form posts to the
// service's address (GameConfig::accountHost) + "client.<operation>.php",
// each with the four common fields, answered with ":"-joined text read by
// position. Every post has a time-out; an answer that never comes, cannot
// be read or fails in transfer is NoAnswer. Passwords come back as Secret
// and are never logged.
//
//   platform_.quickRegister(stamp, deviceudid, callbacks().wrap([this](QuickRegistration r) { ... }));
//
// A post's completion runs once, on the main thread, unless the service
// object is destroyed first.
#pragma once

#include "platform/core/MainLoop.h"
#include "platform/core/Secret.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {
class HttpLoader;
}

namespace phone {

// The most bytes and fields of an answer read; anything longer is no answer.
inline constexpr size_t kMaxAccountReplyBytes = 4096;
inline constexpr size_t kMaxAccountReplyFields = 16;
inline constexpr int64_t kAccountPostTimeoutMs = 15'000;

// An answer's fields, counted from 0; field 0 "ok" is success.
struct AccountReply {
    std::vector<std::string> fields;

    bool ok() const { return !fields.empty() && fields[0] == "ok"; }
    // The field, or "" past the end.
    const std::string& at(size_t index) const;
};

// None for an answer that is too long, has too many fields or is empty.
std::optional<AccountReply> readAccountReply(std::string_view text);

enum class Outcome {
    Done, // the answer says yes
    Other, // quick registration only: the device's account needs its password
    Failed, // the answer says no (`code`, field 1, when it gives one)
    NoAnswer, // no answer in time, a failed transfer, or an answer that cannot be read
};

struct AccountAnswer {
    Outcome outcome = Outcome::NoAnswer;
    std::string code; // on Failed
    std::string name; // the account name the answer carries, where it carries one
    platform::Secret password; // quick and channel registration: the account's password
};

// The code of the service's own fault ("系统异常，操作不成功").
inline constexpr std::string_view kServiceFault = "9999";

// What a failed quick or channel registration says, by its code.
std::string registrationFailureText(std::string_view code);
// What a failed name check says by its code; empty for a code with no text.
std::string nameCheckFailureText(std::string_view code);

using AccountDone = std::function<void(AccountAnswer)>;

class AccountPlatform {
public:
    AccountPlatform(platform::MainLoop& loop, platform::net::HttpLoader& loader);
    ~AccountPlatform();
    AccountPlatform(const AccountPlatform&) = delete;
    AccountPlatform& operator=(const AccountPlatform&) = delete;

    // Whole seconds since 1970, as the posts' `timestamp`.
    static int64_t now();

    // The pings: their answers are not read.
    void startPing(int64_t stamp, const std::optional<std::string>& deviceudid);
    void loadingPing(int64_t stamp);
    // Done: the device's guest account (name, password); Other: the
    // device's account, which needs its password (name).
    void quickRegister(int64_t stamp, const std::string& deviceudid, AccountDone done);
    // Done: the name is free.
    void checkName(int64_t stamp, const std::string& username, AccountDone done);
    // Done: registered (name: the registered name).
    void registerAccount(
        int64_t stamp, const std::string& username, const platform::Secret& password, AccountDone done);
    // Done: the bound publisher account (name, password).
    void registerChannel(
        int64_t stamp, const std::string& backinfo, const std::string& thirdaccount, AccountDone done);

    // How many posts are out (tests).
    size_t pending() const;

private:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Reading = std::function<AccountAnswer(const AccountReply&)>;
    struct Shared;

    void post(std::string_view operation, int64_t stamp, Fields fields, Reading read, AccountDone done);

    platform::MainLoop& m_loop;
    platform::net::HttpLoader& m_loader;
    std::shared_ptr<Shared> m_shared;
};

} // namespace phone
