/*
 * Drives the six pages of the big league's tabs, from selection to request to drawing. PageMed
 * hears its page's tab events: a selection ends the visit before and calls onSelected, and a
 * removal ends the visit and calls onLeft. Within a visit the mediators clear their page, send a
 * request if the page needs one, and draw the reply; the reward page draws from the static tables
 * instead. The matchday and season pages also keep the number asked for apart from the number
 * shown, so a refused step can be undone. providePages offers the pages and mediators to the
 * facade by slot name.
 */
#include "modules/league/BigPageMeds.h"

#include "data/ClientData.h"
#include "modules/league/BigLeague.h"
#include "modules/league/BigLeagueText.h"
#include "platform/display/MouseEvent.h"
#include "shell/gateway/Reply.h"
#include "shell/records/leagueIdCon.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"

namespace league::dls {

using platform::Value;
using platform::display::MouseEvent;

template <class Page>
PageMed<Page>::PageMed(std::string_view name, ui::ModuleContext& context, std::shared_ptr<Page> page)
    : shell::MediatorOf<Page>(std::string(name), page)
    , m_context(context)
{
    // Connected in the constructor, not on registration, because the frame's mediator is
    // registered first and selects a tab while doing so. leave() comes before onSelected so that
    // selecting a page again doesn't leave its buttons with two listeners each.
    m_ears.push_back(page->addEventListener(ui::TabEvent::TAB_SELECTED, [this](platform::Event&) {
        leave();
        onSelected();
    }));
    m_ears.push_back(page->addEventListener(ui::TabEvent::TAB_REMOVED, [this](platform::Event&) {
        leave();
        onLeft();
    }));
}

// The listener lasts until the next leave(), so onSelected has to set up its buttons on each
// visit.
template <class Page> void PageMed<Page>::control(ui::Button& button, std::function<void()> run)
{
    m_controls.push_back(
        button.addEventListener(MouseEvent::CLICK, [run = std::move(run)](platform::Event&) { run(); }));
}

// Ends a visit: the buttons go dead and m_visit is cancelled, so an answer that comes late can't
// draw on a page that was left. The tab listeners in m_ears stay for the next visit.
template <class Page> void PageMed<Page>::leave()
{
    m_controls.clear();
    m_visit.cancelAll();
}

// Next match and rules.

SaiChengGuiZeMed::SaiChengGuiZeMed(ui::ModuleContext& context, std::shared_ptr<SaiChengGuiZeFrame> page)
    : PageMed(kName, context, std::move(page))
{
}

void SaiChengGuiZeMed::onSelected()
{
    // Reset before asking, so a refusal leaves an empty page and not the match of an earlier
    // visit.
    frame().reset();
    requestNextMatch(m_context.gateway, latest([this](const NextMatch& reply) {
        if (reply.result == NextMatchResult::Shown) {
            frame().setValue(reply.body);
            return;
        }
        const std::string text = nextMatchRefusalText(reply.result);
        // Some refusals have no text and stay quiet, and the shared prompt line may not exist.
        if (auto* line = ui::PromptText::shared(); line && !text.empty())
            line->setValue(text);
    }));
}

// Matchdays.

BenLunBiSaiMed::BenLunBiSaiMed(ui::ModuleContext& context, std::shared_ptr<SaiChengFrame> page)
    : PageMed(kName, context, std::move(page))
{
}

void BenLunBiSaiMed::onSelected()
{
    frame().reset();
    m_number = 0;
    m_shown = 0;
    m_later = false;
    // Page 0 names no matchday; the reply's nowPage tells which one came. Until then m_number is 0
    // and m_later false, so neither arrow sends anything.
    ask(0);
    control(*frame().btn_Left, [this] {
        if (m_number > 1)
            ask(--m_number);
    });
    control(*frame().btn_Right, [this] {
        if (m_later)
            ask(++m_number);
    });
}

void BenLunBiSaiMed::onLeft()
{
    frame().setMatches(Value::array());
}

void BenLunBiSaiMed::ask(int page)
{
    requestMatchday(m_context.gateway, page, latest([this](const Matchday& reply) { onMatchday(reply); }));
}

void BenLunBiSaiMed::onMatchday(const Matchday& reply)
{
    const int nowPage = shell::readInt(reply.body, "nowPage");
    // A nowPage below 1 is treated like a refusal, and the matches on the page stay as they are.
    if (!reply.shown || nowPage < 1) {
        // The arrow's step is undone: the number names the matchday shown.
        m_number = m_shown;
        return;
    }
    const Value& list = reply.body["list"];
    const Value& infos = reply.body["infos"];
    // The matches name their clubs but the ranks come in infos, so each info's id is copied to the
    // matches where its name is the attacking or defending club. This must be done before
    // setMatches, which draws the rows from these fields.
    for (const Value& info : infos.elements()) {
        const std::string name = shell::readText(info, "name");
        for (const Value& match : list.elements()) {
            if (!match.isObject())
                continue;
            if (name == shell::readText(match, "attackTeamName"))
                match.set("attackRank", info["id"]);
            if (name == shell::readText(match, "defenseTeamName"))
                match.set("defenseRank", info["id"]);
        }
    }
    SaiChengFrame& page = frame();
    if (list.isArray()) {
        page.setMatches(list);
        page.setValue(reply.body);
    }
    // The reply's number is taken over, not the one asked for, so the arrows count on from what is
    // really shown.
    m_number = m_shown = nowPage;
    m_later = shell::readBool(reply.body, "youmeiyou");
    page.btn_Left->setEnable(nowPage > 1);
    page.btn_Right->setEnable(m_later);
}

// Points table.

JiFenBangMed::JiFenBangMed(ui::ModuleContext& context, std::shared_ptr<LianSaiJiFen> page)
    : PageMed(kName, context, std::move(page))
{
}

void JiFenBangMed::onSelected()
{
    frame().setValue(Value::array());
    ask();
    // Refresh asks again without clearing, so the old rows stay until the new ones arrive.
    control(*frame().btn_Refush, [this] { ask(); });
}

void JiFenBangMed::onLeft()
{
    frame().setValue(Value::array());
}

void JiFenBangMed::ask()
{
    requestLeagueTable(m_context.gateway, latest([this](const Value& rows) { frame().setValue(rows); }));
}

// Earlier seasons.

LiJieMed::LiJieMed(ui::ModuleContext& context, std::shared_ptr<LiJieFrame> page)
    : PageMed(kName, context, std::move(page))
{
}

void LiJieMed::onSelected()
{
    frame().reset();
    // With m_latest at 0 the right arrow can't pass its check, and m_season at 0 stops the left
    // one, until the first reply.
    m_season = m_shown = m_latest = 0;
    ask(0);
    control(*frame().btn_Left, [this] {
        if (m_season > 1)
            ask(--m_season);
    });
    control(*frame().btn_Right, [this] {
        if (m_season + 1 <= m_latest)
            ask(++m_season);
    });
}

void LiJieMed::onLeft()
{
    frame().setValue(Value::array());
}

void LiJieMed::ask(int season)
{
    // The season asked for travels with the callback, because onSeason must tell the opening
    // request, 0, from a step to a numbered season.
    requestSeason(
        m_context.gateway, season, latest([this, season](const Season& reply) { onSeason(season, reply); }));
}

void LiJieMed::onSeason(int asked, const Season& reply)
{
    // Season 0 is accepted and leaves both arrows off; a negative one undoes the step like a
    // refusal.
    if (!reply.shown || reply.season < 0) {
        m_season = m_shown;
        return;
    }
    // Only the answer for the latest season says which one that is.
    if (asked == 0)
        m_latest = reply.season;
    m_season = m_shown = reply.season;
    LiJieFrame& page = frame();
    page.txt_ChangCi->setText("第" + std::to_string(m_season) + "届");
    page.btn_Left->setEnable(m_season > 1);
    // If the latest is 7, the opening reply turns this arrow off, and a step back to 6 turns it on
    // again.
    page.btn_Right->setEnable(m_season != 0 && m_season < m_latest);
    page.setValue(reply.rows);
}

// Scorers.

QiuYuanMed::QiuYuanMed(ui::ModuleContext& context, std::shared_ptr<QiuYuanFrame> page)
    : PageMed(kName, context, std::move(page))
{
}

void QiuYuanMed::onSelected()
{
    frame().setValue(Value::array(), Value::array());
    requestScorers(m_context.gateway, latest([this](const Scorers& reply) {
        // The ties are marked in the reply's own lists before drawing, each list by itself.
        markTies(reply.scorers);
        markTies(reply.assisters);
        frame().setValue(reply.scorers, reply.assisters);
    }));
}

// Rewards.

JiangLiMed::JiangLiMed(ui::ModuleContext& context, std::shared_ptr<JiangLiFrame> page)
    : PageMed(kName, context, std::move(page))
{
}

void JiangLiMed::onSelected()
{
    const int id = shell::leagueIdCon::id;
    Value rows = Value::array();
    // League 30002 has level 3 and gets the rows from 3001 to 3024. With no league chosen the id 0
    // gives level 0, and the list stays empty.
    for (const auto* row : seasonRewards(leagueLevel(id))) {
        Value shown = Value::object();
        shown.set("rank", row->pvprankname);
        shown.set("text", seasonRewardText(*row));
        rows.push(shown);
    }
    frame().setRows(rows);
    frame().setValue(id);
}

void JiangLiMed::onLeft()
{
    frame().setRows(Value::array());
}

// The slots.

void providePages(ui::ModuleContext& context)
{
    // Must run before the facade's onInit, which gives a slot without a maker an empty page.
    // Nothing is built here: each maker creates its page and mediator when called, from the
    // context passed to it, and the two share the one page.
    auto& pages = context.pageSlots;
    pages.provide(std::string(kPageSlots[0].slot), [](ui::ModuleContext& owner) {
        auto page = std::make_shared<SaiChengGuiZeFrame>(owner.pictures.bitmapLoader());
        return ui::SlotPage {page, std::make_shared<SaiChengGuiZeMed>(owner, page)};
    });
    pages.provide(std::string(kPageSlots[1].slot), [](ui::ModuleContext& owner) {
        auto page = std::make_shared<LianSaiJiFen>(owner.pictures, owner.pictures.bitmapLoader());
        return ui::SlotPage {page, std::make_shared<JiFenBangMed>(owner, page)};
    });
    pages.provide(std::string(kPageSlots[2].slot), [](ui::ModuleContext& owner) {
        auto page = std::make_shared<SaiChengFrame>(owner.pictures, owner.pictures.bitmapLoader());
        return ui::SlotPage {page, std::make_shared<BenLunBiSaiMed>(owner, page)};
    });
    pages.provide(std::string(kPageSlots[3].slot), [](ui::ModuleContext& owner) {
        auto page = std::make_shared<QiuYuanFrame>(owner.pictures.bitmapLoader());
        return ui::SlotPage {page, std::make_shared<QiuYuanMed>(owner, page)};
    });
    pages.provide(std::string(kPageSlots[4].slot), [](ui::ModuleContext& owner) {
        auto page = std::make_shared<JiangLiFrame>(owner.pictures.bitmapLoader());
        return ui::SlotPage {page, std::make_shared<JiangLiMed>(owner, page)};
    });
    pages.provide(std::string(kPageSlots[5].slot), [](ui::ModuleContext& owner) {
        auto page = std::make_shared<LiJieFrame>(owner.pictures, owner.pictures.bitmapLoader());
        return ui::SlotPage {page, std::make_shared<LiJieMed>(owner, page)};
    });
}

} // namespace league::dls
