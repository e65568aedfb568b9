// The missions' requests: the club's mission list (3070) and a claim (3071).
// Each reply is read once into the missions the task table knows.
//
//   requestTaskList(gateway, scope.wrap([this](TaskListReply reply) { ... }));
#pragma once

#include "modules/missions/MissionVO.h"
#include "shell/gateway/Gateway.h"

#include <functional>
#include <vector>

namespace missions {

// 3070: the missions the club has now.
enum class TaskListResult {
    Listed = 1,
    Refused, // any other code: the strip stays as it is
};
struct TaskListReply {
    TaskListResult result = TaskListResult::Refused;
    std::vector<MissionEntry> missions; // in the server's order
    int taskNum = 0; // daily missions the club can still complete today
};
void requestTaskList(shell::Gateway& gateway, std::function<void(TaskListReply)> onReply);

// 3071: claims the reward of a completed mission.
enum class TaskGetResult {
    Claimed = 1,
    Refused, // any other code: nothing is shown
};
struct TaskGetReply {
    TaskGetResult result = TaskGetResult::Refused;
    std::vector<MissionEntry> missions; // the missions after the claim
};
void requestTaskGet(
    shell::Gateway& gateway, const MissionEntry& mission, std::function<void(TaskGetReply)> onReply);

} // namespace missions
