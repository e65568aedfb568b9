// The sell hall's pieces, which only show and report (ChuShouMed owns the
// flow): a storage row, an own listing's row, and the hall page with the
// sale form, the terms, both lists with their page bars, the listing count
// and the bottom bar with back and "商城".
#pragma once

#include "modules/market/requests.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/paging/FlipPageBar.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/TitleLevel.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace market {

// A stack of the club's storage: icon, name, description and the count in
// digit pictures. A press anywhere on it raises JiShouEvent "selectGoods"
// with the entry on the owning list.
class StorageItems : public ui::IListElement {
public:
    static constexpr double kWidth = 420;
    static constexpr double kHeight = 96;

    StorageItems(ui::FixedList& list, ui::PictureKit& pictures);
    void setValue(const platform::Value& data) override;
    const std::optional<StorageEntry>& entry() const { return m_entry; }

    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_desc;
    std::shared_ptr<ui::TitleLevel> count;

private:
    void onPress();
    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    platform::Value m_data;
    std::optional<StorageEntry> m_entry;
    platform::ListenerToken m_pressEar;
};

// One of the club's own listings: icon, "name×count", the price and "取消",
// which raises JiShouEvent "clearXiaoShou" with the listing on the owning list.
class ChuShouItems : public ui::IListElement {
public:
    static constexpr double kWidth = 420;
    static constexpr double kHeight = 96;

    ChuShouItems(ui::FixedList& list, ui::PictureKit& pictures);
    void setValue(const platform::Value& data) override;
    const std::optional<OwnListing>& listing() const { return m_listing; }

    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_price;
    std::shared_ptr<ui::Button> btn_quxiao;

private:
    void onWithdraw();
    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    platform::Value m_data;
    std::optional<OwnListing> m_listing;
    platform::ListenerToken m_withdrawEar;
};

class chuShouFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.jishou::chuShouFrame";
    static constexpr std::string_view kTerms = "寄售时间为12个小时，一旦寄售，该物品将无法使用，除非寄售过期"
                                               "或取消寄售。寄售成功会收取1000€，每笔交易成功，"
                                               "系统将扣除卖家10%的交易税。";
    static constexpr int kRows = 2;
    static constexpr double kRowStep = 100;

    explicit chuShouFrame(ui::PictureKit& pictures);

    // The form shows ENTRY's icon and name with empty fields, both buttons on.
    void choose(const StorageEntry& entry);
    // Fields, name and icon emptied, both buttons off.
    void emptyForm();
    void showStorage(const std::vector<platform::Value>& entries, int current, int total);
    void showListings(const std::vector<platform::Value>& listings, int current, int total);
    std::vector<StorageItems*> storageRows() const;
    std::vector<ChuShouItems*> listingRows() const;

    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_jiage;
    std::shared_ptr<platform::display::TextField> txt_shuliang;
    std::shared_ptr<ui::Button> btn_ok;
    std::shared_ptr<ui::Button> btn_clear;
    std::shared_ptr<platform::display::TextField> txt_jieshao;
    std::shared_ptr<ui::FixedList> fixstorage;
    std::shared_ptr<ui::FlipPageBar> flipPageBarstorage;
    std::shared_ptr<ui::FixedList> fixchushou;
    std::shared_ptr<ui::FlipPageBar> flipPageBarchushou;
    std::shared_ptr<platform::display::TextField> txt_chushounum;
    std::shared_ptr<ui::Button> btn_fanhui;
    std::shared_ptr<ui::Button> btn_shop;

private:
    ui::PictureKit& m_pictures;
};

} // namespace market
