#include "devserver/DemoWorld.h"

#include <algorithm>
#include <cstdio>

namespace devserver {

using platform::Value;

// An empty name has to be refused: accounts that sign in another way have an empty username and
// would match it.
Account* DemoWorld::byName(std::string_view username)
{
    if (username.empty())
        return nullptr;
    for (auto& [uuid, account] : accounts)
        if (account.username == username)
            return &account;
    return nullptr;
}

Account* DemoWorld::byOpenId(std::string_view openid)
{
    if (openid.empty())
        return nullptr;
    for (auto& [uuid, account] : accounts)
        if (account.openid == openid)
            return &account;
    return nullptr;
}

Account* DemoWorld::byUuid(std::string_view uuid)
{
    auto found = accounts.find(std::string(uuid));
    return found == accounts.end() ? nullptr : &found->second;
}

Account* DemoWorld::byPublisher(std::string_view name)
{
    if (name.empty())
        return nullptr;
    for (auto& [uuid, account] : accounts)
        if (account.publisher == name)
            return &account;
    return nullptr;
}

// Registered and bound accounts have an empty device, so an empty id must not reach the
// comparison.
PublisherAccount* DemoWorld::publisherByDevice(std::string_view device)
{
    if (device.empty())
        return nullptr;
    for (auto& [name, account] : publisher)
        if (account.device == device)
            return &account;
    return nullptr;
}

PublisherAccount* DemoWorld::publisherByChannel(std::string_view channel)
{
    if (channel.empty())
        return nullptr;
    for (auto& [name, account] : publisher)
        if (account.channel == channel)
            return &account;
    return nullptr;
}

// The comparison is exact, so names that differ in case are different names.
bool DemoWorld::clubNameTaken(std::string_view name) const
{
    for (const auto& [uuid, account] : accounts)
        if (account.club && account.club->name == name)
            return true;
    return false;
}

// Overwrites whatever uuid the account came with: number 1 gives "u0001". The reference stays good
// as the map grows, because its elements do not move.
Account& DemoWorld::add(Account account)
{
    char uuid[16];
    std::snprintf(uuid, sizeof uuid, "u%04d", int(nextUuid++));
    account.uuid = uuid;
    return accounts[account.uuid] = std::move(account);
}

void DemoWorld::seed(const Value& seeds)
{
    // Anything but a string, a missing member included, reads as empty.
    auto text = [](const Value& v) { return v.isString() ? v.asString() : std::string(); };
    for (const Value& seed : seeds.elements()) {
        Account account;
        account.username = text(seed["username"]);
        if (seed["password"].isString())
            account.password = PasswordHash::of(seed["password"].asString());
        account.openid = text(seed["openid"]);
        // Without a club name the account starts with no club, and no team id is used up.
        if (!text(seed["club"]).empty()) {
            Club club;
            club.teamId = takeTeamId();
            club.name = seed["club"].asString();
            club.badge = "teamLogo1.png";
            club.jersey = "jerseyLogo1.png";
            // A level that is absent leaves the default of 1; one of 0 or below is raised to 1.
            if (seed["level"].isNumber())
                club.level = std::max(1, seed["level"].toInt32());
            club.vip = std::max(0, seed["vip"].toInt32());
            // Without a number the club keeps its default funds; a negative amount becomes 0.
            if (seed["money"].isNumber())
                club.money = std::max<int64_t>(0, int64_t(seed["money"].asNumber()));
            account.club = std::move(club);
        }
        add(std::move(account));
    }
}

void addItem(Club& club, int32_t baseId, int32_t count)
{
    for (const platform::Value& held : club.items) {
        if (held["baseId"].toInt32() == baseId) {
            // Setting the member through a const reference changes the stored item, as a Value
            // refers to its object: 3 held and 2 added leave 5.
            held.set("itemNumber", held["itemNumber"].toInt32() + count);
            return;
        }
    }
    platform::Value item = platform::Value::object();
    item.set("baseId", baseId);
    // Team id and base id together are unique, since a club has one entry per kind: club 10001
    // with item 7 gives "item-10001-7".
    item.set("itemUUid", "item-" + std::to_string(club.teamId) + "-" + std::to_string(baseId));
    item.set("itemNumber", count);
    item.set("reachTime", "0");
    club.items.push_back(item);
}

} // namespace devserver
