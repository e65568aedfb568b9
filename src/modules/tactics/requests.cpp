#include "modules/tactics/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

namespace tactics {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

// Reply: { result: int (1 loaded), body: { playerList: [ { playerid, onSiteStatus, physical, bestposition,
//   positionformat, statusID, injure, qhlevel, complexscore, addedattackpower .. addedbodypower } ],
//   formationLevelList: [ { formationId, formationLevel } ],
//   defaultFM: { formationid, startingid: "id,id,...", substitute: "id,..." or "" } } }
void requestTactics(shell::Gateway& gateway, std::function<void(TacticsLoad)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::Tactics), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            TacticsLoad out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = LoadResult::Loaded;
                out.body = reply.body;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 saved, 2 the line-up is not full) }
void requestPreserveTactics(
    shell::Gateway& gateway, const SavedLineup& lineup, std::function<void(SaveResult)> onReply)
{
    Value body = Value::object();
    body.set("formationid", lineup.formationid);
    body.set("startingid", lineup.startingid);
    body.set("substitute", lineup.substitute);
    gateway.call(DastroObject(shell::AMFCollection::PreserveTactics, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            const SaveResult result = reply.result == 1 ? SaveResult::Saved
                : reply.result == 2                     ? SaveResult::NotFull
                                                        : SaveResult::Ignored;
            if (onReply)
                onReply(result);
        });
}

} // namespace tactics
