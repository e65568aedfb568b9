// The stadium's seven requests: the own stadium (3030) and a friend's
// (3034), building or upgrading one slot (3031, through the spend guard),
// collecting one slot (3032) or all (3033) in the own stadium, and stealing
// one slot (3035) or all (3037) in a friend's. Every reply is read once
// here into a typed record; the caller carries what the request was sent
// for (the slot, the view) and applies the answer to that.
//
//   requestStadium(m_context.gateway, scope.wrap([this, seq](StadiumList list) { ... }));
//   requestLevelUp(m_context.spend, button, slot, callbacks().wrap([this, slot](LevelUp r) { ... }), onBusy);
#pragma once

#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stadium {

inline constexpr std::size_t kSlots = 10;

// One slot of a stadium list.
struct SlotState {
    std::string facilityId; // slot x 100000 + level
    bool getReward = false; // its income is ready
    bool openStatus = false; // built
    int32_t overTime = 0; // whole seconds until the income is ready
};

// 3030 and 3034: the stadium's slots, slot 1 first; a slot whose entry is
// missing or no object is empty (nothing drawn there). At most ten.
enum class ListResult {
    Shown = 1,
    Refused = 2, // 3034: "获取体育场数据失败"
    Ignored, // any other code, or a body that is no array
};
struct StadiumList {
    ListResult result = ListResult::Ignored;
    std::vector<std::optional<SlotState>> slots;
};
void requestStadium(shell::Gateway& gateway, std::function<void(StadiumList)> onReply);
void requestFriendStadium(
    shell::Gateway& gateway, const std::string& frienduuid, std::function<void(StadiumList)> onReply);

// 3031: the slot's new state, or a refusal told by the body's code.
enum class LevelUpResult {
    Done = 1,
    NoMoney, // result 2, body 1
    Refused, // result 2, body 3
    Quiet, // result 2, another body: nothing shows
    Error, // any other result
};
struct LevelUp {
    LevelUpResult result = LevelUpResult::Error;
    SlotState slot;
};
// False, and nothing sent, while CONTROL has a build in flight.
bool requestLevelUp(shell::SpendGuard& spend, shell::SpendGuard::Control control, int32_t positionId,
    std::function<void(LevelUp)> onReply, shell::SpendGuard::OnBusy onBusy = nullptr);

// 3032 and 3035: one slot collected or stolen.
enum class CollectResult {
    Collected = 1,
    Failed, // result 2, body 1: "收取好友资源失败"
    NotOpen, // result 2, body 2: "建筑未开启"
    StolenOut, // result 2, body 3: "该建筑已经被偷光了"
    Ignored, // anything else
};
struct Collected {
    std::string facilityId;
    double getRewardMoney = 0;
};
struct Collect {
    CollectResult result = CollectResult::Ignored;
    Collected collected;
};
void requestCollect(shell::Gateway& gateway, int32_t positionId, std::function<void(Collect)> onReply);
void requestSteal(shell::Gateway& gateway, const std::string& frienduuid, int32_t positionId,
    std::function<void(Collect)> onReply);

// 3033 and 3037: every ready slot collected or stolen; the body is an array.
enum class OneKeyResult {
    Collected = 1,
    Nothing = 2, // "目前没有可收获的建筑"
    Ignored,
};
struct OneKey {
    OneKeyResult result = OneKeyResult::Ignored;
    std::vector<Collected> collected;
};
void requestOneKeyCollect(shell::Gateway& gateway, std::function<void(OneKey)> onReply);
void requestOneKeySteal(
    shell::Gateway& gateway, const std::string& frienduuid, std::function<void(OneKey)> onReply);

// The floating message of each refusal; empty for those that show none.
std::string levelUpMessage(LevelUpResult result);
std::string collectMessage(CollectResult result);

} // namespace stadium
