// What the liveness pop-up decides from a state on its own: which chests
// are reached, claimable or claimed, which chest a press claims, the bar's
// pieces, the chest tips and when a task counts as done.
//
//   ChestState state = chestState(2, gifts, 85); // the third chest at 85 points
//   std::optional<size_t> next = chestToClaim(gifts, 85);
#pragma once

#include "modules/rewards/requests.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {
struct Activityreward;
}

namespace rewards {

// The points from which each chest is reached; the screen holds them itself.
inline constexpr std::array<double, 4> kChestThresholds = {20, 50, 80, 100};

enum class ChestState {
    Unreached, // "Liveness_Icon2", whatever its gift says
    Claimable, // "Liveness_Icon1"
    Claimed, // "Liveness_Icon0"
};
// The chest at INDEX (0 to 3); a chest whose gift the state lacks, or whose
// gift has no reward row, is unreached.
ChestState chestState(size_t index, const std::vector<GiftEntry>& gifts, double activity);
std::string_view chestPicture(ChestState state);
// Marks the gifts whose reward row the table lacks.
void markRewardRows(std::vector<GiftEntry>& gifts);
// The first gift with a reward row not claimed, when its chest is reached;
// none when no chest can be claimed (the claim button is then off).
std::optional<size_t> chestToClaim(const std::vector<GiftEntry>& gifts, double activity);

// The bar under the chests: 407 px when full, 17 px high.
struct LivenessBar {
    static constexpr double kFull = 407;
    static constexpr double kStub = 36;
    static constexpr double kLeftEnd = 7;
    static constexpr double kRightEnd = 8;
    enum class Kind { None, Stub, Stretched };
    Kind kind = Kind::None;
    double length = 0; // current / max x 407, a real number
};
// No bar for no points, and none for a maximum that is not above 0.
LivenessBar livenessBar(double current, double max);
// "current/max", the numbers written as the game writes them.
std::string activityText(double current, double max);

// A task counts as done once done at least the times it needs.
bool taskDone(int overNum, int maxNeedNum);

// The chest tip of a reward row: the heading, the condition, then one line
// per reward that is not 0 (items by their names in the item table).
std::string chestTip(const data::Activityreward& row);

// Where a task's go-button leads.
enum class GoKind {
    Nowhere, // "a"
    Page, // "js": a function of the embedding page
    Module, // a field of the module registry
};
GoKind goKind(std::string_view taskPoint);

} // namespace rewards
