// A player of the club as the tactics screen handles him: catalogue
// attributes (filled by the data hub), the server's bonuses, condition and
// position levels (filled from the line-up reply), and his strength at a
// position, which decides the automatic line-up, the team totals and the
// star column of every pitch slot.
//
//   PlayerVO player = *ClientData::shared().getPlayerVOByID("200001", edition);
//   player.statusID = "2";
//   player.localLevelArr = ...;            // entry i is position id i + 1
//   int strength = player.getLocalTotal("1");
#pragma once

#include "data/LocalLevelVO.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class PlayerVO {
public:
    // The tactics screen's position coefficient; it never changes.
    static constexpr double kLocalCoefficient = 0.1;

    std::optional<std::string> playerId;
    std::optional<std::string> name;
    std::optional<std::string> pic;
    int32_t hit = 0;
    int32_t defend = 0;
    int32_t speed = 0;
    int32_t skill = 0;
    int32_t body = 0;
    std::optional<std::string> statusID;
    std::vector<LocalLevelVO> localLevelArr;
    std::optional<std::string> localLevelHighestID;
    int32_t onSiteStatus = 0;
    int32_t physical = 0;
    int32_t worth = 0;
    bool injured = false;
    int32_t qhlevel = 0;
    double complexscore = std::numeric_limits<double>::quiet_NaN();
    int32_t addedattackpower = 0;
    int32_t addeddefendpower = 0;
    int32_t addedspeedpower = 0;
    int32_t addedskillpower = 0;
    int32_t addedbodypower = 0;

    // The five catalogue attributes, bonuses left out.
    int32_t propertyAllSum() const noexcept;
    // The full and the short name of the best position.
    std::string_view LocalName() const;
    std::string_view LocalNameSX() const;

    // The value of one attribute at position SITEID ("1" to "14"):
    // (attribute + bonus) x condition x 0.1 x level, truncated.
    int32_t getTotalHitByLocalId(std::string_view siteId) const noexcept;
    int32_t getTotalDefendByLocalId(std::string_view siteId) const noexcept;
    int32_t getTotalSpeedByLocalId(std::string_view siteId) const noexcept;
    int32_t getTotalSkillByLocalId(std::string_view siteId) const noexcept;
    int32_t getTotalBodyByLocalId(std::string_view siteId) const noexcept;
    // The sum of the five truncated values at SITEID.
    int32_t getLocalTotal(std::string_view siteId) const noexcept;

private:
    int32_t valueAt(int32_t attribute, int32_t bonus, std::string_view siteId) const noexcept;
    int32_t levelAt(std::string_view siteId) const noexcept;
};

} // namespace data
