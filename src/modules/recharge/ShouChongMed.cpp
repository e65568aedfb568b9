/*
 * Ties the pop-up to the gateway and to its two buttons. Reaching the stage resets the state and
 * sends a numbered request; the reply sets the button and is kept in m_state, which a later click
 * reads to choose between recharging and claiming.
 */
#include "modules/recharge/ShouChongMed.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"

namespace recharge {

using platform::display::MouseEvent;

ShouChongMed::ShouChongMed(ui::ModuleContext& context, std::shared_ptr<ShouChongFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void ShouChongMed::onRegister()
{
    // Listens before addPopUp, since that call can put the frame on the stage and the event would
    // otherwise be missed.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &ShouChongMed::onAddedToStage);
    shell::Application::interese()->popupManager().addPopUp(framePtr());
}

void ShouChongMed::onRemove()
{
    shell::Application::interese()->popupManager().removePopUp(&frame());
}

void ShouChongMed::onAddedToStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    ShouChongFrame& popup = frame();
    listen(*popup.btn_shouchong, MouseEvent::CLICK, &ShouChongMed::onAction);
    listen(*popup.btn_close, MouseEvent::CLICK, &ShouChongMed::onClose);
    // State 0 matches neither branch of onAction, so a click before the reply cannot act on the
    // last opening's state.
    m_state = {};
    popup.btn_shouchong->setLabel(kRecharge);
    popup.btn_shouchong->setEnable(true);
    // If the pop-up reopens while request 1 is out, request 2 becomes current and onState drops
    // the reply to 1.
    const std::uint64_t request = ++m_stateRequest;
    requestFirstCharge(m_context.gateway, callbacks().wrap([this, request](std::optional<FirstCharge> state) {
        if (state)
            onState(request, *state);
    }));
}

void ShouChongMed::onState(std::uint64_t request, const FirstCharge& state)
{
    if (request != m_stateRequest)
        return;
    ShouChongFrame& popup = frame();
    switch (state.state) {
    case 1:
        popup.btn_shouchong->setLabel(kClaim);
        popup.btn_shouchong->setEnable(true);
        break;
    case 2:
        popup.btn_shouchong->setLabel(kRecharge);
        popup.btn_shouchong->setEnable(true);
        break;
    case 3:
        popup.btn_shouchong->setLabel(kClaim);
        popup.btn_shouchong->setEnable(false);
        break;
    // Another value leaves the button as it was; it is still stored below, and onAction ignores
    // it.
    default:
        break;
    }
    m_state = state;
}

void ShouChongMed::onAction(MouseEvent&)
{
    ShouChongFrame& popup = frame();
    if (m_state.state == 2) {
        m_context.calls.rechargeGate().openFor(shell::calls::RechargeCaller::FirstCharge);
    } else if (m_state.state == 1) {
        requestClaim(m_context.spend, popup.btn_shouchong.get(), m_state.zihuodongid, m_state.huodongid,
            callbacks().wrap([this](bool claimed) {
                if (!claimed)
                    return;
                ui::AlertManager::showAlertMessage("领取成功", "2");
                // Set here without asking again, so that a further click claims nothing.
                m_state.state = 3;
                frame().btn_shouchong->setEnable(false);
            }));
    }
}

void ShouChongMed::onClose(MouseEvent&)
{
    m_context.navigator.go({shell::Step::closerFacade("shouchongFacade")});
}

} // namespace recharge
