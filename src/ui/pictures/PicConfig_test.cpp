/*
 * Checks that the picture names are distinct and match their constants, and that the placeholder
 * main library exports them all.
 */
#include "ui/pictures/PicConfig.h"

#include "placeholder-art/ArtList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

using ui::PicConfig;

namespace {

TEST(PicConfig, HoldsEveryPictureNameOnceUnderItsName)
{
    const auto names = PicConfig::all();
    // Adding or removing a name in the list means changing this count.
    EXPECT_EQ(names.size(), 495u);
    // A set drops duplicates, so equal sizes prove that no name occurs twice.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());

    EXPECT_EQ(PicConfig::downBarBG_Ex, "downBarBG");
    EXPECT_EQ(PicConfig::btnSkin_chongzhi_over_Ex, "btnSkin_chongzhi_over");
    EXPECT_EQ(PicConfig::tabBtn_haoyouZuo_selected_Ex, "tabBtn_haoyouZuo_selected");
    EXPECT_EQ(PicConfig::lv_Ex, "lv");
    EXPECT_EQ(PicConfig::alert_bigh_7_Ex, "alert_bigh_7");
    EXPECT_EQ(PicConfig::yuanbao_Ex, "yuanbao");
    EXPECT_EQ(PicConfig::btnSkin_yuanbao_up_Ex, "btnSkin_yuanbao_up");
}

TEST(PicConfig, ThePlaceholderMainLibraryExportsEveryConstant)
{
    const char* source = std::getenv("TV_SOURCE_DIR");
    // Without TV_SOURCE_DIR the test fails instead of being skipped.
    ASSERT_TRUE(source);
    auto list = placeholder::ArtList::fromFile(std::string(source) + "/tools/placeholder-art/names.txt");
    ASSERT_TRUE(list) << list.error();
    std::set<std::string> exported;
    for (const auto& library : list->libraries)
        if (library.path == "assets/main.lib")
            for (auto& name : placeholder::ArtList::classNames(library))
                exported.insert(std::move(name));
    // Checked one way only: the library may export further names.
    for (std::string_view name : PicConfig::all())
        EXPECT_TRUE(exported.count(std::string(name))) << name;
}

} // namespace
