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
    // The stadium's ten sites, slot 1 first, each {level, readyAt (milliseconds
    // since 1970), thieves: [user ids of this cycle's thefts]}; undefined
    // until the club's stadium is first asked for.
    platform::Value stadium;
    // The online reward: how many of the series were claimed, and when the
    // next one may be claimed (milliseconds since 1970; 0 before the club
    // first asks).
    int32_t onlineClaimed = 0;
    int64_t onlineReadyAt = 0;
    // The club's declaration, as the my-team screen last set it.
    std::string declaration;
    // The formations' and tactics' studies (handlers/formations.h): an
    // object, undefined until one of their screens first asks.
    platform::Value studies;
    // Prestige, which some shop offers cost.
    int64_t prestige = 1500;
    // The sponsors the club has signed, one object each ({sponsorId,
    // lastNumber, readyAt: milliseconds since 1970}).
    std::vector<platform::Value> sponsors;
    // What the club bought in the shop: item id (as text) to the count.
    platform::Value shopBought;
    // The reward screens' state (liveness, the seven-day road, the login
    // run, the membership gifts): an object, undefined until the club first
    // opens one of them.
    platform::Value rewards;
    // The signing market's offers and refreshes, the premium cards of the day
    // and the scouts' open reward cards: an object, undefined until the club
    // first asks for any of them.
    platform::Value recruitment;
    // The recharges (handlers/recharge.cpp): the gold recharged, the orders
    // handed to a channel and not yet credited, the first-charge gift and
    // the VIP gifts claimed; an object, undefined before the first recharge.
    platform::Value recharge;
    // The consignment market's side of the club (handlers/market.cpp): an
    // object, undefined until the club first opens the market.
    platform::Value market;
    // The daily league: {signedUp, signedAt (milliseconds since 1970), joined
    // (signed up once)}; undefined before the club first signs up.
    platform::Value league;
    // The friends family's state (when recommendations may next be drawn, the
    // invitation counts and the tiers claimed): an object, undefined until the
    // club first asks for recommendations or its invitations.
    platform::Value social;
    // The daily cup's state ({signedUp, day}): an object, undefined until
    // the club first opens the cup.
    platform::Value cup;
};

// Puts COUNT of item BASE_ID into the club's warehouse: onto the kind it
// holds, or as a new kind.
void addItem(Club& club, int32_t baseId, int32_t count);

// An own account has a username and a password; a web account an open id;
// a phone account the name of its publisher account.
struct Account {
    std::string uuid;
    std::string username;
    PasswordHash password;
    std::string openid;
    std::string publisher;
    // None until the club-creation wizard has made it.
    std::optional<Club> club;
};

// An account of the publisher's account service, with which the phone
// editions sign in: a registered name with its password, a device's guest
// account, or the account bound to a channel's account. Guests and bound
// accounts keep no password: the service derives it (AccountService).
struct PublisherAccount {
    std::string name;
    PasswordHash password; // registered accounts only
    std::string device; // a guest's device id (deviceudid)
    std::string channel; // a bound account's channel and channel account, "Jexa平台|88"
};

struct DemoWorld {
    // Keyed by uuid ("u0001", ...).
    std::map<std::string, Account> accounts;
    int32_t nextUuid = 1;
    int32_t nextTeamId = 10001;
    // The account service's accounts, keyed by name.
    std::map<std::string, PublisherAccount> publisher;
    // Lower-case hex; the derived passwords come from it. Made when first needed.
    std::string serviceKey;
    int32_t nextGuest = 1;

    Account* byName(std::string_view username);
    Account* byOpenId(std::string_view openid);
    Account* byUuid(std::string_view uuid);
    // The game account of a publisher account; none before its first sign-in.
    Account* byPublisher(std::string_view name);
    PublisherAccount* publisherByDevice(std::string_view device);
    PublisherAccount* publisherByChannel(std::string_view channel);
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
