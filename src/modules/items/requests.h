// The items family's requests, one function each, every reply read once at
// the edge. The item use itself (3041) spends an item and goes through the
// spend guard: one in flight per screen.
//
//   requestStorageList(m_context.gateway, scope.wrap([this](ItemList list) { ... }));
//   requestStorageUse(m_context.spend, this, itemuuid, callbacks().wrap([this](ItemUseReply r) { ... }));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <functional>
#include <string>

namespace items {

enum class ListResult {
    Listed = 1,
    Refused, // another code: the warehouse shows its notice, the pop-up empty cells
};
struct ItemList {
    ListResult result = ListResult::Refused;
    platform::Value entries; // an array of owned items ({itemUUid, baseId, itemNumber, ...}), in order
};
// 3040: the warehouse, every tab's items in one array.
void requestStorageList(shell::Gateway& gateway, std::function<void(ItemList)> onReply);
// 3042: the energy items the club owns.
void requestNengLiangList(shell::Gateway& gateway, std::function<void(ItemList)> onReply);

// 3018: whether the club already has a state of the item's kind.
enum class PreCheck {
    HasState = 1, // asks before replacing it
    Clear, // any other code: the use goes on
};
void requestGoodsUse(
    shell::Gateway& gateway, const platform::Value& itemuuid, std::function<void(PreCheck)> onReply);

// 3041: uses the item.
enum class UseResult {
    Used = 1, // text: the server's message
    PlayersFull, // refused, body 3: every player's stamina is full
    LevelTooLow, // body 4
    Quiet, // body 5: nothing shows
    SquadFull, // body 6: offers the squad
    BadgeInUse, // body 7
    StarSigned, // body 8
    Expired, // body 9: the list comes again
    Other, // any other body or result: nothing shows
};
struct ItemUseReply {
    UseResult result = UseResult::Other;
    std::string text; // the message on Used
};
bool requestStorageUse(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& itemuuid, std::function<void(ItemUseReply)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

} // namespace items
