/*
 * Turns the items calls into typed answers. Each function sends a code, with the item's uuid where
 * one is needed, reads the raw answer through Reply and hands its callback a small result, so
 * callers do not see the server's numbers. The lists and the pre-check go straight to the gateway,
 * while a use goes through the spend guard.
 */
#include "modules/items/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

namespace items {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

namespace {

Value itemBody(const Value& itemuuid)
{
    Value body = Value::object();
    body.set("itemuuid", itemuuid);
    return body;
}

// Shared by both lists, which differ in the call code alone. A result other than 1 leaves
// out.result at its default with no entries, so a caller can tell a failed list from an empty one
// by the result.
void requestItems(shell::Gateway& gateway, uint32_t code, std::function<void(ItemList)> onReply)
{
    gateway.call(DastroObject(code), [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        ItemList out;
        out.entries = Value::array();
        if (reply.result == 1) {
            out.result = ListResult::Listed;
            // The body is a bare array; anything else lists nothing.
            if (reply.body.isArray())
                for (const Value& entry : reply.body.elements())
                    if (entry.isObject())
                        out.entries.push(entry);
        }
        if (onReply)
            onReply(std::move(out));
    });
}

} // namespace

// Reply: { result: int (1 listed), body: [ {itemUUid, baseId, itemNumber, fenLeiType, reachTime} ] }
void requestStorageList(shell::Gateway& gateway, std::function<void(ItemList)> onReply)
{
    requestItems(gateway, shell::AMFCollection::StoragelistId, std::move(onReply));
}

// Reply: { result: int (1 listed), body: [ {itemUUid, baseId, itemNumber} ] }
void requestNengLiangList(shell::Gateway& gateway, std::function<void(ItemList)> onReply)
{
    requestItems(gateway, shell::AMFCollection::NengLiangAddID, std::move(onReply));
}

// Reply: { result: int (1 a state of that kind is on) }
void requestGoodsUse(shell::Gateway& gateway, const Value& itemuuid, std::function<void(PreCheck)> onReply)
{
    // Result 1 alone means that a state is on. Any other result counts as clear, so the use goes
    // ahead without the question.
    gateway.call(DastroObject(shell::AMFCollection::GoodsUseId, itemBody(itemuuid)),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            if (onReply)
                onReply(reply.result == 1 ? PreCheck::HasState : PreCheck::Clear);
        });
}

// Reply: { result: int (1 used, 2 refused), body: message text on 1, refusal code on 2 }
bool requestStorageUse(shell::SpendGuard& spend, shell::SpendGuard::Control control, const Value& itemuuid,
    std::function<void(ItemUseReply)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        ItemUseReply out;
        if (reply.result == 1) {
            out.result = UseResult::Used;
            // A body that is neither text nor a number gives an empty text rather than some
            // printed form of an object.
            out.text = reply.body.isString() || reply.body.isNumber() ? reply.body.toString() : "";
        } else if (reply.result == 2) {
            // Codes 3 to 9 each have their own outcome. An unknown code, such as 42, keeps the
            // default result, as does a result other than 1 or 2.
            switch (reply.code()) {
            case 3:
                out.result = UseResult::PlayersFull;
                break;
            case 4:
                out.result = UseResult::LevelTooLow;
                break;
            case 5:
                out.result = UseResult::Quiet;
                break;
            case 6:
                out.result = UseResult::SquadFull;
                break;
            case 7:
                out.result = UseResult::BadgeInUse;
                break;
            case 8:
                out.result = UseResult::StarSigned;
                break;
            case 9:
                out.result = UseResult::Expired;
                break;
            default:
                break;
            }
        }
        if (onReply)
            onReply(std::move(out));
    };
    // The guard's own answer is passed back to the caller, and onBusy goes along with the call.
    return spend.call(control, DastroObject(shell::AMFCollection::StorageUseId, itemBody(itemuuid)),
        std::move(handle), nullptr, std::move(onBusy));
}

} // namespace items
