// A squad page as the player sees it: tabs over a scrolled list of players
// with its bar, and a page bar under it, against a golden picture
// (TV_UPDATE_GOLDENS=1 rewrites it).
#include "ui/tabs/TabNavigator.h"

#include "ui/components/DastroComponent.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/lists/testing/WidgetFixture.h"
#include "ui/paging/FlipPageBar.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

using platform::Value;

// A row whose three text fields are made once in the constructor and refilled by each setValue
// call, which also repaints the striped background.
class PlayerRow : public IListElement {
public:
    explicit PlayerRow(FixedList&)
        : IListElement("PlayerRow")
    {
        m_name = DastroComponent::addTextField(
            this, {.x = 16, .y = 9, .width = 200, .size = 18, .color = 0xFFFFFF});
        m_position = DastroComponent::addTextField(
            this, {.x = 260, .y = 9, .width = 80, .size = 18, .color = 0x00CC99});
        m_power = DastroComponent::addTextField(
            this, {.x = 420, .y = 9, .width = 120, .size = 18, .color = 0xFFD75A});
    }
    void setValue(const Value& data) override
    {
        // The index picks the stripe and the number shown: index 0 gets 0x334855 and reads "1. ",
        // index 1 gets the darker 0x2A3B47 and reads "2. ".
        const int index = data["index"].toInt32();
        // A row can be given new data, so the old rectangle is removed before the next one is
        // drawn.
        graphics().clear();
        graphics().beginFill(index % 2 ? 0x2A3B47 : 0x334855);
        graphics().drawRect(0, 0, 640, 38);
        graphics().endFill();
        m_name->setText(std::to_string(index + 1) + ". " + data["name"].toString());
        m_position->setText(data["position"].toString());
        m_power->setText("战斗力 " + data["power"].toString());
    }

private:
    std::shared_ptr<platform::display::TextField> m_name;
    std::shared_ptr<platform::display::TextField> m_position;
    std::shared_ptr<platform::display::TextField> m_power;
};

// A page with no content of its own. The test fills the selected one from outside, and the other
// two tabs get bare ones because they are not opened.
class SquadPage : public TabContainer {
public:
    SquadPage()
        : TabContainer("ui.squad::SquadListCon")
    {
    }
};

struct Screenshot : testing::WidgetFixture { };

TEST_F(Screenshot, ScrolledListWithTabsAndAPageBar)
{
    auto& scene = *this;
    scene.kit.stage().setBackgroundColor(0x14202A);
    const char* names[]
        = {"王大力", "李明轩", "张卫东", "陈思远", "刘海洋", "赵子龙", "孙志强", "周文博", "吴天宇", "郑凯",
            "冯晓峰", "何俊杰", "高远航", "林一鸣", "罗振宇", "梁栋", "宋嘉豪", "唐浩然", "许飞", "韩冬"};
    const char* positions[] = {"前锋", "中场", "后卫", "门将"};
    Value players = Value::array();
    // Fixed values keep the picture the same from run to run. Positions repeat every four players,
    // and power falls by 23 each time, from 980 to 543.
    for (int i = 0; i < 20; ++i) {
        Value player = Value::object();
        player.set("index", Value(i));
        player.set("name", Value(names[i]));
        player.set("position", Value(positions[i % 4]));
        player.set("power", Value(980 - i * 23));
        players.push(player);
    }

    // The page area sits 44 below the navigator's top, which leaves 8 pixels under the 36 high
    // buttons. With the navigator at (60, 40), the page's corner is at (60, 84) in the main frame.
    auto navigator = std::make_shared<TabNavigator>(0, 44);
    navigator->setX(60);
    navigator->setY(40);
    scene.app->mainFrame()->addChild(navigator);
    auto page = std::make_shared<SquadPage>();
    auto squad = std::make_shared<Tab>("球员列表", page, 132, 36, "tab", 0x009900, 0xFFFFFF);
    navigator->addTab(squad, 0);
    navigator->addTab(
        std::make_shared<Tab>("转会市场", std::make_shared<SquadPage>(), 132, 36, "tab", 0x009900, 0xFFFFFF),
        0);
    navigator->addTab(
        std::make_shared<Tab>("训练", std::make_shared<SquadPage>(), 132, 36, "tab", 0x009900, 0xFFFFFF), 0);
    // Adding tabs selects none of them, so without this call no page would be attached and the
    // list below would not appear.
    navigator->setSelected(squad);

    auto scroll = std::make_shared<ScrollSpriteContainer>(640, 415, 650, 0, 415);
    page->addChild(scroll);
    auto list = FixedList::create<PlayerRow>(1, 20, 0, 40);
    list->setDataProvider(players);
    scroll->addContainer(list);
    // Six clicks bring the content to y -114, which works out at 19 pixels a click.
    for (int i = 0; i < 6; ++i)
        scene.kit.click(scroll->scrollSpriteBar->downArrow().get());

    auto bar = FlipPageBar::create();
    bar->setX(270);
    bar->setY(520);
    // The bar goes on the main frame and not on the page, so it does not depend on which tab is
    // selected.
    scene.app->mainFrame()->addChild(bar);
    bar->setTotalCount(5);
    bar->setCurrentCount(2);

    // Checked before the picture so that a wrong scroll position fails with a number. ASSERT also
    // ends the test here, before a golden picture could be compared or rewritten from a wrong
    // state.
    ASSERT_EQ(scroll->contentHolder()->y(), -114);
    scene.kit.stepFrames(1);
    scene.kit.expectMatchesGolden("testdata/scrolled_list_tabs_page_bar.png");
}

} // namespace
} // namespace ui
