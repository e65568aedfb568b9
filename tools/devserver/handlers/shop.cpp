// The shop's and the sponsors' requests. The shop (3050, 3051) offers five
// tabs: best sellers, consumables (the large stamina potion on the second
// page, where a money shortage leads), tactics items, an activity tab priced
// in prestige (one offer sold out, one with a stock of five, one limited to
// two a club) and an empty tab. A purchase costs the currency the offer
// sells for, checked against the club's money, gold or prestige, and puts
// the items into the warehouse.
//
// The sponsors (3010 to 3013, 4001, 4002): a sponsor may be signed for its
// energy once the club has its level; a signed sponsor pays its fee ten
// times, once each cool-down. Signing makes the first fee ready at once. A
// forced collection costs 10 gold for each signed sponsor with collections
// left and collects all of them, ready or not.
//
// A signed sponsor of the world: { sponsorId, lastNumber, readyAt
// (milliseconds since 1970) }.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace devserver::handlers::shop {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kForcePricePerSponsor = 10;

struct Offer {
    int tab;
    int itemId;
    int buyType; // 0 the item's prices decide, 1 money, 2 gold, 3 prestige
    const char* image;
    int stock; // -1 unlimited
    int perClub; // 0 unlimited
};

constexpr Offer kOffers[] = {
    // 热卖
    {1, 100001, 0, "hot.png", -1, 0},
    {1, 100002, 0, "hot.png", -1, 0},
    {1, 100007, 0, "", -1, 0},
    {1, 100035, 0, "new.png", -1, 0},
    {1, 100055, 0, "", -1, 0},
    {1, 100016, 0, "sale.png", -1, 0},
    // 消耗类
    {2, 100001, 0, "", -1, 0},
    {2, 100002, 0, "", -1, 0},
    {2, 100004, 0, "", -1, 0},
    {2, 100005, 0, "", -1, 0},
    {2, 100006, 0, "", -1, 0},
    {2, 100003, 0, "hot.png", -1, 0},
    {2, 100036, 0, "", -1, 0},
    {2, 100037, 0, "", -1, 0},
    // 战术类
    {3, 100165, 0, "new.png", -1, 0},
    {3, 100168, 0, "", -1, 0},
    {3, 100169, 0, "", -1, 0},
    // 活动
    {4, 100170, 3, "sale.png", -1, 2},
    {4, 100165, 3, "", 5, 0},
    {4, 100171, 3, "", 0, 0},
};

const data::Items* itemRow(int itemId)
{
    return data::ClientData::shared().getItemByID(std::to_string(itemId));
}

Value offerOf(const Offer& offer, int index)
{
    Value out = Value::object();
    out.set("id", index + 1);
    out.set("itemId", offer.itemId);
    const data::Items* row = itemRow(offer.itemId);
    out.set("name", row ? std::string(row->name) : std::string());
    out.set("buyType", offer.buyType);
    out.set("type", offer.tab);
    out.set("image", offer.image);
    out.set("acticity", offer.tab == 4 ? 1 : 0);
    out.set("activityTime", 0);
    out.set("activitySole", 0);
    out.set("peopleMaxBuyNumber", offer.perClub);
    out.set("shopItemCurrentNumber", offer.stock);
    return out;
}

// 3050: the offers of body.typeid, a bare array.
Value shopList(HandlerCall& call)
{
    if (!call.club())
        return reply(kRefused);
    const int tab = call.body["typeid"].toInt32();
    Value body = Value::array();
    for (size_t i = 0; i < std::size(kOffers); ++i)
        if (kOffers[i].tab == tab)
            body.push(offerOf(kOffers[i], int(i)));
    return reply(1, body);
}

// The currency and unit price the client shows: the gold price, over it
// the money price, over both the offer's own currency.
std::pair<int, int64_t> priceOf(const Offer& offer, const data::Items& row)
{
    int currency = 0;
    int64_t price = 0;
    if (row.ingoPrice > 0)
        currency = 1, price = row.ingoPrice;
    if (row.gPrice > 0)
        currency = 0, price = row.gPrice;
    if (offer.buyType == 1)
        currency = 0, price = row.gPrice;
    else if (offer.buyType == 2)
        currency = 1, price = row.ingoPrice;
    else if (offer.buyType == 3)
        currency = 2, price = row.shengwangPrice;
    return {currency, price};
}

// 3051: buys body.itemnumber of body.itemid from tab body.itemtype. 1 with
// the item id; 2 with 1 (money), 2 (gold), 4 (the club's limit), 5 (sold
// out), 9 (prestige) or 10 (not that many left); 2 with 0 for an offer
// the tab lacks or a quantity outside 1 to 99.
Value shopBuy(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused, 0);
    const int itemId = call.body["itemid"].toInt32();
    const int tab = call.body["itemtype"].toInt32();
    const int count = call.body["itemnumber"].toInt32();
    const Offer* offer = nullptr;
    for (const Offer& candidate : kOffers)
        if (candidate.tab == tab && candidate.itemId == itemId)
            offer = &candidate;
    const data::Items* row = itemRow(itemId);
    if (!offer || !row || count < 1 || count > 99)
        return reply(kRefused, 0);
    if (!club->shopBought.isObject())
        club->shopBought = Value::object();
    const std::string key = std::to_string(itemId);
    const int bought = club->shopBought[key].toInt32();
    if (offer->stock == 0)
        return reply(kRefused, 5);
    if (offer->stock > 0 && count > offer->stock)
        return reply(kRefused, 10);
    if (offer->perClub > 0 && bought + count > offer->perClub)
        return reply(kRefused, 4);
    const auto [currency, unit] = priceOf(*offer, *row);
    const int64_t total = unit * count;
    switch (currency) {
    case 0:
        if (total > club->money)
            return reply(kRefused, 1);
        club->money -= total;
        break;
    case 1:
        if (total > club->gold)
            return reply(kRefused, 2);
        club->gold -= total;
        break;
    default:
        if (total > club->prestige)
            return reply(kRefused, 9);
        club->prestige -= total;
        break;
    }
    club->shopBought.set(key, bought + count);
    addItem(*club, itemId, count);
    return reply(1, itemId);
}

Value* signedSponsor(Club& club, int sponsorId)
{
    for (Value& held : club.sponsors)
        if (held["sponsorId"].toInt32() == sponsorId)
            return &held;
    return nullptr;
}

bool ready(const Value& held, double now)
{
    return held["lastNumber"].toInt32() > 0 && held["readyAt"].toNumber() <= now;
}

// One sponsor as the list carries it.
Value stateOf(const Club& club, const data::Sponsor& sponsor, double now)
{
    const Value* held = signedSponsor(const_cast<Club&>(club), sponsor.sponsorid);
    Value out = Value::object();
    out.set("sponsorId", sponsor.sponsorid);
    out.set("open", held != nullptr);
    out.set("getReward", held && ready(*held, now));
    out.set("lastRewardTime", held ? std::max(0.0, (*held)["readyAt"].toNumber() - now) : 0.0);
    out.set("lastNumber", held ? (*held)["lastNumber"].toInt32() : 0);
    out.set("totalNumber", sponsor.get);
    out.set("canQianYue", !held && club.level >= sponsor.prelv);
    return out;
}

// Pays SPONSOR's fee: one collection less, the next one cool-down away.
Value collect(Club& club, Value& held, const data::Sponsor& sponsor, double now)
{
    club.money += sponsor.sponsorship;
    held.set("lastNumber", held["lastNumber"].toInt32() - 1);
    held.set("readyAt", now + double(sponsor.cool) * 1000);
    Value out = Value::object();
    out.set("sponsorId", sponsor.sponsorid);
    out.set("getReward", false);
    out.set("lastNumber", held["lastNumber"].toInt32());
    return out;
}

const data::Sponsor* sponsorRow(int sponsorId)
{
    return data::ClientData::shared().getSponsorVOById(sponsorId);
}

// 3010: every sponsor of the table, in order.
Value sponsorList(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    const double now = nowMs();
    Value body = Value::array();
    for (const data::Sponsor& sponsor : data::ClientData::shared().getSponsorList())
        body.push(stateOf(*club, sponsor, now));
    return reply(1, body);
}

// 3011: signs body.sponsorID; 2 with 5 when the energy does not suffice,
// 2 with 0 when it is signed already or the club lacks its level.
Value sponsorSign(HandlerCall& call)
{
    Club* club = call.club();
    const data::Sponsor* sponsor = sponsorRow(call.body["sponsorID"].toInt32());
    if (!club || !sponsor)
        return reply(kRefused, 0);
    if (signedSponsor(*club, sponsor->sponsorid) || club->level < sponsor->prelv)
        return reply(kRefused, 0);
    if (club->energy < sponsor->power)
        return reply(kRefused, 5);
    club->energy -= sponsor->power;
    Value held = Value::object();
    held.set("sponsorId", sponsor->sponsorid);
    held.set("lastNumber", sponsor->get);
    held.set("readyAt", 0.0);
    club->sponsors.push_back(held);
    Value body = Value::object();
    body.set("sponsorId", sponsor->sponsorid);
    body.set("getReward", true);
    body.set("lastNumber", sponsor->get);
    body.set("open", true);
    return reply(1, body);
}

// 3012: collects body.sponsorID's ready fee; 2 when none is ready.
Value sponsorCollect(HandlerCall& call)
{
    Club* club = call.club();
    const data::Sponsor* sponsor = sponsorRow(call.body["sponsorID"].toInt32());
    Value* held = club && sponsor ? signedSponsor(*club, sponsor->sponsorid) : nullptr;
    const double now = nowMs();
    if (!held || !ready(*held, now))
        return reply(kRefused);
    return reply(1, collect(*club, *held, *sponsor, now));
}

// 3013: collects every ready fee; an empty array when none was ready.
Value sponsorCollectAll(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    const double now = nowMs();
    Value body = Value::array();
    for (Value& held : club->sponsors)
        if (const data::Sponsor* sponsor = sponsorRow(held["sponsorId"].toInt32());
            sponsor && ready(held, now))
            body.push(collect(*club, held, *sponsor, now));
    return reply(1, body);
}

int64_t forcePrice(const Club& club)
{
    int64_t collectable = 0;
    for (const Value& held : club.sponsors)
        if (held["lastNumber"].toInt32() > 0)
            ++collectable;
    return collectable * kForcePricePerSponsor;
}

// 4001: the price in gold of a forced collection, a bare number.
Value sponsorForcePrice(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    return reply(1, double(forcePrice(*club)));
}

// 4002: collects every signed sponsor with collections left, ready or not,
// for the price; an empty array when there is none; 2 when the gold does
// not suffice.
Value sponsorForce(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    const int64_t price = forcePrice(*club);
    if (club->gold < price)
        return reply(kRefused);
    club->gold -= price;
    const double now = nowMs();
    Value body = Value::array();
    for (Value& held : club->sponsors) {
        const data::Sponsor* sponsor = sponsorRow(held["sponsorId"].toInt32());
        if (!sponsor || held["lastNumber"].toInt32() <= 0)
            continue;
        collect(*club, held, *sponsor, now);
        Value element = Value::object();
        element.set("sponsorId", sponsor->sponsorid);
        body.push(element);
    }
    return reply(1, body);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("shopList", shopList);
    table.add("shopBuy", shopBuy);
    table.add("sponsorList", sponsorList);
    table.add("sponsorSign", sponsorSign);
    table.add("sponsorCollect", sponsorCollect);
    table.add("sponsorCollectAll", sponsorCollectAll);
    table.add("sponsorForcePrice", sponsorForcePrice);
    table.add("sponsorForce", sponsorForce);
}

} // namespace devserver::handlers::shop
