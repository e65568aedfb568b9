// The missions' requests: the club's mission list (3070) and a claim (3071).
// A club is first offered the opening main-line mission and three daily
// ones, two of them already done so the claim can be played; claiming pays
// the task table's rewards into the club and a main-line mission hands over
// to the one that follows it.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <array>

namespace devserver::handlers::missions {

using platform::Value;

namespace {

constexpr int kRefused = 2;

Value mission(int taskId, int taskType, int done, int status)
{
    Value out = Value::object();
    out.set("taskId", taskId);
    out.set("taskType", taskType);
    out.set("taskStatus", status);
    out.set("taskCurrentOverNum", done);
    return out;
}

// The club's missions, offered on the first ask.
const Value& missionsOf(Club& club)
{
    if (!club.missions.isArray())
        club.missions = Value::array({mission(100001, 1, 1, 1), mission(200001, 2, 0, 0),
            mission(200003, 2, 1, 1), mission(200006, 2, 1, 0)});
    return club.missions;
}

// Daily missions the club can still complete today.
int dailyOpen(const Value& missions)
{
    int open = 0;
    for (const Value& entry : missions.elements())
        open += entry["taskType"].toInt32() == 2 && entry["taskStatus"].toInt32() == 0;
    return open;
}

Value listBody(const Value& missions)
{
    Value body = Value::object();
    body.set("taskInfo", missions.clone());
    body.set("taskNum", dailyOpen(missions));
    return body;
}

// Rewards 1 to 4 are amounts (gold, money, prestige, energy), the rest items.
void pay(Club& club, const data::Taskinfo& row)
{
    const std::array<std::pair<int, int>, 8> slots {
        {{row.rewardItem1, row.rewardItem1Num}, {row.rewardItem2, row.rewardItem2Num},
            {row.rewardItem3, row.rewardItem3Num}, {row.rewardItem4, row.rewardItem4Num},
            {row.rewardItem5, row.rewardItem5Num}, {row.rewardItem6, row.rewardItem6Num},
            {row.rewardItem7, row.rewardItem7Num}, {row.rewardItem8, row.rewardItem8Num}}};
    for (const auto& [id, num] : slots) {
        if (num <= 0)
            continue;
        switch (id) {
        case 1:
            club.gold += num;
            break;
        case 2:
            club.money += num;
            break;
        case 3:
            break; // the world keeps no prestige
        case 4:
            club.energy += num;
            break;
        default:
            addItem(club, id, num);
            break;
        }
    }
}

// The main-line mission that follows TASK_ID, or 0 at the end of the line.
int nextMainLine(int taskId)
{
    for (const data::Taskinfo& row : data::Taskinfo::rows())
        if (row.taskType == 1 && row.frontTaskid == taskId)
            return row.taskId;
    return 0;
}

Value taskList(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    return reply(1, listBody(missionsOf(*club)));
}

Value taskGet(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    const std::string taskId = call.body["taskid"].toString();
    const data::Taskinfo* row = data::ClientData::shared().getTaskById(taskId);
    Value kept = Value::array();
    bool claimed = false;
    for (const Value& entry : missionsOf(*club).elements()) {
        const bool isIt
            = !claimed && row && entry["taskId"].toString() == taskId && entry["taskStatus"].toInt32() != 0;
        if (!isIt) {
            kept.push(entry);
            continue;
        }
        claimed = true;
        pay(*club, *row);
        if (row->taskType == 1)
            if (const int next = nextMainLine(row->taskId))
                kept.push(mission(next, 1, 0, 0));
    }
    if (!claimed)
        return reply(kRefused); // not on offer, or not done yet
    club->missions = kept;
    return reply(1, listBody(kept));
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("taskList", taskList);
    table.add("taskGet", taskGet);
}

} // namespace devserver::handlers::missions
