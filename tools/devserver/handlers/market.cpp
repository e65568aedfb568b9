// The consignment market's requests: a category's page of listings (3100),
// buying a listing (3101), the club's storage and own listings (3102),
// withdrawing (3103) and listing goods (3104).
//
// Every club's own listings are on show to every club; beside them each
// club sees a few stand-in sellers' listings, kept in its own market state
// so that what it buys from them is gone. A club's first look at the sell
// hall puts a few tradable goods in its warehouse. Listing costs 1000 money
// and takes the goods out of the warehouse; buying costs the price in gold,
// moves the goods into the buyer's warehouse and pays the seller the price
// less a tenth; a withdrawal or the end of the 12 hours puts the goods back.
//
// A club's market state: { stocked: true, next: int, standIn: [listing],
// listings: [listing] }, a listing being { id, user_uuid, user_name,
// item_base_id, item_name, item_number, item_price, item_type, listedAt
// (milliseconds since 1970; own listings only) }.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace devserver::handlers::market {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kPageSize = 4;
constexpr int kHallPageSize = 2;
constexpr int kMostListings = 5;
constexpr int64_t kFee = 1000;
constexpr double kListingMs = 12.0 * 3600 * 1000;

struct Offer {
    const char* seller;
    const char* sellerName;
    int baseId;
    int count;
    int price;
};
// Materials, star cards and the rest, from three stand-in clubs.
constexpr Offer kStandIn[] = {
    {"npc-1", "蓝港联", 100220, 3, 30},
    {"npc-2", "北岸竞技", 100198, 1, 55},
    {"npc-1", "蓝港联", 100226, 2, 40},
    {"npc-3", "山城FC", 100232, 5, 80},
    {"npc-2", "北岸竞技", 100205, 1, 25},
    {"npc-3", "山城FC", 100233, 2, 35},
    {"npc-1", "蓝港联", 100276, 1, 20},
    {"npc-2", "北岸竞技", 100277, 1, 28},
    {"npc-3", "山城FC", 100278, 1, 120},
    {"npc-1", "蓝港联", 100279, 1, 300},
    {"npc-2", "北岸竞技", 100253, 1, 15},
    {"npc-3", "山城FC", 100254, 1, 18},
};

// What a club's first look at the sell hall puts in its warehouse.
struct Goods {
    int baseId;
    int count;
};
constexpr Goods kStarterGoods[] = {{100220, 4}, {100198, 2}, {100276, 1}, {100255, 1}};

const data::Items* rowOf(int baseId)
{
    return data::ClientData::shared().getItemByID(std::to_string(baseId));
}

// The market category of an item: 4 materials, 5 star cards, 9 the rest.
int categoryOf(const data::Items* row)
{
    if (row && (row->type == 4 || row->type == 5))
        return row->type;
    return 9;
}

Value listingOf(
    const std::string& seller, const std::string& sellerName, int id, int baseId, int count, int64_t price)
{
    const data::Items* row = rowOf(baseId);
    Value listing = Value::object();
    listing.set("id", id);
    listing.set("user_uuid", seller);
    listing.set("user_name", sellerName);
    listing.set("item_base_id", baseId);
    listing.set("item_name", row ? std::string(row->name) : std::to_string(baseId));
    listing.set("item_number", count);
    listing.set("item_price", double(price));
    listing.set("item_type", categoryOf(row));
    return listing;
}

// The club's market state, made on its first use.
const Value& stateOf(Club& club)
{
    if (!club.market.isObject()) {
        club.market = Value::object();
        club.market.set("next", 1);
        Value standIn = Value::array();
        int id = 1;
        for (const Offer& offer : kStandIn)
            standIn.push(
                listingOf(offer.seller, offer.sellerName, id++, offer.baseId, offer.count, offer.price));
        club.market.set("standIn", standIn);
        club.market.set("listings", Value::array());
    }
    return club.market;
}

Account* accountOf(HandlerCall& call)
{
    Account* account = call.caller();
    return account && account->club ? account : nullptr;
}

// Puts the goods of the club's listings whose time is over back into its warehouse.
void endExpired(Club& club)
{
    const Value& state = stateOf(club);
    std::vector<Value> kept;
    for (const Value& listing : state["listings"].elements()) {
        if (listing["listedAt"].toNumber() + kListingMs <= nowMs())
            addItem(club, listing["item_base_id"].toInt32(), listing["item_number"].toInt32());
        else
            kept.push_back(listing);
    }
    state.set("listings", Value::array(std::move(kept)));
}

// Every listing on show to ACCOUNT in category TYPE: its own stand-in
// sellers' first, then every club's own listings, oldest first.
std::vector<Value> onShow(HandlerCall& call, Account& account, int type)
{
    std::vector<Value> shown;
    for (const Value& listing : stateOf(*account.club)["standIn"].elements())
        if (listing["item_type"].toInt32() == type)
            shown.push_back(listing);
    for (auto& [uuid, other] : call.world.accounts) {
        if (!other.club || !other.club->market.isObject())
            continue;
        endExpired(*other.club);
        for (const Value& listing : other.club->market["listings"].elements())
            if (listing["item_type"].toInt32() == type)
                shown.push_back(listing);
    }
    return shown;
}

int pagesOf(size_t count, int size)
{
    return std::max(1, int((count + size_t(size) - 1) / size_t(size)));
}

// The page PAGE (made 1 to the page count) of LIST, SIZE a page.
Value pageOf(const std::vector<Value>& list, int size, int& page)
{
    page = std::clamp(page, 1, pagesOf(list.size(), size));
    Value out = Value::array();
    for (size_t i = size_t((page - 1) * size); i < std::min(list.size(), size_t(page * size)); ++i) {
        Value shown = list[i].clone();
        shown.remove("listedAt");
        out.push(shown);
    }
    return out;
}

Value marketPage(HandlerCall& call)
{
    Account* account = accountOf(call);
    if (!account)
        return reply(kRefused);
    std::vector<Value> shown = onShow(call, *account, call.body["type"].toInt32());
    if (call.body["sort"].toInt32() == 1)
        std::stable_sort(shown.begin(), shown.end(), [](const Value& a, const Value& b) {
            return a["item_price"].toNumber() < b["item_price"].toNumber();
        });
    int page = call.body["currentPage"].toInt32();
    Value body = Value::object();
    body.set("transactionInfos", pageOf(shown, kPageSize, page));
    body.set("currentPage", page);
    body.set("totalPage", pagesOf(shown.size(), kPageSize));
    return reply(1, body);
}

// Removes the listing ID from the list KEY of STATE; the removed one, or undefined.
Value take(const Value& state, std::string_view key, const std::string& id)
{
    std::vector<Value> kept;
    Value taken;
    for (const Value& listing : state[key].elements()) {
        if (taken.isUndefined() && listing["id"].toString() == id)
            taken = listing;
        else
            kept.push_back(listing);
    }
    state.set(key, Value::array(std::move(kept)));
    return taken;
}

Value marketBuy(HandlerCall& call)
{
    Account* buyer = accountOf(call);
    if (!buyer)
        return reply(kRefused, 1);
    const std::string seller = call.body["uuid"].toString();
    const std::string id = call.body["id"].toString();
    if (seller == buyer->uuid)
        return reply(kRefused, 1);
    Club& club = *buyer->club;
    Account* owner = call.world.byUuid(seller);
    Club* from = owner && owner->club && owner->club->market.isObject() ? &*owner->club : nullptr;
    if (from)
        endExpired(*from);
    const Value& list = from ? from->market["listings"] : stateOf(club)["standIn"];
    const Value* found = nullptr;
    for (const Value& listing : list.elements())
        if (listing["id"].toString() == id && listing["user_uuid"].toString() == seller)
            found = &listing;
    if (!found)
        return reply(kRefused, 5);
    const int64_t price = int64_t(found->operator[]("item_price").toNumber());
    if (club.gold < price)
        return reply(kRefused, 3);
    const Value listing = take(from ? from->market : club.market, from ? "listings" : "standIn", id);
    club.gold -= price;
    addItem(club, listing["item_base_id"].toInt32(), listing["item_number"].toInt32());
    if (from)
        from->gold += price - price / 10;
    return reply(1);
}

// The club's goods that can be put up for sale.
std::vector<Value> tradable(Club& club)
{
    std::vector<Value> out;
    for (const Value& held : club.items) {
        const data::Items* row = rowOf(held["baseId"].toInt32());
        if (!row || row->jiaoyi != 1 || held["itemNumber"].toInt32() <= 0)
            continue;
        Value entry = Value::object();
        entry.set("itemUUid", held["itemUUid"]);
        entry.set("itemName", std::string(row->name));
        entry.set("itemDesc", std::string(row->itemDesc));
        entry.set("itemImg", std::string(row->icon));
        entry.set("itemNumber", held["itemNumber"]);
        out.push_back(entry);
    }
    return out;
}

Value marketSellHall(HandlerCall& call)
{
    Account* account = accountOf(call);
    if (!account)
        return reply(kRefused);
    Club& club = *account->club;
    const Value& state = stateOf(club);
    if (!state["stocked"].toBoolean()) {
        state.set("stocked", true);
        for (const Goods& goods : kStarterGoods)
            addItem(club, goods.baseId, goods.count);
    }
    endExpired(club);
    const std::vector<Value> goods = tradable(club);
    const std::vector<Value>& listings = state["listings"].elements();
    int storagePage = call.body["currentitempage"].toInt32();
    int sellPage = call.body["currentSellPage"].toInt32();
    Value body = Value::object();
    body.set("currentItemList", pageOf(goods, kHallPageSize, storagePage));
    body.set("currentItemPage", storagePage);
    body.set("totalItempage", pagesOf(goods.size(), kHallPageSize));
    body.set("sellItemList", pageOf(listings, kHallPageSize, sellPage));
    body.set("sellItemPage", sellPage);
    body.set("sellTotalPage", pagesOf(listings.size(), kHallPageSize));
    body.set("currentSellNum", int(listings.size()));
    body.set("totalSellNum", kMostListings);
    return reply(1, body);
}

// A whole number from the digits of TEXT; -1 when it is empty, not digits or too long.
int64_t digitsOf(const Value& text)
{
    const std::string digits = text.toString();
    if (digits.empty() || digits.size() > 12
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoll(digits);
}

Value marketSell(HandlerCall& call)
{
    Account* account = accountOf(call);
    if (!account)
        return reply(kRefused, 4);
    Club& club = *account->club;
    const Value& state = stateOf(club);
    endExpired(club);
    const int64_t price = digitsOf(call.body["sellprice"]);
    const int64_t count = digitsOf(call.body["sellnum"]);
    if (price <= 0 || count <= 0)
        return reply(kRefused, 1);
    const std::string uuid = call.body["itemuuid"].toString();
    const Value* held = nullptr;
    for (const Value& item : club.items)
        if (item["itemUUid"].toString() == uuid && item["itemNumber"].toInt32() > 0)
            held = &item;
    if (!held)
        return reply(kRefused, 4);
    const int baseId = held->operator[]("baseId").toInt32();
    const data::Items* row = rowOf(baseId);
    if (!row || row->jiaoyi != 1)
        return reply(kRefused, 6);
    if (count > held->operator[]("itemNumber").toInt32())
        return reply(kRefused, 2);
    if (int(state["listings"].length()) >= kMostListings)
        return reply(kRefused, 3);
    for (const Value& listing : state["listings"].elements())
        if (listing["item_base_id"].toInt32() == baseId)
            return reply(kRefused, 5);
    if (club.money < kFee)
        return reply(kRefused, 7);
    club.money -= kFee;
    held->set("itemNumber", held->operator[]("itemNumber").toInt32() - int(count));
    std::erase_if(club.items, [](const Value& item) { return item["itemNumber"].toInt32() <= 0; });
    const int next = state["next"].toInt32();
    state.set("next", next + 1);
    Value listing = listingOf(account->uuid, club.name, club.teamId * 1000 + next, baseId, int(count), price);
    listing.set("listedAt", double(nowMs()));
    state["listings"].push(listing);
    return reply(1);
}

Value marketWithdraw(HandlerCall& call)
{
    Account* account = accountOf(call);
    if (!account)
        return reply(kRefused, 1);
    Club& club = *account->club;
    endExpired(club);
    const Value listing = take(stateOf(club), "listings", call.body["id"].toString());
    if (listing.isUndefined())
        return reply(kRefused, 2);
    addItem(club, listing["item_base_id"].toInt32(), listing["item_number"].toInt32());
    return reply(1);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("marketPage", marketPage);
    table.add("marketBuy", marketBuy);
    table.add("marketSellHall", marketSellHall);
    table.add("marketSell", marketSell);
    table.add("marketWithdraw", marketWithdraw);
}

} // namespace devserver::handlers::market
