// One mission as the server sends it, and what the strip and the detail
// pop-up show of it together with its task-table row: the icon and badge
// files, the progress line, the rewards and the go button.
//
//   const auto entries = readMissions(reply.body["taskInfo"]);   // rows the table lacks are skipped
//   const Taskinfo* row = data::ClientData::shared().getTaskById(entry.taskId);
//   label->setText(progressLine(*row, entry));
#pragma once

#include "data/ClientData.h"
#include "platform/core/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace missions {

// An element of a reply's `taskInfo`.
struct MissionEntry {
    std::string taskId; // the task table's key
    int taskType = 0; // 1 main-line, 2 daily
    bool completed = false; // `taskStatus` non-zero: done, the reward not yet claimed
    int taskCurrentOverNum = 0; // progress

    // None for a value that is no object or has no `taskId`.
    static std::optional<MissionEntry> from(const platform::Value& entry);
    platform::Value toValue() const;
};

// A `taskInfo` list in the server's order, leaving out (with a debug line)
// the elements that are unreadable or whose mission the task table lacks.
// Anything but an array reads as no missions.
std::vector<MissionEntry> readMissions(const platform::Value& taskInfo, data::ClientData& tables);

// The strip's icon under "task/": a main-line mission's `taskImage`, a
// daily one's with its ".png" ending replaced by "s.png".
std::string iconFile(const data::Taskinfo& row);
// The status badge under "task/".
std::string_view badgeFile(bool completed);

// `taskTargetDesc`, three blanks and "done/target"; the caption alone for a
// mission without a count (`taskTarget` -1).
std::string progressLine(const data::Taskinfo& row, const MissionEntry& entry);

struct Reward {
    int id = 0; // 1 to 4 are the currencies, others items
    int num = 0;
};
// The filled reward slots (count above 0), in slot order.
std::vector<Reward> rewardsOf(const data::Taskinfo& row);
inline constexpr size_t kShownRewards = 6;
inline bool isCurrency(int rewardId)
{
    return rewardId >= 1 && rewardId <= 4;
}

// The go button's label: `taskPointDesc`, empty for "-1".
std::string goLabel(const data::Taskinfo& row);
// Whether the go button is on (and its arrow shown).
bool goEnabled(const data::Taskinfo& row, const MissionEntry& entry);
// Whether a target module id names a target at all ("-1" and "0" do not).
bool hasTarget(std::string_view taskPoint);

} // namespace missions
