// The settings' login page ("shezhiLoginMed", on the action "shezhi_login",
// phones): a guest binds the game account to an existing publisher account
// with 2007; a binding signs in again. The password field is emptied after
// each send and when the page leaves.
#pragma once

#include "modules/phone/SheZhiFrames.h"
#include "platform/core/Secret.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace phone {

enum class BindResult;

class SheZhi_login_med : public shell::MediatorOf<SheZhi_login_frame> {
public:
    static constexpr std::string_view kName = "shezhiLoginMed";

    SheZhi_login_med(ui::ModuleContext& context, std::shared_ptr<SheZhi_login_frame> frame);

    void onRegister() override;
    void handleAction(shell::Action& action) override;

private:
    void onConfirm(platform::display::MouseEvent& event);
    void onRegisterPage(platform::display::MouseEvent& event);
    void onClose(platform::display::MouseEvent& event);
    void onLeave(platform::Event& event);

    ui::ModuleContext& m_context;
    bool m_busy = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// What a binding's answer does, for both binding pages: "绑定成功" and sign
// in again, or the refusal's message. The server has applied a binding, so
// it counts also when the pop-up was closed meanwhile.
void settleBinding(ui::ModuleContext& context, BindResult result, int errcode);

} // namespace phone
