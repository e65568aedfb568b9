/*
 * Answers where the pictures, captions and buttons of a stadium site stand, from constant tables
 * indexed by the site number itself. Each lookup checks the range before it indexes, so a number
 * outside 1 to 10 gives nullopt. A valid site without a point gives nullopt as well, and a caller
 * can't tell the two apart. placeOf alone combines two tables, and nothing here changes at run
 * time, so calls may come in any order.
 */
#include "data/BuildingSite.h"

#include <array>

namespace data {

namespace {

// Entry 0 is empty: the arrays are indexed by site number, as the stadium numbers its sites.
using Points = std::array<std::optional<SitePoint>, BuildingSite::kLastSite + 1>;

// A point left out of this list still compiles: the later ones move down one site and site 10
// becomes nullopt.
constexpr Points kBuildingPoints = {std::nullopt, SitePoint {255, 64}, SitePoint {38, 142},
    SitePoint {423, 113}, SitePoint {547, 87}, SitePoint {231, 173}, SitePoint {63, 328},
    SitePoint {617, 212}, SitePoint {469, 308}, SitePoint {23, 257}, SitePoint {801, 345}};
// The nullopt in slot 5 keeps sites 6 to 10 in their places and is what makes placeOf fall back.
constexpr Points kEmptySitePoints = {std::nullopt, SitePoint {244, 139}, SitePoint {28, 148},
    SitePoint {412, 141}, SitePoint {541, 181}, std::nullopt, SitePoint {57, 401}, SitePoint {609, 262},
    SitePoint {458, 334}, SitePoint {17, 293}, SitePoint {768, 358}};
// These are offsets, not screen points, so negative values such as site 2's -36 are valid.
constexpr Points kCountDownOffsets = {std::nullopt, SitePoint {8, 16}, SitePoint {55, -36},
    SitePoint {0, -33}, SitePoint {27, 25}, SitePoint {121, -19}, SitePoint {190, -27}, SitePoint {87, -24},
    SitePoint {53, -41}, SitePoint {48, -35}, SitePoint {5, -41}};
constexpr Points kMoneyPromptPoints = {std::nullopt, SitePoint {245, 94}, SitePoint {71, 136},
    SitePoint {431, 99}, SitePoint {557, 113}, SitePoint {298, 178}, SitePoint {226, 377},
    SitePoint {688, 236}, SitePoint {507, 311}, SitePoint {56, 257}, SitePoint {791, 330}};
constexpr Points kCollectButtonPoints = {std::nullopt, SitePoint {202, 77}, SitePoint {36, 116},
    SitePoint {367, 77}, SitePoint {649, 84}, SitePoint {488, 203}, SitePoint {374, 304},
    SitePoint {835, 194}, SitePoint {639, 387}, SitePoint {28, 368}, SitePoint {819, 406}};
constexpr std::array<std::string_view, BuildingSite::kLastSite + 1> kArrowPictures
    = {"", "getRight", "getRight", "getRightDown", "getLeft", "getLeft", "getLeftDown", "getLeftDown",
        "getLeftUp", "getRightUp", "getUp"};

// Both ends are checked while the number is still signed; cast first, -1 would become a huge
// index.
bool isSite(int32_t site)
{
    return site >= BuildingSite::kFirstSite && site <= BuildingSite::kLastSite;
}

std::optional<SitePoint> entry(const Points& points, int32_t site)
{
    return isSite(site) ? points[static_cast<std::size_t>(site)] : std::nullopt;
}

} // namespace

std::optional<SitePoint> BuildingSite::getBuildingPointByLocalID(int32_t site)
{
    return entry(kBuildingPoints, site);
}

std::optional<SitePoint> BuildingSite::getBuildingBGPointByLocalID(int32_t site)
{
    return entry(kEmptySitePoints, site);
}

std::optional<SitePoint> BuildingSite::getBuildingCountDownByLocalID(int32_t site)
{
    return entry(kCountDownOffsets, site);
}

std::optional<SitePoint> BuildingSite::getBuildingGoldShowByLocalID(int32_t site)
{
    return entry(kMoneyPromptPoints, site);
}

std::optional<SitePoint> BuildingSite::getBuildingGetButton(int32_t site)
{
    return entry(kCollectButtonPoints, site);
}

std::optional<std::string_view> BuildingSite::getButtonFangXiang(int32_t site)
{
    // This table holds plain string views instead of optional points, so entry can't serve it and
    // the range is checked here. The views point at literals and stay valid for the whole run.
    if (!isSite(site))
        return std::nullopt;
    return kArrowPictures[static_cast<std::size_t>(site)];
}

std::optional<SitePoint> BuildingSite::placeOf(int32_t site, bool built)
{
    if (!built) {
        if (auto empty = getBuildingBGPointByLocalID(site))
            return empty;
    }
    // Reached for built sites and for unbuilt ones without an empty-site point. An unknown number
    // also ends here and gets nullopt.
    return getBuildingPointByLocalID(site);
}

} // namespace data
