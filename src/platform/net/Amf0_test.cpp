/*
 * Checks the AMF0 reader and writer against bytes written out as hex and against each other. The
 * golden cases go both ways; the read cases feed bytes the writer itself would not produce, or bad
 * ones with the expected error and offset; the write cases look at references, cycles and limits.
 * Most go through encodeAmf0 and decodeAmf0, which start afresh on each call, while tests of state
 * kept between values use an Amf0Writer directly. Where sharing matters, sameAs is used, because
 * deepEquals compares content and would accept equal copies.
 */
#include "platform/net/Amf0.h"
#include "platform/net/Amf0Reader.h"
#include "platform/net/Amf0Writer.h"

#include "platform/net/testing/Hex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;
using namespace platform::net;
using platform::net::testing::bytesFromHex;
using platform::net::testing::hexFromBytes;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
// The number 1.0 as a big-endian double, without its marker.
const char* const kOneHex = "3ff0000000000000";

// Sets the members in the order given, which is the order they are written in. Keys are C strings,
// so a key cannot hold a zero byte.
Value objectOf(std::initializer_list<std::pair<const char*, Value>> members)
{
    Value object = Value::object();
    for (const auto& [key, value] : members)
        object.set(key, value);
    return object;
}

// Values that must encode to exactly these bytes, and decode back equal.
TEST(Amf0Golden, WritesAndReadsTheFormatsBytes)
{
    // One handle used twice in a case below, so its second place must come out as a reference.
    const Value shared = Value::object();
    Value typed = Value::object("Player");
    typed.set("a", 1);
    Value ecma = objectOf({{"a", 1}});
    // The key "a" is no list index, so this one is read back as an object with its flag and not
    // turned into a list.
    ecma.setEcmaArray(true);

    struct Case {
        const char* what;
        Value value;
        std::string hex;
    };
    const Case cases[] = {
        {"zero", 0, "00 0000000000000000"},
        {"negative zero", -0.0, "00 8000000000000000"},
        {"one and a half", 1.5, "00 3ff8000000000000"},
        {"infinity", kInf, "00 7ff0000000000000"},
        {"minus infinity", -kInf, "00 fff0000000000000"},
        {"NaN is the quiet NaN", std::nan(""), "00 7ff8000000000000"},
        {"true", true, "01 01"},
        {"false", false, "01 00"},
        {"empty string", "", "02 0000"},
        {"Chinese text", "北京", "02 0006 e58c97 e4baac"},
        {"null", nullptr, "05"},
        {"undefined", Value(), "06"},
        {"object keeps member order", objectOf({{"b", true}, {"a", 1}}),
            std::string("03 0001 62 0101 0001 61 00") + kOneHex + "000009"},
        {"empty key", objectOf({{"", 1}}), std::string("03 0000 00") + kOneHex + " 000009"},
        {"empty array", Value::array(), "0a 00000000"},
        {"[[x,x]] refers to x as 07 00 02", Value::array({Value::array({shared, shared})}),
            "0a 00000001 0a 00000002 03 000009 07 0002"},
        {"date, time zone 0", Value::date(1.5e12), "0b 4275d3ef79800000 0000"},
        {"xml", Value::xml("<a/>"), "0f 00000004 3c612f3e"},
        {"typed object", typed, std::string("10 0006 506c61796572 0001 61 00") + kOneHex + " 000009"},
        {"ECMA array", ecma, std::string("08 00000001 0001 61 00") + kOneHex + " 000009"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = bytesFromHex(c.hex);
        const auto written = encodeAmf0(c.value);
        ASSERT_TRUE(written.has_value());
        // Both sides go through hexFromBytes, so the spacing in the table does not matter and a
        // failure shows readable bytes.
        EXPECT_EQ(hexFromBytes(*written), hexFromBytes(bytes));
        const Amf0Decoded read = decodeAmf0(bytes);
        ASSERT_TRUE(read.ok()) << read.describe();
        EXPECT_TRUE(read.value.deepEquals(c.value)) << read.value.dump();
        // Compared on its own, as deepEquals does not tell a flagged object from a plain one: a
        // read case below matches an ECMA array with a plain object.
        EXPECT_EQ(read.value.isEcmaArray(), c.value.isEcmaArray());
        // A cut anywhere is an error, never a shorter value.
        for (size_t cut = 0; cut < bytes.size(); ++cut)
            EXPECT_FALSE(decodeAmf0(std::string_view(bytes).substr(0, cut)).ok()) << "cut at " << cut;
    }
}

TEST(Amf0Golden, StringsSwitchToLongAbove65535Bytes)
{
    // The last length that fits 16 bits, ff ff, and the first that does not, which needs the
    // 32-bit form 00 01 00 00.
    const std::string longest(65535, 'x');
    const std::string longer(65536, 'x');
    EXPECT_EQ(hexFromBytes(encodeAmf0(Value(longest))->substr(0, 3)), "02 ff ff");
    EXPECT_EQ(hexFromBytes(encodeAmf0(Value(longer))->substr(0, 5)), "0c 00 01 00 00");
    EXPECT_EQ(decodeAmf0(*encodeAmf0(Value(longer))).value.asString(), longer);
    // The reader also takes the long form for a text that would have fitted the short one.
    EXPECT_EQ(decodeAmf0(bytesFromHex("0c 00000002 6869")).value.asString(), "hi");
}

TEST(Amf0Read, AcceptsWhatOtherWritersSend)
{
    struct Case {
        const char* what;
        std::string hex;
        Value expected;
    };
    // The dense ECMA array sends key 1 before key 0 and still reads as [false, true]: the keys
    // give the places, not the order of arrival. Keys 0 and 2 leave a gap, so that one stays an
    // object although its count of 2 is right. In the UTF-8 cases e4 b8 is the valid start of a
    // longer sequence and gives one U+FFFD, while none of the five bytes c0 af ed a0 80 can belong
    // to a valid sequence there, so each gives its own.
    const Case cases[] = {
        {"any NaN bits read as NaN", "00 7ff0000000000001", std::nan("")},
        {"negative NaN", "00 fff8000000000000", std::nan("")},
        {"boolean byte 2 is true", "01 02", true},
        {"ECMA array count is only a hint", std::string("08 00000005 0001 61 00") + kOneHex + " 000009",
            objectOf({{"a", 1}})},
        {"a dense ECMA array is a list", "08 00000002 0001 31 0101 0001 30 0100 000009",
            Value::array({false, true})},
        {"an empty ECMA array is an empty list", "08 00000000 000009", Value::array()},
        {"an ECMA array with a gap stays an object", "08 00000002 0001 30 0100 0001 32 0101 000009",
            objectOf({{"0", false}, {"2", true}})},
        {"a repeated key keeps its first place", "03 0001 61 0101 0001 62 0101 0001 61 0100 000009",
            objectOf({{"a", false}, {"b", true}})},
        {"unsupported marker stands for undefined", "0d", Value()},
        {"date time zone is ignored", "0b 0000000000000000 ff88", Value::date(0)},
        {"invalid UTF-8 is replaced", "02 0003 61ff62",
            "a\xEF\xBF\xBD"
            "b"},
        {"a cut-off sequence is one replacement", "02 0003 61e4b8", "a\xEF\xBF\xBD"},
        {"overlong and surrogate forms are replaced", "02 0005 c0af eda080",
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"keys are repaired too", "03 0001 ff 0101 000009", objectOf({{"\xEF\xBF\xBD", true}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Amf0Decoded read = decodeAmf0(bytesFromHex(c.hex));
        ASSERT_TRUE(read.ok()) << read.describe();
        EXPECT_TRUE(read.value.deepEquals(c.expected)) << read.value.dump();
    }
}

TEST(Amf0Read, ListsOfLikeObjectsKeepEveryMemberAndText)
{
    // Rows of one shape, rows with other keys of the same count, and texts
    // that repeat, that do not, that are long or not ASCII.
    Value list = Value::array();
    // 300 rows give 300 different "pic" texts, more than the 256 places in the reader's table of
    // recent strings, so places must be reused without mixing up texts.
    for (int i = 0; i < 300; ++i) {
        Value row = Value::object();
        // Rows 3, 10, 17 and so on have "key" and "note" in place of "id" and "club". The count
        // stays at five, so a reader that compared only counts would give them the keys of the row
        // before.
        const bool other = i % 7 == 3;
        row.set(other ? "key" : "id", i);
        // The first character follows i % 2 and the number i % 11, so the 22 different names come
        // round again every 22 rows.
        row.set("name", std::string(i % 2 ? "王" : "李") + std::to_string(i % 11));
        row.set("pic", "players/" + std::to_string(i) + ".png");
        // Every fifth row has a text of 70 bytes and the others 3, so long and short texts
        // alternate under the same key.
        row.set(other ? "note" : "club", std::string(i % 5 == 0 ? 70 : 3, char('a' + i % 26)));
        row.set("flag", i % 3 == 0);
        list.push(row);
    }
    const Amf0Decoded read = decodeAmf0(encodeAmf0(list).value());
    ASSERT_TRUE(read.ok()) << read.describe();
    ASSERT_TRUE(read.value.deepEquals(list));
    for (size_t i = 0; i < list.length(); ++i) {
        // Looks each member up by its key as well, which has to work on decoded objects and not
        // only on built ones.
        for (const auto& [key, value] : list[i].members())
            EXPECT_TRUE(read.value[i][key].deepEquals(value)) << i << " " << key;
        // The key of the other shape must be absent, which shows that no key was carried over from
        // a neighbouring row.
        EXPECT_TRUE(read.value[i][i % 7 == 3 ? "id" : "key"].isUndefined()) << i;
    }
}

// A decoded reply's parts live in one arena: any part kept keeps what it
// reaches, after the reply and the reader are gone, and can be changed and
// sent again.
TEST(Amf0Read, PartsKeptOutliveTheReply)
{
    Value list = Value::array();
    for (int i = 0; i < 3; ++i)
        list.push(objectOf({{"id", i}, {"name", "北京" + std::to_string(i)}, {"pic", std::string(40, 'p')}}));
    const std::string bytes = encodeAmf0(objectOf({{"list", list}})).value();
    Value row;
    Value name;
    {
        // The reply lives only in this block. After it, row and name are the only handles left
        // into the arena.
        const Amf0Decoded read = decodeAmf0(bytes);
        ASSERT_TRUE(read.ok()) << read.describe();
        row = read.value["list"][1];
        name = read.value["list"][2]["name"];
    }
    EXPECT_EQ(name.asString(), "北京2");
    EXPECT_EQ(row["pic"].asString(), std::string(40, 'p'));
    // Changes one member, adds an object made outside the arena and removes a third, so the kept
    // row has to work like any other object.
    row.set("id", 7);
    row.set("new", objectOf({{"x", 1}}));
    EXPECT_TRUE(row.remove("name"));
    // Sending the row again shows that the changed object can be walked in full: id, pic and new
    // remain.
    const Amf0Decoded again = decodeAmf0(encodeAmf0(row).value());
    ASSERT_TRUE(again.ok()) << again.describe();
    EXPECT_TRUE(again.value.deepEquals(
        objectOf({{"id", 7}, {"pic", std::string(40, 'p')}, {"new", objectOf({{"x", 1}})}})))
        << again.value.dump();
}

// Entries are numbered as containers open: the root is 0, the list 1 and x 2, so both 07 0002 give
// x. Strings and numbers take no entry.
TEST(Amf0Read, SharedReferencesDecodeToTheSameObject)
{
    // { list: [x, x], again: x } with x = {}
    const Amf0Decoded read = decodeAmf0(
        bytesFromHex("03 0004 6c697374 0a 00000002 03 000009 07 0002 0005 616761696e 07 0002 000009"));
    ASSERT_TRUE(read.ok()) << read.describe();
    const Value& root = read.value;
    EXPECT_TRUE(root["list"][0].isObject());
    EXPECT_TRUE(root["list"][0].sameAs(root["list"][1]));
    EXPECT_TRUE(root["again"].sameAs(root["list"][0]));

    // A list sent as an ECMA array, then referred to: both are the one list.
    const Amf0Decoded list = decodeAmf0(bytesFromHex("0a 00000002 08 00000001 0001 30 05 000009 07 0001"));
    ASSERT_TRUE(list.ok()) << list.describe();
    // The ECMA array is entry 1 and becomes a list once its members are read. The table entry has
    // to follow that change, or the reference would give the old object.
    EXPECT_TRUE(list.value[0].isArray());
    EXPECT_TRUE(list.value[0].sameAs(list.value[1]));
}

// A reply whose objects contain themselves is refused where the reference
// closes the cycle, and what was read before goes (the leak checker of the
// sanitizer build watches).
TEST(Amf0Read, RefusesObjectsThatContainThemselves)
{
    struct Case {
        const char* what;
        std::string hex;
        size_t offset;
    };
    // Each offset is that of the reference marker. In the list case the root's key ends at 7, the
    // array's count at 12 and the key "up" at 17, where 07 0000 points back to the open root. In
    // the object further down, 07 0001 means the inner object, so the root need not take part in
    // the cycle. A key given twice is refused at its first value, although the second would
    // replace it, and a cycle is reported before any trailing bytes.
    const Case cases[] = {
        {"an object holding itself", "03 0004 73656c66 07 0000 000009", 7},
        {"an ECMA array holding itself", "08 00000001 0001 30 07 0000 000009", 8},
        {"an array holding itself", "0a 00000001 07 0000", 5},
        {"a typed object holding itself", "10 0001 43 0001 61 07 0000 000009", 7},
        {"through a list: {list: [{up: <root>}]}",
            "03 0004 6c697374 0a 00000001 03 0002 7570 07 0000 000009 000009", 17},
        {"through an object further down: {a: {b: <a>}}", "03 0001 61 03 0001 62 07 0001 000009 000009", 8},
        {"a key given twice, the first value holding itself",
            "03 0001 61 03 0004 73656c66 07 0001 000009 0001 61 00 3ff0000000000000 000009", 11},
        {"a cycle, then trailing bytes", "03 0004 73656c66 07 0000 000009 05", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Amf0Decoded read = decodeAmf0(bytesFromHex(c.hex));
        EXPECT_EQ(read.error, Amf0Error::Cycle) << read.describe();
        EXPECT_EQ(read.offset, c.offset);
        // A refused reply gives no partial value.
        EXPECT_TRUE(read.value.isUndefined());
        EXPECT_NE(read.describe().find("contains itself"), std::string::npos) << read.describe();
    }
}

TEST(Amf0Read, RefusesBadInputWithItsReason)
{
    struct Case {
        const char* what;
        std::string hex;
        Amf0Error error;
        size_t offset;
    };
    // For a bad marker or reference the offset is that of the marker; for truncation it is where
    // the missing bytes should start. The string 02 0005 6162 has its length but only two of five
    // bytes, so the offset is 3. In the last case the first row ends at 13, and the second
    // announces a one-byte key at 18 that is missing at 20.
    const Case cases[] = {
        {"nothing", "", Amf0Error::Truncated, 0},
        {"AMF3 switch", "11 0a", Amf0Error::Unsupported, 0},
        {"movie clip", "04", Amf0Error::Unsupported, 0},
        {"record set inside an array", "0a 00000001 0e", Amf0Error::Unsupported, 5},
        {"object end alone", "09", Amf0Error::BadMarker, 0},
        {"unknown marker", "12", Amf0Error::BadMarker, 0},
        {"reference before any object", "07 0000", Amf0Error::BadReference, 0},
        {"reference past the table", "0a 00000001 07 0001", Amf0Error::BadReference, 5},
        {"array count past the bytes left", "0a ffffffff 05", Amf0Error::Truncated, 5},
        {"string past the end", "02 0005 6162", Amf0Error::Truncated, 3},
        {"long string past the end", "0c ffffffff 61", Amf0Error::Truncated, 5},
        {"object without its end", "03 0001 61 05", Amf0Error::Truncated, 5},
        {"trailing bytes", "05 05", Amf0Error::BadMarker, 1},
        // What was read before the end holds memory of its own, let go of
        // with the rest (the leak checker watches).
        {"an XML member, then no end", "03 0001 78 0f 00000004 3c612f3e", Amf0Error::Truncated, 13},
        {"a long key, then no end", "03 0014 6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b 05",
            Amf0Error::Truncated, 24},
        {"a long text, then no end", "03 0001 61 02 0014 6161616161616161616161616161616161616161",
            Amf0Error::Truncated, 27},
        {"rows of one shape, the last cut short", "0a 00000002 03 0001 61 05 000009 03 0001 61 05 0001",
            Amf0Error::Truncated, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Amf0Decoded read = decodeAmf0(bytesFromHex(c.hex));
        EXPECT_EQ(read.error, c.error) << read.describe();
        EXPECT_EQ(read.offset, c.offset);
        EXPECT_TRUE(read.value.isUndefined());
    }
}

// N arrays inside each other, around a null.
std::string nestedArrays(size_t n)
{
    // Five bytes for each level, a marker and a count of one, so two levels and the null make 11
    // bytes.
    std::string bytes;
    for (size_t i = 0; i < n; ++i)
        bytes += bytesFromHex("0a 00000001");
    return bytes + bytesFromHex("05");
}

TEST(Amf0Limits, BoundNestingAndSize)
{
    // By default 64 arrays are the deepest that pass; the null in the innermost adds no level.
    EXPECT_TRUE(decodeAmf0(nestedArrays(64)).ok());
    EXPECT_EQ(decodeAmf0(nestedArrays(65)).error, Amf0Error::TooDeep);
    EXPECT_EQ(decodeAmf0(nestedArrays(3), {.maxDepth = 2}).error, Amf0Error::TooDeep);
    // A number takes nine bytes with its marker, one more than allowed here.
    EXPECT_EQ(decodeAmf0(bytesFromHex("00 0000000000000000"), {.maxBytes = 8}).error, Amf0Error::TooLarge);

    // The writer has the same bound, and so never overflows its stack either.
    Value deep = Value::array();
    // A second handle to the same array, so what is pushed through inner grows deep itself.
    Value inner = deep;
    for (int i = 0; i < 64; ++i) {
        Value next = Value::array();
        inner.push(next);
        inner = next;
    }
    // The loop puts 64 arrays inside the first, 65 in all: one too many for the default and just
    // enough for a maxDepth of 65.
    EXPECT_FALSE(encodeAmf0(deep).has_value());
    EXPECT_TRUE(encodeAmf0(deep, {.maxDepth = 65}).has_value());
}

TEST(Amf0Write, WritesSharedPartsAsReferencesAndRefusesCycles)
{
    // The writer numbers club 0, players 1 and star 2, so the second player and the captain both
    // go out as references to 2.
    Value club = Value::object();
    Value players = Value::array();
    Value star = objectOf({{"name", "王小明"}});
    players.push(star);
    players.push(star);
    club.set("players", players);
    club.set("captain", star);

    const auto bytes = encodeAmf0(club);
    ASSERT_TRUE(bytes.has_value());
    const Amf0Decoded read = decodeAmf0(*bytes);
    ASSERT_TRUE(read.ok()) << read.describe();
    EXPECT_TRUE(read.value.deepEquals(club));
    EXPECT_TRUE(read.value["players"][0].sameAs(read.value["players"][1]));
    EXPECT_TRUE(read.value["captain"].sameAs(read.value["players"][0]));

    // Closing a cycle, directly or through others, makes it unwritable.
    star.set("club", club);
    Amf0Writer writer;
    EXPECT_FALSE(writer.writeValue(club));
    EXPECT_EQ(writer.error(), Amf0Error::Cycle);
    // The cycle is found while measuring, before any room is made for the value.
    EXPECT_TRUE(writer.bytes().empty());
    // Takes the first cycle away, so that the next refusal comes from "self" alone.
    star.remove("club");
    club.set("self", club);
    EXPECT_FALSE(encodeAmf0(club).has_value());
    club.remove("self");
    // With both cycles gone the same objects can be written again. Each encodeAmf0 call has its
    // own writer, so earlier errors do not count.
    EXPECT_TRUE(encodeAmf0(club).has_value());
}

TEST(Amf0Write, RefusesKeysTooLongForTheFormat)
{
    // Keys have only a 16-bit length and no long form, unlike string values, so 65,536 bytes are
    // refused where a text would switch.
    EXPECT_FALSE(encodeAmf0(objectOf({{std::string(65536, 'k').c_str(), 1}})).has_value());
    EXPECT_TRUE(encodeAmf0(objectOf({{std::string(65535, 'k').c_str(), 1}})).has_value());
}

TEST(Amf0Write, ReferenceTableRestartsWhenReset)
{
    const Value shared = Value::object();
    Amf0Writer writer;
    ASSERT_TRUE(writer.writeValue(shared));
    ASSERT_TRUE(writer.writeValue(shared));
    writer.resetReferences();
    ASSERT_TRUE(writer.writeValue(Value::array({shared, shared})));
    // The first write is the object in full, the second 07 00 00. After the reset the new array is
    // entry 0 and shared entry 1, so it goes in full once more and then as 07 00 01. The reset
    // clears the table but not the bytes, which keep adding up.
    EXPECT_EQ(hexFromBytes(writer.bytes()), "03 00 00 09 07 00 00 0a 00 00 00 02 03 00 00 09 07 00 01");
}

} // namespace
