// The formations family's requests. Formation strengthening: a club's
// formations (1047), one formation's state (1045), one level up (1046, which
// spends money and energy, so it goes through the spend guard).
//
//   requestFormations(m_context.gateway, callbacks().wrap([this](FormationList list) { ... }));
//   requestStrengthen(m_context.spend, &button, id, callbacks().wrap([this](Strengthening s) { ... }));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace data {
struct Formationstreng;
}

namespace formations {

// The state of the formation on show: its level, its proficiency and the club's money and energy.
struct FormationStrongVO {
    std::string formationId;
    int32_t formationLevel = 0;
    int32_t formationProficiencyCurrent = 0;
    int32_t formationProficiencyMax = 0;
    int32_t currentCoin2 = 0;
    int32_t currentCoin3 = 0;

    // Reads the six fields of a 1045, 1046 or 1047 body.
    static FormationStrongVO from(const platform::Value& body);
    // The strengthening row of this formation at this level; null when the table has none.
    const data::Formationstreng* formationLevelData() const;
};

// One row of the club's formation list.
struct FormationEntry {
    std::string formationId;
    int32_t formationLevel = 0;
};

// 1047: the club's formations and the one to show first.
struct FormationList {
    bool ok = false; // result 1 with an object body; otherwise nothing changes
    std::vector<FormationEntry> formationList;
    FormationStrongVO shown;
};
void requestFormations(shell::Gateway& gateway, std::function<void(FormationList)> onReply);

// 1045: the state of one formation; ok false changes nothing.
struct FormationInfo {
    bool ok = false;
    FormationStrongVO state;
};
void requestFormationInfo(
    shell::Gateway& gateway, const FormationEntry& entry, std::function<void(FormationInfo)> onReply);

// 1046: one level up.
enum class StrengthenResult {
    Strengthened = 1,
    NoMoney, // errcode 1 to 6
    NoEnergy, // errcode 7
    Ignored, // any other errcode or result: nothing shows
};
struct Strengthening {
    StrengthenResult result = StrengthenResult::Ignored;
    FormationStrongVO state; // on Strengthened
};
// The floating message of RESULT; empty when none shows.
std::string_view strengthenMessage(StrengthenResult result);
// False, and nothing sent, while CONTROL's last one is still out.
bool requestStrengthen(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    std::string_view formationId, std::function<void(Strengthening)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

// The studies. A row of a study list: a tactic (3080, 3081) or a counter to a formation (1062, 1063).
struct StudyRow {
    int32_t tacticsLeastId = 0;
    int32_t tacticsCurrentId = 0; // tactic: type x 100 + level; counter: formation x 1000 + level
    int32_t tacticsMaxId = 0;
    int32_t tacticsType = 0;
    double xuexijilv = 0; // counters: the learning chance in percent
    bool xuexi = false; // counters: not learned yet
    bool baodian = false; // counters: the book flag
    bool canxuexi = false; // counters: the learnable flag

    static StudyRow from(const platform::Value& row);
    platform::Value toValue() const;
};
// The rows of a reply's `tacticsList`, in order; rows that are no objects are skipped.
std::vector<StudyRow> studyRows(const platform::Value& body);

// 3080 and 1062: the club's tactics or counters; ok false changes nothing.
struct StudyList {
    bool ok = false;
    std::vector<StudyRow> rows;
};
void requestTacticsList(shell::Gateway& gateway, std::function<void(StudyList)> onReply);
void requestCounterList(shell::Gateway& gateway, std::function<void(StudyList)> onReply);
// The floating message of a refused 1062.
inline constexpr std::string_view kCounterListFailed = "获取数据失败，请刷新页面";

// 3081: one study attempt; its refusal is a bare code.
enum class StudyResult {
    Studied,
    Failed, // 0: the attempt failed
    NoSuchTactic, // 2
    TopLevel, // 3
    NoManuals, // 4, 5: the shop is offered
    ManualUnknown, // 6
    NoFunds, // 8: the shop is offered
    ClubLevelLow, // 9
    Ignored, // 1, 7, any other code or result
};
struct StudyAttempt {
    StudyResult result = StudyResult::Ignored;
    std::vector<StudyRow> rows; // on Studied: the refreshed list
};
// The floating message or the box text of RESULT; empty when nothing shows.
std::string_view studyMessage(StudyResult result);
// Whether RESULT's box offers the shop.
bool studyOffersShop(StudyResult result);
bool requestStudy(shell::SpendGuard& spend, shell::SpendGuard::Control control, int32_t tacticsId,
    int32_t manualNum, std::function<void(StudyAttempt)> onReply);

// 1063: learns a counter or raises it one level.
enum class CounterResult {
    Raised,
    AboveClubLevel, // 4
    NoFunds, // 5, 6: the shop is offered
    NoBook, // 7
    Failed, // 8
    TopLevel, // 10
    Ignored, // 0 to 3, 9, any other code or result
};
struct CounterAttempt {
    CounterResult result = CounterResult::Ignored;
    std::vector<StudyRow> rows; // on Raised
};
std::string_view counterMessage(CounterResult result);
bool requestCounterStudy(shell::SpendGuard& spend, shell::SpendGuard::Control control, int32_t formationKey,
    std::function<void(CounterAttempt)> onReply);

} // namespace formations
