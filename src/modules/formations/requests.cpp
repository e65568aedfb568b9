#include "modules/formations/requests.h"

#include "data/ClientData.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/records/UserConfig.h"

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
    if (formationId.empty() || *end != '\0' || id <= 0 || id > 100000)
        return nullptr;
    return data::ClientData::shared().findFormationStreng(std::to_string(id * 100 + formationLevel));
}

// Reply: { result: 1, body: { formationList: [ { formationId, formationLevel } ], formationId,
// formationLevel,
//   formationProficiencyCurrent, formationProficiencyMax, currentCoin2, currentCoin3 } }
void requestFormations(shell::Gateway& gateway, std::function<void(FormationList)> onReply)
{
    Value body = Value::object();
    body.set("seeteamid", shell::UserConfig::obj["teamId"]);
    body.set("seeuserid", shell::UserConfig::obj["uuid"]);
    gateway.call(DastroObject(shell::AMFCollection::FormationStrong, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            FormationList out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.ok = true;
                out.shown = FormationStrongVO::from(reply.body);
                const Value& list = reply.body["formationList"];
                if (list.isArray())
                    for (const Value& row : list.elements())
                        if (row.isObject())
                            out.formationList.push_back(
                                {readText(row, "formationId"), readInt(row, "formationLevel")});
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1, body: { formationId, formationLevel, formationProficiencyCurrent,
//   formationProficiencyMax, currentCoin2, currentCoin3 } }
void requestFormationInfo(
    shell::Gateway& gateway, const FormationEntry& entry, std::function<void(FormationInfo)> onReply)
{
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
    body.set("formationid", std::atoi(std::string(formationId).c_str()));
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        Strengthening out;
        if (reply.result == 1 && reply.body.isObject()) {
            out.result = StrengthenResult::Strengthened;
            out.state = FormationStrongVO::from(reply.body);
        } else if (reply.result == 2) {
            const int code = readInt(reply.body, "errcode", -1);
            out.result = code >= 1 && code <= 6 ? StrengthenResult::NoMoney
                : code == 7                     ? StrengthenResult::NoEnergy
                                                : StrengthenResult::Ignored;
        }
        if (onReply)
            onReply(std::move(out));
    };
    return spend.call(control, DastroObject(shell::AMFCollection::StrongFormation, body), std::move(handle),
        nullptr, std::move(onBusy));
}

} // namespace formations
