/*
 * Builds a position level from reply text; "7.8" gives 7 and "abc" gives 0.
 */
#include "data/LocalLevelVO.h"

#include "platform/core/Value.h"

#include <utility>

namespace data {

LocalLevelVO::LocalLevelVO(std::string positionId, std::string_view levelText)
    : id(std::move(positionId))
    , level(platform::toInt32(platform::stringToNumber(levelText)))
{
}

} // namespace data
