#include "ui/pictures/PicConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

using ui::PicConfig;

namespace {

TEST(PicConfig, HoldsEveryPictureNameOnceUnderItsName)
{
    const auto names = PicConfig::all();
    EXPECT_EQ(names.size(), 495u);
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());

    EXPECT_EQ(PicConfig::downBarBG_Ex, "downBarBG");
    EXPECT_EQ(PicConfig::btnSkin_chongzhi_over_Ex, "btnSkin_chongzhi_over");
    EXPECT_EQ(PicConfig::tabBtn_haoyouZuo_selected_Ex, "tabBtn_haoyouZuo_selected");
    EXPECT_EQ(PicConfig::lv_Ex, "lv");
    EXPECT_EQ(PicConfig::alert_bigh_7_Ex, "alert_bigh_7");
    EXPECT_EQ(PicConfig::yuanbao_Ex, "yuanbao");
    EXPECT_EQ(PicConfig::btnSkin_yuanbao_up_Ex, "btnSkin_yuanbao_up");
}

TEST(PicConfig, ThePlaceholderArtListNamesEveryConstant)
{
    std::ifstream list("placeholder-art-names.txt");
    ASSERT_TRUE(list) << "placeholder-art-names.txt";
    std::set<std::string> listed;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#')
            listed.insert(line);
    for (std::string_view name : PicConfig::all())
        EXPECT_TRUE(listed.count(std::string(name))) << name;
}

} // namespace
