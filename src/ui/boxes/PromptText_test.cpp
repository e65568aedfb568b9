/*
 * Drives the floating message layer frame by frame on the kit's clock and checks where lines
 * stand, how they fade and how the band fits its text. fadeStep() moves time on to the next change
 * of opacity, so the tests count steps, not frames.
 */
#include "ui/boxes/PromptText.h"

#include "ui/boxes/testing/BoxFixture.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

struct PromptFixture : testing::BoxFixture {
    std::shared_ptr<PromptText> prompt = std::make_shared<PromptText>(kit.clock());

    PromptFixture() { app->setPromptText(prompt); }

    // Runs frames until the next fade step (the first frame more than
    // 100 ms after the last one) has changed the oldest line.
    void fadeStep()
    {
        // A copy, not a reference: the last step erases the line from the deque, and its parent
        // and opacity are still read afterwards. At least one line must be on show.
        const auto oldest = prompt->lines().front();
        const double before = oldest->alpha();
        // Ten frames are well over one fade interval, so a fade that never comes ends the loop and
        // fails the caller's check instead of hanging.
        for (int frame = 0; frame < 10 && oldest->parent() && oldest->alpha() == before; ++frame)
            kit.stepFrames(1);
    }
};

TEST_F(PromptFixture, ALineShowsCentredAndFadesInTwentySteps)
{
    prompt->setValue("设置成功");
    ASSERT_EQ(prompt->lines().size(), 1u);
    auto line = prompt->lines().front();
    EXPECT_DOUBLE_EQ(line->x(), (960 - line->width()) / 2);
    EXPECT_DOUBLE_EQ(line->y(), (640 - line->height()) / 2);
    EXPECT_EQ(line->label->text(), "设置成功 ");
    for (int step = 1; step <= 19; ++step) {
        fadeStep();
        SCOPED_TRACE(step);
        ASSERT_EQ(prompt->lines().size(), 1u);
        // The opacity comes from repeated subtraction, so small binary errors add up and an exact
        // comparison could fail.
        EXPECT_NEAR(line->alpha(), 1 - 0.05 * step, 1e-9);
    }
    fadeStep();
    EXPECT_TRUE(prompt->lines().empty());
    EXPECT_EQ(line->parent(), nullptr);
}

TEST_F(PromptFixture, NoStepComesWithinAHundredMilliseconds)
{
    prompt->setValue("快");
    kit.stepFrames(3); // 100 ms of frames: not more than 100 ms yet
    EXPECT_DOUBLE_EQ(prompt->lines().front()->alpha(), 1);
}

TEST_F(PromptFixture, LinesStackUpwardAndVanishTogether)
{
    prompt->setValue("第一");
    prompt->setValue("第二");
    prompt->setValue("第三");
    // A reference to the live deque, so the sizes checked after the fade are the current ones.
    const auto& lines = prompt->lines();
    ASSERT_EQ(lines.size(), 3u);
    const double h = lines[2]->height();
    EXPECT_DOUBLE_EQ(lines[2]->y(), (640 - h) / 2);
    EXPECT_DOUBLE_EQ(lines[1]->y(), (640 - h) / 2 - h);
    EXPECT_DOUBLE_EQ(lines[0]->y(), (640 - h) / 2 - 2 * h);
    // The three lines were added with no frame between them, so they share every step and go
    // together on the twentieth.
    for (int step = 0; step < 19; ++step)
        fadeStep();
    EXPECT_EQ(lines.size(), 3u);
    fadeStep();
    EXPECT_TRUE(lines.empty());
}

TEST_F(PromptFixture, TheBandStretchesToALongTextOnly)
{
    PromptTextWithBG shortLine("好");
    // 120 is the width of the fixture's "alert_B" picture, kept when the text is narrower.
    EXPECT_DOUBLE_EQ(shortLine.middle->width(), 120);
    EXPECT_DOUBLE_EQ(shortLine.tail->x(), 78 + 120);
    PromptTextWithBG longLine("恭喜您获得了资金+10000和经验+500以及声望+20");
    EXPECT_GT(longLine.middle->width(), 120);
    EXPECT_DOUBLE_EQ(longLine.middle->width(), longLine.label->textWidth());
    EXPECT_DOUBLE_EQ(longLine.tail->x(), 78 + longLine.middle->width());
    PromptTextWithBG empty("");
    EXPECT_EQ(empty.label->text(), " ");
}

TEST_F(PromptFixture, TheLayerNeverTakesThePointer)
{
    EXPECT_FALSE(prompt->mouseEnabled());
    EXPECT_FALSE(prompt->mouseChildren());
}

} // namespace
} // namespace ui
