// The shortcut bar's requests: which buttons the server shows (30) and the
// online reward's state (3073), its list (3076) and its claim (3074). None
// carries a body; each reply is read once into its record.
//
//   requestOnlineState(gateway, callbacks().wrap([this](OnlineStateReply reply) { ... }));
#pragma once

#include "shell/gateway/Gateway.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mainscreen {

// 30: the state of the bar's buttons.
enum class MainButtonsResult {
    Shown = 1,
    Refused, // any other code: the bar stays as it is
};
struct MainButtonsReply {
    MainButtonsResult result = MainButtonsResult::Refused;
    bool showRoadIcon = true; // false: the seven-day road is over
};
void requestMainButtons(shell::Gateway& gateway, std::function<void(MainButtonsReply)> onReply);

// The time until the next online reward, in milliseconds: 0 claimable now,
// -1 no further reward; none when the reply gave no number.
using RewardTime = std::optional<double>;
inline constexpr double kNoFurtherReward = -1;

// Up to four lines of text, the empty ones left out, in order.
using RewardLines = std::vector<std::string>;

// 3073: the online reward's state.
enum class OnlineStateResult {
    Known = 1,
    Refused, // any other code: nothing changes
};
struct OnlineStateReply {
    OnlineStateResult result = OnlineStateResult::Refused;
    RewardTime nextGetRewardTime;
    RewardLines onlineRewardDesc; // what the next reward holds
};
void requestOnlineState(shell::Gateway& gateway, std::function<void(OnlineStateReply)> onReply);

// One reward of the online pop-up's lists.
struct OnlineRewardItem {
    std::string name;
    int num = 0;
    std::string icon; // a file under the resource path's "items/"
};

// 3076: the reward that can be claimed now and the one after it.
enum class OnlineListResult {
    Listed = 1,
    Refused, // any other code: the pop-up stays as it is
};
struct OnlineListReply {
    OnlineListResult result = OnlineListResult::Refused;
    std::vector<OnlineRewardItem> onlineRewardList;
    std::vector<OnlineRewardItem> nextOnlineRewardList;
};
void requestOnlineList(shell::Gateway& gateway, std::function<void(OnlineListReply)> onReply);

// 3074: claims the online reward.
enum class OnlineClaimResult {
    Claimed = 1,
    Refused, // any other code: the pop-up stays, its claim button enabled
};
struct OnlineClaimReply {
    OnlineClaimResult result = OnlineClaimResult::Refused;
    RewardTime nextGetRewardTime; // read whatever the result
    RewardLines onlineRewardDesc; // what was just received
    RewardLines nextRewardDesc; // what the next reward holds
};
void requestOnlineClaim(shell::Gateway& gateway, std::function<void(OnlineClaimReply)> onReply);

} // namespace mainscreen
