// The condition multipliers: a player's condition "1" (best) to "5" (worst)
// scales every attribute he brings to a position.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace data {

class PlayerStateAdd {
public:
    static constexpr std::array<double, 5> stateAddArr = {1.3, 1.15, 1, 0.85, 0.7};

    // The multiplier of a condition text; not-a-number for a condition
    // outside 1 to 5 (including empty or unset text).
    static double getStateADD(std::string_view statusID) noexcept;
    static double getStateADD(const std::optional<std::string>& statusID) noexcept;
};

} // namespace data
