/*
 * Connects the line-up and status pages of a match result to the module that shows them. Each
 * mediator keeps the body of the last result action and builds the changing part of its page when
 * the tab is selected, then takes it down when the tab is left. A result therefore has to arrive
 * before a selection can show anything from it. Back and switch taps are passed to virtual methods
 * that the owning module implements.
 */
#include "ui/matchshows/ResultMeds.h"

#include "data/ClientData.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/gateway/Reply.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"

namespace matchshows {

using platform::Value;
using platform::display::MouseEvent;
namespace actions = shell::ActionCollection;

// Subscribes to the result action and to the page's tab events. The hooks are virtual but run from
// events, not from this constructor, so a derived class may implement them freely.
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

// The line-up pages.

ResultLineupMed::ResultLineupMed(ui::ModuleContext& context, std::shared_ptr<MatchResultTeamCon> page)
    : ResultPageMed(std::string(page->side == Side::Attack ? "result3Med" : "result4Med"), context, page)
{
}

// Fills the fixed part of the page at once and keeps the body, because the starter cards are built
// from it at each later selection.
void ResultLineupMed::handleAction(shell::Action& action)
{
    if (action.type() != actions::TheResultALLHave)
        return;
    m_body = action.body();
    frame().setValue(m_body);
    frame().setKeZhi(shell::readInt(teamOf(m_body, frame().side), "kezhi"));
}

void ResultLineupMed::onSelected()
{
    MatchResultTeamCon& page = frame();
    // Selecting the page again without leaving it first would otherwise stack a second set of
    // cards on the old one.
    dropCards();
    const Value& team = teamOf(m_body, page.side);
    const auto formation
        = data::ClientData::shared().getFormationVOByID(shell::readText(team, "formation_id"));
    const Value& starters = team["starting_playerlist"];
    // Eleven cards are made in any case; one without a point in the formation stays hidden, so an
    // index in cards() is still the slot number.
    for (size_t slot = 0; slot < 11; ++slot) {
        auto card = std::make_shared<MatchPlayerOnStat>(m_context.pictures.bitmapLoader());
        card->setName("starter" + std::to_string(slot));
        card->setVisible(false);
        page.addChild(card);
        m_cards.push_back(card);
        if (!formation || slot >= formation->points.size())
            continue;
        // Moves the formation's point to page coordinates: a point at (100, 200) puts the card at
        // (130, 110).
        card->setX(formation->points[slot].x + 30);
        card->setY(formation->points[slot].y - 90);
        const std::string_view position = formation->getLocalID(std::to_string(slot));
        card->setPlayerRole(position.empty() ? "" : data::ClientData::shared().getLocalByID(position));
        card->setVisible(true);
        card->setValue(starters.isArray() ? starters[slot] : Value());
    }
    listen(*page.btn_back, MouseEvent::CLICK, &ResultLineupMed::onBackTap);
    // The same answer decides both visibility and listening, so a hidden switch button gets no
    // handler.
    page.btn_TiaoZhan->setVisible(switchable());
    if (switchable())
        listen(*page.btn_TiaoZhan, MouseEvent::CLICK, &ResultLineupMed::onSwitchTap);
}

void ResultLineupMed::onLeft()
{
    dropCards();
}

// The page holds the cards as children too, so each is removed from its parent before the vector
// lets go of it.
void ResultLineupMed::dropCards()
{
    for (const auto& card : m_cards)
        if (card->parent())
            card->parent()->removeChild(card.get());
    m_cards.clear();
}

void ResultLineupMed::onSwitchTap(platform::Event&)
{
    switchOpponent();
}

void ResultLineupMed::onBackTap(platform::Event&)
{
    back();
}

// The status pages.

MatchBuffMed::MatchBuffMed(ui::ModuleContext& context, std::shared_ptr<clubshows::BuffFrame> page, Side side)
    : ResultPageMed(std::string(side == Side::Attack ? "mineBuffMed" : "enmyBuffMed"), context, page)
    , m_side(side)
{
}

// Just stores the body; unlike the line-up, nothing is drawn until the tab is selected.
void MatchBuffMed::handleAction(shell::Action& action)
{
    if (action.type() == actions::TheResultALLHave)
        m_body = action.body();
}

void MatchBuffMed::onSelected()
{
    clubshows::BuffFrame& page = frame();
    const Value& buffs = teamOf(m_body, m_side)["buffInfo"];
    listen(*page.btn_back, MouseEvent::CLICK, &MatchBuffMed::onBackTap);
    // The empty state from an earlier selection is removed first, since either a list or that
    // state may follow.
    page.clearShow();
    if (buffs.isArray() && buffs.length() > 0)
        return page.showBuffs(buffs);
    // No buffs: an old list is dropped before the empty state is shown.
    page.dropList();
    page.addShow();
}

void MatchBuffMed::onLeft()
{
    frame().clearShow();
    frame().dropList();
}

void MatchBuffMed::onBackTap(platform::Event&)
{
    back();
}

// The constructor template is defined in this source file, so other sources can link only the page
// types instantiated here. A mediator for a new page type needs its own line.
template class ResultPageMed<MatchResultDetailCon>;
template class ResultPageMed<MatchResultTeamCon>;
template class ResultPageMed<clubshows::BuffFrame>;

} // namespace matchshows
