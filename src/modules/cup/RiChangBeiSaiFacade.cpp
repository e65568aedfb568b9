/*
 * Builds the daily cup's pages and mediators once, then registers and removes the mediators as the
 * module starts and is disposed.
 */
#include "modules/cup/RiChangBeiSaiFacade.h"

#include "ui/kit/ModuleContext.h"
#include "ui/kit/PictureKit.h"

namespace cup {

RiChangBeiSaiFacade::RiChangBeiSaiFacade(ui::ModuleContext& context)
    : Facade("richangBeiSai")
    , m_context(context)
{
}

RiChangBeiSaiFacade::~RiChangBeiSaiFacade() = default;

void RiChangBeiSaiFacade::onInit()
{
    m_signUpFrame = std::make_shared<BeiSaiBaoMingFrame>();
    m_signUpMed = std::make_shared<RiChangBeiSaiBaoMingMed>(m_context, m_signUpFrame);
    m_bracketFrame = std::make_shared<BeiSaiSaiChengFrame>(&m_context.pictures);
    m_bracketMed = std::make_shared<SaiChengMed>(m_context, m_bracketFrame);
}

void RiChangBeiSaiFacade::onStart()
{
    // The bracket's mediator goes first so that it already listens when the sign-up page
    // dispatches its action.
    registerMediator(m_bracketMed);
    registerMediator(m_signUpMed);
}

void RiChangBeiSaiFacade::dispose()
{
    // Before the first start there are no mediators to remove.
    if (!initialized())
        return;
    Facade::dispose();
    removeMediator(SaiChengMed::kName);
    removeMediator(RiChangBeiSaiBaoMingMed::kName);
}

} // namespace cup
