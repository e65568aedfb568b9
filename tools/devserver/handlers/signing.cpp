// The recruitment requests: the signing market's offers (3020) and a
// signing (3021), the premium-card exchange (3090, 3091) and the scouts
// (4007, 4008, 4009).
//
// The market offers eight players of the catalogue at a time, chosen by the
// refresh round, and renews them every ten minutes or on a paid refresh,
// which takes one of the day's three free refreshes, else 10 gold. A
// signing costs the catalogue price in money or gold and puts the player in
// the squad (handlers/squad.cpp), up to the squad's cap.
//
// The exchange offers six premium cards a day; a club is given 2,600 Rallow
// fragments (item 100173) on its first ask. The ordinary version of a
// premium player is the catalogue player of the same `zuid` below id 300000;
// owning it makes the card cost its reduced price and the exchange takes it.
//
// The scouts: the first is paid with 10,000 money and has no use limit; the
// second and third take a Rallow bag (100193) or a lucky box (100237): three
// of the first and one of the second are given on the first ask. A scout lays nine face-down
// cards and allows one, two or three flips; each flip puts its item into the
// warehouse.
#include "devserver/Handlers.h"
#include "devserver/handlers/squad.h"

#include "data/ClientData.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

namespace devserver::handlers::signing {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kOffers = 8;
constexpr int64_t kRefreshMs = 10 * 60 * 1000;
constexpr int kFreeRefreshes = 3;
constexpr int kRefreshGold = 10;
constexpr int kFragments = 100173;
constexpr int kFirstFragments = 2600;
constexpr int kCards = 6;
constexpr int kFirstCap = 25;
constexpr int kScoutMoney = 10000;
constexpr std::array<int, 2> kScoutCards = {100193, 100237};
constexpr std::array<int, 9> kRewardItems
    = {100001, 100007, 100016, 100025, 100002, 100173, 100008, 100017, 100003};

const data::Playernature* rowOf(const Value& playerId)
{
    return data::ClientData::shared().getPlayerNatureByID(playerId.toString(), data::Edition {});
}

int heldCount(const Club& club, int itemId)
{
    for (const Value& held : club.items)
        if (held["baseId"].toInt32() == itemId)
            return held["itemNumber"].toInt32();
    return 0;
}

bool takeItems(Club& club, int itemId, int count)
{
    if (heldCount(club, itemId) < count)
        return false;
    addItem(club, itemId, -count);
    return true;
}

const Value* squadPlayer(Club& club, int playerId)
{
    for (const Value& player : squad::clubSquad(club))
        if (player["playerid"].toInt32() == playerId)
            return &player;
    return nullptr;
}

int squadCap(Club& club)
{
    squad::clubSquad(club);
    const int cap = club.squad["cap"].toInt32();
    return cap > 0 ? cap : kFirstCap;
}

Value teamInfo(Club& club)
{
    std::array<int, 4> groups {};
    for (const Value& player : squad::clubSquad(club))
        if (const auto* row = rowOf(player["playerid"]); row && row->type >= 1 && row->type <= 4)
            ++groups[size_t(row->type - 1)];
    Value out = Value::array();
    for (int count : groups)
        out.push(count);
    out.push(squadCap(club));
    return out;
}

// A player of the squad's shape, just signed.
Value signedPlayer(const data::Playernature& row)
{
    const auto levels = row.getSiteArray();
    const int best = int(std::max_element(levels.begin(), levels.end()) - levels.begin()) + 1;
    Value player = Value::object();
    player.set("playerid", row.playerid);
    player.set("physical", 100);
    for (const char* key :
        {"addedattackpower", "addeddefendpower", "addedspeedpower", "addedskillpower", "addedbodypower"})
        player.set(key, 0);
    player.set("complexscore", (row.hit + row.defend + row.speed + row.skill + row.body) / 5.0);
    player.set("qhlevel", 0);
    player.set("bestposition", best);
    player.set("currentposition", 0);
    player.set("playerStatus", 3);
    player.set("injurytype", 0);
    player.set("injurydays", 0);
    player.set("injurydate", "");
    player.set("recoverydate", "");
    return player;
}

// The club's recruitment state, made on the first ask.
const Value& stateOf(Club& club)
{
    if (!club.recruitment.isObject()) {
        Value state = Value::object();
        state.set("round", 0);
        state.set("free", kFreeRefreshes);
        state.set("nextAt", 0);
        state.set("offers", Value::array());
        club.recruitment = state;
        addItem(club, kFragments, kFirstFragments);
        addItem(club, kScoutCards[0], 3);
        addItem(club, kScoutCards[1], 1);
    }
    return club.recruitment;
}

// New offers for the state's next round: the cheapest player in gold (a new
// club's gold signs him) and another of the three cheapest, then every 37th
// catalogue player of the ordinary range, from places the round moves.
void renewOffers(const Value& state)
{
    const int round = state["round"].toInt32() + 1;
    state.set("round", round);
    std::vector<const data::Playernature*> pool;
    for (const data::Playernature& row : data::Playernature::rows())
        if (row.playerid < 300000 && (row.gameprice > 0 || row.RMBprice > 0))
            pool.push_back(&row);
    std::vector<const data::Playernature*> cheapest = pool;
    std::stable_sort(cheapest.begin(), cheapest.end(),
        [](const auto* a, const auto* b) { return a->RMBprice < b->RMBprice; });
    cheapest.resize(std::min<size_t>(cheapest.size(), 3));
    Value offers = Value::array();
    for (int i = 0; i < kOffers && !pool.empty(); ++i) {
        const data::Playernature& row = i < 2
            ? *cheapest[size_t(i == 0 ? 0 : (round + 1) % int(cheapest.size()))]
            : *pool[size_t((round * 11 + i * 37) % int(pool.size()))];
        const auto levels = row.getSiteArray();
        const int position = int(std::max_element(levels.begin(), levels.end()) - levels.begin()) + 1;
        Value offer = Value::object();
        offer.set("playerId", row.playerid);
        offer.set("position", position);
        offer.set("complexscore", (row.hit + row.defend + row.speed + row.skill + row.body) / 5.0 + i * 0.3);
        offer.set("sponsor", 0);
        offers.push(offer);
    }
    state.set("offers", offers);
    state.set("nextAt", double(nowMs() + kRefreshMs));
}

Value offerList(Club& club, const Value& state)
{
    Value body = Value::object();
    body.set("freeRefreshNum", state["free"]);
    body.set("refreshGold", kRefreshGold);
    body.set("teamInfo", teamInfo(club));
    body.set("body", state["offers"]);
    body.set("nextRefreshTime", double(std::max<int64_t>(0, int64_t(state["nextAt"].toNumber()) - nowMs())));
    return body;
}

// Reply: { result: 1, body: { freeRefreshNum, refreshGold, teamInfo, body: [offers], nextRefreshTime } }
//   | { result: 1, body: 2 } when a paid refresh finds too little gold.
Value signList(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    const Value& state = stateOf(*club);
    const bool due = int64_t(state["nextAt"].toNumber()) <= nowMs();
    if (call.body["rmbRefresh"].toInt32() == 1) {
        if (state["free"].toInt32() > 0)
            state.set("free", state["free"].toInt32() - 1);
        else if (club->gold < kRefreshGold)
            return reply(1, 2);
        else
            club->gold -= kRefreshGold;
        renewOffers(state);
    } else if (due) {
        renewOffers(state);
    }
    return reply(1, offerList(*club, state));
}

// Reply: { result: 1, body: { map: { teamInfo } } } | { result: 2..9 }.
Value signPlayer(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(6);
    const Value& state = stateOf(*club);
    const int playerId = call.body["playerId"].toInt32();
    const Value* offer = nullptr;
    for (const Value& each : state["offers"].elements())
        if (each["playerId"].toInt32() == playerId)
            offer = &each;
    const data::Playernature* row = rowOf(call.body["playerId"]);
    if (!offer || !row)
        return reply(6);
    if (offer->has("sponsor") && (*offer)["sponsor"].toInt32() == 1)
        return reply(5);
    if (squadPlayer(*club, playerId))
        return reply(5);
    const bool gold = call.body["constactType"].toInt32() == 2;
    if (!gold && row->gameprice <= 0)
        return reply(7);
    if (gold && row->RMBprice <= 0)
        return reply(8);
    if (int(squad::clubSquad(*club).size()) >= squadCap(*club))
        return reply(4);
    if (!gold && club->money < row->gameprice)
        return reply(2);
    if (gold && club->gold < row->RMBprice)
        return reply(3);
    if (gold)
        club->gold -= row->RMBprice;
    else
        club->money -= row->gameprice;
    squad::clubSquad(*club).push_back(signedPlayer(*row));
    offer->set("sponsor", 1);
    Value map = Value::object();
    map.set("teamInfo", teamInfo(*club));
    Value body = Value::object();
    body.set("map", map);
    return reply(1, body);
}

// The ordinary version of premium card ROW: the catalogue player of the same group below 300000.
const data::Playernature* ordinaryOf(const data::Convertplayer& card)
{
    const data::Playernature* premium = rowOf(Value(card.playerId));
    if (!premium)
        return nullptr;
    for (const data::Playernature& row : data::Playernature::rows())
        if (row.zuid == premium->zuid && row.playerid < 300000)
            return &row;
    return nullptr;
}

// Reply: { result: 1, body: { kaPianMax, playerMaxId, baseBeans: [ { playerId, convertPlayer, youmeiyou } ] }
// }.
Value exchangeList(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    stateOf(*club);
    const auto cards = data::Convertplayer::rows();
    Value beans = Value::array();
    for (size_t i = 0; i < cards.size() && int(beans.length()) < kCards; ++i) {
        const data::Convertplayer& card = cards[i];
        const data::Playernature* ordinary = ordinaryOf(card);
        Value bean = Value::object();
        bean.set("playerId", card.playerId);
        bean.set("convertPlayer", squadPlayer(*club, card.playerId) != nullptr);
        bean.set("youmeiyou", ordinary && squadPlayer(*club, ordinary->playerid));
        beans.push(bean);
    }
    Value body = Value::object();
    body.set("kaPianMax", heldCount(*club, kFragments));
    body.set("playerMaxId", int(squad::clubSquad(*club).size()) >= squadCap(*club) ? 1 : 0);
    body.set("baseBeans", beans);
    return reply(1, body);
}

// Reply: { result: 1, body: { desc, itemNum } } | { result: 2, body: code }.
Value exchangeCard(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused, 2);
    stateOf(*club);
    const data::Convertplayer* card = data::ClientData::shared().getRallow(call.body["playerid"].toString());
    const data::Playernature* premium = card ? rowOf(Value(card->playerId)) : nullptr;
    if (!card || !premium)
        return reply(kRefused, 3);
    if (squadPlayer(*club, card->playerId))
        return reply(kRefused, 9);
    const data::Playernature* ordinary = ordinaryOf(*card);
    const Value* held = ordinary ? squadPlayer(*club, ordinary->playerid) : nullptr;
    if (!held && int(squad::clubSquad(*club).size()) >= squadCap(*club))
        return reply(kRefused, 6);
    const int cost = held ? card->preItemNum : card->itemNum;
    if (heldCount(*club, kFragments) < cost)
        return reply(kRefused, 7);
    if (held && (*held)["currentposition"].toInt32() > 0)
        return reply(kRefused, 4);
    takeItems(*club, kFragments, cost);
    auto& players = squad::clubSquad(*club);
    if (held) {
        const int ordinaryId = ordinary->playerid;
        players.erase(std::remove_if(players.begin(), players.end(),
                          [ordinaryId](const Value& p) { return p["playerid"].toInt32() == ordinaryId; }),
            players.end());
    }
    players.push_back(signedPlayer(*premium));
    Value body = Value::object();
    body.set("desc", "兑换成功，" + std::string(card->playerName) + "加入了您的球队");
    body.set("itemNum", heldCount(*club, kFragments));
    return reply(1, body);
}

Value scout(int type, int id, std::string_view name, int uses, std::string_view cost)
{
    Value out = Value::object();
    out.set("type", type);
    out.set("qiutanid", id);
    out.set("qiutanname", name);
    out.set("itemnum", uses);
    out.set("name", cost);
    return out;
}

Value description(int type, std::string_view text)
{
    Value out = Value::object();
    out.set("type", type);
    out.set("str", text);
    return out;
}

// Reply: { result: 1, body: { qiutanList: [scouts], messageList?: [ { type, str } ] } }.
Value scoutList(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    stateOf(*club);
    Value body = Value::object();
    body.set("qiutanList",
        Value::array({scout(1, 1, "本地球探", -1, std::to_string(kScoutMoney)),
            scout(2, 2, "职业球探", heldCount(*club, kScoutCards[0]), "Rallow百宝袋×1"),
            scout(3, 3, "王牌球探", heldCount(*club, kScoutCards[1]), "幸运百宝盒×1")}));
    if (call.body["message"].toBoolean())
        body.set("messageList",
            Value::array({description(1, "走访本地球场，可翻开1张牌获得奖励。"),
                description(2, "深入各大联赛，可翻开2张牌获得奖励。"),
                description(3, "遍访世界名帅，可翻开3张牌获得奖励。")}));
    return reply(1, body);
}

Value cardsBody(const Value& cards)
{
    Value body = Value::object();
    body.set("itemlist", cards["itemlist"]);
    body.set("currtnum", cards["currtnum"]);
    body.set("maxnum", cards["maxnum"]);
    return body;
}

// Reply: { result: 1, body: { itemlist: [ { rewardid, itemid, itemnum, itemstate } ], currtnum, maxnum } }
//   | { result: 2 } when the club holds no use (or too little money).
Value scoutSend(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    const Value& state = stateOf(*club);
    const int id = call.body["qiutanid"].toInt32();
    if (id < 1 || id > 3)
        return reply(kRefused);
    if (id == 1) {
        if (club->money < kScoutMoney)
            return reply(kRefused);
        club->money -= kScoutMoney;
    } else if (!takeItems(*club, kScoutCards[size_t(id - 2)], 1)) {
        return reply(kRefused);
    }
    const int round = state["round"].toInt32() + 1;
    state.set("round", round);
    Value list = Value::array();
    for (int k = 0; k < 9; ++k) {
        Value card = Value::object();
        card.set("rewardid", k + 1);
        card.set("itemid", kRewardItems[size_t((k + round) % int(kRewardItems.size()))]);
        card.set("itemnum", 1 + (k + round) % 3);
        card.set("itemstate", true);
        list.push(card);
    }
    Value cards = Value::object();
    cards.set("qiutanid", id);
    cards.set("itemlist", list);
    cards.set("currtnum", 0);
    cards.set("maxnum", id);
    state.set("cards", cards);
    return reply(1, cardsBody(cards));
}

// Reply: as 4008, the turned card face up | { result: 2 }.
Value scoutClaim(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    const Value& cards = stateOf(*club)["cards"];
    if (!cards.isObject() || cards["qiutanid"].toInt32() != call.body["qiutanid"].toInt32())
        return reply(kRefused);
    const int rewardid = call.body["rewardid"].toInt32();
    if (rewardid < 1 || rewardid > int(cards["itemlist"].length())
        || cards["currtnum"].toInt32() >= cards["maxnum"].toInt32())
        return reply(kRefused);
    const Value& card = cards["itemlist"][size_t(rewardid - 1)];
    if (!card["itemstate"].toBoolean())
        return reply(kRefused);
    card.set("itemstate", false);
    cards.set("currtnum", cards["currtnum"].toInt32() + 1);
    addItem(*club, card["itemid"].toInt32(), card["itemnum"].toInt32());
    return reply(1, cardsBody(cards));
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("signList", signList);
    table.add("signPlayer", signPlayer);
    table.add("exchangeList", exchangeList);
    table.add("exchangeCard", exchangeCard);
    table.add("scoutList", scoutList);
    table.add("scoutSend", scoutSend);
    table.add("scoutClaim", scoutClaim);
}

} // namespace devserver::handlers::signing
