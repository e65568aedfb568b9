/*
 * Hands the shared module context to a mediator that is registered on start and given up through
 * disposeMediators.
 */
#include "modules/recharge/ShouChongFacade.h"

#include "modules/recharge/ShouChongMed.h"
#include "ui/kit/ModuleContext.h"

namespace recharge {

ShouChongFacade::ShouChongFacade(ui::ModuleContext& context)
    : Facade("shouchongFacade")
    , m_context(context)
{
}

ShouChongFacade::~ShouChongFacade() = default;

void ShouChongFacade::onInit()
{
    // The mediator's constructor takes the frame, so the frame is made first.
    m_frame = std::make_shared<ShouChongFrame>();
    m_med = std::make_shared<ShouChongMed>(m_context, m_frame);
}

void ShouChongFacade::onStart()
{
    registerMediator(m_med);
}

void ShouChongFacade::dispose()
{
    disposeMediators();
}

} // namespace recharge
