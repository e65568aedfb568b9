// The league requests. The daily league (1052 state, 1051 sign-up, 1053
// fixtures, 1054 table) keeps its sign-up window open; a club that signs
// up is drawn into a group of twelve with eleven clubs the server runs, and
// the group plays one matchday a minute after the sign-up (a step's
// "played" param fixes the count). The big league (3131 selection, 3135
// header) is a tree of nine levels with the club in a level-9 league.
#include "devserver/Handlers.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace devserver::handlers::league {

using platform::Value;

namespace {

constexpr int kRefused = 2;
constexpr int kTeams = 12;
constexpr int kMatchdays = 11;
constexpr int64_t kMatchdayMs = 60 * 1000;
constexpr int kOwnLeague = 90003;
constexpr int kFirstJoinCause = 4001;

struct Rival {
    const char* name;
    const char* badge;
};
constexpr std::array<Rival, kTeams - 1> kRivals = {{
    {"蓝海联队", "teamLogo11.png"},
    {"北岭竞技", "teamLogo12.png"},
    {"南港流浪者", "teamLogo13.png"},
    {"红山城", "teamLogo14.png"},
    {"银河少年", "teamLogo15.png"},
    {"东湖体育", "teamLogo2.png"},
    {"西原联", "teamLogo3.png"},
    {"白石队", "teamLogo4.png"},
    {"金谷竞技", "teamLogo5.png"},
    {"青松城", "teamLogo6.png"},
    {"远帆联队", "teamLogo7.png"},
}};

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Club* clubOf(HandlerCall& call)
{
    Account* account = call.world.byUuid(call.envelope["userUUID"].toString());
    return account && account->club ? &*account->club : nullptr;
}

bool signedUp(const Club& club)
{
    return club.league.isObject() && club.league["signedUp"].toBoolean();
}

// Matchdays the club's group has played.
int played(const Club& club, const Value& params)
{
    if (!signedUp(club))
        return 0;
    if (params.isObject() && params["played"].isNumber())
        return std::clamp(params["played"].toInt32(), 0, kMatchdays);
    const double since = double(nowMs()) - club.league["signedAt"].toNumber();
    return std::clamp(int(since / double(kMatchdayMs)), 0, kMatchdays);
}

struct Side {
    std::string name;
    std::string badge;
};
std::vector<Side> groupOf(const Club& club)
{
    std::vector<Side> out = {{club.name, club.badge}};
    for (const Rival& rival : kRivals)
        out.push_back({rival.name, rival.badge});
    return out;
}

// Matchday DAY's six pairings (team indexes, home first), by the circle method.
std::vector<std::pair<int, int>> pairings(int day)
{
    std::vector<std::pair<int, int>> out;
    std::array<int, kTeams> ring {};
    ring[0] = 0;
    for (int i = 1; i < kTeams; ++i)
        ring[size_t(i)] = 1 + (i - 1 + day) % (kTeams - 1);
    for (int i = 0; i < kTeams / 2; ++i) {
        const int a = ring[size_t(i)];
        const int b = ring[size_t(kTeams - 1 - i)];
        out.push_back(day % 2 == 0 ? std::make_pair(a, b) : std::make_pair(b, a));
    }
    return out;
}

// The goals of TEAM at home against AWAY on DAY: the same every time asked.
int goals(const Club& club, int day, int team, int away)
{
    uint32_t state = uint32_t(club.teamId) * 2654435761u + uint32_t(day * 97 + team * 13 + away * 7);
    state ^= state >> 13;
    state *= 1274126177u;
    return int((state >> 16) % 5);
}

struct Standing {
    int team = 0;
    int win = 0, ping = 0, lose = 0, gf = 0, ga = 0;
    int score() const { return win * 3 + ping; }
};
std::vector<Standing> standings(const Club& club, int days)
{
    std::vector<Standing> table(kTeams);
    for (int i = 0; i < kTeams; ++i)
        table[size_t(i)].team = i;
    for (int day = 0; day < days; ++day)
        for (const auto& [home, away] : pairings(day)) {
            const int h = goals(club, day, home, away);
            const int a = goals(club, day, away, home);
            Standing& hs = table[size_t(home)];
            Standing& as = table[size_t(away)];
            hs.gf += h, hs.ga += a, as.gf += a, as.ga += h;
            if (h > a)
                ++hs.win, ++as.lose;
            else if (h < a)
                ++as.win, ++hs.lose;
            else
                ++hs.ping, ++as.ping;
        }
    std::stable_sort(table.begin(), table.end(), [](const Standing& x, const Standing& y) {
        if (x.score() != y.score())
            return x.score() > y.score();
        if (x.gf - x.ga != y.gf - y.ga)
            return x.gf - x.ga > y.gf - y.ga;
        return x.gf > y.gf;
    });
    return table;
}

Value object(std::initializer_list<std::pair<std::string_view, Value>> fields)
{
    Value out = Value::object();
    for (const auto& [key, value] : fields)
        out.set(key, value);
    return out;
}

Value refusal(int errcode)
{
    return reply(kRefused, object({{"errcode", errcode}}));
}

Value status(HandlerCall& call)
{
    Club* club = clubOf(call);
    if (!club)
        return refusal(2);
    const bool in = signedUp(*club);
    const int days = played(*club, call.params);
    const auto group = groupOf(*club);
    Value board = Value::array();
    int myrank = -1;
    if (in) {
        const auto table = standings(*club, days);
        for (size_t place = 0; place < table.size(); ++place) {
            const Standing& row = table[place];
            if (row.team == 0 && days > 0)
                myrank = int(place) + 1;
            board.push(object({{"name", group[size_t(row.team)].name}, {"winer", row.score()},
                {"jingSheng", row.gf - row.ga}}));
        }
    } else {
        // The last league's leaders.
        for (size_t i = 0; i < kRivals.size(); ++i)
            board.push(object(
                {{"name", kRivals[i].name}, {"winer", 30 - int(i) * 2}, {"jingSheng", 18 - int(i) * 2}}));
    }
    Value body = object({{"signUp", in}, {"startSignUp", true}, {"begin", in}, {"myrank", myrank},
        {"myname", club->name}, {"mywiner", 0}, {"myjingSheng", 0}, {"paihangList", board}});
    if (myrank > 0) {
        const auto table = standings(*club, days);
        const Standing& mine = table[size_t(myrank - 1)];
        body.set("mywiner", mine.score());
        body.set("myjingSheng", mine.gf - mine.ga);
    }
    return reply(1, body);
}

Value signUp(HandlerCall& call)
{
    Club* club = clubOf(call);
    if (!club)
        return refusal(6);
    if (signedUp(*club))
        return refusal(3);
    const bool first = !club->league.isObject() || !club->league["joined"].toBoolean();
    club->league = object({{"signedUp", true}, {"signedAt", double(nowMs())}, {"joined", true}});
    Value body = Value::object();
    if (first)
        body.set("openPanlResult",
            object({{"causeId", kFirstJoinCause}, {"userUUid", call.envelope["userUUID"]}, {"eneUUid", ""}}));
    return reply(1, body);
}

Value fixtures(HandlerCall& call)
{
    Club* club = clubOf(call);
    if (!club || !signedUp(*club))
        return reply(kRefused, object({{"errcode", 2}, {"errinfo", "请先报名"}}));
    const int days = played(*club, call.params);
    const int current = std::min(days + 1, kMatchdays);
    const int asked = call.body["page"].toInt32();
    if (asked < 0)
        return refusal(1);
    if (asked > kMatchdays)
        return refusal(3);
    if (asked > current)
        return refusal(4);
    const int page = asked == 0 ? current : asked;
    const auto group = groupOf(*club);
    const auto table = standings(*club, days);
    std::array<int, kTeams> placeOf {};
    for (size_t place = 0; place < table.size(); ++place)
        placeOf[size_t(table[place].team)] = days > 0 ? int(place) + 1 : 0;
    Value list = Value::array();
    for (const auto& [home, away] : pairings(page - 1)) {
        const bool done = page - 1 < days;
        // The server sends the home score as text and the away score as a number.
        list.push(object({{"attackTeamName", group[size_t(home)].name},
            {"defenseTeamName", group[size_t(away)].name},
            {"attackTeamScore", std::to_string(done ? goals(*club, page - 1, home, away) : -1)},
            {"defenseTeamScore", done ? goals(*club, page - 1, away, home) : -1},
            {"attackRank", placeOf[size_t(home)]}, {"defenseRank", placeOf[size_t(away)]},
            {"attackTeamIco", group[size_t(home)].badge}, {"defenseTeamIco", group[size_t(away)].badge}}));
    }
    return reply(1,
        object({{"list", list}, {"nowPage", page}, {"maxPage", current},
            {"time", "第" + std::to_string(page) + "轮  " + (page % 2 ? "12:30" : "19:30") + " 开赛"}}));
}

Value pointsTable(HandlerCall& call)
{
    Club* club = clubOf(call);
    if (!club || !signedUp(*club))
        return refusal(1);
    const int days = played(*club, call.params);
    const auto group = groupOf(*club);
    Value list = Value::array();
    const auto rows = standings(*club, days);
    for (size_t place = 0; place < rows.size(); ++place) {
        const Standing& row = rows[place];
        list.push(object({{"id", int(place) + 1}, {"attackTeamIco", group[size_t(row.team)].badge},
            {"name", group[size_t(row.team)].name}, {"win", row.win}, {"ping", row.ping}, {"lose", row.lose},
            {"jinqiushu", row.gf}, {"shiqiushu", row.ga}, {"jingshengqiu", row.gf - row.ga},
            {"score", row.score()}}));
    }
    return reply(1, object({{"list", list}}));
}

// The big league's tree: a group per level, level L holding 2^(L-1) leagues
// (twelve at level 9), each id L x 10000 + its number.
int leaguesOf(int level)
{
    return std::min(1 << (level - 1), 12);
}

bool knownLeague(int id)
{
    const int level = id / 10000;
    const int number = id % 10000;
    return level >= 1 && level <= 9 && number >= 1 && number <= leaguesOf(level);
}

std::string leagueName(int id)
{
    return std::to_string(id / 10000) + "级联赛-" + std::to_string(id % 10000);
}

Value selection(HandlerCall& call)
{
    Club* club = clubOf(call);
    if (!club)
        return reply(kRefused);
    Value body
        = object({{"leagueStatus", true}, {"sslsId", kOwnLeague}, {"suoShuLianSai", leagueName(kOwnLeague)},
            {"paiming", "第5名"}, {"zuLianPaiMing", "5"}, {"zuLianJiFen", "31"}, {"zuiGaoPaiMing", "3"}});
    if (call.body["lianSaiID"].toInt32() == 0) {
        Value tree = Value::array();
        for (int level = 1; level <= 9; ++level)
            tree.push(object({{"leagueId", level}, {"leagueName", std::to_string(level) + "级联赛"},
                {"img", "league" + std::to_string(level) + ".png"}, {"inherit", 1}, {"inheritId", 0}}));
        for (int level = 1; level <= 9; ++level)
            for (int n = 1; n <= leaguesOf(level); ++n) {
                const int id = level * 10000 + n;
                tree.push(object({{"leagueId", id}, {"leagueName", leagueName(id)},
                    {"img", "league" + std::to_string(level) + ".png"}, {"inherit", 0},
                    {"inheritId", level}}));
            }
        body.set("lianSaiList", tree);
    }
    return reply(1, body);
}

Value header(HandlerCall& call)
{
    const int id = call.body["liansaiid"].toInt32();
    if (!knownLeague(id))
        return reply(kRefused);
    const Rival& champion = kRivals[size_t(id) % kRivals.size()];
    return reply(1,
        object({{"num", "第2赛季 " + leagueName(id)}, {"name", std::string("上届冠军：") + champion.name}}));
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("dailyLeagueStatus", status);
    table.add("dailyLeagueSignUp", signUp);
    table.add("dailyLeagueFixtures", fixtures);
    table.add("dailyLeagueTable", pointsTable);
    table.add("bigLeagueSelection", selection);
    table.add("bigLeagueHeader", header);
}

} // namespace devserver::handlers::league
