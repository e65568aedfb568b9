// The friendly-match requests, one function each, every reply read once at
// the edge: the opponents on offer (1031), a club's detail (1032) and the
// challenge (1033), which costs energy and so goes through the spend guard.
// The challenge's refusals have one reporter, which every sender uses.
// The club detail's tabs ask for another club's formations (1047) and
// tactics (3080); a friend's detail page ends the friendship (3063).
//
//   requestOpponents(m_context.gateway, scope.wrap([this](OpponentList list) { ... }));
//   requestChallenge(m_context.spend, button, {userid, teamid}, std::nullopt, callbacks().wrap(...));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"
#include "ui/clubshows/ClubDetailRequest.h"

#include <functional>
#include <optional>
#include <string_view>

namespace friendly {

// 1031: the clubs the server offers as opponents.
enum class OpponentsResult {
    Listed = 1, // rows: an array of {teamname, teamcomplexpower, teamwinning, teamlv, badge, userid, teamid}
    Ignored, // another result, or a body that is no array: the list stays as it was
};
struct OpponentList {
    OpponentsResult result = OpponentsResult::Ignored;
    platform::Value rows;
};
void requestOpponents(shell::Gateway& gateway, std::function<void(OpponentList)> onReply);

// 1032 asked from an opponent row: that club's record (NotViewable shows
// "暂时无法查看对方信息").
using clubshows::ClubDetail;
using clubshows::DetailResult;
using clubshows::requestClubDetail;

// 1033: the server plays the match against the club.
enum class ChallengeResult {
    Played = 1, // body: the match result body
    Tired, // 2/1: "wofangmeitili"
    OpponentInjured, // 2/2: "difangmeitili"
    ServerError, // 2/3, or a refusal of another errcode: "异常引发的错误"
    CoolingDown, // 2/5: "zhandoulengquezhong", floating
    TooOften, // 2/6: "duifangbeitiaozhancishidadaoshangxian", floating
    NoEnergy, // 5: "您的能量点不足，无法进行友谊赛。"
    Ignored, // another result: nothing shows
};
struct Challenge {
    ChallengeResult result = ChallengeResult::Ignored;
    platform::Value body; // the match result body on Played
};
struct Opponent {
    platform::Value userid;
    platform::Value teamid;
};
// Sent for CONTROL: a second tap while it is out sends nothing (false).
// FRIEND is sent only by the club detail's challenge.
bool requestChallenge(shell::SpendGuard& spend, shell::SpendGuard::Control control, const Opponent& opponent,
    std::optional<bool> friendFlag, std::function<void(Challenge)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

// 1047 asked for another club: its formations and their levels.
enum class FormationsResult {
    Listed = 1, // formations: body.formationList, [{formationId, formationLevel}]
    Refused, // another result: "机器人无该界面数据"
};
struct ClubFormations {
    FormationsResult result = FormationsResult::Refused;
    platform::Value formations;
};
void requestClubFormations(
    shell::Gateway& gateway, const Opponent& club, std::function<void(ClubFormations)> onReply);

// 3080 asked for another club: its tactic levels and bonuses.
enum class TacticsResult {
    Shown = 1, // body: {tacticsPower, tacticsList}
    Refused, // another result: "机器人无该界面数据"
};
struct ClubTactics {
    TacticsResult result = TacticsResult::Refused;
    platform::Value body;
};
void requestClubTactics(
    shell::Gateway& gateway, const Opponent& club, std::function<void(ClubTactics)> onReply);

// 3063: the friendship with the user FRIEND_UUID ends.
enum class DeleteFriendResult {
    Deleted = 1, // "好友删除成功"
    Refused, // 2, or another result: "请求失败"
};
void requestDeleteFriend(shell::Gateway& gateway, const platform::Value& friendUuid,
    std::function<void(DeleteFriendResult)> onReply);

// Shows what a refused challenge says: a message box, or the floating
// line for the cool-down and the daily limit. Played and Ignored show nothing.
void reportChallenge(ChallengeResult result);

} // namespace friendly
