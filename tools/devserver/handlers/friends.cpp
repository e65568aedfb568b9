// The friends family's requests: the friend list beside the main screen
// (3060) and beside the stadium (3038, which marks the friends whose stadium
// has income to take), the search by club name (3061), adding friends
// (3062), the recommended clubs with their cool-down (3036), and the
// invitation state (3120) and claims (3121). A friendship goes both ways; a
// club keeps at most kMostFriends. Recommendations may be drawn once every
// kCoolDownMs; the invitations start at kInvited sent and kAccepted taken
// up, and a tier may be claimed once its `number` of successful invitations
// is reached, once.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace devserver::handlers::friends {

using platform::Value;

namespace {

// befriend checks this cap on both sides. A full list on the asking side refuses the request with
// code 3, while a full list on the other side only leaves out the reverse entry.
constexpr size_t kMostFriends = 50;
constexpr size_t kSearchRows = 10;
constexpr size_t kRecommended = 10;
// 600000 ms, kept as a double because it is added to a clock value stored as a number.
constexpr double kCoolDownMs = 10 * 60 * 1000;
constexpr int kInvited = 12;
constexpr int kAccepted = 6;
constexpr int kTiers = 5;

// The sender's account when it has a club, else nullptr.
Account* meOf(HandlerCall& call)
{
    // Handlers that get a non-null account from here use me->club without checking again, so the
    // club test has to stay in front.
    return call.club() ? call.caller() : nullptr;
}

Account* byTeam(DemoWorld& world, int32_t teamId)
{
    // A linear scan that returns a pointer into the world's own account, or nullptr when no club
    // has that team id.
    for (auto& [uuid, account] : world.accounts)
        if (account.club && account.club->teamId == teamId)
            return &account;
    return nullptr;
}

std::string badgeOf(const Club& club)
{
    // A club without a badge still gets an image name, so rows never carry an empty one.
    return club.badge.empty() ? "teamLogo1.png" : club.badge;
}

// Whether one built site of OWNER's stadium is ready and not yet taken from by THIEF.
bool incomeFor(const Club& owner, const std::string& thief)
{
    // A stadium that has not been set up as an array counts as having no income.
    if (!owner.stadium.isArray())
        return false;
    for (const Value& at : owner.stadium.elements()) {
        // Sites at level 0 or below are not built, and a readyAt later than now is still filling.
        // Neither can make the result true.
        if (!at.isObject() || at["level"].toInt32() <= 0 || at["readyAt"].toNumber() > double(nowMs()))
            continue;
        bool taken = false;
        for (const Value& who : at["thieves"].elements())
            taken = taken || who.toString() == thief;
        // One site that THIEF has not taken from is enough, so the remaining sites are not looked
        // at.
        if (!taken)
            return true;
    }
    return false;
}

// The friend rows of ME, sorted by level (1) or reputation (2), highest first.
Value friendList(DemoWorld& world, Account& me, int sorttype, bool stadium)
{
    // Friends are stored as team ids and looked up on each call. An id that no longer matches an
    // account with a club is dropped from the list without an error.
    std::vector<Account*> friends;
    for (int32_t teamId : me.club->friends)
        if (Account* other = byTeam(world, teamId))
            friends.push_back(other);
    // Any sorttype other than 2 sorts by level. The sort is stable, so friends with equal values
    // keep the order in which they were added.
    std::stable_sort(friends.begin(), friends.end(), [sorttype](const Account* a, const Account* b) {
        return sorttype == 2 ? a->club->prestige > b->club->prestige : a->club->level > b->club->level;
    });
    Value list = Value::array();
    for (size_t i = 0; i < friends.size(); ++i) {
        const Club& club = *friends[i]->club;
        Value row = Value::object();
        // This is the row's place after sorting, so the same friend can get another friendId under
        // another sorttype. friendUUid is what addFriend works with.
        row.set("friendId", int(i));
        row.set("friendUUid", friends[i]->uuid);
        row.set("teamId", std::to_string(club.teamId));
        row.set("friendName", club.name);
        row.set("friendLevel", club.level);
        row.set("vipLevel", club.vip);
        row.set("giftLevel", 0);
        row.set("friendImage", badgeOf(club));
        // The stadium flag is tested first, so the plain list sends false without looking at any
        // site.
        row.set("friendMoney", stadium && incomeFor(club, me.uuid));
        list.push(row);
    }
    return list;
}

Value clubRow(const Account& account)
{
    // The account must have a club, as both callers check before they get here. The row is shorter
    // than the one in friendList and has no team id or income mark.
    Value row = Value::object();
    row.set("friendUUid", account.uuid);
    row.set("friendName", account.club->name);
    row.set("friendLevel", account.club->level);
    row.set("friendImage", badgeOf(*account.club));
    return row;
}

bool befriended(const Club& club, int32_t teamId)
{
    return std::find(club.friends.begin(), club.friends.end(), teamId) != club.friends.end();
}

Value listReply(HandlerCall& call, bool stadium)
{
    Account* me = meOf(call);
    // Code 3 is the answer of this family's handlers to a sender without a club.
    if (!me)
        return reply(3);
    Value body = Value::object();
    body.set("list", friendList(call.world, *me, call.body["sorttype"].toInt32(), stadium));
    return reply(1, body);
}

Value allFriends(HandlerCall& call)
{
    return listReply(call, false);
}

Value allFriendsStadium(HandlerCall& call)
{
    return listReply(call, true);
}

Value searchFriend(HandlerCall& call)
{
    Account* me = meOf(call);
    // A teamname that is not text is treated like an empty one and refused with code 2 below.
    // Without that refusal an empty name would be found in every club name and match them all.
    const std::string name = call.body["teamname"].isString() ? call.body["teamname"].asString() : "";
    if (!me)
        return reply(3);
    if (name.empty())
        return reply(2);
    Value rows = Value::array();
    // The match is a case-sensitive substring test. Clubs that are already friends are listed too,
    // and after kSearchRows hits the loop runs on without adding more.
    for (auto& [uuid, account] : call.world.accounts)
        if (account.club && &account != me && account.club->name.find(name) != std::string::npos
            && rows.length() < kSearchRows)
            rows.push(clubRow(account));
    return reply(1, rows);
}

// 0 added; else the refusal code: 1 unknown, 2 already a friend, 3 too many, 4 oneself.
int befriend(DemoWorld& world, Account& me, const std::string& uid)
{
    // The order of the checks decides the code when several apply: a full list still answers 2 for
    // a club already on it, and 3 only for a new one.
    Account* other = world.byUuid(uid);
    if (!other || !other->club)
        return 1;
    if (other == &me)
        return 4;
    if (befriended(*me.club, other->club->teamId))
        return 2;
    if (me.club->friends.size() >= kMostFriends)
        return 3;
    // The duplicate check above keeps each team id in the list once.
    me.club->friends.push_back(other->club->teamId);
    // The reverse entry may already exist, or the other club may be full. In both cases the
    // request still counts as added and returns 0.
    if (!befriended(*other->club, me.club->teamId) && other->club->friends.size() < kMostFriends)
        other->club->friends.push_back(me.club->teamId);
    return 0;
}

Value addFriend(HandlerCall& call)
{
    Account* me = meOf(call);
    if (!me)
        return reply(3);
    const std::string joined = call.body["frienduuid"].isString() ? call.body["frienduuid"].asString() : "";
    std::vector<std::string> uids;
    // Splits the text at commas and skips empty parts. For "a,,b" the ranges are 0-1, 2-2 and 3-4,
    // giving "a" and "b". When no comma is left, min turns npos into the length, so start ends one
    // past it and the loop stops.
    for (size_t start = 0; start <= joined.size();) {
        const size_t comma = std::min(joined.find(',', start), joined.size());
        if (comma > start)
            uids.push_back(joined.substr(start, comma - start));
        start = comma + 1;
    }
    // No usable id gets the same code as an unknown club.
    if (uids.empty())
        return reply(2, 1);
    int refusal = 0;
    size_t added = 0;
    for (const std::string& uid : uids) {
        const int code = befriend(call.world, *me, uid);
        added += code == 0;
        // Keeps the first refusal met. With codes 2 then 3 and nothing added, the reply carries 2.
        refusal = refusal ? refusal : code;
    }
    // Of several, the ones that could be added are; one alone tells why not.
    if (!added)
        return reply(2, refusal);
    // The reply is the whole updated list sorted by level, not just the new friends.
    return reply(1, friendList(call.world, *me, 1, false));
}

Value& socialOf(Club& club)
{
    // Created on first use, so callers can read and set keys on the returned reference straight
    // away. It refers to the club's own member.
    if (!club.social.isObject())
        club.social = Value::object();
    return club.social;
}

Value recommend(HandlerCall& call)
{
    Account* me = meOf(call);
    if (!me)
        return reply(3);
    Value& social = socialOf(*me->club);
    // recommendAt holds the moment the next draw is allowed, not the moment of the last one. After
    // a draw at 1000000 it is 1600000, and a request at 1300000 is refused with "300000", the
    // milliseconds left as text.
    const double left = social["recommendAt"].toNumber() - double(nowMs());
    if (left > 0)
        return reply(2, std::to_string(int64_t(left)));
    // The cool-down starts before the clubs are gathered, so a draw that finds no club uses it up
    // as well.
    social.set("recommendAt", double(nowMs()) + kCoolDownMs);
    Value clubs = Value::array();
    // Takes the first kRecommended matches in the order of the accounts; nothing is random. Clubs
    // already befriended are left out, so adding some makes room for others on the next draw.
    for (auto& [uuid, account] : call.world.accounts)
        if (account.club && &account != me && !befriended(*me->club, account.club->teamId)
            && clubs.length() < kRecommended)
            clubs.push(clubRow(account));
    Value body = Value::object();
    body.set("friends", clubs);
    return reply(1, body);
}

Value invitesOf(Club& club)
{
    Value& social = socialOf(club);
    // The starting numbers are written once. Later calls find the object and leave its counts and
    // claims as they are.
    if (!social["invites"].isObject()) {
        Value invites = Value::object();
        invites.set("yaoqingnum", kInvited);
        invites.set("yaoqingsuccess", kAccepted);
        invites.set("claimed", Value::array());
        social.set("invites", invites);
    }
    return social["invites"];
}

bool claimed(const Value& invites, int rewardid)
{
    for (const Value& id : invites["claimed"].elements())
        if (id.toInt32() == rewardid)
            return true;
    return false;
}

Value inviteState(HandlerCall& call)
{
    Account* me = meOf(call);
    if (!me)
        return reply(3);
    const Value invites = invitesOf(*me->club);
    Value tiers = Value::array();
    for (int key = 1; key <= kTiers; ++key) {
        // A tier without a row in the client's table is still listed, with jiangli false.
        const data::Invitereward* row = data::ClientData::shared().getYaoqingJiangli(std::to_string(key));
        Value tier = Value::object();
        tier.set("jiangliId", key);
        // True means the tier can be claimed now, so a tier not reached and one already claimed
        // both show false. With 6 successful invitations, a row whose number is 5 is open and one
        // whose number is 10 is not.
        tier.set(
            "jiangli", row && invites["yaoqingsuccess"].toInt32() >= row->number && !claimed(invites, key));
        tiers.push(tier);
    }
    Value body = Value::object();
    body.set("yaoqingnum", invites["yaoqingnum"]);
    body.set("yaoqingsuccess", invites["yaoqingsuccess"]);
    body.set("jiangliList", tiers);
    return reply(1, body);
}

Value inviteClaim(HandlerCall& call)
{
    Account* me = meOf(call);
    if (!me)
        return reply(3);
    const int key = call.body["jiangliid"].toInt32();
    const data::Invitereward* row = data::ClientData::shared().getYaoqingJiangli(std::to_string(key));
    const Value invites = invitesOf(*me->club);
    // Code 2 covers both an unknown tier and one already claimed. This test must come first, as
    // the next one reads row->number.
    if (!row || claimed(invites, key))
        return reply(2, 2);
    if (invites["yaoqingsuccess"].toInt32() < row->number)
        return reply(2, 1);
    // The claim is recorded before the rewards are handed out, so a repeated request stops at the
    // check above.
    Value claimedNow = invites["claimed"].clone();
    claimedNow.push(key);
    invites.set("claimed", claimedNow);
    Value texts = Value::array();
    const std::array<std::tuple<std::string_view, int32_t, int32_t>, 4> slots
        = {{{row->item1, row->itemid1, row->num1}, {row->item2, row->itemid2, row->num2},
            {row->item3, row->itemid3, row->num3}, {row->item4, row->itemid4, row->num4}}};
    for (const auto& [name, item, count] : slots) {
        // A slot named "a" or with no positive count is left out of both the warehouse and the
        // texts.
        if (name == "a" || count <= 0)
            continue;
        // A slot without a positive item id is announced in the reply but adds nothing to the
        // club's items.
        if (item > 0)
            addItem(*me->club, item, count);
        texts.push("获得" + std::string(name) + "×" + std::to_string(count));
    }
    return reply(1, texts);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("allFriends", allFriends);
    table.add("allFriendsStadium", allFriendsStadium);
    table.add("searchFriend", searchFriend);
    table.add("addFriend", addFriend);
    table.add("recommendFriends", recommend);
    table.add("inviteState", inviteState);
    table.add("inviteClaim", inviteClaim);
}

} // namespace devserver::handlers::friends
