// Special training's requests, one function each, every reply read once at
// the edge. The attempt and the inheritance spend money and items, so they
// go through the spend guard: one in flight per control.
//
//   requestTrainingState(m_context.gateway, playerid, callbacks().wrap([this](TrainingState s) { ... }));
//   requestTrain(m_context.spend, button, playerid, callbacks().wrap([this](Attempt a) { ... }), onBusy);
//
// Position training: 4003 (the player's positions) and 4004 (one training,
// guarded, for it spends manuals).
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace training {

// The five attributes, in the order every screen lists them: attack,
// defence, speed, skill, strength.
using Attributes = std::array<int, 5>;

// What the training page shows of a player (the bodies of 1065 and 1066).
struct TrainingFigures {
    int qhlevel = 0;
    Attributes added {}; // the bonus now
    Attributes next {}; // the bonus after the next step
    std::string itemid; // the item an attempt takes
    int cardcount = 0;
    int itemcount = 0;
    int coin1count = 0; // gold that can stand in for the item
    int coin2count = 0; // money an attempt costs
    int jilv = 0; // chance in percent
    double complexscore = 0;
    bool canstreng = false;
    int errcode = 0;

    static TrainingFigures from(const platform::Value& body);
};

// 1065: the player's training figures.
enum class StateResult {
    Shown = 1,
    Refused, // any other result, or no object body: nothing is drawn
};
struct TrainingState {
    StateResult result = StateResult::Refused;
    TrainingFigures figures;
};
void requestTrainingState(
    shell::Gateway& gateway, const std::string& playerid, std::function<void(TrainingState)> onReply);

// 1066: one attempt. Every answer but Trained carries the server's reason.
enum class AttemptResult {
    Trained = 0, // result 1
    BadParameter = 1,
    NoPlayer = 2,
    AtTop = 3,
    NoMoney = 4,
    NoCard = 5,
    Unlucky = 6,
    Failed = 7,
    ItemNotTaken = 8,
    ChargeFailed = 9,
    FailedAgain = 10,
    Other, // another code: no message
};
struct Attempt {
    AttemptResult result = AttemptResult::Other;
    bool hasFigures = false; // the body was an object: the page redraws from it
    TrainingFigures figures;
};
// The floating message of an attempt's answer; empty for none.
std::string_view attemptMessage(AttemptResult result);
bool requestTrain(shell::SpendGuard& spend, shell::SpendGuard::Control control, const std::string& playerid,
    std::function<void(Attempt)> onReply, shell::SpendGuard::OnBusy onBusy = nullptr);

// What the inheritance page shows (the bodies of 1067 and 1068).
struct InheritanceFigures {
    std::vector<std::string> candidates; // the players that can receive the training
    int jilv = 0;
    int coin2count = 0;
    bool baoshi = false; // a stone may be added
    int type = 0; // 1: the partner's card shows level and bonuses; else the open player's
    int qhlevel = 0;
    Attributes added {};

    static InheritanceFigures from(const platform::Value& body);
};

// 1067: the candidates and the panel.
enum class PanelResult {
    Shown = 1,
    Refused, // any other result
};
struct InheritancePanel {
    PanelResult result = PanelResult::Refused;
    InheritanceFigures figures;
};
void requestInheritancePanel(
    shell::Gateway& gateway, const std::string& playerid, std::function<void(InheritancePanel)> onReply);

// 1068: passes the open player's training to the partner.
enum class InheritResult {
    Done = 1, // the panel redraws from the body
    Refused, // any other result: nothing shows
};
struct Inheritance {
    InheritResult result = InheritResult::Refused;
    InheritanceFigures figures;
};
bool requestInherit(shell::SpendGuard& spend, shell::SpendGuard::Control control, const std::string& giver,
    const std::string& partner, std::function<void(Inheritance)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

// One entry of a position-training grid: a pitch position (type 0, id 1 to
// 14) or, last, the entry that trains all positions at once.
struct PositionEntry {
    int id = 0;
    int type = 0;
    int itemnum = 0; // manuals held
    int level = 0;
    int currtpractice = 0; // -1: at the top level
    int maxpractice = 0;
    bool updata = false; // the level shows in red
    bool levelup = false; // training is possible now
    bool uplevel = false; // this training raised a level
    platform::Value raw; // the entry as it came, for the grid's cell

    bool allPositions() const { return type != 0; }
    // The entry of OBJECT; none when it is no object, or a position whose id
    // lies outside 1 to 14.
    static std::optional<PositionEntry> from(const platform::Value& object);
};

// The grid holds at most this many entries.
inline constexpr size_t kPositionCells = 15;
inline constexpr int kFirstPosition = 1;
inline constexpr int kLastPosition = 14;

// The usable entries of a `positionList`, at most fifteen; the others are
// skipped with a debug line.
std::vector<PositionEntry> positionEntries(const platform::Value& list);

// 4003: the player's positions.
enum class PositionsResult {
    Shown = 1,
    Refused, // any other result, or no `positionList`: nothing changes
};
struct Positions {
    PositionsResult result = PositionsResult::Refused;
    std::vector<PositionEntry> entries;
};
void requestPositions(
    shell::Gateway& gateway, const std::string& playerid, std::function<void(Positions)> onReply);

// 4004: one training of the target position (or of all of them).
enum class PositionTrainResult {
    AllTrained, // result 1 with a `positionList`
    OneTrained, // result 1 with the one trained entry as the body
    Refused, // result 2: `code` says why
    Lacking, // result 3: `lacking` names what is short
    Other, // anything else: nothing shows
};
struct PositionTraining {
    PositionTrainResult result = PositionTrainResult::Other;
    std::vector<PositionEntry> entries; // AllTrained
    PositionEntry trained; // OneTrained
    int code = 0; // Refused
    std::string lacking; // Lacking
};
// The floating message of a training's answer that is not a success; empty for none.
std::string positionTrainMessage(const PositionTraining& answer);
bool requestPositionTrain(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const std::string& playerid, int target, std::function<void(PositionTraining)> onReply,
    shell::SpendGuard::OnBusy onBusy = nullptr);

} // namespace training
