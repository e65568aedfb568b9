/*
 * Builds the friendly-match screens and their mediators in onInit and hands the mediators to the
 * facade in onStart, so one set of objects serves repeated starts. Tab mediators drive pages that
 * belong to the two tab frames, which ties the build order to those frames. A friend's club comes
 * in through mainToBattle as an action, which only registered mediators can receive.
 */
#include "modules/friendly/MatchFacde.h"

#include "shell/framework/ActionCollection.h"
#include "ui/kit/ModuleContext.h"
#include "ui/kit/PictureKit.h"

namespace friendly {

MatchFacde::MatchFacde(ui::ModuleContext& context)
    : Facade("matchFacade")
    , m_context(context)
{
}

MatchFacde::~MatchFacde()
{
    // The road is withdrawn only while the one provided is still this facade's own; a road that
    // has replaced it stays in place.
    if (m_context.calls.provided<shell::calls::MatchRoad>() && &m_context.calls.matchRoad() == &m_road)
        m_context.calls.provide<shell::calls::MatchRoad>(nullptr);
}

void MatchFacde::onInit()
{
    auto* loader = m_context.pictures.bitmapLoader();
    m_listFrame = std::make_shared<TeamListFrame>(loader);
    matchResultFrame = std::make_shared<MatchResultTabFrame>(loader);
    // Frames added to m_own are those dispose takes down. The replay frame is not among them: it
    // is shown as a pop-up, and MatchIngMed removes it in onRemove.
    m_own.add(m_listFrame);
    m_own.add(matchResultFrame);
    m_listMed = std::make_shared<TeamListFrameMed>(m_context, m_listFrame, m_own);
    teamDetailFrame = std::make_shared<TeamTabFrame>(loader);
    m_own.add(teamDetailFrame);
    m_teamDetailMed = std::make_shared<TeamDetailFrameMed>(m_context, teamDetailFrame, m_own);
    // The squad, line-up and tactics pages are members of teamDetailFrame, so that frame has to be
    // built first.
    m_squadMed = std::make_shared<TeamDetailListMed>(m_context, teamDetailFrame->teamListFrame);
    m_clubLineupMed = std::make_shared<ClubLineupMed>(m_context, teamDetailFrame->lineupShowFrame);
    m_clubTacticsMed = std::make_shared<ClubTacticsMed>(m_context, teamDetailFrame->tacticsShowFrame);
    m_detailMed = std::make_shared<resultDetailFrameMed>(m_context, matchResultFrame, m_own);
    m_mineMed = std::make_shared<ResultLineupMed>(m_context, matchResultFrame->resultMineFrame);
    m_enemyMed = std::make_shared<ResultLineupMed>(m_context, matchResultFrame->resultEnemyFrame);
    m_enemyBuffMed = std::make_shared<MatchBuffMed>(m_context, matchResultFrame->enmyBuff, Side::Defend);
    m_mineBuffMed = std::make_shared<MatchBuffMed>(m_context, matchResultFrame->mineBuff, Side::Attack);
    m_replayFrame = std::make_shared<MatchIngFrame>();
    m_replayMed = std::make_shared<MatchIngMed>(m_context, m_replayFrame);
}

void MatchFacde::onStart()
{
    registerMediator(m_listMed);
    registerMediator(m_teamDetailMed);
    registerMediator(m_squadMed);
    registerMediator(m_detailMed);
    registerMediator(m_mineMed);
    registerMediator(m_enemyMed);
    registerMediator(m_replayMed);
    registerMediator(m_enemyBuffMed);
    registerMediator(m_mineBuffMed);
    registerMediator(m_clubLineupMed);
    registerMediator(m_clubTacticsMed);
}

void MatchFacde::dispose()
{
    // When the mediators are not disposed, the screens stay too.
    if (!disposeMediators())
        return;
    m_own.removeAll();
}

void MatchFacde::mainToBattle(const std::string& uid, const std::string& teamId, const std::string& name)
{
    // The start comes before the dispatch, so that the mediators are registered when the friend's
    // record goes out.
    startup();
    platform::Value friendRecord = platform::Value::object();
    friendRecord.set("uid", uid);
    friendRecord.set("teamId", teamId);
    friendRecord.set("_name", name);
    dispatchAction(shell::ActionCollection::MainGOTheEnemyDetail, friendRecord);
}

} // namespace friendly
