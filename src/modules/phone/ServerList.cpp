/*
 * Turns the server-list text into plain entries, picks from them what the screens need, and
 * compares versions and servers. readServerList comes first; its result feeds gridEntries,
 * defaultServer and newerClients, and the grid entries can in turn serve rememberChoice as the
 * current list. These functions return new values and keep no state. applyServerSwitches is the
 * exception: it writes to the shared configuration records.
 */
#include "modules/phone/ServerList.h"

#include "platform/formats/Json.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"

#include <cctype>
#include <charconv>

namespace phone {

using platform::Parsed;
using platform::Value;

namespace {

// An entry holds texts and numbers; nothing in the file nests deeper.
constexpr int kMaxDepth = 8;

// Absent and null fields become "", and numbers become their text, so "show": 1 and "show": "1"
// compare alike.
std::string textOf(const Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

// Appends the objects of one list to OUT. A missing list is fine and adds nothing; a value of
// another type or too many elements fails the whole read. The limit counts all elements, including
// the non-objects skipped afterwards.
bool readEntries(const Value& in, const char* name, std::vector<Value>& out, std::string& error)
{
    if (in.isUndefined())
        return true;
    if (!in.isArray()) {
        error = std::string(name) + ": not a list";
        return false;
    }
    if (in.length() > kMaxServerEntries) {
        error = std::string(name) + ": more than " + std::to_string(kMaxServerEntries) + " entries";
        return false;
    }
    for (const Value& entry : in.elements())
        if (entry.isObject())
            out.push_back(entry);
    return true;
}

// A dotted part as a number, or none when it is not all digits (or too long).
std::optional<unsigned long long> partNumber(std::string_view part)
{
    unsigned long long n = 0;
    // An empty part is 0, which is what makes "1.0" equal to "1.0.0".
    if (part.empty())
        return 0ULL;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
    if (error != std::errc() || end != part.data() + part.size())
        return std::nullopt;
    return n;
}

// Cuts the text before the first dot off REST. Without a dot it takes everything and leaves REST
// empty; on an empty REST it gives an empty part, so the shorter version can go on being read.
std::string_view nextPart(std::string_view& rest)
{
    const size_t dot = rest.find('.');
    std::string_view part = rest.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    return part;
}

} // namespace

Parsed<ServerList> readServerList(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is not part of the JSON text, so it has to go before parsing.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    Parsed<Value> document
        = platform::parseJson(text, {.maxDepth = kMaxDepth, .maxBytes = kMaxServerListBytes});
    if (!document)
        return Parsed<ServerList>::failure(document.error());
    if (!document->isObject())
        return Parsed<ServerList>::failure("not an object");
    ServerList out;
    std::string error;
    std::vector<Value> clients;
    if (!readEntries((*document)["list"], "list", out.list, error)
        || !readEntries((*document)["tuiJianlist"], "tuiJianlist", out.tuiJianlist, error)
        || !readEntries((*document)["client"], "client", clients, error))
        return Parsed<ServerList>::failure(error);
    // Missing client fields turn into empty texts; an entry without a version then compares as 0
    // and so is never newer than a real one.
    for (const Value& entry : clients) {
        out.client.push_back({.id = textOf(entry["id"]),
            .version = textOf(entry["version"]),
            .update = entry["update"].toBoolean(),
            .url = textOf(entry["url"])});
    }
    return out;
}

std::string serverName(const Value& entry)
{
    return textOf(entry["name"]);
}

std::string serverGateway(const Value& entry)
{
    return textOf(entry["gateway"]);
}

bool sameServer(const Value& a, const Value& b)
{
    // The name alone decides, so two objects without a name count as the same server.
    return a.isObject() && b.isObject() && serverName(a) == serverName(b);
}

std::vector<Value> gridEntries(const ServerList& list, std::string_view appId, bool tester)
{
    std::vector<Value> out;
    for (const Value& entry : list.list) {
        if (textOf(entry["BundleID"]) != appId)
            continue;
        if (tester || textOf(entry["show"]) == "1")
            out.push_back(entry);
    }
    return out;
}

std::optional<Value> defaultServer(const ServerList& list, std::string_view appId)
{
    std::optional<Value> chosen;
    // There is no early exit: each match overwrites the one before, which is how the last one
    // wins.
    for (const Value& entry : list.tuiJianlist)
        if (textOf(entry["BundleID"]) == appId)
            chosen = entry;
    return chosen;
}

int compareVersions(std::string_view a, std::string_view b)
{
    // Runs until both texts are used up, and the first differing part decides. For "1.0.13" and
    // "1.0.2" the third parts compare as 13 > 2, giving 1. For "1.0.2b" and "1.0.2a" they are no
    // numbers, so their text order decides.
    while (!a.empty() || !b.empty()) {
        const std::string_view partA = nextPart(a);
        const std::string_view partB = nextPart(b);
        const auto numberA = partNumber(partA);
        const auto numberB = partNumber(partB);
        if (numberA && numberB) {
            if (*numberA != *numberB)
                return *numberA < *numberB ? -1 : 1;
        } else if (const int order = partA.compare(partB); order != 0) {
            return order < 0 ? -1 : 1;
        }
    }
    return 0;
}

std::vector<ClientEntry> newerClients(
    const ServerList& list, std::string_view appId, std::string_view version)
{
    std::vector<ClientEntry> out;
    for (const ClientEntry& entry : list.client)
        if (entry.id == appId && compareVersions(entry.version, version) > 0)
            out.push_back(entry);
    return out;
}

Value rememberChoice(const Value& stored, const Value& chosen, const std::vector<Value>& current)
{
    // Gives the current list's entry of the same name, or the entry itself when the list no longer
    // has that server.
    auto fresh = [&current](const Value& entry) {
        for (const Value& listed : current)
            if (sameServer(listed, entry))
                return listed;
        return entry;
    };
    Value out = Value::array();
    if (chosen.isObject())
        out.push(fresh(chosen));
    if (!stored.isArray())
        return out;
    // Choosing A with B, A stored: A goes in first, B follows, and the stored A is dropped because
    // its name is already in the result. Of stored doubles the first, more recent one stays.
    for (const Value& entry : stored.elements()) {
        if (!entry.isObject())
            continue;
        bool seen = false;
        for (const Value& kept : out.elements())
            seen = seen || sameServer(kept, entry);
        if (!seen && out.length() < kMaxServerEntries)
            out.push(fresh(entry));
    }
    return out;
}

bool isWebAddress(std::string_view url)
{
    auto startsWithNoCase = [url](std::string_view prefix) {
        if (url.size() <= prefix.size())
            return false;
        // Only the address is lowered, so the prefixes must be written in lower case. The cast is
        // needed because std::tolower is undefined for negative char values.
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i])
                return false;
        return true;
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

void applyServerSwitches(const Value& entry)
{
    // All three settings are written on each call, so nothing of a previously used server remains.
    // A missing "chongzhi" gives 0; "vip" of 1 or "1" turns the VIP display off, anything else
    // turns it on; a "kefu" that is no web address clears the link.
    shell::GameConfig::shoufei = entry["chongzhi"].isNullish() ? 0 : entry["chongzhi"].toInt32();
    shell::UserConfig::ShowVip = !(entry["vip"].looseEquals(Value(1)));
    const std::string kefu = textOf(entry["kefu"]);
    shell::GameConfig::kefuUrl = isWebAddress(kefu) ? kefu : std::string();
}

} // namespace phone
