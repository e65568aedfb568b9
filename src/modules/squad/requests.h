// The squad's requests, one function each, every reply read once at the
// edge. Those that spend or lose something (the stamina refill, the cap
// raise, the pep talk, the treatment, the release) go through the spend
// guard: one in flight per control.
//
//   requestPlayersList(m_context.gateway, scope.wrap([this](SquadList list) { ... }));
//   requestAddBody(m_context.spend, button, playerid, callbacks().wrap([this, playerid](AddBodyResult r) {
//   ... }));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <functional>
#include <string>

namespace squad {

// 1027: the club's players.
enum class ListResult {
    Listed = 1,
    Refused, // another code, or no `playerlist`: the list stays as it was
};
struct SquadList {
    ListResult result = ListResult::Refused;
    int playermin = 0; // players in the squad
    int playermax = 0; // the squad cap
    int ingot = 0; // gold for the next cap raise; 0 when it cannot be raised
    platform::Value playerlist; // an array of squad entries, in the server's order
};
void requestPlayersList(shell::Gateway& gateway, std::function<void(SquadList)> onReply);

// 1029: one player's detail; the whole reply goes to the detail page.
enum class DetailResult {
    Shown = 1,
    Refused, // another code: nothing changes
};
struct PlayerDetail {
    DetailResult result = DetailResult::Refused;
    platform::Value body; // an object on Shown
};
void requestPlayersDetail(
    shell::Gateway& gateway, const platform::Value& playerid, std::function<void(PlayerDetail)> onReply);

// 1030: refills a player's stamina (charged by the server).
enum class AddBodyResult {
    Refilled = 1,
    AlreadyFull, // refused, body 1
    NoItem, // refused, any other body
};
bool requestAddBody(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& playerid, std::function<void(AddBodyResult)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

// 1028: raises the squad cap for gold.
enum class CapResult {
    Raised = 1,
    NoGold, // refused, body 1
    AtMaximum, // refused, body 2
    NoClub, // refused, body 3
    Refused, // any other body, or a fault at the remote end: nothing shows
};
struct CapRaise {
    CapResult result = CapResult::Refused;
    int playerCeiling = 0; // the new cap
    int ingot = 0; // the cost of the next raise
};
bool requestAddPlayersNum(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    std::function<void(CapRaise)> onReply, shell::SpendGuard::OnBusy onBusy = nullptr);

// 3110: a pep talk, which may raise the player's form.
enum class PepTalkResult {
    Raised = 1, // body: the new form
    NoSuchPlayer, // refused, body 1
    NoCards, // body 2: offers the shop
    AtBest, // body 3
    CardFailed, // body 4
    DailyLimit, // body 5
    Failed, // any other body
};
struct PepTalk {
    PepTalkResult result = PepTalkResult::Failed;
    int statusid = 0; // the new form on Raised
};
bool requestPepTalk(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& playerid, std::function<void(PepTalk)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

// 1042: treats an injured player.
enum class TreatResult {
    Treated = 1,
    NoKit, // any other code: offers the shop
};
bool requestTreatment(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& playerid, std::function<void(TreatResult)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

// 3022: releases a player from the club.
enum class ReleaseResult {
    Released = 1,
    Failed = 2,
    TooFewPlayers = 3, // the club has 11 players or fewer
    InLineup = 4, // in the line-up or on the bench
    Other, // any other code: nothing shows
};
bool requestKillPlayer(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& playerid, std::function<void(ReleaseResult)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

} // namespace squad
