// A row of tab buttons over one page area. Selecting a tab detaches the old
// page and attaches the new one, tells both pages (TAB_REMOVED, then
// TAB_SELECTED) and announces both on the bus as "new_Step" for the
// tutorial ("pkg::Page_Close", then "pkg::Page"), then sends TAB_CHANGED.
//
//   auto tabs = std::make_shared<TabNavigator>(1, 40);
//   tabs->addTab(first, 0);
//   tabs->addTab(second, 0);
//   tabs->setSelected(first);   // screens select when they show
#pragma once

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabEvent.h"

#include <memory>
#include <vector>

namespace ui {

class TabNavigator : public platform::display::Sprite {
public:
    explicit TabNavigator(double pageX = 1, double pageY = 23);
    ~TabNavigator() override;

    void addTab(const std::shared_ptr<Tab>& tab, int gap = 2);
    // Lays the rest out edge to edge; the selection and page area stay.
    void removeTab(const std::shared_ptr<Tab>& tab);
    // Runs in full even for the selected tab (screens shown again rely on it).
    void setSelected(const std::shared_ptr<Tab>& tab);
    Tab* selectedTab() const { return m_selected.get(); }

    const std::vector<std::shared_ptr<Tab>>& tabs() const { return _tabList; }
    const std::shared_ptr<platform::display::Sprite>& container() const { return m_container; }

    // Running x of the button layout.
    int position = 0;

private:
    void layout(int gap);
    void onTabClick(platform::display::MouseEvent& event);

    std::shared_ptr<platform::display::Sprite> m_container;
    std::vector<std::shared_ptr<Tab>> _tabList;
    std::shared_ptr<Tab> m_selected;
};

} // namespace ui
