// The own-account sign-in: shows the screen on GOLOGIN, offers the
// remembered names, sends request 15, and hands over to the tutorial door
// (club exists) or the club-creation wizard (none yet). Only a sign-in with
// a club remembers its account name; the password is never kept. Enter in
// the password field signs in.
#pragma once

#include "modules/account/LoginEvent.h"
#include "modules/account/LoginFrame.h"
#include "modules/account/requests.h"
#include "platform/display/KeyboardEvent.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string>

namespace ui {
struct ModuleContext;
}

namespace account {

class LoginMed : public shell::MediatorOf<LoginFrame> {
public:
    static constexpr std::string_view kName = "loginMed";

    LoginMed(ui::ModuleContext& context, std::shared_ptr<LoginFrame> frame);

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // Appends NAME unless an element already holds exactly that name.
    static platform::Value remember(const platform::Value& list, const std::string& name);

private:
    void onAddedToStage(platform::Event& event);
    void onLoginClick(platform::display::MouseEvent& event);
    void signIn();
    void onRegisterUp(platform::display::MouseEvent& event);
    void onDropClick(platform::display::MouseEvent& event);
    void onChosen(LoginEvent& event);
    void onPasswordKey(platform::display::KeyboardEvent& event);
    void onLoginReply(LoginInResult result);

    ui::ModuleContext& m_context;
    std::string m_sentName;
    std::string m_offeredName; // kept from the last visit over a restart
    bool m_listFilled = false;
};

} // namespace account
