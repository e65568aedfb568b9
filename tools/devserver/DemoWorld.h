// The stand-in server's world: every account and club the handlers of all
// screen families share. Each family's handlers (handlers/<family>.cpp)
// read and change it; the server keeps it in a file between runs when asked
// (WorldFile). A fresh world holds the scenario's starting accounts.
//
//   DemoWorld world;
//   world.seed(scenario.accounts);          // demo01 / demo01 with its club
//   Account* demo = world.byName("demo01");
//   if (demo && demo->club)
//       demo->club->money += 500;
//
// Handlers run under the server's lock, one at a time.
#pragma once

#include "devserver/PasswordHash.h"

#include "platform/core/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// A club of the stand-in world. The families that serve its screens fill
// the collections: each element is an object in the shape the family's
// replies carry it (members named as on the wire), so a new family adds
// its data without changing this struct. They hold copies of what clients
// sent, never the sent values themselves.
struct Club {
    int32_t teamId = 0;
    std::string name;
    std::string badge;
    std::string jersey;
    // The first star player chosen in the creation wizard.
    int32_t star = 0;
    // The club summary's figures: a new club starts at level 1 with some
    // funds, gold (too little for the squad's first cap raise) and energy.
    int32_t level = 1;
    int64_t exp = 0;
    int64_t money = 20000;
    int64_t gold = 30;
    int64_t bindGold = 0;
    int32_t energy = 1000;
    int32_t vip = 0;
    // When the energy was last topped up (seconds since the epoch); 0 never.
    int64_t energyAt = 0;
    // The squad, one object per player.
    std::vector<platform::Value> players;
    // The warehouse, one object per kind of item held.
    std::vector<platform::Value> items;
    // The formation and who plays where; an object, or undefined before the first line-up.
    platform::Value lineup;
    // The team ids of befriended clubs.
    std::vector<int32_t> friends;
    // The mailbox, one object per letter, newest last.
    std::vector<platform::Value> mail;
    // The missions on offer: an array of objects in the mission list's shape
    // ({taskId, taskType, taskStatus, taskCurrentOverNum}), in order;
    // undefined until the club first asks for its missions.
    platform::Value missions;
    // The squad's club-wide figures (cap, raise cost, free pep talks and
    // treatments): an object, undefined until the club first asks for its squad.
    platform::Value squad;
    // The online reward: how many of the series were claimed, and when the
    // next one may be claimed (milliseconds since 1970; 0 before the club
    // first asks).
    int32_t onlineClaimed = 0;
    int64_t onlineReadyAt = 0;
};

// Puts COUNT of item BASE_ID into the club's warehouse: onto the kind it
// holds, or as a new kind.
void addItem(Club& club, int32_t baseId, int32_t count);

// An own account has a username and a password; a web account an open id.
struct Account {
    std::string uuid;
    std::string username;
    PasswordHash password;
    std::string openid;
    // None until the club-creation wizard has made it.
    std::optional<Club> club;
};

struct DemoWorld {
    // Keyed by uuid ("u0001", ...).
    std::map<std::string, Account> accounts;
    int32_t nextUuid = 1;
    int32_t nextTeamId = 10001;

    Account* byName(std::string_view username);
    Account* byOpenId(std::string_view openid);
    Account* byUuid(std::string_view uuid);
    bool clubNameTaken(std::string_view name) const;
    // Gives the account the next uuid and keeps it.
    Account& add(Account account);
    // The next club number: 10001, 10002, ...
    int32_t takeTeamId() { return nextTeamId++; }

    // Adds the scenario's starting accounts (see Scenario::accounts); their
    // passwords are kept hashed.
    void seed(const platform::Value& accounts);
};

} // namespace devserver
