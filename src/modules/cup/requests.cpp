/*
 * Sends the cup's three requests and turns each raw reply into a typed record before the caller's
 * callback sees it. The state and bracket requests go straight to the gateway, while the sign-up
 * passes through the spend guard and reports back whether it was sent. A refused reply still
 * reaches the callback, as a record whose defaults mean nothing to show. Codes become message text
 * in two separate functions, so the caller decides when a box appears.
 */
#include "modules/cup/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/gateway/Reply.h"

namespace cup {

using platform::Value;
using shell::readBool;
using shell::readInt;
using shell::readText;

namespace {

// Gives -1 when the body is no object. That value lies outside both message ranges, so such a
// refusal stays silent.
int errcodeOf(const shell::Reply& reply)
{
    return reply.body.isObject() ? readInt(reply.body, "errcode", -1) : -1;
}

CupState stateFrom(const Value& raw)
{
    const shell::Reply reply = shell::Reply::from(raw);
    CupState out;
    if (reply.result != 1) {
        const int code = errcodeOf(reply);
        // Relies on the order of StateResult: Shown is 1, so errcode 1 becomes 2 (NotStarted) and
        // errcode 3 becomes 4 (Repeated). The range check matters, since an errcode of 0 would
        // otherwise turn into Shown.
        out.result = code >= 1 && code <= 3 ? StateResult(code + 1) : StateResult::Quiet;
        return out;
    }
    out.result = StateResult::Shown;
    const Value& body = reply.body;
    out.signUp = readBool(body, "signUp");
    out.startSignUp = readBool(body, "startSignUp");
    out.myrank = readInt(body, "myrank", -1);
    out.myname = readText(body, "myname");
    out.mywiner = readText(body, "mywiner");
    for (const Value& entry : body["pveWeekRanklist"].elements()) {
        // Checked before each push, so a thirteenth entry is dropped and the order sent is kept.
        if (out.board.size() >= kBoardRows)
            break;
        out.board.push_back({readText(entry, "name"), readText(entry, "winer")});
    }
    return out;
}

// An index past the end or an entry that is no object gives nullopt, which lets a caller tell an
// empty box from a match with blank fields.
std::optional<Match> matchFrom(const Value& entries, std::size_t i)
{
    if (i >= entries.length() || !entries[i].isObject())
        return std::nullopt;
    const Value& e = entries[i];
    Match m;
    m.attackTeamIndex = readText(e, "attackTeamIndex");
    m.defenseTeamIndex = readText(e, "defenseTeamIndex");
    m.attackTeamName = readText(e, "attackTeamName");
    m.defenseTeamName = readText(e, "defenseTeamName");
    m.attackTeamIco = readText(e, "attackTeamIco");
    m.defenseTeamIco = readText(e, "defenseTeamIco");
    m.attackTeamScore = readInt(e, "attackTeamScore");
    m.defenseTeamScore = readInt(e, "defenseTeamScore");
    m.score = readBool(e, "score");
    m.dian = readBool(e, "dian");
    m.over = readBool(e, "over");
    return m;
}

Bracket bracketFrom(const Value& raw)
{
    const shell::Reply reply = shell::Reply::from(raw);
    Bracket out;
    // Leaves shown false and the matches empty, so test shown before drawing.
    if (reply.result != 1 || !reply.body.isObject())
        return out;
    const Value& body = reply.body;
    out.shown = true;
    out.index = readInt(body, "index");
    out.group = readText(body, "group");
    // The array's size drives the loop, not the reply's: with three entries sent, first[3] is
    // nullopt, and a fifth entry would be ignored.
    for (std::size_t i = 0; i < out.first.size(); ++i)
        out.first[i] = matchFrom(body["saiChengList4"], i);
    for (std::size_t i = 0; i < out.second.size(); ++i)
        out.second[i] = matchFrom(body["saiChengList2"], i);
    out.final = matchFrom(body["saiChengList1"], 0);
    // The winner's entry uses the same attackTeam keys as a match, with no key of its own for the
    // name or picture.
    out.winnerName = readText(body["winer"], "attackTeamName");
    out.winnerIco = readText(body["winer"], "attackTeamIco");
    return out;
}

} // namespace

// Reply: { result: 1, body: { signUp: bool, startSignUp: bool, myrank: int (-1 off the board),
//   myname, mywiner, pveWeekRanklist: [ {name, winer} ... ] } }; else { result, body: {errcode: 1..3} }
void requestCupState(shell::Gateway& gateway, std::function<void(CupState)> onReply)
{
    gateway.call(shell::DastroObject(shell::AMFCollection::BeiSaiZhanShi),
        [onReply = std::move(onReply)](const Value& raw) {
            // With an empty callback the reply isn't even parsed.
            if (onReply)
                onReply(stateFrom(raw));
        });
}

// Reply: { result: 1 } signed up; else { result, body: {errcode: 1..8} }
bool requestSignUp(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    std::function<void(SignUp)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    return spend.call(
        control, shell::DastroObject(shell::AMFCollection::BeiSaiBaoMing),
        [onReply = std::move(onReply)](const Value& raw) {
            const shell::Reply reply = shell::Reply::from(raw);
            // Success forces errcode to 0 without reading the body. A refusal with errcode 3
            // arrives as {false, 3}, and signUpMessage(3) then gives its text.
            if (onReply)
                onReply({reply.result == 1, reply.result == 1 ? 0 : errcodeOf(reply)});
        },
        nullptr, std::move(onBusy));
}

// Reply: { result: 1, body: { index: 64 | 8, group, saiChengList4: [match x4], saiChengList2: [match x2],
//   saiChengList1: [match], winer: {attackTeamName, attackTeamIco} } }, a match being
//   { attackTeamIndex, defenseTeamIndex, attackTeamName, defenseTeamName, attackTeamIco, defenseTeamIco,
//     attackTeamScore, defenseTeamScore, score: bool, dian: bool, over: bool }
void requestBracket(
    shell::Gateway& gateway, int index, int seeteamindex, std::function<void(Bracket)> onReply)
{
    Value body = Value::object();
    body.set("index", index);
    body.set("seeteamindex", seeteamindex);
    gateway.call(shell::DastroObject(shell::AMFCollection::BeiSaiSaiCheng, body),
        [onReply = std::move(onReply)](const Value& raw) {
            if (onReply)
                onReply(bracketFrom(raw));
        });
}

// The switch has no default, so a compiler can warn when a new enumerator lacks a case; the last
// return covers values outside the enumeration.
std::string stateMessage(StateResult result)
{
    switch (result) {
    case StateResult::NotStarted:
        return "联赛还没打响";
    case StateResult::CreateFailed:
        return "创建比赛数据失败";
    case StateResult::Repeated:
        return "重复报名";
    case StateResult::Shown:
    case StateResult::Quiet:
        return "";
    }
    return "";
}

// Takes the raw errcode, not a StateResult: 1 here is the first refusal, while 1 there is Shown.
// Both 0 (success) and -1 (no code) fall to the default and give no text.
std::string signUpMessage(int errcode)
{
    switch (errcode) {
    case 1:
        return "报名时间尚未开始, 请稍后尝试.";
    case 2:
        return "创建比赛数据失败";
    case 3:
        return "重复报名";
    case 4:
        return "等级没有达到20级,不能报名日常联赛";
    case 5:
        return "您的阵容中可能有球员受伤，或者体能为0，请检查后重新进行报名";
    case 6:
        return "获取您的球队失败，报名失败";
    case 7:
        return "获取您的球队阵型失败，报名失败";
    case 8:
        return "本届联赛报名已经截止, 请在下次报名期间再进行尝试";
    default:
        return "";
    }
}

} // namespace cup
