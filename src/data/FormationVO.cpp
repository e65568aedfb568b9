/*
 * Finds a slot's position id from the slot's index given as text.
 */
#include "data/FormationVO.h"

#include "platform/core/Value.h"

namespace data {

std::string_view FormationVO::getLocalID(std::string_view slotIndex) const noexcept
{
    const int32_t index = platform::toInt32(platform::stringToNumber(slotIndex));
    if (index < 0 || static_cast<std::size_t>(index) >= pointID.size())
        return {};
    // The view points into pointID, so it lasts only while that entry stays unchanged.
    return pointID[static_cast<std::size_t>(index)];
}

} // namespace data
