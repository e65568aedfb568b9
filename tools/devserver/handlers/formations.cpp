// The formations family's requests. Formation strengthening: the club's
// formations (1047), one formation's state (1045) and one level up (1046),
// which costs the strengthening table's money and energy of the current
// level, needs a club level above the formation's, and stops at 100. The
// club owns four formations; their levels and proficiencies are kept with
// the club, so the tactics screen shows the new level too.
#include "devserver/handlers/formations.h"

#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <array>
#include <string>

namespace devserver::handlers::formations {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kTopLevel = 100;
constexpr std::array<std::array<int, 3>, 4> kFirstOwned
    = {{{1, 30, 12}, {2, 1, 130}, {7, 55, 40}, {14, 100, 0}}};

Value row(std::initializer_list<std::pair<std::string_view, Value>> fields)
{
    Value out = Value::object();
    for (const auto& [key, value] : fields)
        out.set(key, value);
    return out;
}

Club* clubOf(HandlerCall& call)
{
    Account* account = call.world.byUuid(call.envelope["userUUID"].toString());
    return account && account->club ? &*account->club : nullptr;
}

Value& studiesOf(Club& club)
{
    if (!club.studies.isObject())
        club.studies = Value::object();
    if (!club.studies["formations"].isArray()) {
        Value owned = Value::array();
        for (const auto& [id, level, proficiency] : kFirstOwned)
            owned.push(row({{"formationId", id}, {"formationLevel", level}, {"proficiency", proficiency}}));
        club.studies.set("formations", owned);
    }
    return club.studies;
}

// The owned formation ID (shared with the club's record), or undefined.
Value formationOf(Club& club, int id)
{
    for (const Value& each : studiesOf(club)["formations"].elements())
        if (each["formationId"].toInt32() == id)
            return each;
    return {};
}

// The six fields of a formation's state.
Value stateOf(const Club& club, const Value& formation)
{
    const int level = formation["formationLevel"].toInt32();
    return row({{"formationId", formation["formationId"].toInt32()}, {"formationLevel", level},
        {"formationProficiencyCurrent", formation["proficiency"].toInt32()},
        {"formationProficiencyMax", level >= kTopLevel ? 0 : 100 + level * 10},
        {"currentCoin2", double(club.money)}, {"currentCoin3", club.energy}});
}

Value formationList(HandlerCall& call)
{
    Account* account = call.world.byUuid(call.body["seeuserid"].toString());
    if (!account || !account->club)
        return reply(kRefused);
    Club& club = *account->club;
    Value list = Value::array();
    for (const Value& each : studiesOf(club)["formations"].elements())
        list.push(row({{"formationId", each["formationId"].toInt32()},
            {"formationLevel", each["formationLevel"].toInt32()}}));
    Value body = stateOf(club, studiesOf(club)["formations"][0]);
    body.set("formationList", list);
    return reply(1, body);
}

Value formationInfo(HandlerCall& call)
{
    Club* club = clubOf(call);
    const Value formation = club ? formationOf(*club, call.body["formationid"].toInt32()) : Value();
    if (!formation.isObject())
        return reply(kRefused);
    return reply(1, stateOf(*club, formation));
}

Value strengthenFormation(HandlerCall& call)
{
    Club* club = clubOf(call);
    const Value formation = club ? formationOf(*club, call.body["formationid"].toInt32()) : Value();
    if (!formation.isObject())
        return reply(kRefused, row({{"errcode", 9}}));
    const int id = formation["formationId"].toInt32();
    const int level = formation["formationLevel"].toInt32();
    const data::Formationstreng* cost
        = data::ClientData::shared().findFormationStreng(std::to_string(id * 100 + level));
    if (level >= kTopLevel || club->level <= level || !cost)
        return reply(kRefused, row({{"errcode", 8}}));
    if (club->money < cost->useCoin2)
        return reply(kRefused, row({{"errcode", 1}}));
    if (club->energy < cost->useCoin3)
        return reply(kRefused, row({{"errcode", 7}}));
    club->money -= cost->useCoin2;
    club->energy -= cost->useCoin3;
    formation.set("formationLevel", level + 1);
    formation.set("proficiency", 0);
    return reply(1, stateOf(*club, formation));
}

} // namespace

std::vector<std::pair<int, int>> ownedFormations(Club& club)
{
    std::vector<std::pair<int, int>> out;
    for (const Value& each : studiesOf(club)["formations"].elements())
        out.emplace_back(each["formationId"].toInt32(), each["formationLevel"].toInt32());
    return out;
}

void addHandlers(HandlerTable& table)
{
    table.add("formationList", formationList);
    table.add("formationInfo", formationInfo);
    table.add("strengthenFormation", strengthenFormation);
}

} // namespace devserver::handlers::formations
