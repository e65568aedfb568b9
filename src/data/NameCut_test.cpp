#include "data/NameCut.h"

#include "data/records/Playernature.h"
#include "platform/core/Utf8Length.h"

#include <gtest/gtest.h>

namespace data {
namespace {

TEST(NameCut, CutsByCharacterAndMarksOnlyWhatWasCut)
{
    struct Case {
        std::string_view name;
        std::size_t max;
        std::string_view mark;
        std::string_view shown;
    };
    const Case cases[] = {
        {"维斯塔罗", 4, "...", "维斯塔罗"}, // fits exactly: no mark
        {"维斯塔", 4, "...", "维斯塔"},
        {"安德·维斯塔罗", 4, "...", "安德·维..."}, // the middle dot is one character of two bytes
        {"安德·维斯塔罗", 5, "..", "安德·维斯.."}, {"J·科斯塔", 2, "", "J·"},
        {"Rallow卡伦", 6, "...", "Rallow..."}, {"Rallow卡伦", 10, "...", "Rallow卡伦"}, {"", 4, "...", ""},
        {"卡伦", 0, "...", "..."},
        {"\xF0\x9F\x98\x80卡", 1, "..", "\xF0\x9F\x98\x80.."}, // four-byte character kept whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cutName(c.name, c.max, c.mark), c.shown) << c.name << " at " << c.max;
    }
}

TEST(NameCut, BrokenBytesNeverReachPastTheText)
{
    // Each byte of a sequence cut short, and each stray continuation byte,
    // counts as one character, as a text field shows it.
    EXPECT_EQ(platform::codePointCount("\xE7\xBB"), 2u);
    EXPECT_EQ(platform::codePointCount("\x80\x80!"), 3u);
    EXPECT_EQ(cutName("\xE7\xBB!", 2, "."), "\xE7\xBB.");
    EXPECT_EQ(cutName("a\xF0", 5, "."), "a\xF0");
}

TEST(NameCut, NoCatalogueNameOfFamilies1And2ReachesTenCharacters)
{
    ASSERT_EQ(Playernature::rows().size(), 1275u);
    for (const Playernature& player : Playernature::rows()) {
        const std::size_t length = platform::codePointCount(player.name);
        EXPECT_GE(length, 1u) << player.playerid;
        if (player.playerid < 300000) {
            EXPECT_LT(length, 10u) << player.playerid;
            EXPECT_EQ(cutName(player.name, 10, "..."), player.name) << player.playerid;
        }
    }
}

} // namespace
} // namespace data
