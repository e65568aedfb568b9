// The account family's requests: registration (255), own-account sign-in
// (15), open-id sign-in (1050), the phones' publisher-account sign-in (2004)
// and club creation (1025).
#include "devserver/AccountService.h"
#include "devserver/Handlers.h"

#include "platform/core/Utf8Length.h"

namespace devserver::handlers::account {

using platform::Value;

namespace {

// The server code the stand-in world hands out with every sign-in record.
constexpr const char* kServerCode = "s1";

// Sign-in refused: unknown account, wrong password, or a field the world
// cannot take. Each request's own refusal codes are in the client's tables.
constexpr int kRefused = 3;

// The sign-in record an account's replies carry at their top level.
Value signInRecord(const Account& account)
{
    const Club none;
    const Club& club = account.club ? *account.club : none;
    Value record = Value::object();
    record.set("uuid", account.uuid);
    record.set("servercode", kServerCode);
    record.set("teamId", club.teamId);
    record.set("name", club.name);
    record.set("level", 1);
    record.set("gameName", "");
    record.set("nextGameTime", "");
    record.set("help", helpEntries());
    record.set("PARAM_NAME_NICENAME", account.username.empty() ? account.publisher : account.username);
    record.set("badge", club.badge);
    record.set("jersey", club.jersey);
    record.set("battleResult", false);
    return record;
}

// The reply of a sign-in road: the record's members beside `result`, as the
// client stores the whole reply as its sign-in record.
Value recordReply(int result, const Account& account)
{
    const Value record = signInRecord(account);
    Value withResult = reply(result);
    for (const auto& [key, value] : record.members())
        withResult.set(key, value);
    return withResult;
}

bool isAccountName(std::string_view name)
{
    if (name.size() < 6 || name.size() > 12)
        return false;
    for (char c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// Marks that would break the pages and tables the name appears in.
bool hasIllegalMark(std::string_view name)
{
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == '<' || c == '>' || c == '&' || c == '"' || c == '\'')
            return true;
    return false;
}

Value signInOpenId(HandlerCall& call)
{
    std::string openid = call.body["openid"].isString() ? call.body["openid"].asString() : "";
    if (openid.empty())
        openid = call.envelope["openid"].isString() ? call.envelope["openid"].asString() : "";
    if (openid.empty())
        return reply(kRefused);
    Account* account = call.world.byOpenId(openid);
    if (!account) {
        Account fresh;
        fresh.openid = openid;
        account = &call.world.add(std::move(fresh));
    }
    // 1: no club yet, so the client opens the club-creation wizard; 2: the club exists.
    return recordReply(account->club ? 2 : 1, *account);
}

Value signIn(HandlerCall& call)
{
    Account* account = call.world.byName(call.body["username"].toString());
    if (!account || !account->password.matches(call.body["password"].toString()))
        return reply(kRefused);
    // 1: the account has a club; 2: it has none yet.
    return recordReply(account->club ? 1 : 2, *account);
}

// 2004: a publisher account of the account service (a guest, a registered
// name or a channel's bound account) signs in; its game account is made at
// its first sign-in.
Value signInPublisher(HandlerCall& call)
{
    const std::string name = call.body["username"].toString();
    const std::string password = call.body["password"].toString();
    if (name.empty() || password.empty() || name.size() > 64 || hasIllegalMark(name))
        return reply(4); // input the server does not take
    if (!AccountService::signsIn(call.world, name, password))
        return reply(kRefused);
    Account* account = call.world.byPublisher(name);
    if (!account) {
        Account fresh;
        fresh.publisher = name;
        account = &call.world.add(std::move(fresh));
    }
    // 1: the account has a club; 2: it has none yet.
    return recordReply(account->club ? 1 : 2, *account);
}

// 2007 (the settings): the signed-in guest's game account bound to a
// publisher account; errcode 1 unknown name or wrong password, 2 bad
// parameters (no name, not a guest), 3 the account plays here already. A
// registration just made binds with an empty password, while its name has
// no game account.
Value bindGuest(HandlerCall& call)
{
    auto refused = [](int errcode) {
        Value body = Value::object();
        body.set("errcode", errcode);
        return reply(2, body);
    };
    Account* account = call.caller();
    const std::string name = call.body["username"].toString();
    const std::string password = call.body["password"].toString();
    if (!account || name.empty() || name.size() > 64 || hasIllegalMark(name))
        return refused(2);
    auto guest = call.world.publisher.find(account->publisher);
    if (guest == call.world.publisher.end() || guest->second.device.empty())
        return refused(2);
    auto target = call.world.publisher.find(name);
    if (target == call.world.publisher.end() || !target->second.device.empty())
        return refused(1);
    Account* playing = call.world.byPublisher(name);
    if (playing && playing != account)
        return refused(3);
    if (password.empty() ? playing != nullptr : !AccountService::signsIn(call.world, name, password))
        return refused(1);
    account->publisher = name;
    return reply(1);
}

Value registerAccount(HandlerCall& call)
{
    const std::string username = call.body["username"].toString();
    const std::string password = call.body["password"].toString();
    if (!isAccountName(username) || password.size() < 6 || password.size() > 12
        || password != call.body["repassword"].toString())
        return reply(3); // the name (or its password) is not acceptable
    if (call.world.byName(username))
        return reply(2); // the name is taken
    Account account;
    account.username = username;
    account.password = PasswordHash::of(password);
    // The registration reply carries the sign-in record in its body.
    return reply(1, signInRecord(call.world.add(std::move(account))));
}

Value createClub(HandlerCall& call)
{
    Account* account = call.caller();
    if (!account || account->club)
        return reply(kRefused);
    const std::string name = call.body["teamname"].toString();
    if (name.empty() || platform::utf16Length(name) > 8 || hasIllegalMark(name))
        return reply(3); // illegal characters (the client checks emptiness and length first)
    if (call.world.clubNameTaken(name))
        return reply(2);
    Club club;
    club.teamId = call.world.takeTeamId();
    club.name = name;
    club.badge = call.body["badge"].toString();
    club.jersey = call.body["jersey"].toString();
    club.star = call.body["playerstar"].toInt32();
    account->club = std::move(club);
    Value out = recordReply(1, *account);
    // A new club has every guide and first visit still ahead of it.
    for (const char* flag :
        {"battleResult", "oneTaskResult", "twoTaskResult", "threeTaskResult", "playerResult",
            "buildingResult", "sponsorResult", "teamInfoResult", "formationResult", "playerListResult"})
        out.set(flag, true);
    return out;
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("signInOpenId", signInOpenId);
    table.add("signIn", signIn);
    table.add("signInPublisher", signInPublisher);
    table.add("bindGuest", bindGuest);
    table.add("registerAccount", registerAccount);
    table.add("createClub", createClub);
}

} // namespace devserver::handlers::account
