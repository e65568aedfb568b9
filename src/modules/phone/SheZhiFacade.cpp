/*
 * Publishes the settings call to the rest of the client and turns each request into an action for
 * the page mediators. onInit builds frames and mediators once, and onStart registers them before
 * it dispatches, since an action sent earlier would find no mediator listening. A request made
 * before the start waits in m_pending, where a newer one replaces it. onStart sends it after the
 * default action, so the requested page ends up showing.
 */
#include "modules/phone/SheZhiFacade.h"

#include "modules/phone/SheZhi_login_med.h"
#include "modules/phone/SheZhi_reg_med.h"
#include "modules/phone/SheZhi_system_med.h"
#include "shell/framework/ActionCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/kit/ModuleContext.h"

namespace phone {

void SettingsCalls::start(std::string_view action)
{
    m_facade.show(action);
}

SheZhiFacade::SheZhiFacade(ui::ModuleContext& context)
    : Facade("SheZhiFacade")
    , m_context(context)
    , m_account(context.loop, context.loader)
    , m_calls(*this)
{
    // What was provided before the modules were made (a test's double) stays.
    if (!m_context.calls.provided<shell::calls::Settings>())
        m_context.calls.provide<shell::calls::Settings>(&m_calls);
}

SheZhiFacade::~SheZhiFacade()
{
    // Withdraws the pointer only while it is this facade's own m_calls, which is about to be
    // destroyed; another provider stays in place.
    if (&m_context.calls.get<shell::calls::Settings>() == &m_calls)
        m_context.calls.provide<shell::calls::Settings>(nullptr);
}

void SheZhiFacade::onInit()
{
    const bool phone = shell::GameConfig::client == 1;
    m_system = std::make_shared<SheZhi_system_frame>(phone, shell::UserConfig::ShowVip);
    m_system->showSound(shell::UserConfig::shengyin == 1);
    m_meds.push_back(std::make_shared<SheZhi_system_med>(m_context, m_system));
    if (phone) {
        m_login = std::make_shared<SheZhi_login_frame>();
        m_register = std::make_shared<SheZhi_reg_frame>();
        m_meds.push_back(std::make_shared<SheZhi_login_med>(m_context, m_login));
        m_meds.push_back(std::make_shared<SheZhi_reg_med>(m_context, m_account, m_register));
    }
}

void SheZhiFacade::onStart()
{
    for (const auto& med : m_meds)
        registerMediator(med);
    dispatchAction(shell::ActionCollection::shezhi);
    // The exchange empties m_pending before the dispatch, so the next start does not repeat an old
    // request.
    if (auto pending = std::exchange(m_pending, std::nullopt))
        dispatchAction(*pending);
}

void SheZhiFacade::show(std::string_view action)
{
    if (!started()) {
        m_pending = std::string(action);
        return;
    }
    dispatchAction(action);
}

void SheZhiFacade::dispose()
{
    // Cleared ahead of the early return, so a waiting request is dropped whatever disposeMediators
    // answers.
    m_pending.reset();
    if (!disposeMediators())
        return;
    if (auto* app = shell::Application::interese())
        app->popupManager().removeAllPopUp();
}

} // namespace phone
