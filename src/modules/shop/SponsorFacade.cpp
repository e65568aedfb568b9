/*
 * Builds the screen before the mediator that holds it; on dispose the screen is detached only if
 * disposeMediators returns true.
 */
#include "modules/shop/SponsorFacade.h"

#include "data/ClientData.h"
#include "modules/shop/SponsorMed.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace shop {

SponsorFacade::SponsorFacade(ui::ModuleContext& context)
    : Facade("sponsorFacade")
    , m_context(context)
{
}

SponsorFacade::~SponsorFacade() = default;

void SponsorFacade::onInit()
{
    // The row count comes from the same table as SponsorMed's states, so row and state indices
    // match.
    m_frame = std::make_shared<SponsorFrame>(
        m_context.pictures, data::ClientData::shared().getSponsorList().size());
    m_med = std::make_shared<SponsorMed>(m_context, m_frame);
}

void SponsorFacade::onStart()
{
    registerMediator(m_med);
}

void SponsorFacade::dispose()
{
    if (disposeMediators())
        ui::removeFromParent(*m_frame);
}

} // namespace shop
