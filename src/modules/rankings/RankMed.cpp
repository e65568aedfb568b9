#include "modules/rankings/RankMed.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/Navigator.h"
#include "ui/kit/ModuleContext.h"
#include "ui/paging/FlipPageEvent.h"
#include "ui/tabs/TabEvent.h"

namespace rankings {

using platform::display::MouseEvent;
using shell::Step;

RankMed::RankMed(ui::ModuleContext& context, std::shared_ptr<BoardPage> page)
    : MediatorOf(std::string(page->info().mediator), page)
    , m_context(context)
{
    m_tabEars.push_back(
        page->addEventListener(ui::TabEvent::TAB_SELECTED, [this](platform::Event&) { addEvents(); }));
    m_tabEars.push_back(
        page->addEventListener(ui::TabEvent::TAB_REMOVED, [this](platform::Event&) { removeEvents(); }));
}

void RankMed::onRemove()
{
    removeEvents();
}

void RankMed::addEvents()
{
    removeEvents();
    BoardPage& page = frame();
    // Nothing of the last visit stays: the rows, the own line and the bar come with this visit's answer.
    page.reset();
    m_drawn = false;
    m_controls.push_back(page.filp->addEventListener<ui::FlipPageEvent>(ui::FlipPageEvent::FLIP_PAGE_EVENT,
        [this](ui::FlipPageEvent& event) { ask(event.data().toInt32()); }));
    m_controls.push_back(
        page.btn_ShouYe->addEventListener(MouseEvent::CLICK, [this](platform::Event&) { ask(1); }));
    m_controls.push_back(page.btn_WeiYe->addEventListener(MouseEvent::CLICK, [this](platform::Event&) {
        // The count the bar holds; none yet, nothing to ask.
        if (frame().pageCount() > 0)
            ask(frame().pageCount());
    }));
    m_controls.push_back(page.btn_Back->addEventListener(MouseEvent::CLICK, [this](platform::Event&) {
        m_context.navigator.go({Step::dispose("paihangbang"), Step::startFacade("mainInterFaceFacade")});
    }));
    ask(1);
}

void RankMed::removeEvents()
{
    m_controls.clear();
    m_visit.cancelAll();
}

void RankMed::ask(int index)
{
    const uint64_t request = ++m_lastAsked;
    m_askedPage = index;
    requestPage(m_context.gateway, frame().info().board, index,
        callbacks().wrap(m_visit.wrap([this, request](RankPage page) { onPage(page, request); })));
}

void RankMed::onPage(const RankPage& page, uint64_t request)
{
    if (request != m_lastAsked)
        return; // a later page was asked for since: only its answer is drawn
    if (!page.shown) {
        // An arrow already moved the bar: back to the page drawn last.
        if (m_drawn)
            frame().setBar(m_drawnIndex, m_drawnCount);
        else
            frame().setBar(0, 0);
        return;
    }
    frame().setValue(page);
    m_drawn = true;
    m_drawnIndex = page.index;
    m_drawnCount = page.maxindex;
}

} // namespace rankings
