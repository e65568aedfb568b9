#include "platform/core/ValueArena.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

using platform::Member;
using platform::Value;
using platform::ValueArena;

namespace {

// Gives OBJECT copies of MEMBERS, built in the arena: counted handles,
// which the arena takes as its own.
void give(ValueArena& arena, const Value& object, const std::vector<Member>& members)
{
    Member* room = arena.memberRoom(members.size());
    for (size_t i = 0; i < members.size(); ++i)
        new (room + i) Member(members[i]);
    arena.adoptMembers(object, room, members.size(), Value());
}

// A row {id, pos} as a decoder builds it: the builder's own handles moved
// in place, nothing to check, the key index shared with SAMEKEYS.
Value row(ValueArena& arena, int id, const char* pos, const Value& sameKeys)
{
    Value made = arena.object();
    Member* room = arena.memberRoom(2);
    new (room) Member("id", id);
    new (room + 1) Member("pos", arena.string(pos));
    arena.adoptMembers(made, room, 2, sameKeys, ValueArena::Members::Plain);
    return made;
}

// { name: "北京", list: [ {id: 0, pos: "ST"}, {id: 1, pos: "GK"} ], long: <a long text> }
// as a decoder builds it, handed out as counted handles once the builder is gone.
Value buildReply()
{
    ValueArena arena(256);
    const Value first = row(arena, 0, "ST", Value());
    const Value second = row(arena, 1, "GK", first);
    const Value list = arena.array({first, second});
    Value root = arena.object();
    give(arena, root,
        {{"name", arena.string("北京")}, {"list", list},
            {"long", arena.string("a text too long to be kept in the string itself")}});
    return Value(root);
}

} // namespace

// Whatever part of a decoded document a caller keeps, the rest stays until
// that goes too (the sanitizer build sees any read after a free, and any leak).
TEST(ValueArena, WhatIsKeptOutlivesTheBuilderAndTheRoot)
{
    const std::vector<std::pair<const char*, std::function<Value(const Value&)>>> keepers = {
        {"the root", [](const Value& root) { return root; }},
        {"a nested object", [](const Value& root) { return root["list"][1]; }},
        {"the list", [](const Value& root) { return root["list"]; }},
        {"a short string", [](const Value& root) { return root["list"][0]["pos"]; }},
        {"a long string", [](const Value& root) { return root["long"]; }},
        {"a copy of a member pair", [](const Value& root) { return root["list"][1].members()[1].second; }},
        {"an element copied out of the list",
            [](const Value& root) { return std::vector<Value>(root["list"].elements())[0]; }},
    };
    for (const auto& [what, keep] : keepers) {
        SCOPED_TRACE(what);
        Value kept;
        {
            Value root = buildReply();
            kept = keep(root);
        }
        ASSERT_FALSE(kept.isUndefined());
        EXPECT_NE(kept.dump(), ""); // reads every part reachable from it
    }
    Value root = buildReply();
    EXPECT_EQ(root["name"].asString(), "北京");
    EXPECT_EQ(root["list"][1]["pos"].asString(), "GK");
    EXPECT_EQ(root["list"][1]["id"].toInt32(), 1);
    EXPECT_TRUE(root["list"][1]["missing"].isUndefined());
    EXPECT_TRUE(root["list"][0]["pos"].sameAs(root["list"][0]["pos"]));
}

// Links a caller makes inside one decoded document cost no count there:
// cycles among its parts go with it (the leak checker watches).
TEST(ValueArena, CyclesMadeInsideTheDocumentAreFreedWithIt)
{
    const std::vector<std::pair<const char*, std::function<void(const Value&)>>> cycles = {
        {"the root holding itself", [](const Value& root) { root.set("self", root); }},
        {"a row holding the root", [](const Value& root) { root["list"][0].set("up", root); }},
        {"an existing member replaced by the root",
            [](const Value& root) { root["list"][1].set("id", root); }},
        {"the list holding itself", [](const Value& root) { root["list"].push(root["list"]); }},
        {"a list element replaced by the root", [](const Value& root) { root["list"].setAt(1, root); }},
        {"members set at once",
            [](const Value& root) {
                root["list"][0].setMembers({{"up", root}, {"list", root["list"]}});
            }},
        {"only a member kept, the root gone",
            [](const Value& root) {
                Value row = root["list"][0];
                row.set("up", root);
            }},
    };
    for (const auto& [what, link] : cycles) {
        SCOPED_TRACE(what);
        Value root = buildReply();
        link(root);
        EXPECT_NE(root.dump().find("<cycle>"), std::string::npos) << root.dump();
    }
    // The last handle moved into the document, through a part reached
    // without one: it all goes once the change is done.
    Value list = buildReply()["list"];
    const Value& first = list[0];
    first.set("list", std::move(list));
}

// Decoded objects change as any other: lookups stay right, values from
// elsewhere are held and let go, and objects of the same keys, which share
// their key index, stay apart.
TEST(ValueArena, DecodedObjectsChangeLikeAnyOther)
{
    Value root = buildReply();
    const Value first = root["list"][0];
    const Value second = root["list"][1];
    Value outside = Value::object();
    outside.set("back", root); // a heap object holding the document
    second.set("extra", outside);
    second.set("pos", "CB");
    EXPECT_TRUE(second.remove("id"));
    EXPECT_EQ(second.keys(), (std::vector<std::string> {"pos", "extra"}));
    EXPECT_EQ(second["pos"].asString(), "CB");
    EXPECT_TRUE(second["extra"]["back"].sameAs(root));
    EXPECT_EQ(first["id"].toInt32(), 0);
    EXPECT_EQ(first["pos"].asString(), "ST");
    EXPECT_TRUE(first["extra"].isUndefined());
    first.setMembers({{"a", 1}, {"b", "two"}});
    EXPECT_EQ(first["b"].asString(), "two");
    EXPECT_TRUE(first["id"].isUndefined());
    root["list"].setAt(3, Value("gap"));
    EXPECT_EQ(root["list"].length(), 4u);
    EXPECT_TRUE(root["list"][2].isUndefined());
    root.clear();
    EXPECT_TRUE(root.members().empty());
    second.clear(); // breaks the cycle through OUTSIDE
}

TEST(ValueArena, MembersAreIndexedAsSetMembersIndexesThem)
{
    ValueArena arena(64);
    struct Case {
        const char* what;
        std::vector<Member> members;
        std::vector<std::string> keys;
        int a;
    };
    const Case cases[] = {
        {"distinct keys", {{"a", 1}, {"b", 2}}, {"a", "b"}, 1},
        {"a key given twice keeps its place and takes the last value", {{"a", 1}, {"b", 2}, {"a", 3}},
            {"a", "b"}, 3},
        {"long keys", {{"a", 1}, {std::string(40, 'k'), 2}}, {"a", std::string(40, 'k')}, 1},
        {"no members", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Value object = arena.object();
        give(arena, object, c.members);
        EXPECT_EQ(object.keys(), c.keys);
        EXPECT_EQ(object["a"].toInt32(), c.a);
        for (const auto& key : c.keys)
            EXPECT_TRUE(object.has(key)) << key;
        EXPECT_FALSE(object.has("z"));
    }
}
