// Own-account registration: each field is checked when it loses the focus
// (its hint turns red or green), and all of them again when the register
// button is released (or Enter pressed in the repeat), so nothing that fails
// a check is ever sent. A registration hands over straight to the
// club-creation wizard.
#pragma once

#include "modules/account/RegisterFrame.h"
#include "modules/account/requests.h"
#include "platform/display/KeyboardEvent.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace account {

struct Verdict {
    bool ok = false;
    std::string hint;
};

// The checks, by field. The repeat's check has no verdict (nullopt) when
// both password fields are empty.
Verdict checkAccountName(std::string_view name);
Verdict checkPassword(std::string_view password);
std::optional<Verdict> checkRepeat(std::string_view password, std::string_view repeat);

class RegisterMed : public shell::MediatorOf<RegisterFrame> {
public:
    static constexpr std::string_view kName = "registerMed";

    RegisterMed(ui::ModuleContext& context, std::shared_ptr<RegisterFrame> frame);

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

private:
    void onAddedToStage(platform::Event& event);
    void onNameOut(platform::Event& event);
    void onPasswordOut(platform::Event& event);
    void onRepeatOut(platform::Event& event);
    bool showNameCheck();
    bool showPasswordCheck();
    bool showRepeatCheck();
    void onRegisterUp(platform::display::MouseEvent& event);
    void onRepeatKey(platform::display::KeyboardEvent& event);
    void submit();
    void onBackUp(platform::display::MouseEvent& event);
    void onReply(RegisterResult result);
    void clearPasswords();

    ui::ModuleContext& m_context;
};

} // namespace account
