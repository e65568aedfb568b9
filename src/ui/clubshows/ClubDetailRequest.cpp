/*
 * Asks the gateway for a club's record and sorts the raw reply into one of four outcomes, so that
 * callers need not know the reply's codes. The callback runs when the gateway delivers the reply.
 */
#include "ui/clubshows/ClubDetailRequest.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/gateway/Reply.h"

namespace clubshows {

using platform::Value;

// Reply: { result: 1 shown | 2 refused, body: { userid, teamid, gameInfoResult, gameListResult,
//          formationStrengList } | { errcode } }
void requestClubDetail(shell::Gateway& gateway, const Value& userid, const Value& teamid,
    std::function<void(ClubDetail)> onReply)
{
    Value body = Value::object();
    body.set("see_userid", userid);
    body.set("see_teamid", teamid);
    gateway.call(shell::DastroObject(shell::AMFCollection::theEnemyDetailId, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const shell::Reply reply = shell::Reply::from(raw);
            // Starts as Ignored, which stays for an unknown result and also for result 1 with a
            // body that is not an object.
            ClubDetail out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = DetailResult::Shown;
                out.body = reply.body;
            } else if (reply.result == 2) {
                // The refusal's body is read only for its errcode: 1 gives NotViewable, any other
                // number Failed. It is not passed on, so out.body is filled on Shown alone.
                out.result = shell::readInt(reply.body, "errcode") == 1 ? DetailResult::NotViewable
                                                                        : DetailResult::Failed;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

} // namespace clubshows
