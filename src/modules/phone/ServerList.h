// The server list "serverList.txt" of the phone editions: every game server
// of every edition, the recommended ones and each edition's current client.
// Read once per fetch into plain entries; what the screens and the entry
// flow do with it are the functions below.
//
//   auto list = readServerList(body);          // a byte-order mark is fine
//   if (list.ok()) frame.setValue(gridEntries(*list, GameConfig::id, tester));
//
// A server entry is kept as the object the file gave (the recent servers
// store whole entries); its fields are read through the helpers here.
#pragma once

#include "platform/core/Value.h"
#include "platform/formats/Parsed.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phone {

// The most entries of each list read; a bigger file is refused.
inline constexpr size_t kMaxServerEntries = 4096;
inline constexpr size_t kMaxServerListBytes = 4u << 20;

struct ClientEntry {
    std::string id; // the edition's application id
    std::string version;
    bool update = false; // true: updating is required
    std::string url; // the client package's download address
};

struct ServerList {
    std::vector<platform::Value> list; // objects only, in file order
    std::vector<platform::Value> tuiJianlist;
    std::vector<ClientEntry> client;
};

platform::Parsed<ServerList> readServerList(std::string_view text);

// A server entry's fields as the screens use them.
std::string serverName(const platform::Value& entry);
std::string serverGateway(const platform::Value& entry);
bool sameServer(const platform::Value& a, const platform::Value& b); // same `name`

// This edition's entries for the grid: those of APP_ID, and of them only the
// listed ones ("show" 1) unless the player is the tester.
std::vector<platform::Value> gridEntries(const ServerList& list, std::string_view appId, bool tester);

// The last recommended entry of APP_ID, `show` not consulted; none when no entry matches.
std::optional<platform::Value> defaultServer(const ServerList& list, std::string_view appId);

// -1, 0 or 1 as dotted version A is older than, the same as or newer than B,
// part by part as numbers ("1.0.13" > "1.0.2"; a missing part counts as 0).
// A part that is no number compares as text.
int compareVersions(std::string_view a, std::string_view b);

// The client entries of APP_ID whose listed version is newer than VERSION.
std::vector<ClientEntry> newerClients(
    const ServerList& list, std::string_view appId, std::string_view version);

// The recent servers after choosing CHOSEN: every stored entry of a server
// the current list still has takes that entry's fields (found by name, this
// edition's first), the chosen one first, no name twice. STORED is an array
// of entries (anything else reads as empty); the result is a new array.
platform::Value rememberChoice(const platform::Value& stored, const platform::Value& chosen,
    const std::vector<platform::Value>& current);

// Whether URL is an http or https address, the only ones opened or used.
bool isWebAddress(std::string_view url);

// What using ENTRY writes into the configuration: its payment switch, its
// VIP display and its customer-service link (an http(s) one, else empty).
void applyServerSwitches(const platform::Value& entry);

} // namespace phone
