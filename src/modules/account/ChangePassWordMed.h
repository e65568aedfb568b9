// The change-password screen. No edition offers it (the sign-in screen's
// button stays hidden) and the server has no request for it, so its confirm
// button sends nothing; the screen keeps the registration's password checks
// and its way back.
#pragma once

#include "ui/kit/BuiltOnce.h"

#include "modules/account/RegisterFrame.h"
#include "shell/framework/Mediator.h"

#include <memory>

namespace account {

class ChangePassWoradFrame : public ui::BuiltOnce<platform::display::Sprite> {
protected:
    void onBuild() override;

public:
    static constexpr std::string_view kQualifiedName = "com.dastro.load::ChangePassWoradFrame";
    ChangePassWoradFrame();

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_password;
    std::shared_ptr<platform::display::TextField> txt_repassword;
    std::shared_ptr<platform::display::TextField> hint_password;
    std::shared_ptr<platform::display::TextField> hint_repassword;
    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::Button> btn_ok;
};

class ChangePassWordMed : public shell::MediatorOf<ChangePassWoradFrame> {
public:
    static constexpr std::string_view kName = "changePassWordMed";
    explicit ChangePassWordMed(std::shared_ptr<ChangePassWoradFrame> frame);
    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

private:
    void onAddedToStage(platform::Event& event);
    void onPasswordOut(platform::Event& event);
    void onRepeatOut(platform::Event& event);
    void onBackUp(platform::display::MouseEvent& event);
    void clearPasswords();
};

} // namespace account
