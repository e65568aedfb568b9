// The friends family's requests: the friend list of the drawer beside the
// main screen (3060) or beside the stadium (3038), the search for clubs by
// name (3061), adding one friend or several (3062), the recommended clubs
// (3036), and the invitation state (3120) and claim (3121) of the social
// editions. Every reply is read once here into a typed record; the caller
// carries what the request was sent for (the visit, the mode, the tier) and
// applies the answer to that.
//
//   requestFriendList(m_context.gateway, Mode::Main, Sort::Level, scope.wrap([this](FriendList l) { ... }));
//   requestAddFriend(m_context.gateway, {"u0002"}, callbacks().wrap([this](AddFriend reply) { ... }));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace friends {

// Beside which screen the drawer runs: the main screen (the default) or
// the stadium, whose rows show the take-income marker.
enum class Mode { Main, Stadium };
// How the server sorts the friends.
enum class Sort { Level = 1, Reputation = 2 };

// 3060 (main mode) and 3038 (stadium mode): the friend rows in the order
// in which they are shown. Any other result changes nothing.
enum class ListResult { Shown, Ignored };
struct FriendList {
    ListResult result = ListResult::Ignored;
    platform::Value rows; // an array of friend rows
};
void requestFriendList(
    shell::Gateway& gateway, Mode mode, Sort sort, std::function<void(FriendList)> onReply);

// The friend rows of a list body: the objects of an array (anything else is
// an empty list); at most kMaxRows.
inline constexpr size_t kMaxRows = 1000;
platform::Value friendRows(const platform::Value& body);

// 3061: the clubs whose name matches, at most ten.
enum class SearchResult {
    Found = 1,
    Incomplete = 2, // "请求失败，参数不全"
    Failed = 3, // "请求失败，请稍后再试"
    Ignored, // any other result: nothing shows
};
struct Search {
    SearchResult result = SearchResult::Ignored;
    platform::Value rows; // an array of {friendUUid, friendName, friendLevel, friendImage}
};
inline constexpr size_t kSearchFull = 10;
void requestSearch(shell::Gateway& gateway, const std::string& teamname, std::function<void(Search)> onReply);

// 3062: the whole friend list after the add, or a refusal by the body's code.
enum class AddResult {
    Added = 1,
    BadParameter, // result 2, body 1: "参数不正确"
    AlreadyFriend, // result 2, body 2: "该球队已经是您的好友，请不要重复添加"
    Full, // result 2, body 3: "您的好友数量已达到上限"
    Self, // result 2, body 4: "不能添加自己为好友"
    Quiet, // result 2, another body: nothing shows
    Failed, // result 3: "请求失败，请稍后再试"
    Ignored, // any other result
};
struct AddFriend {
    AddResult result = AddResult::Ignored;
    platform::Value rows; // Added: the friend rows
};
// The user ids joined by "," (no spaces, no trailing comma).
void requestAddFriend(
    shell::Gateway& gateway, const std::vector<std::string>& uids, std::function<void(AddFriend)> onReply);
// The box text of an add's refusal; empty for those that show none.
std::string addMessage(AddResult result);

// 3036: the recommended clubs, or the cool-down's time left.
enum class RecommendResult {
    Shown = 1,
    Cooling = 2,
    Ignored,
};
struct Recommend {
    RecommendResult result = RecommendResult::Ignored;
    platform::Value clubs; // Shown: the array `body.friends`
    double leftMs = 0; // Cooling: milliseconds, from a number or a numeric string
};
void requestRecommend(shell::Gateway& gateway, std::function<void(Recommend)> onReply);
// "摇一摇输冷却中，冷却时间还余" + hh:mm:ss + two spaces.
std::string coolingMessage(double leftMs);

// 3120: the invitation counts and the claim state of each tier.
struct InviteTier {
    int32_t jiangliId = 0;
    bool jiangli = false; // may be claimed now
};
struct InviteState {
    bool shown = false; // result 1
    int32_t yaoqingnum = 0; // invitations
    int32_t yaoqingsuccess = 0; // successful invitations
    std::vector<InviteTier> tiers; // in tier order; at most kTiers are read
};
inline constexpr size_t kTiers = 5;
void requestInviteState(shell::Gateway& gateway, std::function<void(InviteState)> onReply);

// 3121: the texts of what was given, or a refusal by the body's code.
enum class ClaimResult {
    Claimed = 1,
    NotReached, // body 1: "您没有达到领取该奖励的条件"
    Error, // body 2: "领取出错"
    Quiet, // another body: nothing shows
};
struct InviteClaim {
    ClaimResult result = ClaimResult::Quiet;
    std::vector<std::string> texts; // Claimed: each shown with two spaces after it
};
void requestInviteClaim(shell::Gateway& gateway, int32_t jiangliid, std::function<void(InviteClaim)> onReply);
// The floating message of a claim's refusal; empty for those that show none.
std::string claimMessage(ClaimResult result);

} // namespace friends
