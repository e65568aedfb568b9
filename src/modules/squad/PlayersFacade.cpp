/*
 * Creates the list and detail frames, hands each to its mediator, and registers the mediators on
 * start; detail requests from other modules pass through Calls to the list's mediator.
 */
#include "modules/squad/PlayersFacade.h"

#include "modules/squad/PlayersDetailMed.h"
#include "modules/squad/PlayersListMed.h"
#include "ui/kit/ModuleContext.h"

namespace squad {

PlayersFacade::PlayersFacade(ui::ModuleContext& context)
    : Facade("playersFacade")
    , m_context(context)
{
}

PlayersFacade::~PlayersFacade() = default;

void PlayersFacade::Calls::showPlayerDetail(double playerid)
{
    // dispose doesn't clear playerlistMed, so the pointer alone can't tell whether the module is
    // running; started() does.
    if (m_facade.started() && m_facade.playerlistMed)
        m_facade.playerlistMed->showPlayerDetail(playerid);
}

void PlayersFacade::onInit()
{
    m_listFrame = std::make_shared<PlayersListFrame>(m_context.pictures);
    playerlistMed = std::make_shared<PlayersListMed>(m_context, m_listFrame);
    m_detailFrame = std::make_shared<PlayersDetailFrame>(m_context.pictures);
    m_detailMed = std::make_shared<PlayersDetailMed>(m_context, m_detailFrame);
}

void PlayersFacade::onStart()
{
    registerMediator(playerlistMed);
    registerMediator(m_detailMed);
}

void PlayersFacade::dispose()
{
    disposeMediators();
}

} // namespace squad
