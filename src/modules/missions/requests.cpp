/*
 * Sends the two mission requests through the gateway and hands each answer to the caller as a
 * typed struct. The callback moves into a lambda, which parses the raw value with Reply::from,
 * fills the struct only when the result code is 1, and then runs the callback whatever the code
 * was.
 */
#include "modules/missions/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

namespace missions {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

// Reply: { result: int (1 listed), body: { taskInfo: [ { taskId, taskType,
//          taskStatus, taskCurrentOverNum } ], taskNum: int } }
void requestTaskList(shell::Gateway& gateway, std::function<void(TaskListReply)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::TaskList), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            TaskListReply out;
            // Other codes, such as 0 or 2, leave the defaults: Refused, an empty list and taskNum
            // 0.
            if (reply.result == 1) {
                out.result = TaskListResult::Listed;
                out.missions = readMissions(reply.body["taskInfo"], data::ClientData::shared());
                out.taskNum = shell::readInt(reply.body, "taskNum");
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 claimed), body: { taskInfo: [ the missions after the claim ] } }
void requestTaskGet(
    shell::Gateway& gateway, const MissionEntry& mission, std::function<void(TaskGetReply)> onReply)
{
    // The request spells its keys in lower case, unlike taskId and taskType in the list reply.
    Value body = Value::object();
    body.set("taskid", mission.taskId);
    body.set("tasktype", mission.taskType);
    gateway.call(
        DastroObject(shell::AMFCollection::TaskGet, body), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            TaskGetReply out;
            // After a refusal missions is empty, so callers check result before taking it for the
            // club's list.
            if (reply.result == 1) {
                out.result = TaskGetResult::Claimed;
                out.missions = readMissions(reply.body["taskInfo"], data::ClientData::shared());
            }
            if (onReply)
                onReply(std::move(out));
        });
}

} // namespace missions
