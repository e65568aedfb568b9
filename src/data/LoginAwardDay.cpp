/*
 * Limits a login-day count to the days of the table and fetches that day's row through the hub.
 */
#include "data/LoginAwardDay.h"

#include "data/KeyText.h"

#include <algorithm>

namespace data {

std::optional<int32_t> LoginAwardDay::dayShown(int32_t days)
{
    // Low counts give none, not day 1, so rowShown skips the lookup.
    if (days < kFirstDay)
        return std::nullopt;
    return std::min(days, kLastDay);
}

const Loginreword* LoginAwardDay::rowShown(ClientData& hub, int32_t days)
{
    const auto day = dayShown(days);
    return day ? hub.getLoginAward(keyText(*day)) : nullptr;
}

} // namespace data
