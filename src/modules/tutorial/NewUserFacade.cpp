#include "modules/tutorial/NewUserFacade.h"

#include "modules/tutorial/requests.h"
#include "ui/kit/ModuleContext.h"

namespace tutorial {

NewUserFacade::NewUserFacade(ui::ModuleContext& context)
    : Facade("newUserFacade")
    , m_context(context)
    , m_calls(context)
{
    // What was provided before the modules were made (a test's double) stays.
    if (!m_context.calls.provided<shell::calls::Tutorial>())
        m_context.calls.provide<shell::calls::Tutorial>(&m_calls);
}

NewUserFacade::~NewUserFacade()
{
    if (&m_context.calls.tutorial() == &m_calls)
        m_context.calls.provide<shell::calls::Tutorial>(nullptr);
}

void NewUserFacade::Calls::HelpNewUser()
{
    announceHelpNewUser(m_context.gateway);
}

void NewUserFacade::onInit()
{
    m_frame = std::make_shared<newUserFrame>();
    m_med = std::make_shared<NewUserMed>(m_context, m_frame);
}

void NewUserFacade::onStart()
{
    registerMediator(m_med);
}

void NewUserFacade::dispose()
{
    disposeMediators(); // the mediator takes the overlay off the tutorial layer
}

} // namespace tutorial
