// The stadium's requests: the own stadium (3030) and a friend's (3034),
// building or upgrading a slot (3031), collecting one slot (3032) or all
// ready ones (3033), and stealing from one slot (3035) or all (3037) of a
// friend's stadium. A club's stadium is made on its first ask: the bank and
// the supermarket are built and ready, the parking lot (level 2) and the
// hotel are built and counting down, the rest are empty plots. A build
// costs the next level's `consume` and needs its `openlv`; a collection
// pays the level's `output` less what thieves took this cycle and starts a
// new cycle of `round` seconds; a theft takes a tenth of the output, once a
// cycle for each friend, at most `touqucishu` thefts a cycle, and the
// all-at-once theft needs VIP level 3. A friend is any other account with a
// club, named by its user id.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string>

namespace devserver::handlers::stadium {

using platform::Value;

namespace {

constexpr int kSlots = 10;
constexpr int kTopLevel = 10;
constexpr int kOneKeyVip = 3;
constexpr int kShareDivisor = 10;
// Slot, level, seconds until ready (0 ready) of a new stadium.
constexpr std::array<std::array<int, 3>, 4> kFirstBuilt = {{{1, 1, 0}, {2, 2, 120}, {3, 1, 1500}, {8, 1, 0}}};

std::string thiefOf(HandlerCall& call)
{
    return call.envelope["userUUID"].toString();
}

const data::Building* rowOf(int slot, int level)
{
    return data::ClientData::shared().getBuildingByID(std::to_string(int64_t(slot) * 100000 + level));
}

Value site(int level, int64_t readyAt)
{
    Value out = Value::object();
    out.set("level", level);
    out.set("readyAt", double(readyAt));
    out.set("thieves", Value::array());
    return out;
}

// The club's ten sites, made on the first ask (and again over a stored list that is not ten objects).
Value& sitesOf(Club& club)
{
    bool whole = club.stadium.isArray() && club.stadium.length() == kSlots;
    for (size_t i = 0; whole && i < kSlots; ++i)
        whole = club.stadium[i].isObject();
    if (!whole) {
        std::vector<Value> sites;
        for (int slot = 1; slot <= kSlots; ++slot)
            sites.push_back(site(0, 0));
        const int64_t now = nowMs();
        for (const auto& [slot, level, wait] : kFirstBuilt)
            sites[size_t(slot - 1)] = site(level, now + int64_t(wait) * 1000);
        club.stadium = Value::array(std::move(sites));
    }
    return club.stadium;
}

int levelOf(const Value& at)
{
    return std::clamp(at["level"].toInt32(), 0, kTopLevel);
}

bool ready(const Value& at)
{
    return levelOf(at) > 0 && at["readyAt"].toNumber() <= double(nowMs());
}

bool stolenBy(const Value& at, const std::string& thief)
{
    for (const Value& each : at["thieves"].elements())
        if (each.toString() == thief)
            return true;
    return false;
}

// One slot as the stadium list carries it; THIEF, when given, sees what is left to steal.
Value entryOf(int slot, const Value& at, const std::string& thief = "")
{
    const int level = levelOf(at);
    const data::Building* row = rowOf(slot, level);
    Value out = Value::object();
    out.set("facilityId", std::to_string(int64_t(slot) * 100000 + level));
    bool reward = ready(at);
    if (!thief.empty() && row)
        reward = reward && !stolenBy(at, thief) && int(at["thieves"].length()) < row->touqucishu;
    out.set("getReward", reward);
    out.set("openStatus", level > 0);
    double overTime = 0;
    if (level > 0 && !reward) {
        // Ready but taken out, to a thief: a whole cycle.
        const double left = std::ceil((at["readyAt"].toNumber() - double(nowMs())) / 1000);
        overTime = left > 0 ? left : row ? double(row->round) : 1;
    }
    out.set("overTime", overTime);
    return out;
}

Value listOf(const Value& sites, const std::string& thief = "")
{
    Value list = Value::array();
    for (int slot = 1; slot <= kSlots; ++slot)
        list.push(entryOf(slot, sites[size_t(slot - 1)], thief));
    return list;
}

// The slot of a body's positionId, or 0.
int slotOf(HandlerCall& call)
{
    const int slot = call.body["positionId"].toInt32();
    return slot >= 1 && slot <= kSlots ? slot : 0;
}

Club* friendOf(HandlerCall& call)
{
    Account* account = call.world.byUuid(call.body["frienduuid"].toString());
    if (!account || !account->club || account->uuid == thiefOf(call))
        return nullptr;
    return &*account->club;
}

// Pays SLOT's income to CLUB and starts a new cycle; the amount paid.
double collect(Club& club, const Value& at, int slot)
{
    const data::Building* row = rowOf(slot, levelOf(at));
    if (!row)
        return 0;
    const double share = double(row->output / kShareDivisor);
    const double paid = std::max(0.0, double(row->output) - share * double(at["thieves"].length()));
    club.money += int64_t(paid);
    at.set("readyAt", double(nowMs() + int64_t(row->round) * 1000));
    at.set("thieves", Value::array());
    return paid;
}

Value collected(int slot, const Value& at, double money)
{
    Value out = Value::object();
    out.set("facilityId", std::to_string(int64_t(slot) * 100000 + levelOf(at)));
    out.set("getRewardMoney", money);
    return out;
}

// 1 taken, 2 not built, 3 nothing left to take; else a failure.
int steal(Club& thief, const std::string& who, const Value& at, int slot, double& taken)
{
    const data::Building* row = rowOf(slot, levelOf(at));
    if (levelOf(at) == 0 || !row)
        return 2;
    if (!ready(at))
        return 1;
    if (stolenBy(at, who) || int(at["thieves"].length()) >= row->touqucishu)
        return 3;
    taken = double(row->output / kShareDivisor);
    thief.money += int64_t(taken);
    Value thieves = at["thieves"].clone();
    thieves.push(who);
    at.set("thieves", thieves);
    return 0;
}

Value stadiumView(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(3);
    return reply(1, listOf(sitesOf(*club)));
}

Value friendStadium(HandlerCall& call)
{
    Club* owner = friendOf(call);
    if (!call.club() || !owner)
        return reply(2);
    return reply(1, listOf(sitesOf(*owner), thiefOf(call)));
}

Value buildingLevelUp(HandlerCall& call)
{
    Club* club = call.club();
    const int slot = slotOf(call);
    if (!club || !slot)
        return reply(3);
    const Value& at = sitesOf(*club)[size_t(slot - 1)];
    const int level = levelOf(at);
    const data::Building* next = level < kTopLevel ? rowOf(slot, level + 1) : nullptr;
    if (!next || next->openlv > club->level)
        return reply(2, 3);
    if (club->money < next->consume)
        return reply(2, 1);
    club->money -= next->consume;
    at.set("level", level + 1);
    if (level == 0)
        at.set("readyAt", double(nowMs() + int64_t(next->round) * 1000));
    return reply(1, entryOf(slot, at));
}

Value getBuildingGold(HandlerCall& call)
{
    Club* club = call.club();
    const int slot = slotOf(call);
    if (!club || !slot)
        return reply(3);
    const Value& at = sitesOf(*club)[size_t(slot - 1)];
    if (levelOf(at) == 0)
        return reply(2, 2);
    if (!ready(at))
        return reply(2, 1);
    const double paid = collect(*club, at, slot);
    return reply(1, collected(slot, at, paid));
}

Value oneKeyGetBuildingGold(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(3);
    const Value& sites = sitesOf(*club);
    Value list = Value::array();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Value& at = sites[size_t(slot - 1)];
        if (ready(at)) {
            const double paid = collect(*club, at, slot);
            list.push(collected(slot, at, paid));
        }
    }
    return list.length() ? reply(1, list) : reply(2);
}

Value stealFriendGold(HandlerCall& call)
{
    Club* thief = call.club();
    Club* owner = friendOf(call);
    const int slot = slotOf(call);
    if (!thief || !owner || !slot)
        return reply(2, 1);
    const Value& at = sitesOf(*owner)[size_t(slot - 1)];
    double taken = 0;
    const int refusal = steal(*thief, thiefOf(call), at, slot, taken);
    if (refusal)
        return reply(2, refusal);
    return reply(1, collected(slot, at, taken));
}

Value oneKeySteal(HandlerCall& call)
{
    Club* thief = call.club();
    Club* owner = friendOf(call);
    if (!thief || !owner || thief->vip < kOneKeyVip)
        return reply(3);
    const Value& sites = sitesOf(*owner);
    Value list = Value::array();
    for (int slot = 1; slot <= kSlots; ++slot) {
        double taken = 0;
        const Value& at = sites[size_t(slot - 1)];
        if (steal(*thief, thiefOf(call), at, slot, taken) == 0)
            list.push(collected(slot, at, taken));
    }
    return list.length() ? reply(1, list) : reply(2);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("stadiumView", stadiumView);
    table.add("friendStadium", friendStadium);
    table.add("buildingLevelUp", buildingLevelUp);
    table.add("getBuildingGold", getBuildingGold);
    table.add("oneKeyGetBuildingGold", oneKeyGetBuildingGold);
    table.add("stealFriendGold", stealFriendGold);
    table.add("oneKeySteal", oneKeySteal);
}

} // namespace devserver::handlers::stadium
