#include "data/PlayerStateAdd.h"

#include "platform/core/Value.h"

#include <limits>

namespace data {

double PlayerStateAdd::getStateADD(std::string_view statusID) noexcept
{
    // The game reads the text as int(text) - 1; anything off the table has no multiplier.
    const int64_t index = int64_t {platform::toInt32(platform::stringToNumber(statusID))} - 1;
    if (index < 0 || index >= static_cast<int64_t>(stateAddArr.size()))
        return std::numeric_limits<double>::quiet_NaN();
    return stateAddArr[static_cast<std::size_t>(index)];
}

double PlayerStateAdd::getStateADD(const std::optional<std::string>& statusID) noexcept
{
    // Unset text reads as 0, which is no condition.
    return statusID ? getStateADD(std::string_view(*statusID)) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace data
