// The shop's and the sponsors' requests, one function each, every reply
// read once at the edge. What spends goes through the spend guard, one in
// flight per control: a purchase (3051), signing a sponsor for energy (3011)
// and forcing the collection of the fees for gold (4002).
//
//   requestShopList(m_context.gateway, tab, scope.wrap([this](ShopList list) { ... }));
//   requestBuy(m_context.spend, dialog.btn_ok.get(), order, callbacks().wrap([this](Purchase p) { ... }));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <functional>
#include <optional>
#include <vector>

namespace shop {

// 3050: the offers of one tab.
enum class ListResult {
    Listed = 1,
    Unchanged, // another result, or no array: the last list stays
};
struct ShopList {
    ListResult result = ListResult::Unchanged;
    std::vector<platform::Value> offers; // the offer objects, in the server's order
};
void requestShopList(shell::Gateway& gateway, int tab, std::function<void(ShopList)> onReply);

// 3051: buys QUANTITY of an offer.
struct Order {
    int itemid = 0;
    int itemtype = 0; // the offer's tab
    int buytype = 0; // 0 money, 1 gold, 2 prestige
    int itemnumber = 1; // 1 to 99
};
enum class BuyResult {
    Bought = 1, // itemId: the item bought (0 when the body names none)
    NoMoney, // refused, body 1: "资金不足"
    NoGold, // body 2: "金币不足"
    AtLimit, // body 4: "购买数量达到上限"
    SoldOut, // body 5: the box "该道具已出售一空" and "物品已卖完"
    DailyLimit, // body 8: "超过每日购买数量上限"
    NoPrestige, // body 9: "声望不足"
    TooFew, // body 10: "当前物品数量不足"
    Quiet, // another code or result: nothing shows
    NoData, // no reply body: nothing happens, not even the title bar
};
struct Purchase {
    BuyResult result = BuyResult::Quiet;
    int itemId = 0;
};
bool requestBuy(shell::SpendGuard& spend, shell::SpendGuard::Control control, const Order& order,
    std::function<void(Purchase)> onReply, shell::SpendGuard::OnBusy onBusy = nullptr);

// One sponsor's state as a reply gives it; a field the reply lacks is none.
struct SponsorState {
    int sponsorId = 0;
    std::optional<bool> getReward; // a fee is ready
    std::optional<bool> open; // signed
    std::optional<double> lastRewardTime; // milliseconds until the next collection
    std::optional<int> lastNumber; // collections left
    std::optional<int> totalNumber; // collections in all
    std::optional<bool> canQianYue; // can be signed now
};

// 3010, 3011, 3012, 3013 and 4002: sponsor states.
enum class SponsorResult {
    Done = 1,
    NoEnergy, // 3011 refused with body 5: "您的能量点不足"
    Refused, // anything else: nothing shows, nothing changes
};
struct SponsorReply {
    SponsorResult result = SponsorResult::Refused;
    // 3010, 3013, 4002: one per element of the array body; 3011, 3012: the body's.
    std::vector<SponsorState> sponsors;
};
// 3010: every sponsor's state.
void requestSponsorList(shell::Gateway& gateway, std::function<void(SponsorReply)> onReply);
// 3011: signs SPONSOR for energy.
bool requestSignSponsor(shell::SpendGuard& spend, shell::SpendGuard::Control control, int sponsor,
    std::function<void(SponsorReply)> onReply, shell::SpendGuard::OnBusy onBusy = nullptr);
// 3012: collects SPONSOR's fee.
void requestCollectFee(shell::Gateway& gateway, int sponsor, std::function<void(SponsorReply)> onReply);
// 3013: collects every ready fee.
void requestCollectAll(shell::Gateway& gateway, std::function<void(SponsorReply)> onReply);

// 4001: the price in gold of a forced collection; none when refused.
void requestForcePrice(shell::Gateway& gateway, std::function<void(std::optional<double>)> onReply);
// 4002: forces the collection of every fee for gold.
bool requestForceCollect(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    std::function<void(SponsorReply)> onReply, shell::SpendGuard::OnBusy onBusy = nullptr);

} // namespace shop
