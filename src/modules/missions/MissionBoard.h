// The club's missions as the server last gave them. The list is asked for
// each time the strip registers and on every "UPTASK" from the bus (also
// while the main screen is closed), and a claim's answer replaces it. The
// board lives for the run, outside any mediator's callbacks, so a list or
// a claim the server has answered is applied whatever screen is in front;
// of two answers for the list, only the newest request's is kept.
//
//   board.setOnChange([this] { strip.show(board.missions()); });
//   board.askList();
//   board.claim(entry, callbacks().wrap([this](bool claimed) { ... }));
#pragma once

#include "modules/missions/MissionVO.h"
#include "platform/core/EventDispatcher.h"
#include "shell/framework/CallbackScope.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace shell {
class FamilyCalls;
class Gateway;
} // namespace shell

namespace missions {

class MissionBoard {
public:
    MissionBoard(shell::Gateway& gateway, shell::FamilyCalls& calls);
    MissionBoard(const MissionBoard&) = delete;
    MissionBoard& operator=(const MissionBoard&) = delete;

    // Hears "UPTASK" for the rest of the run.
    void listenForUpdates();

    // Sends 3070.
    void askList();
    // Sends 3071 for MISSION. A claim the server makes applies here (the new
    // list, the title bar's summary again); ON_ANSWER is told whether it was made.
    void claim(const MissionEntry& mission, std::function<void(bool claimed)> onAnswer);

    const std::vector<MissionEntry>& missions() const { return m_missions; }
    // Daily missions the club can still complete today, from the last list.
    int taskNum() const { return m_taskNum; }
    // Run after the list has changed.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    void take(std::uint64_t request, std::vector<MissionEntry> missions);

    shell::Gateway& m_gateway;
    shell::FamilyCalls& m_calls;
    std::vector<MissionEntry> m_missions;
    int m_taskNum = 0;
    std::uint64_t m_lastRequest = 0;
    std::function<void()> m_onChange;
    platform::ListenerToken m_upTask;
    // Ends with the board (the client stopping), never with a screen.
    shell::CallbackScope m_callbacks;
};

} // namespace missions
