/*
 * Checks parseJson on values of each kind, on malformed text and on nesting past the limit.
 */
#include "platform/formats/Json.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Json, ReadsValuesWithKeysInFileOrder)
{
    // The keys "z", "a", "m" are out of alphabetical order, so a sorting container would show. "7"
    // and 7 must stay a string and a number.
    auto v = parseJson(
        R"({"z": 1, "a": [true, null, "7", 7, -0.5, 1e3], "m": {"y": {}, "b": []}, "名": "北京"})");
    ASSERT_TRUE(v) << v.error();
    EXPECT_EQ(v->keys(), (std::vector<std::string> {"z", "a", "m", "名"}));
    const Value& a = (*v)["a"];
    EXPECT_TRUE(a[0].isBoolean());
    EXPECT_TRUE(a[1].isNull());
    EXPECT_TRUE(a[2].isString());
    EXPECT_TRUE(a[3].isNumber());
    EXPECT_EQ(a[3].asNumber(), 7);
    EXPECT_EQ(a[4].asNumber(), -0.5);
    EXPECT_EQ(a[5].asNumber(), 1000);
    EXPECT_EQ((*v)["m"].keys(), (std::vector<std::string> {"y", "b"}));
    EXPECT_TRUE((*v)["m"]["b"].isArray());
    EXPECT_EQ((*v)["名"].asString(), "北京");
    EXPECT_TRUE(parseJson("12")->isNumber());
}

TEST(Json, BadTextIsAnErrorWithItsPosition)
{
    // In turn: no value, an unclosed object, a trailing comma, a missing comma, text after the
    // value and a bad escape.
    const std::string_view cases[] = {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":1}\n x", "\"\\uZZZZ\""};
    for (auto text : cases) {
        SCOPED_TRACE(text);
        auto v = parseJson(text);
        ASSERT_FALSE(v);
        EXPECT_TRUE(v.error().starts_with("line ")) << v.error();
    }
    EXPECT_NE(parseJson("{\n\"a\": tru}").error().find("line 2"), std::string::npos);
}

TEST(Json, RefusesNestingPastTheLimit)
{
    // The depth limit stops this at the 257th bracket, long before the missing closing brackets
    // could be reported.
    std::string deep(100000, '[');
    auto v = parseJson(deep);
    ASSERT_FALSE(v);
    EXPECT_NE(v.error().find("deeper"), std::string::npos);
    EXPECT_TRUE(parseJson("[[[1]]]", JsonLimits {.maxDepth = 3}));
    EXPECT_FALSE(parseJson("[[[[1]]]]", JsonLimits {.maxDepth = 3}));
}

} // namespace
} // namespace platform
