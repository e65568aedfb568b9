// The buy hall's pieces, which only show and report (the category
// mediators own the flow): the listing row, the category page (four rows,
// the page bar, the bottom bar with back and "价格排序") and the hall page
// with its column of category buttons.
#pragma once

#include "modules/market/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/paging/FlipPageBar.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/tabs/selectTabList.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace market {

// One listing: the item's icon, "name×count", the seller, the price in gold
// and "购买", which raises JiShouEvent "gouMai" with the listing on the
// owning list. The button is off for the club's own listings.
class jiaoYiItems : public ui::IListElement {
public:
    static constexpr double kWidth = 690;
    static constexpr double kHeight = 76;

    jiaoYiItems(ui::FixedList& list, ui::PictureKit& pictures);
    // DATA is the listing object as the reply gave it.
    void setValue(const platform::Value& data) override;
    const std::optional<Listing>& listing() const { return m_listing; }

    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<platform::display::TextField> txt_goods;
    std::shared_ptr<platform::display::TextField> txt_seller;
    std::shared_ptr<platform::display::TextField> txt_price;
    std::shared_ptr<ui::Button> btn_goumai;

private:
    void onBuy();
    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    platform::Value m_data;
    std::optional<Listing> m_listing;
    platform::ListenerToken m_buyEar;
};

// A category's page: `fix`, four listings in one column; the page bar; the
// bottom bar with the back button and "价格排序".
class CategoryFrame : public ui::TabContainer {
public:
    static constexpr int kRows = 4;
    static constexpr double kRowStep = 80;

    CategoryFrame(std::string_view qualifiedName, ui::PictureKit& pictures);

    // Shows the first four LISTINGS (missing ones leave their rows empty)
    // and the page bar's CURRENT / TOTAL.
    void show(const std::vector<platform::Value>& listings, int current, int total);
    std::vector<jiaoYiItems*> rows() const;

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::FlipPageBar> flipPageBar;
    std::shared_ptr<ui::Button> btn_fanhui;
    std::shared_ptr<ui::Button> btn_paixu;

protected:
    void onInit() override;

private:
    ui::PictureKit& m_pictures;
};

// The buy hall: the backdrop (set 2012) and the column of category buttons
// (7 px apart), each showing its page beside it.
class JiaoYiFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.jishou::JiaoYiFrame";
    struct Category {
        std::string_view label;
        int type;
        std::string_view page; // the page's class
    };
    static constexpr std::array<Category, 3> kCategories = {
        Category {"材料", 4, "com.dastro.jishou.jiaoyi::caiLiaoFrame"},
        Category {"球星卡", 5, "com.dastro.jishou.jiaoyi::QiuXingKaFrame"},
        Category {"其它", 9, "com.dastro.jishou.jiaoyi::QiTaFrame"},
    };

    explicit JiaoYiFrame(ui::PictureKit& pictures);

    // The category on show (its index), or -1.
    int shownCategory() const;

    std::shared_ptr<ui::selectTabList> selectTabList;
    // In the order of kCategories.
    std::array<std::shared_ptr<CategoryFrame>, 3> pages;
};

} // namespace market
