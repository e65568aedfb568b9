/*
 * Runs the register page as a chain of three requests, each started by the success of the one
 * before: name check, registration, then binding. onConfirm validates the fields and starts the
 * chain, onNameChecked and onRegistered carry it on, and settleBinding handles the last answer.
 * m_busy stays set across the whole chain, so a second click cannot start another. A step that
 * fails goes through fail, which releases it.
 */
#include "modules/phone/SheZhi_reg_med.h"

#include "modules/phone/PhoneEntry.h"
#include "modules/phone/SheZhi_login_med.h"
#include "modules/phone/SheZhi_system_med.h"
#include "modules/phone/requests.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "shell/framework/ActionCollection.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"

namespace phone {

using platform::display::MouseEvent;
namespace ActionCollection = shell::ActionCollection;

SheZhi_reg_med::SheZhi_reg_med(
    ui::ModuleContext& context, AccountPlatform& account, std::shared_ptr<SheZhi_reg_frame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_account(account)
{
    addInterest(ActionCollection::shezhi_reg);
}

void SheZhi_reg_med::onRegister()
{
    m_busy = false; // a registration lost with the last session holds nothing up
    SheZhi_reg_frame& page = frame();
    listen(*page.btn_close, MouseEvent::CLICK, &SheZhi_reg_med::onClose);
    listen(*page.btn_ok, MouseEvent::CLICK, &SheZhi_reg_med::onConfirm);
    listen(*page.btn_cancel, MouseEvent::CLICK, &SheZhi_reg_med::onCancel);
    listen(page, platform::Event::REMOVED_FROM_STAGE, &SheZhi_reg_med::onLeave);
}

void SheZhi_reg_med::handleAction(shell::Action& action)
{
    if (action.type() == ActionCollection::shezhi_reg)
        showSettingsPage(framePtr());
}

void SheZhi_reg_med::onConfirm(MouseEvent&)
{
    if (m_busy)
        return;
    SheZhi_reg_frame& page = frame();
    const std::string name = page.txt_user->text();
    if (name.empty())
        return ui::AlertManager::showAlertMessage("用户名不能为空", kTitle);
    // The empty test comes before the comparison, since two empty fields would count as equal.
    if (page.txt_pass->text().empty() || page.txt_pass2->text().empty())
        return ui::AlertManager::showAlertMessage("密码不能为空", kTitle);
    if (page.txt_pass->text() != page.txt_pass2->text())
        return ui::AlertManager::showAlertMessage("密码不统一", kTitle);
    const platform::Secret password(page.txt_pass->text());
    page.clearPasswords();
    m_busy = true;
    std::weak_ptr<bool> alive = m_alive;
    // Name and password are captured by value: the password fields are already empty when the
    // answer comes, and the registration step still needs both.
    m_account.checkName(AccountPlatform::now(), name, [this, alive, name, password](AccountAnswer answer) {
        if (!alive.expired())
            onNameChecked(name, password, std::move(answer));
    });
}

void SheZhi_reg_med::onNameChecked(
    const std::string& name, const platform::Secret& password, AccountAnswer answer)
{
    if (answer.outcome != Outcome::Done)
        return fail(answer, true);
    // m_busy is left set here because the registration continues the same chain.
    std::weak_ptr<bool> alive = m_alive;
    m_account.registerAccount(AccountPlatform::now(), name, password, [this, alive](AccountAnswer answer) {
        if (!alive.expired())
            onRegistered(std::move(answer));
    });
}

void SheZhi_reg_med::onRegistered(AccountAnswer answer)
{
    // An answer that is Done but carries no name also counts as a failure, as the binding is sent
    // under that name and not under the one typed.
    if (answer.outcome != Outcome::Done || answer.name.empty())
        return fail(answer, false);
    // The account as the service registered it; it holds no password of the game's.
    std::weak_ptr<bool> alive = m_alive;
    requestBindGuest(
        m_context.gateway, answer.name, platform::Secret(), [this, alive](BindResult result, int errcode) {
            if (alive.expired())
                return;
            m_busy = false;
            settleBinding(m_context, result, errcode);
        });
}

// Ends the chain for both account service steps. No answer gives the same message for either step.
// A refused name check shows the text for its code, if there is one; a refused registration shows
// a text only when the code is kServiceFault.
void SheZhi_reg_med::fail(const AccountAnswer& answer, bool nameCheck)
{
    m_busy = false;
    if (answer.outcome == Outcome::NoAnswer)
        return ui::AlertManager::showAlertMessage(kNoAnswer, kTitle);
    // A refused registration says nothing, but one whose "ok" lacks the
    // account name: the binding would have no name to send.
    if (!nameCheck && answer.code != kServiceFault)
        return;
    if (const std::string text = nameCheckFailureText(answer.code); !text.empty())
        ui::AlertManager::showAlertMessage(text, kTitle);
}

// Goes back to the system page, not to the login page that led here. A chain under way is not
// stopped: m_busy stays set and its answers are still handled.
void SheZhi_reg_med::onCancel(MouseEvent&)
{
    dispatchAction(ActionCollection::shezhi);
}

void SheZhi_reg_med::onClose(MouseEvent&)
{
    closeSettings(m_context);
}

// Covers passwords typed but not sent. A chain under way keeps its own copy, so emptying the
// fields does not disturb it.
void SheZhi_reg_med::onLeave(platform::Event&)
{
    frame().clearPasswords();
}

} // namespace phone
