/*
 * Ties the five pages of a finished match to the last result body announced. Each mediator keeps
 * the body when TheResultALLHave arrives, and the main filling of a page waits until its tab is
 * selected, so the body has to be announced before the page is opened. GOMatchResult then brings
 * up the frame and picks the detail tab, whose mediator also runs the rematch. The pages leave by
 * the two ways the base class holds: out to the main screen or back to the opponent list.
 */
#include "modules/friendly/ResultMeds.h"

#include "data/ClientData.h"
#include "modules/friendly/requests.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/root/Application.h"
#include "shell/root/SoundMaster.h"
#include "shell/root/Tovalo.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"

namespace friendly {

using platform::Value;
using platform::display::MouseEvent;
using shell::Step;
namespace actions = shell::ActionCollection;

// The page is copied into the base, not moved, because the constructor body still needs it to hook
// the tab events. The tokens are kept in m_tabEars, so the hooks are there from construction and
// not only once a page is shown.
template <class Page>
ResultPageMed<Page>::ResultPageMed(std::string name, ui::ModuleContext& context, std::shared_ptr<Page> page)
    : shell::MediatorOf<Page>(std::move(name), page)
    , m_context(context)
{
    this->addInterest(actions::TheResultALLHave);
    m_tabEars.push_back(
        page->addEventListener(ui::TabEvent::TAB_SELECTED, [this](platform::Event&) { onSelected(); }));
    m_tabEars.push_back(
        page->addEventListener(ui::TabEvent::TAB_REMOVED, [this](platform::Event&) { onLeft(); }));
}

template <class Page> void ResultPageMed<Page>::leave()
{
    // The close of the match module stands before the start of the main screen, so the two steps
    // are handed over in that order.
    m_context.navigator.go({Step::dispose("matchFacade"), Step::startFacade("mainInterFaceFacade")});
}

template <class Page> void ResultPageMed<Page>::switchOpponent()
{
    this->dispatchAction(actions::GOTheEnemyList, true);
}

// The detail page.

resultDetailFrameMed::resultDetailFrameMed(
    ui::ModuleContext& context, std::shared_ptr<MatchResultTabFrame> frame, OwnFrames& own)
    : ResultPageMed(std::string(kName), context, frame->resultDetailFrame)
    , m_frame(std::move(frame))
    , m_own(own)
{
    addInterest(actions::GOMatchResult);
}

void resultDetailFrameMed::handleAction(shell::Action& action)
{
    // The body is only stored here. Nothing is drawn until onSelected reads it.
    if (action.type() == actions::TheResultALLHave) {
        m_body = action.body();
        return;
    }
    if (action.type() != actions::GOMatchResult)
        return;
    // The frame is put on the main layer first and the detail tab picked after it. The share
    // prompt gets the stored body, so TheResultALLHave must have come before this action.
    m_context.calls.titleBar().update();
    m_own.showOnly(*shell::Application::interese()->mainFrame(), m_frame);
    m_frame->resultNavegite->setSelected(m_frame->resultDetailTab);
    m_context.calls.sharePrompt().offer(shell::calls::ShareCaller::MatchResult, m_body);
}

void resultDetailFrameMed::onSelected()
{
    // The sound master may be null, and then the music step is skipped. When main_mp3 is already
    // playing it is left alone, so coming back to this tab does not start the tune again.
    if (auto* sound = shell::Tovalo::sound.get(); sound && sound->nowSound() != "main_mp3")
        sound->playOnly("main_mp3", 9999);
    MatchResultDetailCon& page = frame();
    page.setValue(m_body);
    m_context.calls.titleBar().changStatus("比赛结果");
    listen(*page.btn_again, MouseEvent::CLICK, &resultDetailFrameMed::onAgain);
    listen(*page.btn_back, MouseEvent::CLICK, &resultDetailFrameMed::onBack);
    listen(*page.btn_TiaoZhan, MouseEvent::CLICK, &resultDetailFrameMed::onSwitch);
}

void resultDetailFrameMed::onAgain(platform::Event&)
{
    // The rematch goes to the challenged club of the stored result. Without an object for that
    // side there are no ids to send, so the click ends here.
    const Value& defend = teamOf(m_body, Side::Defend);
    if (!defend.isObject())
        return;
    requestChallenge(m_context.spend, frame().btn_again.get(), {defend["userid"], defend["teamid"]},
        std::nullopt, callbacks().wrap([this](Challenge challenge) {
            // Any answer but Played is reported and the page keeps its old body. After Played the
            // order counts: first the clearing, then the new body, then GOMatchIng, so that the
            // listeners hold the new match before the replay is opened.
            if (challenge.result != ChallengeResult::Played)
                return reportChallenge(challenge.result);
            shell::EventBus::dispatchEvent(actions::new_Clear);
            dispatchAction(actions::TheResultALLHave, challenge.body);
            dispatchAction(actions::GOMatchIng);
        }));
}

void resultDetailFrameMed::onSwitch(platform::Event&)
{
    shell::EventBus::dispatchEvent(actions::new_Clear);
    switchOpponent();
}

void resultDetailFrameMed::onBack(platform::Event&)
{
    leave();
}

// The line-up pages.

ResultLineupMed::ResultLineupMed(ui::ModuleContext& context, std::shared_ptr<MatchResultTeamCon> page)
    : ResultPageMed(std::string(page->side == Side::Attack ? "result3Med" : "result4Med"), context, page)
{
}

void ResultLineupMed::handleAction(shell::Action& action)
{
    if (action.type() != actions::TheResultALLHave)
        return;
    // Unlike the other pages, this one fills its texts as soon as the body arrives. Only the
    // player cards wait for onSelected.
    m_body = action.body();
    frame().setValue(m_body);
    frame().setKeZhi(shell::readInt(teamOf(m_body, frame().side), "kezhi"));
}

void ResultLineupMed::onSelected()
{
    MatchResultTeamCon& page = frame();
    // The page may be selected again with cards still on it, so the old ones go first. Otherwise a
    // second set of eleven would lie over the first.
    dropCards();
    const Value& team = teamOf(m_body, page.side);
    const auto formation
        = data::ClientData::shared().getFormationVOByID(shell::readText(team, "formation_id"));
    const Value& starters = team["starting_playerlist"];
    // Eleven cards are always made and kept, but a card stays hidden without a formation point for
    // its slot. With a formation of 10 points, slots 0 to 9 are shown, while slot 10 stays hidden
    // at its starting place and still counts in cards().
    for (size_t slot = 0; slot < 11; ++slot) {
        auto card = std::make_shared<MatchPlayerOnStat>(m_context.pictures.bitmapLoader());
        card->setName("starter" + std::to_string(slot));
        card->setVisible(false);
        page.addChild(card);
        m_cards.push_back(card);
        if (!formation || slot >= formation->points.size())
            continue;
        // The formation's points are shifted to the page's layout: a point at (100, 200) puts the
        // card at (130, 110).
        card->setX(formation->points[slot].x + 30);
        card->setY(formation->points[slot].y - 90);
        const std::string_view position = formation->getLocalID(std::to_string(slot));
        // The formation is asked with the slot number as text. An empty answer gives an empty role
        // instead of a lookup by an empty id.
        card->setPlayerRole(position.empty() ? "" : data::ClientData::shared().getLocalByID(position));
        card->setVisible(true);
        // If the starters are no array, each card gets an empty Value, so the shape of the
        // formation still shows.
        card->setValue(starters.isArray() ? starters[slot] : Value());
    }
    listen(*page.btn_back, MouseEvent::CLICK, &ResultLineupMed::onBack);
    listen(*page.btn_TiaoZhan, MouseEvent::CLICK, &ResultLineupMed::onSwitch);
}

void ResultLineupMed::onLeft()
{
    dropCards();
}

void ResultLineupMed::dropCards()
{
    // Each card is taken off through its own parent, and one that has none is skipped. The vector
    // is cleared last, since it holds the pointers the loop walks.
    for (const auto& card : m_cards)
        if (card->parent())
            card->parent()->removeChild(card.get());
    m_cards.clear();
}

void ResultLineupMed::onSwitch(platform::Event&)
{
    switchOpponent();
}

void ResultLineupMed::onBack(platform::Event&)
{
    leave();
}

// The status pages.

MatchBuffMed::MatchBuffMed(ui::ModuleContext& context, std::shared_ptr<clubshows::BuffFrame> page, Side side)
    : ResultPageMed(std::string(side == Side::Attack ? "mineBuffMed" : "enmyBuffMed"), context, page)
    , m_side(side)
{
}

void MatchBuffMed::handleAction(shell::Action& action)
{
    if (action.type() == actions::TheResultALLHave)
        m_body = action.body();
}

void MatchBuffMed::onSelected()
{
    clubshows::BuffFrame& page = frame();
    const Value& buffs = teamOf(m_body, m_side)["buffInfo"];
    listen(*page.btn_back, MouseEvent::CLICK, &MatchBuffMed::onBack);
    // A side with buffs gets the list. A missing or empty list takes the other branch, which drops
    // rows left from an earlier match before it puts up the page's empty show.
    if (buffs.isArray() && buffs.length() > 0)
        return page.showBuffs(buffs);
    page.dropList();
    page.addShow();
}

void MatchBuffMed::onLeft()
{
    // Both forms are cleared, whichever onSelected chose, so that the next selection starts from a
    // bare page.
    frame().clearShow();
    frame().dropList();
}

void MatchBuffMed::onBack(platform::Event&)
{
    leave();
}

// The template's members are defined in this file, so each page type in use needs its line here. A
// mediator for a new page type would fail to link without one.
template class ResultPageMed<MatchResultDetailCon>;
template class ResultPageMed<MatchResultTeamCon>;
template class ResultPageMed<clubshows::BuffFrame>;

} // namespace friendly
