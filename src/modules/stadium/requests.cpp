/*
 * Sends the stadium's requests and turns each raw reply into a small result struct before the
 * caller's callback sees it. A request packs its arguments into a body and hands it to the
 * gateway, or to the spend guard for a build; the answer then passes through Reply::from into one
 * of the readers below. Own and friend requests share these readers. A reply of unexpected shape
 * leaves the struct as constructed, and the callback still runs, unless it is empty. The message
 * functions at the end turn a result into the text for the player, with an empty string where
 * there is nothing to say.
 */
#include "modules/stadium/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

namespace stadium {

using platform::Value;
using shell::DastroObject;
using shell::readBool;
using shell::readInt;
using shell::readText;
using shell::Reply;

namespace {

// Does not check the entry itself; callers pass it only what they have found to be an object.
SlotState slotFrom(const Value& entry)
{
    SlotState slot;
    slot.facilityId = readText(entry, "facilityId");
    slot.getReward = readBool(entry, "getReward");
    slot.openStatus = readBool(entry, "openStatus");
    slot.overTime = readInt(entry, "overTime");
    return slot;
}

Collected collectedFrom(const Value& entry)
{
    Collected out;
    out.facilityId = readText(entry, "facilityId");
    const Value& money = entry["getRewardMoney"];
    // A number is taken as it stands; only other forms, such as an amount sent as text, go through
    // readInt.
    out.getRewardMoney = money.isNumber() ? money.asNumber() : readInt(entry, "getRewardMoney");
    return out;
}

// RefusalShows is true for a friend's list only: there result 2 becomes Refused, while for the
// player's own list it is passed over like any unknown result.
StadiumList listFrom(const Value& raw, bool refusalShows)
{
    const Reply reply = Reply::from(raw);
    StadiumList out;
    if (reply.result == 1 && reply.body.isArray()) {
        out.result = ListResult::Shown;
        for (size_t i = 0; i < reply.body.length() && i < kSlots; ++i) {
            const Value& entry = reply.body[i];
            // An entry that is no object becomes an empty optional and is not skipped, because the
            // index is the slot: the entry at index 2 must stay slot 3 even if the one before it
            // is unreadable.
            out.slots.push_back(entry.isObject() ? std::optional<SlotState>(slotFrom(entry)) : std::nullopt);
        }
    } else if (reply.result == 2 && refusalShows) {
        out.result = ListResult::Refused;
    }
    return out;
}

Collect collectFrom(const Value& raw)
{
    const Reply reply = Reply::from(raw);
    Collect out;
    if (reply.result == 1 && reply.body.isObject()) {
        out.result = CollectResult::Collected;
        out.collected = collectedFrom(reply.body);
    } else if (reply.result == 2) {
        const int code = reply.code(-1);
        // The cast ties the server's codes to the order of the enum: code 1 becomes the enumerator
        // of value 2, Failed, then 2 NotOpen and 3 StolenOut. Reordering CollectResult would
        // change the messages. A missing code reads as -1 and ends up as Ignored.
        out.result = code >= 1 && code <= 3 ? CollectResult(code + 1) : CollectResult::Ignored;
    }
    return out;
}

// Result 1 counts as Collected even when the body is no array; the list is then just empty.
// Entries that are no objects are dropped, since each one names its building itself.
OneKey oneKeyFrom(const Value& raw)
{
    const Reply reply = Reply::from(raw);
    OneKey out;
    if (reply.result == 1) {
        out.result = OneKeyResult::Collected;
        if (reply.body.isArray())
            for (size_t i = 0; i < reply.body.length() && i < kSlots; ++i)
                if (reply.body[i].isObject())
                    out.collected.push_back(collectedFrom(reply.body[i]));
    } else if (reply.result == 2) {
        out.result = OneKeyResult::Nothing;
    }
    return out;
}

Value friendBody(const std::string& frienduuid)
{
    Value body = Value::object();
    body.set("frienduuid", frienduuid);
    return body;
}

} // namespace

// Reply: { result: int (1 shown), body: [ { facilityId: "100001", getReward: bool, openStatus: bool,
//   overTime: int seconds } x 10, slot 1 first ] }
void requestStadium(shell::Gateway& gateway, std::function<void(StadiumList)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::requestStadium), [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(listFrom(raw, false));
        });
}

// Reply: as 3030's; result 2 when the friend's stadium cannot be had.
void requestFriendStadium(
    shell::Gateway& gateway, const std::string& frienduuid, std::function<void(StadiumList)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::GetFriendStadium, friendBody(frienduuid)),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(listFrom(raw, true));
        });
}

// Reply: { result: 1, body: { facilityId, getReward, openStatus, overTime } }, or
// { result: 2, body: 1 (money short) | 3 (not allowed now) }
bool requestLevelUp(shell::SpendGuard& spend, shell::SpendGuard::Control control, int32_t positionId,
    std::function<void(LevelUp)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    body.set("positionId", positionId);
    // Result 1 without an object as body, or any result other than 1 and 2, sets nothing here, so
    // the caller gets LevelUp's initial result, for which the error message is shown.
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        LevelUp out;
        if (reply.result == 1 && reply.body.isObject()) {
            out.result = LevelUpResult::Done;
            out.slot = slotFrom(reply.body);
        } else if (reply.result == 2) {
            const int code = reply.code(-1);
            // Codes other than 1 and 3, and a missing one read as -1, end the request without a
            // message.
            out.result = code == 1 ? LevelUpResult::NoMoney
                : code == 3        ? LevelUpResult::Refused
                                   : LevelUpResult::Quiet;
        }
        if (onReply)
            onReply(std::move(out));
    };
    // Goes through the guard and not straight to the gateway, so that one control cannot have two
    // builds under way. The guard's answer is passed on: false means this request was not
    // accepted, and its onReply will not be called.
    return spend.call(control, DastroObject(shell::AMFCollection::buildingLevelUp, body), std::move(handle),
        nullptr, std::move(onBusy));
}

// Reply: { result: 1, body: { facilityId, getRewardMoney } }, or { result: 2, body: 1 | 2 | 3 }
void requestCollect(shell::Gateway& gateway, int32_t positionId, std::function<void(Collect)> onReply)
{
    Value body = Value::object();
    body.set("positionId", positionId);
    gateway.call(DastroObject(shell::AMFCollection::getBuildingGold, body),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(collectFrom(raw));
        });
}

// Reply: as 3032's.
void requestSteal(shell::Gateway& gateway, const std::string& frienduuid, int32_t positionId,
    std::function<void(Collect)> onReply)
{
    // The friend's id and the position travel in one body; the position alone would mean the
    // player's own building.
    Value body = friendBody(frienduuid);
    body.set("positionId", positionId);
    gateway.call(DastroObject(shell::AMFCollection::StealFriendGlod, body),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(collectFrom(raw));
        });
}

// Reply: { result: 1, body: [ { facilityId, getRewardMoney } ] }, or { result: 2 } when nothing is ready
void requestOneKeyCollect(shell::Gateway& gateway, std::function<void(OneKey)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::oneKeyGetBuildingGold),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(oneKeyFrom(raw));
        });
}

// Reply: as 3033's.
void requestOneKeySteal(
    shell::Gateway& gateway, const std::string& frienduuid, std::function<void(OneKey)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::haoyoutouquID, friendBody(frienduuid)),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(oneKeyFrom(raw));
        });
}

// The switch has no default, so a compiler can warn when a new enumerator is not handled; the
// return after it covers values outside the enum.
std::string levelUpMessage(LevelUpResult result)
{
    switch (result) {
    case LevelUpResult::NoMoney:
        return "您的资金不足，可以通过领取赞助费和建造设施来获取资金";
    case LevelUpResult::Refused:
        return "该建筑暂时无法升级";
    case LevelUpResult::Error:
        return "别点我了，没用的，告诉GM吧";
    case LevelUpResult::Done:
    case LevelUpResult::Quiet:
        return "";
    }
    return "";
}

// Collected gives no text either, so an empty string does not tell success from an ignored reply;
// callers have to look at the result itself.
std::string collectMessage(CollectResult result)
{
    switch (result) {
    case CollectResult::Failed:
        return "收取好友资源失败";
    case CollectResult::NotOpen:
        return "建筑未开启";
    case CollectResult::StolenOut:
        return "该建筑已经被偷光了";
    case CollectResult::Collected:
    case CollectResult::Ignored:
        return "";
    }
    return "";
}

} // namespace stadium
