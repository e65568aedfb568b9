// One tab of the shop: its number (sent as the tab id) and caption.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace data {

struct ShopItemTypeVO {
    ShopItemTypeVO(int32_t tabId, std::string tabName)
        : id(tabId)
        , name(std::move(tabName))
    {
    }

    int32_t id;
    std::string name;
    friend bool operator==(const ShopItemTypeVO&, const ShopItemTypeVO&) = default;
};

} // namespace data
