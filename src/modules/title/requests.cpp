/*
 * Sends the title bar's two gateway calls and turns each raw reply into a typed result for the
 * caller's callback. The summary reader is lenient: only a body that is no object is refused,
 * while a missing or odd field falls back to a default. Callbacks are moved into the reply
 * handlers, which keep them until the answer comes, and an empty callback is skipped.
 */
#include "modules/title/requests.h"

#include "platform/core/Log.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

#include <cmath>

namespace title {

using platform::Value;
using shell::readInt;
using shell::readText;

namespace {

constexpr const char* kArea = "title";

// A number as the server sends it (a number or numeric text); 0 otherwise,
// never NaN or infinity.
double readNumber(const Value& object, std::string_view key)
{
    const Value& field = object[key];
    // Other types, such as booleans, null and objects, stop here and never reach toNumber.
    if (!field.isNumber() && !field.isString())
        return 0;
    const double value = field.toNumber();
    return std::isfinite(value) ? value : 0;
}

} // namespace

std::optional<TitleSummary> readTitleSummary(const Value& body)
{
    if (!body.isObject())
        return std::nullopt;
    TitleSummary out;
    out.teamName = readText(body, "teamName");
    out.badge = readText(body, "badge");
    out.level = readInt(body, "level");
    // Several fields are read twice from one key, as text to show and as a number to compare:
    // `coin2` of "500" gives coin2 "500" and fund 500.
    out.expText = readText(body, "exp", "0");
    out.expmaxText = readText(body, "expmax", "0");
    out.exp = readNumber(body, "exp");
    out.expmax = readNumber(body, "expmax");
    out.coin = readText(body, "coin", "0");
    out.gold = readNumber(body, "coin");
    out.bindCoin = readText(body, "bindCoin", "0");
    out.coin2 = readText(body, "coin2", "0");
    out.fund = readNumber(body, "coin2");
    out.coin3Text = readText(body, "coin3", "0");
    out.coin3 = readNumber(body, "coin3");
    out.coin3max = readNumber(body, "coin3max");
    out.comprehensivepower = readText(body, "comprehensivepower", "0");
    out.power = readNumber(body, "comprehensivepower");
    out.vip = readInt(body, "vip");
    // Keeps fields that have no member of their own, such as `giftVip`, within the caller's reach.
    out.body = body;
    const Value& info = body["messageInfo"];
    // Without an object here messageInfo stays empty; an empty object still makes an announcement,
    // with empty content and zeros.
    if (info.isObject()) {
        Announcement a;
        a.content = readText(info, "content");
        a.lastTime = readNumber(info, "lastTime");
        // A negative count becomes 0, which means one run without repeats.
        a.boradNum = std::max(0, readInt(info, "boradNum"));
        // Goes through int64_t because converting a negative double straight to an unsigned type
        // is undefined. The mask keeps the low 24 bits: 16768614 stays 0xFFDE66, and -1 becomes
        // 0xFFFFFF. A missing colour reads as 0.
        a.color = uint32_t(int64_t(readNumber(info, "color"))) & 0xFFFFFFu;
        a.spacingTime = readNumber(info, "spacingTime");
        out.messageInfo = a;
    }
    // Anything but an object leaves the member undefined, so its reader has a single case to test
    // for.
    if (body["openPanlResult"].isObject())
        out.openPanlResult = body["openPanlResult"];
    return out;
}

// Reply: { result: int (any), body: { teamName, badge, level, exp, expmax,
//          coin, bindCoin, coin2, coin3, coin3max, comprehensivepower, vip,
//          giftVip, messageInfo?: { content, lastTime, boradNum, color,
//          spacingTime }, openPanlResult?: { causeId, userUUid, eneUUid } } }
void requestTitle(shell::Gateway& gateway, std::function<void(const std::optional<TitleSummary>&)> onReply)
{
    gateway.call(
        shell::DastroObject(shell::AMFCollection::TitleId), [onReply = std::move(onReply)](const Value& raw) {
            const shell::Reply reply = shell::Reply::from(raw);
            const auto summary = readTitleSummary(reply.body);
            if (!summary)
                platform::log::debug(
                    kArea, "a club summary without a body (result ", reply.result, "); nothing drawn");
            // Called with nullopt too, so the caller learns that the request has ended even when
            // there is nothing to draw.
            if (onReply)
                onReply(summary);
        });
}

// Reply: { result: int (1 applied), body: anything }
void requestEnergyTopUp(shell::Gateway& gateway, std::function<void(EnergyTopUpResult)> onReply)
{
    gateway.call(shell::DastroObject(shell::AMFCollection::NLshuaxinID),
        [onReply = std::move(onReply)](const Value& raw) {
            const shell::Reply reply = shell::Reply::from(raw);
            // Only the code counts and the body is ignored, so the new energy figure has to come
            // from another requestTitle.
            if (onReply)
                onReply(reply.result == 1 ? EnergyTopUpResult::Applied : EnergyTopUpResult::Refused);
        });
}

} // namespace title
