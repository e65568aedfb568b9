// The sponsors' roads end to end on the family test kit: the real client
// signed in on the web road against the demo world, the sponsors opened
// from the club-management hub's finance card, a sponsor signed, its fee
// collected alone and with the rest, and the fees forced for gold.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/shop/SponsorFacade.h"
#include "modules/shop/SponsorFrame.h"
#include "modules/shop/SponsorMed.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/carousel/KaPianFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using shell::FacadeCollection;
using shop::SponsorItem;

class SponsorRoads : public e2e::FamilyTest {
protected:
    void signIn(const std::string& requests = "{}")
    {
        start(e2e::demoScenario(requests), 0, 2, {"--openid=web-demo"});
        ASSERT_TRUE(waitForMainScreen());
        kit.stepFrames(1);
    }
    // Through the hub's finance card.
    void openSponsors()
    {
        clickButton("guanli");
        ASSERT_TRUE(waitFor([&] { return card("caizheng") && idle(); }, "the hub"));
        kit.click(card("caizheng"));
        ASSERT_TRUE(waitFor(
            [&] { return screen() && screen()->stage() && med()->currNum() && idle(); }, "the sponsors"));
    }
    shop::SponsorFacade& facade()
    {
        return dynamic_cast<shop::SponsorFacade&>(FacadeCollection::sponsorFacade());
    }
    shop::SponsorFrame* screen()
    {
        return FacadeCollection::sponsorFacade().initialized() ? facade().screen().get() : nullptr;
    }
    shop::SponsorMed* med() { return facade().med().get(); }
    SponsorItem& row(int sponsorId) { return *screen()->rows()[size_t(sponsorId - 1)]; }
    // The title bar celebrates new money; then the screen is free again.
    void moneyAnimation()
    {
        ASSERT_TRUE(waitFor([&] { return kit.findByClass("AlertSWF") != nullptr; }, "the money's animation"));
        ASSERT_TRUE(waitFor([&] { return kit.findByClass("AlertSWF") == nullptr && idle(); }, "its end"));
    }
    // Signs SPONSOR_ID and waits for the signing's animation to end.
    void sign(int sponsorId)
    {
        kit.click(row(sponsorId).btn_qianyue.get());
        ASSERT_TRUE(
            waitFor([&] { return kit.findByClass("AlertSWF") != nullptr; }, "the signing's animation"));
        ASSERT_TRUE(waitFor([&] { return kit.findByClass("AlertSWF") == nullptr && idle(); }, "its end"));
    }
    std::string money() { return shell::UserConfig::userDate ? shell::UserConfig::userDate->fund : ""; }
};

TEST_F(SponsorRoads, TheFinanceCardOpensTheSponsorsAndASignedSponsorPaysItsFee)
{
    signIn();
    shell::UserConfig::set_sponsorResult(true);
    int firstVisits = 0;
    auto ear = shell::EventBus::addEvent(
        shell::ActionCollection::new_caizheng, [&](shell::BaseEvent&) { ++firstVisits; });
    openSponsors();
    EXPECT_EQ(firstVisits, 1);
    EXPECT_FALSE(shell::UserConfig::sponsorResult());
    EXPECT_EQ(countOf(4001), 1u);
    EXPECT_EQ(countOf(3010), 1u);
    ASSERT_EQ(screen()->rows().size(), 10u);
    EXPECT_EQ(screen()->txt_jinbi->text(), "本次强制领取消耗0金币");
    // A level-1 club: the first sponsor can be signed for nothing, the second needs level 5.
    EXPECT_TRUE(row(1).btn_qianyue->visible());
    EXPECT_EQ(row(1).txt_note->text(), "需要花费  0  能量点");
    EXPECT_FALSE(row(2).btn_qianyue->visible());
    EXPECT_TRUE(row(2).cover->visible());
    EXPECT_EQ(row(2).txt_note->text(), "达到5级才能签约");
    EXPECT_FALSE(screen()->btn_yijianlingqu->enable());

    // Where the tutorial's guide (resources/newUser.xml) points at them.
    const auto at = [](const platform::display::DisplayObject& shown) { return shown.localToGlobal({0, 0}); };
    EXPECT_EQ(at(*row(1).btn_qianyue).x, 730);
    EXPECT_EQ(at(*row(1).btn_qianyue).y, 200);
    EXPECT_EQ(at(*screen()->btn_yijianlingqu).x, 754);
    EXPECT_EQ(at(*screen()->btn_yijianlingqu).y, 576);
    sign(1);
    EXPECT_EQ(lastBodyOf(3011)["sponsorID"].toInt32(), 1);
    EXPECT_TRUE(row(1).btn_lingqu->visible());
    EXPECT_EQ(row(1).txt_times->text(), "10 / 10");
    EXPECT_TRUE(screen()->btn_yijianlingqu->enable());

    const std::string before = money();
    kit.click(row(1).btn_lingqu.get());
    // The count-down starts with the answer: the clock stands till it is drawn.
    ASSERT_TRUE(holdUntil([&] { return prompted("从Dastro世纪 获取 42000€ 赞助费 ", Line::Start) && idle(); },
        "the fee's answer"));
    EXPECT_FALSE(row(1).btn_lingqu->visible());
    EXPECT_EQ(row(1).txt_time->text(), "00:05:00");
    EXPECT_EQ(row(1).txt_times->text(), "9 / 10");
    EXPECT_FALSE(screen()->btn_yijianlingqu->enable());
    ASSERT_TRUE(waitFor([&] { return money() != before; }, "the title bar's new money"));
    EXPECT_EQ(std::stoll(money()) - std::stoll(before), 42000);
    moneyAnimation();

    // Nothing ready: the collect-all answer is empty.
    screen()->btn_yijianlingqu->setEnable(true);
    kit.click(screen()->btn_yijianlingqu.get());
    waitIdle();
    EXPECT_TRUE(prompted("当前没有可以领取的", Line::Start));

    // Back to the hub; a second visit asks again and sends no first-visit event.
    kit.click(screen()->btn_back.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::manageFacade().started() && idle(); }, "the hub"));
    EXPECT_EQ(screen()->stage(), nullptr);
    kit.click(card("caizheng"));
    ASSERT_TRUE(
        waitFor([&] { return screen()->stage() && countOf(3010) == 2 && idle(); }, "the sponsors again"));
    EXPECT_EQ(firstVisits, 1);
    EXPECT_EQ(row(1).txt_times->text(), "9 / 10");
}

TEST_F(SponsorRoads, ForcingCollectsEveryFeeForGoldAndRedrawsTheRows)
{
    signIn();
    openSponsors();
    sign(1);
    kit.click(row(1).btn_lingqu.get());
    waitIdle();
    moneyAnimation();
    // The price came with the screen, before the signing: ask again by reopening.
    FacadeCollection::closerFacade(FacadeCollection::sponsorFacade().id());
    FacadeCollection::startFacade(FacadeCollection::sponsorFacade().id());
    ASSERT_TRUE(
        waitFor([&] { return screen()->stage() && countOf(4001) == 2 && idle(); }, "the sponsors again"));
    EXPECT_EQ(screen()->txt_jinbi->text(), "本次强制领取消耗10金币");

    shell::UserConfig::userDate->yuanbao = "9";
    kit.click(screen()->btn_qiangzheng.get());
    EXPECT_TRUE(prompted("您得金币不足", Line::Start));
    EXPECT_EQ(countOf(4002), 0u);

    shell::UserConfig::userDate->yuanbao = "30";
    kit.click(screen()->btn_qiangzheng.get());
    waitIdle();
    EXPECT_EQ(countOf(4002), 1u);
    EXPECT_TRUE(prompted("从Dastro世纪 获取 42000€ 赞助费 ", Line::Start));
    EXPECT_EQ(countOf(4001), 3u);
    ASSERT_TRUE(waitFor([&] { return countOf(3010) == 3 && idle(); }, "the rows again"));
    EXPECT_EQ(row(1).txt_times->text(), "8 / 10");
    EXPECT_TRUE(screen()->btn_qiangzheng->enable());
}

TEST_F(SponsorRoads, ASponsorOutsideTheTableIsSkippedAndTheRestDrawn)
{
    signIn(R"({"3010": {"reply": {"result": 1, "body": [
        {"sponsorId": 11, "getReward": true, "open": true, "lastRewardTime": 0, "lastNumber": 3, "totalNumber": 10},
        {"sponsorId": 2, "getReward": false, "open": true, "lastRewardTime": 300, "lastNumber": 3, "totalNumber": 10},
        {"sponsorId": 3, "getReward": false, "open": false, "canQianYue": true}]}},
        "3011": {"reply": {"result": 2, "body": 5}}})");
    openSponsors();
    // Under half a second to wait: ready at once.
    EXPECT_TRUE(row(2).btn_lingqu->visible());
    EXPECT_TRUE(screen()->btn_yijianlingqu->enable());
    kit.click(row(3).btn_qianyue.get());
    waitIdle();
    EXPECT_TRUE(prompted("您的能量点不足", Line::Start));
}

TEST_F(SponsorRoads, ScreenshotsOfTheScreen)
{
    namespace fs = std::filesystem;
    signIn(R"({"3010": {"reply": {"result": 1, "body": [
        {"sponsorId": 1, "getReward": true, "open": true, "lastRewardTime": 0, "lastNumber": 7, "totalNumber": 10},
        {"sponsorId": 2, "getReward": false, "open": true, "lastRewardTime": 125000, "lastNumber": 3, "totalNumber": 10},
        {"sponsorId": 3, "getReward": false, "open": false, "canQianYue": true},
        {"sponsorId": 4, "getReward": false, "open": false, "canQianYue": false}]}},
        "4001": {"reply": {"result": 1, "body": 20}}})");
    openSponsors();
    const auto pictured = [&] {
        for (int id = 1; id <= 3; ++id)
            if (!row(id).icon->bitmapData())
                return false;
        return idle();
    };
    ASSERT_TRUE(waitFor(pictured, "the sponsor pictures"));
    kit.stepFrames(2);
    shot("sponsors.png");
}

} // namespace
