// The recruitment family's requests, one function each, every reply read
// once at the edge. What spends goes through the spend guard (one in flight
// per control): the paid refresh (gold), a signing (money or gold), an
// exchange (fragments) and sending a scout (a use or funds).
//
//   requestOffers(m_context.gateway, ListForm::Open, callbacks().wrap([this](OfferList list) { ... }));
//   requestSign(m_context.spend, button, playerId, PayWith::Gold, callbacks().wrap(...), onBusy);
//
// Signing market: 3020 (the offers, in three forms) and 3021 (a signing).
// Premium-card exchange: 3090 (the cards) and 3091 (one exchange).
// Scouts: 4007 (the scouts), 4008 (send one: its reward cards) and 4009
// (turn one card).
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace signing {

// The squad by groups: goalkeepers, defenders, midfielders, forwards, then the cap.
using TeamInfo = std::array<int, 5>;
// The figures of a `teamInfo` list; none unless it is a list of at least five.
std::optional<TeamInfo> teamInfoOf(const platform::Value& list);

// The market shows at most this many offers.
inline constexpr size_t kOffers = 55;

// 3020: the offers. Open: the screen came; CountDown: the count-down ended;
// Paid: the player paid gold for new offers.
enum class ListForm { Open, CountDown, Paid };
enum class ListResult {
    Listed, // an object body: the offers and their figures
    NoGold, // body 2: too little gold for the paid refresh
    Nothing, // no body, or another: nothing happens
};
struct OfferList {
    ListResult result = ListResult::Nothing;
    ListForm form = ListForm::Open; // the form this answers
    int freeRefreshNum = 0;
    int refreshGold = 0;
    std::optional<TeamInfo> teamInfo;
    // The offers the player table has, in order, at most kOffers; each
    // { playerId, position, complexscore, sponsor }.
    std::vector<platform::Value> offers;
    double nextRefreshTime = 0; // milliseconds
};
// The open or count-down form (no gold is spent).
void requestOffers(shell::Gateway& gateway, ListForm form, std::function<void(OfferList)> onReply);
// The paid form.
bool requestPaidRefresh(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    std::function<void(OfferList)> onReply, shell::SpendGuard::OnBusy onBusy = nullptr);

// 3021: sign an offered player.
enum class PayWith { Money = 1, Gold = 2 };
enum class SignResult {
    Signed = 1,
    NoMoney = 2, // leads to the shop
    NoGold = 3, // leads to the recharge gate
    SquadFull = 4, // leads to the squad
    AlreadySigned = 5,
    DataError = 6,
    NoMoneySigning = 7, // the player cannot be had for money
    NoGoldSigning = 8, // nor for gold
    Unknown = 9,
    Other, // another result: nothing shows
};
struct Signing {
    SignResult result = SignResult::Other;
    platform::Value body; // Signed: its `openPanlResult`
    std::optional<TeamInfo> teamInfo; // Signed: the body's `map.teamInfo`
};
bool requestSign(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& playerId, PayWith payWith, std::function<void(Signing)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

// What a refused signing tells: a confirmation box that leads on (OK
// label set) or a message box.
struct SignNotice {
    std::string_view text;
    std::string_view title;
    std::string_view okLabel; // empty: a message box
};
std::optional<SignNotice> signNotice(SignResult result);

// The exchange shows at most this many cards.
inline constexpr size_t kCards = 6;

// 3090: the cards on offer today.
struct ExchangeList {
    bool shown = false; // result 1
    int kaPianMax = 0; // fragments held
    int playerMaxId = 0; // non-zero: the squad is full
    // The first kCards beans { playerId, convertPlayer, youmeiyou }.
    std::vector<platform::Value> beans;
};
void requestExchangeList(shell::Gateway& gateway, std::function<void(ExchangeList)> onReply);

// 3091: exchange fragments for one card.
enum class ExchangeResult {
    Exchanged, // result 1: `desc` and the fragments left
    Refused, // result 2: `code` says why
    Other, // anything else: nothing shows
};
struct Exchange {
    ExchangeResult result = ExchangeResult::Other;
    std::string desc;
    int itemNum = 0;
    int code = 0;
};
// The floating message of refusal CODE 1 to 9; empty for another.
std::string_view exchangeRefusal(int code);
bool requestExchange(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const std::string& playerid, std::function<void(Exchange)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

// The scouts screen shows at most this many scouts, the pop-up this many cards.
inline constexpr size_t kScouts = 5;
inline constexpr size_t kRewardCards = 9;

// 4007: the scouts, and their descriptions when asked for.
struct ScoutList {
    bool shown = false; // result 1
    platform::Value qiutanList = platform::Value::array(); // an array
    platform::Value messageList = platform::Value::array(); // an array, perhaps empty
};
void requestScouts(shell::Gateway& gateway, bool withDescriptions, std::function<void(ScoutList)> onReply);

// 4008 and 4009: the nine reward cards and the flips.
struct RewardCards {
    bool shown = false; // result 1
    platform::Value itemlist = platform::Value::array(); // { rewardid, itemid, itemnum, itemstate }
    int currtnum = 0;
    int maxnum = 0;
};
// 4008: sends scout QIUTANID (its use or funds).
bool requestSendScout(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& qiutanid, std::function<void(RewardCards)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);
// 4009: turns card REWARDID of scout QIUTANID's pop-up.
void requestClaim(shell::Gateway& gateway, const platform::Value& rewardid, const platform::Value& qiutanid,
    std::function<void(RewardCards)> onReply);

} // namespace signing
