/*
 * Drives the carousel with simulated clicks and time, and reads the result through selectIndex(),
 * the sent events and onSliding. No picture loader is given, since only positions and item numbers
 * matter. The cases cover wrapping in both directions, presses in the middle of a slide, and
 * addFill().
 */
#include "ui/choice/SelectBtn.h"

#include "platform/core/TweenEngine.h"
#include "platform/testkit/ScreenKit.h"
#include "ui/choice/SelectEvent.h"

#include <gtest/gtest.h>

namespace {

using ui::SelectBtn;

// The kit stands before the tween engine because the engine is constructed from the kit's loop;
// members are built in declaration order and destroyed in reverse.
class SelectBtnTest : public ::testing::Test {
protected:
    SelectBtnTest()
        : tweens(kit.loop())
    {
    }

    std::shared_ptr<SelectBtn> carousel(int count)
    {
        std::vector<SelectBtn::Item> items;
        for (int i = 0; i < count; ++i)
            items.push_back({"item" + std::to_string(i) + ".png", 10, 0, 100, 100});
        auto made = std::make_shared<SelectBtn>(&tweens, nullptr);
        made->SetValue(items, 200, 120, 40);
        kit.stage().addChild(made);
        return made;
    }
    // With settle the clock runs 50 ms past the slide's length, so the slots are at rest before
    // the next step. Without it the slide is left running for the next press to interrupt.
    void press(ui::Button& arrow, bool settle = true)
    {
        kit.click(&arrow);
        if (settle)
            kit.advanceMs(SelectBtn::kSlideMs + 50);
    }

    platform::testkit::ScreenKit kit;
    platform::TweenEngine tweens;
};

TEST_F(SelectBtnTest, ArrowsWrapAroundTheItems)
{
    // shown is the item number after all lefts and then all rights, modulo the item count. For
    // {15, 1, 2, 1} the steps are 0, 14, 0, 1; for {4, 5, 0, 3} they are 0, 3, 2, 1, 0, 3.
    struct Case {
        int items;
        int lefts;
        int rights;
        int shown;
    };
    // The left arrow steps back, the right one forward.
    const Case cases[] = {
        {3, 3, 0, 0},
        {3, 1, 0, 2},
        {3, 0, 1, 1},
        {15, 0, 1, 1},
        {15, 1, 0, 14},
        {15, 1, 2, 1},
        {4, 0, 5, 1},
        {4, 5, 0, 3},
        {1, 2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.items << " items, " << c.lefts << " left, " << c.rights << " right");
        auto made = carousel(c.items);
        for (int i = 0; i < c.lefts; ++i)
            press(*made->leftBtn);
        for (int i = 0; i < c.rights; ++i)
            press(*made->rightBtn);
        EXPECT_EQ(made->selectIndex(), c.shown);
        // Takes this case's carousel off the stage, so the next case clicks on its own one.
        kit.stage().removeChild(made.get());
    }
}

TEST_F(SelectBtnTest, PressAnnouncesTheLeavingItemAndAQuickSecondPressIsNotLost)
{
    auto made = carousel(15);
    std::vector<std::pair<std::string, int>> heard;
    auto listen = [&](std::string_view type) {
        return made->addEventListener<ui::SelectEvent>(type, [&](ui::SelectEvent& e) {
            // Packs the item in the window and the event's payload into one number: item 13 with
            // payload 2 gives 132. This also proves that the event comes before the step.
            heard.emplace_back(e.type(), made->selectIndex() * 10 + e._obj.toInt32());
        });
    };
    auto prev = listen(ui::SelectEvent::PREV_CLICK);
    auto next = listen(ui::SelectEvent::NEXT_CLICK);
    std::vector<bool> sliding;
    made->onSliding = [&](bool on) { sliding.push_back(on); };
    press(*made->leftBtn, false);
    EXPECT_TRUE(made->leftBtn->enable());
    kit.advanceMs(100);
    // Mid-slide: the first slide ends where it was going, then the second runs.
    press(*made->leftBtn, false);
    kit.advanceMs(100);
    press(*made->rightBtn, false);
    kit.advanceMs(100);
    press(*made->leftBtn, false);
    // A full slide length, so the last slide ends by itself while the three before it were cut
    // short.
    kit.advanceMs(SelectBtn::kSlideMs);
    // Item 0 leaves (payload 1), then 14, 13 (payload 2) and 14 again.
    EXPECT_EQ(heard,
        (std::vector<std::pair<std::string, int>> {
            {"PREV_CLICK", 1}, {"PREV_CLICK", 141}, {"NEXT_CLICK", 132}, {"PREV_CLICK", 141}}));
    // Every slide reports its start and its end exactly once, whether it was interrupted or ran
    // out.
    EXPECT_EQ(sliding, (std::vector<bool> {true, false, true, false, true, false, true, false}));
    EXPECT_EQ(made->selectIndex(), 13);
    EXPECT_FALSE(made->sliding());
}

TEST_F(SelectBtnTest, AddFillShowsTheFirstItemsAgain)
{
    auto made = carousel(5);
    made->addFill();
    EXPECT_EQ(made->selectIndex(), 0);
    press(*made->rightBtn);
    EXPECT_EQ(made->selectIndex(), 1);
}

} // namespace
