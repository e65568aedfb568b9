// The stadium's ten building sites: where each site's facility picture,
// count-down, collect button and collected-money prompt stand, and which
// arrow picture its collect button shows. Sites are numbered 1 to 10 (the
// facility rows' `locationID`); any other number has no entry.
//
//   auto point = BuildingSite::placeOf(5, false); // site 5 unbuilt: its building point
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace data {

struct SitePoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const SitePoint&, const SitePoint&) = default;
};

class BuildingSite {
public:
    static constexpr int32_t kFirstSite = 1;
    static constexpr int32_t kLastSite = 10;

    // Where a built facility's picture stands on the 960 x 640 stadium screen.
    static std::optional<SitePoint> getBuildingPointByLocalID(int32_t site);
    // Where an unbuilt site's picture stands; site 5 has none.
    static std::optional<SitePoint> getBuildingBGPointByLocalID(int32_t site);
    // The count-down caption's offset inside the facility's own picture area.
    static std::optional<SitePoint> getBuildingCountDownByLocalID(int32_t site);
    // Where the "+amount€" prompt starts on the floating layer after a collection.
    static std::optional<SitePoint> getBuildingGoldShowByLocalID(int32_t site);
    // Where a built facility's collect button stands.
    static std::optional<SitePoint> getBuildingGetButton(int32_t site);
    // The collect button's arrow picture in the picture library ("getRight", ...).
    static std::optional<std::string_view> getButtonFangXiang(int32_t site);

    // Where the site's picture stands: the building point once built, else the
    // empty-site point. Site 5 has no empty-site point, so its unbuilt picture
    // stands at the building point rather than nowhere.
    static std::optional<SitePoint> placeOf(int32_t site, bool built);
};

} // namespace data
