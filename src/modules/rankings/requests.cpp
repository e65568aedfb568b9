/*
 * Sends the request for one page of a board and turns the raw answer into a RankPage before the
 * callback gets it. The board picks the request code and the body carries only the page index.
 * Nothing is kept between calls.
 */
#include "modules/rankings/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/gateway/Reply.h"

#include <algorithm>

namespace rankings {

using platform::Value;
using shell::readBool;
using shell::readInt;

namespace {

RankPage pageFrom(const Value& raw)
{
    const shell::Reply reply = shell::Reply::from(raw);
    RankPage out;
    // A failed answer still reaches the callback, as a default record with rows left unset.
    if (reply.result != 1 || !reply.body.isObject())
        return out;
    out.shown = true;
    // Both are needed: a reply that says on but has no meranking object counts as no place.
    out.on = readBool(reply.body, "on") && reply.body["meranking"].isObject();
    if (out.on)
        out.me = reply.body["meranking"];
    out.rows = Value::array();
    for (const Value& row : reply.body["rankinglist"].elements()) {
        if (out.rows.length() >= std::size_t(kRows))
            break;
        // A row that is not an object is replaced, not dropped, so the rows after it keep their
        // positions.
        out.rows.push(row.isObject() ? row : Value::object());
    }
    out.index = readInt(reply.body, "index");
    out.maxindex = std::max(0, readInt(reply.body, "maxindex"));
    return out;
}

} // namespace

// Reply: { result: 1, body: { on: bool, meranking: {pos, teamname, ...the board's fields},
//   rankinglist: [ {pos, teamname, ...} ... ], index: int (from 1), maxindex: int } }
void requestPage(shell::Gateway& gateway, Board which, int index, std::function<void(RankPage)> onReply)
{
    Value body = Value::object();
    body.set("index", index);
    gateway.call(
        shell::DastroObject(board(which).code, body), [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(pageFrom(raw));
        });
}

} // namespace rankings
