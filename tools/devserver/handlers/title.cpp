// The title bar's requests: the club summary (2002) and the periodic energy
// top-up (3113); and the per-screen help that the sign-in record carries.
#include "devserver/Handlers.h"

#include <algorithm>
#include <ctime>

namespace devserver {

using platform::Value;

namespace {

// The energy a demo club holds at most, and what one top-up brings.
constexpr int32_t kEnergyMax = 2000;
constexpr int32_t kTopUp = 50;

// The experience a level needs.
int64_t expForLevel(int32_t level)
{
    return 100 + int64_t(level) * 100;
}

// The power index of the squad; the squad's players raise it.
int64_t powerOf(const Club& club)
{
    return 800 + int64_t(club.level) * 20 + int64_t(club.players.size()) * 15;
}

// 2002: the club as the title bar draws it, with the step's announcement
// (params.messageInfo) and share prompt (params.openPanlResult) when given.
Value clubSummary(HandlerCall& call)
{
    const Club* club = call.club();
    if (!club)
        return reply(3);
    Value body = Value::object();
    body.set("teamName", club->name);
    body.set("badge", club->badge);
    body.set("level", club->level);
    body.set("exp", double(club->exp));
    body.set("expmax", double(expForLevel(club->level)));
    body.set("coin", std::to_string(club->gold));
    body.set("bindCoin", double(club->bindGold));
    body.set("coin2", std::to_string(club->money));
    body.set("coin3", club->energy);
    body.set("coin3max", kEnergyMax);
    body.set("comprehensivepower", double(powerOf(*club)));
    body.set("vip", club->vip);
    body.set("giftVip", false);
    for (const char* extra : {"messageInfo", "openPanlResult"})
        if (call.params[extra].isObject())
            body.set(extra, call.params[extra].clone());
    return reply(1, body);
}

// 3113: the energy of the periods passed since the last top-up (of
// params.periodSeconds, 300 by default; 0 tops up at every ask), up to the
// club's most. 1 when energy was added, 2 when nothing was due.
Value energyTopUp(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(3);
    const double period
        = call.params["periodSeconds"].isNumber() ? call.params["periodSeconds"].asNumber() : 300;
    const int64_t now = int64_t(std::time(nullptr));
    int64_t periods = 1;
    if (period > 0) {
        if (club->energyAt == 0)
            club->energyAt = now; // the first ask starts the clock
        periods = (now - club->energyAt) / int64_t(period);
        club->energyAt += periods * int64_t(period);
    }
    if (periods < 1 || club->energy >= kEnergyMax)
        return reply(2);
    club->energy = int32_t(std::min<int64_t>(kEnergyMax, club->energy + periods * kTopUp));
    return reply(1);
}

} // namespace

namespace handlers::title {

void addHandlers(HandlerTable& table)
{
    table.add("clubSummary", clubSummary);
    table.add("energyTopUp", energyTopUp);
}

} // namespace handlers::title

Value helpEntries()
{
    struct Entry {
        const char* module;
        const char* title;
        const char* body;
    };
    // Pages are separated by "#"; "\n" (a backslash and n) breaks a line.
    static const Entry kEntries[] = {
        {"signFacade_id", "签约帮助",
            "在签约市场可以用资金或金币签下球员。\\n刷新列表需要消耗金币。#签下的球员会进入你的阵容。"},
        {"stadiumFacade_id", "体育场帮助",
            "体育场里的设施会不断产出资金。\\n收取后资金会立刻加到球队账上。#升级设施可以提高产量。"},
        {"shopFacade_id", "商城帮助", "商城出售各种道具。\\n金币不足时可以先充值。"},
        {"tacticsFacade_id", "战术帮助",
            "选择阵型，安排首发和替补。\\n自动上阵会按综合评分排好阵容。#保存后阵容才会生效。"},
    };
    Value list = Value::array();
    for (const Entry& entry : kEntries) {
        Value row = Value::object();
        row.set("chengxuid", entry.module);
        row.set("title", entry.title);
        row.set("body", entry.body);
        list.push(row);
    }
    return list;
}

} // namespace devserver
