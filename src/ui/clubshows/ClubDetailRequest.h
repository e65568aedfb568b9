// 1032, a club's record (its sheet, matches and formations), which the
// friendly match's club detail and the own club's screen both ask for.
//
//   clubshows::requestClubDetail(gateway, userid, teamid, scope.wrap([this](ClubDetail detail) { ... }));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"

#include <functional>

namespace clubshows {

enum class DetailResult {
    Shown = 1, // body: the club record {userid, teamid, gameInfoResult, gameListResult, formationStrengList}
    NotViewable, // refused, errcode 1: the club cannot be looked at for now
    Failed, // refused, another errcode: "用户信息请求失败"
    Ignored, // another result: nothing shows
};
struct ClubDetail {
    DetailResult result = DetailResult::Ignored;
    platform::Value body; // an object on Shown
};
// The record of the club USERID / TEAMID.
void requestClubDetail(shell::Gateway& gateway, const platform::Value& userid, const platform::Value& teamid,
    std::function<void(ClubDetail)> onReply);

} // namespace clubshows
