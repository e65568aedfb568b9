/*
 * Sends the my-team calls through the gateway and hands typed results to the caller's callback.
 * The buff and tactics requests carry the user's own ids, read from UserConfig::obj at the moment
 * of the call, while the declaration carries only its text. In these three, a reply that isn't
 * accepted still reaches the callback, with the result left at its starting value. The club record
 * is left to clubshows, which gets the same ids.
 */
#include "modules/myteam/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/gateway/Reply.h"
#include "shell/records/UserConfig.h"

namespace myteam {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

namespace {

Value ownUuid()
{
    return shell::UserConfig::obj["uuid"];
}

Value ownTeamId()
{
    return shell::UserConfig::obj["teamId"];
}

} // namespace

void requestClubDetail(shell::Gateway& gateway, std::function<void(ClubDetail)> onReply)
{
    clubshows::requestClubDetail(gateway, ownUuid(), ownTeamId(), std::move(onReply));
}

// Reply: { result: 1 set | 2 refused, body: { errcode: 1 | 2 failed, 3 illegal characters } }
void requestDeclaration(
    shell::Gateway& gateway, const std::string& declaration, std::function<void(DeclarationResult)> onReply)
{
    Value body = Value::object();
    body.set("declaration", declaration);
    gateway.call(DastroObject(shell::AMFCollection::QiuDuiXuanYanID, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            // A result other than 1 or 2 leaves Ignored in place.
            DeclarationResult out = DeclarationResult::Ignored;
            if (reply.result == 1) {
                out = DeclarationResult::Set;
            } else if (reply.result == 2) {
                const int code = shell::readInt(reply.body, "errcode");
                // For result 2, errcode 2 gives Failed, 3 gives IllegalCharacters and 7, for
                // instance, gives RefusedQuietly.
                out = code == 1 || code == 2 ? DeclarationResult::Failed
                    : code == 3              ? DeclarationResult::IllegalCharacters
                                             : DeclarationResult::RefusedQuietly;
            }
            // Calling an empty std::function throws, so this check lets a caller pass none.
            if (onReply)
                onReply(out);
        });
}

// Reply: { result: 1 listed, body: [ { buffId, overNum, buffReachTime } ] }
void requestBuffList(shell::Gateway& gateway, std::function<void(BuffList)> onReply)
{
    Value body = Value::object();
    body.set("selectuuid", ownUuid());
    gateway.call(DastroObject(shell::AMFCollection::BufflistId, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            BuffList out;
            // An empty array is still Listed, with no records; a refusal or a body of another type
            // leaves out as constructed.
            if (reply.result == 1 && reply.body.isArray()) {
                out.result = BuffResult::Listed;
                out.records = reply.body;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1 shown, body: { tacticsPower: { hitadd, defendadd, skilladd, speedadd, bodyadd },
//          tacticsList: [ { tacticsCurrentId, tacticsMaxId } ] } }
void requestTacticsStudy(shell::Gateway& gateway, std::function<void(TacticsStudy)> onReply)
{
    Value body = Value::object();
    body.set("seeteamid", ownTeamId());
    body.set("seeuserid", ownUuid());
    gateway.call(DastroObject(shell::AMFCollection::tacticsStudyID, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            TacticsStudy out;
            // Only the outer object is checked; the fields inside reach the caller as they came.
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = TacticsResult::Shown;
                out.body = reply.body;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

} // namespace myteam
