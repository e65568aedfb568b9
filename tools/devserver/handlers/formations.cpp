// The formations family's requests. Formation strengthening: the club's
// formations (1047), one formation's state (1045) and one level up (1046),
// which costs the strengthening table's money and energy of the current
// level, needs a club level above the formation's, and stops at 100. The
// club owns four formations; their levels and proficiencies are kept with
// the club, so the tactics screen shows the new level too.
// Tactics study: the nine tactics' levels (3080, which the my-team tactics
// tab reads too) and one attempt (3081): the level's money and energy are
// charged, manuals (item 100164) are taken from the warehouse, and the
// attempt succeeds when the level's chance plus 5 a manual reaches 50.
// Counters (1062, 1063): the 37 formations' counters; learning needs the
// formation's book in the warehouse (taken), raising costs the counter
// table's money and energy and may not pass the club's level.
#include "devserver/handlers/formations.h"

#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <algorithm>
#include <array>
#include <string>

namespace devserver::handlers::formations {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kTopLevel = 100;
// Each entry is {formation id, level, proficiency}, copied into a club by studiesOf the first time
// its formations are asked for. Formation 14 starts at kTopLevel, so strengthening it is refused
// from the start.
constexpr std::array<std::array<int, 3>, 4> kFirstOwned
    = {{{1, 30, 12}, {2, 1, 130}, {7, 55, 40}, {14, 100, 0}}};

Value row(std::initializer_list<std::pair<std::string_view, Value>> fields)
{
    Value out = Value::object();
    for (const auto& [key, value] : fields)
        out.set(key, value);
    return out;
}

// The one way to a club's study record: it fills in what is missing and returns the stored object,
// so callers may write through the reference. The formations are checked by their own key, so the
// tactics and counters kept in the same object are left alone when they are added.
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
    // An undefined value stands for a formation the club does not own; callers tell it apart with
    // isObject().
    return {};
}

// The six fields of a formation's state.
Value stateOf(const Club& club, const Value& formation)
{
    const int level = formation["formationLevel"].toInt32();
    // The proficiency ceiling grows by 10 a level: level 30 gives 100 + 30 * 10 = 400. At level
    // 100 it is 0, as there is no further level to work towards.
    return row({{"formationId", formation["formationId"].toInt32()}, {"formationLevel", level},
        {"formationProficiencyCurrent", formation["proficiency"].toInt32()},
        {"formationProficiencyMax", level >= kTopLevel ? 0 : 100 + level * 10},
        {"currentCoin2", double(club.money)}, {"currentCoin3", club.energy}});
}

// The club is chosen by seeuserid and not by the caller, so another club's formations can be
// listed too.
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
    // The reply's top level holds the state of the first formation in the list. Index 0 relies on
    // studiesOf having filled the list of a new club.
    Value body = stateOf(club, studiesOf(club)["formations"][0]);
    body.set("formationList", list);
    return reply(1, body);
}

Value formationInfo(HandlerCall& call)
{
    Club* club = call.club();
    // Without a club the formation stays undefined, so the one isObject() check covers both cases
    // and *club is not reached through a null pointer.
    const Value formation = club ? formationOf(*club, call.body["formationid"].toInt32()) : Value();
    if (!formation.isObject())
        return reply(kRefused);
    return reply(1, stateOf(*club, formation));
}

Value strengthenFormation(HandlerCall& call)
{
    Club* club = call.club();
    const Value formation = club ? formationOf(*club, call.body["formationid"].toInt32()) : Value();
    if (!formation.isObject())
        return reply(kRefused, row({{"errcode", 9}}));
    const int id = formation["formationId"].toInt32();
    const int level = formation["formationLevel"].toInt32();
    // The table's key is id * 100 + level: formation 7 at level 55 is "755". Level 100 runs into
    // the next id's range (formation 1 gives "200"), which is why the level test below must refuse
    // it whatever row was found.
    const data::Formationstreng* cost
        = data::ClientData::shared().findFormationStreng(std::to_string(id * 100 + level));
    // The club must be strictly above the formation: going from level 30 to 31 takes a club of
    // level 31 or more.
    if (level >= kTopLevel || club->level <= level || !cost)
        return reply(kRefused, row({{"errcode", 8}}));
    if (club->money < cost->useCoin2)
        return reply(kRefused, row({{"errcode", 1}}));
    if (club->energy < cost->useCoin3)
        return reply(kRefused, row({{"errcode", 7}}));
    // Charging starts only after every refusal has been ruled out, so a refused request leaves the
    // club as it was.
    club->money -= cost->useCoin2;
    club->energy -= cost->useCoin3;
    // The value is const but shares its object with the club's record, so these two calls are what
    // stores the new level. Proficiency starts again at 0 under the new level's higher ceiling.
    formation.set("formationLevel", level + 1);
    formation.set("proficiency", 0);
    return reply(1, stateOf(*club, formation));
}

constexpr int kManual = 100164;
// Starting levels in order of tactic type: index 0 is type 1, which begins at level 12.
constexpr std::array<int, 9> kFirstTactics = {12, 5, 27, 33, 41, 0, 9, 20, 60};

// Gives 0 both for an item that is not in the warehouse and for one whose count has run out.
int heldOf(const Club& club, int item)
{
    for (const Value& held : club.items)
        if (held["baseId"].toInt32() == item)
            return held["itemNumber"].toInt32();
    return 0;
}

// The count stops at 0 and the entry stays in the list. Callers check heldOf first, since a
// shortfall is not reported here.
void take(Club& club, int item, int count)
{
    for (const Value& held : club.items)
        if (held["baseId"].toInt32() == item)
            held.set("itemNumber", std::max(0, held["itemNumber"].toInt32() - count));
}

// Returns the whole study record, not the levels alone, so callers still index "tactics". Going
// through studiesOf first guarantees that the record is an object before the key is set.
Value& tacticsOf(Club& club)
{
    Value& studies = studiesOf(club);
    if (!studies["tactics"].isArray()) {
        Value levels = Value::array();
        for (int level : kFirstTactics)
            levels.push(level);
        studies.set("tactics", levels);
    }
    return studies;
}

Value tacticsRows(Club& club)
{
    Value list = Value::array();
    const Value& levels = tacticsOf(club)["tactics"];
    for (size_t i = 0; i < levels.length(); ++i) {
        // Ids are type * 100 + level. The third tactic at level 27 has least id 300, current id
        // 327 and highest id 360.
        const int base = int(i + 1) * 100;
        list.push(row({{"tacticsLeastId", base}, {"tacticsCurrentId", base + levels[i].toInt32()},
            {"tacticsMaxId", base + 60}, {"tacticsType", int(i + 1)}}));
    }
    return list;
}

Value tacticsStudyList(HandlerCall& call)
{
    Account* account = call.world.byUuid(call.body["seeuserid"].toString());
    if (!account || !account->club)
        return reply(kRefused, 0);
    // Adds up the five bonuses of all the tactics at their current levels; a level without a table
    // row adds nothing.
    std::array<int, 5> power {};
    const Value& levels = tacticsOf(*account->club)["tactics"];
    for (size_t i = 0; i < levels.length(); ++i)
        if (const auto* tactic
            = data::ClientData::shared().getStudy(std::to_string(int(i + 1) * 100 + levels[i].toInt32())))
            power = {power[0] + tactic->hitadd, power[1] + tactic->defendadd, power[2] + tactic->skilladd,
                power[3] + tactic->speedadd, power[4] + tactic->bodyadd};
    Value body = Value::object();
    body.set("tacticsPower",
        row({{"hitadd", power[0]}, {"defendadd", power[1]}, {"skilladd", power[2]}, {"speedadd", power[3]},
            {"bodyadd", power[4]}}));
    body.set("tacticsList", tacticsRows(*account->club));
    return reply(1, body);
}

Value tacticsStudyAttempt(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused, 1);
    const int key = call.body["tacticsId"].toInt32();
    const int manuals = call.body["manualNum"].toInt32();
    const int type = key / 100;
    const Value& levels = tacticsOf(*club)["tactics"];
    // The key carries both type and level: 327 is tactic 3 at level 27. It must match the stored
    // level, so a request repeated after a success is refused instead of charging again for a
    // level already passed.
    if (type < 1 || size_t(type) > levels.length() || levels[size_t(type - 1)].toInt32() != key % 100)
        return reply(kRefused, 2);
    const data::Tactics* tactic = data::ClientData::shared().getStudy(std::to_string(key));
    if (!tactic)
        return reply(kRefused, 2);
    // 60 is the same top that tacticsRows reports as tacticsMaxId.
    if (tactic->level >= 60)
        return reply(kRefused, 3);
    // A negative count has to be refused here, because take would subtract it and so add manuals.
    if (manuals < 0 || manuals > 10 || heldOf(*club, kManual) < manuals)
        return reply(kRefused, 4);
    if (club->money < tactic->needGold || club->energy < tactic->needPower)
        return reply(kRefused, 8);
    // Money, energy and manuals are spent before the outcome is known, so a failed attempt costs
    // as much as a successful one.
    club->money -= tactic->needGold;
    club->energy -= tactic->needPower;
    take(*club, kManual, manuals);
    // There is no dice roll: a chance of 35 with 3 manuals reaches 50 and succeeds, with 2 it is
    // 45 and fails. Code 0 marks this failure; the refusals that charge nothing carry other codes.
    if (tactic->showprobability + 5 * manuals < 50)
        return reply(kRefused, 0);
    // Writes into the club's own record, since levels refers to the stored array. It has to come
    // before tacticsRows so that the reply shows the new level.
    levels.setAt(size_t(type - 1), tactic->level + 1);
    Value body = Value::object();
    body.set("tacticsList", tacticsRows(*club));
    return reply(1, body);
}

// The formations that have counters, in the table's order.
std::vector<int> counterFormations()
{
    std::vector<int> out;
    // A formation can have a row for each level; taking only the level 0 rows lists it once.
    for (const auto& counter : data::Formationstrengkezhi::rows())
        if (counter.formationkezhiLevel == 0)
            out.push_back(counter.formationkezhiId);
    return out;
}

Value& countersOf(Club& club)
{
    Value& studies = studiesOf(club);
    if (!studies["counters"].isObject()) {
        // Counter to 4-4-2 learned to level 5 at first; the others not learned.
        Value levels = Value::object();
        levels.set("1", 5);
        studies.set("counters", levels);
    }
    return studies;
}

int counterLevel(Club& club, int formation)
{
    // Levels are keyed by the formation id as text. A formation without an entry reads as 0, which
    // means not learned.
    return countersOf(club)["counters"][std::to_string(formation)].toInt32();
}

int bookOf(int formation)
{
    // Counter keys are formation * 1000 + level, so this is the level 0 row. In that row useCoin1
    // holds the item id of the book, not an amount.
    const auto* first = data::ClientData::shared().getKeZhi(std::to_string(formation * 1000));
    return first ? first->useCoin1 : 0;
}

Value counterRows(Club& club)
{
    Value list = Value::array();
    for (int formation : counterFormations()) {
        const int level = counterLevel(club, formation);
        // The book matters only for learning, so a counter already learned counts as having it
        // even though the book was taken.
        const bool book = level > 0 || heldOf(club, bookOf(formation)) > 0;
        list.push(row({{"tacticsCurrentId", formation * 1000 + level}, {"tacticsType", formation},
            {"xuexijilv", level == 0 ? 60 : 100}, {"xuexi", level == 0}, {"baodian", book},
            {"canxuexi", club.level > level}}));
    }
    return list;
}

Value counterList(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    Value body = Value::object();
    body.set("tacticsList", counterRows(*club));
    return reply(1, body);
}

Value counterStudy(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused, row({{"errcode", 1}}));
    const int key = call.body["formationid"].toInt32();
    const int formation = key / 1000;
    const int level = counterLevel(*club, formation);
    const auto* counter = data::ClientData::shared().getKeZhi(std::to_string(key));
    // Key 1005 is formation 1 at level 5. As with the tactics, a key whose level is no longer the
    // stored one is refused.
    if (!counter || key % 1000 != level)
        return reply(kRefused, row({{"errcode", 2}}));
    if (level >= 100)
        return reply(kRefused, row({{"errcode", 10}}));
    // Learning costs one book and asks no club level, money or energy; only the later levels go
    // through the other branch.
    if (level == 0) {
        if (heldOf(*club, counter->useCoin1) <= 0)
            return reply(kRefused, row({{"errcode", 7}}));
        take(*club, counter->useCoin1, 1);
    } else {
        // A counter may reach the club's level but not pass it: at club level 6, level 5 can be
        // raised to 6 and then no further.
        if (level >= club->level)
            return reply(kRefused, row({{"errcode", 4}}));
        if (club->money < counter->useCoin2)
            return reply(kRefused, row({{"errcode", 5}}));
        if (club->energy < counter->useCoin3)
            return reply(kRefused, row({{"errcode", 6}}));
        club->money -= counter->useCoin2;
        club->energy -= counter->useCoin3;
    }
    countersOf(*club)["counters"].set(std::to_string(formation), level + 1);
    Value body = Value::object();
    body.set("tacticsList", counterRows(*club));
    return reply(1, body);
}

} // namespace

// Asking is not free of effects: for a new club studiesOf first writes the four starting
// formations into it, hence the non-const parameter.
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
    table.add("tacticsStudyList", tacticsStudyList);
    table.add("tacticsStudyAttempt", tacticsStudyAttempt);
    table.add("counterList", counterList);
    table.add("counterStudy", counterStudy);
}

} // namespace devserver::handlers::formations
