// The my-team requests: the club record (1032: the information sheet, the
// squad and the formations with their levels), the declaration (1069), the
// active buffs (3017) and the tactic levels (3080). A club's declaration
// starts empty and changes only through 1069, which refuses one of more
// than 40 characters (errcode 1) and one holding markup (errcode 3).
#include "devserver/handlers/myteam.h"

#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <array>
#include <string_view>
#include <utility>

namespace devserver::handlers::myteam {

using platform::Value;

namespace {

// The first argument of reply when a request is refused; successes pass 1. Where one code is not
// enough, the body's errcode tells the refusals apart.
constexpr int kRefused = 2;
// Compared with > against charCount, so a text of exactly 40 characters still passes.
constexpr size_t kDeclarationChars = 40;

// Counts UTF-8 characters, not bytes, by skipping continuation bytes (bit pattern 10xxxxxx). "良好"
// is six bytes and counts as 2, so the declaration limit is the same for Chinese and Latin text.
size_t charCount(std::string_view text)
{
    size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

Value row(std::initializer_list<std::pair<std::string_view, Value>> fields)
{
    Value out = Value::object();
    for (const auto& [key, value] : fields)
        out.set(key, value);
    return out;
}

// Mixes figures worked out from the club with fixed demo ones. Only the powers, complex_power, the
// core player's id, the name, declaration, badge and jersey follow the club; the rest are the same
// for each club.
Value infoOf(const Club& club)
{
    // The five powers from the squad's catalogue figures, or a young club's.
    std::array<int, 5> powers = {420, 380, 400, 360, 390};
    const data::Edition edition {};
    int counted = 0;
    std::array<int, 5> sums {};
    for (const Value& player : club.players) {
        // A player whose id the catalogue does not know adds nothing and is not counted.
        if (const auto* nature
            = data::ClientData::shared().getPlayerNatureByID(player["playerid"].toString(), edition)) {
            sums = {sums[0] + nature->hit, sums[1] + nature->defend, sums[2] + nature->speed,
                sums[3] + nature->skill, sums[4] + nature->body};
            ++counted;
        }
    }
    // The powers are totals, not averages: two known players with hit 100 and 90 give attack 190.
    // Without a known player the young club's figures above stay.
    if (counted > 0)
        powers = sums;
    // These four tables, powers and sums share one index, so a stem added or moved here must move
    // in all of them, and in the additions to sums above.
    static constexpr std::array<std::string_view, 5> kStems = {"attack", "defend", "speed", "skill", "body"};
    static constexpr std::array<int, 5> kBuffs = {30, 0, 14, 0, 0};
    static constexpr std::array<std::string_view, 5> kGrades = {"A.png", "B.png", "A.png", "C.png", "B.png"};
    static constexpr std::array<int, 5> kTrends = {3, 2, 1, 2, 3};
    Value info = Value::object();
    for (size_t i = 0; i < kStems.size(); ++i) {
        const std::string stem(kStems[i]);
        info.set(stem + "_power", powers[i]);
        info.set(stem + "_power_buff", kBuffs[i]);
        info.set("max_" + stem + "_power", powers[i] + 600);
        info.set(stem + "_level", std::string(kGrades[i]));
        info.set(stem + "_status", kTrends[i]);
    }
    // The fixed results agree with one another and should be changed together: 14 won, 4 drawn and
    // 6 lost make 24 games, 41 goals less 27 conceded give 14, and 14 wins of 24 is 58 percent.
    info.set("rank", 128);
    info.set("game_count", 24);
    info.set("win_count", 14);
    info.set("draw_count", 4);
    info.set("lose_count", 6);
    // Integer division drops the remainder. The young club's figures add up to 1950 and give 390.
    info.set("complex_power", (powers[0] + powers[1] + powers[2] + powers[3] + powers[4]) / 5);
    info.set("goals_count", 41);
    info.set("goals_conceded_count", 27);
    info.set("goal_diff", 14);
    info.set("winning", 58);
    info.set("cup_champions", 1);
    info.set("league_demote_count", 0);
    info.set("league_promotion_count", 2);
    info.set("team_state", "良好");
    info.set("teamname", club.name);
    info.set("level", 12);
    info.set("prestige", 3400);
    info.set("leaguename", "乙级联赛");
    info.set("vip", 0);
    // The squad's first player, or the creation star, or the catalogue's first.
    Value core = club.players.empty() ? Value(club.star) : club.players.front()["playerid"];
    // An id the catalogue lacks is replaced by its first row's. With an empty catalogue the
    // unknown id is sent as it is.
    if (!data::ClientData::shared().getPlayerNatureByID(core.toString(), edition)
        && !data::Playernature::rows().empty())
        core = data::Playernature::rows().front().playerid;
    info.set("coreplayer",
        row({{"playerid", core}, {"propertystrenglevel", 7}, {"complexscore", 92.35},
            {"locationstrenglevel", 3}, {"player_comprehensive_power", 1180}}));
    info.set("teamdeclaration", club.declaration);
    // Formation 1 at level 30 repeats the entry in formationsOf, which clubDetail sends in the
    // same reply; keep the two equal.
    info.set("formation_id", 1);
    info.set("formation_level", 30);
    info.set("badge", club.badge);
    info.set("jersey", club.jersey);
    return info;
}

Value formationsOf()
{
    Value list = Value::array();
    for (const auto& [id, level] :
        std::array<std::pair<int, int>, 4> {{{2, 12}, {1, 30}, {7, 55}, {14, 100}}})
        list.push(row({{"formationId", id}, {"formationLevel", level}}));
    return list;
}

// The club shown is that of see_userid, not the caller's, so one club can look at another. An
// unknown id and an account without a club get the same refusal.
Value clubDetail(HandlerCall& call)
{
    Account* account = call.world.byUuid(call.body["see_userid"].toString());
    if (!account || !account->club)
        return reply(kRefused, row({{"errcode", 2}}));
    Value body = Value::object();
    body.set("userid", account->uuid);
    body.set("teamid", account->club->teamId);
    body.set("gameInfoResult", infoOf(*account->club));
    Value players = Value::array();
    for (const Value& player : account->club->players)
        players.push(player);
    body.set("gameListResult", players);
    body.set("formationStrengList", formationsOf());
    return reply(1, body);
}

// The checks run in order and the first failure answers: 41 characters with a "<" among them give
// errcode 1, not 3. The club is written only after both pass, so a refusal keeps the old
// declaration. An empty text passes and clears it.
Value setDeclaration(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused, row({{"errcode", 2}}));
    const std::string text = call.body["declaration"].toString();
    if (charCount(text) > kDeclarationChars)
        return reply(kRefused, row({{"errcode", 1}}));
    if (text.find_first_of("<>&") != std::string::npos)
        return reply(kRefused, row({{"errcode", 3}}));
    club->declaration = text;
    return reply(1, Value::object());
}

// The account must exist, but nothing of it is read: the list is the same for each one.
Value buffList(HandlerCall& call)
{
    if (!call.world.byUuid(call.body["selectuuid"].toString()))
        return reply(kRefused);
    Value list = Value::array();
    list.push(row({{"buffId", 10001}, {"overNum", 0}, {"buffReachTime", "45分钟"}}));
    list.push(row({{"buffId", 10081}, {"overNum", 0}, {"buffReachTime", "2小时10分钟"}}));
    // Field types differ between rows: buffReachTime is a number here and text in the others, and
    // overNum is text in the next row.
    list.push(row({{"buffId", 10111}, {"overNum", 3}, {"buffReachTime", 0}}));
    list.push(row({{"buffId", 10093}, {"overNum", "0"}, {"buffReachTime", "1天"}}));
    list.push(row({{"buffId", 20001}, {"overNum", 0}, {"buffReachTime", "0"}}));
    return reply(1, list);
}

// Answers the same for each caller, as call is not read.
Value tacticsStudy(HandlerCall& call)
{
    static constexpr std::array<int, 9> kLevels = {12, 5, 27, 33, 41, 0, 9, 20, 60};
    Value list = Value::array();
    std::array<int, 5> power {};
    for (size_t i = 0; i < kLevels.size(); ++i) {
        // A tactic's id is its slot times 100 plus its level: the third slot at level 27 sends 327
        // with a maximum of 360, and the sixth at level 0 sends 600.
        const int base = int(i + 1) * 100;
        list.push(row({{"tacticsCurrentId", base + kLevels[i]}, {"tacticsMaxId", base + 60}}));
        // An id missing from the study table stays in the list but adds nothing to the power
        // totals.
        if (const auto* tactic = data::ClientData::shared().getStudy(std::to_string(base + kLevels[i])))
            power = {power[0] + tactic->hitadd, power[1] + tactic->defendadd, power[2] + tactic->skilladd,
                power[3] + tactic->speedadd, power[4] + tactic->bodyadd};
    }
    (void)call;
    Value body = Value::object();
    body.set("tacticsPower",
        row({{"hitadd", power[0]}, {"defendadd", power[1]}, {"skilladd", power[2]}, {"speedadd", power[3]},
            {"bodyadd", power[4]}}));
    body.set("tacticsList", list);
    return reply(1, body);
}

} // namespace

// Gives other handler files the same record clubDetail sends, while infoOf itself stays private to
// this one.
Value clubInfo(const Club& club)
{
    return infoOf(club);
}

void addHandlers(HandlerTable& table)
{
    table.add("clubDetail", clubDetail);
    table.add("setDeclaration", setDeclaration);
    table.add("buffList", buffList);
    table.add("tacticsStudy", tacticsStudy);
}

} // namespace devserver::handlers::myteam
