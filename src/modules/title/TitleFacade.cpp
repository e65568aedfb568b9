#include "modules/title/TitleFacade.h"

#include "data/ClientData.h"
#include "shell/framework/ActionCollection.h"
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
    return m_facade.med() ? m_facade.med()->level() : 0;
}

TitleFacade::TitleFacade(ui::ModuleContext& context)
    : Facade("titleFacade")
    , m_context(context)
    , m_calls(*this)
    , m_rechargeGate(context.page, context.navigator, context.calls)
    , m_sharePrompt(context.page, data::ClientData::shared())
{
    context.calls.provide<shell::calls::TitleBar>(&m_calls);
    context.calls.provide<shell::calls::RechargeGate>(&m_rechargeGate);
    context.calls.provide<shell::calls::SharePrompt>(&m_sharePrompt);
}

TitleFacade::~TitleFacade()
{
    m_context.calls.provide<shell::calls::TitleBar>(nullptr);
    m_context.calls.provide<shell::calls::RechargeGate>(nullptr);
    m_context.calls.provide<shell::calls::SharePrompt>(nullptr);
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
    if (!started())
        return;
    Facade::dispose();
    removeAllMediators();
    m_med->resetSession();
}

} // namespace title
