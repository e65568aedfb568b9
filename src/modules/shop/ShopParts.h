// The pieces of the shop screen, which only show and report (the mediator
// owns the flow): the tab bar of the five captions, an offer's cell with
// its buy button, the bottom bar, and the quantity dialog that keeps the
// quantity between 1 and 99 and shows the total.
#pragma once

#include "data/ShopItemTypeVO.h"
#include "modules/shop/ShopOffer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class PictureKit;
}

namespace shop {

// One caption of the tab bar: its tab, shown by name.
class TabElementTextField : public platform::display::TextField {
public:
    static constexpr double kWidth = 133;
    explicit TabElementTextField(data::ShopItemTypeVO tab);
    void setFontColor(uint32_t colour);
    const data::ShopItemTypeVO item;
};

// The captions 133 px apart over the highlight "ShopTabImg" of the chosen
// one (green; the others white). A click on another tab's caption chooses
// it and raises ShopTabEvent; a click on the chosen one does nothing.
class TabBar : public platform::display::Sprite {
public:
    static constexpr uint32_t kSelected = 0x4D8056;
    static constexpr uint32_t kOther = 0xFFFFFF;

    explicit TabBar(const std::vector<data::ShopItemTypeVO>& tabs);
    // Chooses TAB without an event.
    void changeSelectTabFontColor(int tab);
    int tabNum = 1;
    std::vector<std::shared_ptr<TabElementTextField>> captions;
    std::shared_ptr<platform::display::Bitmap> highlight;

private:
    void onCaption(int tab);
    std::vector<platform::ListenerToken> m_ears;
};

// One offer of the 2 x 2 list: its picture and status picture, the name,
// the description with the use level (green when the club has it, red
// when not), the currency picture and price, and "购买", which raises
// BuyShopItemEvent with the offer on the cell.
class ShopItemView : public ui::IListElement {
public:
    static constexpr double kWidth = 430;
    static constexpr double kHeight = 170;

    ShopItemView(ui::FixedList& list, ui::PictureKit& pictures);
    // DATA is the offer's index in the mediator's list; the cell draws
    // offer(DATA) (setOffer), or nothing.
    void setValue(const platform::Value& data) override;
    void setOffer(const ShopItemViewVO& offer);
    void clear();
    const std::optional<ShopItemViewVO>& offer() const { return m_offer; }

    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<ui::MxBitmap> status;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_desc;
    std::shared_ptr<platform::display::Bitmap> currency;
    std::shared_ptr<platform::display::TextField> txt_price;
    std::shared_ptr<ui::Button> btn_buy;
    // Gives the offer an index of the list stands for.
    std::function<const ShopItemViewVO*(int index)> offerAt;

private:
    void onBuy();
    ui::PictureKit& m_pictures;
    std::optional<ShopItemViewVO> m_offer;
    platform::ListenerToken m_buyEar;
};

// The bottom bar: back, "充值" and "仓库".
class ShopDownBar : public platform::display::Sprite {
public:
    ShopDownBar();
    std::shared_ptr<ui::Button> btn_fanhui;
    std::shared_ptr<ui::Button> btn_zhongZhi;
    std::shared_ptr<ui::Button> btn_cangku;
};

// The quantity dialog: the item's picture and name, the quantity field
// (digits only, at most three), minus and plus, the message with the total
// in red, "确定" and "取消".
class shopAlert : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.shop::shopAlert";
    static constexpr int kMost = 99;
    static constexpr double kX = 290;
    static constexpr double kY = 226;

    explicit shopAlert(ui::PictureKit& pictures);
    void setValue(const ShopItemViewVO& offer);
    void clearFill();
    int quantity() const;
    // The quantity as typed, made 1 to 99, and the total again.
    void onTyped();
    void onPlus();
    void onMinus();

    std::int64_t currQian = 0;
    int unitPrice = 0;
    std::string closingPhrase;

    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_num;
    std::shared_ptr<ui::Button> btn_jian;
    std::shared_ptr<ui::Button> btn_jia;
    std::shared_ptr<platform::display::TextField> txt_msg;
    std::shared_ptr<ui::Button> btn_ok;
    std::shared_ptr<ui::Button> btn_clear;

private:
    void total();
    ui::PictureKit& m_pictures;
    std::vector<platform::ListenerToken> m_ears;
};

} // namespace shop
