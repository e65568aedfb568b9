// The shortcut bar's requests: the state of its buttons (30) and the online
// reward's state (3073), list (3076) and claim (3074). The demo club's
// online reward is a series of three gifts of warehouse items; each can be
// claimed a while after the one before it was (the first a while after the
// club first asks), and once the last is claimed the series is over. A
// step's params may set the waits: {"waits": [ms, ms, ms]}.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace devserver::handlers::mainscreen {

using platform::Value;

namespace {

constexpr int kNoClub = 2;
constexpr int kNotYet = 2;
constexpr int kNoneLeft = 3;

struct Gift {
    int64_t waitMs; // after the one before was claimed, unless the params say otherwise
    std::array<std::pair<int32_t, int32_t>, 2> items; // item id, count
};

constexpr std::array<Gift, 3> kSeries {{
    {10'000, {{{100001, 2}, {100007, 1}}}},
    {60'000, {{{100025, 1}, {100035, 1}}}},
    {180'000, {{{100002, 2}, {100008, 1}}}},
}};

// The gift the club may claim next, or null once the series is over.
const Gift* nextGift(const Club& club)
{
    return club.onlineClaimed >= 0 && size_t(club.onlineClaimed) < kSeries.size()
        ? &kSeries[size_t(club.onlineClaimed)]
        : nullptr;
}

// The gift after the next one, or null.
const Gift* giftAfter(const Club& club)
{
    return club.onlineClaimed >= 0 && size_t(club.onlineClaimed) + 1 < kSeries.size()
        ? &kSeries[size_t(club.onlineClaimed) + 1]
        : nullptr;
}

// The wait before the club's next gift.
int64_t waitOf(const HandlerCall& call, const Club& club, const Gift& gift)
{
    const platform::Value& wait = call.params["waits"][size_t(club.onlineClaimed)];
    return wait.isNumber() ? std::clamp<int64_t>(int64_t(wait.toNumber()), 0, 86'400'000) : gift.waitMs;
}

// The milliseconds until the next gift: 0 now, -1 when none is left. The
// club's first ask starts the wait for its first gift.
double timeLeft(const HandlerCall& call, Club& club)
{
    const Gift* gift = nextGift(club);
    if (!gift)
        return -1;
    const int64_t now = nowMs();
    if (club.onlineReadyAt == 0)
        club.onlineReadyAt = now + waitOf(call, club, *gift);
    return double(std::max<int64_t>(0, club.onlineReadyAt - now));
}

Value itemsOf(const Gift* gift)
{
    Value list = Value::array();
    if (!gift)
        return list;
    for (const auto& [id, num] : gift->items) {
        const data::Items* row = data::ClientData::shared().getItemByID(std::to_string(id));
        if (!row)
            continue;
        Value entry = Value::object();
        entry.set("name", std::string(row->name));
        entry.set("num", num);
        entry.set("icon", std::string(row->icon));
        list.push(entry);
    }
    return list;
}

// Lines PREFIX1 to PREFIX4 of what GIFT holds, the unused ones empty.
void setLines(Value& body, std::string_view prefix, const Gift* gift)
{
    const Value items = itemsOf(gift);
    for (size_t i = 0; i < 4; ++i) {
        const std::string key = std::string(prefix) + std::to_string(i + 1);
        body.set(
            key, i < items.length() ? items[i]["name"].toString() + "×" + items[i]["num"].toString() : "");
    }
}

Value mainButtons(HandlerCall& call)
{
    if (!call.club())
        return reply(kNoClub);
    Value body = Value::object();
    body.set("showRoadIcon", true); // the seven-day road stays open in the demo
    return reply(1, body);
}

Value onlineState(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kNoClub);
    Value body = Value::object();
    body.set("nextGetRewardTime", timeLeft(call, *club));
    setLines(body, "onlineRewardDesc", nextGift(*club));
    return reply(1, body);
}

Value onlineList(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kNoClub);
    if (!nextGift(*club))
        return reply(kNoneLeft);
    Value body = Value::object();
    body.set("onlineRewardList", itemsOf(nextGift(*club)));
    body.set("nextOnlineRewardList", itemsOf(giftAfter(*club)));
    return reply(1, body);
}

Value onlineClaim(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kNoClub);
    Value body = Value::object();
    const Gift* gift = nextGift(*club);
    const double left = timeLeft(call, *club);
    if (!gift || left > 0) {
        body.set("nextGetRewardTime", left);
        return reply(gift ? kNotYet : kNoneLeft, body);
    }
    for (const auto& [id, num] : gift->items)
        addItem(*club, id, num);
    setLines(body, "onlineRewardDesc", gift);
    ++club->onlineClaimed;
    club->onlineReadyAt = 0;
    body.set("nextGetRewardTime", timeLeft(call, *club));
    setLines(body, "nextRewardDesc", nextGift(*club));
    return reply(1, body);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("mainButtons", mainButtons);
    table.add("onlineState", onlineState);
    table.add("onlineList", onlineList);
    table.add("onlineClaim", onlineClaim);
}

} // namespace devserver::handlers::mainscreen
