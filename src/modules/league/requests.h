// The league requests, one function each, every reply read once at the
// edge: the daily league's state (1052), sign-up (1051), fixtures (1053)
// and points table (1054); the big-league selection (3131), a big
// league's header (3135) and its pages: the next match (3134), a matchday
// (3130), the points table (3136), a season's final table (3133) and the
// scorers (3132). Every daily-league request carries the area the
// choose-a-match screen chose; every big-league one the league shown.
//
//   requestDailyStatus(m_context.gateway, callbacks().wrap([this](DailyStatus status) { ... }));
//   requestSignUp(m_context.spend, button, callbacks().wrap(...));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <functional>
#include <string>

namespace league {

// 1052: the daily league as it stands for the club.
enum class StatusResult {
    Shown = 1, // body: {signUp, startSignUp, begin, myrank, myname, mywiner, myjingSheng, paihangList}
    NotStarted, // errcode 1: "联赛还没打响"
    NoMatchData, // errcode 2: "创建比赛数据失败"
    AlreadySigned, // errcode 3: "重复报名"
    Refused, // another refusal: no text of its own
};
struct DailyStatus {
    StatusResult result = StatusResult::Refused;
    platform::Value body;
};
void requestDailyStatus(shell::Gateway& gateway, std::function<void(DailyStatus)> onReply);
// The box text of a refused status; empty for Shown and Refused.
std::string statusRefusalText(StatusResult result);

// 1051: signs the club up for the current daily league.
enum class SignUpResult {
    Signed = 1, // body may carry openPanlResult
    NotOpen, // errcode 1 .. 8, each with its text (signUpRefusalText)
    NoMatchData,
    AlreadySigned,
    LevelTooLow,
    SquadNotFit,
    NoTeam,
    NoFormation,
    Closed,
    Refused, // another refusal: nothing shows
};
struct SignUp {
    SignUpResult result = SignUpResult::Refused;
    platform::Value body;
};
// Sent for CONTROL: a second press while it is out sends nothing (false).
bool requestSignUp(
    shell::SpendGuard& spend, shell::SpendGuard::Control control, std::function<void(SignUp)> onReply);
// The box text of a refused sign-up; empty for Signed and Refused.
std::string signUpRefusalText(SignUpResult result);

// 1053: the fixtures of matchday PAGE (0: the current one).
enum class FixturesResult {
    Shown = 1, // body: {list, nowPage, maxPage, time}
    BadParameter, // errcode 1: "参数出错"
    NotStarted, // errcode 2: the page empties, "联赛还没打响," + errinfo
    OutOfRange, // errcode 3: "传入越界的分页"
    NotOpen, // errcode 4: "选择的轮次没有打开"
    Refused, // another refusal: nothing shows
};
struct Fixtures {
    FixturesResult result = FixturesResult::Refused;
    platform::Value body;
    std::string errinfo;
};
void requestFixtures(shell::Gateway& gateway, int page, std::function<void(Fixtures)> onReply);
// The box text of a refused fixtures request; empty for Shown and Refused.
std::string fixturesRefusalText(const Fixtures& fixtures);

// 1054: the points table of the club's group; only a table that came is passed on.
void requestPointsTable(shell::Gateway& gateway, std::function<void(platform::Value list)> onTable);

// 3131: the selection screen's summary and, with HAVE_LIST false, the league
// tree; only a reply of result 1 is passed on (its body).
void requestLeagueSelection(
    shell::Gateway& gateway, bool haveList, std::function<void(platform::Value)> onBody);

// 3135: the season title (num) and champion (name) of the league shown;
// only a reply of result 1 is passed on.
struct LeagueHeader {
    std::string num;
    std::string name;
};
void requestLeagueHeader(shell::Gateway& gateway, std::function<void(LeagueHeader)> onHeader);

// 3134: the own club's next match in the league shown, with its rules.
enum class NextMatchResult {
    Shown = 1, // body: {lunci, lunciCount, paiming, time, zhuname, zhupaiming, zhuicon, kename,
               //        kepaiming, keicon, leagueRole, leagueImg, nextBattle}
    NoSuchLeague, // body 1: "找不到指定联赛"
    NotOwnLeague, // body 2: "当前联赛不是玩家的,获取不到对阵信息"
    Refused, // another refusal: nothing shows
};
struct NextMatch {
    NextMatchResult result = NextMatchResult::Refused;
    platform::Value body;
};
void requestNextMatch(shell::Gateway& gateway, std::function<void(NextMatch)> onReply);
// The floating text of a refused next match; empty for Shown and Refused.
std::string nextMatchRefusalText(NextMatchResult result);

// 3130: the matches of matchday PAGE (0: the current one). A refusal
// carries no text of its own.
struct Matchday {
    bool shown = false;
    platform::Value body; // {list, infos, nowPage, youmeiyou, time}
};
void requestMatchday(shell::Gateway& gateway, int page, std::function<void(Matchday)> onReply);

// 3136: the league's points table; only a table that came is passed on
// (the rows of qiuduiList, an array).
void requestLeagueTable(shell::Gateway& gateway, std::function<void(platform::Value rows)> onTable);

// 3133: the final table of season CURRENTNUM (0: the latest).
struct Season {
    bool shown = false;
    int season = 0; // currentLeagueJie: 0 when there is none
    platform::Value rows; // qiuduiList; undefined when the reply has none
};
void requestSeason(shell::Gateway& gateway, int currentnum, std::function<void(Season)> onReply);

// 3132: the top scorers and assisters; only a reply of result 1 is passed on.
struct Scorers {
    platform::Value scorers; // jingongList, always an array
    platform::Value assisters; // zhugongList, always an array
};
void requestScorers(shell::Gateway& gateway, std::function<void(Scorers)> onScorers);

} // namespace league
