// The my-team requests, one function each, every reply read once at the
// edge. None of them spends anything: the declaration only rewrites a text.
//
//   requestClubDetail(m_context.gateway, scope.wrap([this](ClubDetail detail) { ... }));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "ui/clubshows/ClubDetailRequest.h"

#include <functional>
#include <string>

namespace myteam {

// 1032: the own club's record, asked with the sign-in record's uuid and
// team id (NotViewable shows "暂时无法查看好友信息").
using clubshows::ClubDetail;
using clubshows::DetailResult;
void requestClubDetail(shell::Gateway& gateway, std::function<void(ClubDetail)> onReply);

// 1069: the club's declaration.
enum class DeclarationResult {
    Set = 1, // "设置成功"
    Failed, // refused, errcode 1 or 2: "设置失败"
    IllegalCharacters, // refused, errcode 3: "球队宣言不能含有非法字符"
    RefusedQuietly, // refused, another errcode: no message
    Ignored, // another result
};
void requestDeclaration(
    shell::Gateway& gateway, const std::string& declaration, std::function<void(DeclarationResult)> onReply);

// 3017: the club's active buffs.
enum class BuffResult {
    Listed = 1, // records: an array of {buffId, overNum, buffReachTime}, perhaps empty
    None, // another result, or no array: the page's empty state
};
struct BuffList {
    BuffResult result = BuffResult::None;
    platform::Value records;
};
void requestBuffList(shell::Gateway& gateway, std::function<void(BuffList)> onReply);

// 3080: the club's tactic levels and bonuses.
enum class TacticsResult {
    Shown = 1, // body: {tacticsPower, tacticsList}
    Ignored, // another result: the page stays
};
struct TacticsStudy {
    TacticsResult result = TacticsResult::Ignored;
    platform::Value body;
};
void requestTacticsStudy(shell::Gateway& gateway, std::function<void(TacticsStudy)> onReply);

} // namespace myteam
