// The recharge family's pieces that need no screen: the channel code of
// each edition, the fields of a channel's status, the numbers as the
// screens write them and the VIP tip.
#include "modules/recharge/PaymentRoad.h"
#include "modules/recharge/VipFrame.h"
#include "modules/recharge/VipMed.h"
#include "modules/recharge/requests.h"
#include "shell/records/GameConfig.h"
#include "ui/components/testing/PictureBook.h"
#include "ui/lists/ScrollSpriteBar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using recharge::PaymentRoad;
using shell::GameConfig;

TEST(PaymentRoad, TheChannelCodeOfEachEdition)
{
    struct Case {
        int iosOrAnd;
        int terrace;
        std::optional<std::string> spid;
    };
    const Case cases[] = {
        {2, 3, "6"},
        {2, 4, "4"},
        {2, 5, "5"},
        {2, 7, "7"},
        {2, 10, "10"},
        {2, 11, "11"},
        {2, 0, std::nullopt},
        {2, 1, std::nullopt},
        {2, 2, std::nullopt},
        {2, 6, std::nullopt},
        {2, 12, std::nullopt},
        {1, 7, std::nullopt},
        {0, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        GameConfig::iosOrAnd = c.iosOrAnd;
        GameConfig::terrace = c.terrace;
        EXPECT_EQ(PaymentRoad::spid(), c.spid) << c.iosOrAnd << " " << c.terrace;
    }
    GameConfig::reset();
}

TEST(PaymentRoad, StatusFieldsPastTheEndAreEmpty)
{
    EXPECT_EQ(PaymentRoad::field("1:", 1), "1");
    EXPECT_EQ(PaymentRoad::field("1:", 2), "");
    EXPECT_EQ(PaymentRoad::field("2:a:b:why", 4), "why");
    EXPECT_EQ(PaymentRoad::field("2", 4), "");
    EXPECT_EQ(PaymentRoad::field("", 1), "");
    EXPECT_EQ(PaymentRoad::field("::", 3), "");
}

TEST(Recharge, NumbersAndTheVipTip)
{
    EXPECT_EQ(recharge::numberText(100), "100");
    EXPECT_EQ(recharge::numberText(19.9), "19.9");
    EXPECT_EQ(recharge::numberText(-3), "-3");
    EXPECT_EQ(recharge::numberText(std::nan("")), "0");
    EXPECT_EQ(recharge::VipMed::tipText(0, 0, 100), "只要再充值100金币,就能成为VIP1");
    EXPECT_EQ(recharge::VipMed::tipText(4, 900, 500), "只要再充值0金币,就能成为VIP5");
    EXPECT_EQ(recharge::VipMed::tipText(9, 0, 0), "您当前VIP等级已达到最高级别");
}

} // namespace

namespace {

// A state reply after a claim puts the page's lines again: they and the
// scroll bar stay as drawn; a page of another length lays the bar out anew.
TEST(VipFrame, TheSameLinesAgainLeaveTheScrollBarAsDrawn)
{
    ui::testing::PictureBook pictures;
    auto frame = std::make_shared<recharge::VipFrame>();
    std::vector<std::string> page(8, "1.经验获得加成10%");
    frame->showLines(page);
    const uint64_t drawn = frame->scroll->scrollSpriteBar->treeVersion();
    page[3] = "4.财政额外领取次数+2";
    frame->showLines(page);
    EXPECT_EQ(frame->scroll->scrollSpriteBar->treeVersion(), drawn);
    EXPECT_EQ(frame->lines()[3]->txt_line->text(), "4.财政额外领取次数+2");
    page.push_back("9.免费刷新球员次数+1");
    frame->showLines(page);
    EXPECT_NE(frame->scroll->scrollSpriteBar->treeVersion(), drawn);
    EXPECT_EQ(frame->lines().size(), 9u);
}

} // namespace
