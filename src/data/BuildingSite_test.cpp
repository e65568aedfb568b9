/*
 * Checks the site tables through the public lookups: sampled rows, the one missing empty-site
 * point, numbers out of range, and the choice placeOf makes between two tables. The expected
 * coordinates are written out here a second time, so moving a picture means changing the table and
 * its case together. Every function tested is static, so the tests share no state and can run in
 * any order.
 */
#include "data/BuildingSite.h"

#include <gtest/gtest.h>

namespace data {
namespace {

TEST(BuildingSite, GivesEachSitesPointsAndArrow)
{
    struct Case {
        int32_t site;
        SitePoint building, countDown, moneyPrompt, collectButton;
        std::string_view arrow;
    };
    const Case cases[] = {
        {1, {255, 64}, {8, 16}, {245, 94}, {202, 77}, "getRight"},
        {3, {423, 113}, {0, -33}, {431, 99}, {367, 77}, "getRightDown"},
        {5, {231, 173}, {121, -19}, {298, 178}, {488, 203}, "getLeft"},
        {8, {469, 308}, {53, -41}, {507, 311}, {639, 387}, "getLeftUp"},
        {9, {23, 257}, {48, -35}, {56, 257}, {28, 368}, "getRightUp"},
        {10, {801, 345}, {5, -41}, {791, 330}, {819, 406}, "getUp"},
    };
    // The trace adds the site number to a failure, since all cases share the same lines. Each
    // lookup returns an optional compared with a plain value, so a nullopt fails too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        EXPECT_EQ(BuildingSite::getBuildingPointByLocalID(c.site), c.building);
        EXPECT_EQ(BuildingSite::getBuildingCountDownByLocalID(c.site), c.countDown);
        EXPECT_EQ(BuildingSite::getBuildingGoldShowByLocalID(c.site), c.moneyPrompt);
        EXPECT_EQ(BuildingSite::getBuildingGetButton(c.site), c.collectButton);
        EXPECT_EQ(BuildingSite::getButtonFangXiang(c.site), c.arrow);
    }
}

TEST(BuildingSite, EverySiteButFiveHasAnEmptySitePoint)
{
    // The parentheses are needed: without them the macro would split its arguments at the comma
    // inside the braces.
    EXPECT_EQ(BuildingSite::getBuildingBGPointByLocalID(1), (SitePoint {244, 139}));
    EXPECT_EQ(BuildingSite::getBuildingBGPointByLocalID(10), (SitePoint {768, 358}));
    for (int32_t site = 1; site <= 10; ++site) {
        SCOPED_TRACE(site);
        // Compares presence with the rule itself, so it fails both when site 5 gains a point and
        // when another site loses its own.
        EXPECT_EQ(BuildingSite::getBuildingBGPointByLocalID(site).has_value(), site != 5);
    }
}

TEST(BuildingSite, NumbersOutsideOneToTenHaveNoEntry)
{
    // 0 and 11 are the nearest numbers outside the range, where an off-by-one in the check would
    // show; -1 covers the signed side.
    for (int32_t site : {0, -1, 11, 100000}) {
        SCOPED_TRACE(site);
        EXPECT_FALSE(BuildingSite::getBuildingPointByLocalID(site));
        EXPECT_FALSE(BuildingSite::getBuildingBGPointByLocalID(site));
        EXPECT_FALSE(BuildingSite::getBuildingCountDownByLocalID(site));
        EXPECT_FALSE(BuildingSite::getBuildingGoldShowByLocalID(site));
        EXPECT_FALSE(BuildingSite::getBuildingGetButton(site));
        EXPECT_FALSE(BuildingSite::getButtonFangXiang(site));
        EXPECT_FALSE(BuildingSite::placeOf(site, true));
        EXPECT_FALSE(BuildingSite::placeOf(site, false));
    }
}

TEST(BuildingSite, BuiltFacilitiesStandAtTheBuildingPointUnbuiltOnesAtTheEmptySitePoint)
{
    // Site 7 has different points in the two tables, so a swapped choice can't pass.
    EXPECT_EQ(BuildingSite::placeOf(7, true), (SitePoint {617, 212}));
    EXPECT_EQ(BuildingSite::placeOf(7, false), (SitePoint {609, 262}));
}

TEST(BuildingSite, UnbuiltSiteFiveFallsBackToItsBuildingPoint)
{
    EXPECT_EQ(BuildingSite::placeOf(5, false), (SitePoint {231, 173}));
    EXPECT_EQ(BuildingSite::placeOf(5, true), (SitePoint {231, 173}));
}

} // namespace
} // namespace data
