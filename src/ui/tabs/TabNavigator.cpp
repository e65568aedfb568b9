/*
 * Keeps a row of tab buttons and one page area that holds the selected tab's page. A click reaches
 * onTabClick, which finds the tab by its button and hands a change on to setSelected; screens call
 * setSelected directly. Adding a tab does not select it, so the caller has to choose the first
 * page.
 */
#include "ui/tabs/TabNavigator.h"

#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"

#include <algorithm>

namespace ui {

using platform::display::MouseEvent;

TabNavigator::TabNavigator(double pageX, double pageY)
    : Sprite("TabNavigator")
    , m_container(std::make_shared<Sprite>())
{
    m_container->setName("tabPages");
    m_container->setX(pageX);
    m_container->setY(pageY);
    addChild(m_container);
}

TabNavigator::~TabNavigator()
{
    // The buttons belong to shared tabs and can outlive the navigator, so the listeners that point
    // back to it are taken off here.
    for (const auto& tab : _tabList)
        tab->button->removeEventListener(MouseEvent::CLICK, this, &TabNavigator::onTabClick);
}

void TabNavigator::layout(int gap)
{
    // The whole row is placed again from 0, so the gap of the latest call applies to all buttons:
    // three of width 132 with gap 2 stand at 0, 134 and 268.
    position = 0;
    for (const auto& tab : _tabList) {
        tab->button->setX(position);
        tab->button->setY(0);
        position += tab->button->getWidth() + gap;
    }
}

void TabNavigator::addTab(const std::shared_ptr<Tab>& tab, int gap)
{
    _tabList.push_back(tab);
    addChild(tab->button);
    layout(gap);
    tab->button->setButtonMode(true);
    tab->button->addEventListener(MouseEvent::CLICK, this, &TabNavigator::onTabClick);
}

void TabNavigator::removeTab(const std::shared_ptr<Tab>& tab)
{
    auto found = std::find(_tabList.begin(), _tabList.end(), tab);
    if (found == _tabList.end())
        return;
    _tabList.erase(found);
    removeChild(tab->button.get());
    tab->button->removeEventListener(MouseEvent::CLICK, this, &TabNavigator::onTabClick);
    layout(0);
}

void TabNavigator::onTabClick(MouseEvent& event)
{
    for (const auto& tab : _tabList) {
        // currentTarget is the object the listener sits on, so this matches even when the click
        // landed on something inside the button.
        if (tab->button.get() == event.currentTarget()) {
            if (tab != m_selected)
                setSelected(tab);
            return;
        }
    }
}

void TabNavigator::setSelected(const std::shared_ptr<Tab>& tab)
{
    // The copy keeps the old tab alive while its handlers run, even if one of them changes
    // m_selected.
    if (auto old = m_selected) {
        old->button->setSelected(false);
        const auto& page = old->container;
        // The page may have been moved or detached by someone else in the meantime; it is removed
        // only if it is still here.
        if (page->parent() == m_container.get())
            m_container->removeChild(page.get());
        // The page hears this when it has already left the page area, whereas TAB_SELECTED reaches
        // it after it has been attached.
        TabEvent removed(TabEvent::TAB_REMOVED, old.get());
        page->dispatchEvent(removed);
        shell::EventBus::dispatchEvent(
            shell::ActionCollection::new_Step, page->qualifiedClassName() + "_Close");
    }
    if (tab) {
        m_selected = tab;
        tab->button->setSelected(true);
        const auto& page = tab->container;
        // Called on each selection and before the page is attached, so a first build is done by
        // the time the page is shown.
        page->init();
        m_container->addChild(page);
        TabEvent selected(TabEvent::TAB_SELECTED, tab.get());
        page->dispatchEvent(selected);
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_Step, page->qualifiedClassName());
    } else {
        m_selected.reset(); // no tab: nothing stays selected
    }
    // After a call without a tab, listeners receive a null tab here.
    TabEvent changed(TabEvent::TAB_CHANGED, m_selected.get());
    dispatchEvent(changed);
}

} // namespace ui
