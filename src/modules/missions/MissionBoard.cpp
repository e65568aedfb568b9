/*
 * Every request that can bring a mission list, a plain fetch or a claim, draws its number from one
 * counter. Both kinds of reply hand their list to take(), which stores it and runs the change
 * listener if that number is still the latest.
 */
#include "modules/missions/MissionBoard.h"

#include "modules/missions/requests.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"

namespace missions {

MissionBoard::MissionBoard(shell::Gateway& gateway, shell::FamilyCalls& calls)
    : m_gateway(gateway)
    , m_calls(calls)
{
}

void MissionBoard::listenForUpdates()
{
    // A second call must not subscribe again, or one "UPTASK" would send two requests.
    if (!m_upTask.active())
        m_upTask = shell::EventBus::addEvent(
            shell::ActionCollection::UPTASK, [this](shell::BaseEvent&) { askList(); });
}

void MissionBoard::askList()
{
    const std::uint64_t request = ++m_lastRequest;
    requestTaskList(m_gateway, m_callbacks.wrap([this, request](TaskListReply reply) {
        if (reply.result != TaskListResult::Listed)
            return;
        if (request == m_lastRequest)
            m_taskNum = reply.taskNum;
        take(request, std::move(reply.missions));
    }));
}

void MissionBoard::claim(const MissionEntry& mission, std::function<void(bool claimed)> onAnswer)
{
    // If a list is asked for as request 4 and this claim becomes 5, the list of 4 is dropped
    // should it arrive later.
    const std::uint64_t request = ++m_lastRequest;
    requestTaskGet(m_gateway, mission,
        m_callbacks.wrap([this, request, onAnswer = std::move(onAnswer)](TaskGetReply reply) {
            const bool claimed = reply.result == TaskGetResult::Claimed;
            if (claimed)
                take(request, std::move(reply.missions));
            // Runs after take(), so a listener has redrawn before the caller hears of it.
            if (onAnswer)
                onAnswer(claimed);
            if (claimed)
                m_calls.titleBar().update();
        }));
}

void MissionBoard::take(std::uint64_t request, std::vector<MissionEntry> missions)
{
    if (request != m_lastRequest)
        return; // a newer request for the list is on its way
    m_missions = std::move(missions);
    if (m_onChange)
        m_onChange();
}

} // namespace missions
