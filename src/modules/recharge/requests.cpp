/*
 * Sends the recharge requests and turns each raw reply into a plain value for the caller's
 * callback. Replies go through Reply::from, then fields are read one by one with fallbacks, so a
 * malformed field becomes a default instead of an error. Buying and claiming go through a
 * SpendGuard and return its bool at once, while the outcome arrives later in the callback; the
 * other requests go straight to the gateway. Nothing is kept here between calls: each callback is
 * moved into the lambda that handles its reply.
 */
#include "modules/recharge/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

#include <cmath>
#include <cstdio>

namespace recharge {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

namespace {

constexpr uint32_t kBuy = 2006;
constexpr uint32_t kFirstCharge = 2009;
// Upper bound on the entries kept from one offer reply, however long its list is.
constexpr size_t kMostOffers = 64;

// A number or the text of one; anything else, and NaN or infinity, is 0.
double numberOf(const Value& value)
{
    // The type test comes before the conversion, so a boolean, array or object is never handed to
    // toNumber.
    if (!value.isNumber() && !value.isString())
        return 0;
    const double parsed = value.toNumber();
    return std::isfinite(parsed) ? parsed : 0;
}

} // namespace

// Whole values print without a decimal point: 6.0 gives "6", 0.5 gives "0.5", and 1e15, just past
// the whole-number branch, gives "1e+15".
std::string numberText(double value)
{
    if (!std::isfinite(value))
        return "0";
    // The magnitude bound keeps the cast inside the range of long long; converting a larger double
    // would be undefined behaviour.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    // Fifteen significant digits with sign, point and exponent need under 25 characters, so 32
    // cannot truncate.
    char out[32];
    std::snprintf(out, sizeof out, "%.15g", value);
    return out;
}

// Amounts go through numberOf, so a price sent as the text "6" reads the same as the number 6.
Offer Offer::from(const Value& entry)
{
    Offer offer;
    offer.id = shell::readInt(entry, "id");
    offer.rmb = numberOf(entry["rmb"]);
    offer.desc = shell::readText(entry, "desc");
    offer.jinbi = numberOf(entry["jinbi"]);
    offer.ewai = numberOf(entry["ewai"]);
    return offer;
}

// The description follows the number with no separator, so 6 and "abc" give "6abc".
std::string Offer::priceText() const
{
    return numberText(rmb) + desc;
}

std::string Offer::goldText() const
{
    return numberText(jinbi);
}

// The views point at string literals, so they stay valid for the whole run. Unknown yields an
// empty view, which a caller can test for.
std::string_view refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Signature:
        return "签名验证失败";
    case Refusal::Timestamp:
        return "时间戳过期";
    case Refusal::BadParameter:
        return "有参数为空或格式不正确";
    case Refusal::Balance:
        return "余额不足";
    case Refusal::Closed:
        return "兑换已经关闭";
    case Refusal::Locked:
        return "用户被锁定，不能兑换";
    case Refusal::Unknown:
        break;
    }
    return "";
}

// Reply: { result, body: { list: [ {id, rmb, desc, jinbi, ewai} ] } }
void requestOffers(shell::Gateway& gateway, std::function<void(OfferList)> onReply)
{
    // The result code is not consulted; the presence of an array decides. hasList lets the caller
    // tell an empty list from a reply that had none.
    gateway.call(
        DastroObject(shell::AMFCollection::ChongZhiList), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            OfferList out;
            out.entries = Value::array();
            const Value& list = reply.body["list"];
            if (list.isArray()) {
                out.hasList = true;
                for (const Value& entry : list.elements()) {
                    // Counts accepted entries, so skipped non-objects do not use up the limit.
                    if (out.entries.length() == kMostOffers)
                        break;
                    if (entry.isObject())
                        out.entries.push(entry);
                }
            }
            // Calling an empty std::function throws, hence this test in each handler.
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1 exchanged, 2 refused ({errcode, errinfo}), a channel's
// number ({payid, serverid, ...}) }
bool requestBuy(shell::SpendGuard& spend, shell::SpendGuard::Control control, const Offer& offer,
    const std::string& spid, std::function<void(BuyReply)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    body.set("id", offer.id);
    body.set("ip", "127.0.0.1");
    body.set("spid", spid);
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        BuyReply out;
        switch (reply.result) {
        case 1:
            out.result = BuyResult::Exchanged;
            break;
        case 2: {
            out.result = BuyResult::Refused;
            const int code = shell::readInt(reply.body, "errcode");
            // The range is checked before the cast so an unlisted code never becomes a Refusal.
            // With errcode 9, refusal keeps its initial value and errinfo is still passed on.
            if (code >= 1 && code <= 6)
                out.refusal = static_cast<Refusal>(code);
            out.errinfo = shell::readText(reply.body, "errinfo");
            break;
        }
        // These results double as the channel number, which is why the value itself is stored.
        // Results 3 and 6 are not among them and fall to default, leaving the reply as
        // constructed.
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            out.result = BuyResult::HandedOff;
            out.channel = reply.result;
            // A non-object body is replaced by an empty object, so whoever handles the channel can
            // look up fields without checking the type.
            out.body = reply.body.isObject() ? reply.body : Value::object();
            break;
        default:
            break;
        }
        if (onReply)
            onReply(std::move(out));
    };
    return spend.call(control, DastroObject(kBuy, body), std::move(handle), nullptr, std::move(onBusy));
}

// Reply: { result: 1 credited }
void requestOrder(shell::Gateway& gateway, const std::string& payid, std::function<void(bool)> onReply)
{
    // The payid travels under the key "orderid".
    Value body = Value::object();
    body.set("orderid", payid);
    gateway.call(DastroObject(shell::AMFCollection::chongzhichaxun, body),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(Reply::from(raw).result == 1);
        });
}

// Reply: { result: 1, body: {state, huodongid, zihuodongid} }
void requestFirstCharge(shell::Gateway& gateway, std::function<void(std::optional<FirstCharge>)> onReply)
{
    gateway.call(DastroObject(kFirstCharge), [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        // Stays empty unless the result is 1, so a failed query differs from a state of 0.
        std::optional<FirstCharge> out;
        if (reply.result == 1)
            out = FirstCharge {shell::readInt(reply.body, "state"), shell::readInt(reply.body, "huodongid"),
                shell::readText(reply.body, "zihuodongid")};
        if (onReply)
            onReply(std::move(out));
    });
}

// Reply: { result: 1, body: {exp, expmax, viplv, rewardStatus: [[flag, id], ...], activityId} }
void requestVipState(shell::Gateway& gateway, std::function<void(std::optional<VipState>)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::VipId), [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        std::optional<VipState> out;
        if (reply.result == 1) {
            VipState state;
            state.exp = numberOf(reply.body["exp"]);
            state.expmax = numberOf(reply.body["expmax"]);
            state.viplv = shell::readInt(reply.body, "viplv");
            state.activityId = shell::readInt(reply.body, "activityId");
            const Value& pairs = reply.body["rewardStatus"];
            if (pairs.isArray())
                for (const Value& pair : pairs.elements()) {
                    // Keeps at most nine rewards and ignores the rest.
                    if (state.rewards.size() == 9)
                        break;
                    // A malformed pair still adds an entry, unclaimable and with an empty id, so
                    // later rewards keep their positions. For example, [[1,"a"],5,[0,"b"]] gives
                    // (true,"a"), (false,""), (false,"b").
                    const bool claimable = pair.isArray() && numberOf(pair[0]) == 1;
                    const std::string id = pair.isArray() && (pair[1].isString() || pair[1].isNumber())
                        ? pair[1].toString()
                        : std::string();
                    state.rewards.emplace_back(claimable, id);
                }
            out = std::move(state);
        }
        if (onReply)
            onReply(std::move(out));
    });
}

// Reply: { result: 1 claimed }
bool requestClaim(shell::SpendGuard& spend, shell::SpendGuard::Control control, const std::string& jiangliid,
    int huodongid, std::function<void(bool)> onReply)
{
    Value body = Value::object();
    body.set("jiangliid", jiangliid);
    body.set("huodongid", huodongid);
    // The returned bool comes from the guard's call, not from the server; whether the reward was
    // claimed is known only in onReply.
    return spend.call(control, DastroObject(shell::AMFCollection::HuoDongLingquID, body),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(Reply::from(raw).result == 1);
        });
}

} // namespace recharge
