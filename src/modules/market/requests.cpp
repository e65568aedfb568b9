/*
 * Sends the market's requests to the server and turns the raw replies into typed results. Each
 * request fills an object body, wraps it with a command id in a DastroObject and hands over a
 * handler that parses the answer through Reply before calling the caller's callback. Browsing,
 * reading the sell hall and withdrawing go straight to the gateway, while buying and selling go
 * through the SpendGuard and return its answer. Rows leave the page requests as raw objects, which
 * the from functions turn into records whose ids later requests send back. The messageOf overloads
 * give the text for an outcome, and nothing here keeps state between calls.
 */
#include "modules/market/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

#include <algorithm>

namespace market {

using platform::Value;
using shell::DastroObject;
using shell::readInt;
using shell::readText;
using shell::Reply;

namespace {

// A page number of a reply: never below 0.
int pageOf(const Value& body, std::string_view key)
{
    // Only the lower end is bounded: -3 becomes 0 and 7 stays 7. The current page is not checked
    // against the total, so callers must not assume it is the smaller.
    return std::max(0, readInt(body, key));
}

// A shown figure: text or a number as it reads, else nothing.
std::string shown(const Value& object, std::string_view key)
{
    // The type test comes first so that a missing field, a list or an object gives empty text
    // instead of some printed form of it. A numeric 0 still counts as a figure and is shown.
    const Value field = object[key];
    return field.isNumber() || field.isString() ? field.toString() : std::string();
}

std::vector<Value> objectsOf(const Value& list)
{
    // A value that is not a list gives an empty vector. Elements that are not objects are dropped
    // without a trace, so positions can shift: of [object, 7, object] the last one moves from
    // index 2 to index 1.
    std::vector<Value> out;
    if (list.isArray())
        for (const Value& element : list.elements())
            if (element.isObject())
                out.push_back(element);
    return out;
}

} // namespace

Listing Listing::from(const Value& element)
{
    Listing out;
    // Kept as the raw Value, not read as a number or text, because requestBuyListing sends it back
    // and the server should get the id in the form it gave.
    out.id = element["id"];
    out.sellerUuid = readText(element, "user_uuid");
    out.sellerName = readText(element, "user_name");
    out.itemBaseId = readInt(element, "item_base_id");
    out.itemName = readText(element, "item_name");
    // Amount and price stay text for display. Code that wants to calculate with them must parse
    // them and allow for an empty string.
    out.itemNumber = shown(element, "item_number");
    out.itemPrice = shown(element, "item_price");
    return out;
}

// Storage rows use keys such as "itemName", while both kinds of listing use "item_name", so the
// readers cannot share their key names.
StorageEntry StorageEntry::from(const Value& element)
{
    StorageEntry out;
    // This is the handle requestSell needs to put the item up for sale.
    out.itemUUid = readText(element, "itemUUid");
    out.itemName = readText(element, "itemName");
    out.itemDesc = readText(element, "itemDesc");
    out.itemImg = readText(element, "itemImg");
    out.itemNumber = shown(element, "itemNumber");
    return out;
}

OwnListing OwnListing::from(const Value& element)
{
    OwnListing out;
    out.id = element["id"];
    // Raw like the id, since requestWithdraw returns both unchanged to point at the listing.
    out.itemType = element["item_type"];
    out.itemBaseId = readInt(element, "item_base_id");
    out.itemName = readText(element, "item_name");
    out.itemNumber = shown(element, "item_number");
    out.itemPrice = shown(element, "item_price");
    return out;
}

// Reply: { result: int (1 listed), body: {transactionInfos: [ {id, user_uuid, user_name, item_base_id,
//          item_name, item_number, item_price} ], currentPage, totalPage} }
void requestListings(
    shell::Gateway& gateway, const PageQuery& query, std::function<void(ListingPage)> onReply)
{
    Value body = Value::object();
    body.set("type", query.type);
    body.set("currentPage", query.page);
    body.set("sort", query.sort);
    // The callback is moved into the handler, which then owns it and can run after this function
    // has returned.
    gateway.call(
        DastroObject(shell::AMFCollection::JiShouID, body), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            ListingPage out;
            // Both tests must pass before any field is read. Otherwise the page goes out with its
            // default result, so a caller can tell a failed request from a Listed page that has no
            // rows.
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = PageResult::Listed;
                out.listings = objectsOf(reply.body["transactionInfos"]);
                out.currentPage = pageOf(reply.body, "currentPage");
                out.totalPage = pageOf(reply.body, "totalPage");
            }
            // Calling an empty std::function throws, so this test lets a caller pass no callback.
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 bought), body: the refusal code otherwise (1 to 5) }
bool requestBuyListing(shell::SpendGuard& spend, shell::SpendGuard::Control control, int type,
    const Listing& listing, std::function<void(BuyResult)> onReply)
{
    Value body = Value::object();
    // The "uuid" sent is the seller's, taken from the listing, not the buyer's.
    body.set("uuid", listing.sellerUuid);
    body.set("type", type);
    body.set("id", listing.id);
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        // Quiet stands unless the reply says otherwise. A refusal code outside 1 to 5, say 9,
        // leaves it in place, and messageOf then returns an empty view.
        BuyResult out = BuyResult::Quiet;
        if (reply.result == 1) {
            out = BuyResult::Bought;
        } else {
            switch (reply.code()) {
            case 1:
                out = BuyResult::BadRequest;
                break;
            case 2:
                out = BuyResult::Missing;
                break;
            case 3:
                out = BuyResult::NoGold;
                break;
            case 4:
                out = BuyResult::Expired;
                break;
            case 5:
                out = BuyResult::SoldOut;
                break;
            default:
                break;
            }
        }
        if (onReply)
            onReply(out);
    };
    // The returned bool is the guard's answer for this control, not the outcome of the purchase,
    // which arrives only through onReply.
    return spend.call(control, DastroObject(shell::AMFCollection::GouMaiID, body), std::move(handle));
}

// Reply: { result: int (1 read), body: {currentItemList: [ {itemUUid, itemName, itemDesc, itemImg,
//          itemNumber} ], currentItemPage, totalItempage, sellItemList: [ {id, item_type, item_base_id,
//          item_name, item_number, item_price} ], sellItemPage, sellTotalPage, currentSellNum,
//          totalSellNum} }
void requestSellHall(
    shell::Gateway& gateway, int storagePage, int listingPage, std::function<void(SellHall)> onReply)
{
    Value body = Value::object();
    // The keys differ in their capitals, here and in the reply's "totalItempage". They are part of
    // the protocol, so do not even them out.
    body.set("currentitempage", storagePage);
    body.set("currentSellPage", listingPage);
    gateway.call(DastroObject(shell::AMFCollection::YongHujsID, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            SellHall out;
            if (reply.result == 1 && reply.body.isObject()) {
                // A reference into reply, valid because reply lives until the handler ends.
                const Value& hall = reply.body;
                // Set only once the reply has been accepted, so an empty hall can be told from one
                // that was not read.
                out.read = true;
                out.storage = objectsOf(hall["currentItemList"]);
                out.storagePage = pageOf(hall, "currentItemPage");
                out.storagePages = pageOf(hall, "totalItempage");
                out.listings = objectsOf(hall["sellItemList"]);
                out.listingPage = pageOf(hall, "sellItemPage");
                out.listingPages = pageOf(hall, "sellTotalPage");
                // Read as text, so a missing count shows as empty and not as a misleading 0.
                out.currentSellNum = shown(hall, "currentSellNum");
                out.totalSellNum = shown(hall, "totalSellNum");
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 listed), body: the refusal code otherwise (1 to 6) }
bool requestSell(shell::SpendGuard& spend, shell::SpendGuard::Control control, const std::string& itemUUid,
    const std::string& price, const std::string& quantity, std::function<void(SaleResult)> onReply)
{
    Value body = Value::object();
    body.set("itemuuid", itemUUid);
    // Price and quantity go out as the text they were given, with no parsing or range check here.
    // A refusal with code 1 comes back as Empty, whose message speaks of an empty price or
    // quantity.
    body.set("sellprice", price);
    body.set("sellnum", quantity);
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        // Unlike Quiet in the other two requests, this fallback has a message, so an unknown
        // refusal code still tells the player something.
        SaleResult out = SaleResult::Other;
        if (reply.result == 1) {
            out = SaleResult::Listed;
        } else {
            switch (reply.code()) {
            case 1:
                out = SaleResult::Empty;
                break;
            case 2:
                out = SaleResult::TooFew;
                break;
            case 3:
                out = SaleResult::AtLimit;
                break;
            case 4:
                out = SaleResult::Missing;
                break;
            case 5:
                out = SaleResult::AlreadyListed;
                break;
            case 6:
                out = SaleResult::NotTradable;
                break;
            default:
                break;
            }
        }
        if (onReply)
            onReply(out);
    };
    return spend.call(control, DastroObject(shell::AMFCollection::MaiChuID, body), std::move(handle));
}

// Reply: { result: int (1 withdrawn), body: the refusal code otherwise (1, 2, 5, 6) }
void requestWithdraw(
    shell::Gateway& gateway, const OwnListing& listing, std::function<void(WithdrawResult)> onReply)
{
    Value body = Value::object();
    body.set("type", listing.itemType);
    body.set("id", listing.id);
    gateway.call(
        DastroObject(shell::AMFCollection::QuXiaoID, body), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            WithdrawResult out = WithdrawResult::Quiet;
            if (reply.result == 1) {
                out = WithdrawResult::Withdrawn;
            } else {
                // Codes have their own meaning per request: 2 is Sold here, Missing when buying
                // and TooFew when selling, so the switches cannot be merged. Codes 3 and 4 have no
                // case and stay Quiet.
                switch (reply.code()) {
                case 1:
                    out = WithdrawResult::BadRequest;
                    break;
                case 2:
                    out = WithdrawResult::Sold;
                    break;
                case 5:
                    out = WithdrawResult::SoldMeanwhile;
                    break;
                case 6:
                    out = WithdrawResult::NotReturned;
                    break;
                default:
                    break;
                }
            }
            if (onReply)
                onReply(out);
        });
}

std::string_view messageOf(BuyResult result)
{
    // With no default label, a compiler that checks enum switches can point out a result added
    // later without a text. The views refer to string literals, so they stay valid for the whole
    // run.
    switch (result) {
    case BuyResult::Bought:
        return "购买成功";
    case BuyResult::BadRequest:
        return "传递的参数错误";
    case BuyResult::Missing:
        return "购买的物品不存在";
    case BuyResult::NoGold:
        return "金币不足";
    case BuyResult::Expired:
        return "当前物品寄售时间已到,不能再购买";
    case BuyResult::SoldOut:
        return "物品已经被卖出";
    case BuyResult::Quiet:
        break;
    }
    return {};
}

std::string_view messageOf(SaleResult result)
{
    switch (result) {
    case SaleResult::Listed:
        return "出售成功";
    case SaleResult::Empty:
        return "价格或数量为空，出售失败";
    case SaleResult::TooFew:
        return "物品数量不足";
    case SaleResult::AtLimit:
        return "出售物品数量达到上限";
    case SaleResult::Missing:
        return "出售物品不存在";
    case SaleResult::AlreadyListed:
        return "物品已经上架,出售失败";
    case SaleResult::NotTradable:
        return "该物品不能交易";
    case SaleResult::Other:
        break;
    }
    // Reached for Other, so this overload never returns an empty view. The text ends with a space,
    // which an exact comparison has to include.
    return "价格和数量设置不正确 ";
}

std::string_view messageOf(WithdrawResult result)
{
    switch (result) {
    case WithdrawResult::Withdrawn:
        return "下架成功";
    case WithdrawResult::BadRequest:
        return "传递的参数错误";
    case WithdrawResult::Sold:
        return "取消失败，该物品已卖出";
    case WithdrawResult::SoldMeanwhile:
        return "物品已经卖出,下架失败";
    case WithdrawResult::NotReturned:
        return "物品返回给玩家失败,联系管理恢复";
    case WithdrawResult::Quiet:
        break;
    }
    // Quiet ends here with an empty view, so callers should test for emptiness before showing the
    // text.
    return {};
}

} // namespace market
