// The named handlers a scenario step may use for what data cannot say:
// replies that depend on what earlier requests did (an account registered,
// a club created). They share one small world of accounts and clubs.
//
//   "255": {"handler": "registerAccount"}
//   "15":  {"handler": "signIn"}
//
// Handlers run under the server's lock, one at a time.
#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace devserver {

// One account of the stand-in world. A club exists once teamId is not 0.
struct Account {
    std::string username;
    std::string password;
    std::string openid;
    std::string uuid;
    int32_t teamId = 0;
    std::string clubName;
    std::string badge;
    std::string jersey;
    int32_t star = 0;
};

class World {
public:
    Account* byName(std::string_view username);
    Account* byOpenId(std::string_view openid);
    Account* byUuid(std::string_view uuid);
    bool clubNameTaken(std::string_view name) const;
    Account& add(Account account);
    // The next club number: 10001, 10002, ...
    int32_t nextTeamId() { return m_nextTeamId++; }

private:
    std::map<std::string, Account> m_byUuid;
    int m_nextUuid = 1;
    int32_t m_nextTeamId = 10001;
};

struct HandlerCall {
    const platform::Value& envelope;
    const platform::Value& body;
    // The step's "params", undefined when it gives none.
    const platform::Value& params;
    World& world;
};

// Returns the whole reply object.
using Handler = std::function<platform::Value(HandlerCall&)>;

// The handler of that name, or nullptr.
const Handler* findHandler(std::string_view name);

// Adds the scenario's starting accounts (see Scenario::accounts).
void seedWorld(World& world, const platform::Value& accounts);

// The sign-in record an account's replies carry at their top level.
platform::Value signInRecord(const Account& account);

} // namespace devserver
