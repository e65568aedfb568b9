/*
 * Builds both views with their mediators around one shared board in onInit(), then registers the
 * mediators at each start and disposes of them at each close. The board is a member, so its list
 * outlasts those rounds.
 */
#include "modules/missions/MissionFacade.h"

#include "modules/missions/MissionDetailMed.h"
#include "modules/missions/MissionFrameMed.h"
#include "ui/kit/ModuleContext.h"

namespace missions {

MissionFacade::MissionFacade(ui::ModuleContext& context)
    : Facade("MissionFacade")
    , m_context(context)
    , m_board(context.gateway, context.calls)
{
}

MissionFacade::~MissionFacade()
{
    // The listener holds a plain pointer to the strip's mediator, which is destroyed before the
    // board.
    m_board.setOnChange(nullptr);
}

void MissionFacade::onInit()
{
    m_strip = std::make_shared<MissionFrame>(m_context.pictures);
    m_stripMed = std::make_shared<MissionFrameMed>(m_context, m_strip, m_board);
    m_detail = std::make_shared<MissionDetailAlert>(m_context.pictures);
    m_detailMed = std::make_shared<MissionDetailMed>(m_context, m_detail, m_board);
    // The strip redraws whenever the list changes, shown or not.
    m_board.setOnChange([med = m_stripMed.get()] { med->showList(); });
    // Comes last, so an update finds the listener already set.
    m_board.listenForUpdates();
}

void MissionFacade::onStart()
{
    registerMediator(m_stripMed);
    registerMediator(m_detailMed);
}

void MissionFacade::dispose()
{
    disposeMediators();
}

} // namespace missions
