/*
 * Checks the star functions against the table held by ClientData, not against rows written here.
 * The first test goes from strength to stars, and the second holds the table to the ascending
 * order that starFor's backward walk needs. A change to the table's thresholds, styles or row
 * count can therefore fail here with the code untouched.
 */
#include "data/StarRating.h"

#include "data/ClientData.h"

#include <gtest/gtest.h>

namespace data {
namespace {

TEST(StarRating, RatesAStrengthByTheHighestThresholdNotAboveIt)
{
    const std::vector<Star>& stars = ClientData::shared().getStars();
    ASSERT_EQ(stars.size(), 51u);
    struct Case {
        int32_t strength;
        int32_t full;
        bool half;
        int32_t style;
    };
    // 84 and 85 lie on either side of a threshold; with < in place of <=, 85 would still rate as
    // no star.
    const Case cases[] = {
        {0, 0, false, 1},
        {84, 0, false, 1},
        {85, 0, true, 1},
        {629, 4, true, 1},
        {630, 5, false, 1},
        {690, 0, true, 2},
        {1290, 0, true, 3},
        {1875, 0, true, 4},
        {2319, 5, false, 4},
        {3299, 4, true, 5},
        {3300, 5, false, 5},
        {100000, 5, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        const Star* star = starFor(stars, c.strength);
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(starCount(*star).full, c.full);
        EXPECT_EQ(starCount(*star).half, c.half);
        EXPECT_EQ(star->style, c.style);
    }
    EXPECT_EQ(starFor(stars, -1), nullptr);
}

TEST(StarRating, TheTableHas51EntriesInFiveStyles)
{
    const std::vector<Star>& stars = ClientData::shared().getStars();
    ASSERT_EQ(stars.size(), 51u);
    EXPECT_EQ(stars[0].di, 0);
    EXPECT_EQ(stars[0].xingxing, "0.0");
    EXPECT_EQ(stars[21].xingxing, "0.5000"); // written so, read as half a star
    EXPECT_EQ(starCount(stars[21]).full, 0);
    EXPECT_TRUE(starCount(stars[21]).half);
    for (std::size_t i = 1; i < stars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(stars[i].zhishu, stars[i - 1].zhishu);
        // Row 0 stands apart from the blocks of ten: row 10 gives 9 / 10 + 1 = 1, row 11 gives 2
        // and row 50 gives 5.
        EXPECT_EQ(stars[i].style, static_cast<int32_t>((i - 1) / 10 + 1));
    }
}

} // namespace
} // namespace data
