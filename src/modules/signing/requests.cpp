/*
 * Carries the recruitment screens' questions to the server and turns the answers into plain
 * structs. Each request builds a Value body and sends it either through the gateway or, for the
 * paid refresh, signing, card exchange and sending a scout, through the SpendGuard with the
 * control that asked. The handler reads the Reply, fills a struct and hands it to onReply. An
 * answer of an unexpected shape is still handed on, with the struct's defaults, so callers look at
 * result or shown first. signNotice and exchangeRefusal supply the words for refusals.
 */
#include "modules/signing/requests.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "ui/kit/Edition.h"

namespace signing {

using platform::Value;
using shell::DastroObject;
using shell::readBool;
using shell::readInt;
using shell::Reply;

namespace {

constexpr const char* kArea = "signing";

// Looks in the edition current at the time of the call, so the same offer may pass in one edition
// and not in another.
bool inCatalogue(const Value& playerId)
{
    const data::Edition edition = ui::currentEdition();
    return data::ClientData::shared().getPlayerNatureByID(playerId.toString(), edition) != nullptr;
}

// The offers of LIST the player table has, at most kOffers.
std::vector<Value> offersOf(const Value& list)
{
    std::vector<Value> out;
    for (const Value& offer : list.elements()) {
        // Counts the offers kept, not those read: with 3 unknown players among 58 entries, 55
        // still come out.
        if (out.size() == kOffers)
            break;
        if (offer.isObject() && inCatalogue(offer["playerId"]))
            out.push_back(offer);
        else
            platform::log::debug(kArea, "offer of player ", offer["playerId"].toString(),
                " is not in the player table; left out");
    }
    return out;
}

// Reply: { body: { freeRefreshNum, refreshGold, teamInfo: [gk, d, m, f, cap], body: [offers],
//   nextRefreshTime } } | { body: 2 } (too little gold) | no body. `result` is never read.
auto offerHandler(ListForm form, std::function<void(OfferList)> onReply)
{
    // The form is captured because the reply does not name it, and onOffers needs it to recognise
    // a paid refresh.
    return [form, onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        OfferList out;
        out.form = form;
        // A listing has an object as body, while too little gold is a bare 2, so the shape is
        // tested before the code.
        if (reply.body.isObject()) {
            out.result = ListResult::Listed;
            out.freeRefreshNum = readInt(reply.body, "freeRefreshNum");
            out.refreshGold = readInt(reply.body, "refreshGold");
            out.teamInfo = teamInfoOf(reply.body["teamInfo"]);
            out.offers = offersOf(reply.body["body"]);
            const double next = reply.body["nextRefreshTime"].toNumber();
            // NaN fails the comparison with itself, so a time that is no number becomes 0.
            out.nextRefreshTime = next == next ? next : 0;
        } else if (reply.code() == 2) {
            out.result = ListResult::NoGold;
        }
        // An empty std::function throws when called, so a caller may pass none.
        if (onReply)
            onReply(std::move(out));
    };
}

Value listBody(ListForm form)
{
    Value body = Value::object();
    // Open sends only rmbRefresh 2, CountDown sends getlist 1 and rmbRefresh 2, Paid sends getlist
    // 1 and rmbRefresh 1.
    if (form != ListForm::Open)
        body.set("getlist", 1);
    body.set("rmbRefresh", form == ListForm::Paid ? 1 : 2);
    return body;
}

// Reply: { result: 1, body: { itemlist: [ { rewardid, itemid, itemnum, itemstate } ], currtnum, maxnum } }
//   | { result: other }.
auto cardsHandler(std::function<void(RewardCards)> onReply)
{
    // Shared by requestSendScout and requestClaim, whose answers have the same shape.
    return [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        RewardCards out;
        if (reply.result == 1 && reply.body.isObject()) {
            out.shown = true;
            // Anything but a list is passed over, so itemlist keeps its default.
            if (reply.body["itemlist"].isArray())
                out.itemlist = reply.body["itemlist"];
            out.currtnum = readInt(reply.body, "currtnum");
            out.maxnum = readInt(reply.body, "maxnum");
        }
        if (onReply)
            onReply(std::move(out));
    };
}

} // namespace

std::optional<TeamInfo> teamInfoOf(const Value& list)
{
    // Fewer than five entries give no summary at all, and onOffers then leaves the old figures
    // standing; entries after the fifth are ignored.
    if (!list.isArray() || list.length() < 5)
        return std::nullopt;
    TeamInfo out {};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = shell::wholeNumber(list[i]);
    return out;
}

void requestOffers(shell::Gateway& gateway, ListForm form, std::function<void(OfferList)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::SignlistId, listBody(form)),
        offerHandler(form, std::move(onReply)));
}

bool requestPaidRefresh(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    std::function<void(OfferList)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    // The same message as requestOffers, but sent under the guard, which reports busy and idle
    // through onBusy.
    return spend.call(control, DastroObject(shell::AMFCollection::SignlistId, listBody(ListForm::Paid)),
        offerHandler(ListForm::Paid, std::move(onReply)), nullptr, std::move(onBusy));
}

// Reply: { result: 1..9, body: { openPanlResult?: { causeId, userUUid, eneUUid }, map: { teamInfo } } }.
bool requestSign(shell::SpendGuard& spend, shell::SpendGuard::Control control, const Value& playerId,
    PayWith payWith, std::function<void(Signing)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    body.set("playerId", playerId);
    // The enum's number goes into the message, so renumbering PayWith changes what the server is
    // told.
    body.set("constactType", int(payWith));
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        Signing out;
        // The range is tested before the cast, so a reply of 0 or 10 never becomes a SignResult
        // without a name; the default stays.
        if (reply.result >= 1 && reply.result <= 9)
            out.result = SignResult(reply.result);
        if (out.result == SignResult::Signed) {
            // Filled for a signing that worked and for nothing else; onSigned passes the body on
            // to the share prompt.
            out.body = reply.body;
            out.teamInfo = teamInfoOf(reply.body["map"]["teamInfo"]);
        }
        if (onReply)
            onReply(std::move(out));
    };
    return spend.call(control, DastroObject(shell::AMFCollection::SignId, body), std::move(handle), nullptr,
        std::move(onBusy));
}

// Results with an empty okLabel are shown as a plain alert, the others with a button that leads
// on. There is no default case, so a compiler that warns about switches can point out a new
// result.
std::optional<SignNotice> signNotice(SignResult result)
{
    switch (result) {
    case SignResult::NoMoney:
        return SignNotice {"您的资金不够签约该球员，您可以通过领取赞助费、建造设施和商城购买来获取资金",
            "球员签约", "前往商城"};
    case SignResult::NoGold:
        return SignNotice {"您的金币不足，签约失败，您可以通过充值获得金币", "球员签约", "前往充值"};
    case SignResult::SquadFull:
        return SignNotice {
            "您的球队已经无法签约更多球员，请将部分球员解约或扩展球员上限再来尝试", "球员签约", "前往阵容"};
    case SignResult::AlreadySigned:
        return SignNotice {"您已签约该球员，现在正效力于您的球队", "提示", ""};
    case SignResult::DataError:
        return SignNotice {"数据错误,请重新登录游戏", "警告", ""};
    case SignResult::NoMoneySigning:
        return SignNotice {"该球员不支持资金签约", "警告", ""};
    case SignResult::NoGoldSigning:
        return SignNotice {"该球员不支持金币签约", "警告", ""};
    case SignResult::Unknown:
        return SignNotice {"未知错误,请重新登录游戏", "警告", ""};
    case SignResult::Signed:
    case SignResult::Other:
        break;
    }
    // Signed and Other have no words; callers must not dereference the notice for them.
    return std::nullopt;
}

// Reply: { result: 1, body: { kaPianMax, playerMaxId, baseBeans: [ { playerId, convertPlayer, youmeiyou } ] }
// }.
void requestExchangeList(shell::Gateway& gateway, std::function<void(ExchangeList)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::kaPianDuiHuanID, Value::object()),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            ExchangeList out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.shown = true;
                out.kaPianMax = readInt(reply.body, "kaPianMax");
                out.playerMaxId = readInt(reply.body, "playerMaxId");
                for (const Value& bean : reply.body["baseBeans"].elements()) {
                    // As with the offers, entries that are no objects do not count towards kCards.
                    if (out.beans.size() == kCards)
                        break;
                    if (bean.isObject())
                        out.beans.push_back(bean);
                }
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// The views point at string literals and stay valid for the whole run. A code outside 1 to 9 gives
// an empty view. Codes 6 and 9 repeat signNotice's texts for SquadFull and AlreadySigned, so a
// change of wording belongs in both.
std::string_view exchangeRefusal(int code)
{
    switch (code) {
    case 1:
        return "Rallow球员基础数据错误";
    case 2:
        return "用户球员信息错误";
    case 3:
        return "前台参数错误,Rallow球员没有找到";
    case 4:
        return "当前球员相对应的低品质的球员在阵上或替补中,不能签约";
    case 5:
        return "兑换失败,联系GM";
    case 6:
        return "您的球队已经无法签约更多球员，请将部分球员解约或扩展球员上限再来尝试";
    case 7:
        return "您的Rallow碎片不够";
    case 8:
        return "使用Rallow碎片失败";
    case 9:
        return "您已签约该球员，现在正效力于您的球队";
    default:
        return {};
    }
}

// Reply: { result: 1, body: { desc, itemNum } } | { result: 2, body: code 1..9 }.
bool requestExchange(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const std::string& playerid, std::function<void(Exchange)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    // The key is all lower case here, unlike playerId in requestSign.
    body.set("playerid", playerid);
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        Exchange out;
        // The reason is read only for result 2; any other result leaves both branches and keeps
        // the struct's default.
        if (reply.result == 1) {
            out.result = ExchangeResult::Exchanged;
            out.desc = shell::readText(reply.body, "desc");
            out.itemNum = readInt(reply.body, "itemNum");
        } else if (reply.result == 2) {
            out.result = ExchangeResult::Refused;
            out.code = reply.code();
        }
        if (onReply)
            onReply(std::move(out));
    };
    return spend.call(control, DastroObject(shell::AMFCollection::DuiHuanID, body), std::move(handle),
        nullptr, std::move(onBusy));
}

// Reply: { result: 1, body: { qiutanList: [ { type, qiutanid, qiutanname, itemnum, name } ],
//   messageList?: [ { type, str } ] } }.
void requestScouts(shell::Gateway& gateway, bool withDescriptions, std::function<void(ScoutList)> onReply)
{
    Value body = Value::object();
    // Decides whether the descriptions are asked for; messageList may therefore be absent from the
    // answer.
    body.set("message", withDescriptions);
    gateway.call(
        DastroObject(shell::AMFCollection::QiuTanID, body), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            ScoutList out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.shown = true;
                // Each list is checked by itself, so a missing messageList does not cost the
                // scouts.
                if (reply.body["qiutanList"].isArray())
                    out.qiutanList = reply.body["qiutanList"];
                if (reply.body["messageList"].isArray())
                    out.messageList = reply.body["messageList"];
            }
            if (onReply)
                onReply(std::move(out));
        });
}

bool requestSendScout(shell::SpendGuard& spend, shell::SpendGuard::Control control, const Value& qiutanid,
    std::function<void(RewardCards)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    body.set("qiutanid", qiutanid);
    // Sending a scout goes through the guard with its control, and the bool tells the caller what
    // the guard returned.
    return spend.call(control, DastroObject(shell::AMFCollection::QiuTanRewardID, body),
        cardsHandler(std::move(onReply)), nullptr, std::move(onBusy));
}

void requestClaim(shell::Gateway& gateway, const Value& rewardid, const Value& qiutanid,
    std::function<void(RewardCards)> onReply)
{
    Value body = Value::object();
    body.set("rewardid", rewardid);
    body.set("qiutanid", qiutanid);
    // Claiming goes straight to the gateway: no control is switched to busy here, and there is
    // nothing to return.
    gateway.call(
        DastroObject(shell::AMFCollection::QiuTanGetRewardID, body), cardsHandler(std::move(onReply)));
}

} // namespace signing
