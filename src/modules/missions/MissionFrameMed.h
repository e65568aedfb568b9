// The strip's mediator: puts the strip on the main screen and asks for the
// missions at each registration (the strip is empty until they come), passes
// a row's tap on to the detail pop-up, bounces the badges every three
// seconds while the strip shows, and explains the daily missions in a tip.
#pragma once

#include "modules/missions/MissionBoard.h"
#include "modules/missions/MissionFrame.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace missions {

class MissionFrameMed : public shell::MediatorOf<MissionFrame> {
public:
    static constexpr std::string_view kName = "missionFrame";
    static constexpr std::int64_t kBounceEveryMs = 3000;

    MissionFrameMed(ui::ModuleContext& context, std::shared_ptr<MissionFrame> frame, MissionBoard& board);

    void onRegister() override;
    void onRemove() override;

    // Draws the board's missions; the tips follow the rows while registered.
    void showList();

    // The tip's text for TASK_NUM daily missions still open today.
    static std::string dailyTip(int taskNum);

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    void onFrame(platform::Event& event);
    void onLookDetail(platform::Event& event);
    void bindTips(bool on);

    ui::ModuleContext& m_context;
    MissionBoard& m_board;
    bool m_registered = false;
    std::int64_t m_lastBounce = 0;
    // Listeners of the time the strip is on the stage.
    std::vector<platform::ListenerToken> m_onStage;
};

} // namespace missions
