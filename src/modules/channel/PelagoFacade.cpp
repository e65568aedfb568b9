/*
 * Builds the splash view and the mediator that shares it in onInit, so that onStart and dispose,
 * which the destructor also runs, only register and remove that mediator.
 */
#include "modules/channel/PelagoFacade.h"

#include "modules/channel/PelagoMed.h"

namespace channel {

PelagoFacade::PelagoFacade(ui::ModuleContext& context, platform::ChannelSdk& sdk)
    : Facade("pelago")
    , m_context(context)
    , m_sdk(sdk)
{
}

PelagoFacade::~PelagoFacade()
{
    dispose();
}

void PelagoFacade::onInit()
{
    m_frame = std::make_shared<PelagoFrame>();
    m_med = std::make_shared<PelagoMed>(m_context, m_sdk, m_frame);
}

void PelagoFacade::onStart()
{
    registerMediator(m_med);
}

void PelagoFacade::dispose()
{
    disposeMediators();
}

} // namespace channel
