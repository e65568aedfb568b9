// The login award module: a pop-up with the run of consecutive login days,
// the day's two goods and its claim. It opens by itself after sign-in when
// the award can be claimed, and from the shortcut bar. Its frame and
// mediator are built at the first start and live for the run; every
// showing asks for the state again. A claim's answer counts even when the
// pop-up was closed meanwhile: its message and the tutorial's next step
// belong to the facade, which lives for the run.
#pragma once

#include "modules/rewards/LoginAwardFrame.h"
#include "modules/rewards/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"

#include <functional>
#include <memory>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace rewards {

// What the tutorial does after a successful claim, from the user's
// tutorial state (which it updates): whether the pop-up stays open.
enum class AfterClaim { Close, StayOpen };
AfterClaim tutorialStepAfterClaim();

class LoginAwardMed : public shell::MediatorOf<LoginAwardFrame> {
public:
    static constexpr std::string_view kName = "loginAwardMed";

    LoginAwardMed(ui::ModuleContext& context, std::shared_ptr<LoginAwardFrame> frame,
        std::shared_ptr<shell::CallbackScope> runScope);
    void onRegister() override;
    void onRemove() override;

    int currentDay() const { return m_currentDay; }
    // The state and claim answers handled so far, for tests to wait on.
    int answers() const { return m_answers; }

private:
    void onShown(platform::Event& event);
    void onState(const LoginAwardState& state);
    void onClaim(platform::display::MouseEvent& event);
    void onClaimed(bool claimed, const std::function<void()>& closeShown);
    void onPreview(platform::display::MouseEvent& event);
    void onClose(platform::display::MouseEvent& event);
    void close();

    ui::ModuleContext& m_context;
    std::shared_ptr<shell::CallbackScope> m_runScope;
    int m_currentDay = 0;
    bool m_drawn = false;
    int m_answers = 0;
    shell::CallbackScope m_opening;
};

class LoginAwardFacade : public shell::Facade {
public:
    explicit LoginAwardFacade(ui::ModuleContext& context);
    ~LoginAwardFacade() override;
    void dispose() override;

    const std::shared_ptr<LoginAwardFrame>& frame() const { return m_frame; }
    const std::shared_ptr<LoginAwardMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<shell::CallbackScope> m_runScope = std::make_shared<shell::CallbackScope>();
    std::shared_ptr<LoginAwardFrame> m_frame;
    std::shared_ptr<LoginAwardMed> m_med;
};

} // namespace rewards
