// The recharge family's requests, one function each, every reply read once
// at the edge: the offers (2005), the buy (2006, through the spend guard),
// the order query (2010), the first-charge state (2009), the VIP state (21)
// and the reward claim (1058, through the spend guard).
//
//   requestOffers(m_context.gateway, callbacks().wrap([this](OfferList list) { ... }));
//   requestBuy(m_context.spend, this, offer, "7", [this, offer](BuyReply reply) { ... });
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace recharge {

// One recharge offer as the list sends it.
struct Offer {
    int id = 0;
    double rmb = 0; // the price in the channel's money
    std::string desc; // the price's unit, written after it
    double jinbi = 0; // gold bought
    double ewai = 0; // extra gold; 0 none

    std::string priceText() const; // rmb + desc
    std::string goldText() const; // jinbi
    static Offer from(const platform::Value& entry);
};

// A number as the screens write it: whole numbers without a point.
std::string numberText(double value);

struct OfferList {
    bool hasList = false; // a body without `list` leaves the rows as they were
    platform::Value entries; // an array of offers ({id, rmb, desc, jinbi, ewai}), in order
};
// 2005: the offers, whatever the result.
void requestOffers(shell::Gateway& gateway, std::function<void(OfferList)> onReply);

enum class BuyResult {
    Exchanged = 1, // the server exchanged at once
    Refused, // errcode below
    HandedOff, // a channel's pay id: the purchase goes to the channel host
    Other, // any other result: nothing
};
enum class Refusal {
    Signature = 1, // "签名验证失败"
    Timestamp, // "时间戳过期"
    BadParameter, // "有参数为空或格式不正确"
    Balance, // "余额不足", offering "去充值"
    Closed, // "兑换已经关闭"
    Locked, // "用户被锁定，不能兑换"
    Unknown, // any other code: nothing
};
// The message of a refusal; empty for Unknown.
std::string_view refusalText(Refusal refusal);

struct BuyReply {
    BuyResult result = BuyResult::Other;
    Refusal refusal = Refusal::Unknown;
    std::string errinfo; // Balance: the address "去充值" opens
    int channel = 0; // HandedOff: the result, the channel's number
    platform::Value body; // HandedOff: payid, serverid and the channel's fields
};
// 2006: buys OFFER with the channel code SPID; false, and nothing sent,
// while CONTROL's purchase is out.
bool requestBuy(shell::SpendGuard& spend, shell::SpendGuard::Control control, const Offer& offer,
    const std::string& spid, std::function<void(BuyReply)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

// 2010: whether the order PAYID was credited.
void requestOrder(
    shell::Gateway& gateway, const std::string& payid, std::function<void(bool credited)> onReply);

// 2009: the first-charge state; nullopt when the result is not 1.
struct FirstCharge {
    int state = 0; // 1 claimable, 2 not recharged yet, 3 claimed
    int huodongid = 0;
    std::string zihuodongid;
};
void requestFirstCharge(shell::Gateway& gateway, std::function<void(std::optional<FirstCharge>)> onReply);

// 21: the VIP state; nullopt when the result is not 1.
struct VipState {
    double exp = 0;
    double expmax = 0;
    int viplv = 0;
    // Per level in order (pair 1 = level 1): claimable, reward id.
    std::vector<std::pair<bool, std::string>> rewards;
    int activityId = 0;
};
void requestVipState(shell::Gateway& gateway, std::function<void(std::optional<VipState>)> onReply);

// 1058: claims reward JIANGLIID of activity HUODONGID; told whether it was claimed.
bool requestClaim(shell::SpendGuard& spend, shell::SpendGuard::Control control, const std::string& jiangliid,
    int huodongid, std::function<void(bool claimed)> onReply);

} // namespace recharge
