/*
 * Builds the request bodies for the shop and the sponsors and turns each raw reply into a small
 * typed result before the caller's callback sees it. Bodies go out either straight through the
 * gateway or, with a control, through the spend guard. The readers in the unnamed namespace keep
 * an absent field apart from false or zero, and the requests that answer with sponsor states share
 * one reply reader. No state is kept between calls: the callback is moved into the reply handler,
 * which may also hold an empty one.
 */
#include "modules/shop/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

#include <algorithm>
#include <cmath>

namespace shop {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

namespace {

// Booleans and numbers count; any other type, text included, gives none rather than false.
std::optional<bool> flag(const Value& object, std::string_view key)
{
    const Value field = object[key];
    if (field.isBoolean() || field.isNumber())
        return field.toBoolean();
    return std::nullopt;
}

// Text is converted as well as plain numbers; a field of another type is none.
std::optional<double> number(const Value& object, std::string_view key)
{
    const Value field = object[key];
    if (!field.isNumber() && !field.isString())
        return std::nullopt;
    const double n = field.toNumber();
    // NaN and infinity stop here. whole() relies on that: std::clamp lets NaN through, and casting
    // NaN to int is undefined.
    return std::isfinite(n) ? std::optional<double>(n) : std::nullopt;
}

std::optional<int> whole(const Value& object, std::string_view key)
{
    const std::optional<double> n = number(object, key);
    // The clamp must come before the cast, as casting a double beyond int's range is undefined.
    // 5.0e9 becomes 2000000000, within a 32-bit int, and 9.7 becomes 9 because the cast cuts
    // toward zero.
    return n ? std::optional<int>(int(std::clamp(*n, -2.0e9, 2.0e9))) : std::nullopt;
}

// Replies differ in which fields they carry, so all but sponsorId stay none when absent. A caller
// can then update just what the reply names.
SponsorState stateOf(const Value& element)
{
    SponsorState state;
    state.sponsorId = shell::readInt(element, "sponsorId");
    state.getReward = flag(element, "getReward");
    state.open = flag(element, "open");
    state.lastRewardTime = number(element, "lastRewardTime");
    state.lastNumber = whole(element, "lastNumber");
    state.totalNumber = whole(element, "totalNumber");
    state.canQianYue = flag(element, "canQianYue");
    return state;
}

// The reply of a sponsor request: on result 1 an array body gives one state
// per object element, an object body one state.
SponsorReply sponsorReplyOf(const Value& raw)
{
    const Reply reply = Reply::from(raw);
    SponsorReply out;
    // Result 1 without a body counts as a refusal too. Only result 2 with code 5 is told apart;
    // everything else keeps the initial Refused and an empty list.
    if (reply.result != 1 || reply.body.isNullish()) {
        if (reply.result == 2 && reply.code() == 5)
            out.result = SponsorResult::NoEnergy;
        return out;
    }
    // Done is set before the body's shape is looked at, so an empty array still gives Done with no
    // sponsors.
    out.result = SponsorResult::Done;
    if (reply.body.isArray()) {
        for (const Value& element : reply.body.elements())
            if (element.isObject())
                out.sponsors.push_back(stateOf(element));
    } else if (reply.body.isObject()) {
        out.sponsors.push_back(stateOf(reply.body));
    }
    return out;
}

// The request key ends in a capital D, sponsorID, while stateOf reads sponsorId from replies; the
// two spellings are not interchangeable.
Value sponsorBody(int sponsor)
{
    Value body = Value::object();
    body.set("sponsorID", sponsor);
    return body;
}

} // namespace

// Reply: { result: int (1 listed), body: [ {id, itemId, name, buyType, type, image, acticity, activityTime,
//          activitySole, peopleMaxBuyNumber, shopItemCurrentNumber} ] }
void requestShopList(shell::Gateway& gateway, int tab, std::function<void(ShopList)> onReply)
{
    Value body = Value::object();
    body.set("typeid", tab);
    gateway.call(DastroObject(shell::AMFCollection::BuyEither, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            ShopList out;
            // An empty array is still Listed, with no offers, so a tab without goods differs from
            // a failed request, which stays Unchanged.
            if (reply.result == 1 && reply.body.isArray()) {
                out.result = ListResult::Listed;
                for (const Value& offer : reply.body.elements())
                    if (offer.isObject())
                        out.offers.push_back(offer);
            }
            // Calling an empty std::function throws, hence the check here and in the other
            // handlers.
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 bought, 2 refused), body: the item id on 1, the refusal code on 2 }
bool requestBuy(shell::SpendGuard& spend, shell::SpendGuard::Control control, const Order& order,
    std::function<void(Purchase)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    body.set("itemid", order.itemid);
    body.set("itemtype", order.itemtype);
    body.set("buytype", order.buytype);
    body.set("itemnumber", order.itemnumber);
    // The order's fields are already in the body and the handler captures only the callback, so
    // the caller's Order need not outlive this call.
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        Purchase out;
        // This test comes before the result is read: result 1 with no body is NoData, not Bought.
        if (reply.body.isNullish()) {
            out.result = BuyResult::NoData;
        } else if (reply.result == 1) {
            out.result = BuyResult::Bought;
            // On result 1 the body is the item id, read through the same code() that gives the
            // refusal code on 2.
            out.itemId = reply.code();
        } else if (reply.result == 2) {
            switch (reply.code()) {
            case 1:
                out.result = BuyResult::NoMoney;
                break;
            case 2:
                out.result = BuyResult::NoGold;
                break;
            case 4:
                out.result = BuyResult::AtLimit;
                break;
            case 5:
                out.result = BuyResult::SoldOut;
                break;
            case 8:
                out.result = BuyResult::DailyLimit;
                break;
            case 9:
                out.result = BuyResult::NoPrestige;
                break;
            case 10:
                out.result = BuyResult::TooFew;
                break;
            // An unlisted code, such as 3, leaves the initial Quiet, as does a result other than 1
            // or 2.
            default:
                break;
            }
        }
        if (onReply)
            onReply(out);
    };
    return spend.call(control, DastroObject(shell::AMFCollection::BuyItem, body), std::move(handle), nullptr,
        std::move(onBusy));
}

// Reply: { result: int (1 listed), body: [ {sponsorId, getReward, open, lastRewardTime, lastNumber,
//          totalNumber, canQianYue} ] }
void requestSponsorList(shell::Gateway& gateway, std::function<void(SponsorReply)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::RequestSponsorList),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(sponsorReplyOf(raw));
        });
}

// Reply: { result: int (1 signed, 2 refused), body: {sponsorId, getReward, lastNumber, open} on 1, the
//          refusal code on 2 (5: not energy enough) }
bool requestSignSponsor(shell::SpendGuard& spend, shell::SpendGuard::Control control, int sponsor,
    std::function<void(SponsorReply)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    return spend.call(
        control, DastroObject(shell::AMFCollection::SigeSponsor, sponsorBody(sponsor)),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(sponsorReplyOf(raw));
        },
        nullptr, std::move(onBusy));
}

// Reply: { result: int (1 collected), body: {sponsorId, getReward, lastNumber} }
void requestCollectFee(shell::Gateway& gateway, int sponsor, std::function<void(SponsorReply)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::GetSponsorshipFee, sponsorBody(sponsor)),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(sponsorReplyOf(raw));
        });
}

// Reply: { result: int (1), body: [ {sponsorId, getReward, lastNumber} ], empty when nothing was ready }
void requestCollectAll(shell::Gateway& gateway, std::function<void(SponsorReply)> onReply)
{
    // When nothing was ready the empty array arrives as Done with no sponsors, which the caller
    // must tell from Refused.
    gateway.call(DastroObject(shell::AMFCollection::GetAllSponsorshipFee),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(sponsorReplyOf(raw));
        });
}

// Reply: { result: int (1), body: the price in gold (a number) }
void requestForcePrice(shell::Gateway& gateway, std::function<void(std::optional<double>)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::QiangzhengID), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            std::optional<double> price;
            // The price may come as a number or as text. Zero is a valid price and differs from
            // none, which stands for another result, another body type or a value that is not
            // finite.
            if (reply.result == 1 && (reply.body.isNumber() || reply.body.isString())) {
                const double n = reply.body.toNumber();
                if (std::isfinite(n))
                    price = n;
            }
            if (onReply)
                onReply(price);
        });
}

// Reply: { result: int (1), body: [ {sponsorId} ], empty when nothing could be collected }
bool requestForceCollect(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    std::function<void(SponsorReply)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    // The elements name just the sponsor, so the optional fields of each state stay none and new
    // counts have to come from another request.
    return spend.call(
        control, DastroObject(shell::AMFCollection::QiangzhengJieguoID),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(sponsorReplyOf(raw));
        },
        nullptr, std::move(onBusy));
}

} // namespace shop
