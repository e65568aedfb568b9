#include "devserver/Handlers.h"

#include "platform/core/Utf8Length.h"

#include <cstdio>

namespace devserver {

using platform::Value;

namespace {

// The server code the stand-in world hands out with every sign-in record.
constexpr const char* kServerCode = "s1";

// Sign-in refused: unknown account, wrong password, or a field the world
// cannot take. Each request's own refusal codes are in the client's tables.
constexpr int kRefused = 3;

Value reply(int result, Value body = nullptr)
{
    Value out = Value::object();
    out.set("result", result);
    out.set("body", std::move(body));
    return out;
}

// The reply of a sign-in road: the record's members beside `result`, as the
// client stores the whole reply as its sign-in record.
Value recordReply(int result, const Account& account)
{
    Value out = signInRecord(account);
    Value withResult = Value::object();
    withResult.set("result", result);
    withResult.set("body", nullptr);
    for (const auto& [key, value] : out.members())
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
    return recordReply(account->teamId == 0 ? 1 : 2, *account);
}

Value signIn(HandlerCall& call)
{
    Account* account = call.world.byName(call.body["username"].toString());
    if (!account || account->password != call.body["password"].toString())
        return reply(kRefused);
    // 1: the account has a club; 2: it has none yet.
    return recordReply(account->teamId != 0 ? 1 : 2, *account);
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
    account.password = password;
    // The registration reply carries the sign-in record in its body.
    return reply(1, signInRecord(call.world.add(std::move(account))));
}

Value createClub(HandlerCall& call)
{
    Account* account = call.world.byUuid(call.envelope["userUUID"].toString());
    if (!account || account->teamId != 0)
        return reply(kRefused);
    const std::string name = call.body["teamname"].toString();
    if (name.empty() || platform::utf16Length(name) > 8 || hasIllegalMark(name))
        return reply(3); // illegal characters (the client checks emptiness and length first)
    if (call.world.clubNameTaken(name))
        return reply(2);
    account->teamId = call.world.nextTeamId();
    account->clubName = name;
    account->badge = call.body["badge"].toString();
    account->jersey = call.body["jersey"].toString();
    account->star = call.body["playerstar"].toInt32();
    Value out = recordReply(1, *account);
    // A new club has every guide and first visit still ahead of it.
    for (const char* flag :
        {"battleResult", "oneTaskResult", "twoTaskResult", "threeTaskResult", "playerResult",
            "buildingResult", "sponsorResult", "teamInfoResult", "formationResult", "playerListResult"})
        out.set(flag, true);
    return out;
}

const std::map<std::string, Handler, std::less<>>& handlers()
{
    static const std::map<std::string, Handler, std::less<>> table = {
        {"signInOpenId", signInOpenId},
        {"signIn", signIn},
        {"registerAccount", registerAccount},
        {"createClub", createClub},
    };
    return table;
}

} // namespace

Account* World::byName(std::string_view username)
{
    if (username.empty())
        return nullptr;
    for (auto& [uuid, account] : m_byUuid)
        if (account.username == username)
            return &account;
    return nullptr;
}

Account* World::byOpenId(std::string_view openid)
{
    for (auto& [uuid, account] : m_byUuid)
        if (!account.openid.empty() && account.openid == openid)
            return &account;
    return nullptr;
}

Account* World::byUuid(std::string_view uuid)
{
    auto found = m_byUuid.find(std::string(uuid));
    return found == m_byUuid.end() ? nullptr : &found->second;
}

bool World::clubNameTaken(std::string_view name) const
{
    for (const auto& [uuid, account] : m_byUuid)
        if (account.teamId != 0 && account.clubName == name)
            return true;
    return false;
}

Account& World::add(Account account)
{
    char uuid[16];
    std::snprintf(uuid, sizeof uuid, "u%04d", m_nextUuid++);
    account.uuid = uuid;
    return m_byUuid[account.uuid] = std::move(account);
}

const Handler* findHandler(std::string_view name)
{
    const auto& table = handlers();
    auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

void seedWorld(World& world, const Value& accounts)
{
    for (const Value& seed : accounts.elements()) {
        Account account;
        account.username = seed["username"].isString() ? seed["username"].asString() : "";
        account.password = seed["password"].isString() ? seed["password"].asString() : "";
        account.openid = seed["openid"].isString() ? seed["openid"].asString() : "";
        if (seed["club"].isString() && !seed["club"].asString().empty()) {
            account.teamId = world.nextTeamId();
            account.clubName = seed["club"].asString();
            account.badge = "teamLogo1.png";
            account.jersey = "jerseyLogo1.png";
        }
        world.add(std::move(account));
    }
}

Value signInRecord(const Account& account)
{
    Value record = Value::object();
    record.set("uuid", account.uuid);
    record.set("servercode", kServerCode);
    record.set("teamId", account.teamId);
    record.set("name", account.clubName);
    record.set("level", 1);
    record.set("gameName", "");
    record.set("nextGameTime", "");
    record.set("help", Value::array());
    record.set("PARAM_NAME_NICENAME", account.username);
    record.set("badge", account.badge);
    record.set("jersey", account.jersey);
    record.set("battleResult", false);
    return record;
}

} // namespace devserver
