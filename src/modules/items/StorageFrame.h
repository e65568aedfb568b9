// The warehouse: CangKuFrame holds the tab line and the three tabs "我的仓库",
// "消耗用品" and "球队用品", which all show the one page StorageFrame: four
// cards a page (two columns, 455 px and 172 px apart), the page text, the
// page buttons, back, the shop button "商 城", the bottom bar and the notice
// picture shown when the list could not be had.
#pragma once

#include "modules/items/StorageElements.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/tabs/TabNavigator.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class Clock;
}
namespace ui {
class PictureKit;
}

namespace items {

class StorageFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.storage::StorageFrame";
    static constexpr double kColumnStep = 455;
    static constexpr double kRowStep = 172;
    // Where the page stands on the screen: below the title bar, its
    // announcement window and the tab row.
    static constexpr double kX = 0;
    static constexpr double kY = 168;
    // On the page.
    static constexpr double kCardsX = 30;
    static constexpr double kCardsY = 4;
    static constexpr double kBarX = 26;
    static constexpr double kBarY = 386;
    static constexpr double kButtonY = 402;
    static constexpr double kPrevX = 360;
    static constexpr double kNextX = 520;
    static constexpr double kPageTextX = 454;
    static constexpr double kShopX = 770;
    static constexpr double kNoticeX = 300;
    static constexpr double kNoticeY = 112;

    StorageFrame(ui::PictureKit& pictures, const platform::Clock& clock);

    void setValue(int current, int total);
    void showNews();
    void showclear();
    bool newsShown() const { return m_news && m_news->parent(); }
    // The cards on show, in order.
    std::vector<StorageElements*> cards() const;

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<platform::display::TextField> txt_page;
    std::shared_ptr<ui::Button> btn_prev;
    std::shared_ptr<ui::Button> btn_next;
    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::Button> btn_shop;

private:
    std::shared_ptr<platform::display::Bitmap> m_news;
};

class CangKuFrame : public platform::display::Sprite {
public:
    static constexpr std::array<std::string_view, 3> kTabTitles = {"我的仓库", "消耗用品", "球队用品"};
    // The tab row stands below the title bar and its announcement window.
    static constexpr double kTabsX = 20;
    static constexpr double kTabsY = 128;
    static constexpr double kTabWidth = 132;
    static constexpr double kTabHeight = 36;
    static constexpr double kTabLineX = 0;

    CangKuFrame(ui::PictureKit& pictures, const platform::Clock& clock);

    // The tab of fenLeiType KIND (1 to 3).
    const std::shared_ptr<ui::Tab>& tab(int kind) const { return m_tabs[size_t(kind - 1)]; }
    // The fenLeiType of the selected tab; 0 when none is.
    int selectedKind() const;

    std::shared_ptr<ui::TabNavigator> navigator;
    std::shared_ptr<StorageFrame> page;

private:
    std::array<std::shared_ptr<ui::Tab>, 3> m_tabs;
};

} // namespace items
