#include "modules/shop/SponsorFacade.h"

#include "data/ClientData.h"
#include "modules/shop/SponsorMed.h"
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
    if (!initialized())
        return;
    Facade::dispose();
    removeAllMediators();
    if (auto* parent = m_frame->parent())
        parent->removeChild(m_frame.get());
}

} // namespace shop
