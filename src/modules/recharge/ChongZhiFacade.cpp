/*
 * Builds the recharge screen and its mediator, lends the mediator the facade's own payment road by
 * reference, and registers the mediator when the module starts.
 */
#include "modules/recharge/ChongZhiFacade.h"

#include "modules/recharge/ChongZhiMed.h"
#include "ui/kit/ModuleContext.h"

namespace recharge {

ChongZhiFacade::ChongZhiFacade(ui::ModuleContext& context)
    : Facade("chongzhi")
    , m_context(context)
    , m_road(context)
{
}

ChongZhiFacade::~ChongZhiFacade() = default;

void ChongZhiFacade::onInit()
{
    // The frame comes first because the mediator is constructed around it.
    m_frame = std::make_shared<ChongZhiFrame>(m_context.pictures);
    m_med = std::make_shared<ChongZhiMed>(m_context, m_road, m_frame);
}

void ChongZhiFacade::onStart()
{
    registerMediator(m_med);
}

void ChongZhiFacade::dispose()
{
    disposeMediators();
}

} // namespace recharge
