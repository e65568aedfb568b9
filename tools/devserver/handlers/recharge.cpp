// The recharges' requests. Six offers (2005). A buy (2006) on the channel
// coded "6" is exchanged at once; on the other channels the world issues a
// pay id and keeps the order until the client asks for it (2010), which
// credits its gold (the stand-in's channel always takes the payment). A
// recharge raises the VIP level: level k needs the VIP table's `rmb` of k
// in recharged gold. The first-charge gift (2009) can be claimed once
// after the first recharge, each reached VIP level's gift once (1058, which
// puts the level's items into the warehouse).
//
// The club's `recharge`: { gold, nextPay, orders: {payid: offer id},
// firstClaimed, vipClaimed: {level: true} }.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace devserver::handlers::recharge {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kFirstChargeActivity = 900;
constexpr const char* kFirstChargeReward = "9001";
constexpr int kVipActivity = 910;
constexpr int kVipRewardBase = 9100; // + the level
constexpr int kTopLevel = 9;

struct Offer {
    int id;
    double rmb;
    int jinbi;
    int ewai;
};

constexpr Offer kOffers[] = {
    {1, 10, 100, 0},
    {2, 30, 300, 30},
    {3, 50, 500, 60},
    {4, 98, 980, 150},
    {5, 198, 1980, 400},
    {6, 648, 6480, 1300},
};

const Offer* offerOf(int id)
{
    for (const Offer& offer : kOffers)
        if (offer.id == id)
            return &offer;
    return nullptr;
}

// A number the club's state keeps; 0 before it is first set.
double numberIn(const Value& state, std::string_view key)
{
    return state[key].isNumber() ? state[key].toNumber() : 0;
}

Value& stateOf(Club& club)
{
    if (!club.recharge.isObject())
        club.recharge = Value::object();
    if (!club.recharge["orders"].isObject())
        club.recharge.set("orders", Value::object());
    if (!club.recharge["vipClaimed"].isObject())
        club.recharge.set("vipClaimed", Value::object());
    return club.recharge;
}

// The recharged gold level K needs; 0 for level 0.
double needOf(int k)
{
    if (k <= 0)
        return 0;
    const data::Vipview* row = data::ClientData::shared().getVipmesg(std::to_string(k));
    return row ? double(row->rmb) : 0;
}

int levelOf(double gold)
{
    int level = 0;
    while (level < kTopLevel && needOf(level + 1) > 0 && gold >= needOf(level + 1))
        ++level;
    return level;
}

// Credits OFFER's gold (with its extra) and the VIP level that follows.
void credit(Club& club, const Offer& offer)
{
    Value& state = stateOf(club);
    club.gold += offer.jinbi + offer.ewai;
    const double gold = numberIn(state, "gold") + offer.jinbi;
    state.set("gold", gold);
    club.vip = levelOf(gold);
}

Value offers(HandlerCall&)
{
    Value list = Value::array();
    for (const Offer& offer : kOffers) {
        Value entry = Value::object();
        entry.set("id", offer.id);
        entry.set("rmb", offer.rmb);
        entry.set("desc", "元");
        entry.set("jinbi", offer.jinbi);
        entry.set("ewai", offer.ewai);
        list.push(entry);
    }
    Value body = Value::object();
    body.set("list", list);
    return reply(1, body);
}

// 2006 {id, ip, spid}: 1 exchanged on the channel coded "6"; a channel's
// number with {payid, serverid, ...} on 4, 5 and 7 to 11; 2 {errcode 3} for
// an offer or channel the world does not know.
Value buy(HandlerCall& call)
{
    Club* club = call.club();
    const Offer* offer = offerOf(call.body["id"].toInt32());
    const std::string spid = call.body["spid"].isString() ? call.body["spid"].asString() : std::string();
    Value refused = Value::object();
    refused.set("errcode", 3);
    refused.set("errinfo", "");
    if (!club || !offer)
        return reply(kRefused, refused);
    if (spid == "6") {
        credit(*club, *offer);
        return reply(1);
    }
    const int channel = std::atoi(spid.c_str());
    if (!(channel == 4 || channel == 5 || (channel >= 7 && channel <= 11)))
        return reply(kRefused, refused);
    Value& state = stateOf(*club);
    const int next = int(numberIn(state, "nextPay")) + 1;
    state.set("nextPay", next);
    const std::string payid = "pay" + std::to_string(club->teamId) + "-" + std::to_string(next);
    Value orders = state["orders"];
    orders.set(payid, offer->id);
    Value body = Value::object();
    body.set("payid", payid);
    body.set("serverid", "1");
    body.set("accessToken", "at-" + payid);
    body.set("ostremUserId", std::to_string(club->teamId));
    body.set("url", "https://pay.example.invalid/notify");
    body.set("appUserName", club->name);
    return reply(channel, body);
}

// 2010 {orderid}: 1 and the gold credited for an order handed off and not
// yet credited; 2 for any other.
Value order(HandlerCall& call)
{
    Club* club = call.club();
    const std::string payid
        = call.body["orderid"].isString() ? call.body["orderid"].asString() : std::string();
    if (!club || payid.empty())
        return reply(kRefused);
    Value& state = stateOf(*club);
    Value orders = state["orders"];
    const Offer* offer = orders[payid].isNumber() ? offerOf(orders[payid].toInt32()) : nullptr;
    if (!offer)
        return reply(kRefused);
    orders.remove(payid);
    credit(*club, *offer);
    return reply(1);
}

// 2009: {state: 1 claimable, 2 not recharged, 3 claimed; huodongid, zihuodongid}.
Value firstCharge(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    Value& state = stateOf(*club);
    Value body = Value::object();
    body.set("state", state["firstClaimed"].toBoolean() ? 3 : numberIn(state, "gold") > 0 ? 1 : 2);
    body.set("huodongid", kFirstChargeActivity);
    body.set("zihuodongid", kFirstChargeReward);
    return reply(1, body);
}

// 21: {exp, expmax, viplv, rewardStatus: [[claimable, reward id] per level], activityId}.
Value vipState(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    Value& state = stateOf(*club);
    const double gold = numberIn(state, "gold");
    const int level = levelOf(gold);
    Value pairs = Value::array();
    for (int k = 1; k <= kTopLevel; ++k) {
        Value pair = Value::array();
        pair.push(k <= level && !state["vipClaimed"][std::to_string(k)].toBoolean() ? 1 : 0);
        pair.push(std::to_string(kVipRewardBase + k));
        pairs.push(pair);
    }
    Value body = Value::object();
    body.set("exp", gold);
    body.set("expmax", needOf(level < kTopLevel ? level + 1 : kTopLevel));
    body.set("viplv", level);
    body.set("rewardStatus", pairs);
    body.set("activityId", kVipActivity);
    return reply(1, body);
}

// 1058 {jiangliid, huodongid}: 1 when that reward can be claimed now (the
// first-charge gift, or a reached VIP level's gift with its items); 2 else.
Value claim(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    Value& state = stateOf(*club);
    const std::string reward
        = call.body["jiangliid"].isString() ? call.body["jiangliid"].asString() : std::string();
    const int activity = call.body["huodongid"].toInt32();
    if (activity == kFirstChargeActivity && reward == kFirstChargeReward) {
        if (state["firstClaimed"].toBoolean() || !(numberIn(state, "gold") > 0))
            return reply(kRefused);
        state.set("firstClaimed", true);
        return reply(1);
    }
    if (activity == kVipActivity) {
        const int k = std::atoi(reward.c_str()) - kVipRewardBase;
        Value claimed = state["vipClaimed"];
        if (k < 1 || k > levelOf(numberIn(state, "gold")) || claimed[std::to_string(k)].toBoolean())
            return reply(kRefused);
        claimed.set(std::to_string(k), true);
        if (const data::Vipview* row = data::ClientData::shared().getVipmesg(std::to_string(k)))
            addItem(*club, row->item, row->itemnumber);
        return reply(1);
    }
    return reply(kRefused);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("rechargeOffers", offers);
    table.add("rechargeBuy", buy);
    table.add("rechargeOrder", order);
    table.add("firstChargeState", firstCharge);
    table.add("vipState", vipState);
    table.add("rewardClaim", claim);
}

} // namespace devserver::handlers::recharge
