// The tactics screen's requests: the line-up to edit (2000) and its save
// (2001). The club owns four formations; its first line-up is the squad's
// (eleven starters and two on the bench, in 4-4-2). A save is refused (2)
// unless it names an owned formation, eleven different fit squad players as
// starters and at most five others on the bench; a kept save moves the
// players to their new places, which the squad list then shows.
#include "devserver/Handlers.h"
#include "devserver/handlers/formations.h"
#include "devserver/handlers/squad.h"

#include "data/ClientData.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace devserver::handlers::tactics {

using platform::Value;

namespace {

// Answer code for every refusal here: a call without a club, in load and save alike, and a save
// that breaks a rule.
constexpr int kNotFull = 2;
constexpr size_t kStarters = 11;
constexpr size_t kBench = 5;
// Value of currentposition shared by everyone on the bench. Places 1 to 14 are on the pitch, and 0
// means neither starting nor on the bench.
constexpr int kBenchPlace = 15;

// Cuts at each comma and keeps empty pieces, so "7,,9" gives "7", "" and "9", and a trailing comma
// adds a last "". Empty text gives no pieces at all rather than one empty piece, so an empty bench
// counts as 0.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> out;
    if (text.empty())
        return out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return out;
        start = comma + 1;
    }
}

std::string join(const std::vector<std::string>& ids)
{
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i)
        out += (i ? "," : "") + ids[i];
    return out;
}

// Compares as text, so the id must be written just as std::to_string writes it: "1" matches
// formation 1, "01" does not.
bool owned(Club& club, const std::string& formation)
{
    const auto list = formations::ownedFormations(club);
    return std::any_of(
        list.begin(), list.end(), [&](const auto& f) { return std::to_string(f.first) == formation; });
}

// The club's saved line-up; the squad's places before the first save.
const Value& lineupOf(Club& club)
{
    if (!club.lineup.isObject()) {
        std::vector<std::string> starters;
        std::vector<std::string> bench;
        for (const Value& player : squad::clubSquad(club)) {
            const int place = player["currentposition"].toInt32();
            // Players with place 0 or above 15 join neither list, and those beyond 11 starters or
            // 5 on the bench are dropped. Both lists follow squad order, not the order of places.
            if (place == kBenchPlace && bench.size() < kBench)
                bench.push_back(player["playerid"].toString());
            else if (place > 0 && place < kBenchPlace && starters.size() < kStarters)
                starters.push_back(player["playerid"].toString());
        }
        Value lineup = Value::object();
        lineup.set("formationid", "1");
        lineup.set("startingid", join(starters));
        lineup.set("substitute", join(bench));
        // Stored on the club, so the squad's places are read only once; later calls return this
        // object until a save replaces it.
        club.lineup = lineup;
    }
    return club.lineup;
}

Value entryOf(const Value& player, int status)
{
    Value entry = Value::object();
    for (const char* key : {"playerid", "physical", "bestposition", "qhlevel", "complexscore",
             "addedattackpower", "addeddefendpower", "addedspeedpower", "addedskillpower", "addedbodypower"})
        entry.set(key, player[key]);
    entry.set("onSiteStatus", status);
    entry.set("statusID", player["playerStatus"]);
    // Any non-zero injury type is reported as 1.
    entry.set("injure", player["injurytype"].toInt32() != 0 ? 1 : 0);
    std::string levels;
    if (const auto* row
        = data::ClientData::shared().getPlayerNatureByID(player["playerid"].toString(), data::Edition {})) {
        const auto sites = row->getSiteArray();
        // Site numbers start at 1: levels 60, 55 and 70 become "1:60;2:55;3:70". A player without
        // a catalogue row gets an empty string.
        for (size_t s = 0; s < sites.size(); ++s)
            levels += (s ? ";" : "") + std::to_string(s + 1) + ":" + std::to_string(sites[s]);
    }
    entry.set("positionformat", levels);
    return entry;
}

Value tacticsLoad(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kNotFull);
    // Must come before club->players is read: making the first line-up goes through clubSquad,
    // which gives the club its players on the first ask.
    const Value& lineup = lineupOf(*club);
    const auto starters = split(lineup["startingid"].toString());
    const auto bench = split(lineup["substitute"].toString());
    Value players = Value::array();
    for (const Value& player : club->players) {
        const std::string id = player["playerid"].toString();
        // 1 is a starter, 2 is on the bench, 0 is neither. Starters are looked up first, so an id
        // in both lists would show as 1.
        const int status = std::find(starters.begin(), starters.end(), id) != starters.end() ? 1
            : std::find(bench.begin(), bench.end(), id) != bench.end()                       ? 2
                                                                                             : 0;
        players.push(entryOf(player, status));
    }
    Value formations = Value::array();
    for (const auto& [id, level] : formations::ownedFormations(*club)) {
        Value formation = Value::object();
        formation.set("formationId", id);
        formation.set("formationLevel", level);
        formations.push(formation);
    }
    Value body = Value::object();
    body.set("playerList", players);
    body.set("formationLevelList", formations);
    body.set("defaultFM", lineup.clone());
    return reply(1, body);
}

Value tacticsSave(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kNotFull);
    const std::string formation = call.body["formationid"].toString();
    const auto starters = split(call.body["startingid"].toString());
    const auto bench = split(call.body["substitute"].toString());
    auto playerOf = [&](const std::string& id) -> Value* {
        for (Value& player : club->players)
            if (player["playerid"].toString() == id)
                return &player;
        return nullptr;
    };
    // Shared by the starter and bench checks, so an id can be used only once across both lists.
    std::vector<std::string> seen;
    auto fresh = [&](const std::string& id) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end())
            return false;
        seen.push_back(id);
        return true;
    };
    // Once ok turns false it stays false: the loops below then skip the lookup and leave seen
    // alone.
    bool ok = owned(*club, formation) && starters.size() == kStarters && bench.size() <= kBench;
    for (const std::string& id : starters) {
        const Value* player = ok ? playerOf(id) : nullptr;
        ok = player && fresh(id) && (*player)["injurytype"].toInt32() == 0
            && (*player)["physical"].toInt32() > 0;
    }
    // A blank or "0" marks an empty bench place and may repeat, though it still counts towards the
    // five. Injury and physical are checked for starters only, so an injured player may sit on the
    // bench.
    for (const std::string& id : bench)
        ok = ok && (id.empty() || id == "0" || (playerOf(id) && fresh(id)));
    // Players' places and the stored line-up are written only after this check, so a refused save
    // leaves both as they were.
    if (!ok)
        return reply(kNotFull);
    const auto sites = data::ClientData::shared().getFormationVOByID(formation);
    // Walks the whole squad, not just the named ids, so a player left out of both lists is reset
    // to 0 and loses his old place.
    for (Value& player : club->players) {
        const std::string id = player["playerid"].toString();
        const auto at = std::find(starters.begin(), starters.end(), id);
        int place = 0;
        // The order of startingid decides who plays where: the third id takes pointID[2]. The size
        // test guards against a formation with fewer points than starters; a starter without a
        // point gets 0.
        if (at != starters.end() && sites && size_t(at - starters.begin()) < sites->pointID.size())
            place = std::atoi(sites->pointID[size_t(at - starters.begin())].c_str());
        else if (std::find(bench.begin(), bench.end(), id) != bench.end())
            place = kBenchPlace;
        player.set("currentposition", place);
    }
    Value lineup = Value::object();
    lineup.set("formationid", formation);
    lineup.set("startingid", join(starters));
    // Kept as sent, with its blanks and "0" entries, so the bench places keep their order.
    lineup.set("substitute", call.body["substitute"].toString());
    club->lineup = lineup;
    return reply(1);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("tacticsLoad", tacticsLoad);
    table.add("tacticsSave", tacticsSave);
}

} // namespace devserver::handlers::tactics
