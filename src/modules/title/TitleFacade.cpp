/*
 * Wires the title bar into the shell. The facade provides its three call interfaces from
 * construction to destruction, while the view and its mediator are built in onInit(). Calls from
 * other families become actions dispatched through the facade, except level(), which asks the
 * mediator directly.
 */
#include "modules/title/TitleFacade.h"

#include "data/ClientData.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "ui/kit/ModuleContext.h"

namespace title {

namespace ActionCollection = shell::ActionCollection;

void TitleCalls::update()
{
    m_facade.dispatchAction(ActionCollection::TITLEUPDATE);
}

void TitleCalls::changStatus(std::string_view caption)
{
    m_facade.dispatchAction(ActionCollection::TITLECHANGSTATUS, std::string(caption));
}

void TitleCalls::changBangZhu(std::string_view id)
{
    m_facade.dispatchAction(ActionCollection::TITLECHANGBANGZHU, std::string(id));
}

int TitleCalls::level() const
{
    // Before the first start there is no mediator yet, and the answer is 0.
    return m_facade.med() ? m_facade.med()->level() : 0;
}

TitleFacade::TitleFacade(ui::ModuleContext& context)
    : Facade("titleFacade")
    , m_context(context)
    , m_calls(*this)
    , m_rechargeGate(context.page, context.navigator, context.calls)
    , m_sharePrompt(context.page, data::ClientData::shared())
{
    offer<shell::calls::TitleBar>(m_calls);
    offer<shell::calls::RechargeGate>(m_rechargeGate);
    offer<shell::calls::SharePrompt>(m_sharePrompt);
}

TitleFacade::~TitleFacade()
{
    withdraw<shell::calls::TitleBar>(m_calls);
    withdraw<shell::calls::RechargeGate>(m_rechargeGate);
    withdraw<shell::calls::SharePrompt>(m_sharePrompt);
}

template <class Call> void TitleFacade::offer(Call& ours)
{
    // What was provided before the modules were made (a test's double) stays.
    if (!m_context.calls.provided<Call>())
        m_context.calls.provide<Call>(&ours);
}

template <class Call> void TitleFacade::withdraw(Call& ours)
{
    // The address tells whether ours is still the one provided; anything else provided in its
    // place stays.
    if (&m_context.calls.get<Call>() == &ours)
        m_context.calls.provide<Call>(nullptr);
}

void TitleFacade::onInit()
{
    m_frame = std::make_shared<TitleFrame>(m_context.loop, m_context.pictures);
    m_frame->build();
    m_med = std::make_shared<TitleMed>(m_context, m_frame);
}

void TitleFacade::onStart()
{
    registerMediator(m_med);
}

void TitleFacade::dispose()
{
    // Before the first start m_med is null, so this return also keeps resetSession() below from
    // being reached.
    if (!started())
        return;
    Facade::dispose();
    removeAllMediators();
    // The mediator is still alive after its removal, because m_med holds it for the next start.
    m_med->resetSession();
}

} // namespace title
