/*
 * Runs the login page: it checks the typed name and password, sends the binding request and passes
 * the answer to settleBinding, which the register page uses too. m_busy lets one request run at a
 * time; the answer clears it, and so does a new registration of the mediator. Callbacks hold a
 * weak reference to m_alive, because an answer can come after the mediator is destroyed.
 */
#include "modules/phone/SheZhi_login_med.h"

#include "modules/phone/PhoneEntry.h"
#include "modules/phone/SheZhi_system_med.h"
#include "modules/phone/requests.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "shell/framework/ActionCollection.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

namespace phone {

using platform::display::MouseEvent;
namespace ActionCollection = shell::ActionCollection;

// A result other than Bound or Refused ends without a message, and so does a refusal whose code
// has no text.
void settleBinding(ui::ModuleContext& context, BindResult result, int errcode)
{
    if (result == BindResult::Bound) {
        ui::PromptText::show("绑定成功");
        signInAgain(context);
        return;
    }
    if (result != BindResult::Refused)
        return;
    if (const std::string text = bindRefusalText(errcode); !text.empty())
        ui::AlertManager::showAlertMessage(text, kTitle);
}

SheZhi_login_med::SheZhi_login_med(ui::ModuleContext& context, std::shared_ptr<SheZhi_login_frame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(ActionCollection::shezhi_login);
}

void SheZhi_login_med::onRegister()
{
    m_busy = false; // a binding lost with the last session holds nothing up
    SheZhi_login_frame& page = frame();
    listen(*page.btn_close, MouseEvent::CLICK, &SheZhi_login_med::onClose);
    listen(*page.btn_ok, MouseEvent::CLICK, &SheZhi_login_med::onConfirm);
    listen(*page.btn_reg, MouseEvent::CLICK, &SheZhi_login_med::onRegisterPage);
    listen(page, platform::Event::REMOVED_FROM_STAGE, &SheZhi_login_med::onLeave);
}

void SheZhi_login_med::handleAction(shell::Action& action)
{
    if (action.type() == ActionCollection::shezhi_login)
        showSettingsPage(framePtr());
}

void SheZhi_login_med::onConfirm(MouseEvent&)
{
    if (m_busy)
        return;
    SheZhi_login_frame& page = frame();
    const std::string name = page.txt_user->text();
    if (name.empty())
        return ui::AlertManager::showAlertMessage("请输入用户名", kTitle);
    if (page.txt_pass->text().empty())
        return ui::AlertManager::showAlertMessage("请输入密码", kTitle);
    // The password is copied before the field is emptied; in the other order an empty one would be
    // sent. The user name stays in its field for another try.
    const platform::Secret password(page.txt_pass->text());
    page.clearPassword();
    m_busy = true;
    std::weak_ptr<bool> alive = m_alive;
    requestBindGuest(m_context.gateway, name, password, [this, alive](BindResult result, int errcode) {
        // m_alive is destroyed with the mediator, so an expired pointer means that this must not
        // be touched. It says nothing about whether the page is still open.
        if (alive.expired())
            return;
        // Released before the result is handled, so after a refusal the page accepts a new
        // attempt.
        m_busy = false;
        settleBinding(m_context, result, errcode);
    });
}

void SheZhi_login_med::onRegisterPage(MouseEvent&)
{
    dispatchAction(ActionCollection::shezhi_reg);
}

void SheZhi_login_med::onClose(MouseEvent&)
{
    closeSettings(m_context);
}

// Runs also when another settings page takes this one's place, because showSettingsPage removes
// the open pop-up first.
void SheZhi_login_med::onLeave(platform::Event&)
{
    frame().clearPassword();
}

} // namespace phone
