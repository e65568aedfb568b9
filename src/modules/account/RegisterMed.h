// Own-account registration: each field is checked when it loses the focus
// (its hint turns red or green), and all of them again when the register
// button is released, so nothing that fails a check is ever sent. A
// registration hands over straight to the club-creation wizard.
#pragma once

#include "modules/account/RegisterFrame.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

class RegisterMed : public shell::Mediator {
public:
    static constexpr std::string_view kName = "registerMed";

    explicit RegisterMed(std::shared_ptr<RegisterFrame> frame);
    ~RegisterMed() override;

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
    void onBackUp(platform::display::MouseEvent& event);
    void onReply(int result);
    void clearPasswords();

    std::shared_ptr<RegisterFrame> m_frame;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace account
