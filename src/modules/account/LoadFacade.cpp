/*
 * Builds the loading, sign-in, registration and password screens with a mediator for each, then
 * starts the load by showing the loading screen. onInit has to run before onStart and dispose,
 * which use the frames and mediators it makes.
 */
#include "modules/account/LoadFacade.h"

#include "modules/account/ChangePassWordMed.h"
#include "modules/account/LoadMed.h"
#include "modules/account/LoginMed.h"
#include "modules/account/RegisterMed.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "ui/kit/ModuleContext.h"

namespace account {

LoadFacade::LoadFacade(ui::ModuleContext& context)
    : Facade("loadFacade")
    , m_context(context)
{
}

LoadFacade::~LoadFacade() = default;

void LoadFacade::onInit()
{
    m_loadFrame = std::make_shared<LoadFrame>(m_context.page);
    // The second half of building the frame: its bar, ball and labels do not exist until init has
    // run.
    m_loadFrame->init(shell::GameConfig::terrace);
    m_loginFrame = std::make_shared<LoginFrame>();
    m_registerFrame = std::make_shared<RegisterFrame>();
    m_loadMed = std::make_shared<LoadMed>(m_context, m_loadFrame);
    m_loginMed = std::make_shared<LoginMed>(m_context, m_loginFrame);
    m_registerMed = std::make_shared<RegisterMed>(m_context, m_registerFrame);
    // No member keeps this frame; it is handed straight to its mediator.
    m_changePassWordMed = std::make_shared<ChangePassWordMed>(std::make_shared<ChangePassWoradFrame>());
}

void LoadFacade::onStart()
{
    registerMediator(m_loadMed);
    registerMediator(m_loginMed);
    registerMediator(m_registerMed);
    registerMediator(m_changePassWordMed);
    // Added last: its arrival on the stage starts the load sequence, which
    // needs the mediators registered.
    shell::Application::interese()->popupManager().addPopUp(
        m_loadFrame, {.modal = true, .removeOthers = true, .centre = false});
}

void LoadFacade::dispose()
{
    if (!disposeMediators())
        return;
    // The loading screen is taken away only if the main frame itself holds it; under another
    // parent it is left there.
    if (auto* parent = m_loadFrame->parent();
        parent && parent == shell::Application::interese()->mainFrame().get())
        parent->removeChild(m_loadFrame.get());
}

} // namespace account
