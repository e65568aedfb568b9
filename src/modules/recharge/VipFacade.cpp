/*
 * Builds the frame and its mediator together on init, then starts and stops the screen by
 * registering and disposing that mediator.
 */
#include "modules/recharge/VipFacade.h"

#include "modules/recharge/VipMed.h"
#include "ui/kit/ModuleContext.h"

namespace recharge {

VipFacade::VipFacade(ui::ModuleContext& context)
    : Facade("vipFacade")
    , m_context(context)
{
}

VipFacade::~VipFacade() = default;

void VipFacade::onInit()
{
    // The mediator needs the finished frame.
    m_frame = std::make_shared<VipFrame>();
    m_med = std::make_shared<VipMed>(m_context, m_frame);
}

void VipFacade::onStart()
{
    registerMediator(m_med);
}

void VipFacade::dispose()
{
    disposeMediators();
}

} // namespace recharge
