/*
 * Turns a DemoWorld into a JSON document and back, and keeps that document in one file.
 * worldDocument writes what worldFromDocument reads, so a member added on one side needs its
 * partner on the other. Reading goes through Reader, whose methods return false at a fault, and a
 * single fault rejects the whole document. WorldFile::open loads the world or falls back to a
 * fresh one; keep then writes a world whose text differs from m_kept, the text last read or
 * written. write builds a sibling file first and renames it over the old one.
 */
#include "devserver/WorldFile.h"

#include "devserver/RequestLog.h"
#include "devserver/detail/FirstFault.h"

#include "platform/core/Log.h"
#include "platform/formats/Json.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

namespace devserver {

using platform::Parsed;
using platform::Value;
namespace fs = std::filesystem;
namespace log = platform::log;

namespace {

constexpr const char* kFormat = "tovalo-demo-world";
// Raising this makes worldFromDocument refuse the files already on disk. Members that came later
// are read as optional instead, which lets older files load under the same number.
constexpr int kVersion = 1;
// A demo world past these is not one this server wrote.
constexpr size_t kMaxAccounts = 100'000;
// The limit holds for one list at a time, so the players, items and mail of a club may have this
// many rows each.
constexpr size_t kMaxRows = 100'000;
// Rows are written back through valueToJson, which keeps 64 levels.
constexpr int kMaxDepth = 64;
constexpr double kMaxWhole = 9007199254740991.0; // 2^53 - 1: whole numbers a double keeps exactly

Value hashDocument(const PasswordHash& hash)
{
    Value out = Value::object();
    out.set("salt", hash.salt);
    out.set("digest", hash.digest);
    out.set("iterations", hash.iterations);
    return out;
}

// Clones the rows, so the document is built from copies and not from the club's own values.
Value rows(const std::vector<Value>& list)
{
    std::vector<Value> copies;
    copies.reserve(list.size());
    for (const Value& row : list)
        copies.push_back(row.clone());
    return Value::array(std::move(copies));
}

// Writes one club with the member names Reader::club looks up. Members that have not been set up
// yet go out as null, which the reader takes as "not there", so such a club survives a save and a
// load.
Value clubDocument(const Club& club)
{
    Value out = Value::object();
    out.set("teamId", club.teamId);
    out.set("name", club.name);
    out.set("badge", club.badge);
    out.set("jersey", club.jersey);
    out.set("star", club.star);
    // The 64-bit amounts become doubles, which are exact up to kMaxWhole either way; the reader
    // accepts these amounts within that same bound.
    out.set("money", double(club.money));
    out.set("gold", double(club.gold));
    out.set("energy", club.energy);
    out.set("level", club.level);
    out.set("exp", double(club.exp));
    out.set("bindGold", double(club.bindGold));
    out.set("vip", club.vip);
    out.set("energyAt", double(club.energyAt));
    out.set("players", rows(club.players));
    out.set("items", rows(club.items));
    // An undefined lineup is written as null, and Reader::club turns null back into undefined.
    out.set("lineup", club.lineup.isUndefined() ? Value(nullptr) : club.lineup.clone());
    Value friends = Value::array();
    for (int32_t teamId : club.friends)
        friends.push(teamId);
    out.set("friends", friends);
    out.set("mail", rows(club.mail));
    // Null and an empty list mean different things here: an undefined value is saved as null and
    // comes back undefined, while a list without rows is saved as [] and comes back as a list.
    out.set("missions", club.missions.isArray() ? rows(club.missions.elements()) : Value(nullptr));
    out.set("squad", club.squad.isObject() ? club.squad.clone() : Value(nullptr));
    out.set("stadium", club.stadium.isArray() ? rows(club.stadium.elements()) : Value(nullptr));
    out.set("recruitment", club.recruitment.isObject() ? club.recruitment.clone() : Value(nullptr));
    out.set("onlineClaimed", club.onlineClaimed);
    out.set("onlineReadyAt", double(club.onlineReadyAt));
    out.set("declaration", club.declaration);
    out.set("studies", club.studies.isObject() ? club.studies.clone() : Value(nullptr));
    out.set("prestige", double(club.prestige));
    out.set("sponsors", rows(club.sponsors));
    out.set("shopBought", club.shopBought.isObject() ? club.shopBought.clone() : Value(nullptr));
    out.set("rewards", club.rewards.isObject() ? club.rewards.clone() : Value(nullptr));
    out.set("recharge", club.recharge.isObject() ? club.recharge.clone() : Value(nullptr));
    out.set("market", club.market.isObject() ? club.market.clone() : Value(nullptr));
    out.set("league", club.league.isObject() ? club.league.clone() : Value(nullptr));
    out.set("social", club.social.isObject() ? club.social.clone() : Value(nullptr));
    out.set("cup", club.cup.isObject() ? club.cup.clone() : Value(nullptr));
    return out;
}

// Checks values and copies them into the world's structures. A method returns true when its value
// was accepted and false through fail, which gets the place of the fault and what was expected
// there. Callers chain the calls with || and stop at the first false, then take the message from
// error(). The output may be half filled after a failure, so it must be thrown away.
class Reader : public detail::FirstFault {
public:
    bool text(const Value& in, const std::string& where, std::string& out)
    {
        if (!in.isString())
            return fail(where, "a text");
        out = in.asString();
        return true;
    }

    bool whole(const Value& in, const std::string& where, double low, double high, double& out)
    {
        // NAN stands for "not a number", so a value of the wrong type and an infinite one are both
        // caught by the isfinite test below.
        const double n = in.isNumber() ? in.asNumber() : NAN;
        // The floor test refuses fractions: 2.5 has the floor 2 and fails, while 3.0 passes. Both
        // bounds are themselves allowed.
        if (!std::isfinite(n) || n != std::floor(n) || n < low || n > high)
            return fail(where, "a whole number from " + number(low) + " to " + number(high));
        out = n;
        return true;
    }

    // Reads into an integer type through the double version above. Calls that name the type, such
    // as whole<int32_t>, pick this template; the inner call passes doubles and so picks the plain
    // overload rather than calling itself. The bounds must be exact as doubles, which is why
    // 64-bit members use kMaxWhole and not INT64_MAX.
    template <class Int> bool whole(const Value& in, const std::string& where, Int low, Int high, Int& out)
    {
        double n = 0;
        if (!whole(in, where, double(low), double(high), n))
            return false;
        // The range was checked before the cast, because converting a double that does not fit the
        // integer type is undefined behaviour.
        out = Int(n);
        return true;
    }

    // A field older files lack: missing keeps the default OUT holds.
    template <class Int>
    bool optionalWhole(const Value& in, const std::string& where, Int low, Int high, Int& out)
    {
        // Only a missing member is let through. An explicit null goes on to whole and fails there,
        // unlike in laterWhole.
        return in.isUndefined() || whole<Int>(in, where, low, high, out);
    }

    // Checks the list and its length but not the rows, whose shape is left to whoever uses them.
    bool rowList(const Value& in, const std::string& where, std::vector<Value>& out)
    {
        if (!in.isArray() || in.length() > kMaxRows)
            return fail(where, "a list of at most " + std::to_string(kMaxRows) + " rows");
        out = in.elements();
        return true;
    }

    // A number that a world file of an earlier server lacks: missing or
    // null leaves OUT as it is.
    template <class Int>
    bool laterWhole(const Value& in, const std::string& where, Int low, Int high, Int& out)
    {
        // The range is checked as soon as a value is present, so being optional does not let a
        // wrong number in.
        return in.isNullish() || whole<Int>(in, where, low, high, out);
    }

    // A list that a world file of an earlier server lacks: missing or null
    // leaves OUT undefined.
    bool laterRowList(const Value& in, const std::string& where, Value& out)
    {
        if (in.isNullish())
            return true;
        // Read into a local list first, so a refused value leaves OUT untouched.
        std::vector<Value> list;
        if (!rowList(in, where, list))
            return false;
        out = Value::array(std::move(list));
        return true;
    }

    // Fills OUT member by member and stops at the first fault. WHERE is the path so far, as in
    // "accounts[3].club", and grows by the member's name, so the message points at the exact spot.
    bool club(const Value& in, const std::string& where, Club& out)
    {
        if (!in.isObject())
            return fail(where, "an object");
        // whole, text and rowList demand the member, so a file without it is refused. The optional
        // and later variants keep the default of a fresh Club. A new member has to use one of
        // those two, or the files already saved would stop loading.
        if (!whole<int32_t>(in["teamId"], where + ".teamId", 1, INT32_MAX, out.teamId)
            || !text(in["name"], where + ".name", out.name) || !text(in["badge"], where + ".badge", out.badge)
            || !text(in["jersey"], where + ".jersey", out.jersey)
            || !whole<int32_t>(in["star"], where + ".star", 0, INT32_MAX, out.star)
            || !whole<int64_t>(
                in["money"], where + ".money", -int64_t(kMaxWhole), int64_t(kMaxWhole), out.money)
            || !whole<int64_t>(in["gold"], where + ".gold", -int64_t(kMaxWhole), int64_t(kMaxWhole), out.gold)
            || !whole<int32_t>(in["energy"], where + ".energy", INT32_MIN, INT32_MAX, out.energy)
            || !optionalWhole<int32_t>(in["level"], where + ".level", 1, INT32_MAX, out.level)
            || !optionalWhole<int64_t>(in["exp"], where + ".exp", 0, int64_t(kMaxWhole), out.exp)
            || !optionalWhole<int64_t>(
                in["bindGold"], where + ".bindGold", -int64_t(kMaxWhole), int64_t(kMaxWhole), out.bindGold)
            || !optionalWhole<int32_t>(in["vip"], where + ".vip", 0, INT32_MAX, out.vip)
            || !optionalWhole<int64_t>(
                in["energyAt"], where + ".energyAt", 0, int64_t(kMaxWhole), out.energyAt)
            || !rowList(in["players"], where + ".players", out.players)
            || !rowList(in["items"], where + ".items", out.items)
            || !rowList(in["mail"], where + ".mail", out.mail)
            || !laterRowList(in["missions"], where + ".missions", out.missions)
            || !laterRowList(in["stadium"], where + ".stadium", out.stadium)
            || !laterWhole<int32_t>(
                in["onlineClaimed"], where + ".onlineClaimed", 0, INT32_MAX, out.onlineClaimed)
            || !laterWhole<int64_t>(
                in["onlineReadyAt"], where + ".onlineReadyAt", 0, int64_t(kMaxWhole), out.onlineReadyAt)
            || !laterWhole<int64_t>(
                in["prestige"], where + ".prestige", -int64_t(kMaxWhole), int64_t(kMaxWhole), out.prestige))
            return false;
        // Files written before the sponsors and the shop were kept have neither.
        if (!in["sponsors"].isNullish() && !rowList(in["sponsors"], where + ".sponsors", out.sponsors))
            return false;
        // Three cases, repeated for the object members below: an object is taken, null or a
        // missing member keeps the default, and anything else is a fault. Null has to pass because
        // clubDocument writes it for a member that holds no object.
        if (in["shopBought"].isObject())
            out.shopBought = in["shopBought"];
        else if (!in["shopBought"].isNullish())
            return fail(where + ".shopBought", "an object");
        if (in["recharge"].isObject())
            out.recharge = in["recharge"];
        else if (!in["recharge"].isNullish())
            return fail(where + ".recharge", "an object");
        // Files written before declarations were kept have none.
        if (!in["declaration"].isNullish()
            && !text(in["declaration"], where + ".declaration", out.declaration))
            return false;
        // The lineup is taken as it stands, whatever its type; only null and missing are folded
        // into undefined.
        out.lineup = in["lineup"].isNullish() ? Value() : in["lineup"];
        if (in["squad"].isObject())
            out.squad = in["squad"];
        else if (!in["squad"].isNullish())
            return fail(where + ".squad", "an object");
        // Files written before the studies were kept have none.
        if (in["studies"].isObject())
            out.studies = in["studies"];
        else if (!in["studies"].isNullish())
            return fail(where + ".studies", "an object");
        if (in["rewards"].isObject())
            out.rewards = in["rewards"];
        else if (!in["rewards"].isNullish())
            return fail(where + ".rewards", "an object");
        if (in["recruitment"].isObject())
            out.recruitment = in["recruitment"];
        else if (!in["recruitment"].isNullish())
            return fail(where + ".recruitment", "an object");
        if (in["market"].isObject())
            out.market = in["market"];
        else if (!in["market"].isNullish())
            return fail(where + ".market", "an object");
        if (in["league"].isObject())
            out.league = in["league"];
        else if (!in["league"].isNullish())
            return fail(where + ".league", "an object");
        if (in["social"].isObject())
            out.social = in["social"];
        else if (!in["social"].isNullish())
            return fail(where + ".social", "an object");
        if (in["cup"].isObject())
            out.cup = in["cup"];
        else if (!in["cup"].isNullish())
            return fail(where + ".cup", "an object");
        // The list itself is required, though it may be empty. Its entries are checked singly, so
        // a fault is reported with its index, as in ".friends[2]".
        std::vector<Value> friends;
        if (!rowList(in["friends"], where + ".friends", friends))
            return false;
        for (size_t i = 0; i < friends.size(); ++i) {
            int32_t teamId = 0;
            if (!whole<int32_t>(
                    friends[i], where + ".friends[" + std::to_string(i) + "]", 1, INT32_MAX, teamId))
                return false;
            out.friends.push_back(teamId);
        }
        return true;
    }

    // Reads one account. The password and the club may be null or missing, which gives an account
    // without them; uuid, username and openid must be present, and the uuid must not be empty
    // because the world is keyed by it.
    bool account(const Value& in, const std::string& where, Account& out)
    {
        if (!in.isObject())
            return fail(where, "an object");
        if (!text(in["uuid"], where + ".uuid", out.uuid)
            || !text(in["username"], where + ".username", out.username)
            || !text(in["openid"], where + ".openid", out.openid)
            || !optionalText(in["publisher"], where + ".publisher", out.publisher))
            return false;
        if (out.uuid.empty())
            return fail(where + ".uuid", "an empty uuid");
        if (!passwordHash(in["passwordHash"], where + ".passwordHash", out.password))
            return false;
        if (!in["club"].isNullish()) {
            // Read into a local club, so OUT gets a club only after the whole of it was accepted.
            Club club;
            // The local variable hides the method of the same name, hence the this->.
            if (!this->club(in["club"], where + ".club", club))
                return false;
            out.club = std::move(club);
        }
        return true;
    }

    // A member older files lack: absent reads as the empty text.
    bool optionalText(const Value& in, const std::string& where, std::string& out)
    {
        if (in.isUndefined())
            return true;
        return text(in, where, out);
    }

    bool passwordHash(const Value& hash, const std::string& where, PasswordHash& out)
    {
        // No hash is a valid state: OUT keeps its empty default, which worldDocument writes as
        // null for an account and leaves out for a publisher account.
        if (hash.isNullish())
            return true;
        if (!hash.isObject())
            return fail(where, "an object with salt, digest and iterations");
        if (!text(hash["salt"], where + ".salt", out.salt)
            || !text(hash["digest"], where + ".digest", out.digest)
            || !whole<int>(
                hash["iterations"], where + ".iterations", 1, PasswordHash::kMaxIterations, out.iterations))
            return false;
        // Runs after the three members are filled in, since it judges the hash as a whole and not
        // the type of a single member.
        if (!out.wellFormed())
            return fail(where, "not a hash this server makes");
        return true;
    }

    // Reads one account of the "publisher" list, which is keyed by name, so an empty name is
    // refused.
    bool publisherAccount(const Value& in, const std::string& where, PublisherAccount& out)
    {
        if (!in.isObject())
            return fail(where, "an object");
        if (!text(in["name"], where + ".name", out.name)
            || !optionalText(in["device"], where + ".device", out.device)
            || !optionalText(in["channel"], where + ".channel", out.channel)
            || !passwordHash(in["passwordHash"], where + ".passwordHash", out.password))
            return false;
        if (out.name.empty())
            return fail(where + ".name", "an empty name");
        // Exactly one source for the password is allowed. With neither, both sides are true and
        // the account is refused; with a hash and a device, both are false and it is refused as
        // well. A hash alone gives false against true and passes, as does a device, a channel or
        // both without a hash.
        if (out.password.empty() == (out.device.empty() && out.channel.empty()))
            return fail(where, "either a password hash, or a device or channel the password is derived from");
        return true;
    }

private:
    // Going through int64_t prints a bound as "1"; to_string on the double would give "1.000000".
    static std::string number(double n) { return std::to_string(int64_t(n)); }
};

// Accepts exactly 32 characters from 0-9 and a-f. Upper-case digits are refused, not converted.
bool isServiceKey(std::string_view key)
{
    if (key.size() != 32)
        return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// "u0012" -> 12; 0 for uuids of another form.
int64_t uuidNumber(const std::string& uuid)
{
    // At least one digit must follow the "u", and at most 11 may, so the sum below stays under
    // 100,000,000,000 and cannot overflow 64 bits.
    if (uuid.size() < 2 || uuid[0] != 'u' || uuid.size() > 12)
        return 0;
    int64_t n = 0;
    for (size_t i = 1; i < uuid.size(); ++i) {
        if (uuid[i] < '0' || uuid[i] > '9')
            return 0;
        // For "u0012" n runs 0, 0, 1, 12, so leading zeros do no harm.
        n = n * 10 + (uuid[i] - '0');
    }
    return n;
}

} // namespace

// Builds the document that keep saves. The order of the set calls matters little to the reader,
// which looks members up by name, but member names and the choice between null and absent must
// match worldFromDocument.
Value worldDocument(const DemoWorld& world)
{
    Value document = Value::object();
    document.set("format", kFormat);
    document.set("version", kVersion);
    document.set("nextUuid", world.nextUuid);
    document.set("nextTeamId", world.nextTeamId);
    Value accounts = Value::array();
    // The map key is not written. Loading takes it from the account's own uuid again, so the two
    // have to agree.
    for (const auto& [uuid, account] : world.accounts) {
        Value out = Value::object();
        out.set("uuid", account.uuid);
        out.set("username", account.username);
        out.set("openid", account.openid);
        // Left out when empty; optionalText reads the missing member back as the empty text.
        if (!account.publisher.empty())
            out.set("publisher", account.publisher);
        out.set("passwordHash", account.password.empty() ? Value(nullptr) : hashDocument(account.password));
        out.set("club", account.club ? clubDocument(*account.club) : Value(nullptr));
        accounts.push(out);
    }
    document.set("accounts", accounts);
    // The three members of the account service go out together or not at all, so a world without
    // such accounts and without a key has none of them.
    if (!world.publisher.empty() || !world.serviceKey.empty()) {
        Value publisher = Value::array();
        for (const auto& [name, account] : world.publisher) {
            Value out = Value::object();
            out.set("name", account.name);
            // Device, channel and hash are written only when set. publisherAccount then sees the
            // same mix of empty and filled members and can apply its one-source rule.
            if (!account.device.empty())
                out.set("device", account.device);
            if (!account.channel.empty())
                out.set("channel", account.channel);
            if (!account.password.empty())
                out.set("passwordHash", hashDocument(account.password));
            publisher.push(out);
        }
        document.set("publisher", publisher);
        document.set("serviceKey", world.serviceKey);
        document.set("nextGuest", world.nextGuest);
    }
    return document;
}

// Checks the document from the outside in: format, version, counters, then the accounts one by
// one. The world is built in a local and returned only at the end, so a caller gets either a whole
// world or an error.
Parsed<DemoWorld> worldFromDocument(const Value& document)
{
    // The isString test also turns away a value of another type whose toString happens to give the
    // same words.
    if (!document.isObject() || document["format"].toString() != kFormat || !document["format"].isString())
        return Parsed<DemoWorld>::failure(
            "not a demo world (no \"format\": \"" + std::string(kFormat) + "\")");
    if (!document["version"].isNumber() || document["version"].asNumber() != kVersion)
        return Parsed<DemoWorld>::failure(
            "a demo world of another version (this server reads version " + std::to_string(kVersion) + ")");
    Reader reader;
    DemoWorld world;
    // Both counters are required and start at 1. That lets uuidNumber use 0 for "no number",
    // because 0 can never reach nextUuid and raise it.
    if (!reader.whole<int32_t>(document["nextUuid"], "nextUuid", 1, 99'999'999, world.nextUuid)
        || !reader.whole<int32_t>(document["nextTeamId"], "nextTeamId", 1, INT32_MAX, world.nextTeamId))
        return Parsed<DemoWorld>::failure(reader.error());
    const Value& accounts = document["accounts"];
    if (!accounts.isArray() || accounts.length() > kMaxAccounts)
        return Parsed<DemoWorld>::failure(
            "accounts: a list of at most " + std::to_string(kMaxAccounts) + " accounts");
    // Accounts are keyed by uuid, which says nothing about their clubs, so team ids are gathered
    // here to find two clubs with the same one.
    std::set<int32_t> teamIds;
    for (size_t i = 0; i < accounts.length(); ++i) {
        const std::string where = "accounts[" + std::to_string(i) + "]";
        Account account;
        if (!reader.account(accounts[i], where, account))
            return Parsed<DemoWorld>::failure(reader.error());
        // insert reports false in second when the id was already there. Accounts without a club
        // are passed over.
        if (account.club && !teamIds.insert(account.club->teamId).second)
            return Parsed<DemoWorld>::failure(where + ".club.teamId: another club has this team id");
        // Numbers handed out later must not meet the ones already given.
        if (const int64_t n = uuidNumber(account.uuid); n >= world.nextUuid)
            world.nextUuid = int32_t(std::min<int64_t>(n + 1, INT32_MAX));
        // Moves the counter past the ids in use: with nextTeamId 5 and a club 8 it becomes 9.
        // INT32_MAX is handled apart because adding 1 to it would overflow.
        if (account.club && account.club->teamId >= world.nextTeamId)
            world.nextTeamId = account.club->teamId == INT32_MAX ? INT32_MAX : account.club->teamId + 1;
        // The key is copied out before the account is moved from, so it does not depend on what
        // the move leaves behind.
        const std::string uuid = account.uuid;
        if (!world.accounts.emplace(uuid, std::move(account)).second)
            return Parsed<DemoWorld>::failure(where + ".uuid: another account has this uuid");
    }
    // The account service's part, which files of older servers lack.
    const Value& publisher = document["publisher"];
    // Only a missing member counts as "not there"; null is present, is no list, and fails.
    if (!publisher.isUndefined()) {
        if (!publisher.isArray() || publisher.length() > kMaxAccounts)
            return Parsed<DemoWorld>::failure(
                "publisher: a list of at most " + std::to_string(kMaxAccounts) + " accounts");
        for (size_t i = 0; i < publisher.length(); ++i) {
            const std::string where = "publisher[" + std::to_string(i) + "]";
            PublisherAccount account;
            if (!reader.publisherAccount(publisher[i], where, account))
                return Parsed<DemoWorld>::failure(reader.error());
            const std::string name = account.name;
            // emplace keeps the first entry and reports false for a second one with the same name,
            // which is a fault here rather than a silent loss.
            if (!world.publisher.emplace(name, std::move(account)).second)
                return Parsed<DemoWorld>::failure(where + ".name: another account has this name");
        }
    }
    if (!document["serviceKey"].isUndefined()) {
        if (!reader.text(document["serviceKey"], "serviceKey", world.serviceKey))
            return Parsed<DemoWorld>::failure(reader.error());
        // An empty key is accepted because worldDocument writes one whenever there are publisher
        // accounts but no key.
        if (!world.serviceKey.empty() && !isServiceKey(world.serviceKey))
            return Parsed<DemoWorld>::failure("serviceKey: 32 lower-case hex digits");
    }
    if (!document["nextGuest"].isUndefined()
        && !reader.whole<int32_t>(document["nextGuest"], "nextGuest", 1, 99'999'999, world.nextGuest))
        return Parsed<DemoWorld>::failure(reader.error());
    return world;
}

// Parses under a depth limit, so a text nested deeper than valueToJson can write back is refused
// on the way in. A syntax error and a wrong member reach the caller in the same way, as a failure
// with a message.
Parsed<DemoWorld> worldFromJson(std::string_view text)
{
    platform::JsonLimits limits;
    limits.maxDepth = kMaxDepth;
    Parsed<Value> document = platform::parseJson(text, limits);
    if (!document)
        return Parsed<DemoWorld>::failure(document.error());
    return worldFromDocument(*document);
}

// Only remembers the path; the disk is first touched by open or keep.
WorldFile::WorldFile(fs::path file)
    : m_file(std::move(file))
{
}

// Returns the world to run with and does not fail: whatever goes wrong with the file ends in the
// fresh world. A file that cannot be used is renamed first, since keep at the end writes to the
// same path.
DemoWorld WorldFile::open(DemoWorld fresh, bool startFresh)
{
    std::error_code error;
    if (startFresh) {
        log::info("devserver", "starting from a fresh demo world in ", m_file.string());
    } else if (!fs::exists(m_file, error)) {
        log::info("devserver", "no demo world in ", m_file.string(), " yet, so a fresh one");
    } else {
        std::string why;
        std::string text;
        const auto size = fs::file_size(m_file, error);
        // The size is checked before reading, so a huge file is not pulled into memory just for
        // the parser to refuse it.
        if (error || size > platform::JsonLimits().maxBytes) {
            why = error ? "cannot be read" : "too large";
        } else {
            std::ifstream in(m_file, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            text = bytes.str();
            // A failed open leaves the stream in a failed state, which shows up here as unreadable
            // and not as an empty world.
            if (!in)
                why = "cannot be read";
        }
        if (why.empty()) {
            auto world = worldFromJson(text);
            if (world) {
                log::info("devserver", "demo world read from ", m_file.string(), " (", world->accounts.size(),
                    " accounts)");
                // Remembers the exact text of the file, so a keep of an unchanged world that gives
                // the same text writes nothing.
                m_kept = std::move(text);
                return std::move(*world);
            }
            why = world.error();
        }
        // The suffix is added to the full name, so world.json becomes world.json.broken. The
        // rename replaces an older file of that name, which means one broken copy is kept, the
        // latest.
        fs::path aside = m_file;
        aside += ".broken";
        fs::rename(m_file, aside, error);
        log::warn("devserver", "the demo world in ", m_file.string(), " is broken (", why, "); ",
            error ? "it cannot be moved aside (" + error.message() + ")" : "moved aside as " + aside.string(),
            ", starting from a fresh world");
    }
    // Reached for a requested fresh start, a missing file and a broken one. The result is not
    // needed: write logs a failure, and m_kept stays as it was, so the next keep tries again.
    keep(fresh);
    return fresh;
}

// Saves the world if its text changed since the last read or write. True means the file matches
// the world, also when nothing had to be written.
bool WorldFile::keep(const DemoWorld& world)
{
    std::string text = valueToJson(worldDocument(world)) + "\n";
    if (text == m_kept)
        return true;
    if (!write(text))
        return false;
    // Updated only after write succeeded; doing it earlier would make the next keep skip a world
    // that is not on disk.
    m_kept = std::move(text);
    return true;
}

// Writes the text to a sibling file, flushes it and renames it into place. The steps share WHY: it
// stays empty while all goes well, the first fault fills it, and later steps are then skipped,
// apart from the close.
bool WorldFile::write(const std::string& text)
{
    // The sibling lies in the same folder and so on the same file system, where a rename replaces
    // the old file in one step.
    fs::path partial = m_file;
    partial += ".partial";
    std::string why;
    // Only its owner reads it: it holds the accounts' password hashes.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        why = std::strerror(errno);
    // write may take fewer bytes than asked: of 10,000 it may take 4,096, and the next round goes
    // on from there. EINTR means a signal came before anything was written, so the same piece is
    // tried again.
    for (size_t done = 0; why.empty() && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            why = n < 0 ? std::strerror(errno) : "nothing written";
        else
            done += size_t(n);
    }
    // On disk before it replaces the old world, so a crash leaves one of the two whole.
    if (why.empty() && ::fsync(fd) != 0)
        why = std::strerror(errno);
    // Closed after a fault too, so the descriptor does not leak. The close can report an error of
    // its own, which counts only if no earlier one is already held.
    if (fd >= 0 && ::close(fd) != 0 && why.empty())
        why = std::strerror(errno);
    std::error_code error;
    if (why.empty()) {
        // Until this line the old world is untouched, so a fault in the steps before it costs only
        // the new text.
        fs::rename(partial, m_file, error);
        if (error)
            why = error.message();
    }
    if (why.empty())
        return true;
    log::warn("devserver", "the demo world cannot be written to ", m_file.string(), ": ", why);
    // Takes away the half-written sibling. The error is ignored, since the file may not exist if
    // the open failed.
    fs::remove(partial, error);
    return false;
}

} // namespace devserver
