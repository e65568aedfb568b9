/*
 * Covers the two tab widgets, TabNavigator and selectTabList. Both fixtures turn what they hear
 * into lines of text in a single list, so comparing the list checks the content and the order of
 * events together. The navigator tests follow the pages, the navigator and the bus through
 * selecting, switching and selecting again. The list tests look at button positions, at the id
 * sent to each page, and at whether the page was attached at that moment.
 */
#include "ui/tabs/TabNavigator.h"
#include "ui/tabs/selectTabList.h"

#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "ui/lists/testing/WidgetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

using platform::Event;

// A page that counts its onInit calls, so a test can tell a real build from a page merely shown
// again.
class Page : public TabContainer {
public:
    explicit Page(std::string_view qualifiedName)
        : TabContainer(qualifiedName)
    {
    }
    int builds = 0;

protected:
    void onInit() override { ++builds; }
};

// Everything the pages, the navigator and the bus hear, in order.
struct TabsTest : testing::WidgetFixture {
    std::vector<std::string> log;
    std::vector<platform::ListenerToken> tokens;
    std::shared_ptr<TabNavigator> navigator = std::make_shared<TabNavigator>(1, 40);
    std::shared_ptr<Page> pageA = std::make_shared<Page>("ui.storage::StorageFrame");
    std::shared_ptr<Page> pageB = std::make_shared<Page>("ui.match::MatchResultDetailCon");
    std::shared_ptr<Tab> a, b, c;

    TabsTest()
    {
        app->mainFrame()->addChild(navigator);
        a = std::make_shared<Tab>("仓库", pageA, 132, 36, "tab", 0x009900, 0xFFFFFF);
        b = std::make_shared<Tab>("比赛详情", pageB, 132, 36, "tab", 0x009900, 0xFFFFFF);
        c = std::make_shared<Tab>("道具", pageA, 132, 36, "tab", 0x009900, 0xFFFFFF); // shares A's page
        for (auto& tab : {a, b, c})
            navigator->addTab(tab, 0);
        // The loop goes over the two pages and not the three tabs: pageA serves two tabs, and a
        // second set of listeners on it would log each of its events twice.
        for (auto* page : {pageA.get(), pageB.get()}) {
            for (auto type : {TabEvent::TAB_REMOVED, TabEvent::TAB_SELECTED}) {
                tokens.push_back(page->addEventListener<TabEvent>(type, [this, page](TabEvent& e) {
                    // The tab's title is part of the line because the page name alone cannot tell
                    // tab a from tab c.
                    log.push_back(e.type() + " on " + page->className() + " with " + e.tab->title);
                }));
            }
        }
        tokens.push_back(navigator->addEventListener<TabEvent>(TabEvent::TAB_CHANGED,
            [this](TabEvent& e) { log.push_back(e.type() + " with " + e.tab->title); }));
        // Bus messages go into the same log, which fixes their place between the page events.
        tokens.push_back(shell::EventBus::addEvent(shell::ActionCollection::new_Step,
            [this](shell::BaseEvent& e) { log.push_back("bus " + e.data().toString()); }));
    }
};

TEST_F(TabsTest, ButtonsLineUpByWidthAndCloseUpWhenOneIsRemoved)
{
    EXPECT_EQ(a->button->x(), 0);
    EXPECT_EQ(b->button->x(), 132);
    EXPECT_EQ(c->button->x(), 264);
    navigator->removeTab(b);
    // Removal lays the row out without a gap, so c moves from 264 into b's old place.
    EXPECT_EQ(c->button->x(), 132);
    EXPECT_EQ(b->button->parent(), nullptr);
    // b comes back at the end, and its gap of 2 spreads to the whole row: a at 0, c at 134, b at
    // 268.
    navigator->addTab(b, 2);
    EXPECT_EQ(b->button->x(), 268);
}

TEST_F(TabsTest, FirstSelectionShowsThePageAndAnnouncesIt)
{
    navigator->setSelected(a);
    // With no earlier tab there is nothing to leave, so only three of the five steps of a switch
    // appear.
    EXPECT_EQ(log,
        (std::vector<std::string> {"MX:TAB_SELECTED on StorageFrame with 仓库",
            "bus ui.storage::StorageFrame", "MX:TAB_CHANGED with 仓库"}));
    EXPECT_EQ(pageA->parent(), navigator->container().get());
    EXPECT_EQ(pageA->builds, 1);
    EXPECT_TRUE(a->button->selected());
}

TEST_F(TabsTest, SwitchingRunsTheFiveStepsInOrder)
{
    navigator->setSelected(a);
    // Selecting a has logged three lines of its own; dropping them leaves only those of the
    // switch.
    log.clear();
    kit.click(b->button.get());
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "MX:TAB_REMOVED on StorageFrame with 仓库",
            "bus ui.storage::StorageFrame_Close",
            "MX:TAB_SELECTED on MatchResultDetailCon with 比赛详情",
            "bus ui.match::MatchResultDetailCon",
            "MX:TAB_CHANGED with 比赛详情",
        }));
    EXPECT_EQ(pageA->parent(), nullptr);
    EXPECT_FALSE(a->button->selected());
    EXPECT_EQ(navigator->selectedTab(), b.get());
}

TEST_F(TabsTest, ClickingTheSelectedTabIsSilentButReselectingRunsEverything)
{
    navigator->setSelected(b);
    log.clear();
    // onTabClick drops a click on the tab that is already selected, so setSelected is not reached.
    kit.click(b->button.get());
    EXPECT_TRUE(log.empty());
    // The direct call has no such check: the page is detached and attached again, with all five
    // announcements.
    navigator->setSelected(b);
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "MX:TAB_REMOVED on MatchResultDetailCon with 比赛详情",
            "bus ui.match::MatchResultDetailCon_Close",
            "MX:TAB_SELECTED on MatchResultDetailCon with 比赛详情",
            "bus ui.match::MatchResultDetailCon",
            "MX:TAB_CHANGED with 比赛详情",
        }));
    // init was called for both selections, yet the page was built once.
    EXPECT_EQ(pageB->builds, 1);
    EXPECT_EQ(pageB->parent(), navigator->container().get());
}

TEST_F(TabsTest, APageSharedByTwoTabsIsLeftAndShownAgainWithEachTab)
{
    navigator->setSelected(a);
    log.clear();
    // c is a different tab from a even though the page is the same, so the click counts as a
    // change and runs all five steps.
    kit.click(c->button.get());
    // ASSERT ends the test on a short log, before the entries below are read by index.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], "MX:TAB_REMOVED on StorageFrame with 仓库");
    EXPECT_EQ(log[2], "MX:TAB_SELECTED on StorageFrame with 道具");
    EXPECT_EQ(pageA->parent(), navigator->container().get());
}

struct TabListTest : testing::WidgetFixture {
    std::shared_ptr<selectTabList> tabs = std::make_shared<selectTabList>();
    std::vector<std::shared_ptr<platform::display::Sprite>> pages;
    std::vector<std::string> heard;
    std::vector<platform::ListenerToken> tokens;

    TabListTest()
    {
        pictures.add("btnSkin_TABbtn_up", 139, 38, 0xFF33414D);
        pictures.add("btnSkin_TABbtn_down", 139, 38, 0xFF1F6B3A);
        // The ids differ from the indexes 0, 1 and 2, so a mix-up of the two would show in the
        // lines heard.
        const int ids[] = {3, 7, 9};
        for (int i = 0; i < 3; ++i) {
            auto page = std::make_shared<platform::display::Sprite>();
            page->setName("page" + std::to_string(i));
            tokens.push_back(
                page->addEventListener<TabBtnEvent>(TabBtnEvent::TAB_CLICK, [this, page](TabBtnEvent& e) {
                    // The parent is read inside the handler, so the line records whether the page
                    // was attached when the event came, not how things ended up.
                    heard.push_back(
                        page->name() + (page->parent() ? " shown" : " hidden") + " id " + e._obj.toString());
                }));
            tabs->push("活动" + std::to_string(i), page, 4, ids[i]);
            pages.push_back(page);
        }
    }
};

TEST_F(TabListTest, PushStacksButtonsAndPutsPagesBesideThem)
{
    // Buttons are 38 high and were pushed with a gap of 4, so the third stands at 2 * (38 + 4) =
    // 84.
    EXPECT_EQ(tabs->buttons()[2]->y(), 84);
    EXPECT_EQ(tabs->buttons()[2]->name(), "2");
    // The page starts 30 beyond the 139 wide button. In the horizontal row below, it starts 30
    // under the 38 high one, at 68.
    EXPECT_EQ(pages[0]->x(), 169);
    auto row = std::make_shared<selectTabList>();
    auto page = std::make_shared<platform::display::Sprite>();
    // One page can serve both tabs here because only positions are checked. The second button
    // lands at 139 + 2 = 141.
    row->pushHeng("一", page, 2);
    row->pushHeng("二", page, 2);
    EXPECT_EQ(row->buttons()[1]->x(), 141);
    EXPECT_EQ(page->y(), 68);
}

TEST_F(TabListTest, SelectIndexBeforeTheScreenShowsSendsTheIdOnceOnArrival)
{
    // The list has no parent yet, so the choice is held back until it is added to the main frame.
    tabs->selectIndex(0);
    EXPECT_TRUE(heard.empty());
    app->mainFrame()->addChild(tabs);
    EXPECT_EQ(heard, (std::vector<std::string> {"page0 shown id 3"}));
    // Leaving and coming back must not send the id again, so the count stays at one.
    app->mainFrame()->removeChild(tabs.get());
    app->mainFrame()->addChild(tabs);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TabListTest, AClickTellsThePageItsIdBeforeShowingIt)
{
    app->mainFrame()->addChild(tabs);
    tabs->selectIndex(0);
    heard.clear();
    kit.click(tabs->buttons()[1].get());
    // On a click the id arrives while the page is still detached, unlike the delayed first choice
    // in the test above, where the page is already shown.
    EXPECT_EQ(heard, (std::vector<std::string> {"page1 hidden id 7"}));
    EXPECT_EQ(pages[1]->parent(), tabs->pageHolder().get());
    EXPECT_EQ(pages[0]->parent(), nullptr);
    // This time the page is already attached from the first click, hence "shown" in the line.
    kit.click(tabs->buttons()[1].get()); // the chosen tab again repeats it all
    EXPECT_EQ(heard.back(), "page1 shown id 7");
    // Clearing has to detach the page on show as well as drop the buttons.
    tabs->clearFill();
    EXPECT_TRUE(tabs->buttons().empty());
    EXPECT_EQ(pages[1]->parent(), nullptr);
}

} // namespace
} // namespace ui
