/*
 * Builds the market and the exchange pop-up as pairs of frame and mediator, and registers both
 * mediators on start.
 */
#include "modules/signing/SignFacade.h"

#include "ui/kit/ModuleContext.h"

namespace signing {

SignFacade::SignFacade(ui::ModuleContext& context)
    : Facade("signFacade")
    , m_context(context)
{
}

SignFacade::~SignFacade() = default;

void SignFacade::onInit()
{
    // Each frame is made before its mediator, which takes it in the constructor. The members keep
    // all four for later starts.
    m_frame = std::make_shared<SignFrame>(m_context.pictures);
    m_med = std::make_shared<SignMed>(m_context, m_frame);
    m_exchangeFrame = std::make_shared<KaPianDuiHuanFrame>(m_context.pictures);
    m_exchangeMed = std::make_shared<KaPianDuiHuanMed>(m_context, m_exchangeFrame);
}

void SignFacade::onStart()
{
    registerMediator(m_med);
    registerMediator(m_exchangeMed);
}

void SignFacade::dispose()
{
    disposeMediators();
}

} // namespace signing
