/*
 * Reads mission entries out of a server reply and derives what the screens show of them.
 * readMissions passes each element through MissionEntry::from and then looks its taskId up in the
 * task table, so the entries it returns had a table row at that moment. The remaining functions
 * keep no state: they combine such a row with the entry's progress and completion.
 */
#include "modules/missions/MissionVO.h"

#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"

#include <array>

namespace missions {

using platform::Value;

namespace {
constexpr const char* kArea = "missions";
} // namespace

std::optional<MissionEntry> MissionEntry::from(const Value& entry)
{
    if (!entry.isObject())
        return std::nullopt;
    MissionEntry out;
    // Read as text because the server may send the id as a number: 200006 becomes "200006", the
    // form the table lookup takes.
    out.taskId = shell::readText(entry, "taskId");
    if (out.taskId.empty())
        return std::nullopt;
    out.taskType = shell::readInt(entry, "taskType");
    out.completed = shell::readBool(entry, "taskStatus");
    out.taskCurrentOverNum = shell::readInt(entry, "taskCurrentOverNum");
    return out;
}

Value MissionEntry::toValue() const
{
    Value out = Value::object();
    out.set("taskId", taskId);
    out.set("taskType", taskType);
    // A status of 2 was read as completed and goes out as 1; from reads either back as true.
    out.set("taskStatus", completed ? 1 : 0);
    out.set("taskCurrentOverNum", taskCurrentOverNum);
    return out;
}

std::vector<MissionEntry> readMissions(const Value& taskInfo, data::ClientData& tables)
{
    std::vector<MissionEntry> out;
    if (!taskInfo.isArray()) {
        // A null or absent list is taken as no missions without a log line; another kind of value,
        // such as an object or a number, leaves one.
        if (!taskInfo.isNullish())
            platform::log::debug(kArea, "a mission list that is no list; no missions shown");
        return out;
    }
    for (const Value& element : taskInfo.elements()) {
        auto entry = MissionEntry::from(element);
        if (!entry) {
            platform::log::debug(kArea, "a mission without a taskId left out");
            continue;
        }
        if (!tables.getTaskById(entry->taskId)) {
            platform::log::debug(kArea, "mission ", entry->taskId, " is not in the task table; left out");
            continue;
        }
        out.push_back(std::move(*entry));
    }
    return out;
}

std::string iconFile(const data::Taskinfo& row)
{
    std::string file(row.taskImage);
    if (row.taskType == 1)
        return file;
    // "task7.png" has nine characters, keeps five and becomes "task7s.png". The length check keeps
    // the subtraction from wrapping below zero on a shorter name.
    if (file.size() >= 4)
        file.resize(file.size() - 4);
    return file + "s.png";
}

std::string_view badgeFile(bool completed)
{
    return completed ? "victory.png" : "fail.png";
}

std::string progressLine(const data::Taskinfo& row, const MissionEntry& entry)
{
    std::string line(row.taskTargetDesc);
    // The caption stands alone here, since "2/-1" would mean nothing to the player.
    if (row.taskTarget == -1)
        return line;
    return line + "   " + std::to_string(entry.taskCurrentOverNum) + "/" + std::to_string(row.taskTarget);
}

std::vector<Reward> rewardsOf(const data::Taskinfo& row)
{
    const std::array<Reward, 8> slots {
        {{row.rewardItem1, row.rewardItem1Num}, {row.rewardItem2, row.rewardItem2Num},
            {row.rewardItem3, row.rewardItem3Num}, {row.rewardItem4, row.rewardItem4Num},
            {row.rewardItem5, row.rewardItem5Num}, {row.rewardItem6, row.rewardItem6Num},
            {row.rewardItem7, row.rewardItem7Num}, {row.rewardItem8, row.rewardItem8Num}}};
    std::vector<Reward> out;
    // Empty slots close up: if slot 2 has count 0, the reward of slot 3 directly follows that of
    // slot 1.
    for (const Reward& slot : slots)
        if (slot.num > 0)
            out.push_back(slot);
    return out;
}

std::string goLabel(const data::Taskinfo& row)
{
    return row.taskPointDesc == "-1" ? std::string() : std::string(row.taskPointDesc);
}

bool goEnabled(const data::Taskinfo& row, const MissionEntry& entry)
{
    // The target plays no part here: a row with a label and taskPoint "-1" still has its button
    // on. hasTarget answers that question separately.
    return !goLabel(row).empty() && !entry.completed;
}

bool hasTarget(std::string_view taskPoint)
{
    return taskPoint != "-1" && taskPoint != "0" && !taskPoint.empty();
}

} // namespace missions
