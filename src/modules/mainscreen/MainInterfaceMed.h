// The main screen's tiles ("mainInterfaceMed"): registered at each start, it
// puts the tiles on the main layer (with the main music), refreshes the
// title bar and gives it the caption, wakes the tiles and the friend drawer's
// main-screen mode, and hears the friend drawer's taps. A tile opens its
// module (closing the main screen first, except the mailbox); a friend tap
// opens that club's stadium or its team detail.
#pragma once

#include "modules/mainscreen/MainInterfaceFrame.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string_view>

namespace platform::display {
class MouseEvent;
}

namespace ui {
struct ModuleContext;
}

namespace mainscreen {

class MainInterfaceMed : public shell::MediatorOf<MainInterfaceFrame> {
public:
    static constexpr std::string_view kName = "mainInterfaceMed";
    static constexpr std::string_view kMusic = "main_mp3";

    MainInterfaceMed(ui::ModuleContext& context, std::shared_ptr<MainInterfaceFrame> frame);

    void onRegister() override;
    void onRemove() override;

private:
    void onAddedToStage(platform::Event& event);
    void onTileClick(platform::display::MouseEvent& event);
    void enterMatchWithFriendHandler(shell::BaseEvent& event);

    ui::ModuleContext& m_context;
};

} // namespace mainscreen
