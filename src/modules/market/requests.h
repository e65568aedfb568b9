// The market's requests, one function each, every reply read once at the
// edge into the records below. What spends goes through the spend guard,
// one in flight per control: buying a listing (3101, the row's "购买") and
// putting goods up for sale (3104, the form's "确定").
//
//   requestListings(m_context.gateway, {.type = 4, .page = 2, .sort = 0}, callbacks().wrap(...));
//   requestBuyListing(m_context.spend, row.btn_goumai.get(), 4, listing, callbacks().wrap(...));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <functional>
#include <string>
#include <vector>

namespace market {

// One listing of the buy hall (an element of `transactionInfos`).
struct Listing {
    platform::Value id; // as the server sent it, sent back with a purchase
    std::string sellerUuid;
    std::string sellerName;
    int itemBaseId = 0;
    std::string itemName;
    std::string itemNumber;
    std::string itemPrice; // gold, shown as sent

    static Listing from(const platform::Value& element);
};

// One stack of the club's storage that can be put up for sale (an element of `currentItemList`).
struct StorageEntry {
    std::string itemUUid;
    std::string itemName;
    std::string itemDesc;
    std::string itemImg; // under "items/" of the resource path
    std::string itemNumber;

    static StorageEntry from(const platform::Value& element);
};

// One of the club's own listings (an element of `sellItemList`).
struct OwnListing {
    platform::Value id; // sent back when withdrawing
    platform::Value itemType; // likewise
    int itemBaseId = 0;
    std::string itemName;
    std::string itemNumber;
    std::string itemPrice;

    static OwnListing from(const platform::Value& element);
};

// 3100: one page of a category's listings.
struct PageQuery {
    int type = 4; // the category: 4 materials, 5 star cards, 9 others
    int page = 1; // from 1
    int sort = 0; // 0 the server's order, 1 by price
};
enum class PageResult {
    Listed = 1,
    Refused, // another result: the box "请求失败"
};
struct ListingPage {
    PageResult result = PageResult::Refused;
    std::vector<platform::Value> listings; // the object elements, in the server's order
    int currentPage = 0;
    int totalPage = 0;
};
void requestListings(
    shell::Gateway& gateway, const PageQuery& query, std::function<void(ListingPage)> onReply);

// 3101: buys a whole listing of the category TYPE.
enum class BuyResult {
    Bought = 1, // "购买成功"
    BadRequest, // body 1: "传递的参数错误"
    Missing, // body 2: "购买的物品不存在"
    NoGold, // body 3: "金币不足"
    Expired, // body 4: "当前物品寄售时间已到,不能再购买"
    SoldOut, // body 5: "物品已经被卖出"
    Quiet, // another code: nothing shows
};
bool requestBuyListing(shell::SpendGuard& spend, shell::SpendGuard::Control control, int type,
    const Listing& listing, std::function<void(BuyResult)> onReply);

// 3102: a page of the club's storage and a page of its own listings.
struct SellHall {
    bool read = false; // result 1; anything else leaves both lists
    std::vector<platform::Value> storage; // the object elements of `currentItemList`
    int storagePage = 0;
    int storagePages = 0;
    std::vector<platform::Value> listings; // the object elements of `sellItemList`
    int listingPage = 0;
    int listingPages = 0;
    std::string currentSellNum;
    std::string totalSellNum;
};
void requestSellHall(
    shell::Gateway& gateway, int storagePage, int listingPage, std::function<void(SellHall)> onReply);

// 3104: puts QUANTITY of a storage stack up for sale at PRICE gold (both
// the digits the sale check gave).
enum class SaleResult {
    Listed = 1, // "出售成功"
    Empty, // body 1: "价格或数量为空，出售失败"
    TooFew, // body 2: "物品数量不足"
    AtLimit, // body 3: "出售物品数量达到上限"
    Missing, // body 4: "出售物品不存在"
    AlreadyListed, // body 5: "物品已经上架,出售失败"
    NotTradable, // body 6: "该物品不能交易"
    Other, // another code: "价格和数量设置不正确 "
};
bool requestSell(shell::SpendGuard& spend, shell::SpendGuard::Control control, const std::string& itemUUid,
    const std::string& price, const std::string& quantity, std::function<void(SaleResult)> onReply);

// 3103: withdraws one of the club's own listings.
enum class WithdrawResult {
    Withdrawn = 1, // "下架成功"
    BadRequest, // body 1: "传递的参数错误"
    Sold, // body 2: "取消失败，该物品已卖出"
    SoldMeanwhile, // body 5: "物品已经卖出,下架失败"
    NotReturned, // body 6: "物品返回给玩家失败,联系管理恢复"
    Quiet, // another code: nothing shows
};
void requestWithdraw(
    shell::Gateway& gateway, const OwnListing& listing, std::function<void(WithdrawResult)> onReply);

// The floating message of each refusal; empty where nothing shows.
std::string_view messageOf(BuyResult result);
std::string_view messageOf(SaleResult result);
std::string_view messageOf(WithdrawResult result);

} // namespace market
