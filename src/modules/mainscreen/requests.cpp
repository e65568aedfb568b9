/*
 * Sends the bar's four requests through the gateway and turns each raw reply into a typed record.
 * The four functions share one path: the callback parses the raw value into a Reply, starts from a
 * record whose result is Refused, fills it in when the code is 1, and hands it to onReply. The
 * small readers above them pick times, text lines and item lists out of the body. Nothing is kept
 * between calls, so requests do not depend on one another here.
 */
#include "modules/mainscreen/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

#include <cmath>
#include <string_view>

namespace mainscreen {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

namespace {

// Lists longer than this are cut: the pop-up shows two of each.
constexpr size_t kMaxRewardItems = 100;

// Passes 0 and -1 through unchanged, as both carry meaning for the caller; only a missing,
// non-numeric or non-finite value becomes nullopt. A NaN let through would fail every later
// comparison.
RewardTime readTime(const Value& body)
{
    const Value& time = body["nextGetRewardTime"];
    if (!time.isNumber() || !std::isfinite(time.toNumber()))
        return std::nullopt;
    return time.toNumber();
}

// PREFIX1 to PREFIX4, the empty ones left out.
RewardLines readLines(const Value& body, std::string_view prefix)
{
    RewardLines lines;
    for (int i = 1; i <= 4; ++i) {
        // Keys count from 1: "onlineRewardDesc" gives "onlineRewardDesc1" first. Gaps close up, so
        // with only 1 and 3 filled the result has two lines, and an index no longer tells the
        // key's number.
        std::string line = shell::readText(body, std::string(prefix) + std::to_string(i));
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<OnlineRewardItem> readItems(const Value& list)
{
    std::vector<OnlineRewardItem> items;
    for (const Value& entry : list.elements()) {
        // Counts the items kept, not the entries seen: skipped non-objects do not use up the
        // limit.
        if (items.size() == kMaxRewardItems)
            break;
        if (!entry.isObject())
            continue;
        items.push_back(
            {shell::readText(entry, "name"), shell::readInt(entry, "num"), shell::readText(entry, "icon")});
    }
    return items;
}

} // namespace

// Reply: { result: int (1 shown), body: { showRoadIcon: bool } }
void requestMainButtons(shell::Gateway& gateway, std::function<void(MainButtonsReply)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::MainBtnID), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            MainButtonsReply out;
            // Compared rather than cast to the enum: a code such as 7 has no enumerator and must
            // end as Refused.
            if (reply.result == 1) {
                out.result = MainButtonsResult::Shown;
                out.showRoadIcon = shell::readBool(reply.body, "showRoadIcon", true);
            }
            // Calling an empty std::function would throw, so a caller may pass none.
            if (onReply)
                onReply(out);
        });
}

// Reply: { result: int (1 known), body: { nextGetRewardTime: ms (0 now, -1 none left),
//          onlineRewardDesc1..4: text } }
void requestOnlineState(shell::Gateway& gateway, std::function<void(OnlineStateReply)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::OlinePackge), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            OnlineStateReply out;
            if (reply.result == 1) {
                out.result = OnlineStateResult::Known;
                // Read only on success, unlike the claim's: a reply with result 7 and time 0
                // leaves this empty.
                out.nextGetRewardTime = readTime(reply.body);
                out.onlineRewardDesc = readLines(reply.body, "onlineRewardDesc");
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 listed), body: { onlineRewardList: [ {name, num, icon} ],
//          nextOnlineRewardList: [ {name, num, icon} ] } }
void requestOnlineList(shell::Gateway& gateway, std::function<void(OnlineListReply)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::OlineListID), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            OnlineListReply out;
            if (reply.result == 1) {
                out.result = OnlineListResult::Listed;
                out.onlineRewardList = readItems(reply.body["onlineRewardList"]);
                out.nextOnlineRewardList = readItems(reply.body["nextOnlineRewardList"]);
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 claimed), body: { nextGetRewardTime: ms, onlineRewardDesc1..4: text
//          (received), nextRewardDesc1..4: text (the next reward) } }; the time counts
//          whatever the result.
void requestOnlineClaim(shell::Gateway& gateway, std::function<void(OnlineClaimReply)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::GetOlinePackge), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            OnlineClaimReply out;
            // Stands before the result check so that a refusal still delivers its time: result 2
            // with time 0 gives Refused and 0, with both line lists empty.
            out.nextGetRewardTime = readTime(reply.body);
            if (reply.result == 1) {
                out.result = OnlineClaimResult::Claimed;
                out.onlineRewardDesc = readLines(reply.body, "onlineRewardDesc");
                out.nextRewardDesc = readLines(reply.body, "nextRewardDesc");
            }
            if (onReply)
                onReply(std::move(out));
        });
}

} // namespace mainscreen
