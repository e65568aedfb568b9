// Which day's row the login-award pop-up shows. The reply counts the
// consecutive login days; the table has rows for days 1 to 5, and every
// count from 5 on shows day 5.
#pragma once

#include "data/ClientData.h"

#include <cstdint>
#include <optional>

namespace data {

class LoginAwardDay {
public:
    static constexpr int32_t kFirstDay = 1;
    static constexpr int32_t kLastDay = 5;

    // min(days, 5); none for a count below 1 (a count of 0 has no row: no award is shown).
    static std::optional<int32_t> dayShown(int32_t days);
    // The row of that day, or nullptr when there is none to show.
    static const Loginreword* rowShown(ClientData& hub, int32_t days);
};

} // namespace data
