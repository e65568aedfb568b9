// The stadium's replies read at the edge, the dialog's texts for the ends of
// the level range, and a cell's count-down.
#include "data/ClientData.h"
#include "modules/stadium/StadiumParts.h"
#include "modules/stadium/requests.h"
#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "shell/gateway/SpendGuard.h"
#include "shell/gateway/testing/FakeGateway.h"
#include "ui/timers/EnterFrameTimer.h"

#include <gtest/gtest.h>

namespace stadium {
namespace {

using platform::Value;

// An undefined body is left out of the object altogether, so replyOf(2) stands for a reply that
// has no "body" field at all.
Value replyOf(int result, Value body = Value())
{
    Value out = Value::object();
    out.set("result", result);
    if (!body.isUndefined())
        out.set("body", std::move(body));
    return out;
}

// Id and overTime are taken as Value so that a test can send them as numbers or as text; the
// readers have to accept both.
Value slotEntry(Value id, bool ready, bool open, Value overTime)
{
    Value entry = Value::object();
    entry.set("facilityId", std::move(id));
    entry.set("getReward", ready);
    entry.set("openStatus", open);
    entry.set("overTime", std::move(overTime));
    return entry;
}

// Twelve entries go in: one good, one that is no object, one written as text, and nine fillers.
// The reader has to stop at kSlots and still leave the bad second entry its place, since a slot is
// known only by its index.
TEST(StadiumRequests, AListKeepsItsSlotsInOrderAndAtMostTen)
{
    shell::FakeGateway gateway;
    std::optional<StadiumList> got;
    requestStadium(gateway, [&](StadiumList list) { got = std::move(list); });
    ASSERT_EQ(gateway.last().processCode, 3030u);
    Value body = Value::array();
    body.push(slotEntry(Value(100001), true, true, Value(0)));
    body.push(Value(7)); // no object: an empty slot
    // Here both the id and the time come as text; the time must still read as the number 5400.
    body.push(slotEntry(Value("300002"), false, true, Value("5400")));
    for (int i = 0; i < 9; ++i)
        body.push(slotEntry(Value("400000"), false, false, Value(0)));
    gateway.replyLast(replyOf(1, body));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, ListResult::Shown);
    ASSERT_EQ(got->slots.size(), kSlots);
    EXPECT_EQ(got->slots[0]->facilityId, "100001");
    EXPECT_TRUE(got->slots[0]->getReward);
    EXPECT_FALSE(got->slots[1]);
    EXPECT_EQ(got->slots[2]->overTime, 5400);

    // Only a friend's list tells a refusal; a body that is no list is nothing.
    const struct {
        // Selects which request is sent: the player's own list or a friend's. The same reply of
        // result 2 is ignored for the first and counts as a refusal for the second.
        bool own;
        Value reply;
        ListResult expected;
    } cases[] = {
        {true, replyOf(2), ListResult::Ignored},
        {false, replyOf(2), ListResult::Refused},
        {false, replyOf(1, Value::object()), ListResult::Ignored},
        {false, replyOf(3), ListResult::Ignored},
    };
    for (const auto& each : cases) {
        // Emptied before each request, so that a filled value afterwards proves the callback ran
        // for this reply and not for an earlier one.
        got.reset();
        if (each.own)
            requestStadium(gateway, [&](StadiumList list) { got = std::move(list); });
        else
            requestFriendStadium(gateway, "u9", [&](StadiumList list) { got = std::move(list); });
        gateway.replyLast(each.reply);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->result, each.expected);
    }
    // The last case of the table was a friend's request, so the gateway's last call still carries
    // that friend's id.
    EXPECT_EQ(gateway.last().body["frienduuid"].toString(), "u9");
}

// Each table row pairs a raw reply with the result it must become and the text shown for that
// result. The code inside the body may be a number or text, and a missing body counts as an
// unknown code, which stays quiet for a build. Result 0, being neither success nor refusal, gives
// the error text.
TEST(StadiumRequests, EveryRefusalCodeHasItsMessage)
{
    shell::FakeGateway gateway;
    shell::SpendGuard spend(gateway);
    const struct {
        Value reply;
        LevelUpResult expected;
        std::string_view message;
    } builds[] = {
        {replyOf(2, Value(1)), LevelUpResult::NoMoney,
            "您的资金不足，可以通过领取赞助费和建造设施来获取资金"},
        {replyOf(2, Value("1")), LevelUpResult::NoMoney,
            "您的资金不足，可以通过领取赞助费和建造设施来获取资金"},
        {replyOf(2, Value(3)), LevelUpResult::Refused, "该建筑暂时无法升级"},
        {replyOf(2, Value(4)), LevelUpResult::Quiet, ""},
        {replyOf(2), LevelUpResult::Quiet, ""},
        {replyOf(0), LevelUpResult::Error, "别点我了，没用的，告诉GM吧"},
        {replyOf(1, slotEntry(Value(400001), false, true, Value(3600))), LevelUpResult::Done, ""},
    };
    // Only its address matters: it is the key under which the guard knows the pressed control.
    int control = 0;
    for (const auto& each : builds) {
        std::optional<LevelUp> got;
        // The same control is used for each row, so a request accepted here also shows that the
        // previous row's reply has freed it again.
        ASSERT_TRUE(requestLevelUp(spend, &control, 4, [&](LevelUp r) { got = r; }));
        // Until the reply arrives, a second request from the same control is turned down and
        // returns false.
        EXPECT_FALSE(requestLevelUp(spend, &control, 4, nullptr)) << "one build in flight";
        EXPECT_EQ(gateway.last().body["positionId"].toInt32(), 4);
        gateway.replyLast(each.reply);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->result, each.expected);
        EXPECT_EQ(levelUpMessage(got->result), each.message);
    }

    const struct {
        Value reply;
        CollectResult expected;
        std::string_view message;
    } collects[] = {
        {replyOf(2, Value(1)), CollectResult::Failed, "收取好友资源失败"},
        {replyOf(2, Value(2)), CollectResult::NotOpen, "建筑未开启"},
        {replyOf(2, Value(3)), CollectResult::StolenOut, "该建筑已经被偷光了"},
        {replyOf(2, Value(9)), CollectResult::Ignored, ""},
        {replyOf(6), CollectResult::Ignored, ""},
    };
    // Collecting and stealing share one reply reader, so each row must give the same result both
    // ways; only the process code of the request tells them apart.
    for (const auto& each : collects)
        for (bool steal : {false, true}) {
            std::optional<Collect> got;
            if (steal)
                requestSteal(gateway, "u2", 3, [&](Collect r) { got = r; });
            else
                requestCollect(gateway, 3, [&](Collect r) { got = r; });
            EXPECT_EQ(gateway.last().processCode, steal ? 3035u : 3032u);
            gateway.replyLast(each.reply);
            ASSERT_TRUE(got);
            EXPECT_EQ(got->result, each.expected);
            EXPECT_EQ(collectMessage(got->result), each.message);
        }
}

// Unlike the slot list, where a bad entry keeps an empty place, this list drops what is no object:
// two entries go in and one comes out. Each result carries its own facility id, so its position
// means nothing.
TEST(StadiumRequests, OneKeyReadsEachCollectedBuildingOfItsArray)
{
    shell::FakeGateway gateway;
    std::optional<OneKey> got;
    requestOneKeySteal(gateway, "u2", [&](OneKey r) { got = r; });
    EXPECT_EQ(gateway.last().processCode, 3037u);
    Value body = Value::array();
    Value first = Value::object();
    first.set("facilityId", 100003);
    first.set("getRewardMoney", 1320000);
    body.push(first);
    body.push(Value("odd"));
    gateway.replyLast(replyOf(1, body));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, OneKeyResult::Collected);
    ASSERT_EQ(got->collected.size(), 1u);
    EXPECT_EQ(got->collected[0].facilityId, "100003");
    EXPECT_EQ(got->collected[0].getRewardMoney, 1320000);
    // A success without a list collects nothing; result 2 is "nothing to take".
    for (const auto& [reply, expected] :
        {std::pair {replyOf(1), OneKeyResult::Collected}, std::pair {replyOf(2), OneKeyResult::Nothing}}) {
        // Without the reset, the building collected by the earlier request could pass for part of
        // this reply.
        got.reset();
        requestOneKeyCollect(gateway, [&](OneKey r) { got = r; });
        gateway.replyLast(reply);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->result, expected);
        EXPECT_TRUE(got->collected.empty());
    }
}

// Builds a value object for the player's own stadium, with its row looked up in the shared client
// data. The tests therefore depend on the rows loaded there; an id without a row would break the
// rule that building is never null.
std::shared_ptr<BuildVO> voOf(const std::string& id, bool ready, bool open, int32_t overTime)
{
    auto vo = std::make_shared<BuildVO>();
    vo->facilityId = id;
    vo->building = data::ClientData::shared().getBuildingByID(id);
    vo->getReward = ready;
    vo->openStatus = open;
    vo->overTime = overTime;
    vo->isMe = true;
    return vo;
}

// One dialog is filled several times in a row, so each step also checks that nothing is left over
// from the building before. The club level of 99 in the first two steps makes sure that a missing
// next level, and not a low club level, is what hides the button.
TEST(StadiumDialog, TheEndsOfTheLevelRange)
{
    BuildingDialog dialog(nullptr);
    // The top level: nothing further.
    dialog.update(*voOf("100010", false, true, 60), 99);
    EXPECT_EQ(dialog.nextBuilding(), nullptr);
    EXPECT_EQ(dialog.txt_nextLevelGrow->text(), "--");
    EXPECT_FALSE(dialog.nextCoin->visible());
    EXPECT_EQ(dialog.txt_levelUpNeed->text(), "--");
    EXPECT_EQ(dialog.txt_needLevel->text(), "建筑已达到最高等级");
    EXPECT_FALSE(dialog.btn_buildingLevelUp->visible());
    EXPECT_TRUE(dialog.unAbleLevelUp->visible());
    // The last slot's top level is followed by no row of another slot either.
    dialog.update(*voOf("1000010", false, true, 60), 99);
    EXPECT_EQ(dialog.nextBuilding(), nullptr);
    // After a built building, an empty plot not yet allowed still shows the greyed build picture.
    dialog.update(*voOf("500000", false, false, 0), 0);
    // Club level 0 is below the required level 1, so the button gives way to a grey picture. For
    // an empty plot that is unBuild, while unAbleLevelUp, which the steps before had shown, must
    // go away.
    EXPECT_EQ(dialog.txt_buildingLevelUp->text(), "建造");
    EXPECT_FALSE(dialog.btn_buildingLevelUp->visible());
    EXPECT_TRUE(dialog.unBuild->visible());
    EXPECT_FALSE(dialog.unAbleLevelUp->visible());
    EXPECT_EQ(dialog.txt_needLevel->text(), "需要球队等级：1级");
    EXPECT_EQ(dialog.txt_levelUpNeed->text(), "1,125,000€");
    // Each showing makes the button pressable again, after a press greyed it.
    dialog.update(*voOf("200001", true, true, 0), 10);
    EXPECT_TRUE(dialog.btn_buildingLevelUp->visible());
    // Stands in for the press that greys the button. The next update for the same building has to
    // undo it, or the button would stay dead when the dialog is shown again.
    dialog.btn_buildingLevelUp->setEnable(false);
    dialog.update(*voOf("200001", true, true, 0), 10);
    EXPECT_TRUE(dialog.btn_buildingLevelUp->enable());
}

// The full picture's code is "ylddz"; the small one drops the "dz" and adds "_small", which gives
// "yld_small.png". Only the ends of the addresses are compared, so the resource path in front may
// vary.
TEST(StadiumTexts, AmountsAndPictures)
{
    EXPECT_EQ(outputText(-1), "--");
    EXPECT_EQ(outputText(1320000), "+1,320,000€");
    const data::Building* plot = data::ClientData::shared().getBuildingByID("800000");
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(buildingPictureUrl(*plot).ends_with("building/ylddz.png"));
    EXPECT_TRUE(smallPictureUrl(*plot).ends_with("building/yld_small.png"));
}

// Puts the shared frame timer on a hand-driven clock and dispatcher. Both are members of the
// fixture, so the timer is shut down in TearDown, before they are destroyed.
class StadiumCell : public ::testing::Test {
protected:
    void SetUp() override { ui::EnterFrameTimer::init(frames, clock); }
    void TearDown() override { ui::EnterFrameTimer::shutdown(); }
    // Moves the clock first and sends the frame second, so that whatever runs on the frame already
    // sees the second as passed.
    void second()
    {
        clock.advance(1000);
        platform::Event frame(platform::Event::ENTER_FRAME);
        frames.dispatchEvent(frame);
    }
    platform::FakeClock clock;
    platform::EventDispatcher frames;
};

// One cell is drawn four times: counting, ready, unbuilt, and counting again with two seconds
// left. The second drawing comes while 5399 seconds are still to run, so it fails if a redraw
// leaves the old count-down alive.
TEST_F(StadiumCell, CountsDownToTheCollectButtonAndSaysSo)
{
    BuildingElements cell(nullptr);
    // A bubbling event adds 1 and one that does not bubble adds 100, so a final 1 proves both that
    // the event came exactly once and that it can rise to the cell's parents.
    int ended = 0;
    auto heard = cell.addEventListener(
        ui::OneKeyEnableEvent::ONE_KEY_ENABLE, [&](platform::Event& e) { ended += e.bubbles() ? 1 : 100; });
    auto vo = voOf("100001", false, true, 5400);
    cell.update(vo);
    // 5400 seconds are one hour and thirty minutes.
    EXPECT_EQ(cell.countDownText->text(), "01:30:00");
    EXPECT_TRUE(cell.title->visible());
    EXPECT_FALSE(cell.gainButton->visible());
    second();
    EXPECT_EQ(cell.countDownText->text(), "01:29:59");
    // Drawn ready or unbuilt, no count-down is left running.
    cell.update(voOf("100001", true, true, 0));
    EXPECT_FALSE(cell.counting());
    EXPECT_TRUE(cell.gainButton->visible());
    cell.update(voOf("100000", false, false, 0));
    EXPECT_FALSE(cell.counting());
    EXPECT_FALSE(cell.gainButton->visible());

    // Kept in a variable because the end of the count-down is written back into the value object,
    // which is checked below through getReward.
    auto soon = voOf("100001", false, true, 2);
    cell.update(soon);
    second();
    second();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(soon->getReward);
    EXPECT_TRUE(cell.gainButton->visible());
    EXPECT_TRUE(cell.gainButton->accepting());
    EXPECT_FALSE(cell.title->visible());
}

// For a building that is not the player's own, the count-down box stays hidden from start to end,
// yet the collect button must still appear when the time is up. The count may therefore not depend
// on the box being visible.
TEST_F(StadiumCell, AFriendsSlotHidesItsCountDownButStillCounts)
{
    BuildingElements cell(nullptr);
    auto vo = voOf("300001", false, true, 1);
    vo->isMe = false;
    cell.update(vo);
    EXPECT_FALSE(cell.title->visible());
    EXPECT_FALSE(cell.gainButton->visible());
    second();
    EXPECT_TRUE(cell.gainButton->visible());
    EXPECT_FALSE(cell.title->visible());
}

// Waits past what 32 bits of milliseconds hold count right.
TEST_F(StadiumCell, ALongWaitShowsItsWholeTime)
{
    BuildingElements cell(nullptr);
    // 2147483647 seconds are 596523 hours, 14 minutes and 7 seconds. In milliseconds that is about
    // a thousand times more than a signed 32-bit number holds, so the cell has to split the wait
    // into several timer runs and add the remainder to the text.
    cell.update(voOf("100001", false, true, 2147483647));
    EXPECT_EQ(cell.countDownText->text(), "596523:14:07");
    second();
    EXPECT_EQ(cell.countDownText->text(), "596523:14:06");
    EXPECT_TRUE(cell.counting());
}

} // namespace
} // namespace stadium
