/*
 * Builds the body of each request, sends it through the gateway and turns the raw reply into a
 * typed record for the caller's callback. Each request goes through call(), and its handler reads
 * the answer with Reply::from, fills a record that starts out as "nothing to show", and passes it
 * on if a callback was given. An unexpected result therefore still reaches the caller, as that
 * default. No state is kept between requests; the two message functions turn refusals into display
 * text afterwards.
 */
#include "modules/friends/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/language/StringUtil.h"

#include <cmath>
#include <cstdlib>

namespace friends {

using platform::Value;
using shell::DastroObject;
using shell::readBool;
using shell::readInt;
using shell::Reply;

namespace {

// A number, or text that is a whole decimal number; else 0. Negative or
// non-finite figures count as 0.
double milliseconds(const Value& value)
{
    double ms = 0;
    if (value.isNumber()) {
        ms = value.asNumber();
    } else if (value.isString()) {
        const std::string text = value.asString();
        char* end = nullptr;
        const double read = std::strtod(text.c_str(), &end);
        // The end pointer must reach the terminator, so "1500" gives 1500 while "15s" gives 0; an
        // empty text is tested apart because there the end also sits on the terminator.
        if (!text.empty() && end && *end == '\0')
            ms = read;
    }
    // strtod accepts texts such as "inf" and "nan" whole, so the finite test is needed here as
    // well as the sign test.
    return std::isfinite(ms) && ms > 0 ? ms : 0;
}

// The object elements of an array, at most LIMIT; anything else is empty.
Value objectsOf(const Value& list, size_t limit)
{
    Value out = Value::array();
    if (!list.isArray())
        return out;
    // The limit counts the objects kept, not the elements looked at: with limit 2, the list [7,
    // {a}, {b}, {c}] gives {a} and {b}.
    for (size_t i = 0; i < list.length() && out.length() < limit; ++i)
        if (list[i].isObject())
            out.push(list[i]);
    return out;
}

void call(shell::Gateway& gateway, uint32_t code, Value body, std::function<void(const Value&)> handle)
{
    gateway.call(DastroObject(code, std::move(body)), std::move(handle));
}

} // namespace

// Used for both the list reply and the add reply, so the two pass through the same filter and cap.
Value friendRows(const Value& body)
{
    return objectsOf(body, kMaxRows);
}

// Reply: { result: 1, body: { list: [ { friendId: int (0-based place), friendUUid: "u0002",
//   teamId: "10002" | 10002, friendName, friendLevel: int, vipLevel: int, giftLevel: int,
//   friendImage: "teamLogo3.png", friendMoney: any (truthy: income to take) } ] } }
void requestFriendList(shell::Gateway& gateway, Mode mode, Sort sort, std::function<void(FriendList)> onReply)
{
    Value body = Value::object();
    // The enumerator's own number goes on the wire, Level as 1 and Reputation as 2, so renumbering
    // Sort would change the request.
    body.set("sorttype", int(sort));
    // The mode picks only the request code; the body sent and the reading of the reply are the
    // same for both.
    const uint32_t code
        = mode == Mode::Main ? shell::AMFCollection::AllFriend : shell::AMFCollection::AllFriend2;
    call(gateway, code, std::move(body), [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        FriendList out;
        // With another result the record stays Ignored, which lets the caller tell "change
        // nothing" from a list that is shown and empty.
        if (reply.result == 1) {
            out.result = ListResult::Shown;
            // A body that is not an object yields an empty array here, still marked Shown.
            out.rows = friendRows(reply.body.isObject() ? reply.body["list"] : Value());
        }
        if (onReply)
            onReply(std::move(out));
    });
}

// Reply: { result: 1, body: [ { friendUUid, friendName, friendLevel, friendImage } x at most 10 ] },
// or { result: 2 } (parameters missing), { result: 3 } (failed)
void requestSearch(shell::Gateway& gateway, const std::string& teamname, std::function<void(Search)> onReply)
{
    Value body = Value::object();
    body.set("teamname", teamname);
    body.set("teamid", 0);
    call(gateway, shell::AMFCollection::SeachFriend, std::move(body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            Search out;
            if (reply.result == 1) {
                out.result = SearchResult::Found;
                // The cut is at kMaxRows; kSearchFull plays no part in it.
                out.rows = objectsOf(reply.body, kMaxRows);
            } else if (reply.result == 2 || reply.result == 3) {
                // The cast relies on Incomplete and Failed having the wire values 2 and 3. The
                // condition above keeps other numbers out, so they stay Ignored.
                out.result = SearchResult(reply.result);
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1, body: [ friend rows, the whole list after the add ] }, { result: 2, body: 1..4 },
// or { result: 3 }
void requestAddFriend(
    shell::Gateway& gateway, const std::vector<std::string>& uids, std::function<void(AddFriend)> onReply)
{
    std::string joined;
    // The comma goes before each id but the first, so {"u1", "u2"} becomes "u1,u2". An empty
    // vector is sent as an empty string.
    for (size_t i = 0; i < uids.size(); ++i)
        joined += (i ? "," : "") + uids[i];
    Value body = Value::object();
    body.set("frienduuid", joined);
    call(gateway, shell::AMFCollection::AddFriend, std::move(body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            AddFriend out;
            if (reply.result == 1) {
                out.result = AddResult::Added;
                out.rows = friendRows(reply.body);
            } else if (reply.result == 2) {
                const int code = reply.code(-1);
                // Body codes sit one below their enumerators because Added takes 1: code 2 becomes
                // 3, AlreadyFriend, and code 4 becomes 5, Self. Codes outside 1 to 4, -1 among
                // them, become Quiet. Reordering AddResult would break this mapping without a
                // compile error.
                out.result = code >= 1 && code <= 4 ? AddResult(code + 1) : AddResult::Quiet;
            } else if (reply.result == 3) {
                out.result = AddResult::Failed;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

std::string addMessage(AddResult result)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a newly added result.
    switch (result) {
    case AddResult::BadParameter:
        return "参数不正确";
    case AddResult::AlreadyFriend:
        return "该球队已经是您的好友，请不要重复添加";
    case AddResult::Full:
        return "您的好友数量已达到上限";
    case AddResult::Self:
        return "不能添加自己为好友";
    case AddResult::Failed:
        return "请求失败，请稍后再试";
    case AddResult::Added:
    case AddResult::Quiet:
    case AddResult::Ignored:
        break;
    }
    return {};
}

// Reply: { result: 1, body: { friends: [ { friendUUid, friendName, friendLevel, friendImage } ] } },
// or { result: 2, body: milliseconds left (a number or a numeric string) }
void requestRecommend(shell::Gateway& gateway, std::function<void(Recommend)> onReply)
{
    call(gateway, shell::AMFCollection::GetTuiJianFriend, nullptr,
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            Recommend out;
            if (reply.result == 1) {
                out.result = RecommendResult::Shown;
                // As with the friend list, a missing or malformed list still counts as Shown, with
                // an empty array.
                out.clubs = objectsOf(reply.body.isObject() ? reply.body["friends"] : Value(), kMaxRows);
            } else if (reply.result == 2) {
                out.result = RecommendResult::Cooling;
                // Filled only when cooling; for the other results leftMs keeps its 0. A body that
                // cannot be read as a number also gives 0.
                out.leftMs = milliseconds(reply.body);
            }
            if (onReply)
                onReply(std::move(out));
        });
}

std::string coolingMessage(double leftMs)
{
    return "摇一摇输冷却中，冷却时间还余" + shell::StringUtil::formatTimeToHour(leftMs) + "  ";
}

// Reply: { result: 1, body: { yaoqingnum: int, yaoqingsuccess: int,
//   jiangliList: [ { jiangliId: int, jiangli: bool } x 5, in tier order ] } }
void requestInviteState(shell::Gateway& gateway, std::function<void(InviteState)> onReply)
{
    call(gateway, shell::AMFCollection::ZellyaoqingID, nullptr,
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            InviteState out;
            // Stricter than the friend list: result 1 without an object body leaves `shown` false,
            // and the counts stay 0.
            if (reply.result == 1 && reply.body.isObject()) {
                out.shown = true;
                out.yaoqingnum = readInt(reply.body, "yaoqingnum");
                out.yaoqingsuccess = readInt(reply.body, "yaoqingsuccess");
                const Value& list = reply.body["jiangliList"];
                // Elements are taken by position and none is dropped, so an index in `tiers` is
                // the same index in the reply's list. The vector may hold fewer than kTiers
                // entries, so check its size before indexing.
                if (list.isArray())
                    for (size_t i = 0; i < list.length() && i < kTiers; ++i)
                        out.tiers.push_back({readInt(list[i], "jiangliId"), readBool(list[i], "jiangli")});
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1, body: [ "金币×100", ... ] }, or { result: 2, body: 1 (not reached) | 2 (error) }
void requestInviteClaim(shell::Gateway& gateway, int32_t jiangliid, std::function<void(InviteClaim)> onReply)
{
    Value body = Value::object();
    body.set("jiangliid", jiangliid);
    call(gateway, shell::AMFCollection::Zellyoaqingjiangli, std::move(body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            InviteClaim out;
            if (reply.result == 1) {
                out.result = ClaimResult::Claimed;
                // A claim whose body is not an array is still Claimed, just with no texts.
                if (reply.body.isArray())
                    for (size_t i = 0; i < reply.body.length() && i < kMaxRows; ++i)
                        out.texts.push_back(
                            reply.body[i].isString() ? reply.body[i].asString() : reply.body[i].toString());
            } else {
                // Every result other than 1 comes here, so the reply's code, not its result
                // number, picks the refusal. A code other than 1 or 2 becomes Quiet.
                const int code = reply.code(-1);
                out.result = code == 1 ? ClaimResult::NotReached
                    : code == 2        ? ClaimResult::Error
                                       : ClaimResult::Quiet;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

std::string claimMessage(ClaimResult result)
{
    switch (result) {
    case ClaimResult::NotReached:
        return "您没有达到领取该奖励的条件";
    case ClaimResult::Error:
        return "领取出错";
    case ClaimResult::Claimed:
    case ClaimResult::Quiet:
        break;
    }
    return {};
}

} // namespace friends
