/*
 * Sends the league requests and turns raw replies into typed results for the screens. Each request
 * builds a small body, wraps it with its AMFCollection id in a DastroObject, and parses the answer
 * with Reply::from inside a handler that owns the caller's callback. Requests with a result type
 * report refusals through it, and for some of them a RefusalText function turns that result into a
 * message. Requests for a bare table, header, selection or scorers list drop a refusal without
 * calling back. Nothing is cached here; the ids come from leagueIdCon when a request is built.
 */
#include "modules/league/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/gateway/Reply.h"
#include "shell/records/leagueIdCon.h"

#include <array>

namespace league {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

namespace {

// Base body of the daily status, sign-up, fixtures and points table requests. It is returned by
// value, so a caller such as requestFixtures can add its own keys without affecting other
// requests.
Value areaBody()
{
    Value body = Value::object();
    body.set("area", shell::leagueIdCon::richangId);
    return body;
}

// Counterpart of areaBody for the requests keyed by leagueIdCon::id. The id is read at the moment
// of the call, so it has to be set before a request is made.
Value leagueBody()
{
    Value body = Value::object();
    body.set("liansaiid", shell::leagueIdCon::id);
    return body;
}

} // namespace

// Reply: { result: 1, body: {signUp, startSignUp, begin, myrank, myname, mywiner, myjingSheng,
//          paihangList: [{name, winer, jingSheng}]} } | { result: other, body: {errcode} }
void requestDailyStatus(shell::Gateway& gateway, std::function<void(DailyStatus)> onReply)
{
    // The callback is moved into the handler, which then owns it and depends on nothing in the
    // caller's frame.
    gateway.call(DastroObject(shell::AMFCollection::RiChangLianSai, areaBody()),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            DailyStatus out;
            if (reply.result == 1) {
                out.result = StatusResult::Shown;
                // A success whose body is not an object still counts as Shown, but with an empty
                // object, so readers can look up keys without checking the type first.
                out.body = reply.body.isObject() ? reply.body : Value::object();
            } else {
                // Only codes 1 to 3 have a result of their own; any other code leaves DailyStatus
                // at its initial result, and the callback still runs.
                switch (shell::readInt(reply.body, "errcode")) {
                case 1:
                    out.result = StatusResult::NotStarted;
                    break;
                case 2:
                    out.result = StatusResult::NoMatchData;
                    break;
                case 3:
                    out.result = StatusResult::AlreadySigned;
                    break;
                default:
                    break;
                }
            }
            // Calling an empty std::function throws, so a caller may pass none and simply ignore
            // the reply.
            if (onReply)
                onReply(std::move(out));
        });
}

std::string statusRefusalText(StatusResult result)
{
    // Every enumerator is named and there is no default, which lets a compiler warn when a new
    // result lacks a text. Shown and Refused fall through to the empty string.
    switch (result) {
    case StatusResult::NotStarted:
        return "联赛还没打响";
    case StatusResult::NoMatchData:
        return "创建比赛数据失败";
    case StatusResult::AlreadySigned:
        return "重复报名";
    case StatusResult::Shown:
    case StatusResult::Refused:
        break;
    }
    return {};
}

// Reply: { result: 1, body: {openPanlResult?: {causeId, userUUid, eneUUid}} } | { result: other, body:
// {errcode} }
bool requestSignUp(
    shell::SpendGuard& spend, shell::SpendGuard::Control control, std::function<void(SignUp)> onReply)
{
    // The return value is whatever the spend guard's call reports for this control; the server's
    // verdict arrives separately, through onReply.
    return spend.call(control, DastroObject(shell::AMFCollection::BaoMing, areaBody()),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            SignUp out;
            // The body is kept for refusals too, and unlike in requestDailyStatus it is passed on
            // as received, so readers must allow for a body that is not an object.
            out.body = reply.body;
            if (reply.result == 1) {
                out.result = SignUpResult::Signed;
            } else {
                const int code = shell::readInt(reply.body, "errcode");
                // Codes map to enumerators by value, shifted by one: errcode 1 becomes value 2 and
                // errcode 8 becomes value 9. Reordering SignUpResult would therefore change what
                // each code means. The range check keeps unknown codes from being cast, leaving
                // the initial result.
                if (code >= 1 && code <= 8)
                    out.result = static_cast<SignUpResult>(code + 1);
            }
            if (onReply)
                onReply(std::move(out));
        });
}

std::string signUpRefusalText(SignUpResult result)
{
    // The order must follow the SignUpResult enumerators from NotOpen onward, because the position
    // is computed and not looked up. The result three places after NotOpen, for example, gets
    // index 3, the text about level 20.
    static const std::array<const char*, 8> texts = {
        "报名时间尚未开始, 请稍后尝试.",
        "创建比赛数据失败",
        "重复报名",
        "等级没有达到20级,不能报名日常联赛",
        "您的阵容中可能有球员受伤，或者体能为0，请检查后重新进行报名",
        "获取您的球队失败，报名失败",
        "获取您的球队阵型失败，报名失败",
        "本届联赛报名已经截止, 请在下次报名期间再进行尝试",
    };
    const int index = static_cast<int>(result) - static_cast<int>(SignUpResult::NotOpen);
    // Results declared before NotOpen give a negative index, and these, like values past the
    // eighth text, yield an empty string instead of reading outside the array.
    return index >= 0 && index < int(texts.size()) ? texts[size_t(index)] : std::string();
}

// Reply: { result: 1, body: {list: [{attackTeamName, defenseTeamName, attackTeamScore, defenseTeamScore,
//          attackRank, defenseRank, attackTeamIco, defenseTeamIco}], nowPage, maxPage, time} }
//        | { result: other, body: {errcode, errinfo?} }
void requestFixtures(shell::Gateway& gateway, int page, std::function<void(Fixtures)> onReply)
{
    // The page goes out unchecked; a page the server rejects comes back as a refusal code.
    Value body = areaBody();
    body.set("page", page);
    gateway.call(DastroObject(shell::AMFCollection::PVPLianSaiSaiCheng, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            Fixtures out;
            if (reply.result == 1) {
                out.result = FixturesResult::Shown;
                out.body = reply.body.isObject() ? reply.body : Value::object();
            } else {
                const int code = shell::readInt(reply.body, "errcode");
                // Same shift as in requestSignUp: errcode 1 to 4 become enumerator values 2 to 5,
                // so the order of FixturesResult matters. Other codes keep the initial result.
                if (code >= 1 && code <= 4)
                    out.result = static_cast<FixturesResult>(code + 1);
                // Read for every refusal, including unknown codes, though fixturesRefusalText uses
                // it only for NotStarted.
                out.errinfo = shell::readText(reply.body, "errinfo");
            }
            if (onReply)
                onReply(std::move(out));
        });
}

std::string fixturesRefusalText(const Fixtures& fixtures)
{
    // Takes the whole Fixtures and not just its result, because the NotStarted message ends with
    // the server's own errinfo text.
    switch (fixtures.result) {
    case FixturesResult::BadParameter:
        return "参数出错";
    case FixturesResult::NotStarted:
        return "联赛还没打响," + fixtures.errinfo;
    case FixturesResult::OutOfRange:
        return "传入越界的分页";
    case FixturesResult::NotOpen:
        return "选择的轮次没有打开";
    case FixturesResult::Shown:
    case FixturesResult::Refused:
        break;
    }
    return {};
}

// Reply: { result: 1, body: {list: [{id, attackTeamIco, name, win, ping, lose, jinqiushu, shiqiushu,
//          jingshengqiu, score}]} }; another result shows nothing
void requestPointsTable(shell::Gateway& gateway, std::function<void(Value list)> onTable)
{
    gateway.call(DastroObject(shell::AMFCollection::PVPLianSaiJiFenBang, areaBody()),
        [onTable = std::move(onTable)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            // On a refusal onTable is never called, so a caller must not wait for it to end a
            // loading state.
            if (reply.result != 1 || !onTable)
                return;
            const Value& list = reply.body["list"];
            // A missing or malformed list becomes an empty array, so a successful reply always
            // reaches onTable, possibly with no rows.
            onTable(list.isArray() ? list : Value::array());
        });
}

// Reply: { result: 1, body: {lianSaiList: [{leagueId, leagueName, img, inherit, inheritId}], leagueStatus,
//          sslsId, suoShuLianSai, paiming, zuLianPaiMing, zuLianJiFen, zuiGaoPaiMing} }
void requestLeagueSelection(shell::Gateway& gateway, bool haveList, std::function<void(Value)> onBody)
{
    Value body = Value::object();
    // Despite its key, this field carries a flag and not a league id: 1 when the caller already
    // has the list, 0 when it does not.
    body.set("lianSaiID", haveList ? 1 : 0);
    gateway.call(
        DastroObject(shell::AMFCollection::DLSSelect, body), [onBody = std::move(onBody)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            // A refusal is silent, while a success with an unusable body still calls back with an
            // empty object.
            if (reply.result == 1 && onBody)
                onBody(reply.body.isObject() ? reply.body : Value::object());
        });
}

// Reply: { result: 1, body: {num, name} }
void requestLeagueHeader(shell::Gateway& gateway, std::function<void(LeagueHeader)> onHeader)
{
    gateway.call(DastroObject(shell::AMFCollection::DaLianSaiTitleID, leagueBody()),
        [onHeader = std::move(onHeader)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            // Both fields are read as text, num included. The braces fill LeagueHeader by
            // position, so its field order has to stay num, then name.
            if (reply.result == 1 && onHeader)
                onHeader({shell::readText(reply.body, "num"), shell::readText(reply.body, "name")});
        });
}

// Reply: { result: 1, body: {lunci, lunciCount, paiming, time, zhuname, zhupaiming, zhuicon, kename,
//          kepaiming, keicon, leagueRole, leagueImg, nextBattle} } | { result: other, body: 1 | 2 }
void requestNextMatch(shell::Gateway& gateway, std::function<void(NextMatch)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::BiSaiguiZeID, leagueBody()),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            NextMatch out;
            if (reply.result == 1) {
                out.result = NextMatchResult::Shown;
                out.body = reply.body.isObject() ? reply.body : Value::object();
            } else if (const int code = reply.code(); code == 1 || code == 2) {
                // The refusal's code is the body itself.
                out.result = code == 1 ? NextMatchResult::NoSuchLeague : NextMatchResult::NotOwnLeague;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

std::string nextMatchRefusalText(NextMatchResult result)
{
    switch (result) {
    case NextMatchResult::NoSuchLeague:
        return "找不到指定联赛";
    case NextMatchResult::NotOwnLeague:
        return "当前联赛不是玩家的,获取不到对阵信息";
    case NextMatchResult::Shown:
    case NextMatchResult::Refused:
        break;
    }
    return {};
}

// Reply: { result: 1, body: {list: [{attackTeamName, defenseTeamName, attackTeamScore, defenseTeamScore,
//          attackTeamIco, defenseTeamIco, attackRank, defenseRank}], infos: [{name, id}], nowPage,
//          youmeiyou, time} }; another result refuses
void requestMatchday(shell::Gateway& gateway, int page, std::function<void(Matchday)> onReply)
{
    Value body = leagueBody();
    body.set("page", page);
    gateway.call(DastroObject(shell::AMFCollection::BenLunBiSaiID, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            Matchday out;
            // A refusal carries no reason: shown is false and body stays at its initial value, but
            // the callback runs either way.
            out.shown = reply.result == 1;
            if (out.shown)
                out.body = reply.body.isObject() ? reply.body : Value::object();
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1, body: {qiuduiList: [{id, name, icon, win, ping, lose, jinqiushu, shiqiushu,
//          jingshengqiu, score, state, upDownTrend}]} }; another result shows nothing
void requestLeagueTable(shell::Gateway& gateway, std::function<void(Value rows)> onTable)
{
    gateway.call(DastroObject(shell::AMFCollection::JiFenBangID, leagueBody()),
        [onTable = std::move(onTable)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            // Same contract as requestPointsTable, with the rows under a different key: silence on
            // refusal, an empty array when the rows are unusable.
            if (reply.result != 1 || !onTable)
                return;
            const Value& rows = reply.body["qiuduiList"];
            onTable(rows.isArray() ? rows : Value::array());
        });
}

// Reply: { result: 1, body: {currentLeagueJie, qiuduiList?: [{id, name, icon, win, ping, lose, jinqiushu,
//          shiqiushu, jingshengqiu, score, upDownTrend}]} }; another result refuses
void requestSeason(shell::Gateway& gateway, int currentnum, std::function<void(Season)> onReply)
{
    Value body = leagueBody();
    body.set("currentnum", currentnum);
    gateway.call(DastroObject(shell::AMFCollection::LijieshujvID, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            Season out;
            out.shown = reply.result == 1;
            if (out.shown) {
                // The season number comes from the reply and not from currentnum, so the caller
                // should display this one.
                out.season = shell::readInt(reply.body, "currentLeagueJie");
                // The list is optional. Without it the season still counts as shown, and rows
                // keeps its initial value.
                if (reply.body["qiuduiList"].isArray())
                    out.rows = reply.body["qiuduiList"];
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1, body: {jingongList: [{paiming, playersName, qiuduiName, duihui, num}], zhugongList:
//          [...]} }; another result shows nothing
void requestScorers(shell::Gateway& gateway, std::function<void(Scorers)> onScorers)
{
    gateway.call(DastroObject(shell::AMFCollection::QiuYuanshujvID, leagueBody()),
        [onScorers = std::move(onScorers)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            if (reply.result != 1 || !onScorers)
                return;
            // Checks each list on its own, so one missing list does not cost the other. The lambda
            // returns by value, so the results do not refer into reply, which ends with this
            // handler.
            const auto list = [&reply](std::string_view key) {
                const Value& found = reply.body[key];
                return found.isArray() ? found : Value::array();
            };
            // Filled by position: jingongList first, zhugongList second. Swapping the fields of
            // Scorers would silently exchange the two lists.
            onScorers({list("jingongList"), list("zhugongList")});
        });
}

} // namespace league
