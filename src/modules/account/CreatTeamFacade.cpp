/*
 * Creates the wizard's frame and mediator in onInit and registers that same mediator on every
 * start.
 */
#include "modules/account/CreatTeamFacade.h"

#include "modules/account/CreatTeamMed.h"
#include "ui/kit/ModuleContext.h"

namespace account {

CreatTeamFacade::CreatTeamFacade(ui::ModuleContext& context)
    : Facade("creatTeamFacade")
    , m_context(context)
{
}

CreatTeamFacade::~CreatTeamFacade() = default;

void CreatTeamFacade::onInit()
{
    // The frame comes first because the mediator is built around it, and frame() returns that same
    // object.
    m_frame = std::make_shared<CreatTeamFrame>(m_context.tweens, m_context.pictures);
    m_med = std::make_shared<CreatTeamMed>(m_context, m_frame);
}

void CreatTeamFacade::onStart()
{
    registerMediator(m_med);
}

void CreatTeamFacade::dispose()
{
    disposeMediators();
}

} // namespace account
