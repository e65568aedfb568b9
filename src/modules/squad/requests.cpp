/*
 * Turns the squad's calls into gateway requests and their raw replies into typed results. The list
 * and the detail are plain gateway calls; the other requests go through the spend guard with a
 * control and a busy callback, and return the guard's own bool. A reply handler starts from a
 * default or fallback result and changes it only for the replies it recognises. An empty onReply
 * is allowed, since it is tested before the call.
 */
#include "modules/squad/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

namespace squad {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

namespace {

// The id goes into the body as the Value it came as, without conversion to a number or text.
Value playerBody(const Value& playerid)
{
    Value body = Value::object();
    body.set("playerid", playerid);
    return body;
}

} // namespace

// Reply: { result: int (1 listed), body: { playermin, playermax, ingot, playerlist: [ entry ] } }
void requestPlayersList(shell::Gateway& gateway, std::function<void(SquadList)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::PlayersList), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            SquadList out;
            // Success needs both the result 1 and a real array. A reply of 1 without a playerlist
            // array hands on the default SquadList, so a caller must look at its result before
            // using the other fields.
            if (reply.result == 1 && reply.body["playerlist"].isArray()) {
                out.result = ListResult::Listed;
                out.playermin = shell::readInt(reply.body, "playermin");
                out.playermax = shell::readInt(reply.body, "playermax");
                out.ingot = shell::readInt(reply.body, "ingot");
                out.playerlist = reply.body["playerlist"];
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 found), body: { playerid, physical, statusid, injurytype, ... } }
void requestPlayersDetail(
    shell::Gateway& gateway, const platform::Value& playerid, std::function<void(PlayerDetail)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::PlayersDetail, playerBody(playerid)),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            PlayerDetail out;
            // A result of 1 whose body is not an object does not count as found, so a Shown detail
            // has a body whose fields can be read.
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = DetailResult::Shown;
                out.body = reply.body;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 refilled), body: refusal code (1 already full) }
bool requestAddBody(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& playerid, std::function<void(AddBodyResult)> onReply,
    shell::SpendGuard::OnBusy onBusy)
{
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        AddBodyResult result = AddBodyResult::Refilled;
        // Only code 1 is told apart. Any other refusal, such as code 0 or 7, becomes NoItem.
        if (reply.result != 1)
            result = reply.code() == 1 ? AddBodyResult::AlreadyFull : AddBodyResult::NoItem;
        if (onReply)
            onReply(result);
    };
    // The nullptr stands where requestAddPlayersNum passes its fault handler, so a fault does not
    // reach onReply through this function.
    return spend.call(control, DastroObject(shell::AMFCollection::AddBody, playerBody(playerid)),
        std::move(handle), nullptr, std::move(onBusy));
}

// Reply: { result: int (1 raised), body: { playerCeiling, ingot } on 1, else a refusal code }
bool requestAddPlayersNum(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    std::function<void(CapRaise)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    // The reply handler and the fault handler both need the callback, and moving it into one would
    // leave the other without it, so they share it.
    auto shared = std::make_shared<std::function<void(CapRaise)>>(std::move(onReply));
    auto handle = [shared](const Value& raw) {
        const Reply reply = Reply::from(raw);
        CapRaise out;
        if (reply.result == 1) {
            out.result = CapResult::Raised;
            out.playerCeiling = shell::readInt(reply.body, "playerCeiling");
            out.ingot = shell::readInt(reply.body, "ingot");
        } else {
            switch (reply.code()) {
            case 1:
                out.result = CapResult::NoGold;
                break;
            case 2:
                out.result = CapResult::AtMaximum;
                break;
            case 3:
                out.result = CapResult::NoClub;
                break;
            // An unknown code keeps the result that CapRaise starts with, the same one the fault
            // handler below sends.
            default:
                break;
            }
        }
        if (*shared)
            (*shared)(out);
    };
    // A fault at the remote end goes to the same answer, which shows nothing.
    auto fault = [shared](const Value&) {
        if (*shared)
            (*shared)(CapRaise {});
    };
    return spend.call(control, DastroObject(shell::AMFCollection::AddPlayersNum), std::move(handle),
        std::move(fault), std::move(onBusy));
}

// Reply: { result: int (1 raised), body: the new form on 1, else a refusal code }
bool requestPepTalk(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& playerid, std::function<void(PepTalk)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        PepTalk out;
        // The meaning of this code depends on the result. With result 1, a code of 3 is the new
        // form and goes into statusid; with another result, 3 is a refusal and becomes AtBest.
        const int code = reply.code();
        if (reply.result == 1) {
            out.result = PepTalkResult::Raised;
            out.statusid = code;
        } else if (code >= 1 && code <= 5) {
            static constexpr PepTalkResult kRefusals[] = {PepTalkResult::NoSuchPlayer, PepTalkResult::NoCards,
                PepTalkResult::AtBest, PepTalkResult::CardFailed, PepTalkResult::DailyLimit};
            // The table order is the order of the refusal codes 1 to 5, so code 5 reads index 4,
            // DailyLimit. The range test above keeps the index inside the table, and codes such as
            // 0 or 6 leave the default result.
            out.result = kRefusals[code - 1];
        }
        if (onReply)
            onReply(out);
    };
    return spend.call(control, DastroObject(shell::AMFCollection::QiuYuanXunHuaID, playerBody(playerid)),
        std::move(handle), nullptr, std::move(onBusy));
}

// Reply: { result: int (1 treated) }
bool requestTreatment(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& playerid, std::function<void(TreatResult)> onReply,
    shell::SpendGuard::OnBusy onBusy)
{
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        // There is no refusal code to read here: any result other than 1 is reported as NoKit.
        const TreatResult result = Reply::from(raw).result == 1 ? TreatResult::Treated : TreatResult::NoKit;
        if (onReply)
            onReply(result);
    };
    return spend.call(control, DastroObject(shell::AMFCollection::ZhuanJiaJiJiu, playerBody(playerid)),
        std::move(handle), nullptr, std::move(onBusy));
}

// Reply: { result: int (1 released, 2 failed, 3 eleven players or fewer, 4 in the line-up) }
bool requestKillPlayer(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const platform::Value& playerid, std::function<void(ReleaseResult)> onReply,
    shell::SpendGuard::OnBusy onBusy)
{
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const int code = Reply::from(raw).result;
        // The outcome is in the result itself, not in a body code, and is cast straight to the
        // enum. The values of ReleaseResult must therefore stay in step with the reply's 1 to 4: a
        // 4 becomes ReleaseResult(4), while 0 or 9 becomes Other.
        const ReleaseResult result = code >= 1 && code <= 4 ? ReleaseResult(code) : ReleaseResult::Other;
        if (onReply)
            onReply(result);
    };
    return spend.call(control, DastroObject(shell::AMFCollection::KillPlayer, playerBody(playerid)),
        std::move(handle), nullptr, std::move(onBusy));
}

} // namespace squad
