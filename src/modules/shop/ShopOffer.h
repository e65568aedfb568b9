// One shop offer as the screen shows it (`ShopItemViewVO`): the item's row,
// name, picture, text and use level, and the currency and unit price
// chosen from the row's prices and the offer's own currency. Also the
// paging of a tab's list, four offers a page.
//
//   auto offer = ShopItemViewVO::fromReply(element);  // none for an item the table lacks
//   offer->goldType;                                  // 0 money, 1 gold, 2 prestige
#pragma once

#include "data/Shopitem.h"
#include "platform/core/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace data {
struct Items;
}

namespace shop {

enum class Currency { Money = 0, Gold = 1, Prestige = 2 };

// One element of the list reply copied field by field; its name is then
// the item table's name of `itemId` (kept as sent when the table lacks it).
data::Shopitem offerFromReply(const platform::Value& element);

struct ShopItemViewVO {
    const data::Items* itemData = nullptr;
    int id = 0; // the item id
    std::string name;
    std::string img; // under "items/"
    std::string description;
    int goldNum = 0; // the unit price in the chosen currency
    int useLevel = 0;
    int tab = 0; // the offer's `type`, sent back as `itemtype`
    int goldType = 0; // 0 money, 1 gold, 2 prestige
    std::string statuImg; // under "shopicon/"

    // Fills the fields from OFFER and its item row; false, and nothing
    // changed, when the item table has no row for it.
    bool update(const data::Shopitem& offer);
    // The offer of a list reply's element; none when its item is not in the table.
    static std::optional<ShopItemViewVO> fromReply(const platform::Value& element);
};

inline constexpr int kPageItemCount = 4;

// The page count of N offers: 0 for none.
int pageCount(int n);
// The page a new list opens on: the one holding the first offer of item
// GO_TO_ID (0: none sought), else the last page (page 1 when empty); page 1
// when nothing is sought.
int openingPage(const std::vector<ShopItemViewVO>& list, int goToId);

} // namespace shop
