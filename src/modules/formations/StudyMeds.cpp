/*
 * Drives the two study pages, with their common steps in the template StudyPageMed. Selecting a
 * page's tab runs addEvents, which empties the page through beginVisit and requests the list; the
 * reply goes to showList, which stores the first row in m_vo and draws it with the page's own
 * show(). Row clicks replace m_vo, and a successful study goes through restudied, which refills
 * the list and draws the raised row. An empty m_vo means there is nothing to study. Leaving the
 * tab cancels the visit's pending replies.
 */
#include "modules/formations/StudyMeds.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/SpendGuard.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/lists/ListEvent.h"
#include "ui/paging/FlipPageEvent.h"
#include "ui/tabs/TabEvent.h"

namespace formations {

using platform::display::MouseEvent;
using shell::Step;

namespace {

// Rows go out through toValue, and tacticsStudyElement::setValue reads them back with
// StudyRow::from.
platform::Value valuesOf(const std::vector<StudyRow>& rows)
{
    platform::Value out = platform::Value::array();
    for (const StudyRow& row : rows)
        out.push(row.toValue());
    return out;
}

// A list sized to ROWS, filled, its first row selected (before the caller wires its clicks).
std::shared_ptr<ui::FixedList> listOf(const std::vector<StudyRow>& rows)
{
    auto list = ui::FixedList::create<tacticsStudyElement>(
        1, double(rows.size()), 0, tacticsStudyElement::kRowStep);
    list->setDataProvider(valuesOf(rows));
    if (!rows.empty())
        list->setSelected(0);
    return list;
}

// Points into the list element's own row, so the caller has to copy it before the list is refilled
// or replaced. Null for other events or elements.
const StudyRow* rowOf(const platform::Event& event)
{
    auto* click = dynamic_cast<const ui::ListEvent*>(&event);
    auto* row = click ? dynamic_cast<tacticsStudyElement*>(click->listElement) : nullptr;
    return row ? &row->_obj : nullptr;
}

// The list is null while the page has none on show.
void hideRows(const std::shared_ptr<ui::FixedList>& list)
{
    if (list)
        list->clear();
}

void goShop(ui::ModuleContext& context)
{
    context.navigator.go({Step::closerFacade("tacticsStudyFacade"), Step::startFacade("shopFacade")});
}

void goBack(ui::ModuleContext& context)
{
    context.navigator.go({Step::closerFacade("tacticsStudyFacade"), Step::startFacade("tacticsFacade")});
}

// The refreshed row of the same tactic (KEY / PER is its type or formation), if the list has it.
const StudyRow* sameStudy(const std::vector<StudyRow>& rows, int32_t key, int32_t per)
{
    // Integer division drops the level: with PER 100, keys 305 and 306 both give 3, so a tactic
    // raised from 305 to 306 is still found by its old key.
    for (const StudyRow& row : rows)
        if (row.tacticsCurrentId / per == key / per)
            return &row;
    return nullptr;
}

} // namespace

template <class Page>
StudyPageMed<Page>::StudyPageMed(
    std::string_view name, ui::ModuleContext& context, std::shared_ptr<Page> page)
    : shell::MediatorOf<Page>(std::string(name), std::move(page))
    , m_context(context)
{
}

// Listens to the tab events alone; page controls and requests wait for the tab to be selected, so
// an unopened page asks the server for nothing.
template <class Page> void StudyPageMed<Page>::onRegister()
{
    m_tabEars.push_back(this->frame().addEventListener(
        ui::TabEvent::TAB_SELECTED, [this](platform::Event&) { addEvents(); }));
    m_tabEars.push_back(this->frame().addEventListener(
        ui::TabEvent::TAB_REMOVED, [this](platform::Event&) { removeEvents(); }));
}

// The tab listeners capture this mediator, so they have to go when it is removed.
template <class Page> void StudyPageMed<Page>::onRemove()
{
    m_visit.cancelAll();
    m_tabEars.clear();
    m_rowEar = {};
}

// The common start of both addEvents. It has to run before their request, since cancelling the
// visit afterwards would drop the new reply too.
template <class Page> void StudyPageMed<Page>::beginVisit(std::string_view caption)
{
    m_visit.cancelAll();
    Page& page = this->frame();
    this->listen(*page.btn_fanhui, MouseEvent::CLICK, &StudyPageMed::onBack);
    page.showList(nullptr);
    page.btn_zhenxingqianghua->setEnable(false);
    m_vo.reset();
    m_context.calls.titleBar().changStatus(caption);
}

// Pending replies and row clicks are cut off before the rows are cleared, so neither can fill the
// page behind a closed tab.
template <class Page> void StudyPageMed<Page>::removeEvents()
{
    m_visit.cancelAll();
    m_rowEar = {};
    hideRows(this->frame().fix);
}

template <class Page> void StudyPageMed<Page>::showList(const StudyList& list)
{
    Page& page = this->frame();
    // This listener belongs to the list about to be replaced; watchRows adds one to the new list.
    m_rowEar = {};
    page.showList(listOf(list.rows));
    if (list.rows.empty()) {
        // Nothing to show or study.
        m_vo.reset();
        page.btn_zhenxingqianghua->setEnable(false);
        return;
    }
    // The same row that listOf has selected. It is stored before show(), which reads m_vo without
    // a check.
    m_vo = CurrentStacticsVO::of(list.rows.front());
    show();
    watchRows();
}

// An offer of the shop takes precedence and asks first; the confirm button leads there. Without an
// offer, an empty message shows nothing.
template <class Page> void StudyPageMed<Page>::refused(std::string_view message, bool offersShop)
{
    if (offersShop)
        ui::AlertManager::showCancelAndConfimAlert(message, "提示",
            this->callbacks().wrap([this] { goShop(m_context); }), {}, std::string("前往商城"),
            std::string("取消"));
    else if (!message.empty())
        ui::PromptText::show(message);
}

// Refills the existing list after a success. SELECTED is the key from before the study, and PER is
// the key step between studies: 100 for tactics, 1000 for counters. If ROWS lacks that study, the
// list is still refilled but the page keeps what it shows.
template <class Page>
void StudyPageMed<Page>::restudied(const std::vector<StudyRow>& rows, int32_t selected, int32_t per)
{
    Page& page = this->frame();
    // Row clicks are off during the refill, so an event raised by it can't replace m_vo.
    m_rowEar = {};
    page.fix->setDataProvider(valuesOf(rows));
    if (const StudyRow* fresh = sameStudy(rows, selected, per); fresh && m_vo) {
        m_vo = CurrentStacticsVO::of(*fresh);
        show();
    }
    watchRows();
}

template <class Page> void StudyPageMed<Page>::watchRows()
{
    m_rowEar = this->frame().fix->addEventListener(
        ui::ListEvent::LISTCLICK, [this](platform::Event& event) { onRow(event); });
}

// The row already carries what the page needs, so no request is sent. Copying it also ends a paged
// preview, as shown and current level are the same again.
template <class Page> void StudyPageMed<Page>::onRow(platform::Event& event)
{
    const StudyRow* row = rowOf(event);
    if (!row)
        return;
    m_vo = CurrentStacticsVO::of(*row);
    show();
}

template <class Page> void StudyPageMed<Page>::onBack(MouseEvent&)
{
    goBack(m_context);
}

// The template's bodies are in this source file, so other files can link only to the page types
// instantiated here. A new page type needs a line of its own.
template class StudyPageMed<TacticsStudyFrame>;
template class StudyPageMed<KeZhiFrame>;

TacticsStudyMed::TacticsStudyMed(ui::ModuleContext& context, std::shared_ptr<TacticsStudyFrame> frame)
    : StudyPageMed(kName, context, std::move(frame))
{
}

void TacticsStudyMed::addEvents()
{
    beginVisit("战术研究");
    TacticsStudyFrame& page = frame();
    listen(*page.btn_add, MouseEvent::CLICK, &TacticsStudyMed::onAdd);
    listen(*page.btn_cut, MouseEvent::CLICK, &TacticsStudyMed::onCut);
    listen(*page.stateSp, MouseEvent::CLICK, &TacticsStudyMed::onState);
    listen(*page.flipPageBar, ui::FlipPageEvent::FLIP_PAGE_EVENT, &TacticsStudyMed::onPage);
    listen(*page.btn_zhenxingqianghua, MouseEvent::CLICK, &TacticsStudyMed::onStudy);
    // The manual controls start off, with a count of 0, until the player turns the toggle on.
    page.btn_add->setEnable(false);
    page.btn_cut->setEnable(false);
    page.txt_num->setVisible(false);
    m_stateBoo = false;
    m_num = 0;
    page.Bmpstate(false);
    requestTacticsList(m_context.gateway, callbacks().wrap(m_visit.wrap([this](StudyList list) {
        if (list.ok)
            showList(list);
    })));
}

// The shared part cancels the visit first; then the manual choice is dropped, so it doesn't carry
// over to the next visit.
void TacticsStudyMed::removeEvents()
{
    StudyPageMed::removeEvents();
    m_stateBoo = false;
    m_num = 0;
    frame().Bmpstate(false);
}

// The order matters: setValue stores the level's base chance and writes it bare, then the chosen
// count is added. Base 30 with 2 manuals ends as 40%.
void TacticsStudyMed::show()
{
    frame().setValue(*m_vo);
    frame().setchenggonglv(m_num);
}

void TacticsStudyMed::onPage(platform::Event& event)
{
    // The key is built from type and page, so type 3 on page 12 shows row 312. currentID stays as
    // it was, and that is the key onStudy sends.
    auto* page = dynamic_cast<shell::BaseEvent*>(&event);
    if (!page || !m_vo)
        return;
    // A preview: the study still names the current level.
    m_vo->tacticsCurrentId = std::to_string(m_vo->tacticsType * 100 + page->data().toInt32());
    frame().setValue(*m_vo);
}

// Updates count and chance together; the callers set the buttons, whose limits differ.
void TacticsStudyMed::showCount()
{
    TacticsStudyFrame& page = frame();
    page.txt_num->setText(std::to_string(m_num));
    page.setchenggonglv(m_num);
}

// Turning the toggle on starts at one manual, so the minus button stays off; turning it off goes
// back to 0, and a study then uses none.
void TacticsStudyMed::onState(MouseEvent&)
{
    TacticsStudyFrame& page = frame();
    m_stateBoo = !m_stateBoo;
    m_num = m_stateBoo ? 1 : 0;
    page.btn_cut->setEnable(false);
    page.btn_add->setEnable(m_stateBoo);
    page.txt_num->setVisible(m_stateBoo);
    showCount();
    page.Bmpstate(m_stateBoo);
}

void TacticsStudyMed::onAdd(MouseEvent&)
{
    // The plus button goes off on reaching kMaxManuals, so this branch answers a click that still
    // arrives at the limit.
    if (m_num >= kMaxManuals) {
        ui::PromptText::show("每次强化最多可以使用10个战术手册");
        m_num = kMaxManuals;
    } else {
        ++m_num;
    }
    showCount();
    frame().btn_add->setEnable(m_num < kMaxManuals);
    frame().btn_cut->setEnable(true);
}

void TacticsStudyMed::onCut(MouseEvent&)
{
    // Stops at 1, because going without manuals is the toggle's job. From 2 it drops to 1 and the
    // minus button goes off.
    m_num = std::max(1, m_num - 1);
    showCount();
    frame().btn_cut->setEnable(m_num > 1);
    frame().btn_add->setEnable(true);
}

void TacticsStudyMed::onStudy(MouseEvent&)
{
    if (!m_vo)
        return;
    // Captured with the request: the player may choose another row before the answer comes, and
    // the reply has to be matched to the tactic that was studied.
    const int32_t selected = m_vo->currentID;
    requestStudy(m_context.spend, frame().btn_zhenxingqianghua.get(), selected, m_num,
        callbacks().wrap(m_visit.wrap([this, selected](StudyAttempt attempt) {
            // Done before the result is looked at, so the title bar refreshes after a failed
            // attempt as well.
            m_context.calls.titleBar().update();
            if (attempt.result != StudyResult::Studied) {
                refused(studyMessage(attempt.result), studyOffersShop(attempt.result));
                return;
            }
            ui::AlertManager::showGifAlert("qianghuachenggong");
            // The studied tactic's row as the server now has it, not a guess one level up.
            restudied(attempt.rows, selected, 100);
        })));
}

KeZhiMed::KeZhiMed(ui::ModuleContext& context, std::shared_ptr<KeZhiFrame> frame)
    : StudyPageMed(kName, context, std::move(frame))
{
}

// Unlike the tactics page, a failed list request is reported to the player here; the emptied page
// stays as it is.
void KeZhiMed::addEvents()
{
    beginVisit("阵型克制");
    listen(*frame().btn_zhenxingqianghua, MouseEvent::CLICK, &KeZhiMed::onStudy);
    requestCounterList(m_context.gateway, callbacks().wrap(m_visit.wrap([this](StudyList list) {
        if (list.ok)
            showList(list);
        else
            ui::PromptText::show(kCounterListFailed);
    })));
}

void KeZhiMed::show()
{
    frame().setValue(*m_vo);
}

void KeZhiMed::onStudy(MouseEvent&)
{
    if (!m_vo)
        return;
    const int32_t selected = m_vo->currentID;
    // Kept from the moment of the click, because m_vo may hold another row by the time the answer
    // picks its success message.
    const bool learning = m_vo->xuexi;
    requestCounterStudy(m_context.spend, frame().btn_zhenxingqianghua.get(), selected,
        callbacks().wrap(m_visit.wrap([this, selected, learning](CounterAttempt attempt) {
            m_context.calls.titleBar().update();
            // Of the failures, only a lack of funds offers the way to the shop; the others show
            // their message, if they have one.
            if (attempt.result != CounterResult::Raised) {
                refused(counterMessage(attempt.result), attempt.result == CounterResult::NoFunds);
                return;
            }
            if (learning)
                ui::PromptText::show("学习成功");
            else
                ui::AlertManager::showGifAlert("qianghuachenggong");
            // The counter's row as the server now has it: its level and flags.
            restudied(attempt.rows, selected, 1000);
        })));
}

} // namespace formations
