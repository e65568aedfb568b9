// The squad's requests: the squad list (1027), a player's detail (1029), the
// stamina refill (1030), the cap raise (1028), the pep talk (3110), the
// treatment (1042) and the release (3022). A club is given sixteen players
// of the catalogue on its first ask: eleven in the line-up and two on the
// bench, two of them injured, in every form, some trained. The refill costs
// a free refill (three to start with) or energy, the raise gold, the pep talk a free talk or a pep-talk card,
// the treatment a free treatment or a medical kit, and a release pays the player's market value into the
// club's funds.
//
// A player of the world is an object in the squad list's shape with what
// the detail adds: { playerid, physical, addedattackpower .. addedbodypower,
// complexscore, qhlevel, bestposition, injure, currentposition, playerStatus,
// injurytype, injurydays, injurydate, recoverydate, friendliesA .. worldC }.
#include "devserver/handlers/squad.h"
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace devserver::handlers::squad {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kFirstCap = 25;
constexpr int kTopCap = 40;
constexpr int kCapStep = 5;
constexpr int kFirstRaiseCost = 50;
constexpr int kRaiseCostStep = 10;
constexpr int kRefillEnergy = 5;
constexpr int kPepTalkCard = 100197;
constexpr int kMedicalKit = 100155;
constexpr int kSquadSize = 16;
constexpr int kLineup = 11;

constexpr std::array<std::string_view, 7> kCompetitions
    = {"friendlies", "dailyleague", "dailycup", "league", "cup", "intercontinental", "world"};
constexpr std::array<std::string_view, 14> kSiteFields
    = {"st", "amr", "aml", "amc", "mr", "ml", "mc", "dmc", "wbr", "wbl", "dr", "dl", "dc", "gk"};

const data::Playernature* rowOf(const Value& player)
{
    return data::ClientData::shared().getPlayerNatureByID(player["playerid"].toString(), data::Edition {});
}

// The kind of item ITEM_ID the club holds, made (with none) when it holds none.
const Value& heldItem(Club& club, int itemId)
{
    for (const Value& held : club.items)
        if (held["baseId"].toInt32() == itemId)
            return held;
    Value item = Value::object();
    item.set("baseId", itemId);
    item.set("itemUUid", "item-" + std::to_string(club.teamId) + "-" + std::to_string(itemId));
    item.set("itemNumber", 0);
    item.set("reachTime", "0");
    club.items.push_back(item);
    return club.items.back();
}

// Takes one of ITEM_ID from the club; false when it holds none.
bool useItem(Club& club, int itemId)
{
    const Value& held = heldItem(club, itemId);
    const int count = held["itemNumber"].toInt32();
    if (count <= 0)
        return false;
    held.set("itemNumber", count - 1);
    return true;
}

// Takes one free use of KEY from the squad's figures; false when none is left.
bool useFree(const Value& figures, std::string_view key)
{
    const int left = figures[key].toInt32();
    if (left <= 0)
        return false;
    figures.set(key, left - 1);
    return true;
}

Value newPlayer(const data::Playernature& row, int index)
{
    const auto levels = row.getSiteArray();
    const int best = int(std::max_element(levels.begin(), levels.end()) - levels.begin()) + 1;
    static constexpr std::array<int, kSquadSize> kStamina
        = {100, 80, 30, 65, 100, 45, 90, 70, 55, 100, 20, 85, 60, 75, 95, 50};
    static constexpr std::array<int, kSquadSize> kTraining
        = {0, 7, 11, 0, 3, 0, 0, 1, 0, 10, 0, 0, 2, 0, 0, 5};
    Value player = Value::object();
    player.set("playerid", row.playerid);
    player.set("physical", kStamina[size_t(index)]);
    player.set("addedattackpower", (index * 7) % 23);
    player.set("addeddefendpower", (index * 5) % 19);
    player.set("addedspeedpower", (index * 3) % 17);
    player.set("addedskillpower", (index * 11) % 29);
    player.set("addedbodypower", (index * 13) % 31);
    player.set(
        "complexscore", (row.hit + row.defend + row.speed + row.skill + row.body) / 5.0 + index * 0.35);
    player.set("qhlevel", kTraining[size_t(index)]);
    player.set("bestposition", best);
    // Eleven in the line-up, two on the bench, three free to go (the third among the first cards).
    static constexpr std::array<int, kSquadSize> kPlace = {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 15, 15, 0};
    const int place = kPlace[size_t(index)];
    player.set("currentposition", place == 1 ? best : place);
    player.set("playerStatus", index % 5 + 1);
    const bool injured = index == 3 || index == 13;
    player.set("injurytype", injured ? (index == 3 ? 2 : 4) : 0);
    player.set("injurydays", injured ? 2 : 0);
    player.set("injurydate", injured ? "2026-12-29" : "");
    player.set("recoverydate", injured ? "2027-01-04" : "");
    for (size_t c = 0; c < kCompetitions.size(); ++c) {
        const int played = (index * 3 + int(c) * 5) % 21;
        player.set(std::string(kCompetitions[c]) + "A", played);
        player.set(std::string(kCompetitions[c]) + "B", played / (row.type == 1 ? 2 : 3));
        player.set(std::string(kCompetitions[c]) + "C", played / 4);
    }
    return player;
}

// The club's squad, given on the first ask, and its club-wide figures.
std::vector<Value>& squadOf(Club& club)
{
    if (!club.squad.isObject()) {
        Value figures = Value::object();
        figures.set("cap", kFirstCap);
        figures.set("ingot", kFirstRaiseCost);
        figures.set("freeRefills", 3);
        figures.set("freeTalks", 1);
        figures.set("freeTreatments", 1);
        club.squad = figures;
        if (club.players.empty()) {
            // The star chosen in the creation wizard first, then the catalogue's first players.
            std::vector<const data::Playernature*> chosen;
            if (const auto* star
                = data::ClientData::shared().getPlayerNatureByID(std::to_string(club.star), data::Edition {}))
                chosen.push_back(star);
            for (const data::Playernature& row : data::Playernature::rows()) {
                if (chosen.size() == size_t(kSquadSize))
                    break;
                if (chosen.empty() || row.playerid != chosen.front()->playerid)
                    chosen.push_back(&row);
            }
            for (size_t i = 0; i < chosen.size(); ++i)
                club.players.push_back(newPlayer(*chosen[i], int(i)));
        }
        heldItem(club, kPepTalkCard).set("itemNumber", 3);
        heldItem(club, kMedicalKit).set("itemNumber", 2);
    }
    return club.players;
}

const Value* playerOf(Club& club, const Value& body)
{
    const std::string id = body["playerid"].toString();
    for (const Value& player : squadOf(club))
        if (player["playerid"].toString() == id)
            return &player;
    return nullptr;
}

Value listEntry(const Value& player)
{
    Value entry = Value::object();
    for (std::string_view key :
        {"playerid", "physical", "addedattackpower", "addeddefendpower", "addedspeedpower", "addedskillpower",
            "addedbodypower", "complexscore", "qhlevel", "bestposition", "currentposition", "playerStatus"})
        entry.set(key, player[key]);
    entry.set("injure", player["injurytype"].toInt32() != 0);
    return entry;
}

Value detailBody(Club& club, const Value& player)
{
    const data::Playernature* row = rowOf(player);
    Value body = Value::object();
    for (std::string_view key :
        {"playerid", "physical", "addedattackpower", "addeddefendpower", "addedspeedpower", "addedskillpower",
            "addedbodypower", "qhlevel", "injurytype", "injurydate", "recoverydate"})
        body.set(key, player[key]);
    body.set("playerComplexScore", player["complexscore"]);
    body.set("statusid", player["playerStatus"]);
    body.set("isgk", row && row->type == 1);
    body.set("playertalkcardrandom", 100);
    body.set("freeplayertalkcount", club.squad["freeTalks"]);
    body.set("playertalkcardcount", heldItem(club, kPepTalkCard)["itemNumber"]);
    body.set("treatmentcount", club.squad["freeTreatments"]);
    body.set("playerzhiliaocard", heldItem(club, kMedicalKit)["itemNumber"]);
    if (row) {
        const auto levels = row->getSiteArray();
        for (size_t i = 0; i < kSiteFields.size(); ++i)
            body.set(kSiteFields[i], levels[i]);
    }
    for (std::string_view competition : kCompetitions)
        for (const char column : {'A', 'B', 'C'}) {
            const std::string key = std::string(competition) + column;
            body.set(key, player[key]);
        }
    return body;
}

Value squadList(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    Value list = Value::array();
    for (const Value& player : squadOf(*club))
        list.push(listEntry(player));
    Value body = Value::object();
    body.set("playermin", int(club->players.size()));
    body.set("playermax", club->squad["cap"]);
    body.set("ingot", club->squad["ingot"]);
    body.set("playerlist", list);
    return reply(1, body);
}

Value squadDetail(HandlerCall& call)
{
    Club* club = call.club();
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player)
        return reply(kRefused);
    return reply(1, detailBody(*club, *player));
}

Value squadRefill(HandlerCall& call)
{
    Club* club = call.club();
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player)
        return reply(kRefused, 2);
    const int physical = (*player)["physical"].toInt32();
    if (physical >= 100)
        return reply(kRefused, 1); // already full
    if (!useFree(club->squad, "freeRefills")) {
        if (club->energy < kRefillEnergy)
            return reply(kRefused, 2); // nothing to refill with
        club->energy -= kRefillEnergy;
    }
    player->set("physical", std::min(100, physical + 50));
    return reply(1);
}

Value squadRaise(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused, 3); // no club
    squadOf(*club);
    const Value& figures = club->squad;
    const int cost = figures["ingot"].toInt32();
    if (cost <= 0)
        return reply(kRefused, 2); // at the top cap
    if (club->gold < cost)
        return reply(kRefused, 1); // not enough gold
    club->gold -= cost;
    const int cap = figures["cap"].toInt32() + kCapStep;
    figures.set("cap", cap);
    figures.set("ingot", cap >= kTopCap ? 0 : cost + kRaiseCostStep);
    Value body = Value::object();
    body.set("playerCeiling", cap);
    body.set("ingot", figures["ingot"]);
    return reply(1, body);
}

Value squadPepTalk(HandlerCall& call)
{
    Club* club = call.club();
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player)
        return reply(kRefused, 1); // no such player
    const int form = (*player)["playerStatus"].toInt32();
    if (form <= 1)
        return reply(kRefused, 3); // already at his best
    if (!useFree(club->squad, "freeTalks") && !useItem(*club, kPepTalkCard))
        return reply(kRefused, 2); // no pep-talk card
    player->set("playerStatus", form - 1);
    return reply(1, form - 1);
}

Value squadTreat(HandlerCall& call)
{
    Club* club = call.club();
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player || (*player)["injurytype"].toInt32() == 0)
        return reply(kRefused);
    if (!useFree(club->squad, "freeTreatments") && !useItem(*club, kMedicalKit))
        return reply(kRefused); // no medical kit
    const int days = (*player)["injurydays"].toInt32() - 1;
    player->set("injurydays", std::max(0, days));
    if (days <= 0) {
        player->set("injurytype", 0);
        player->set("injurydate", "");
        player->set("recoverydate", "");
    }
    return reply(1);
}

Value squadRelease(HandlerCall& call)
{
    Club* club = call.club();
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player)
        return reply(kRefused);
    if (club->players.size() <= size_t(kLineup))
        return reply(3); // eleven players or fewer
    if ((*player)["currentposition"].toInt32() > 0)
        return reply(4); // in the line-up or on the bench
    if (const data::Playernature* row = rowOf(*player))
        club->money += row->stopprice;
    const std::string id = (*player)["playerid"].toString();
    std::erase_if(club->players, [&id](const Value& kept) { return kept["playerid"].toString() == id; });
    return reply(1);
}

} // namespace

std::vector<Value>& clubSquad(Club& club)
{
    return squadOf(club);
}

void addHandlers(HandlerTable& table)
{
    table.add("squadList", squadList);
    table.add("squadDetail", squadDetail);
    table.add("squadRefill", squadRefill);
    table.add("squadRaise", squadRaise);
    table.add("squadPepTalk", squadPepTalk);
    table.add("squadTreat", squadTreat);
    table.add("squadRelease", squadRelease);
}

} // namespace devserver::handlers::squad
