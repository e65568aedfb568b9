/*
 * Runs the login award pop-up from its opening to its disposal. Each time the frame reaches the
 * stage, the mediator hooks up the buttons and requests the state; drawing that state is what lets
 * a claim through. The claim's answer then decides the message, the tutorial step and whether the
 * pop-up closes. Callbacks that touch the pop-up belong to m_opening, which is cancelled at the
 * next showing and on removal, while the claim's answer itself runs in m_runScope and can outlast
 * the pop-up.
 */
#include "modules/rewards/LoginAward.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

#include <algorithm>

namespace rewards {

using platform::display::MouseEvent;
using shell::UserConfig;

namespace {

constexpr std::string_view kField = "loginAwardFacade";

// Stores the step before announcing it, so a handler that reads MissionArrow finds the new value.
void mission(int arrow)
{
    UserConfig::MissionArrow = arrow;
    shell::EventBus::dispatchEvent("new_Mission", arrow);
}

} // namespace

// A battle result wins over the task flags. After that each flag is taken in turn: if the arrow is
// already past that task's steps, the flag is dropped and the next one is tried, otherwise the
// arrow is set and the pop-up stays. With MissionArrow 5 and the first two flags set, 5 > 2 clears
// the first, 5 is not above 8, so mission(3) runs and StayOpen is returned.
AfterClaim tutorialStepAfterClaim()
{
    if (UserConfig::battleResult()) {
        shell::EventBus::dispatchEvent("new_begin");
        return AfterClaim::Close;
    }
    if (UserConfig::MissionArrow > 2 && UserConfig::oneTaskResult()) {
        UserConfig::set_oneTaskResult(false);
    } else if (UserConfig::oneTaskResult()) {
        mission(1);
        return AfterClaim::StayOpen;
    }
    if (UserConfig::MissionArrow > 8 && UserConfig::twoTaskResult()) {
        UserConfig::set_twoTaskResult(false);
    } else if (UserConfig::twoTaskResult()) {
        mission(3);
        return AfterClaim::StayOpen;
    }
    if (UserConfig::MissionArrow > 18 && UserConfig::threeTaskResult()) {
        UserConfig::set_threeTaskResult(false);
        shell::EventBus::dispatchEvent("new_Clear");
    } else if (UserConfig::threeTaskResult()) {
        mission(11);
        return AfterClaim::StayOpen;
    }
    return AfterClaim::Close;
}

LoginAwardMed::LoginAwardMed(ui::ModuleContext& context, std::shared_ptr<LoginAwardFrame> frame,
    std::shared_ptr<shell::CallbackScope> runScope)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_runScope(std::move(runScope))
{
}

void LoginAwardMed::onRegister()
{
    // Listens before the pop-up is added, because adding it is what raises the event; the other
    // order would miss the first showing.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &LoginAwardMed::onShown);
    shell::Application::interese()->popupManager().addPopUp(framePtr());
}

void LoginAwardMed::onRemove()
{
    m_opening.cancelAll();
    // close() may have taken the frame off already, so it is removed only while it still has a
    // parent.
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void LoginAwardMed::onShown(platform::Event& event)
{
    LoginAwardFrame& popup = frame();
    // An event aimed at a child of the frame must not start another request.
    if (event.target() != &popup)
        return;
    listen(*popup.btn_get, MouseEvent::CLICK, &LoginAwardMed::onClaim);
    listen(*popup.btn_close, MouseEvent::CLICK, &LoginAwardMed::onClose);
    for (auto& spot : popup.spot)
        listen(*spot, MouseEvent::CLICK, &LoginAwardMed::onPreview);
    // Until this showing's state is drawn the claim takes no press.
    m_opening.cancelAll();
    m_drawn = false;
    popup.btn_get->setEnable(false);
    // Wrapped after the cancelAll above, so this answer belongs to the new showing and a late one
    // from an earlier showing cannot draw over it.
    requestLoginAwardState(m_context.gateway,
        callbacks().wrap(m_opening.wrap([this](LoginAwardState state) { onState(state); })));
}

void LoginAwardMed::onState(const LoginAwardState& state)
{
    ++m_answers;
    // Any other result leaves m_drawn false, so onClaim keeps ignoring presses during this
    // showing.
    if (state.result != LoginAwardResult::Shown)
        return;
    if (shell::GameConfig::client == 0 && state.body["openPanlResult"].isObject())
        m_context.calls.sharePrompt().offer(shell::calls::ShareCaller::LoginAward, state.body);
    frame().setValue(state.days, state.receive);
    m_currentDay = loginAwardDay(state.days);
    m_drawn = true;
}

void LoginAwardMed::onPreview(MouseEvent& event)
{
    // Rows count from 1 and spots from 0, so the third spot shows row 3. currentTarget is the spot
    // that was listened on, even when the press lands on something inside it.
    for (size_t i = 0; i < frame().spot.size(); ++i)
        if (event.currentTarget() == frame().spot[i].get())
            frame().showRow(int(i + 1));
}

void LoginAwardMed::onClaim(MouseEvent&)
{
    LoginAwardFrame& popup = frame();
    if (!m_drawn)
        return;
    // Switched off before the request goes out, so a second press cannot send another claim while
    // the first is pending.
    popup.btn_get->setEnable(false);
    std::weak_ptr<LoginAwardFrame> weak = std::static_pointer_cast<LoginAwardFrame>(framePtr());
    // The redraw and the close are bound to the showing in which the button was pressed: if the
    // pop-up is removed or shown anew before the answer, they do nothing, yet onClaimed still
    // runs. The day passed to StateHei is capped, so day 7 gives 5.
    requestLoginAwardClaim(m_context.spend, popup.btn_get.get(),
        m_runScope->wrap(
            [this, redraw = m_opening.wrap([this] { frame().StateHei(std::min(m_currentDay, 5)); }),
                closeShown = m_opening.wrap([this] { close(); })](bool claimed) mutable {
                // Redraws first, because onClaimed may close the pop-up.
                if (claimed)
                    redraw();
                onClaimed(claimed, closeShown);
            }));
}

// The claim's answer, also after the pop-up was closed: the message, the
// tutorial's step, and the close unless the step keeps the pop-up open.
void LoginAwardMed::onClaimed(bool claimed, const std::function<void()>& closeShown)
{
    ++m_answers;
    if (!claimed) {
        ui::PromptText::show("您已领取过今天的奖励");
        closeShown();
        return;
    }
    ui::PromptText::show("您已成功领取每日奖励，物品已发放到您的仓库中");
    // The step is taken even when the pop-up is gone, since the call itself moves the tutorial on;
    // only closeShown depends on the showing.
    if (tutorialStepAfterClaim() == AfterClaim::Close)
        closeShown();
}

void LoginAwardMed::onClose(MouseEvent&)
{
    close();
}

void LoginAwardMed::close()
{
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
    // Disposes the module by the same field name its facade is constructed with, so the two must
    // stay equal.
    m_context.navigator.go({shell::Step::dispose(kField)});
}

LoginAwardFacade::LoginAwardFacade(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

LoginAwardFacade::~LoginAwardFacade() = default;

void LoginAwardFacade::onInit()
{
    // The frame comes first because the mediator takes it in its constructor; nothing is shown
    // until onStart registers the mediator.
    m_frame = std::make_shared<LoginAwardFrame>(m_context.pictures);
    m_med = std::make_shared<LoginAwardMed>(m_context, m_frame, m_runScope);
}

void LoginAwardFacade::onStart()
{
    registerMediator(m_med);
}

void LoginAwardFacade::dispose()
{
    disposeMediators();
}

} // namespace rewards
