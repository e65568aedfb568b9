// The rewards family's requests, one function each, every reply read once
// at the edge into a record. Claims take something from the server once,
// so they go through the spend guard: one in flight per control.
//
//   requestLiveness(m_context.gateway, callbacks().wrap([this](LivenessState s) { ... }));
//   requestLivenessClaim(m_context.spend, button, position, onClaimed, onBusy);
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rewards {

// ---- Liveness (1048, 1049) ----

// One chest of the state: the reward row's key and whether it was claimed.
struct GiftEntry {
    std::string giftId;
    bool receive = false;
    bool rewarded = true; // the reward table has its row; a chest without one stays unreached
};

// One task of the state: the task row's key and how often it was done.
struct TaskEntry {
    std::string taskId;
    int overNum = 0;
};

enum class LivenessResult {
    Shown = 1,
    Refused, // any other result, or no object body: nothing is drawn
};
struct LivenessState {
    LivenessResult result = LivenessResult::Refused;
    std::vector<GiftEntry> gifts; // in chest order; at most four are read
    double currentActivity = 0;
    double maxActivity = 0;
    std::vector<TaskEntry> tasks; // in the order sent
};
void requestLiveness(shell::Gateway& gateway, std::function<void(LivenessState)> onReply);

enum class LivenessClaimResult {
    Claimed = 1,
    Refused, // any other result: nothing is shown or redrawn
};
struct LivenessClaim {
    LivenessClaimResult result = LivenessClaimResult::Refused;
    std::vector<std::string> rewardDesc; // each shown as a floating message
};
// Claims the chest at POSITION (0-based in the state's gift list) for
// CONTROL; false, and nothing sent, while CONTROL's claim is still out.
bool requestLivenessClaim(shell::SpendGuard& spend, shell::SpendGuard::Control control, int position,
    std::function<void(LivenessClaim)> onReply, shell::SpendGuard::OnBusy onBusy);

// ---- Activities (1056, 1057, 1058, 3111, 3112) ----

// One activity of a category's list.
struct ActivityEntry {
    int huodong_id = 0;
    std::string huodong_name;
    double paixu_id = 0;
};

enum class ActivityListResult {
    Shown = 1,
    Refused, // any other result: nothing changes
};
struct ActivityList {
    ActivityListResult result = ActivityListResult::Refused;
    std::vector<ActivityEntry> xianshi; // limited-time
    std::vector<ActivityEntry> yongjiu; // permanent
    std::optional<std::vector<ActivityEntry>> kaifu; // server-launch; none when absent
    std::optional<std::vector<ActivityEntry>> buchang; // compensation; none when absent
};
void requestActivityList(shell::Gateway& gateway, std::function<void(ActivityList)> onReply);

// The four category tabs, in the order the frame holds them.
enum class ActivityTab { XianShi, YongJiu, KaiFu, BuChang };

struct RewardItem {
    std::string itemId;
    int itemNum = 0;
};
struct RewardTier {
    platform::Value jiangLiId; // sent back unchanged
    std::string lingqutiaojian;
    bool getReward = false;
    std::vector<RewardItem> itemList;
};
enum class ActivityDetailResult {
    Shown = 1,
    Refused, // any other result: the pane stays as it was
};
struct ActivityDetail {
    ActivityDetailResult result = ActivityDetailResult::Refused;
    std::string huodongTime;
    std::string huodongDesc;
    std::vector<RewardTier> huodongRewardList;
};
// The detail of activity ID as TAB asks for it: 1057 with `huodongid` from
// the limited-time tab, `huodongId` from the permanent and server-launch
// tabs; 3111 with `huodongId` from the compensation tab.
void requestActivityDetail(
    shell::Gateway& gateway, ActivityTab tab, int id, std::function<void(ActivityDetail)> onReply);

enum class ActivityClaimResult {
    Claimed = 1,
    Refused, // any other result: no message, the button stays off
};
struct ActivityClaim {
    ActivityClaimResult result = ActivityClaimResult::Refused;
    int currentnum = 0; // the limited-time tab's counts
    int shengyucishu = 0;
};
// Claims tier JIANGLIID of activity HUODONGID: 3112 from the compensation
// tab, 1058 from the others.
bool requestActivityClaim(shell::SpendGuard& spend, shell::SpendGuard::Control control, ActivityTab tab,
    const platform::Value& jiangliid, int huodongid, std::function<void(ActivityClaim)> onReply);
// The floating message of a successful claim.
std::string activityClaimMessage(ActivityTab tab, const ActivityClaim& claim);

// ---- Seven-day road (3150, 3151) ----

struct SevenItem {
    int itemid = 0;
    int itemnum = 0;
};
// A task of the day (entries 0 to 2) or the day reward (entry 3).
struct SevenTask {
    int taskId = 0;
    std::string taskDesc;
    bool taskStatus = false; // done (the day reward: claimable)
    bool rewardStatus = false; // claimed
    std::vector<SevenItem> rewardItems;
};
struct SevenDayTab {
    int days = 0; // 1 to 7
    int taskstate = 0;
};
enum class SevenDayResult {
    Shown = 1,
    Refused = 2, // body.errcode picks the message
    Other, // any other result: nothing changes
};
struct SevenDayPage {
    static constexpr size_t kRows = 4;
    SevenDayResult result = SevenDayResult::Other;
    int errcode = 0;
    int currentDay = 0;
    // Always four places: entries the reply lacks are empty, extra ones are dropped.
    std::vector<std::optional<SevenTask>> list;
    std::vector<SevenDayTab> taskStatus; // at most seven, each day 1 to 7
};
void requestSevenDay(shell::Gateway& gateway, int day, std::function<void(SevenDayPage)> onReply);
// The floating message of a refused page; empty for none.
std::string_view sevenDayMessage(const SevenDayPage& page);

enum class SevenClaimResult {
    Claimed = 1,
    Refused = 2, // the body itself is the code
    Other,
};
struct SevenClaim {
    SevenClaimResult result = SevenClaimResult::Other;
    int code = 0;
};
bool requestSevenClaim(shell::SpendGuard& spend, shell::SpendGuard::Control control, int taskid, int taskday,
    std::function<void(SevenClaim)> onReply, shell::SpendGuard::OnBusy onBusy);
std::string_view sevenClaimMessage(const SevenClaim& claim);

// ---- Login award (1044, 1043) ----

enum class LoginAwardResult {
    Shown = 1,
    Refused, // any other result: nothing changes
};
struct LoginAwardState {
    LoginAwardResult result = LoginAwardResult::Refused;
    int days = 0;
    bool receive = false;
    platform::Value body; // for the share prompt's `openPanlResult`
};
void requestLoginAwardState(shell::Gateway& gateway, std::function<void(LoginAwardState)> onReply);
// 1043: true when claimed.
bool requestLoginAwardClaim(
    shell::SpendGuard& spend, shell::SpendGuard::Control control, std::function<void(bool claimed)> onReply);

// ---- Premium membership (25, 26) ----

enum class GlimraResult {
    Shown = 1,
    Refused, // any other result: nothing changes
};
struct GlimraState {
    GlimraResult result = GlimraResult::Refused;
    bool vipGift = false;
    bool newPackage = false;
    bool dayPackage = false;
    std::string openId;
    bool yearly = false; // `yearGlimraLevel` as a truth value
};
void requestGlimraState(shell::Gateway& gateway, std::function<void(GlimraState)> onReply);

struct GlimraClaim {
    bool claimed = false;
    std::optional<int> code; // the body's number on a refusal
};
bool requestGlimraClaim(shell::SpendGuard& spend, shell::SpendGuard::Control control, int rewardtype,
    std::function<void(GlimraClaim)> onReply);
// The floating message of a refused claim; empty for none.
std::string_view glimraRefusal(const GlimraClaim& claim);

} // namespace rewards
