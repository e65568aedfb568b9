/*
 * Sends the news, mail and friend requests through the gateway and turns each raw reply into a
 * small typed result for the caller. A request with parameters fills a body object, wraps it with
 * its code in a DastroObject, and has its callback read the reply through Reply::from. Where the
 * result is a struct or an enum, it starts out as "nothing usable" and is raised only when the
 * reply has the expected shape, so an odd reply still reaches the caller as a plain value. No
 * state is kept between calls, and an empty onReply is accepted.
 */
#include "modules/news/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/gateway/Reply.h"

namespace news {

using platform::Value;
using shell::DastroObject;
using shell::Reply;
namespace codes = shell::AMFCollection;

// Reply: { result (not examined), body: [ {messageType, messageUUid, messageTitle, messageDesc,
//          messageContent, createTime, read, otherUUid} ] | none }
void requestMessages(
    shell::Gateway& gateway, MessageList::Kind kind, std::function<void(MessageList)> onReply)
{
    Value body = Value::object();
    body.set("messagetype", int(kind));
    // The callback owns the moved function, so it does not depend on this call's parameters still
    // existing when the reply is handled.
    gateway.call(DastroObject(codes::newsId, body), [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        MessageList out;
        // An empty array still counts as listed, so the caller can tell "no messages" from "no
        // list". Any other body leaves listed false and rows at its default.
        if (reply.body.isArray()) {
            out.listed = true;
            out.rows = reply.body;
        }
        if (onReply)
            onReply(std::move(out));
    });
}

namespace {

// Shared by requestReport and markRead, so both send the same two keys. The values go out as the
// caller holds them, with no conversion to number or text.
Value messageBody(const Value& messageType, const Value& messageId)
{
    Value body = Value::object();
    body.set("messagetype", messageType);
    body.set("messageid", messageId);
    return body;
}

} // namespace

// Reply: { result: 1, body: the stored report } | { result: 2, body: { errcode: 1 } | none }
void requestReport(shell::Gateway& gateway, const Value& messageType, const Value& messageId,
    std::function<void(StoredReport)> onReply)
{
    gateway.call(DastroObject(codes::lookNewsId, messageBody(messageType, messageId)),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            StoredReport out;
            // Both parts must hold: result 1 with a null or numeric body matches neither branch
            // and stays Ignored, so Found always comes with an object in body.
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = ReportResult::Found;
                out.body = reply.body;
            } else if (reply.result == 2
                && (reply.body.isNullish() || shell::readInt(reply.body, "errcode") == 1)) {
                // Result 2 with some other errcode does not get here and stays Ignored, so the
                // caller does not report a missing report for a failure it cannot name.
                out.result = ReportResult::NotFound;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

void markRead(shell::Gateway& gateway, const Value& messageType, const Value& messageId)
{
    // The request is the same as requestReport's; just the reply handling differs.
    gateway.call(DastroObject(codes::lookNewsId, messageBody(messageType, messageId)), [](const Value&) {});
}

// Reply: { result: 1 } | { result: 2, body: 2 | 3 | 4 | 5 } (a bare number)
void requestAnswer(shell::Gateway& gateway, const Value& friendUuid, Answer answer,
    std::function<void(AnswerResult)> onReply)
{
    Value body = Value::object();
    body.set("frienduuid", friendUuid);
    body.set("type", int(answer));
    gateway.call(DastroObject(codes::TongyiId, body), [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        // Result 3, a body that is no number, or result 2 with code 9 all leave this value
        // standing.
        AnswerResult out = AnswerResult::Ignored;
        if (reply.result == 1) {
            out = AnswerResult::Done;
        } else if (reply.result == 2 && reply.body.isNumber()) {
            // The codes equal the enum's own values, yet a plain cast would let result 2 with body
            // 1 pass as Done; the switch sends it to Ignored.
            switch (reply.body.toInt32()) {
            case 2:
                out = AnswerResult::AlreadyFriends;
                break;
            case 3:
                out = AnswerResult::OwnListFull;
                break;
            case 4:
                out = AnswerResult::Self;
                break;
            case 5:
                out = AnswerResult::TheirListFull;
                break;
            default:
                break;
            }
        }
        if (onReply)
            onReply(out);
    });
}

std::string answerText(Answer answer, AnswerResult result)
{
    switch (result) {
    case AnswerResult::Done:
        // Only an accepted request is confirmed. A refusal that succeeded gives empty text, the
        // same as Ignored.
        return answer == Answer::Accept ? "添加好友成功  " : "";
    case AnswerResult::AlreadyFriends:
        return "当前玩家已经在你的好友列表当中,不能重复添加.";
    case AnswerResult::OwnListFull:
        return "你的好友已达上限.";
    case AnswerResult::Self:
        return "不能添加自己为好友.";
    case AnswerResult::TheirListFull:
        return "对方好友已达上限";
    case AnswerResult::Ignored:
        return "";
    }
    // Reached only for a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new one is not handled.
    return "";
}

// Reply: { result: 1, biaotiList: [ {type, name, time, read, receive} ] } | { result: other }
void requestTitles(shell::Gateway& gateway, LetterKind kind, std::function<void(TitleList)> onReply)
{
    const uint32_t code = kind == LetterKind::News ? codes::XinWenxinwenTitleID : codes::XinWenjiangliTitleID;
    gateway.call(DastroObject(code), [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        TitleList out;
        out.ok = reply.result == 1;
        // The list is taken from the top level of the reply when it is an array there, and
        // otherwise looked for inside the body.
        const Value& rows = raw["biaotiList"].isArray() ? raw["biaotiList"] : reply.body["biaotiList"];
        // Anything but an array becomes an empty array, so callers can walk rows without a check.
        // It is independent of ok: a reply can be ok with no rows.
        out.rows = rows.isArray() ? rows : Value::array();
        if (onReply)
            onReply(std::move(out));
    });
}

// Reply: { result: 1, body: the letter } | { result: other }
void requestLetter(shell::Gateway& gateway, LetterKind kind, const std::string& title,
    const std::string& time, std::function<void(LetterContent)> onReply)
{
    const uint32_t code
        = kind == LetterKind::News ? codes::XinWenxinwenNeirongID : codes::XinWenjiangliNeirongID;
    Value body = Value::object();
    body.set("newstitle", title);
    body.set("newstime", time);
    gateway.call(DastroObject(code, body), [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        LetterContent out;
        // Stricter than result 1 alone: a success without an object body is not ok, and body then
        // keeps its default.
        out.ok = reply.result == 1 && reply.body.isObject();
        if (out.ok)
            out.body = reply.body;
        if (onReply)
            onReply(std::move(out));
    });
}

// Reply: { result: 1 claimed | other }
void requestClaim(shell::Gateway& gateway, const Value& serialNumber, std::function<void(bool)> onReply)
{
    Value body = Value::object();
    body.set("serialnumber", serialNumber);
    gateway.call(
        DastroObject(codes::XinWenjiangliLingquID, body), [onReply = std::move(onReply)](const Value& raw) {
            // Every result but 1 becomes false, so the caller cannot tell one refusal from
            // another.
            if (onReply)
                onReply(Reply::from(raw).result == 1);
        });
}

} // namespace news
