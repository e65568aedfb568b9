/*
 * Owns the screen and the four mediators that drive its pages. onInit builds them, onStart shows
 * the screen, selects the information tab and registers the mediators, and dispose ends the
 * mediators and takes the screen off its parent. The objects outlive dispose, so a later start
 * shows the same screen.
 */
#include "modules/myteam/UserFrameFacade.h"

#include "modules/myteam/TabMeds.h"
#include "shell/root/Application.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/kit/PictureKit.h"

namespace myteam {

UserFrameFacade::UserFrameFacade(ui::ModuleContext& context)
    : Facade("userFrame")
    , m_context(context)
{
}

UserFrameFacade::~UserFrameFacade() = default;

void UserFrameFacade::onInit()
{
    // The frame comes first because each mediator is handed one of its pages.
    m_frame = std::make_shared<UserFrame>(m_context.pictures.bitmapLoader());
    m_detailMed = std::make_shared<MyTeamDetailFrameMed>(m_context, m_frame->detailPage);
    m_buffMed = std::make_shared<BuffMed>(m_context, m_frame->buffPage);
    m_lineupMed = std::make_shared<LineupShowMed>(m_context, m_frame->lineupPage);
    m_tacticsMed = std::make_shared<TacticsStudyShowMed>(m_context, m_frame->tacticsPage);
}

void UserFrameFacade::onStart()
{
    shell::Application::interese()->mainFrame()->addChild(m_frame);
    m_frame->teamNavegite->setSelected(m_frame->detailTab);
    registerMediator(m_detailMed);
    registerMediator(m_buffMed);
    registerMediator(m_lineupMed);
    registerMediator(m_tacticsMed);
}

void UserFrameFacade::dispose()
{
    // The screen leaves its parent only if disposeMediators returns true.
    if (disposeMediators())
        ui::removeFromParent(*m_frame);
}

} // namespace myteam
