/*
 * Turns the family's server calls into typed results. Each request builds its body, sends it
 * through the gateway, or through the spend guard for a challenge, and reduces the raw reply to a
 * result value with the part of the body the caller needs. The result structs start as Ignored or
 * Refused, so a reply that meets no condition keeps that value and still reaches the caller.
 * Callbacks are moved into the reply handler and may be empty. reportChallenge is the last step
 * for a challenge, turning its result into a box, a floating line or nothing.
 */
#include "modules/friendly/requests.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/gateway/Reply.h"
#include "shell/language/LanguageRunner.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"

namespace friendly {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

// Reply: { result: 1, body: [ { teamname, teamcomplexpower, teamwinning, teamlv, badge, userid, teamid } ] }
void requestOpponents(shell::Gateway& gateway, std::function<void(OpponentList)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::theEnemyId), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            OpponentList out;
            // An empty array still counts as Listed, with no rows; only a body that is no array
            // leaves the result Ignored.
            if (reply.result == 1 && reply.body.isArray()) {
                out.result = OpponentsResult::Listed;
                out.rows = reply.body;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1 played | 2 refused | 5 no energy, body: the match result body | { errcode } }
bool requestChallenge(shell::SpendGuard& spend, shell::SpendGuard::Control control, const Opponent& opponent,
    std::optional<bool> friendFlag, std::function<void(Challenge)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    body.set("enemyuserid", opponent.userid);
    body.set("enemyteamid", opponent.teamid);
    // An absent flag and a false one differ: std::nullopt leaves the field out, while false is
    // sent as false.
    if (friendFlag)
        body.set("friend", *friendFlag);
    return spend.call(
        control, DastroObject(shell::AMFCollection::BeginKill, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            Challenge out;
            // A result of 1 without an object as body stays Ignored, so whoever gets Played can
            // rely on having an object to read.
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = ChallengeResult::Played;
                out.body = reply.body;
            } else if (reply.result == 2) {
                // Errcode 3 shares the default with every code not listed: {result: 2, body:
                // {errcode: 3}} ends as ServerError.
                switch (shell::readInt(reply.body, "errcode")) {
                case 1:
                    out.result = ChallengeResult::Tired;
                    break;
                case 2:
                    out.result = ChallengeResult::OpponentInjured;
                    break;
                case 5:
                    out.result = ChallengeResult::CoolingDown;
                    break;
                case 6:
                    out.result = ChallengeResult::TooOften;
                    break;
                default:
                    out.result = ChallengeResult::ServerError;
                    break;
                }
            } else if (reply.result == 5) {
                // Decided by the result alone; the reply needs no body.
                out.result = ChallengeResult::NoEnergy;
            }
            if (onReply)
                onReply(std::move(out));
        },
        nullptr, std::move(onBusy));
}

namespace {

Value seeBody(const Opponent& club)
{
    // The club queries name the ids seeteamid and seeuserid, where the challenge sends the same
    // two values as enemyteamid and enemyuserid.
    Value body = Value::object();
    body.set("seeteamid", club.teamid);
    body.set("seeuserid", club.userid);
    return body;
}

} // namespace

// Reply: { result: 1 listed | other, body: { formationList: [ { formationId, formationLevel } ], ... } }
void requestClubFormations(
    shell::Gateway& gateway, const Opponent& club, std::function<void(ClubFormations)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::FormationStrong, seeBody(club)),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            ClubFormations out;
            if (reply.result == 1) {
                out.result = FormationsResult::Listed;
                // Listed says only that the result was 1. The list is handed on as it came, so its
                // shape is for the reader to check.
                out.formations = reply.body["formationList"];
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1 shown | other, body: { tacticsPower: { hitadd, ... }, tacticsList: [ ... ] } }
void requestClubTactics(
    shell::Gateway& gateway, const Opponent& club, std::function<void(ClubTactics)> onReply)
{
    gateway.call(DastroObject(shell::AMFCollection::tacticsStudyID, seeBody(club)),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            ClubTactics out;
            if (reply.result == 1) {
                out.result = TacticsResult::Shown;
                // A body that is no object becomes an empty one, so a Shown result always carries
                // an object to look keys up in.
                out.body = reply.body.isObject() ? reply.body : Value::object();
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1 deleted | 2 refused }
void requestDeleteFriend(
    shell::Gateway& gateway, const Value& friendUuid, std::function<void(DeleteFriendResult)> onReply)
{
    Value body = Value::object();
    body.set("frienduuid", friendUuid);
    gateway.call(DastroObject(shell::AMFCollection::OverFriend, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            // There is no third outcome: whatever is not 1 counts as Refused, so the caller always
            // has something to tell the player.
            if (onReply)
                onReply(reply.result == 1 ? DeleteFriendResult::Deleted : DeleteFriendResult::Refused);
        });
}

void reportChallenge(ChallengeResult result)
{
    using shell::LanguageRunner;
    // Shows nothing when there is no shared floating line at the moment.
    const auto floating = [](std::string_view key) {
        if (auto* line = ui::PromptText::shared())
            line->setValue(LanguageRunner::getLanguageText(key));
    };
    // Every result is named and there is no default, so a compiler that warns about unhandled
    // enumerators points here when one is added.
    switch (result) {
    case ChallengeResult::Tired:
        return ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText("wofangmeitili"), "提示");
    case ChallengeResult::OpponentInjured:
        return ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText("difangmeitili"), "提示");
    case ChallengeResult::ServerError:
        return ui::AlertManager::showAlertMessage("异常引发的错误", "警告");
    case ChallengeResult::CoolingDown:
        return floating("zhandoulengquezhong");
    case ChallengeResult::TooOften:
        return floating("duifangbeitiaozhancishidadaoshangxian");
    case ChallengeResult::NoEnergy:
        return ui::AlertManager::showAlertMessage("您的能量点不足，无法进行友谊赛。", "提示");
    case ChallengeResult::Played:
    // Silent on purpose of the contract in the header: a sender may pass any result without
    // sorting out the refusals first.
    case ChallengeResult::Ignored:
        return;
    }
}

} // namespace friendly
