// One position level of a player, as the line-up reply lists them
// ("positionformat": "1:12;2:8;...").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace data {

struct LocalLevelVO {
    // LEVEL is the reply's text; it is read as the game reads it (int(text)).
    LocalLevelVO(std::string id, std::string_view level);

    std::string id; // a position id
    int32_t level = 0; // the player's level there
};

} // namespace data
