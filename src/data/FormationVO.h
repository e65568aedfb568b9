// A formation as the line-up screens use it: name, picture, per-level
// attribute rates, and its eleven slots in slot order (slot 1, index 0, is
// the goalkeeper): each slot's point on the pitch picture and position id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

struct FormationPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const FormationPoint&, const FormationPoint&) = default;
};

struct FormationVO {
    std::string formationid;
    std::string name;
    std::vector<FormationPoint> points;
    std::vector<std::string> pointID;
    std::optional<std::vector<std::string>> tibuID; // bench slot ids; nothing fills them
    std::string icon;
    double hitadd = 0;
    double defendadd = 0;
    double speedadd = 0;
    double skilladd = 0;
    double bodyadd = 0;
    std::string describe;
    int32_t formationLevel = 0;

    // The position id of slot SLOTINDEX ("0" to "10"); empty outside the slots.
    std::string_view getLocalID(std::string_view slotIndex) const noexcept;
};

} // namespace data
