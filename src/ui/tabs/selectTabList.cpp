/*
 * Lays out tab buttons and swaps the chosen page into a single holder. Buttons and pages sit in
 * parallel vectors, so one index names a tab in both. A click dispatches TAB_CLICK to the page and
 * then shows it; selectIndex instead arms the page with its id, shows it, and leaves the dispatch
 * to onPageArrival. Both end in show, which checks no range and relies on its callers for that.
 */
#include "ui/tabs/selectTabList.h"

#include <string>

namespace ui {

using platform::display::DisplayObject;
using platform::display::MouseEvent;

selectTabList::selectTabList()
    : Sprite("selectTabList")
    , m_holder(std::make_shared<Sprite>())
{
    addChild(m_holder);
}

selectTabList::~selectTabList()
{
    // Pages may outlive the list: none may keep a listener on it.
    for (const auto& button : m_buttons)
        button->removeEventListener(MouseEvent::CLICK, this, &selectTabList::onButtonClick);
    for (const auto& page : m_pages)
        page->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &selectTabList::onPageArrival);
}

void selectTabList::push(std::string_view label, std::shared_ptr<DisplayObject> page, double gap, int id)
{
    add(label, std::move(page), gap, id, true);
}

void selectTabList::pushHeng(std::string_view label, std::shared_ptr<DisplayObject> page, double gap)
{
    add(label, std::move(page), gap, 0, false);
}

void selectTabList::add(
    std::string_view label, std::shared_ptr<DisplayObject> page, double gap, int id, bool vertical)
{
    // A list filled by pushHeng alone leaves m_ids empty, which is how selectIndex comes to arm a
    // row tab with an undefined value.
    if (vertical)
        m_ids.push_back(id);
    auto button = std::make_shared<TabBtn>(label, "", vertical ? id : 0);
    m_buttons.push_back(button);
    m_pages.push_back(page);
    // Each add places all the buttons again, so the latest gap governs the whole strip: with gap 4
    // the third button of a column lies at 2 * (kHeight + 4).
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        auto& each = *m_buttons[i];
        if (vertical)
            each.setY((TabBtn::kHeight + gap) * double(i));
        else
            each.setX((TabBtn::kWidth + gap) * double(i));
        each.setName(std::to_string(i));
        addChild(m_buttons[i]);
        each.addEventListener(MouseEvent::CLICK, this, &selectTabList::onButtonClick);
    }
    if (vertical)
        page->setX(TabBtn::kWidth + 30);
    else
        page->setY(TabBtn::kHeight + 30);
}

void selectTabList::show(int index)
{
    for (const auto& button : m_buttons)
        button->btnUp();
    m_buttons[size_t(index)]->btnDwon();
    // Emptying the holder first keeps it to one page at a time.
    m_holder->removeChildren();
    m_holder->addChild(m_pages[size_t(index)]);
}

void selectTabList::selectIndex(int index)
{
    if (index < 0 || size_t(index) >= m_buttons.size())
        return;
    const auto& page = m_pages[size_t(index)];
    // A row tab records no id: its page hears none.
    m_armed[page.get()]
        = size_t(index) < m_ids.size() ? platform::Value(m_ids[size_t(index)]) : platform::Value();
    // Must come before show: attaching the page to a displayed holder may raise ADDED_TO_STAGE at
    // once, and onPageArrival needs both this listener and the m_armed entry by then.
    page->addEventListener(platform::Event::ADDED_TO_STAGE, this, &selectTabList::onPageArrival);
    show(index);
}

void selectTabList::onPageArrival(platform::Event& event)
{
    auto* page = dynamic_cast<DisplayObject*>(event.currentTarget());
    if (!page || event.target() != page)
        return;
    page->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &selectTabList::onPageArrival);
    auto armed = m_armed.find(page);
    if (armed == m_armed.end())
        return;
    TabBtnEvent click(TabBtnEvent::TAB_CLICK, armed->second);
    // Erased before the dispatch, so a handler that calls selectIndex again can arm the page anew
    // without losing that entry here.
    m_armed.erase(armed);
    page->dispatchEvent(click);
}

void selectTabList::onButtonClick(MouseEvent& event)
{
    auto* button = dynamic_cast<TabBtn*>(event.currentTarget());
    if (!button)
        return;
    int index = -1;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].get() == button)
            index = int(i);
    }
    if (index < 0)
        return;
    // The page hears its tab first, while it may still be detached.
    auto page = m_pages[size_t(index)];
    TabBtnEvent click(TabBtnEvent::TAB_CLICK, button->id);
    page->dispatchEvent(click);
    // The handler may have cleared or refilled the list, so the index is used only if it still
    // names the same page.
    if (size_t(index) < m_pages.size() && m_pages[size_t(index)] == page)
        show(index);
}

void selectTabList::clearFill()
{
    for (const auto& button : m_buttons) {
        button->removeEventListener(MouseEvent::CLICK, this, &selectTabList::onButtonClick);
        removeChild(button.get());
    }
    for (const auto& page : m_pages)
        page->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &selectTabList::onPageArrival);
    m_holder->removeChildren();
    m_buttons.clear();
    m_pages.clear();
    m_ids.clear();
    // The keys are bare page addresses, which mean nothing once m_pages has let go of the pages.
    m_armed.clear();
}

} // namespace ui
