/*
 * Keeps one frame and one mediator per page for the facade's whole life, attaching them on start
 * and detaching them on dispose.
 */
#include "modules/rankings/PaiHangBangFacade.h"

#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace rankings {

PaiHangBangFacade::PaiHangBangFacade(ui::ModuleContext& context)
    : Facade("paihangbang")
    , m_context(context)
{
}

PaiHangBangFacade::~PaiHangBangFacade() = default;

void PaiHangBangFacade::onInit()
{
    m_frame = std::make_shared<PaiHangBangFrame>();
    for (std::size_t i = 0; i < kBoards; ++i)
        m_meds[i] = std::make_shared<RankMed>(m_context, m_frame->pages[i]);
}

void PaiHangBangFacade::onStart()
{
    m_context.calls.titleBar().changStatus("排行榜");
    for (const auto& med : m_meds)
        registerMediator(med);
    shell::Application::interese()->mainFrame()->addChild(m_frame);
    // Selecting comes last because it fires the tab event on which the board's mediator requests
    // page 1; by then it is registered and the frame attached.
    m_frame->nav->setSelected(m_frame->tabs[0]);
}

void PaiHangBangFacade::dispose()
{
    if (disposeMediators())
        ui::removeFromParent(*m_frame);
}

} // namespace rankings
