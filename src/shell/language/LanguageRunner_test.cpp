/*
 * Checks text lookup against the Chinese table: nothing installed, known and unknown keys, and
 * placeholders. The installed table is static and outlives each test, so every test first puts it
 * into the state it needs.
 */
#include "shell/language/LanguageRunner.h"

#include "shell/language/Lang_CN.h"

#include <gtest/gtest.h>

using platform::Value;
using shell::LanguageRunner;

TEST(LanguageRunner, GivesNothingBeforeATableIsInstalled)
{
    LanguageRunner::uninstall();
    EXPECT_EQ(LanguageRunner::getLanguageText("QUE_DING"), "");
    EXPECT_EQ(LanguageRunner::getLanguageText("任何文字"), "");
}

TEST(LanguageRunner, LooksKeysUpExactlyAndFallsBackToTheKey)
{
    // The temporary table may die after this line because install copies its map.
    LanguageRunner::install(shell::Lang_CN());
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"tag", "CN"},
        {"QUE_DING", "确定"},
        {"yes", "是"},
        {"no", "否"},
        {"quxiao", "取消"},
        {"qu_xiao", "取消"},
        {"QV_XIAO", "取消"},
        {"ti_shi", "提示"},
        {"jing_gao", "警告"},
        {"wanyuan", "€"},
        {"shop", "商 城"},
        {"que_ren_gou_mai", "确认购买\u3000"},
        {"gou_mai", "购买 "},
        {"ZHEN_RONG_BAOCUN_CHENGGONG", "保存阵容成功 "},
        {"game_chucuo", "数据错误,请重新登录游戏"},
        {"wan_cheng", "开始我的足球生涯"},
        {"que_ding", "que_ding"}, // keys are case-sensitive
        {"PUTONG", "PUTONG"},
        {"一段现成的中文句子", "一段现成的中文句子"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(LanguageRunner::getLanguageText(c.key), c.text);
    }
    // 179 is "tag" plus the 178 texts; the missed lookups above added no entries, since find does
    // not insert.
    EXPECT_EQ(LanguageRunner::langDict().size(), 179u);
    // Missing keys would each return their own name and so differ; equality needs a shared text.
    EXPECT_EQ(
        LanguageRunner::getLanguageText("meiyou_shouce"), LanguageRunner::getLanguageText("shouce_buzu"));
}

TEST(LanguageRunner, FillsPlaceholdersOnlyWhenArgumentsAreGiven)
{
    LanguageRunner::install(shell::Lang_CN());
    // The text has no placeholder, so the argument goes unused.
    EXPECT_EQ(LanguageRunner::getLanguageText("tili_wei_man", {Value("ti_shi")}),
        "球队所有球员体力已满，请消耗后再补充");
    // This key is not in the table, so the key itself becomes the pattern that is filled.
    EXPECT_EQ(LanguageRunner::getLanguageText("第{0}名", {Value(3)}), "第3名");
    EXPECT_EQ(LanguageRunner::getLanguageText("第{0}名"), "第{0}名");
}
