// The settings' register page ("shezhiRegMed", on the action "shezhi_reg",
// phones): a new publisher account at the account service (the name check,
// then the registration), then 2007 with the name the service registered
// and an empty password. The password fields are emptied after each send
// and when the page leaves.
#pragma once

#include "modules/phone/AccountPlatform.h"
#include "modules/phone/SheZhiFrames.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace phone {

class SheZhi_reg_med : public shell::MediatorOf<SheZhi_reg_frame> {
public:
    static constexpr std::string_view kName = "shezhiRegMed";

    SheZhi_reg_med(
        ui::ModuleContext& context, AccountPlatform& account, std::shared_ptr<SheZhi_reg_frame> frame);

    void onRegister() override;
    void handleAction(shell::Action& action) override;

private:
    void onConfirm(platform::display::MouseEvent& event);
    void onCancel(platform::display::MouseEvent& event);
    void onClose(platform::display::MouseEvent& event);
    void onLeave(platform::Event& event);
    void onNameChecked(const std::string& name, const platform::Secret& password, AccountAnswer answer);
    void onRegistered(AccountAnswer answer);
    void fail(const AccountAnswer& answer, bool nameCheck);

    ui::ModuleContext& m_context;
    AccountPlatform& m_account;
    bool m_busy = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace phone
