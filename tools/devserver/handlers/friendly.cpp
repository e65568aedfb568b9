// The friendly-match requests: the opponents on offer (1031) and the
// challenge (1033), which the server plays at once. The opponents are the
// other accounts' clubs and five clubs the server runs (team id 0 or
// below). A match costs 5 energy (result 5 without it) and is decided from
// the club's energy and the opponent, so each one differs yet a run can be
// replayed; the challenger gains experience (a level every 100 x level),
// prestige on a win and loses some on a defeat. The server keeps each
// match's report behind a match message (handlers/news.h).
// A club's detail (1032) answers for the clubs the server runs too, and
// gives another account's club its squad on the first ask; ending a
// friendship (3063) takes each club off the other's friends, and is refused
// where they were none.
#include "devserver/Handlers.h"
#include "devserver/handlers/myteam.h"
#include "devserver/handlers/news.h"
#include "devserver/handlers/squad.h"

#include "data/ClientData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace devserver::handlers::friendly {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kNoEnergy = 5;
constexpr int32_t kMatchEnergy = 5;
constexpr size_t kStarters = 11;
constexpr size_t kBench = 5;
// The currentposition that marks a bench player; 1 to 14 are places on the field, and 0 or below
// puts a player in neither list.
constexpr int kBenchPlace = 15;

// A club the server runs. It has no account in the world, so each handler that takes a user id
// looks through kRobots before asking the world.
struct Robot {
    const char* userid;
    int32_t teamid;
    const char* name;
    const char* badge;
    int level;
    int power;
    int winning;
    size_t firstPlayer; // the catalogue row its players start at
};
// The first players lie 40 rows apart and each club uses 16 rows, so the clubs share no players as
// long as the catalogue is long enough not to wrap.
constexpr std::array<Robot, 5> kRobots = {{
    {"robot-1", 0, "蓝海联队", "teamLogo11.png", 8, 412, 47, 40},
    {"robot-2", -1, "北岭竞技", "teamLogo12.png", 11, 455, 52, 80},
    {"robot-3", -2, "南港流浪者", "teamLogo13.png", 14, 498, 61, 120},
    {"robot-4", -3, "红山城", "teamLogo14.png", 17, 536, 58, 160},
    {"robot-5", -4, "银河少年", "teamLogo15.png", 21, 580, 66, 200},
}};

Value row(std::initializer_list<std::pair<std::string_view, Value>> fields)
{
    Value out = Value::object();
    for (const auto& [key, value] : fields)
        out.set(key, value);
    return out;
}

// Null when nobody is signed in and also when the account has no club, so a non-null result can
// have its club read at once.
Account* caller(HandlerCall& call)
{
    Account* account = call.caller();
    return account && account->club ? account : nullptr;
}

// A small generator of the match: the same seed plays the same match.
struct Dice {
    uint32_t state;
    // The low eight bits are dropped because they repeat quickly in a generator of this kind.
    // Every call advances the state, even for n of 0 or less, so adding, removing or moving a roll
    // changes everything rolled after it.
    int below(int n)
    {
        state = state * 1664525u + 1013904223u;
        return n > 0 ? int((state >> 8) % uint32_t(n)) : 0;
    }
};

// Indexes wrap at the end of the catalogue, so a short one repeats players. An empty catalogue
// gives an empty list whatever the count.
std::vector<std::string> catalogueIds(size_t first, size_t count)
{
    const auto& rows = data::Playernature::rows();
    std::vector<std::string> out;
    for (size_t i = 0; i < count && !rows.empty(); ++i)
        out.push_back(std::to_string(rows[(first + i) % rows.size()].playerid));
    return out;
}

// The common form of an account's club and a server-run club; the match code works on it without
// knowing which one it has.
struct Side {
    std::string userid;
    int32_t teamid = 0;
    std::string name;
    std::string badge;
    std::vector<std::string> starters;
    std::vector<std::string> bench;
};

// Sorts the squad by currentposition into at most 11 starters and 5 bench players, in squad order;
// players beyond those limits are left out.
Side sideOf(Club& club, const std::string& userid)
{
    Side side {userid, club.teamId, club.name, club.badge.empty() ? "teamLogo1.png" : club.badge, {}, {}};
    for (const Value& player : squad::clubSquad(club)) {
        const int place = player["currentposition"].toInt32();
        if (place == kBenchPlace && side.bench.size() < kBench)
            side.bench.push_back(player["playerid"].toString());
        else if (place > 0 && place < kBenchPlace && side.starters.size() < kStarters)
            side.starters.push_back(player["playerid"].toString());
    }
    // halfEvents picks starters by index up to 10, so a short line-up cannot be used. It is
    // replaced as a whole by the first eleven catalogue players, not topped up.
    if (side.starters.size() < kStarters)
        side.starters = catalogueIds(0, kStarters);
    return side;
}

Side sideOf(const Robot& robot)
{
    return {robot.userid, robot.teamid, robot.name, robot.badge, catalogueIds(robot.firstPlayer, kStarters),
        catalogueIds(robot.firstPlayer + kStarters, kBench)};
}

Value event(int minute, int type, const std::string& player)
{
    return row({{"time", minute}, {"type", type}, {"attack_playerid", player}});
}

// One side's events of a half: its goals and a few other moments.
Value halfEvents(Dice& dice, const Side& side, int goals, int from, int to)
{
    Value list = Value::array();
    // Exactly as many type 0 events as goals, so the list agrees with the count in the reply.
    // Minutes include both ends, and the scorer index runs from 1 to 10, so the first starter
    // never scores.
    for (int i = 0; i < goals; ++i)
        list.push(event(from + dice.below(to - from + 1), 0, side.starters[size_t(1 + dice.below(10))]));
    if (dice.below(3) == 0)
        list.push(event(from + dice.below(to - from + 1), 3, side.starters[size_t(dice.below(11))]));
    if (dice.below(6) == 0)
        list.push(event(from + dice.below(to - from + 1), 1, side.starters[size_t(dice.below(11))]));
    // The bench is tested first, so a side without one makes no roll here and the later dice fall
    // differently.
    if (!side.bench.empty() && dice.below(2) == 0)
        list.push(event(from + dice.below(to - from + 1), 4, side.bench.front()));
    return list;
}

Value teamRecord(Dice& dice, const Side& side, int formation, bool attacking)
{
    Value starters = Value::array();
    // Braced lists are evaluated from left to right, so the dice are rolled in the order the
    // fields are written. Reordering fields that roll changes the replayed match.
    for (const std::string& id : side.starters)
        starters.push(row({{"player_id", id}, {"statusid", 1 + dice.below(5)}, {"on_formation", true},
            {"injury", false}, {"yellow_card", 0}, {"red_card", 0}, {"power", 40 + dice.below(160)}}));
    Value bench = Value::array();
    // Only the first bench player is marked on_formation; it is also the one halfEvents names in
    // its type 4 events.
    for (size_t i = 0; i < side.bench.size(); ++i)
        bench.push(
            row({{"player_id", side.bench[i]}, {"bestposition", 1 + int(i) * 3}, {"on_formation", i == 0}}));
    Value buffs = Value::array();
    if (attacking)
        buffs.push(row({{"buffId", 10001}, {"overNum", 0}, {"buffReachTime", "45分钟"}}));
    // Shots run from 6 to 15, and shots_on_rate below from 2 to shots - 1, so it stays under the
    // shot count: 6 shots allow 2 to 5.
    const int shots = 6 + dice.below(10);
    Value record = row(
        {{"teamname", side.name}, {"badge", side.badge}, {"userid", side.userid}, {"teamid", side.teamid},
            {"formation_id", formation}, {"formation_level", 10 + dice.below(40)}, {"kezhi", dice.below(6)},
            {"team_attack_power", 380 + dice.below(120)}, {"team_defend_power", 360 + dice.below(120)},
            {"team_speed_power", 350 + dice.below(120)}, {"team_skill_power", 340 + dice.below(120)},
            {"team_body_power", 370 + dice.below(120)}, {"shot_count", shots},
            {"shots_on_rate", 2 + dice.below(shots - 2)}, {"ball_rate", 35 + dice.below(31)},
            {"buffInfo", buffs}, {"starting_playerlist", starters}, {"substitute_playerlist", bench}});
    return record;
}

Value opponentList(HandlerCall& call)
{
    Account* own = caller(call);
    Value list = Value::array();
    for (auto& [uuid, account] : call.world.accounts) {
        // The caller's own club is left out. A caller without a club has a null own, and then
        // every account's club is listed.
        if (!account.club || &account == own)
            continue;
        list.push(row({{"teamname", account.club->name}, {"teamcomplexpower", 420}, {"teamwinning", 50},
            {"teamlv", account.club->level},
            {"badge", account.club->badge.empty() ? "teamLogo1.png" : account.club->badge},
            {"userid", account.uuid}, {"teamid", account.club->teamId}}));
    }
    for (const Robot& robot : kRobots)
        list.push(row({{"teamname", robot.name}, {"teamcomplexpower", robot.power},
            {"teamwinning", robot.winning}, {"teamlv", robot.level}, {"badge", robot.badge},
            {"userid", robot.userid}, {"teamid", robot.teamid}}));
    return reply(1, list);
}

// Plays the whole match within the request: it finds the opponent, charges the energy, rolls
// goals, teams and events from one Dice, then adds experience and any prize and records the
// report.
Value challenge(HandlerCall& call)
{
    Account* own = caller(call);
    if (!own)
        return reply(kRefused, row({{"errcode", 3}}));
    const std::string enemy = call.body["enemyuserid"].toString();
    std::optional<Side> defending;
    for (const Robot& robot : kRobots)
        if (enemy == robot.userid)
            defending = sideOf(robot);
    if (!defending) {
        Account* other = call.world.byUuid(enemy);
        // Clubs cannot challenge themselves. This comes before the energy charge, so a bad
        // opponent costs nothing.
        if (!other || !other->club || other == own)
            return reply(kRefused, row({{"errcode", 3}}));
        defending = sideOf(*other->club, other->uuid);
    }
    Club& club = *own->club;
    if (club.energy < kMatchEnergy)
        return reply(kNoEnergy);
    club.energy -= kMatchEnergy;
    // The seed is the energy left after the charge mixed with the opponent's team id; the
    // multiplication wraps in 32 bits. The same energy and opponent give the same dice, while the
    // next match, 5 energy lower, gets another seed. Adding 7 turns the server clubs' ids 0 to -4
    // into 7 to 3.
    Dice dice {uint32_t(club.energy) * 2654435761u + uint32_t(defending->teamid + 7)};
    const Side attacking = sideOf(club, own->uuid);
    std::array<int, 4> goals {}; // attack first, defend first, attack second, defend second
    // Each side scores 0 to 2 in a half, so at most 4 in the match. The goals are rolled before
    // the events, which are then made to fit them.
    for (int& g : goals)
        g = dice.below(3);
    Value body = Value::object();
    body.set("gameBattleAttackTeamResult", teamRecord(dice, attacking, 1, true));
    body.set("gameBattleDefendTeamResult", teamRecord(dice, *defending, 2 + dice.below(3), false));
    body.set("firstHalfResult",
        row({{"goalAttackCount", goals[0]}, {"goalDefendCount", goals[1]},
            {"goalAttackList", halfEvents(dice, attacking, goals[0], 1, 45)},
            {"goalDefendList", halfEvents(dice, *defending, goals[1], 1, 45)}}));
    body.set("secondHalfResult",
        row({{"goalAttackCount", goals[2]}, {"goalDefendCount", goals[3]},
            {"goalAttackList", halfEvents(dice, attacking, goals[2], 46, 90)},
            {"goalDefendList", halfEvents(dice, *defending, goals[3], 46, 90)}}));
    const int scored = goals[0] + goals[2];
    const int conceded = goals[1] + goals[3];
    // Goals of {2, 0, 1, 1} make 3 to 1 for the challenger: 30 experience and prestige 3.
    const int exp = scored > conceded ? 30 : scored == conceded ? 20 : 10;
    const int prestige = scored > conceded ? 3 : scored == conceded ? 0 : -2;
    club.exp += exp;
    bool levelUp = false;
    // A loop, because the experience may cover more than one level. At level 1 with 95, a win
    // makes 125: 100 are used up, and the club is level 2 with 25 towards the 200 it needs next.
    while (club.exp >= 100LL * club.level) {
        club.exp -= 100LL * club.level;
        ++club.level;
        levelUp = true;
    }
    // Shares its object with body, so the fields set here appear in the reply and in the report.
    const Value& attack = body["gameBattleAttackTeamResult"];
    attack.set("exp", exp);
    attack.set("prestige", prestige);
    attack.set("uplv", levelUp);
    attack.set("buff_photo", scored > conceded ? "win" : "");
    if (scored > conceded) {
        body.set("dropItem", "小型体力药剂 x1");
        addItem(club, 100001, 1);
    } else {
        body.set("dropItem", "");
    }
    // Comes last so that the body it is given already holds the experience, level-up and drop
    // fields.
    news::recordMatch(club, body, defending->name,
        scored > conceded        ? "胜利"
            : scored == conceded ? "平局"
                                 : "失败");
    return reply(1, body);
}

// A robot's club record: its catalogue players, no formations or tactics to show.
Value robotDetail(const Robot& robot)
{
    // A temporary club, filled so that myteam::clubInfo can build the same record as for an
    // account's club. It is not added to the world.
    Club club;
    club.teamId = robot.teamid;
    club.name = robot.name;
    club.badge = robot.badge;
    int index = 0;
    for (const std::string& id : catalogueIds(robot.firstPlayer, kStarters + kBench)) {
        // The added powers and other varied fields follow from the index alone, so a club shows
        // the same figures each time. For power 412 the complexscore starts at 82.4 and rises by
        // 0.5 a player. The first 11 take places 1 to 11, the other 5 the bench.
        club.players.push_back(row({{"playerid", std::stoi(id)}, {"addedattackpower", index % 7},
            {"addeddefendpower", index % 5}, {"addedspeedpower", index % 3}, {"addedskillpower", index % 4},
            {"addedbodypower", index % 6}, {"complexscore", robot.power / 5.0 + index * 0.5},
            {"qhlevel", index % 4 == 0 ? 0 : index % 12}, {"bestposition", 1 + index % 14}, {"physical", 100},
            {"currentposition", index < int(kStarters) ? 1 + index : kBenchPlace},
            {"playerStatus", 1 + index % 5}}));
        ++index;
    }
    Value info = myteam::clubInfo(club);
    // Level, power and winning rate come from the Robot entry and replace whatever clubInfo worked
    // out from the temporary club.
    info.set("level", robot.level);
    info.set("complex_power", robot.power);
    info.set("winning", robot.winning);
    info.set("teamdeclaration", "欢迎挑战！");
    Value players = Value::array();
    for (const Value& player : club.players)
        players.push(player);
    return row({{"userid", robot.userid}, {"teamid", robot.teamid}, {"gameInfoResult", info},
        {"gameListResult", players}, {"formationStrengList", Value::array()}});
}

Value teamDetail(HandlerCall& call)
{
    const std::string seen = call.body["see_userid"].toString();
    for (const Robot& robot : kRobots)
        if (seen == robot.userid)
            return reply(1, robotDetail(robot));
    if (Account* other = call.world.byUuid(seen); other && other->club)
        squad::clubSquad(*other->club);
    // An account's club is answered by the handler registered as "clubDetail", looked up by name
    // and given the same call. If nothing is registered under that name, the reply is errcode 2.
    const Handler* detail = findHandler("clubDetail");
    return detail ? (*detail)(call) : reply(kRefused, row({{"errcode", 2}}));
}

Value deleteFriend(HandlerCall& call)
{
    Account* own = caller(call);
    Account* other = call.world.byUuid(call.body["frienduuid"].toString());
    // Friends are stored as team ids, so both sides need a club before either list can be
    // searched.
    if (!own || !other || !other->club || other == own)
        return reply(kRefused);
    auto& mine = own->club->friends;
    const auto found = std::find(mine.begin(), mine.end(), other->club->teamId);
    // Only the caller's list decides whether there was a friendship; nothing has been changed yet
    // when this refuses.
    if (found == mine.end())
        return reply(kRefused);
    mine.erase(found);
    auto& theirs = other->club->friends;
    // The other side is cleared of every entry with the caller's team id, and it is no error if
    // there was none.
    theirs.erase(std::remove(theirs.begin(), theirs.end(), own->club->teamId), theirs.end());
    return reply(1);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("teamDetail", teamDetail);
    table.add("deleteFriend", deleteFriend);
    table.add("opponentList", opponentList);
    table.add("friendlyChallenge", challenge);
}

} // namespace devserver::handlers::friendly
