// The settings' system page ("shezhimed", on the action "shezhi"): the sound
// switch, the customer-service (phones) or forum (web) address, and on
// phones switching account (sign in again) and binding a guest account
// (the login page). The bind button is decided each time the page shows:
// dimmed for a registered or channel account.
#pragma once

#include "modules/phone/SheZhiFrames.h"
#include "shell/framework/Mediator.h"

#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace phone {

class SheZhi_system_med : public shell::MediatorOf<SheZhi_system_frame> {
public:
    static constexpr std::string_view kName = "shezhimed";

    SheZhi_system_med(ui::ModuleContext& context, std::shared_ptr<SheZhi_system_frame> frame);

    void onRegister() override;
    void handleAction(shell::Action& action) override;

private:
    void onSwitch(platform::display::MouseEvent& event);
    void onBind(platform::display::MouseEvent& event);
    void onSound(platform::display::MouseEvent& event);
    void onKefu(platform::display::MouseEvent& event);
    void onForum(platform::display::MouseEvent& event);
    void onClose(platform::display::MouseEvent& event);
    void openUrl(const std::string& url);

    ui::ModuleContext& m_context;
};

// The web editions' forum address for channel TERRACE and edition REGION, in
// that order of tests; empty when there is none.
std::string forumUrl(int terrace, int region);

// Shows PAGE alone, centred and modal, in place of whatever pop-up was up.
void showSettingsPage(const std::shared_ptr<platform::display::DisplayObject>& page);

// Back to sign-in: the restart path, the embedding page left as it is.
void signInAgain(ui::ModuleContext& context);

// Closes the settings module on the next turn.
void closeSettings(ui::ModuleContext& context);

} // namespace phone
