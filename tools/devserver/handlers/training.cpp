// Special training's requests: a player's training figures (1065) and an
// attempt (1066). A player of the squad (handlers/squad.cpp) climbs from
// +0 to +11; each level adds a share of his catalogue attributes (5 % at
// +1 up to 120 % at +11). An attempt takes level / 4 + 1 training cards
// (100424; a club is given ten, and 2,000,000 money, on its first ask) or ten gold a card in
// their place, and 20,000 money a level; it succeeds with 100 - 8 x level
// percent, drawn from a fixed sequence per player so a run repeats. A
// failure costs a level, except at +1, +4, +7 and +9.
//
// Inheritance (1067, 1068): a trained player passes his training to a
// squad mate below +6 for 100,000 money; it succeeds every other time
// (always with an inheritance stone held), leaving the partner at +6 and
// the player at +0; a failure only costs the money.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <array>
#include <string_view>

namespace devserver::handlers::training {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kTop = 11;
constexpr int kTrainingCard = 100424;
constexpr int kFirstCards = 10;
constexpr int kFirstFunds = 2000000;
constexpr int kGoldPerCard = 10;
constexpr int kMoneyPerLevel = 20000;
constexpr std::array<int, kTop + 1> kBonusPercent = {0, 5, 10, 16, 22, 30, 38, 48, 60, 75, 95, 120};
constexpr std::array<std::string_view, 5> kAttributes = {"attack", "defend", "speed", "skill", "body"};

// Failure codes of an attempt.
constexpr int kNoPlayer = 2;
constexpr int kAtTop = 3;
constexpr int kNoMoney = 4;
constexpr int kNoCard = 5;
constexpr int kFailed = 7;

Club* clubOf(HandlerCall& call)
{
    Account* account = call.world.byUuid(call.envelope["userUUID"].toString());
    return account && account->club ? &*account->club : nullptr;
}

const Value* playerOf(Club& club, const Value& body)
{
    const std::string id = body["playerid"].toString();
    for (const Value& player : club.players)
        if (player["playerid"].toString() == id)
            return &player;
    return nullptr;
}

const data::Playernature* rowOf(const Value& player)
{
    return data::ClientData::shared().getPlayerNatureByID(player["playerid"].toString(), data::Edition {});
}

std::array<int, 5> catalogue(const Value& player)
{
    const data::Playernature* row = rowOf(player);
    if (!row)
        return {};
    return {row->hit, row->defend, row->speed, row->skill, row->body};
}

int levelOf(const Value& player)
{
    const int level = player["qhlevel"].toInt32();
    return level < 0 ? 0 : (level > kTop ? kTop : level);
}

// The training cards the club holds, given ten (and the funds to use them) on the first ask.
const Value& cardsOf(Club& club)
{
    for (const Value& held : club.items)
        if (held["baseId"].toInt32() == kTrainingCard)
            return held;
    Value item = Value::object();
    item.set("baseId", kTrainingCard);
    item.set("itemUUid", "item-" + std::to_string(club.teamId) + "-" + std::to_string(kTrainingCard));
    item.set("itemNumber", kFirstCards);
    item.set("reachTime", "0");
    club.items.push_back(item);
    club.money += kFirstFunds;
    return club.items.back();
}

int cardsFor(int level)
{
    return level / 4 + 1;
}

int chanceFor(int level)
{
    return 100 - 8 * level;
}

// Sets the player's level and the bonuses that go with it.
void setLevel(const Value& player, int level)
{
    player.set("qhlevel", level);
    const auto base = catalogue(player);
    double sum = 0;
    for (size_t i = 0; i < kAttributes.size(); ++i) {
        const int bonus = base[i] * kBonusPercent[size_t(level)] / 100;
        player.set("added" + std::string(kAttributes[i]) + "power", bonus);
        sum += base[i] + bonus;
    }
    player.set("complexscore", sum / 5);
}

Value figures(Club& club, const Value& player)
{
    const int level = levelOf(player);
    const int next = level < kTop ? level + 1 : kTop;
    const auto base = catalogue(player);
    Value body = Value::object();
    body.set("qhlevel", level);
    for (size_t i = 0; i < kAttributes.size(); ++i) {
        const std::string name(kAttributes[i]);
        body.set("added" + name + "power", player["added" + name + "power"]);
        body.set("add" + name + "power", base[i] * kBonusPercent[size_t(next)] / 100);
    }
    body.set("itemid", kTrainingCard);
    body.set("cardcount", cardsFor(level));
    body.set("itemcount", cardsOf(club)["itemNumber"]);
    body.set("coin1count", cardsFor(level) * kGoldPerCard);
    body.set("coin2count", kMoneyPerLevel * (level + 1));
    body.set("jilv", level < kTop ? chanceFor(level) : 0);
    body.set("complexscore", player["complexscore"]);
    body.set("canstreng", level < kTop);
    return body;
}

Value trainingState(HandlerCall& call)
{
    Club* club = clubOf(call);
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player)
        return reply(kRefused);
    return reply(1, figures(*club, *player));
}

Value failure(Club& club, const Value& player, int errcode)
{
    Value body = figures(club, player);
    body.set("errcode", errcode);
    return reply(kRefused, body);
}

Value train(HandlerCall& call)
{
    Club* club = clubOf(call);
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player) {
        Value body = Value::object();
        body.set("errcode", kNoPlayer);
        return reply(kRefused, body);
    }
    const int level = levelOf(*player);
    if (level >= kTop)
        return failure(*club, *player, kAtTop);
    const int cost = kMoneyPerLevel * (level + 1);
    if (club->money < cost)
        return failure(*club, *player, kNoMoney);
    const Value& cards = cardsOf(*club);
    const int held = cards["itemNumber"].toInt32();
    const int needed = cardsFor(level);
    if (held >= needed)
        cards.set("itemNumber", held - needed);
    else if (club->gold >= needed * kGoldPerCard)
        club->gold -= needed * kGoldPerCard;
    else
        return failure(*club, *player, kNoCard);
    club->money -= cost;
    // A fixed sequence of draws per player, so a run repeats.
    const int tries = (*player)["qhtries"].toInt32();
    player->set("qhtries", tries + 1);
    const int draw = (tries * 37 + 11) % 100;
    if (draw < chanceFor(level)) {
        setLevel(*player, level + 1);
        return reply(1, figures(*club, *player));
    }
    constexpr std::array<int, 4> kKept = {1, 4, 7, 9};
    bool kept = level == 0;
    for (int safe : kKept)
        kept = kept || level == safe;
    if (!kept)
        setLevel(*player, level - 1);
    return failure(*club, *player, kFailed);
}

constexpr int kInheritCost = 100000;
constexpr int kInheritedLevel = 6;
constexpr int kStone = 100414;

int heldCount(Club& club, int itemId)
{
    for (const Value& held : club.items)
        if (held["baseId"].toInt32() == itemId)
            return held["itemNumber"].toInt32();
    return 0;
}

Value candidatesOf(Club& club, const Value& giver)
{
    Value list = Value::array();
    for (const Value& player : club.players)
        if (player["playerid"].toString() != giver["playerid"].toString()
            && levelOf(player) < kInheritedLevel) {
            Value entry = Value::object();
            entry.set("playerid", player["playerid"]);
            list.push(entry);
        }
    return list;
}

Value panel(Club& club, const Value& giver, const Value& shown, int type)
{
    Value body = Value::object();
    body.set("playerList", levelOf(giver) > 0 ? candidatesOf(club, giver) : Value::array());
    body.set("jilv", heldCount(club, kStone) > 0 ? 100 : 50);
    body.set("coin2count", kInheritCost);
    body.set("baoshi", heldCount(club, kStone) > 0);
    body.set("type", type);
    body.set("qhlevel", levelOf(shown));
    for (std::string_view attribute : kAttributes) {
        const std::string key = "added" + std::string(attribute) + "power";
        body.set(key, shown[key]);
    }
    return body;
}

Value inheritancePanel(HandlerCall& call)
{
    Club* club = clubOf(call);
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player)
        return reply(kRefused);
    return reply(1, panel(*club, *player, *player, 0));
}

Value inherit(HandlerCall& call)
{
    Club* club = clubOf(call);
    if (!club)
        return reply(kRefused);
    Value giverId = Value::object();
    giverId.set("playerid", call.body["playeridgao"]);
    Value partnerId = Value::object();
    partnerId.set("playerid", call.body["playeriddi"]);
    const Value* giver = playerOf(*club, giverId);
    const Value* partner = playerOf(*club, partnerId);
    if (!giver || !partner || giver == partner || levelOf(*giver) == 0
        || levelOf(*partner) >= kInheritedLevel)
        return reply(kRefused);
    if (club->money < kInheritCost)
        return reply(kRefused);
    club->money -= kInheritCost;
    const int tries = (*giver)["cctries"].toInt32();
    giver->set("cctries", tries + 1);
    if (heldCount(*club, kStone) > 0 || tries % 2 == 0) {
        setLevel(*partner, kInheritedLevel);
        setLevel(*giver, 0);
    }
    return reply(1, panel(*club, *giver, *partner, 1));
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("trainingState", trainingState);
    table.add("train", train);
    table.add("inheritancePanel", inheritancePanel);
    table.add("inherit", inherit);
}

} // namespace devserver::handlers::training
