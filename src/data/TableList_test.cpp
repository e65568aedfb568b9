/*
 * Pins down how a table is built and searched, mostly with small tables of Light rows written in
 * place. The second number of a Light is its key, so lookups go by that and not by row position.
 * Only the star test at the end uses the table's own generated rows.
 */
#include "data/Lists.h"

#include <gtest/gtest.h>

namespace data {
namespace {

constexpr Light kLights[] = {{1, 1, 25}, {2, 2, 50}};

TEST(TableList, BuildsNothingUntilTheFirstRead)
{
    LightList lights(kLights);
    EXPECT_FALSE(lights.built());
    EXPECT_EQ(lights.dataMapping().size(), 2u);
    EXPECT_TRUE(lights.built());
}

TEST(TableList, BuildsOnceAndHandsOutTheSameMappingAndRows)
{
    LightList lights(kLights);
    RowMap<Light>& first = lights.dataMapping();
    Light* row = first.find("2");
    ASSERT_NE(row, nullptr);
    row->light = 51; // a rebuild would bring back 50
    EXPECT_EQ(&lights.dataMapping(), &first);
    EXPECT_EQ(lights.dataMapping().find("2"), row);
    EXPECT_EQ(lights.dataMapping().find("2")->light, 51);
}

TEST(TableList, EachInstanceBuildsRowsOfItsOwn)
{
    LightList a(kLights);
    LightList b(kLights);
    // Different addresses show that the rows are copies, although both lists read the same
    // kLights.
    EXPECT_NE(a.dataMapping().find("1"), b.dataMapping().find("1"));
}

TEST(TableList, FindsOnlyTheExactDecimalTextOfTheKey)
{
    constexpr Light rows[] = {{1, 101, 0}, {2, 0, 0}, {3, -7, 0}, {4, 2147483647, 0}};
    // The list keeps only a span of rows and copies them at the first find, so rows must still
    // exist by then.
    LightList list(rows);
    struct Case {
        const char* key;
        int32_t rowId; // 0: nothing found
    };
    // The last three overflow an int32: 4294967397 is 2^32 + 101, so a parser that wrapped around
    // would wrongly find row 1.
    const Case cases[] = {
        {"101", 1},
        {"0101", 0},
        {" 101", 0},
        {"101 ", 0},
        {"+101", 0},
        {"101.0", 0},
        {"1e2", 0},
        {"0", 2},
        {"-0", 0},
        {"00", 0},
        {"-7", 3},
        {"- 7", 0},
        {"", 0},
        {"-", 0},
        {"2147483647", 4},
        {"2147483648", 0},
        {"4294967397", 0},
        {"99999999999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const Light* row = list.dataMapping().find(c.key);
        EXPECT_EQ(row ? row->id : 0, c.rowId);
    }
}

TEST(TableList, WalksRowsInRowOrderNotKeyOrder)
{
    constexpr Light rows[] = {{1, 30, 0}, {2, 4, 0}, {3, 200, 0}, {4, 1, 0}};
    LightList list(rows);
    std::vector<int32_t> keys;
    for (const Light& row : list.dataMapping())
        keys.push_back(row.id2);
    EXPECT_EQ(keys, (std::vector<int32_t> {30, 4, 200, 1}));
}

TEST(TableList, AnEmptyTableFindsNothing)
{
    // An explicit empty span is needed, as the default argument would bring in Light's own rows.
    LightList empty(std::span<const Light> {});
    EXPECT_TRUE(empty.dataMapping().empty());
    EXPECT_EQ(empty.dataMapping().find("1"), nullptr);
}

TEST(StarList, IsAnArrayIndexedByDi)
{
    StarList stars;
    EXPECT_FALSE(stars.built());
    const std::vector<Star>& entries = stars.dataMapping();
    ASSERT_EQ(entries.size(), 51u);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].di, static_cast<int32_t>(i));
    EXPECT_EQ(&stars.dataMapping(), &entries);
}

} // namespace
} // namespace data
