/*
 * Checks the grade table row by row, then the picture lookup through a hook that records the names
 * it is asked for.
 */
#include "shell/records/PlayerQuality.h"

#include "platform/display/BitmapData.h"
#include "shell/root/Application.h"

#include <gtest/gtest.h>

using shell::PlayerQuality;

TEST(PlayerQuality, MapsGradesToColoursAndBackgrounds)
{
    struct Case {
        int grade;
        uint32_t color;
        const char* html;
        const char* background;
    };
    // The last three rows lie just outside 1..7 or below zero. Their colour equals that of grade
    // 6, so colour alone does not tell an invalid grade from a valid one; the other two texts do.
    const Case cases[] = {
        {1, 0x09C90F, "#00CC00", "lvseBg"},
        {2, 0x009CFF, "#0066FF", "lanseBg"},
        {3, 0xFD32FF, "#CC00CC", "ziseBg"},
        {4, 0xFF8B00, "#FF9933", "jinseBg"},
        {5, 0xB8553E, "#b8553e", "anjinBg"},
        {6, 0x000000, "#FFFFFF", "huiseBg"},
        {7, 0xFF1111, "#ff0000", "redBg"},
        {0, 0x000000, "#", ""},
        {8, 0x000000, "#", ""},
        {-1, 0x000000, "#", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(PlayerQuality::getPlayerNameColor(c.grade), c.color);
        EXPECT_EQ(PlayerQuality::getPlayerNameColor2(c.grade), c.html);
        EXPECT_EQ(PlayerQuality::getPlayerBgName(c.grade), c.background);
    }
}

TEST(PlayerQuality, LooksTheCardBackgroundUpByName)
{
    auto picture = platform::display::BitmapData::create(10, 10);
    std::vector<std::string> asked;
    // The hook captures the test's locals by reference, so it has to be removed before they go out
    // of scope.
    shell::Application::setPictureLookup([&](std::string_view name) {
        asked.emplace_back(name);
        return picture;
    });
    EXPECT_EQ(PlayerQuality::getPlayerBg(3), picture);
    EXPECT_EQ(PlayerQuality::getPlayerBg(9), nullptr);
    // One entry for two calls: grade 9 has no picture name and must return null without asking.
    EXPECT_EQ(asked, (std::vector<std::string> {"ziseBg"}));
    shell::Application::setPictureLookup(nullptr);
}
