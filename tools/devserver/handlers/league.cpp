// The league requests. The daily league (1052 state, 1051 sign-up, 1053
// fixtures, 1054 table) keeps its sign-up window open; a club that signs
// up is drawn into a group of twelve with eleven clubs the server runs, and
// the group plays one matchday a minute after the sign-up (a step's
// "played" param fixes the count). The big league (3131 selection, 3135
// header, 3134 next match, 3130 matchdays, 3136 table, 3133 seasons, 3132
// scorers) is a tree of nine levels with the club in a level-9 league; each
// league's 24 clubs play the fourth season, 20 of its 46 matchdays played
// (the steps' "played" param, 0 to 49, and "season" param, the season in
// play, change them), the earlier seasons played out.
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
// The asking club plus the entries of kRivals. The pairing method needs an even number of teams.
constexpr int kTeams = 12;
// Each team meets every other once, so this has to stay kTeams - 1.
constexpr int kMatchdays = 11;
constexpr int64_t kMatchdayMs = 60 * 1000;
// Level 9, number 3 in the id scheme of knownLeague. It has to be an id that function accepts, or
// the club's own league would be refused.
constexpr int kOwnLeague = 90003;
constexpr int kFirstJoinCause = 4001;

struct Rival {
    const char* name;
    const char* badge;
};
// The order matters: entry i is team i + 1 in the group, because the asking club is team 0.
// Reordering the list gives the rivals each other's results.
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
    // The sender is found by the userUUID of the envelope. The pointer refers to the account's own
    // club, so signUp changes the world through it.
    Account* account = call.world.byUuid(call.envelope["userUUID"].toString());
    return account && account->club ? &*account->club : nullptr;
}

bool signedUp(const Club& club)
{
    // The league member is no object until the first sign-up, so its type is tested before the key
    // is read.
    return club.league.isObject() && club.league["signedUp"].toBoolean();
}

// Matchdays the club's group has played.
int played(const Club& club, const Value& params)
{
    if (!signedUp(club))
        return 0;
    // A step's fixed count wins over the clock, but only after a sign-up; before that the answer
    // is 0 whatever the param says.
    if (params.isObject() && params["played"].isNumber())
        return std::clamp(params["played"].toInt32(), 0, kMatchdays);
    // Whole minutes since the sign-up: 150 seconds give 2. The clamp holds the count at 11 once
    // the group is finished and at 0 if the system clock was set back.
    const double since = double(nowMs()) - club.league["signedAt"].toNumber();
    return std::clamp(int(since / double(kMatchdayMs)), 0, kMatchdays);
}

struct Side {
    std::string name;
    std::string badge;
};
std::vector<Side> groupOf(const Club& club)
{
    // The place in this list is the team index used by pairings, goals and Standing, so the asking
    // club has to come first.
    std::vector<Side> out = {{club.name, club.badge}};
    for (const Rival& rival : kRivals)
        out.push_back({rival.name, rival.badge});
    return out;
}

// Matchday DAY's six pairings (team indexes, home first), by the circle method.
std::vector<std::pair<int, int>> pairings(int day)
{
    // Team 0 keeps its seat while the other eleven move on by one each day, and seat i plays seat
    // 11 - i. Day 0 pairs 0-11, 1-10 and so on. On day 1 team 1 has moved to the last seat and
    // meets team 0. Days 0 to 10 bring each pairing once.
    std::vector<std::pair<int, int>> out;
    std::array<int, kTeams> ring {};
    ring[0] = 0;
    for (int i = 1; i < kTeams; ++i)
        ring[size_t(i)] = 1 + (i - 1 + day) % (kTeams - 1);
    for (int i = 0; i < kTeams / 2; ++i) {
        const int a = ring[size_t(i)];
        const int b = ring[size_t(kTeams - 1 - i)];
        // Odd days swap home and away. Without this, team 0 would be at home on every matchday.
        out.push_back(day % 2 == 0 ? std::make_pair(a, b) : std::make_pair(b, a));
    }
    return out;
}

// The goals of TEAM at home against AWAY on DAY: the same every time asked.
int goals(const Club& club, int day, int team, int away)
{
    // Results are not stored but worked out from the club's team id, the day and the two teams.
    // Fixtures and table therefore agree as long as both pass the same arguments. Unsigned
    // arithmetic wraps by definition, so the result is the same on every platform.
    uint32_t state = uint32_t(club.teamId) * 2654435761u + uint32_t(day * 97 + team * 13 + away * 7);
    state ^= state >> 13;
    state *= 1274126177u;
    // Gives 0 to 4 goals. Calling again with the two teams swapped gives the opponent's goals,
    // since they are weighted differently in the sum.
    return int((state >> 16) % 5);
}

// One team's running totals. `team` is its index in the list of clubs and stays with the row when
// the table is sorted; ping counts the draws.
struct Standing {
    int team = 0;
    int win = 0, ping = 0, lose = 0, gf = 0, ga = 0;
    int form = 0; // the recent results counted: +1 a win, -1 a loss
    int score() const { return win * 3 + ping; }
};

// One match's goals H and A into both sides' standings; RECENT counts it into their form.
void record(Standing& home, Standing& away, int h, int a, bool recent = false)
{
    // Goals are booked for both sides at once. A 2-1 adds 2 scored and 1 conceded at home, and 1
    // scored and 2 conceded away. As a number RECENT is 1 or 0, so older matches leave the form
    // alone, and a draw never changes it.
    home.gf += h, home.ga += a, away.gf += a, away.ga += h;
    if (h > a)
        ++home.win, ++away.lose, home.form += recent, away.form -= recent;
    else if (h < a)
        ++away.win, ++home.lose, away.form += recent, home.form -= recent;
    else
        ++home.ping, ++away.ping;
}

// Points, then goal difference, then goals scored.
void rank(std::vector<Standing>& table)
{
    // After this the position in the vector is the place minus one, and the club must be looked up
    // through `team`. Rows equal on all three counts keep the order of their team index, so a
    // table comes out the same each time.
    std::stable_sort(table.begin(), table.end(), [](const Standing& x, const Standing& y) {
        if (x.score() != y.score())
            return x.score() > y.score();
        if (x.gf - x.ga != y.gf - y.ga)
            return x.gf - x.ga > y.gf - y.ga;
        return x.gf > y.gf;
    });
}

std::vector<Standing> standings(const Club& club, int days)
{
    // Built anew from day 0 on each call. With no days played, all rows are zero and stay in team
    // order, so their places mean nothing yet.
    std::vector<Standing> table(kTeams);
    for (int i = 0; i < kTeams; ++i)
        table[size_t(i)].team = i;
    for (int day = 0; day < days; ++day)
        for (const auto& [home, away] : pairings(day)) {
            const int h = goals(club, day, home, away);
            // The same day with the teams swapped gives the away side's goals. fixtures makes the
            // same pair of calls, which keeps the scores it shows in line with this table.
            record(table[size_t(home)], table[size_t(away)], h, goals(club, day, away, home));
        }
    rank(table);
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
    // The daily league's refusals carry their reason as an errcode in the body. The big league
    // handlers send a bare code or none.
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
    // Stays -1 until the club has signed up and a matchday has been played, because the places are
    // only the team order before that.
    int myrank = -1;
    // Signed up, the board is the group's live table. Otherwise it is a fixed list of the eleven
    // rivals, falling by 2 per row from 30 points and a difference of 18 to 10 points and -2.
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
    // mywiner and myjingSheng are placeholders at 0, replaced below when the club has a rank.
    Value body = object({{"signUp", in}, {"startSignUp", true}, {"begin", in}, {"myrank", myrank},
        {"myname", club->name}, {"mywiner", 0}, {"myjingSheng", 0}, {"paihangList", board}});
    if (myrank > 0) {
        // Computed from the same club and day count as the board, so myrank - 1 is sure to be the
        // club's own row.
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
    // Must be read before the next statement, which replaces the whole league object and sets
    // `joined`.
    const bool first = !club->league.isObject() || !club->league["joined"].toBoolean();
    // signedAt starts the group's clock: played counts the matchdays from it.
    club->league = object({{"signedUp", true}, {"signedAt", double(nowMs())}, {"joined", true}});
    Value body = Value::object();
    // The panel is sent with the first sign-up alone; later ones get an empty body.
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
    // The furthest page that can be opened is the matchday to be played next. With 3 played it is
    // page 4, and with all 11 played it stays at 11.
    const int current = std::min(days + 1, kMatchdays);
    const int asked = call.body["page"].toInt32();
    // Codes: 1 for a negative page, 3 past the last matchday, 4 for one not yet open. The test
    // against kMatchdays has to come before the one against `current`, which is never larger, or
    // code 3 could not be reached.
    if (asked < 0)
        return refusal(1);
    if (asked > kMatchdays)
        return refusal(3);
    if (asked > current)
        return refusal(4);
    // Page 0 asks for the current matchday.
    const int page = asked == 0 ? current : asked;
    const auto group = groupOf(*club);
    const auto table = standings(*club, days);
    // Turns the table round, from place to team into team to place. Rank 0 is sent for each team
    // while nothing has been played.
    std::array<int, kTeams> placeOf {};
    for (size_t place = 0; place < table.size(); ++place)
        placeOf[size_t(table[place].team)] = days > 0 ? int(place) + 1 : 0;
    Value list = Value::array();
    for (const auto& [home, away] : pairings(page - 1)) {
        // Pages count from 1 and days from 0. With 3 days played, page 3 is day 2 and has scores,
        // while page 4 is day 3 and shows -1 on both sides.
        const bool done = page - 1 < days;
        // The server sends the home score as text and the away score as a number.
        list.push(object({{"attackTeamName", group[size_t(home)].name},
            {"defenseTeamName", group[size_t(away)].name},
            {"attackTeamScore", std::to_string(done ? goals(*club, page - 1, home, away) : -1)},
            {"defenseTeamScore", done ? goals(*club, page - 1, away, home) : -1},
            {"attackRank", placeOf[size_t(home)]}, {"defenseRank", placeOf[size_t(away)]},
            {"attackTeamIco", group[size_t(home)].badge}, {"defenseTeamIco", group[size_t(away)].badge}}));
    }
    // The kick-off text depends on the page alone: 12:30 on odd matchdays, 19:30 on even ones.
    return reply(1,
        object({{"list", list}, {"nowPage", page}, {"maxPage", current},
            {"time", "第" + std::to_string(page) + "轮  " + (page % 2 ? "12:30" : "19:30") + " 开赛"}}));
}

Value pointsTable(HandlerCall& call)
{
    Club* club = clubOf(call);
    if (!club || !signedUp(*club))
        return refusal(1);
    // Before the first matchday the table is still sent, with all values 0 and the asking club on
    // top as team 0.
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
    // Doubles down the tree until the cap takes over: 1, 2, 4 and 8 leagues for levels 1 to 4,
    // then twelve from level 5 on.
    return std::min(1 << (level - 1), 12);
}

bool knownLeague(int id)
{
    // 90003 splits into level 9 and number 3. The tree's group ids 1 to 9 give level 0 and are
    // refused, as are zero and negative ids. Level is tested before leaguesOf is called, so its
    // shift never gets a negative count.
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
    // The club's place and points here are fixed texts and do not follow the steps' params.
    Value body
        = object({{"leagueStatus", true}, {"sslsId", kOwnLeague}, {"suoShuLianSai", leagueName(kOwnLeague)},
            {"paiming", "第5名"}, {"zuLianPaiMing", "5"}, {"zuLianJiFen", "31"}, {"zuiGaoPaiMing", "3"}});
    // The tree goes out when the request names no league; with a league id the reply holds the
    // club's own entry alone.
    if (call.body["lianSaiID"].toInt32() == 0) {
        Value tree = Value::array();
        // Groups carry their level as id, and each league points to its group through inheritId.
        // League ids start at 10001, so the two kinds never share an id.
        for (int level = 1; level <= 9; ++level)
            tree.push(object({{"leagueId", level}, {"leagueName", std::to_string(level) + "级联赛"},
                {"img", "league" + std::to_string(level) + ".png"}, {"inherit", 1}, {"inheritId", 0}}));
        for (int level = 1; level <= 9; ++level)
            for (int n = 1; n <= leaguesOf(level); ++n) {
                // Built the same way knownLeague takes it apart, so each league offered in the
                // tree is one the other handlers accept.
                const int id = level * 10000 + n;
                tree.push(object({{"leagueId", id}, {"leagueName", leagueName(id)},
                    {"img", "league" + std::to_string(level) + ".png"}, {"inherit", 0},
                    {"inheritId", level}}));
            }
        body.set("lianSaiList", tree);
    }
    return reply(1, body);
}

// The season in play and the matchdays of it played.
constexpr int kBigSeason = 4;
constexpr int kBigPlayed = 20;
constexpr int kBigClubs = 24;
// Twice 24 - 1, as each pair meets at home and away. It has to change together with kBigClubs.
constexpr int kBigLeagueDays = 46;
// The 46 days of league play and three play-off days: two legs and the final.
constexpr int kBigDays = 49;

int bigSeason(const Value& params)
{
    // A season below 1 is raised to 1, so seasons never gets a negative number of finished ones.
    if (params.isObject() && params["season"].isNumber())
        return std::max(1, params["season"].toInt32());
    return kBigSeason;
}

int bigPlayed(const Value& params)
{
    // Up to 49, so a step can also put the league inside the play-off or past it. bigTable cuts
    // the value back to 46 by itself.
    if (params.isObject() && params["played"].isNumber())
        return std::clamp(params["played"].toInt32(), 0, kBigDays);
    return kBigPlayed;
}

// The clubs of league ID: the asking club first in its own league, the
// rest named from two lists, each league its own mix.
std::vector<Side> bigClubsOf(int id, const Club* club)
{
    static constexpr std::array<const char*, 12> kTowns
        = {"临江", "白鹭", "青石", "北原", "南湾", "金沙", "云岭", "铁桥", "长风", "星港", "雪松", "赤城"};
    static constexpr std::array<const char*, 6> kKinds = {"联队", "竞技", "城", "体育", "流浪者", "少年"};
    // The place in this list is the team index for bigPairings and bigGoals. Scores hang on the
    // index and not the name, so a sender without a club sees the same results, with a made-up
    // club as team 0.
    std::vector<Side> out;
    if (club && id == kOwnLeague)
        out.push_back({club->name, club->badge});
    // Twelve steps run through all towns and the number at the end goes up after each twelve, so
    // no two made-up names in a league are equal. In league 90003 the first is 北原体育1 with
    // teamLogo4.png.
    for (int i = 0; int(out.size()) < kBigClubs; ++i) {
        const size_t town = size_t(i + id) % kTowns.size();
        const size_t kind = size_t(i / 4 + id) % kKinds.size();
        out.push_back({std::string(kTowns[town]) + kKinds[kind] + std::to_string(i / 12 + 1),
            "teamLogo" + std::to_string(1 + (i + id) % 15) + ".png"});
    }
    return out;
}

// League play's day DAY (0 to 45): the first half by the circle method,
// the second half the same pairings with home and away swapped.
std::vector<std::pair<int, int>> bigPairings(int day)
{
    const int half = kBigClubs - 1;
    // Days 0 and 23 share round 0, and so on up to days 22 and 45, which makes the second half
    // repeat the first.
    const int round = day % half;
    std::vector<std::pair<int, int>> out;
    std::array<int, kBigClubs> ring {};
    // Seat 0 is never written: the value-initialised 0 is team 0, which keeps its seat while the
    // other 23 move round.
    for (int i = 1; i < kBigClubs; ++i)
        ring[size_t(i)] = 1 + (i - 1 + round) % half;
    for (int i = 0; i < kBigClubs / 2; ++i) {
        int a = ring[size_t(i)];
        int b = ring[size_t(kBigClubs - 1 - i)];
        // Alternates the home side by seat and by round, so that neither team 0 nor a given seat
        // is always at home.
        if ((round + i) % 2 != 0)
            std::swap(a, b);
        // Day 0 has team 0 at home to team 23; day 23 has the same pair at team 23.
        out.push_back(day < half ? std::make_pair(a, b) : std::make_pair(b, a));
    }
    return out;
}

int bigGoals(int id, int season, int day, int team, int other)
{
    // The league and the season go into the sum, so each league and season gets its own results
    // without anything being stored. They are the same for every sender, unlike the daily
    // league's, which depend on the club. A change to any number here changes all past seasons
    // too.
    uint32_t state = uint32_t(id) * 2654435761u + uint32_t(season * 7919 + day * 97 + team * 13 + other * 7);
    state ^= state >> 15;
    state *= 2246822519u;
    state ^= state >> 13;
    return int((state >> 16) % 5);
}

std::vector<Standing> bigTable(int id, int season, int days)
{
    std::vector<Standing> table(kBigClubs);
    for (int i = 0; i < kBigClubs; ++i)
        table[size_t(i)].team = i;
    // Play-off days do not count in the table, so 49 days played give the same table as 46. It
    // also keeps the form on the last three league days.
    days = std::min(days, kBigLeagueDays);
    for (int day = 0; day < days; ++day)
        for (const auto& [home, away] : bigPairings(day)) {
            const int h = bigGoals(id, season, day, home, away);
            const int a = bigGoals(id, season, day, away, home);
            // The last three matchdays make the form.
            record(table[size_t(home)], table[size_t(away)], h, a, day >= days - 3);
        }
    rank(table);
    return table;
}

// The table's rows as the replies carry them; TREND marks a finished
// season (promoted, play-off, relegated).
Value bigRows(int id, int season, int days, const std::vector<Side>& clubs, bool finished, bool withForm)
{
    const int level = id / 10000;
    Value rows = Value::array();
    const auto table = bigTable(id, season, days);
    for (size_t place = 0; place < table.size(); ++place) {
        const Standing& row = table[place];
        const int rank = int(place) + 1;
        int trend = 0;
        // Places 1 and 2 get trend 1, places 3 to 6 trend 3, and the last three trend 2; at level
        // 9 trend 2 starts at place 17. At level 1 the top six stay at 0, as there is no level
        // above. While a season is running each row has 0.
        if (finished) {
            if (rank <= 2 && level > 1)
                trend = 1;
            else if (rank >= 3 && rank <= 6 && level > 1)
                trend = 3;
            else if (rank >= 22 || (level == 9 && rank >= 17))
                trend = 2;
        }
        Value out = object({{"id", rank}, {"name", clubs[size_t(row.team)].name},
            {"icon", clubs[size_t(row.team)].badge}, {"win", row.win}, {"ping", row.ping}, {"lose", row.lose},
            {"jinqiushu", row.gf}, {"shiqiushu", row.ga}, {"jingshengqiu", row.gf - row.ga},
            {"score", row.score()}, {"upDownTrend", trend}});
        // `state` runs from -3 to 3, as the form covers at most three matches. Finished seasons
        // are sent without it.
        if (withForm)
            out.set("state", row.form);
        rows.push(out);
    }
    return rows;
}

Value header(HandlerCall& call)
{
    const int id = call.body["liansaiid"].toInt32();
    if (!knownLeague(id))
        return reply(kRefused);
    // The champion follows from the id alone and stays the same in every season. For 90003 the
    // remainder by eleven is 1, which picks the second entry of kRivals.
    const Rival& champion = kRivals[size_t(id) % kRivals.size()];
    return reply(1,
        object({{"num", "第" + std::to_string(bigSeason(call.params)) + "赛季 " + leagueName(id)},
            {"name", std::string("上届冠军：") + champion.name}}));
}

// The play-off's matches of day DAY (46 to 48): the places 3 to 6 of the
// finished league, 3 against 6 and 4 against 5 twice, then the final of
// the two ties' winners.
std::vector<std::pair<int, int>> playOff(const std::vector<Standing>& table, int id, int season, int day)
{
    // Needs the table of a finished league. Indexes 2, 5, 3 and 4 are places 3, 6, 4 and 5, and
    // `team` turns them into club indexes.
    const int a = table[2].team, b = table[5].team, c = table[3].team, d = table[4].team;
    if (day == kBigLeagueDays)
        return {{a, b}, {c, d}};
    // The second leg has the same pairs with home and away swapped.
    if (day == kBigLeagueDays + 1)
        return {{b, a}, {d, c}};
    // Adds up both legs, days 46 and 47 counted from 0. The goals come from the same calls
    // matchday uses for its scores, so the finalists match the results shown. A level aggregate
    // goes to the first side, which is the one placed higher.
    const auto tie = [&](int x, int y) {
        const int forX = bigGoals(id, season, 46, x, y) + bigGoals(id, season, 47, x, y);
        const int forY = bigGoals(id, season, 46, y, x) + bigGoals(id, season, 47, y, x);
        return forX >= forY ? x : y;
    };
    return {{tie(a, b), tie(c, d)}};
}

std::string matchTime(int day)
{
    // Takes the day counted from 0: page 1 is day 0 and shows 12:00, page 2 is day 1 and shows
    // 20:00.
    return "比赛时间：第" + std::to_string(day / 4 + 1) + "周 " + (day % 2 ? "20:00" : "12:00");
}

Value nextMatch(HandlerCall& call)
{
    const int id = call.body["liansaiid"].toInt32();
    if (!knownLeague(id))
        return reply(kRefused, 1);
    Club* club = call.club();
    // Code 2: a next match exists only for the sender's club in its own league. This check also
    // guarantees that team 0 below is that club.
    if (!club || id != kOwnLeague)
        return reply(kRefused, 2);
    const int season = bigSeason(call.params);
    const int days = bigPlayed(call.params);
    const auto clubs = bigClubsOf(id, club);
    const auto table = bigTable(id, season, days);
    std::array<int, kBigClubs> placeOf {};
    for (size_t place = 0; place < table.size(); ++place)
        placeOf[size_t(table[place].team)] = int(place) + 1;
    Value body = object(
        {{"leagueRole",
             "联赛每两周一个赛季，共46轮，每天12:00与20:00各进行一轮；积分相同时依次比较净胜球、进球数"
             "与综合指数。前两名直接晋级，第3至6名进入附加赛，最后三名降级。"},
            {"leagueImg", "dls" + std::to_string(id / 10000) + ".png"}, {"lunciCount", kBigLeagueDays},
            {"paiming", placeOf[0]}, {"nextBattle", days < kBigLeagueDays}});
    // Looks for the one pairing of the day that has team 0 in it. Once league play is over the
    // search is skipped and both stay 0, so the names below are both the own club's and nextBattle
    // is false.
    int home = 0, away = 0;
    if (days < kBigLeagueDays)
        for (const auto& [h, a] : bigPairings(days))
            if (h == 0 || a == 0)
                home = h, away = a;
    // The matchday to be played next, counted from 1: with 20 played it is 21.
    body.set("lunci", days + 1);
    body.set("time", matchTime(days));
    body.set("zhuname", clubs[size_t(home)].name);
    body.set("zhupaiming", placeOf[size_t(home)]);
    body.set("zhuicon", clubs[size_t(home)].badge);
    body.set("kename", clubs[size_t(away)].name);
    body.set("kepaiming", placeOf[size_t(away)]);
    body.set("keicon", clubs[size_t(away)].badge);
    return reply(1, body);
}

Value matchday(HandlerCall& call)
{
    const int id = call.body["liansaiid"].toInt32();
    if (!knownLeague(id))
        return reply(kRefused);
    const int season = bigSeason(call.params);
    const int days = bigPlayed(call.params);
    // The play-off's days are drawn once league play is over.
    const int last = days >= kBigLeagueDays ? kBigDays : kBigLeagueDays;
    const int asked = call.body["page"].toInt32();
    // Page 0 opens the next matchday: 21 with 20 played, 47 with 46 played, and 49 when everything
    // is over.
    const int page = asked == 0 ? std::min(days + 1, last) : asked;
    if (page < 1 || page > last)
        return reply(kRefused);
    const auto clubs = bigClubsOf(id, call.club());
    // The table always follows the days played, not the page asked for, so an old page shows
    // today's ranks.
    const auto table = bigTable(id, season, days);
    const int day = page - 1;
    const auto pairs = day < kBigLeagueDays ? bigPairings(day) : playOff(table, id, season, day);
    Value list = Value::array();
    for (const auto& [home, away] : pairs) {
        // The same comparison serves league and play-off days: with 47 played, page 47 has scores
        // and page 48 still shows "-1".
        const bool done = day < days;
        // Scores as text, "-1" before the match; the ranks come in infos.
        list.push(object(
            {{"attackTeamName", clubs[size_t(home)].name}, {"defenseTeamName", clubs[size_t(away)].name},
                {"attackTeamScore", std::to_string(done ? bigGoals(id, season, day, home, away) : -1)},
                {"defenseTeamScore", std::to_string(done ? bigGoals(id, season, day, away, home) : -1)},
                {"attackTeamIco", clubs[size_t(home)].badge}, {"defenseTeamIco", clubs[size_t(away)].badge},
                {"attackRank", "-1"}, {"defenseRank", "-1"}}));
    }
    Value infos = Value::array();
    for (size_t place = 0; place < table.size(); ++place)
        infos.push(object({{"name", clubs[size_t(table[place].team)].name}, {"id", int(place) + 1}}));
    // youmeiyou is true while a later page can be opened, and false on the last one.
    return reply(1,
        object({{"list", list}, {"infos", infos}, {"nowPage", page}, {"youmeiyou", page < last},
            {"time", matchTime(day)}}));
}

Value bigLeagueTable(HandlerCall& call)
{
    const int id = call.body["liansaiid"].toInt32();
    if (!knownLeague(id))
        return reply(kRefused);
    const int days = bigPlayed(call.params);
    // Trends appear once the 46 league days are over, even if the play-off is still running.
    return reply(1,
        object({{"qiuduiList",
            bigRows(id, bigSeason(call.params), days, bigClubsOf(id, call.club()), days >= kBigLeagueDays,
                true)}}));
}

// The seasons played out: every one before the season in play.
Value seasons(HandlerCall& call)
{
    const int id = call.body["liansaiid"].toInt32();
    if (!knownLeague(id))
        return reply(kRefused);
    // With season 4 in play the latest finished one is 3. When season 1 is in play it is 0, and
    // the reply then holds the number 0 and no table.
    const int latest = bigSeason(call.params) - 1;
    const int asked = call.body["currentnum"].toInt32();
    if (asked < 0 || asked > latest)
        return reply(kRefused);
    // 0 asks for the latest finished season; a number past it has been refused above.
    const int season = asked == 0 ? latest : asked;
    if (season == 0)
        return reply(1, object({{"currentLeagueJie", 0}}));
    // A past season is always shown with its full 46 days, whatever the `played` param says.
    return reply(1,
        object({{"currentLeagueJie", season},
            {"qiuduiList", bigRows(id, season, kBigLeagueDays, bigClubsOf(id, call.club()), true, false)}}));
}

// Twelve scorers and ten assisters, ranked by their count, equal counts
// sharing a rank.
Value scorers(HandlerCall& call)
{
    const int id = call.body["liansaiid"].toInt32();
    if (!knownLeague(id))
        return reply(kRefused);
    static constexpr std::array<const char*, 10> kGiven
        = {"马", "林", "周", "高", "罗", "许", "郑", "宋", "韩", "唐"};
    static constexpr std::array<const char*, 8> kNames
        = {"一帆", "志远", "子豪", "天宇", "浩然", "俊杰", "嘉乐", "明轩"};
    const auto clubs = bigClubsOf(id, call.club());
    // At least one day, so the lists are filled even before the first match, and at most 46, as
    // the play-off adds nothing to the counts.
    const int days = std::max(1, std::min(bigPlayed(call.params), kBigLeagueDays));
    // With 20 days played and top 30 the base is 600 / 46 = 13. The counts are then 13, three
    // times 10, 8, 7 and so on down to 1, ranked 1, 2, 2, 2, 5, 6. SALT shifts names and clubs so
    // that the two lists differ.
    const auto board = [&](int count, int top, int salt) {
        Value list = Value::array();
        int rank = 0, lastNum = -1;
        for (int i = 0; i < count; ++i) {
            // Counts fall with the place, three players level on the second.
            const int num = std::max(1, top * days / kBigLeagueDays - (i == 0 ? 0 : i < 4 ? 3 : i + 1));
            // The rank moves to the place in the list when the count changes, so the ranks after a
            // tie are skipped. The max above keeps counts at 1 or more, so the first player never
            // equals the starting -1.
            if (num != lastNum)
                rank = i + 1, lastNum = num;
            // Steps of five through 24 clubs do not repeat within a list, so each player has a
            // different club.
            const Side& side = clubs[size_t((i * 5 + salt) % kBigClubs)];
            list.push(object({{"paiming", rank},
                {"playersName",
                    std::string(kGiven[size_t(i + salt) % kGiven.size()])
                        + kNames[size_t(i * 3 + salt) % kNames.size()]},
                {"qiuduiName", side.name}, {"duihui", side.badge}, {"num", num}}));
        }
        return list;
    };
    return reply(1, object({{"jingongList", board(12, 30, 0)}, {"zhugongList", board(10, 20, 3)}}));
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
    table.add("bigLeagueNextMatch", nextMatch);
    table.add("bigLeagueMatchday", matchday);
    table.add("bigLeagueTable", bigLeagueTable);
    table.add("bigLeagueSeasons", seasons);
    table.add("bigLeagueScorers", scorers);
}

} // namespace devserver::handlers::league
