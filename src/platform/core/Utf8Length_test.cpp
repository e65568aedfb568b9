/*
 * Checks the counting and cutting functions on tables of well-formed and broken UTF-8. The broken
 * texts are written as byte escapes, and each row gives both UTF-16 units and characters, which
 * differ only where an emoji is present.
 */
#include "platform/core/Utf8Length.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Each byte that does not begin a well-formed sequence stands for one
// U+FFFD, as a text field shows it.
TEST(Utf8Length, CountsAsTheTextFieldsDo)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t units;
        std::size_t characters;
    };
    // The surrogate row shows the rule for a bad sequence: ED A0 80 decodes to U+D800 and is
    // refused, so ED counts alone, and then A0 and 80 count alone too, making 3.
    const Case cases[] = {
        {"empty", "", 0, 0},
        {"ASCII", "demo01", 6, 6},
        {"CJK", "球队名称", 4, 4},
        {"two-byte", "Müller", 6, 6},
        {"emoji is a surrogate pair", "\xF0\x9F\x98\x80", 2, 1},
        {"emoji among CJK", "足\xF0\x9F\x98\x80球", 4, 3},
        {"stray continuation bytes", "a\x80\x80", 3, 3},
        {"lead byte without its tail", "\xE7\xBB", 2, 2},
        {"tail cut by the next lead", "\xE7\xBB!", 3, 3},
        {"emoji cut short", "\xF0\x9F\x98", 3, 3},
        {"bytes no sequence starts with", "\xFF\xFE", 2, 2},
        {"surrogate written as UTF-8", "\xED\xA0\x80", 3, 3},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf16Length(c.text), c.units);
        EXPECT_EQ(codePointCount(c.text), c.characters);
    }
}

// Also covers a count beyond the end, a count of zero and a stray byte, which uses up one of the
// count and is kept unchanged.
TEST(Utf8Length, FirstCodePointsCutsBetweenCharacters)
{
    struct Case {
        std::string text;
        std::size_t count;
        std::string kept;
    };
    const Case cases[] = {
        {"一二三四五六", 4, "一二三四"},
        {"一二三", 4, "一二三"},
        {"ab\xF0\x9F\x98\x80!", 3, "ab\xF0\x9F\x98\x80"},
        {"abc", 0, ""},
        {"\x80xyz", 2, "\x80x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(firstCodePoints(c.text, c.count), c.kept);
    }
}

} // namespace
} // namespace platform
