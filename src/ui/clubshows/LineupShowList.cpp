/*
 * Builds the row list for a formation page and keeps exactly one row lit, matching the formation
 * shown. Each call of show drops the old list, attaches its listeners, fills the new list and then
 * settles the light on the first row. The listeners use the page through a plain pointer, so the
 * page must outlive them.
 */
#include "ui/clubshows/LineupShowList.h"

#include "ui/clubshows/LineupShowEvent.h"

namespace clubshows {

using platform::Value;

void LineupShowList::dropList(LineupShowFrame& page)
{
    m_ears.clear();
    // This points at a row the list owns, so it is reset before the rows go.
    m_lit = nullptr;
    if (page.fix) {
        page.fix->clear();
        page.fix->listElementArr.clear();
    }
}

void LineupShowList::clear(LineupShowFrame& page)
{
    dropList(page);
    page.fix.reset();
    page.scroll->addContainer(nullptr);
    page.showEmpty();
}

void LineupShowList::show(LineupShowFrame& page, const Value& sent)
{
    const Value formations = sent.isArray() ? sent : Value::array();
    dropList(page);
    m_page = &page;
    page.fix = ui::FixedList::create<LineupShowElements>(1, double(formations.length()), 0, 87);
    // A row of formation 1 lights itself while it is filled.
    m_ears.push_back(page.fix->addEventListener(LineupShowEvent::SET_STATE,
        [this](platform::Event& event) { m_lit = static_cast<LineupShowEvent&>(event).row; }));
    m_ears.push_back(
        page.fix->addEventListener(LineupShowEvent::CLICK_LINEUP, [this](platform::Event& event) {
            auto& pressed = static_cast<LineupShowEvent&>(event);
            // Pressing the row already lit changes nothing, so the page is not drawn again.
            if (!pressed.row || pressed.row == m_lit || !m_page)
                return;
            if (m_lit)
                m_lit->setState(true);
            m_lit = pressed.row;
            m_lit->setState(false);
            m_page->setValue(pressed._obj);
        }));
    // Filling comes after the listeners, or the light event would be missed.
    page.fix->setDataProvider(formations);
    page.scroll->addContainer(page.fix);
    if (formations.length() == 0)
        return page.showEmpty();
    // The row lit is the row shown: the first.
    auto* first = static_cast<LineupShowElements*>(page.fix->listElementArr.front().get());
    // With formations 3 and 1, the second row lit itself while filling; it is unlit here so that
    // only the first stays lit.
    if (m_lit && m_lit != first)
        m_lit->setState(true);
    first->setState(false);
    m_lit = first;
    page.setValue(formations[0]);
}

} // namespace clubshows
