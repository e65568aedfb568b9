#include "data/PlayerVO.h"

#include "data/ClientData.h"
#include "data/PlayerStateAdd.h"
#include "platform/core/Value.h"

#include <cmath>

namespace data {

int32_t PlayerVO::propertyAllSum() const noexcept
{
    // Summed as numbers, then held as an int, as the game does: no overflow.
    const double sum = double(hit) + double(defend) + double(body) + double(skill) + double(speed);
    return platform::toInt32(sum);
}

std::string_view PlayerVO::LocalName() const
{
    return ClientData::shared().getLocalName(localLevelHighestID.value_or(""));
}

std::string_view PlayerVO::LocalNameSX() const
{
    return ClientData::shared().getLocalByID(localLevelHighestID.value_or(""));
}

int32_t PlayerVO::levelAt(std::string_view siteId) const noexcept
{
    // Entry int(s) - 1 is position s because the reply lists positions in
    // order; a position past the list (or no position) counts as level 0.
    const int64_t index = int64_t {platform::toInt32(platform::stringToNumber(siteId))} - 1;
    if (index < 0 || index >= static_cast<int64_t>(localLevelArr.size()))
        return 0;
    return localLevelArr[static_cast<std::size_t>(index)].level;
}

int32_t PlayerVO::valueAt(int32_t attribute, int32_t bonus, std::string_view siteId) const noexcept
{
    const double factor = PlayerStateAdd::getStateADD(statusID);
    const double level = levelAt(siteId);
    // Left to right in doubles, exactly as the game multiplies: 220 at 1.15
    // and level 10 is 252.99999999999997, so 252.
    const double value
        = (static_cast<double>(attribute) + static_cast<double>(bonus)) * factor * kLocalCoefficient * level;
    if (!std::isfinite(value))
        return 0; // no condition multiplier
    return platform::toInt32(value);
}

int32_t PlayerVO::getTotalHitByLocalId(std::string_view siteId) const noexcept
{
    return valueAt(hit, addedattackpower, siteId);
}

int32_t PlayerVO::getTotalDefendByLocalId(std::string_view siteId) const noexcept
{
    return valueAt(defend, addeddefendpower, siteId);
}

int32_t PlayerVO::getTotalSpeedByLocalId(std::string_view siteId) const noexcept
{
    return valueAt(speed, addedspeedpower, siteId);
}

int32_t PlayerVO::getTotalSkillByLocalId(std::string_view siteId) const noexcept
{
    return valueAt(skill, addedskillpower, siteId);
}

int32_t PlayerVO::getTotalBodyByLocalId(std::string_view siteId) const noexcept
{
    return valueAt(body, addedbodypower, siteId);
}

int32_t PlayerVO::getLocalTotal(std::string_view siteId) const noexcept
{
    // Each part is truncated before adding; the sum is a number held as an int.
    const double sum = double(getTotalBodyByLocalId(siteId)) + double(getTotalDefendByLocalId(siteId))
        + double(getTotalHitByLocalId(siteId)) + double(getTotalSkillByLocalId(siteId))
        + double(getTotalSpeedByLocalId(siteId));
    return platform::toInt32(sum);
}

} // namespace data
