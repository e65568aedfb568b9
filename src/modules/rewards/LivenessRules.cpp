/*
 * Turns a liveness state, its points and its gift list, into chest states, the chest to claim, the
 * bar and the texts. Gifts pair with chests by position, so the order of the list carries meaning.
 * markRewardRows writes the flag that chestState and chestToClaim read, so it has to run on a list
 * before they do. It and chestTip look rows up in the shared ClientData; the other functions
 * decide from their arguments alone.
 */
#include "modules/rewards/LivenessRules.h"

#include "data/ClientData.h"
#include "platform/core/Value.h"
#include "ui/components/DastroStyle.h"

namespace rewards {

ChestState chestState(size_t index, const std::vector<GiftEntry>& gifts, double activity)
{
    // Both index tests stand before gifts[index], so a short list is never read past its end. The
    // points are tested before the claimed flag: at 10 points a claimed first gift still gives
    // Unreached.
    if (index >= kChestThresholds.size() || index >= gifts.size() || !gifts[index].rewarded
        || activity < kChestThresholds[index])
        return ChestState::Unreached;
    return gifts[index].receive ? ChestState::Claimed : ChestState::Claimable;
}

std::string_view chestPicture(ChestState state)
{
    switch (state) {
    case ChestState::Claimed:
        return "Liveness_Icon0";
    case ChestState::Claimable:
        return "Liveness_Icon1";
    case ChestState::Unreached:
        break;
    }
    return "Liveness_Icon2";
}

void markRewardRows(std::vector<GiftEntry>& gifts)
{
    for (GiftEntry& gift : gifts)
        gift.rewarded = data::ClientData::shared().findActRewardList(gift.giftId) != nullptr;
}

std::optional<size_t> chestToClaim(const std::vector<GiftEntry>& gifts, double activity)
{
    for (size_t i = 0; i < gifts.size() && i < kChestThresholds.size(); ++i) {
        if (gifts[i].receive || !gifts[i].rewarded)
            continue;
        if (chestState(i, gifts, activity) == ChestState::Claimable)
            return i;
        // The first open gift settles the answer. With chest 1 claimed and 40 points, i = 1 needs
        // 50 and the search ends; the thresholds rise, so no later chest could be reached either.
        return std::nullopt;
    }
    return std::nullopt;
}

LivenessBar livenessBar(double current, double max)
{
    LivenessBar bar;
    if (current <= 0 || max <= 0)
        return bar;
    bar.length = current / max * LivenessBar::kFull;
    bar.kind = bar.length <= LivenessBar::kStub ? LivenessBar::Kind::Stub : LivenessBar::Kind::Stretched;
    return bar;
}

std::string activityText(double current, double max)
{
    return platform::numberToString(current) + "/" + platform::numberToString(max);
}

bool taskDone(int overNum, int maxNeedNum)
{
    return overNum >= maxNeedNum;
}

namespace {

std::string line(std::string_view colour, const std::string& text)
{
    return "<font color='" + std::string(colour) + "'>" + text + "</font>";
}

} // namespace

std::string chestTip(const data::Activityreward& row)
{
    std::vector<std::string> lines;
    lines.push_back(line(ui::DastroStyle::FristColor, "活跃度礼包"));
    lines.push_back(
        line(ui::DastroStyle::SecondColor, "领取条件：活跃度达到" + std::to_string(row.activity) + "点。"));
    auto add = [&lines](std::string_view label, int value) {
        if (value != 0)
            lines.push_back(line(ui::DastroStyle::ThirdColor, std::string(label) + std::to_string(value)));
    };
    add("资金：", row.rewardGold);
    add("金币：", row.rewardIngot);
    add("能量点：", row.rewardPower);
    add("经验：", row.rewardExp);
    auto item = [&lines](int itemId, int count) {
        if (count == 0)
            return;
        const data::Items* found = data::ClientData::shared().getItemByID(std::to_string(itemId));
        // An id the item table lacks leaves the name empty, but the line with its count still
        // appears.
        const std::string name = found ? std::string(found->name) : std::string();
        lines.push_back(line(ui::DastroStyle::ThirdColor, "道具：" + name + "*" + std::to_string(count)));
    };
    item(row.rewardItem1, row.rewardItem1Num);
    item(row.rewardItem2, row.rewardItem2Num);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? "<br>" : "") + lines[i];
    return out;
}

GoKind goKind(std::string_view taskPoint)
{
    // An empty point leads nowhere, just as "a" does; every string other than these and "js" is
    // taken as a module field.
    if (taskPoint == "a" || taskPoint.empty())
        return GoKind::Nowhere;
    if (taskPoint == "js")
        return GoKind::Page;
    return GoKind::Module;
}

} // namespace rewards
