// The shop's events: the tab bar's choice of a tab (ShopTabEvent, not
// bubbling, its data and `tabNum` the tab) and a cell's buy button
// (BuyShopItemEvent, bubbling from the cell through the list to the frame,
// carrying the cell's offer).
#pragma once

#include "modules/shop/ShopOffer.h"
#include "shell/framework/BaseEvent.h"

#include <string_view>

namespace shop {

class ShopTabEvent : public shell::BaseEvent {
public:
    static constexpr std::string_view SHOP_TAB_CHANGE = "shop_tab_change";

    explicit ShopTabEvent(int tab)
        : BaseEvent(SHOP_TAB_CHANGE, tab, platform::Bubbles::No)
        , tabNum(tab)
    {
    }
    int tabNum;
};

class BuyShopItemEvent : public shell::BaseEvent {
public:
    static constexpr std::string_view BUY_SHOP_ITEM_EVENT = "buy_shop_item_event";

    explicit BuyShopItemEvent(ShopItemViewVO offer)
        : BaseEvent(BUY_SHOP_ITEM_EVENT, nullptr, platform::Bubbles::Yes)
        , item(std::move(offer))
    {
    }
    ShopItemViewVO item;
};

} // namespace shop
