// The daily cup: its state and weekly board (1061), the sign-up (1059) and
// the bracket's views (1060). The club signs up once a day while the window
// is open (params "open", default true; "minLevel", default 0, for the
// level the sign-up asks); it plays in group 1 of 64 among the server's
// other clubs, at index 5, and the group has played its first three rounds
// (params "played", 0 to 6): a played match has its goals, the next round's
// pairings read "VS", later rounds have no match yet.
#include "devserver/Handlers.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

namespace devserver::handlers::cup {

using platform::Value;

namespace {

constexpr int kTeams = 64;
constexpr int kOwnIndex = 5;
constexpr int kRounds = 6;
constexpr std::array<const char*, 8> kPlaces
    = {"蓝海", "北岭", "东港", "西川", "南湾", "白沙", "红山", "青城"};
constexpr std::array<const char*, 8> kKinds
    = {"联队", "竞技", "流浪者", "体育", "青年队", "城", "猎鹰", "之星"};

Club* clubOf(HandlerCall& call)
{
    Account* account = call.world.byUuid(call.envelope["userUUID"].toString());
    return account && account->club ? &*account->club : nullptr;
}

// Days since 1970: a sign-up holds for the day it was made.
int64_t today()
{
    using namespace std::chrono;
    return duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24;
}

bool signedUp(const Club& club)
{
    return club.cup.isObject() && club.cup["signedUp"].toBoolean()
        && int64_t(club.cup["day"].toNumber()) == today();
}

bool flag(const Value& params, std::string_view name, bool fallback)
{
    return params[name].isBoolean() ? params[name].toBoolean() : fallback;
}

int number(const Value& params, std::string_view name, int fallback)
{
    return params[name].isNumber() ? params[name].toInt32() : fallback;
}

struct Team {
    std::string name;
    std::string ico;
};

Team teamAt(int index, const Club* own)
{
    if (own && index == kOwnIndex)
        return {own->name, own->badge.empty() ? "teamLogo1.png" : own->badge};
    return {std::string(kPlaces[size_t(index) % 8]) + kKinds[size_t(index) / 8],
        "teamLogo" + std::to_string(1 + index % 15) + ".png"};
}

// The fixed draw of the group: who meets whom in each round, and who goes on.
struct Draw {
    std::array<std::array<int, kTeams>, kRounds + 1>
        alive {}; // alive[r][i]: the team in place i before round r+1
    int hash(int round, int a, int b) const { return (a * 31 + b * 17 + round * 7) % 97; }
    Draw()
    {
        for (int i = 0; i < kTeams; ++i)
            alive[0][size_t(i)] = i;
        for (int r = 0; r < kRounds; ++r) {
            const int matches = kTeams >> (r + 1);
            for (int m = 0; m < matches; ++m) {
                const int a = alive[size_t(r)][size_t(2 * m)];
                const int b = alive[size_t(r)][size_t(2 * m + 1)];
                // The own club's place goes through its first two rounds.
                const bool first = a == kOwnIndex && r < 2 ? true
                    : b == kOwnIndex && r < 2              ? false
                                                           : hash(r, a, b) % 2 == 0;
                alive[size_t(r + 1)][size_t(m)] = first ? a : b;
            }
        }
    }
};

// Round ROUND (1 to 6), match M of it.
Value match(const Draw& draw, int round, int m, int played, const Club* own)
{
    Value out = Value::object();
    const bool known = round <= played + 1;
    out.set("over", !known);
    if (!known)
        return out;
    const int a = draw.alive[size_t(round - 1)][size_t(2 * m)];
    const int b = draw.alive[size_t(round - 1)][size_t(2 * m + 1)];
    const Team ta = teamAt(a, own);
    const Team tb = teamAt(b, own);
    out.set("attackTeamIndex", a);
    out.set("defenseTeamIndex", b);
    out.set("attackTeamName", ta.name);
    out.set("defenseTeamName", tb.name);
    out.set("attackTeamIco", ta.ico);
    out.set("defenseTeamIco", tb.ico);
    const bool result = round <= played;
    out.set("score", result);
    const int h = draw.hash(round, a, b);
    const bool dian = result && h % 5 == 0;
    out.set("dian", dian);
    int winner = 1 + h % 3;
    int loser = std::max(0, winner - 1 - h % 2);
    if (dian) {
        winner = 5;
        loser = 4;
    }
    const bool firstWins = draw.alive[size_t(round)][size_t(m)] == a;
    out.set("attackTeamScore", result ? (firstWins ? winner : loser) : 0);
    out.set("defenseTeamScore", result ? (firstWins ? loser : winner) : 0);
    return out;
}

Value cupState(HandlerCall& call)
{
    Club* club = clubOf(call);
    if (!club)
        return reply(2, [] {
            Value body = Value::object();
            body.set("errcode", 2);
            return body;
        }());
    Value body = Value::object();
    body.set("signUp", signedUp(*club));
    body.set("startSignUp", flag(call.params, "open", true));
    body.set("myrank", -1);
    body.set("myname", club->name);
    body.set("mywiner", 0);
    Value board = Value::array();
    for (int i = 0; i < 15; ++i) {
        Value entry = Value::object();
        entry.set("name", teamAt(i * 3 + 1, nullptr).name);
        entry.set("winer", 48 - i * 3);
        board.push(entry);
    }
    body.set("pveWeekRanklist", board);
    return reply(1, body);
}

Value refusal(int errcode)
{
    Value body = Value::object();
    body.set("errcode", errcode);
    return reply(2, body);
}

Value cupSignUp(HandlerCall& call)
{
    Club* club = clubOf(call);
    if (!club)
        return refusal(6);
    if (signedUp(*club))
        return refusal(3);
    if (!flag(call.params, "open", true))
        return refusal(1);
    if (club->level < number(call.params, "minLevel", 0))
        return refusal(4);
    Value state = Value::object();
    state.set("signedUp", true);
    state.set("day", double(today()));
    club->cup = state;
    return reply(1);
}

Value cupBracket(HandlerCall& call)
{
    Club* club = clubOf(call);
    const Club* own = club && signedUp(*club) ? club : nullptr;
    const int played = std::clamp(number(call.params, "played", 3), 0, kRounds);
    const Draw draw;
    const int index = call.body["index"].toInt32() == 64 ? 64 : 8;
    Value body = Value::object();
    body.set("index", index);
    body.set("group", 1);
    Value four = Value::array();
    Value two = Value::array();
    Value one = Value::array();
    if (index == 64) {
        int team = call.body["seeteamindex"].toInt32();
        if (team < 0 || team >= kTeams)
            team = own ? kOwnIndex : 0;
        const int section = team / 8;
        for (int m = 0; m < 4; ++m)
            four.push(match(draw, 1, section * 4 + m, played, own));
        for (int m = 0; m < 2; ++m)
            two.push(match(draw, 2, section * 2 + m, played, own));
        one.push(match(draw, 3, section, played, own));
    } else {
        for (int m = 0; m < 4; ++m)
            four.push(match(draw, 4, m, played, own));
        for (int m = 0; m < 2; ++m)
            two.push(match(draw, 5, m, played, own));
        one.push(match(draw, 6, 0, played, own));
        if (played >= kRounds) {
            const Team champion = teamAt(draw.alive[kRounds][0], own);
            Value winer = Value::object();
            winer.set("attackTeamName", champion.name);
            winer.set("attackTeamIco", champion.ico);
            body.set("winer", winer);
        }
    }
    body.set("saiChengList4", four);
    body.set("saiChengList2", two);
    body.set("saiChengList1", one);
    return reply(1, body);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("cupState", cupState);
    table.add("cupSignUp", cupSignUp);
    table.add("cupBracket", cupBracket);
}

} // namespace devserver::handlers::cup
