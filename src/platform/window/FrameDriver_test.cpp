/*
 * Runs a FrameDriver on a fake clock, so that frames fall at known times, and records the order of
 * the stage's ticks and the presents.
 */
#include "platform/display/FrameClip.h"
#include "platform/window/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::display;
using namespace platform::window;

TEST(FrameDriver, EachLoopFrameTicksTheStageThenPresents)
{
    FakeClock clock;
    MainLoop loop(clock);
    auto stage = std::make_shared<Stage>();
    stage->setFrameRate(10);
    std::vector<std::string> trace;
    auto heard = stage->addEventListener(Event::ENTER_FRAME, [&](Event&) { trace.push_back("tick"); });
    FrameDriver driver(loop, *stage, [&] { trace.push_back("present"); });
    // A clip that is not on the stage plays all the same.
    std::vector<std::shared_ptr<BitmapData>> pictures;
    for (int i = 0; i < 5; ++i)
        pictures.push_back(BitmapData::create(2, 2));
    auto clip = std::make_shared<FrameClip>(std::move(pictures));
    // At 10 frames a second 300 ms holds three frames, and three ticks take a clip that starts at
    // frame 1 to frame 4.
    loop.runFor(300);
    EXPECT_EQ(trace, (std::vector<std::string> {"tick", "present", "tick", "present", "tick", "present"}));
    EXPECT_EQ(clip->currentFrame(), 4);
    // The loop follows a frame rate the game changes.
    stage->setFrameRate(20);
    // The new rate reaches the loop only in an enter-frame, so this runs 100 ms, one frame at the
    // old rate.
    loop.runFor(100);
    EXPECT_EQ(loop.frameRate(), 20);
}
