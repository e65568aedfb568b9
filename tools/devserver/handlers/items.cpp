// The items family's requests: the warehouse list (3040), the energy items
// (3042), the pre-check of a use (3018) and the use itself (3041). A club's
// warehouse is stocked on its first look: energy packs, stamina potions, buff
// cards (one of them running out two hours later), materials and a badge;
// items the club got elsewhere (mission rewards) sit in the tab of their
// kind. A use takes one item: an energy pack adds its energy (up to the cap
// of 10000 it may overflow, as the server allows), a stamina potion refills
// the squad and is refused when every player is full, a buff card asks
// before replacing a running one of its kind, a badge already worn is
// refused, and an expired item is refused and taken away.
//
// An item of the world: { itemUUid, baseId, itemNumber, fenLeiType,
// reachTime ("0", or the text of milliseconds left when it was stocked),
// expiresAt (the stand-in's clock, ms; absent when it never expires),
// running (a buff card in effect) }.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace devserver::handlers::items {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kEnergyCap = 10000;
constexpr double kTwoHoursMs = 2.0 * 3600 * 1000;

struct Stock {
    int baseId;
    int count;
    int tab;
    bool expires;
};
// 能量包 200/500/1000/2000/3000, 小型体力药剂, 2倍/3倍经验卡, a material, a badge card.
constexpr Stock kStock[]
    = {{100035, 3, 1, false}, {100036, 2, 1, false}, {100037, 1, 1, false}, {100038, 1, 1, false},
        {100039, 1, 1, false}, {100001, 5, 2, false}, {100007, 2, 2, true}, {100008, 1, 2, false}};

const data::Items* rowOf(const Value& item)
{
    return data::ClientData::shared().getItemByID(item["baseId"].toString());
}

int tabOf(const data::Items* row)
{
    if (!row)
        return 1;
    if (row->type == 1 || row->type == 2)
        return 2;
    return row->type == 4 ? 3 : 1;
}

// The first look stocks the warehouse; items from elsewhere get their tab.
void stock(Club& club)
{
    const bool stocked = std::any_of(
        club.items.begin(), club.items.end(), [](const Value& held) { return held["stocked"].toBoolean(); });
    if (!stocked) {
        for (const Stock& kind : kStock) {
            Value item = Value::object();
            item.set("itemUUid", "w-" + std::to_string(club.teamId) + "-" + std::to_string(kind.baseId));
            item.set("baseId", kind.baseId);
            item.set("itemNumber", kind.count);
            item.set("fenLeiType", kind.tab);
            item.set("reachTime", "0");
            if (kind.expires)
                item.set("expiresAt", nowMs() + kTwoHoursMs);
            item.set("stocked", true);
            club.items.push_back(item);
        }
        // A material and a badge for the team tab, from the table's first rows of their kinds.
        int materials = 0;
        for (const data::Items& row : data::Items::rows()) {
            if (row.type != 4 || materials++ >= 2)
                continue;
            Value item = Value::object();
            item.set("itemUUid", "w-" + std::to_string(club.teamId) + "-" + std::to_string(row.itemid));
            item.set("baseId", row.itemid);
            item.set("itemNumber", 12);
            item.set("fenLeiType", 3);
            item.set("reachTime", "0");
            item.set("stocked", true);
            club.items.push_back(item);
        }
    }
    for (const Value& held : club.items)
        if (!held["fenLeiType"].isNumber())
            held.set("fenLeiType", tabOf(rowOf(held)));
}

bool expired(const Value& item)
{
    return item["expiresAt"].isNumber() && item["expiresAt"].toNumber() <= nowMs();
}

// The item as the lists carry it: what is left of its time, none once gone.
Value listed(const Value& item)
{
    Value out = Value::object();
    out.set("itemUUid", item["itemUUid"]);
    out.set("baseId", item["baseId"]);
    out.set("itemNumber", item["itemNumber"]);
    out.set("fenLeiType", item["fenLeiType"]);
    out.set("reachTime",
        item["expiresAt"].isNumber()
            ? Value(std::to_string(std::int64_t(item["expiresAt"].toNumber() - nowMs())))
            : Value("0"));
    return out;
}

void dropSpent(Club& club)
{
    std::erase_if(
        club.items, [](const Value& held) { return held["itemNumber"].toInt32() <= 0 || expired(held); });
}

Value storageList(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    stock(*club);
    dropSpent(*club);
    Value body = Value::array();
    for (const Value& held : club->items)
        if (rowOf(held))
            body.push(listed(held));
    return reply(1, body);
}

Value energyList(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    stock(*club);
    dropSpent(*club);
    Value body = Value::array();
    for (const Value& held : club->items) {
        const data::Items* row = rowOf(held);
        if (!row || row->itemUseMethod != "addPower")
            continue;
        Value entry = Value::object();
        entry.set("itemUUid", held["itemUUid"]);
        entry.set("baseId", held["baseId"]);
        entry.set("itemNumber", held["itemNumber"]);
        body.push(entry);
    }
    return reply(1, body);
}

const Value* heldOf(Club& club, const Value& body)
{
    const std::string uuid = body["itemuuid"].toString();
    for (const Value& held : club.items)
        if (held["itemUUid"].toString() == uuid)
            return &held;
    return nullptr;
}

// The kind of buff a buff card gives (its buff row's `type`); 0 for none.
int buffKind(const data::Items* row)
{
    if (!row || row->itemUseMethod != "addBuff")
        return 0;
    const auto* buff = data::ClientData::shared().getBuffByID(std::string(row->itemUseValue));
    return buff ? buff->type : -1;
}

Value goodsUse(HandlerCall& call)
{
    Club* club = call.club();
    const Value* held = club ? heldOf(*club, call.body) : nullptr;
    const data::Items* row = held ? rowOf(*held) : nullptr;
    if (!row || row->itemUseMethod != "addBuff")
        return reply(0);
    // A buff card of the same kind in effect asks before it is replaced.
    for (const Value& other : club->items)
        if (other["running"].toBoolean() && buffKind(rowOf(other)) == buffKind(row))
            return reply(1);
    return reply(0);
}

int valueOf(std::string_view text)
{
    // "200", or "1:20," (a kind, then the amount).
    if (auto colon = text.find(':'); colon != std::string_view::npos)
        text.remove_prefix(colon + 1);
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

Value storageUse(HandlerCall& call)
{
    Club* club = call.club();
    const Value* held = club ? heldOf(*club, call.body) : nullptr;
    if (!held || held->operator[]("itemNumber").toInt32() <= 0)
        return reply(kRefused, 5);
    const data::Items* row = rowOf(*held);
    if (!row || row->type == 4)
        return reply(kRefused, 5);
    if (expired(*held)) {
        held->set("itemNumber", 0);
        dropSpent(*club);
        return reply(kRefused, 9);
    }
    std::string text = "使用成功";
    const std::string_view method = row->itemUseMethod;
    if (method == "addPower") {
        const int energy = valueOf(row->itemUseValue);
        club->energy = std::min(club->energy + energy, kEnergyCap * 2);
        text = "使用成功，获得" + std::to_string(energy) + "点能量点";
    } else if (method == "addTeamPower") {
        const bool allFull = std::all_of(club->players.begin(), club->players.end(),
            [](const Value& player) { return player["physical"].toInt32() >= 100; });
        if (allFull)
            return reply(kRefused, 3);
        const int amount = valueOf(row->itemUseValue);
        for (const Value& player : club->players)
            player.set("physical", std::min(100, player["physical"].toInt32() + amount));
        text = "使用成功，全体球员恢复" + std::to_string(amount) + "%体力";
    } else if (method == "addBuff") {
        for (const Value& other : club->items)
            if (buffKind(rowOf(other)) == buffKind(row))
                other.set("running", false);
        held->set("running", true);
    }
    held->set("itemNumber", held->operator[]("itemNumber").toInt32() - 1);
    if (held->operator[]("itemNumber").toInt32() > 0 || held->operator[]("running").toBoolean())
        return reply(1, Value(text));
    dropSpent(*club);
    return reply(1, Value(text));
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("storageList", storageList);
    table.add("energyList", energyList);
    table.add("goodsUse", goodsUse);
    table.add("storageUse", storageUse);
}

} // namespace devserver::handlers::items
