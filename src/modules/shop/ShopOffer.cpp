/*
 * Turns an element of the list reply into the view a shop cell draws, and works out page numbers.
 * `fromReply` copies the element with `offerFromReply`, which prefers the item table's name, then
 * hands the copy to `update`, which adds the row's texts and picks the currency and price. Both
 * look the item up in the shared ClientData, so its table has to be filled before offers are
 * built.
 */
#include "modules/shop/ShopOffer.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"

#include <algorithm>

namespace shop {

using platform::Value;
using shell::readInt;
using shell::readText;

data::Shopitem offerFromReply(const Value& element)
{
    data::Shopitem offer;
    offer.id = readInt(element, "id");
    offer.itemId = readInt(element, "itemId");
    offer.name = readText(element, "name");
    offer.goumai = readInt(element, "buyType");
    offer.type = readInt(element, "type");
    offer.image = readText(element, "image");
    offer.paixu = 0;
    offer.acticity = readInt(element, "acticity");
    offer.activityTime = readInt(element, "activityTime");
    offer.activitySole = readInt(element, "activitySole");
    offer.peopleMaxBuyNumber = readInt(element, "peopleMaxBuyNumber");
    offer.shopItemCurrentNumber = readInt(element, "shopItemCurrentNumber");
    // The name is settled here because update() copies `offer.name` and never looks at the row's
    // name.
    if (const data::Items* row = data::ClientData::shared().getItemByID(std::to_string(offer.itemId)))
        offer.name = std::string(row->name);
    return offer;
}

bool ShopItemViewVO::update(const data::Shopitem& offer)
{
    const data::Items* row = data::ClientData::shared().getItemByID(std::to_string(offer.itemId));
    if (!row)
        return false;
    id = offer.itemId;
    name = offer.name;
    tab = offer.type;
    statuImg = offer.image;
    // The view borrows the table's row and does not own it.
    itemData = row;
    img = std::string(row->icon);
    description = std::string(row->itemDesc);
    useLevel = row->useLevel;
    // Gold when the row has a gold price, money when it has a money price
    // (so both prices sell for money), then the offer's own currency over both.
    goldType = int(Currency::Money);
    goldNum = 0;
    if (row->ingoPrice > 0) {
        goldType = int(Currency::Gold);
        goldNum = row->ingoPrice;
    }
    if (row->gPrice > 0) {
        goldType = int(Currency::Money);
        goldNum = row->gPrice;
    }
    // The offer's currency takes its price from the row even when that is 0: a row with gold 5 and
    // no money price, sold as case 1, costs 0 money.
    switch (offer.goumai) {
    case 1:
        goldType = int(Currency::Money);
        goldNum = row->gPrice;
        break;
    case 2:
        goldType = int(Currency::Gold);
        goldNum = row->ingoPrice;
        break;
    case 3:
        goldType = int(Currency::Prestige);
        goldNum = row->shengwangPrice;
        break;
    default:
        break;
    }
    return true;
}

std::optional<ShopItemViewVO> ShopItemViewVO::fromReply(const Value& element)
{
    const data::Shopitem offer = offerFromReply(element);
    ShopItemViewVO view;
    if (!view.update(offer)) {
        platform::log::debug("shop", "offer of item ", offer.itemId, " is not in the item table; left out");
        return std::nullopt;
    }
    return view;
}

int pageCount(int n)
{
    // Rounds up: 5 offers give (5 + 3) / 4 = 2 pages, 4 offers give 7 / 4 = 1.
    return n <= 0 ? 0 : (n + kPageItemCount - 1) / kPageItemCount;
}

int openingPage(const std::vector<ShopItemViewVO>& list, int goToId)
{
    if (goToId == 0)
        return 1;
    const auto found = std::find_if(
        list.begin(), list.end(), [goToId](const ShopItemViewVO& offer) { return offer.id == goToId; });
    // Pages count from 1: index 3 gives 3 / 4 + 1 = 1, index 4 gives 2.
    if (found != list.end())
        return int(found - list.begin()) / kPageItemCount + 1;
    return std::max(1, pageCount(int(list.size())));
}

} // namespace shop
