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
//
// Position training (4003, 4004): each position starts at the player's
// catalogue level and climbs to his best catalogue level + 5. A training
// takes one manual of the position (100220 .. 100233; a club is given five
// of each, and three advanced manuals 100234, on its first ask) and adds 40
// practice; a level needs 100 + 20 x level. The all-positions entry (id 15)
// takes one advanced manual and adds 20 practice to every position below
// the top.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <algorithm>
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

// The club's count of ITEMID, made COUNT on the club's first ask.
Value heldItem(Club& club, int itemId, int count)
{
    for (const Value& held : club.items)
        if (held["baseId"].toInt32() == itemId)
            return held;
    Value item = Value::object();
    item.set("baseId", itemId);
    item.set("itemUUid", "item-" + std::to_string(club.teamId) + "-" + std::to_string(itemId));
    item.set("itemNumber", count);
    item.set("reachTime", "0");
    club.items.push_back(item);
    return club.items.back();
}

// The training cards the club holds, given ten (and the funds to use them) on the first ask.
Value cardsOf(Club& club)
{
    const size_t before = club.items.size();
    Value cards = heldItem(club, kTrainingCard, kFirstCards);
    if (club.items.size() > before)
        club.money += kFirstFunds;
    return cards;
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
    Club* club = call.club();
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
    Club* club = call.club();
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
    const Value cards = cardsOf(*club);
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
    Club* club = call.club();
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player)
        return reply(kRefused);
    return reply(1, panel(*club, *player, *player, 0));
}

Value inherit(HandlerCall& call)
{
    Club* club = call.club();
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

constexpr int kPositions = 14;
constexpr int kAllPositions = 15;
constexpr int kFirstManual = 100220; // the manual of position 1; position N's is this + N - 1
constexpr int kAdvancedManual = 100234;
constexpr int kFirstManuals = 5;
constexpr int kFirstAdvanced = 3;
constexpr int kPractice = 40;
constexpr int kAllPractice = 20;
constexpr int kAboveBest = 5;

std::array<int32_t, kPositions> baseLevels(const Value& player)
{
    const data::Playernature* row = rowOf(player);
    return row ? row->getSiteArray() : std::array<int32_t, kPositions> {};
}

int topOf(const Value& player)
{
    const auto levels = baseLevels(player);
    return *std::max_element(levels.begin(), levels.end()) + kAboveBest;
}

int needed(int level)
{
    return 100 + 20 * level;
}

// The player's positions, [{level, practice}] x 14, made from the catalogue on the first ask.
const Value& positionsOf(const Value& player)
{
    if (!player["positions"].isArray()) {
        Value list = Value::array();
        for (int32_t level : baseLevels(player)) {
            Value position = Value::object();
            position.set("level", level);
            position.set("practice", 0);
            list.push(position);
        }
        player.set("positions", list);
    }
    return player["positions"];
}

// Adds PRACTICE to one position; true when it rose a level.
bool practise(const Value& position, int practice, int top)
{
    int level = position["level"].toInt32();
    if (level >= top)
        return false;
    int gathered = position["practice"].toInt32() + practice;
    bool rose = false;
    while (level < top && gathered >= needed(level)) {
        gathered -= needed(level);
        ++level;
        rose = true;
    }
    position.set("level", level);
    position.set("practice", level >= top ? 0 : gathered);
    return rose;
}

Value positionEntry(Club& club, const Value& player, int site, bool rose)
{
    const Value& position = positionsOf(player)[size_t(site - 1)];
    const int level = position["level"].toInt32();
    const int top = topOf(player);
    const int manuals = heldItem(club, kFirstManual + site - 1, kFirstManuals)["itemNumber"].toInt32();
    Value entry = Value::object();
    entry.set("id", site);
    entry.set("type", 0);
    entry.set("itemnum", manuals);
    entry.set("level", level);
    entry.set("currtpractice", level >= top ? -1 : position["practice"].toInt32());
    entry.set("maxpractice", needed(level));
    entry.set("updata", level > baseLevels(player)[size_t(site - 1)]);
    entry.set("levelup", manuals > 0 && level < top);
    entry.set("uplevel", rose);
    return entry;
}

bool allAtTop(const Value& player)
{
    const Value& positions = positionsOf(player);
    const int top = topOf(player);
    for (size_t i = 0; i < positions.length(); ++i)
        if (positions[i]["level"].toInt32() < top)
            return false;
    return true;
}

Value positionList(Club& club, const Value& player, bool allRose)
{
    Value list = Value::array();
    for (int site = 1; site <= kPositions; ++site)
        list.push(positionEntry(club, player, site, false));
    const int advanced = heldItem(club, kAdvancedManual, kFirstAdvanced)["itemNumber"].toInt32();
    Value all = Value::object();
    all.set("id", kAllPositions);
    all.set("type", 1);
    all.set("itemnum", advanced);
    all.set("level", 0);
    all.set("currtpractice", 0);
    all.set("maxpractice", 0);
    all.set("updata", false);
    all.set("levelup", advanced > 0 && !allAtTop(player));
    all.set("uplevel", allRose);
    list.push(all);
    Value body = Value::object();
    body.set("positionList", list);
    return body;
}

Value positionState(HandlerCall& call)
{
    Club* club = call.club();
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player)
        return reply(kRefused);
    return reply(1, positionList(*club, *player, false));
}

constexpr int kLacking = 3;

std::string itemName(int itemId)
{
    const data::Items* item = data::ClientData::shared().getItemByID(std::to_string(itemId));
    return item ? std::string(item->name) : "道具";
}

Value trainPosition(HandlerCall& call)
{
    Club* club = call.club();
    const Value* player = club ? playerOf(*club, call.body) : nullptr;
    if (!player)
        return reply(kRefused, Value(1));
    const int site = call.body["id"].toInt32();
    const int top = topOf(*player);
    if (site == kAllPositions) {
        if (allAtTop(*player))
            return reply(kRefused, Value(4));
        const Value advanced = heldItem(*club, kAdvancedManual, kFirstAdvanced);
        if (advanced["itemNumber"].toInt32() <= 0)
            return reply(kLacking, Value(itemName(kAdvancedManual)));
        advanced.set("itemNumber", advanced["itemNumber"].toInt32() - 1);
        bool rose = false;
        const Value& positions = positionsOf(*player);
        for (size_t i = 0; i < positions.length(); ++i)
            rose = practise(positions[i], kAllPractice, top) || rose;
        return reply(1, positionList(*club, *player, rose));
    }
    if (site < 1 || site > kPositions)
        return reply(kRefused, Value(2));
    const Value& position = positionsOf(*player)[size_t(site - 1)];
    if (position["level"].toInt32() >= top)
        return reply(kRefused, Value(5));
    const Value manuals = heldItem(*club, kFirstManual + site - 1, kFirstManuals);
    if (manuals["itemNumber"].toInt32() <= 0)
        return reply(kLacking, Value(itemName(kFirstManual + site - 1)));
    manuals.set("itemNumber", manuals["itemNumber"].toInt32() - 1);
    const bool rose = practise(position, kPractice, top);
    return reply(1, positionEntry(*club, *player, site, rose));
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("positionState", positionState);
    table.add("trainPosition", trainPosition);
    table.add("trainingState", trainingState);
    table.add("train", train);
    table.add("inheritancePanel", inheritancePanel);
    table.add("inherit", inherit);
}

} // namespace devserver::handlers::training
