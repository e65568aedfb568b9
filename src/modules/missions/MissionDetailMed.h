// The detail pop-up's mediator: opens it for a tapped mission (handing the
// mission to the tutorial's guide), claims a completed mission's reward,
// and leads to the screen where the mission is done.
#pragma once

#include "modules/missions/MissionBoard.h"
#include "modules/missions/MissionDetailAlert.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace missions {

class MissionDetailMed : public shell::MediatorOf<MissionDetailAlert> {
public:
    static constexpr std::string_view kName = "missionDetail";

    MissionDetailMed(
        ui::ModuleContext& context, std::shared_ptr<MissionDetailAlert> frame, MissionBoard& board);

    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // The registry's field of a module id that a family installed (a real
    // screen, or the placeholder of one not built yet), or none for an id
    // the registry does not know.
    static std::optional<std::string> reachableField(std::string_view id);

    const std::optional<MissionEntry>& shownMission() const { return m_mission; }

private:
    void show(const platform::Value& data);
    void onGet(platform::display::MouseEvent& event);
    void onGo(platform::display::MouseEvent& event);
    void onCancel(platform::display::MouseEvent& event);
    void close();

    ui::ModuleContext& m_context;
    MissionBoard& m_board;
    std::optional<MissionEntry> m_mission;
};

} // namespace missions
