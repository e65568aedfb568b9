/*
 * Carries a purchase from the confirmed offer to the message the player sees. The answer to a buy
 * either completes an exchange, explains a refusal, or hands the payment to a channel by storing
 * the pay id and dispatching a payload on the event bus. The outcome returns as a status event:
 * its code selects how the level text is read, and a paid one leads to a delayed order query.
 * Without an earlier call to hear, a buy can still be sent but its channel outcome goes unnoticed.
 */
#include "modules/recharge/PaymentRoad.h"

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/device/Device.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"

#include <charconv>
#include <cmath>

namespace recharge {

using platform::Value;
using shell::GameConfig;

namespace {

constexpr std::string_view kBuyEvent = "PelagoBuy";
constexpr std::string_view kStatusEvent = "AneDis";
constexpr std::string_view kGold = "金币";
constexpr std::string_view kGameTitle = "Torvane";

void say(std::string_view text)
{
    ui::AlertManager::showAlertMessage(text, "2");
}

// A whole number written in decimal, or nullopt.
std::optional<long long> integerOf(std::string_view text)
{
    long long out = 0;
    const char* end = text.data() + text.size();
    if (text.empty())
        return std::nullopt;
    // Parsing can stop early, so the end must be reached too: "12" gives 12, while "12a", " 12"
    // and "+12" give nullopt, as does a number too large for long long.
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return out;
}

// A reply field as it came (text or number), undefined when missing.
Value fieldOf(const Value& body, std::string_view key)
{
    const Value& value = body[key];
    return value.isString() || value.isNumber() ? value : Value("");
}

} // namespace

PaymentRoad::PaymentRoad(ui::ModuleContext& context)
    : m_context(context)
{
}

void PaymentRoad::hear()
{
    // A second listener would handle each outcome twice, with two queries and two messages.
    if (m_statusEar.active())
        return;
    m_statusEar
        = shell::EventBus::addEvent(kStatusEvent, [this](shell::BaseEvent& event) { onStatus(event); });
}

bool PaymentRoad::busy() const
{
    // Asks with the same owner, this, that buy passes to requestBuy; the two must match for the
    // answer to concern this road.
    return m_context.spend.busy(this);
}

std::optional<std::string> PaymentRoad::spid()
{
    if (GameConfig::iosOrAnd != 2)
        return std::nullopt;
    // Terrace 3 is sent as code 6, and the other listed terraces as their own number. The rest, 6
    // included, have no code, which makes buy return without sending.
    switch (GameConfig::terrace) {
    case 3:
        return "6";
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return std::to_string(GameConfig::terrace);
    default:
        return std::nullopt;
    }
}

void PaymentRoad::buy(const Offer& offer)
{
    const auto code = spid();
    if (!code)
        return;
    // The reply is read against the offer this buy was sent for.
    const bool sent = requestBuy(m_context.spend, this, offer, *code,
        m_scope.wrap([this, offer](BuyReply reply) { onBought(offer, reply); }));
    // The refused offer is dropped, not queued; the player has to buy again.
    if (!sent)
        platform::log::debug("recharge", "a purchase is still out; this one is not sent");
}

void PaymentRoad::onBought(const Offer& offer, const BuyReply& reply)
{
    switch (reply.result) {
    case BuyResult::Exchanged:
        refreshTitle();
        say("充值成功");
        return;
    case BuyResult::Refused:
        if (reply.refusal == Refusal::Balance) {
            // "去充值" opens this box's own address, and only a web one.
            const std::string address = reply.errinfo;
            ui::AlertManager::showCancelAndConfimAlert(
                refusalText(Refusal::Balance), "",
                [this, address] {
                    if (!platform::isOpenableUrl(address)) {
                        platform::log::info("recharge", "not an address the browser may open: ", address);
                        return;
                    }
                    if (m_context.device)
                        m_context.device->openUrl(address);
                },
                {}, std::string("去充值"), std::string("确定"));
        } else if (reply.refusal != Refusal::Unknown) {
            // An Unknown refusal does not get here and ends without a message.
            say(refusalText(reply.refusal));
        }
        return;
    case BuyResult::HandedOff:
        // Stored before the dispatch: an outcome that arrived during it would otherwise be queried
        // under the previous purchase's id.
        m_payId = shell::readText(reply.body, "payid");
        shell::EventBus::dispatchEvent(kBuyEvent, payload(reply.channel, offer, reply.body));
        return;
    case BuyResult::Other:
        return;
    }
}

// The array is positional, and its order and length differ by channel, so elements must not be
// moved or left out. For channel 5, an offer of rmb 6 with gold text "60", pay id "A1" and server
// id "3" gives 6, "60金币", "A1:3". A channel without a case gives an empty array.
Value PaymentRoad::payload(int channel, const Offer& offer, const Value& body)
{
    // A field missing from the body is still pushed, as empty text, so the later elements do not
    // shift.
    const Value payid = fieldOf(body, "payid");
    const Value serverid = fieldOf(body, "serverid");
    const std::string gold = offer.goldText() + std::string(kGold);
    Value out = Value::array();
    switch (channel) {
    case 4:
        out.push(payid);
        out.push(serverid);
        out.push(offer.rmb);
        break;
    case 5:
        out.push(offer.rmb);
        out.push(gold);
        out.push(payid.toString() + ":" + serverid.toString());
        break;
    case 7:
        out.push(offer.rmb);
        out.push(payid);
        out.push(gold);
        out.push(serverid);
        break;
    case 8:
    case 9:
        out.push(offer.rmb);
        out.push(payid);
        out.push(offer.jinbi);
        out.push(std::string(kGold));
        out.push(serverid);
        break;
    case 10:
        out.push(fieldOf(body, "accessToken"));
        out.push(fieldOf(body, "ostremUserId"));
        out.push(offer.rmb);
        out.push(10);
        out.push(std::string(kGold));
        out.push(offer.id);
        out.push(fieldOf(body, "url"));
        out.push(std::string(kGameTitle));
        out.push(fieldOf(body, "appUserName"));
        out.push(shell::readText(shell::UserConfig::obj, "uuid"));
        out.push(serverid);
        out.push(std::string());
        out.push(payid);
        break;
    case 11:
        out.push(GameConfig::channelAppId);
        out.push(offer.id);
        out.push(gold);
        // The price in the channel's smallest unit, a whole number.
        out.push(static_cast<double>(std::llround(offer.rmb * 100)));
        out.push(1);
        out.push(payid);
        out.push(serverid);
        break;
    default:
        break;
    }
    return out;
}

// Skips n - 1 colons, then takes the text up to the next colon or the end. For "2:a:b:why" and n =
// 4, start moves to 2, 4 and 6, and "why" is returned. An n of 0 reads as 1.
std::string PaymentRoad::field(std::string_view level, size_t n)
{
    size_t start = 0;
    for (size_t i = 1; i < n; ++i) {
        const size_t colon = level.find(':', start);
        if (colon == std::string_view::npos)
            return "";
        start = colon + 1;
    }
    const size_t colon = level.find(':', start);
    return std::string(
        level.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
}

void PaymentRoad::onStatus(shell::BaseEvent& event)
{
    const Value& status = event.data();
    const std::string code = shell::readText(status, "code");
    const std::string level = shell::readText(status, "level");
    const std::string first = field(level, 1);
    // Each wait keeps the pay id of the hand-off this outcome is about.
    const auto paid = [this] { queryLater(m_payId); };
    const auto failed = [](std::string_view reason) { say("购买失败：" + std::string(reason)); };
    // Text that is not a number is logged and yields nullopt, so the branches using this skip the
    // outcome without telling the player.
    const auto asInteger = [&](std::string_view text) {
        const auto n = integerOf(text);
        if (!n)
            platform::log::debug("recharge", code, ": the outcome '", text, "' is not a number");
        return n;
    };
    // Here the whole level is the number, and 0 means paid; any other number is shown as the
    // reason of the failure. A code that matches no branch in this chain is ignored.
    if (code == "DsUniPayOnlineFunction") {
        if (const auto n = asInteger(level))
            *n == 0 ? paid() : failed(std::to_string(*n));
    } else if (code == "OstremPayOnlineFunction") {
        if (const auto n = asInteger(first)) {
            if (*n == 1)
                paid();
            else if (*n == 2)
                say("支付取消");
            else if (*n == 3)
                say("支付失败");
        }
    } else if (code == "BvPayOnlineFunction") {
        // Compared as text, so anything but "1" is a failure, an empty field included.
        first == "1" ? paid() : failed(first);
    } else if (code == "HelvorPayOnlineFunction") {
        // The level is not read for this code: the title bar is refreshed, with no query and no
        // message.
        refreshTitle();
    } else if (code == "YvPayOnlineFunction") {
        // 2 is a failure and 3 a cancellation here, the reverse of "OstremPayOnlineFunction", so
        // the two branches cannot share their messages.
        if (const auto n = asInteger(first)) {
            if (*n == 1)
                paid();
            else if (*n == 2)
                say("支付失败");
            else if (*n == 3)
                say("支付取消");
            else if (*n == 4)
                say("支付异常");
        }
    } else if (code == "EVENT_TYPE_JexaGameSDKCallback_Login") {
        // The reason for a failure is the fourth field: "2:a:b:why" shows "购买失败：why". "-500"
        // refreshes the title without a message, and other values do nothing.
        if (first == "1")
            paid();
        else if (first == "2")
            failed(field(level, 4));
        else if (first == "-500")
            refreshTitle();
    } else if (code == "KelvoPayOnlineFunction") {
        if (first == "1")
            paid();
        else if (first == "2")
            failed(field(level, 4));
    }
}

void PaymentRoad::queryLater(std::string payid)
{
    // The callback owns its copy of the id: if another hand-off replaces m_payId 3000 ms into the
    // wait, the first order is still the one queried.
    m_context.loop.setTimeout(m_scope.wrap([this, payid] { query(payid); }), kQueryWaitMs);
}

void PaymentRoad::query(const std::string& payid)
{
    requestOrder(m_context.gateway, payid, m_scope.wrap([this](bool credited) {
        if (credited) {
            refreshTitle();
            say("充值成功");
        } else {
            say("充值数据延迟，请稍后再查");
        }
    }));
    // Runs whether or not the order turns out credited; a credited answer refreshes the title
    // again, just before its message.
    refreshTitle();
}

void PaymentRoad::refreshTitle()
{
    m_context.calls.titleBar().update();
}

} // namespace recharge
