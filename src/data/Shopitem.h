// One offer of the shop's server list (not a static table): the shop builds
// one per entry of its offer reply and names it after the item's row.
#pragma once

#include <cstdint>
#include <string>

namespace data {

struct Shopitem {
    int32_t id = 0;
    int32_t itemId = 0;
    std::string name;
    int32_t goumai = 0; // currency: 1 money, 2 gold, 3 prestige
    int32_t type = 0; // shop tab 1 to 5
    std::string image; // status picture under "shopicon/"
    int32_t paixu = 0;
    int32_t acticity = 0;
    int32_t activityTime = 0;
    int32_t activitySole = 0;
    int32_t peopleMaxBuyNumber = 0;
    int32_t shopItemCurrentNumber = 0;
};

} // namespace data
