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

} // namespace formations
