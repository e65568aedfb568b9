/*
 * Builds the two-tab screen and one mediator per tab once, then on each start puts the screen up,
 * registers both mediators and selects the study tab last, so that both are registered before the
 * selection happens.
 */
#include "modules/formations/TacticsStudyFacade.h"

#include "modules/formations/StudyMeds.h"
#include "shell/root/Application.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace formations {

TacticsStudyFacade::TacticsStudyFacade(ui::ModuleContext& context)
    : Facade("tacticsStudyFacade")
    , m_context(context)
{
}

TacticsStudyFacade::~TacticsStudyFacade() = default;

void TacticsStudyFacade::onInit()
{
    m_frame = std::make_shared<YanJiuFrame>(m_context.pictures.bitmapLoader());
    m_study = std::make_shared<TacticsStudyMed>(m_context, m_frame->studyPage);
    m_keZhi = std::make_shared<KeZhiMed>(m_context, m_frame->keZhiPage);
}

void TacticsStudyFacade::onStart()
{
    shell::Application::interese()->mainFrame()->addChild(m_frame);
    registerMediator(m_study);
    registerMediator(m_keZhi);
    // Even when it is the selected one: the page shown at the last close hears its removal first.
    m_frame->tabs->setSelected(m_frame->studyTab);
}

void TacticsStudyFacade::dispose()
{
    // m_frame is null until onInit has run; it is dereferenced only when disposeMediators returns
    // true.
    if (disposeMediators())
        ui::removeFromParent(*m_frame);
}

} // namespace formations
