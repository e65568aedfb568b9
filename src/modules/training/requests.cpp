/*
 * Turns the training family's server calls into typed answers. Each request builds a body, sends
 * it with its command id, and reads the reply into a result struct for the caller's callback.
 * Plain queries go through the gateway, while calls that spend something go through the spend
 * guard with the control that started them. A reply that fits no known shape still reaches the
 * callback, with the result left at its initial value. The `from` functions hold the parsing that
 * several replies share.
 */
#include "modules/training/requests.h"

#include "platform/core/Log.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"

namespace training {

using platform::Value;
using shell::DastroObject;
using shell::readInt;
using shell::Reply;

namespace {

// The body that names one player; requestPositionTrain adds its target to it.
Value playerBody(const std::string& playerid)
{
    Value body = Value::object();
    body.set("playerid", playerid);
    return body;
}

// A number of the reply: a number, or text that reads as one; else 0.
double number(const Value& object, std::string_view key)
{
    const Value& field = object[key];
    if (field.isNumber() || field.isString()) {
        const double value = field.toNumber();
        // NaN is the one value unequal to itself, so text that is no number ends as 0: "12.5"
        // gives 12.5, "abc" gives 0.
        return value == value ? value : 0;
    }
    return 0;
}

// Builds each key as prefix, name and "power": prefix "added" reads "addedattackpower", prefix
// "add" reads "addattackpower". The order of kNames fixes which slot of the result holds which
// attribute, so reordering it would swap figures without an error.
Attributes attributes(const Value& body, std::string_view prefix)
{
    static constexpr std::array<std::string_view, 5> kNames = {"attack", "defend", "speed", "skill", "body"};
    Attributes out {};
    for (size_t i = 0; i < kNames.size(); ++i)
        out[i] = readInt(body, std::string(prefix) + std::string(kNames[i]) + "power");
    return out;
}

} // namespace

TrainingFigures TrainingFigures::from(const Value& body)
{
    TrainingFigures out;
    out.qhlevel = readInt(body, "qhlevel");
    // The two prefixes differ by two letters only: "added" fills `added`, "add" fills `next`.
    out.added = attributes(body, "added");
    out.next = attributes(body, "add");
    out.itemid = shell::readText(body, "itemid");
    out.cardcount = readInt(body, "cardcount");
    out.itemcount = readInt(body, "itemcount");
    out.coin1count = readInt(body, "coin1count");
    out.coin2count = readInt(body, "coin2count");
    out.jilv = readInt(body, "jilv");
    out.complexscore = number(body, "complexscore");
    out.canstreng = shell::readBool(body, "canstreng");
    out.errcode = readInt(body, "errcode");
    return out;
}

// Reply: { result: int (1 shown), body: { qhlevel, added*power, add*power, itemid, cardcount,
//   itemcount, coin1count, coin2count, jilv, complexscore, canstreng } }
void requestTrainingState(
    shell::Gateway& gateway, const std::string& playerid, std::function<void(TrainingState)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::QiuYuanqianghuaID, playerBody(playerid)),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            TrainingState out;
            // Result 1 without an object body does not count as shown, so a caller that sees Shown
            // has figures read from a real body.
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = StateResult::Shown;
                out.figures = TrainingFigures::from(reply.body);
            }
            // An empty std::function throws when called, so a caller may pass none; the other
            // requests check in the same way.
            if (onReply)
                onReply(std::move(out));
        });
}

// Gives the text for an attempt's outcome. Other has none and comes back empty, so a caller can
// tell that there is nothing to show.
std::string_view attemptMessage(AttemptResult result)
{
    switch (result) {
    case AttemptResult::Trained:
        return "特训成功";
    case AttemptResult::BadParameter:
        return "参数错误";
    case AttemptResult::NoPlayer:
        return "没有找到球员";
    case AttemptResult::AtTop:
        return "特训已满级";
    case AttemptResult::NoMoney:
        return "资金不够";
    case AttemptResult::NoCard:
        return "没特训卡";
    case AttemptResult::Unlucky:
        return "运气不好概率问题";
    case AttemptResult::Failed:
    case AttemptResult::FailedAgain:
        return "特训失败";
    case AttemptResult::ItemNotTaken:
        return "扣除道具失败";
    case AttemptResult::ChargeFailed:
        return "扣除失败";
    case AttemptResult::Other:
        break;
    }
    return {};
}

// Reply: { result: int (1 trained), body: the page's figures, with errcode (1..10) on a refusal or failure }
bool requestTrain(shell::SpendGuard& spend, shell::SpendGuard::Control control, const std::string& playerid,
    std::function<void(Attempt)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        Attempt out;
        // Figures are read whatever the result is, because a refusal carries its errcode inside
        // them; hasFigures tells the caller whether there was a body to read.
        out.hasFigures = reply.body.isObject();
        if (out.hasFigures)
            out.figures = TrainingFigures::from(reply.body);
        if (reply.result == 1) {
            out.result = AttemptResult::Trained;
        } else {
            const int code = out.figures.errcode;
            // The code is cast straight to the enum, so the enumerators for 1 to 10 have to keep
            // the server's numbers. A code of 0 or 11 falls outside and becomes Other.
            out.result = code >= 1 && code <= 10 ? AttemptResult(code) : AttemptResult::Other;
        }
        if (onReply)
            onReply(std::move(out));
    };
    // The control is the key under which the guard knows this spend: refreshTrain asks busy() with
    // the same button that onTrain hands over.
    return spend.call(control, DastroObject(shell::AMFCollection::QYqianghuaID, playerBody(playerid)),
        std::move(handle), nullptr, std::move(onBusy));
}

// Reads the inheritance figures for both the panel and a finished inheritance. Candidates keep the
// reply's order; an entry without a player id is dropped, and a playerList that is no array gives
// no candidates.
InheritanceFigures InheritanceFigures::from(const Value& body)
{
    InheritanceFigures out;
    const Value& list = body["playerList"];
    if (list.isArray())
        for (size_t i = 0; i < list.length(); ++i) {
            const std::string id = shell::readText(list[i], "playerid");
            if (!id.empty())
                out.candidates.push_back(id);
        }
    out.jilv = readInt(body, "jilv");
    out.coin2count = readInt(body, "coin2count");
    out.baoshi = shell::readBool(body, "baoshi");
    out.type = readInt(body, "type");
    out.qhlevel = readInt(body, "qhlevel");
    out.added = attributes(body, "added");
    return out;
}

// Reply: { result: int (1 shown), body: { playerList: [ { playerid } ], jilv, coin2count, baoshi, type,
//   qhlevel, added*power } }
void requestInheritancePanel(
    shell::Gateway& gateway, const std::string& playerid, std::function<void(InheritancePanel)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::QiuYuanchuanchengID, playerBody(playerid)),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            InheritancePanel out;
            // Result 1 alone is enough here; the body is not checked to be an object as it is in
            // requestTrainingState.
            if (reply.result == 1) {
                out.result = PanelResult::Shown;
                out.figures = InheritanceFigures::from(reply.body);
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 done), body: the panel's figures on 1 }
bool requestInherit(shell::SpendGuard& spend, shell::SpendGuard::Control control, const std::string& giver,
    const std::string& partner, std::function<void(Inheritance)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    // The two ids are told apart by their keys alone, and both parameters are strings, so swapped
    // arguments would compile and reverse giver and partner.
    body.set("playeridgao", giver);
    body.set("playeriddi", partner);
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        Inheritance out;
        // Figures are filled on success only; after a refusal they hold their initial values and
        // are not to be drawn.
        if (reply.result == 1) {
            out.result = InheritResult::Done;
            out.figures = InheritanceFigures::from(reply.body);
        }
        if (onReply)
            onReply(std::move(out));
    };
    return spend.call(control, DastroObject(shell::AMFCollection::QYchuanchengID, body), std::move(handle),
        nullptr, std::move(onBusy));
}

// Parses one grid entry, or gives nothing when the value is no object or names no position of the
// grid. Cells and lists both read through it, so an entry that the list accepted also parses in
// its cell.
std::optional<PositionEntry> PositionEntry::from(const Value& object)
{
    if (!object.isObject())
        return std::nullopt;
    PositionEntry out;
    out.id = readInt(object, "id");
    out.type = readInt(object, "type");
    // Needs id and type, hence they are read first. The entry for all positions is exempt from the
    // range check, as its id need not be a position's.
    if (!out.allPositions() && (out.id < kFirstPosition || out.id > kLastPosition))
        return std::nullopt;
    out.itemnum = readInt(object, "itemnum");
    out.level = readInt(object, "level");
    out.currtpractice = readInt(object, "currtpractice");
    out.maxpractice = readInt(object, "maxpractice");
    out.updata = shell::readBool(object, "updata");
    out.levelup = shell::readBool(object, "levelup");
    out.uplevel = shell::readBool(object, "uplevel");
    // The untouched value goes along because the grid is filled with it and a click is matched
    // against it.
    out.raw = object;
    return out;
}

// Keeps the usable entries in order, up to the number of grid cells. A skipped entry takes no
// place, so an index in the result can differ from the one in the reply: of good, bad, good, the
// third becomes entry 1.
std::vector<PositionEntry> positionEntries(const Value& list)
{
    std::vector<PositionEntry> out;
    if (!list.isArray())
        return out;
    for (size_t i = 0; i < list.length() && out.size() < kPositionCells; ++i) {
        if (auto entry = PositionEntry::from(list[i]))
            out.push_back(std::move(*entry));
        else
            platform::log::debug("training", "position entry ", i, " is no position of the grid; skipped");
    }
    return out;
}

// Reply: { result: int (1 shown), body: { positionList: [ { id, type, itemnum, level, currtpractice,
//   maxpractice, updata, levelup } ] } }
void requestPositions(
    shell::Gateway& gateway, const std::string& playerid, std::function<void(Positions)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::WeiZhixunLianID, playerBody(playerid)),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            Positions out;
            // An empty list still counts as shown, with no entries; the mediator then selects
            // nothing and the train button stays off.
            if (reply.result == 1 && reply.body["positionList"].isArray()) {
                out.result = PositionsResult::Shown;
                out.entries = positionEntries(reply.body["positionList"]);
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Words a failed training for the player. Lacking puts what is short before "不足", so a reply of
// "手册" reads "手册不足". Successes, Other and refusal codes outside 1 to 5 give an empty text, which
// onTrained does not show.
std::string positionTrainMessage(const PositionTraining& answer)
{
    if (answer.result == PositionTrainResult::Lacking)
        return answer.lacking + "不足";
    if (answer.result != PositionTrainResult::Refused)
        return {};
    switch (answer.code) {
    case 1:
        return "球员信息错误";
    case 2:
        return "训练位置错误";
    case 3:
        return "道具数量不足";
    case 4:
        return "全部满级不用全部训练";
    case 5:
        return "位置训练到最高级不能训练";
    default:
        return {};
    }
}

// Reply: { result: 1, body: { positionList: [...] } (all positions) or the one trained entry
//   { id, type, itemnum, level, currtpractice, maxpractice, updata, levelup, uplevel } }
//   | { result: 2, body: refusal code (number) } | { result: 3, body: what is short (text) }.
// Only the body's flags count: a level rise beside `result` is not the training's.
bool requestPositionTrain(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const std::string& playerid, int target, std::function<void(PositionTraining)> onReply,
    shell::SpendGuard::OnBusy onBusy)
{
    Value body = playerBody(playerid);
    body.set("id", target);
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        PositionTraining out;
        // Two shapes share result 1, and the presence of positionList decides between them. It is
        // tested first, since the next branch takes the body itself for a single entry.
        if (reply.result == 1 && reply.body["positionList"].isArray()) {
            out.result = PositionTrainResult::AllTrained;
            out.entries = positionEntries(reply.body["positionList"]);
        } else if (reply.result == 1) {
            // A body that parses as no entry leaves the result unset, so `trained` is never
            // reported without real figures.
            if (auto entry = PositionEntry::from(reply.body)) {
                out.result = PositionTrainResult::OneTrained;
                out.trained = std::move(*entry);
            }
        } else if (reply.result == 2) {
            out.result = PositionTrainResult::Refused;
            out.code = reply.code();
        } else if (reply.result == 3) {
            out.result = PositionTrainResult::Lacking;
            // Accepts text or a number as the name of what is short; any other body gives an empty
            // name.
            out.lacking = reply.body.isString() || reply.body.isNumber() ? reply.body.toString() : "";
        }
        if (onReply)
            onReply(std::move(out));
    };
    return spend.call(control, DastroObject(shell::AMFCollection::WZxunLianID, body), std::move(handle),
        nullptr, std::move(onBusy));
}

} // namespace training
