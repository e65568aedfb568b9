/*
 * Lays out the warehouse page and the tabs above it. The three tabs share a single StorageFrame,
 * so a change of tab brings no other content by itself: the entries in the page's list have to be
 * replaced. The page only displays; its cards, page text and notice are set from outside through
 * fix, setValue, showNews and showclear, and its buttons get no listener here.
 */
#include "modules/items/StorageFrame.h"

#include "modules/items/names.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"

#include <algorithm>

namespace items {

using namespace platform::display;

StorageFrame::StorageFrame(ui::PictureKit& pictures, const platform::Clock& clock)
    : TabContainer(kQualifiedName)
{
    setName(std::string(names::storagePage));
    ui::addPicture(*this, "downBarBG", kBarX, kBarY);
    // Two by two makes the four cards of a page. A card is 447 by 159, so the steps leave 8 px
    // between columns and 13 px between rows, and the second row ends at 335, above the bar at
    // 386.
    fix = std::make_shared<ui::FixedList>(2, 2, kColumnStep, kRowStep);
    // The cards keep references to the picture kit and the clock, so both must outlive the page.
    fix->build([&pictures, &clock](ui::FixedList& owner) {
        return std::make_shared<StorageElements>(owner, pictures, clock);
    });
    fix->setX(kCardsX);
    fix->setY(kCardsY);
    addChild(fix);
    txt_page = ui::addLabel(*this, "1/1", kPageTextX, kButtonY + 12, 20, 0xFFFFFF, names::page);
    btn_prev = ui::DastroComponent::createButton(
        this, {.x = kPrevX, .y = kButtonY, .width = 72, .height = 46, .skin = "prev", .label = ""});
    btn_prev->setName(std::string(names::prev));
    btn_next = ui::DastroComponent::createButton(
        this, {.x = kNextX, .y = kButtonY, .width = 72, .height = 46, .skin = "next", .label = ""});
    btn_next->setName(std::string(names::next));
    btn_back = ui::DastroComponent::createButton(
        this, {.x = kBarX + 12, .y = kBarY + 2, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::back));
    btn_shop = ui::DastroComponent::createButton(this,
        {.x = kShopX,
            .y = kButtonY,
            .width = 140,
            .height = 46,
            .skin = "zhenrongUse",
            .label = "商 城",
            .size = 20});
    btn_shop->setName(std::string(names::shop));
    // The notice is made ready but not added to the page; having a parent is what marks it as
    // shown.
    m_news = std::make_shared<Bitmap>();
    m_news->setName(std::string(names::notice));
    m_news->setBitmapData(ui::Toolkit::picture(names::notice));
    m_news->setX(kNoticeX);
    m_news->setY(kNoticeY);
}

// Writes the numbers as given, 2 and 5 as "2/5", with no check of their range.
void StorageFrame::setValue(int current, int total)
{
    txt_page->setText(std::to_string(current) + "/" + std::to_string(total));
}

void StorageFrame::showNews()
{
    if (!m_news->parent())
        addChild(m_news);
}

void StorageFrame::showclear()
{
    // The picture is removed only if it is on the page, so repeated calls do nothing; m_news keeps
    // it for the next showNews.
    if (m_news->parent())
        removeChild(m_news.get());
}

std::vector<StorageElements*> StorageFrame::cards() const
{
    std::vector<StorageElements*> out;
    // The smaller count keeps the index within listElementArr, and the cast holds because build
    // makes only StorageElements.
    const int count = std::min(fix->length(), int(fix->listElementArr.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<StorageElements*>(fix->listElementArr[size_t(i)].get()));
    return out;
}

CangKuFrame::CangKuFrame(ui::PictureKit& pictures, const platform::Clock& clock)
{
    setName(std::string(names::storageScreen));
    ui::addPicture(*this, "tab_Line", kTabLineX, kTabsY + kTabHeight);
    // The page's place is given relative to the navigator: -20 and 40, added to its own 20 and
    // 128, put the page at 0 and 168, 4 px below the tabs' lower edge at 164.
    navigator = std::make_shared<ui::TabNavigator>(StorageFrame::kX - kTabsX, StorageFrame::kY - kTabsY);
    navigator->setX(kTabsX);
    navigator->setY(kTabsY);
    addChild(navigator);
    page = std::make_shared<StorageFrame>(pictures, clock);
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        m_tabs[i] = std::make_shared<ui::Tab>(
            std::string(kTabTitles[i]), page, kTabWidth, kTabHeight, "tab1", 0x009900, 0xFFFFFF);
        navigator->addTab(m_tabs[i], 0);
    }
}

// The reverse of tab(): the first tab gives 1 and the third 3. The 0 for no selection must not be
// passed to tab(), whose index would then fall outside the array.
int CangKuFrame::selectedKind() const
{
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (navigator->selectedTab() == m_tabs[i].get())
            return int(i) + 1;
    return 0;
}

} // namespace items
