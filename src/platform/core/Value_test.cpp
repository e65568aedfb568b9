#include "platform/core/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::Member;
using platform::Value;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

void expectSameNumber(double actual, double expected)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else {
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(std::signbit(actual), std::signbit(expected));
    }
}

} // namespace

TEST(StringToNumber, FollowsEcmaScript)
{
    struct Case {
        const char* in;
        double out;
    };
    const Case cases[] = {
        {"", 0}, {"   ", 0}, {" 12 ", 12}, {"\t\n12\r\n", 12},
        {"\xC2\xA0"
         "7"
         "\xE3\x80\x80",
            7}, // no-break space, ideographic space
        {"0x1A", 26}, {"0X1a", 26}, {"0x", kNaN}, {"-0x1A", kNaN}, {"1e3", 1000}, {"1E+3", 1000},
        {"1e-3", 0.001}, {"1e", kNaN}, {".5", 0.5}, {"5.", 5}, {".", kNaN}, {"+.5", 0.5}, {"-0", -0.0},
        {"+12", 12}, {"--1", kNaN}, {"abc", kNaN}, {"12abc", kNaN}, {"1 2", kNaN}, {"Infinity", kInf},
        {"-Infinity", -kInf}, {"+Infinity", kInf}, {"infinity", kNaN}, {"inf", kNaN}, {"nan", kNaN},
        {"NaN", kNaN}, {"1e400", kInf}, {"-1e400", -kInf}, {"1e-400", 0}, {"007", 7}, {"0.1", 0.1},
        {"9007199254740993", 9007199254740992.0}, {"１２", kNaN}, // full-width digits are not digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        expectSameNumber(platform::stringToNumber(c.in), c.out);
    }
}

TEST(NumberToString, GivesShortestRoundTrip)
{
    struct Case {
        double in;
        const char* out;
    };
    const Case cases[] = {
        {7, "7"},
        {-7, "-7"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {5e-7, "5e-7"},
        {1e-6, "0.000001"},
        {1.5e-6, "0.0000015"},
        {-0.0, "0"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {0.5, "0.5"},
        {100, "100"},
        {1.25e25, "1.25e+25"},
        {2.5e-10, "2.5e-10"},
        {4294967296.0, "4294967296"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
        {0.000123, "0.000123"},
        {123.456, "123.456"},
        {1.15, "1.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(platform::numberToString(c.in), c.out);
    }
}

TEST(ToInt32, WrapsModulo2To32)
{
    struct Case {
        double in;
        int32_t out;
        uint32_t outUnsigned;
    };
    const Case cases[] = {
        {0.0, 0, 0},
        {-0.0, 0, 0},
        {-1.5, -1, 4294967295u},
        {1.9, 1, 1},
        {kNaN, 0, 0},
        {kInf, 0, 0},
        {-kInf, 0, 0},
        {2147483647.0, INT32_MAX, 2147483647u},
        {2147483648.0, INT32_MIN, 2147483648u},
        {4294967295.0, -1, 4294967295u},
        {4294967296.0, 0, 0},
        {4294967297.0, 1, 1},
        {-4294967297.0, -1, 4294967295u},
        {1e20, 1661992960, 1661992960u},
        {-2147483649.0, INT32_MAX, 2147483647u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(platform::toInt32(c.in), c.out);
        EXPECT_EQ(platform::toUint32(c.in), c.outUnsigned);
    }
}

TEST(ValueConversion, ToNumberOfEachType)
{
    Value object = Value::object();
    struct Case {
        const char* name;
        Value in;
        double out;
    };
    const Case cases[] = {
        {"undefined", Value(), kNaN},
        {"null", Value(nullptr), 0},
        {"true", Value(true), 1},
        {"false", Value(false), 0},
        {"string", Value(" 42 "), 42},
        {"empty string", Value(""), 0},
        {"object", object, kNaN},
        {"empty array", Value::array(), 0},
        {"one-element array", Value::array({Value(5)}), 5},
        {"two-element array", Value::array({Value(5), Value(6)}), kNaN},
        {"date", Value::date(1500), 1500},
        {"xml", Value::xml("12"), 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameNumber(c.in.toNumber(), c.out);
    }
    EXPECT_EQ(platform::as3Int(Value("3.9")), 3);
    EXPECT_EQ(platform::as3Uint(Value(-1)), 4294967295u);
    EXPECT_EQ(platform::as3String(Value()), "undefined");
    EXPECT_EQ(platform::as3String(Value(nullptr)), "null");
}

TEST(ValueConversion, ToBooleanAndToString)
{
    struct Case {
        const char* name;
        Value in;
        bool boolean;
        const char* text;
    };
    const Case cases[] = {
        {"undefined", Value(), false, "undefined"},
        {"null", Value(nullptr), false, "null"},
        {"zero", Value(0), false, "0"},
        {"negative zero", Value(-0.0), false, "0"},
        {"NaN", Value(kNaN), false, "NaN"},
        {"number", Value(2.5), true, "2.5"},
        {"empty string", Value(""), false, ""},
        {"string zero", Value("0"), true, "0"},
        {"chinese", Value("北京"), true, "北京"},
        {"empty object", Value::object(), true, "[object Object]"},
        {"empty array", Value::array(), true, ""},
        {"array join",
            Value::array({Value(1), Value(), Value(nullptr), Value("a"), Value::array({Value(2), Value(3)})}),
            true, "1,,,a,2,3"},
        {"date", Value::date(0), true, "Thu Jan 1 00:00:00 GMT+0000 1970"},
        {"date past the last", Value::date(2.2e158), true, "Invalid Date"},
        {"date not a number", Value::date(kNaN), true, "Invalid Date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.in.toBoolean(), c.boolean);
        EXPECT_EQ(c.in.toString(), c.text);
    }
}

TEST(ValueAccess, MissingMembersReadAsUndefinedThroughAnything)
{
    Value reply = Value::object();
    Value body = Value::object();
    Value list = Value::array({Value::object()});
    list[0].set("id", 7);
    body.set("list", list);
    reply.set("body", body);
    reply.set("nothing", nullptr);

    EXPECT_EQ(reply["body"]["list"][0]["id"].toInt32(), 7);
    EXPECT_EQ(reply["body"]["list"]["0"]["id"].toInt32(), 7);
    EXPECT_TRUE(reply["body"]["list"][1]["id"].isUndefined());
    EXPECT_TRUE(reply["body"]["list"][-1].isUndefined());
    EXPECT_TRUE(reply["missing"]["deeper"][3]["id"].isUndefined());
    EXPECT_TRUE(reply["nothing"]["id"].isUndefined());
    EXPECT_TRUE(Value(5)["x"].isUndefined());
    EXPECT_TRUE(Value("text")[0].isUndefined());
    EXPECT_TRUE(reply["body"]["list"]["01"].isUndefined()); // not an index
    EXPECT_FALSE(reply.has("missing"));
    EXPECT_TRUE(reply.has("nothing"));
}

TEST(ValueAccess, ObjectsKeepInsertionOrderAndShareByReference)
{
    Value item = Value::object();
    item.set("b", 1);
    item.set("a", 2);
    item.set("c", 3);
    item.set("a", 20); // keeps its place
    EXPECT_EQ(item.keys(), (std::vector<std::string> {"b", "a", "c"}));

    Value alias = item;
    alias.set("d", "新");
    EXPECT_EQ(item["d"].toString(), "新");
    EXPECT_TRUE(alias.strictEquals(item));

    EXPECT_TRUE(item.remove("b"));
    EXPECT_FALSE(item.remove("b"));
    EXPECT_EQ(item.keys(), (std::vector<std::string> {"a", "c", "d"}));
    EXPECT_EQ(item["a"].toInt32(), 20);
    EXPECT_EQ(item["c"].toInt32(), 3);

    Value copy = item.clone();
    copy.set("a", 0);
    EXPECT_EQ(item["a"].toInt32(), 20);
    EXPECT_TRUE(copy.deepEquals(Value(copy)));
    EXPECT_FALSE(copy.strictEquals(item));
}

TEST(ValueAccess, ArraysFillGapsWithUndefined)
{
    Value list = Value::array();
    list.setAt(2, "c");
    ASSERT_EQ(list.length(), 3u);
    EXPECT_TRUE(list[0].isUndefined());
    EXPECT_EQ(list[2].toString(), "c");
    list.push(4);
    EXPECT_EQ(list.length(), 4u);
    list.set("1", "b");
    EXPECT_EQ(list[1].toString(), "b");
    EXPECT_EQ(list.toString(), ",b,c,4");
}

TEST(ValueAccess, WritesToNonContainersAreIgnored)
{
    Value number(3);
    number.set("x", 1);
    number.push(1);
    number.setAt(0, 1);
    EXPECT_TRUE(number.members().empty());
    EXPECT_EQ(number.length(), 0u);
    EXPECT_EQ(number.toInt32(), 3);
}

TEST(ValueEquality, LooseAndStrict)
{
    Value object = Value::object();
    struct Case {
        const char* name;
        Value a, b;
        bool loose, strict;
    };
    const Case cases[] = {
        {"null == undefined", Value(nullptr), Value(), true, false},
        {"null == 0", Value(nullptr), Value(0), false, false},
        {"undefined == 0", Value(), Value(0), false, false},
        {"\"1\" == 1", Value("1"), Value(1), true, false},
        {"\"\" == 0", Value(""), Value(0), true, false},
        {"\" \" == 0", Value(" "), Value(0), true, false},
        {"\"abc\" == NaN", Value("abc"), Value(kNaN), false, false},
        {"NaN == NaN", Value(kNaN), Value(kNaN), false, false},
        {"0 == -0", Value(0), Value(-0.0), true, true},
        {"true == 1", Value(true), Value(1), true, false},
        {"true == \"1\"", Value(true), Value("1"), true, false},
        {"false == \"\"", Value(false), Value(""), true, false},
        {"true == \"true\"", Value(true), Value("true"), false, false},
        {"same object", object, object, true, true},
        {"two empty objects", Value::object(), Value::object(), false, false},
        {"[1] == 1", Value::array({Value(1)}), Value(1), true, false},
        {"[] == \"\"", Value::array(), Value(""), true, false},
        {"object == \"[object Object]\"", object, Value("[object Object]"), true, false},
        {"\"a\" == \"a\"", Value("a"), Value(std::string("a")), true, true},
        {"null == false", Value(nullptr), Value(false), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.looseEquals(c.b), c.loose);
        EXPECT_EQ(c.b.looseEquals(c.a), c.loose);
        EXPECT_EQ(c.a.strictEquals(c.b), c.strict);
    }
}

TEST(ValueEquality, DeepComparisonAndDumpSurviveCycles)
{
    Value a = Value::object("Player");
    a.set("name", "张三");
    a.set("self", a);
    a.set("list", Value::array({Value(1), Value(kNaN)}));
    Value b = a.clone();
    EXPECT_TRUE(a.deepEquals(b));
    EXPECT_TRUE(b["self"].strictEquals(b)); // the cycle is kept, not the original
    EXPECT_EQ(b.className(), "Player");
    EXPECT_EQ(a.dump(), "Player{\"name\": \"张三\", \"self\": <cycle>, \"list\": [1, NaN]}");

    b["list"].setAt(0, 2);
    EXPECT_FALSE(a.deepEquals(b));
    EXPECT_FALSE(Value(0).deepEquals(Value(-0.0)));
    EXPECT_TRUE(Value::date(kNaN).deepEquals(Value::date(kNaN)));
    EXPECT_FALSE(Value::date(kNaN).deepEquals(Value::date(0)));
    EXPECT_FALSE(Value("1").deepEquals(Value(1)));
    EXPECT_FALSE(Value().deepEquals(Value(nullptr)));

    // Shared cells are reference counted: a cycle is freed only once broken.
    a.remove("self");
    b.remove("self");
}

TEST(ValueObject, EcmaArrayFlagIsKeptByCopiesAndClones)
{
    Value map = Value::object();
    EXPECT_FALSE(map.isEcmaArray());
    map.setEcmaArray(true);
    const Value alias = map;
    EXPECT_TRUE(alias.isEcmaArray());
    EXPECT_TRUE(map.clone().isEcmaArray());
    Value list = Value::array();
    list.setEcmaArray(true); // not an object: ignored
    EXPECT_FALSE(list.isEcmaArray());
}

TEST(ValueObject, ClearEmptiesAndBreaksCycles)
{
    Value a = Value::object();
    a.set("self", a);
    a.set("n", 1);
    Value list = Value::array({Value(1), a});
    list.push(list);
    a.clear();
    list.clear();
    EXPECT_TRUE(a.members().empty());
    EXPECT_EQ(list.length(), 0u);
    EXPECT_TRUE(a["self"].isUndefined());
    Value(7).clear(); // not a container: nothing happens
}

TEST(ValueObject, SetMembersActsAsSetInTurn)
{
    Value object = Value::object();
    object.set("old", 1);
    object.setMembers({{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(object.keys(), (std::vector<std::string> {"a", "b"}));
    EXPECT_EQ(object["a"].toInt32(), 3);
    EXPECT_TRUE(object["old"].isUndefined());
    object.setMembers({{"self", object}});
    EXPECT_TRUE(object["self"].sameAs(object));
    object.clear();
}

TEST(ValueObject, SetMembersLikeAnotherObjectFindsEveryKeyAndStaysIndependent)
{
    Value like = Value::object();
    like.setMembers({{"id", 1}, {"name", "a"}, {"pos", "ST"}});
    Value same = Value::object();
    same.setMembers({{"id", 2}, {"name", "b"}, {"pos", "GK"}}, like);
    EXPECT_EQ(same["id"].toInt32(), 2);
    EXPECT_EQ(same["pos"].asString(), "GK");
    EXPECT_TRUE(same["missing"].isUndefined());
    // Changes to one leave the other's lookups as they were.
    same.set("extra", 9);
    EXPECT_TRUE(same.remove("id"));
    EXPECT_EQ(same["extra"].toInt32(), 9);
    EXPECT_TRUE(same["id"].isUndefined());
    EXPECT_EQ(like["id"].toInt32(), 1);
    EXPECT_TRUE(like["extra"].isUndefined());

    // Other keys, in another order, or repeated: LIKE is no help and the
    // members are set as setMembers alone sets them.
    const std::vector<std::vector<Member>> others = {
        {{"id", 3}, {"nom", "c"}, {"pos", "CB"}},
        {{"pos", "CB"}, {"id", 3}, {"name", "c"}},
        {{"id", 3}, {"id", 4}, {"pos", "CB"}},
    };
    for (const auto& members : others) {
        Value object = Value::object();
        object.setMembers(members, like);
        Value expected = Value::object();
        expected.setMembers(members);
        EXPECT_TRUE(object.deepEquals(expected)) << object.dump();
        for (const auto& [key, value] : members)
            EXPECT_TRUE(object[key].deepEquals(expected[key])) << key;
    }
    Value plain = Value::object();
    plain.setMembers({{"id", 5}}, Value(7));
    EXPECT_EQ(plain["id"].toInt32(), 5);
}

TEST(ValueObject, LookupsHoldForManyMembersThroughSetsAndRemovals)
{
    // Past the members whose index lives in the object itself, and back.
    Value object = Value::object();
    for (int i = 0; i < 40; ++i)
        object.set("k" + std::to_string(i), i);
    for (int i = 0; i < 40; i += 2)
        EXPECT_TRUE(object.remove("k" + std::to_string(i)));
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(object.has("k" + std::to_string(i)), i % 2 == 1) << i;
    for (int i = 1; i < 40; i += 2)
        EXPECT_EQ(object["k" + std::to_string(i)].toInt32(), i);
    while (!object.members().empty())
        EXPECT_TRUE(object.remove(object.members().front().first));
    object.set("again", 1);
    EXPECT_EQ(object["again"].toInt32(), 1);
    EXPECT_EQ(object.keys(), std::vector<std::string> {"again"});
}

TEST(ValueConstruction, KeepsTextApartFromNullAndUndefined)
{
    EXPECT_TRUE(Value("").isString());
    EXPECT_TRUE(Value(nullptr).isNull());
    EXPECT_TRUE(Value().isUndefined());
    EXPECT_TRUE(Value(static_cast<const char*>(nullptr)).isString());
    EXPECT_TRUE(Value(uint32_t(4000000000u)).isNumber());
    EXPECT_EQ(Value(int64_t(9007199254740992)).toString(), "9007199254740992");
    EXPECT_TRUE(Value(false).isBoolean());
    EXPECT_TRUE(Value::xml("<a/>").isXml());
    EXPECT_EQ(Value::xml("<a/>").xmlText(), "<a/>");
}
