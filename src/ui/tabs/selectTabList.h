// A column (push) or a row (pushHeng) of picture tab buttons, each with a
// page. The chosen page hears TabBtnEvent "tabClick" with its tab's id: on
// a click before it is attached, after selectIndex once it reaches the
// displayed tree. Several tabs may share one page.
//
//   tabs->clearFill();
//   for (const auto& activity : sorted) tabs->push(activity.name, page, 4, activity.id);
//   tabs->selectIndex(0);
#pragma once

#include "platform/core/Value.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/tabs/TabBtn.h"
#include "ui/tabs/TabEvent.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {

class selectTabList : public platform::display::Sprite {
public:
    selectTabList();
    ~selectTabList() override;

    void push(std::string_view label, std::shared_ptr<platform::display::DisplayObject> page, double gap,
        int id = 0);
    void pushHeng(std::string_view label, std::shared_ptr<platform::display::DisplayObject> page, double gap);
    void selectIndex(int index);
    void clearFill();

    const std::vector<std::shared_ptr<TabBtn>>& buttons() const { return m_buttons; }
    const std::shared_ptr<platform::display::Sprite>& pageHolder() const { return m_holder; }

private:
    void add(std::string_view label, std::shared_ptr<platform::display::DisplayObject> page, double gap,
        int id, bool vertical);
    void show(int index);
    void onButtonClick(platform::display::MouseEvent& event);
    void onPageArrival(platform::Event& event);

    std::shared_ptr<platform::display::Sprite> m_holder;
    std::vector<std::shared_ptr<TabBtn>> m_buttons;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> m_pages;
    std::vector<int> m_ids;
    // The id each armed page hears on its arrival (undefined for a row tab).
    std::map<const platform::display::DisplayObject*, platform::Value> m_armed;
};

} // namespace ui
