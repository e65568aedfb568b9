/*
 * Sends the family's requests and turns each raw reply into a plain struct for the caller. The
 * four requests that only read go straight to the gateway; the three that raise something go
 * through the spend guard, tied to a control. A reply is a success only when its result is 1 and
 * its body is an object; otherwise the struct keeps its defaults, ok false or Ignored, unless a
 * refusal code picks another outcome. A non-empty onReply is called for refusals too. The message
 * functions turn an outcome into the text to show.
 */
#include "modules/formations/requests.h"

#include "data/ClientData.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/records/UserConfig.h"

#include <cmath>
#include <cstdlib>

namespace formations {

using platform::Value;
using shell::DastroObject;
using shell::readInt;
using shell::readText;
using shell::Reply;

FormationStrongVO FormationStrongVO::from(const Value& body)
{
    FormationStrongVO out;
    // The id is kept as text and becomes a number only where one is needed, in formationLevelData
    // and requestStrengthen.
    out.formationId = readText(body, "formationId");
    out.formationLevel = readInt(body, "formationLevel");
    out.formationProficiencyCurrent = readInt(body, "formationProficiencyCurrent");
    out.formationProficiencyMax = readInt(body, "formationProficiencyMax");
    out.currentCoin2 = readInt(body, "currentCoin2");
    out.currentCoin3 = readInt(body, "currentCoin3");
    return out;
}

const data::Formationstreng* FormationStrongVO::formationLevelData() const
{
    char* end = nullptr;
    const long id = std::strtol(formationId.c_str(), &end, 10);
    // The whole text must be a number: "12a" stops at the a and gives null. The upper bound also
    // catches the clamped value strtol returns on overflow, and keeps id * 100 within 32 bits.
    if (formationId.empty() || *end != '\0' || id <= 0 || id > 100000)
        return nullptr;
    // The table key joins id and level: id "12" at level 3 looks up "1203". Two decimal places are
    // left for the level, so keys stay distinct for levels 0 to 99 only; level 100 of formation 12
    // would give 1300, the key of formation 13 at level 0.
    return data::ClientData::shared().findFormationStreng(std::to_string(id * 100 + formationLevel));
}

// Reply: { result: 1, body: { formationList: [ { formationId, formationLevel } ], formationId,
// formationLevel,
//   formationProficiencyCurrent, formationProficiencyMax, currentCoin2, currentCoin3 } }
void requestFormations(shell::Gateway& gateway, std::function<void(FormationList)> onReply)
{
    // Both ids come from the user's own record, so this asks for the user's own club.
    Value body = Value::object();
    body.set("seeteamid", shell::UserConfig::obj["teamId"]);
    body.set("seeuserid", shell::UserConfig::obj["uuid"]);
    gateway.call(DastroObject(shell::AMFCollection::FormationStrong, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            FormationList out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.ok = true;
                // The formation to show first lies in the body itself, beside the list, so the
                // same reader serves here as for the single-formation replies.
                out.shown = FormationStrongVO::from(reply.body);
                const Value& list = reply.body["formationList"];
                // ok is already true here: a body without a formationList array still succeeds,
                // with an empty list. Rows that are not objects are skipped, so positions in the
                // result may differ from those in the reply.
                if (list.isArray())
                    for (const Value& row : list.elements())
                        if (row.isObject())
                            out.formationList.push_back(
                                {readText(row, "formationId"), readInt(row, "formationLevel")});
            }
            // Runs after refusals too, with ok false, so a caller that waits for the answer is
            // released. An empty onReply is allowed.
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1, body: { formationId, formationLevel, formationProficiencyCurrent,
//   formationProficiencyMax, currentCoin2, currentCoin3 } }
void requestFormationInfo(
    shell::Gateway& gateway, const FormationEntry& entry, std::function<void(FormationInfo)> onReply)
{
    // The entry is read before the call and not captured, so the caller's reference need not live
    // until the reply. The id goes out as text here, while requestStrengthen sends it as a number.
    Value body = Value::object();
    body.set("formationid", entry.formationId);
    body.set("formationlevel", entry.formationLevel);
    gateway.call(DastroObject(shell::AMFCollection::GetFormationStrongInfo, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            FormationInfo out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.ok = true;
                out.state = FormationStrongVO::from(reply.body);
            }
            if (onReply)
                onReply(std::move(out));
        });
}

std::string_view strengthenMessage(StrengthenResult result)
{
    // There is no default case, so a compiler that checks enum switches can point out a result
    // added later without a decision here. The views refer to string literals and stay valid after
    // the call.
    switch (result) {
    case StrengthenResult::NoMoney:
        return "您的资金不足，可以通过领取赞助费、建造设施和商城购买来获取资金";
    case StrengthenResult::NoEnergy:
        return "您的能量点不足";
    case StrengthenResult::Strengthened:
    case StrengthenResult::Ignored:
        break;
    }
    return {};
}

// Reply: { result: 1 strengthened (body: the six fields at the new level) or 2 (body: { errcode: 1..7 }) }
bool requestStrengthen(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    std::string_view formationId, std::function<void(Strengthening)> onReply,
    shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    // A string_view need not end in a null character, so it is copied into a string before atoi
    // reads it. Text that does not start with a number is sent as 0.
    body.set("formationid", std::atoi(std::string(formationId).c_str()));
    // The handler owns onReply, because the reply may come after this function has returned.
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        Strengthening out;
        if (reply.result == 1 && reply.body.isObject()) {
            out.result = StrengthenResult::Strengthened;
            out.state = FormationStrongVO::from(reply.body);
        } else if (reply.result == 2) {
            // A missing errcode reads as -1, which lies outside both ranges and so ends as
            // Ignored. For example 3 gives NoMoney, 7 gives NoEnergy and 8 gives Ignored. A result
            // of 1 without an object body reaches neither branch and stays Ignored as well.
            const int code = readInt(reply.body, "errcode", -1);
            out.result = code >= 1 && code <= 6 ? StrengthenResult::NoMoney
                : code == 7                     ? StrengthenResult::NoEnergy
                                                : StrengthenResult::Ignored;
        }
        if (onReply)
            onReply(std::move(out));
    };
    // The guard's answer is passed back unchanged, so the caller can tell a sent request from a
    // refused one. onReply is not called by this function itself when the guard refuses.
    return spend.call(control, DastroObject(shell::AMFCollection::StrongFormation, body), std::move(handle),
        nullptr, std::move(onBusy));
}

StudyRow StudyRow::from(const Value& row)
{
    StudyRow out;
    out.tacticsLeastId = readInt(row, "tacticsLeastId");
    out.tacticsCurrentId = readInt(row, "tacticsCurrentId");
    out.tacticsMaxId = readInt(row, "tacticsMaxId");
    out.tacticsType = readInt(row, "tacticsType");
    const Value& chance = row["xuexijilv"];
    // The chance is accepted as a number or as text: 35 is taken as it is, and "35.5" is parsed to
    // 35.5. Text with no leading number gives 0.
    out.xuexijilv = chance.isNumber() ? chance.asNumber() : std::atof(readText(row, "xuexijilv").c_str());
    // atof also accepts "nan" and "inf", and either would spoil later arithmetic and comparisons,
    // so such a chance becomes 0.
    if (!std::isfinite(out.xuexijilv))
        out.xuexijilv = 0;
    out.xuexi = shell::readBool(row, "xuexi");
    out.baodian = shell::readBool(row, "baodian");
    out.canxuexi = shell::readBool(row, "canxuexi");
    return out;
}

Value StudyRow::toValue() const
{
    // Writes the same eight keys that from reads, so a row can go out as a Value and be read back.
    // A new field has to be added in both places. The chance is written as a number even if it
    // came as text.
    Value out = Value::object();
    out.set("tacticsLeastId", tacticsLeastId);
    out.set("tacticsCurrentId", tacticsCurrentId);
    out.set("tacticsMaxId", tacticsMaxId);
    out.set("tacticsType", tacticsType);
    out.set("xuexijilv", xuexijilv);
    out.set("xuexi", xuexi);
    out.set("baodian", baodian);
    out.set("canxuexi", canxuexi);
    return out;
}

std::vector<StudyRow> studyRows(const Value& body)
{
    std::vector<StudyRow> out;
    // A missing list and an empty one both give no rows; the callers judge success by the reply's
    // result, not by the row count.
    const Value& list = body["tacticsList"];
    if (list.isArray())
        for (const Value& row : list.elements())
            if (row.isObject())
                out.push_back(StudyRow::from(row));
    return out;
}

namespace {

// The exchange shared by the tactics and the counter list, which differ only in their envelope. ok
// tells an empty list from a refused request.
void listCall(shell::Gateway& gateway, const DastroObject& envelope, std::function<void(StudyList)> onReply)
{
    gateway.call(envelope, [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        StudyList out;
        if (reply.result == 1 && reply.body.isObject()) {
            out.ok = true;
            out.rows = studyRows(reply.body);
        }
        if (onReply)
            onReply(std::move(out));
    });
}

} // namespace

// Reply: { result: 1, body: { tacticsPower: {...}, tacticsList: [ { tacticsLeastId, tacticsCurrentId,
//   tacticsMaxId, tacticsType } ] } }
void requestTacticsList(shell::Gateway& gateway, std::function<void(StudyList)> onReply)
{
    Value body = Value::object();
    body.set("seeteamid", shell::UserConfig::obj["teamId"]);
    body.set("seeuserid", shell::UserConfig::obj["uuid"]);
    listCall(gateway, DastroObject(shell::AMFCollection::tacticsStudyID, body), std::move(onReply));
}

// Reply: { result: 1, body: { tacticsList: [ { tacticsCurrentId, tacticsType, xuexijilv, xuexi, baodian,
//   canxuexi } ] } }
void requestCounterList(shell::Gateway& gateway, std::function<void(StudyList)> onReply)
{
    // The counter list is asked for without a body, so no club id goes with it.
    listCall(gateway, DastroObject(shell::AMFCollection::kezhiLookID), std::move(onReply));
}

std::string_view studyMessage(StudyResult result)
{
    switch (result) {
    case StudyResult::Failed:
        return "升级失败，使用战术手册可以提高强化成功几率";
    case StudyResult::NoSuchTactic:
        return "用户没有这个Id的战术";
    case StudyResult::TopLevel:
        return "当前等级已达到最高上限，无法继续升级";
    case StudyResult::NoManuals:
        return "您的战术手册不足，战术手册可以在商城购买";
    case StudyResult::ManualUnknown:
        return "战术手册基础信息没有找到";
    case StudyResult::NoFunds:
        return "您的资金或能量点不足，可以在商城购买获得";
    case StudyResult::ClubLevelLow:
        return "俱乐部等级不够，无法继续研究该战术";
    case StudyResult::Studied:
    case StudyResult::Ignored:
        break;
    }
    return {};
}

bool studyOffersShop(StudyResult result)
{
    // Both outcomes are shortages whose message names the shop as the remedy. A new outcome of
    // that kind has to be added here as well as in studyMessage.
    return result == StudyResult::NoManuals || result == StudyResult::NoFunds;
}

// Reply: { result: 1 (body: { tacticsList }) or 2 (body: a bare code 0..9) }
bool requestStudy(shell::SpendGuard& spend, shell::SpendGuard::Control control, int32_t tacticsId,
    int32_t manualNum, std::function<void(StudyAttempt)> onReply)
{
    Value body = Value::object();
    body.set("tacticsId", tacticsId);
    body.set("manualNum", manualNum);
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        StudyAttempt out;
        // Studied carries the refreshed rows, so the caller can redraw from them without asking
        // for the list again.
        if (reply.result == 1 && reply.body.isObject()) {
            out.result = StudyResult::Studied;
            out.rows = studyRows(reply.body);
        } else if (reply.result == 2 && reply.body.isNumber()) {
            // The refusal body is the code itself, not an object. The isNumber test above matters
            // because 0 is a real code, a failed attempt: a body that is no number must not pass
            // for it. The cast drops a fraction, so 4.5 counts as 4.
            switch (int(reply.body.asNumber())) {
            case 0:
                out.result = StudyResult::Failed;
                break;
            case 2:
                out.result = StudyResult::NoSuchTactic;
                break;
            case 3:
                out.result = StudyResult::TopLevel;
                break;
            case 4:
            case 5:
                out.result = StudyResult::NoManuals;
                break;
            case 6:
                out.result = StudyResult::ManualUnknown;
                break;
            case 8:
                out.result = StudyResult::NoFunds;
                break;
            case 9:
                out.result = StudyResult::ClubLevelLow;
                break;
            // An unlisted code keeps the Ignored set by the struct's default, for which
            // studyMessage has no text.
            default:
                break;
            }
        }
        if (onReply)
            onReply(std::move(out));
    };
    // No busy callback is passed on, unlike in requestStrengthen, so a caller learns of a refusal
    // by the guard from the returned bool alone.
    return spend.call(
        control, DastroObject(shell::AMFCollection::studyID, body), std::move(handle), nullptr, nullptr);
}

std::string_view counterMessage(CounterResult result)
{
    switch (result) {
    case CounterResult::AboveClubLevel:
        return "阵型克制等级不能大于玩家等级  ";
    case CounterResult::NoFunds:
        return "您的资金或能量点不足，可以在商城购买获得";
    case CounterResult::NoBook:
        return "您没有学习该阵型的克制书";
    case CounterResult::Failed:
        return "学习失败";
    case CounterResult::TopLevel:
        return "当前等级已达到最高上限，无法继续升级";
    case CounterResult::Raised:
    case CounterResult::Ignored:
        break;
    }
    return {};
}

// Reply: { result: 1 (body: { tacticsList }) or 2 (body: { errcode: 0..10 }) }
bool requestCounterStudy(shell::SpendGuard& spend, shell::SpendGuard::Control control, int32_t formationKey,
    std::function<void(CounterAttempt)> onReply)
{
    Value body = Value::object();
    // The key is already a number and goes out as given; nothing here checks its range.
    body.set("formationid", formationKey);
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        CounterAttempt out;
        if (reply.result == 1 && reply.body.isObject()) {
            out.result = CounterResult::Raised;
            out.rows = studyRows(reply.body);
        } else if (reply.result == 2) {
            // Here the code sits in the body's errcode field, unlike the bare number of
            // requestStudy. The fallback -1 matches no case, so a reply without a code stays
            // Ignored instead of passing for code 0.
            switch (readInt(reply.body, "errcode", -1)) {
            case 4:
                out.result = CounterResult::AboveClubLevel;
                break;
            // Two codes share one outcome, so the caller cannot tell them apart.
            case 5:
            case 6:
                out.result = CounterResult::NoFunds;
                break;
            case 7:
                out.result = CounterResult::NoBook;
                break;
            case 8:
                out.result = CounterResult::Failed;
                break;
            case 10:
                out.result = CounterResult::TopLevel;
                break;
            default:
                break;
            }
        }
        if (onReply)
            onReply(std::move(out));
    };
    return spend.call(control, DastroObject(shell::AMFCollection::keZhiqiangHuaID, body), std::move(handle),
        nullptr, nullptr);
}

} // namespace formations
