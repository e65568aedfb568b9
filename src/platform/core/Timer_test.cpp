/*
 * Runs timers on a loop with a fake clock and no frame tick, and compares what their listeners
 * record with the expected counts and times. Most tests attach the fixture's recording listeners,
 * start a timer and let runFor() carry it through its ticks. The others change, stop or destroy
 * the timer between ticks or from within its own listener, where a stale or doubled schedule would
 * show up as extra entries.
 */
#include "platform/core/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using Trace = std::vector<std::string>;

struct TimerFixture : ::testing::Test {
    FakeClock clock;
    MainLoop loop {clock, 0};
    Trace trace;
    std::vector<ListenerToken> tokens;

    // The count is raised before the event goes out, so the first tick of a 100 ms timer reads
    // "timer 1@100". The listener refers to the timer itself, which must exist whenever it fires.
    void watch(Timer& timer)
    {
        tokens.push_back(timer.addEventListener(TimerEvent::TIMER, [this, &timer](Event&) {
            trace.push_back(
                "timer " + std::to_string(timer.currentCount()) + "@" + std::to_string(loop.getTimer()));
        }));
        tokens.push_back(timer.addEventListener(TimerEvent::TIMER_COMPLETE,
            [this](Event&) { trace.push_back("complete@" + std::to_string(loop.getTimer())); }));
    }
};

TEST_F(TimerFixture, FiresRepeatCountTimesThenCompletes)
{
    struct Case {
        std::int64_t delay;
        int repeat;
        std::int64_t runMs;
        Trace trace;
    };
    // The second case ends at 350, before the tick due at 400, and with no repeat count it never
    // completes. The third stops 1 ms short of its only tick.
    const Case cases[] = {
        {100, 3, 1000, {"timer 1@100", "timer 2@200", "timer 3@300", "complete@300"}},
        {100, 0, 350, {"timer 1@100", "timer 2@200", "timer 3@300"}}, {250, 1, 249, {}},
        {0, 2, 10, {"timer 1@1", "timer 2@2", "complete@2"}}, // Raised to the shortest delay.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + " repeat " + std::to_string(c.repeat));
        FakeClock clock;
        MainLoop loop(clock, 0);
        Timer timer(loop, c.delay, c.repeat);
        Trace trace;
        auto ticks = timer.addEventListener(TimerEvent::TIMER, [&](Event&) {
            trace.push_back(
                "timer " + std::to_string(timer.currentCount()) + "@" + std::to_string(loop.getTimer()));
        });
        auto done = timer.addEventListener(TimerEvent::TIMER_COMPLETE,
            [&](Event&) { trace.push_back("complete@" + std::to_string(loop.getTimer())); });
        timer.start();
        loop.runFor(c.runMs);
        EXPECT_EQ(trace, c.trace);
    }
}

TEST_F(TimerFixture, StopInsideTheHandlerEndsItWithoutCompleting)
{
    Timer timer(loop, 100, 5);
    watch(timer);
    tokens.push_back(timer.addEventListener(TimerEvent::TIMER, [&](Event&) {
        if (timer.currentCount() == 2)
            timer.stop();
    }));
    timer.start();
    loop.runFor(1000);
    EXPECT_EQ(trace, (Trace {"timer 1@100", "timer 2@200"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 2);
}

// Each tick leaves one new call pending, so 1000 ms at 100 ms each give ten ticks; a second
// schedule left over from tick() would give more.
TEST_F(TimerFixture, StopAndStartInsideTheHandlerKeepsOneSchedule)
{
    Timer timer(loop, 100, 3);
    watch(timer);
    tokens.push_back(timer.addEventListener(TimerEvent::TIMER, [&](Event&) {
        timer.stop();
        timer.start();
    }));
    timer.start();
    loop.runFor(1000);
    // Restarted by its handler every time, it never counts as reaching its end.
    EXPECT_EQ(trace.size(), 10u);
    EXPECT_EQ(trace.back(), "timer 10@1000");
}

TEST_F(TimerFixture, ResetStopsAndCountsFromZeroAgain)
{
    Timer timer(loop, 100, 2);
    watch(timer);
    timer.start();
    loop.runFor(150);
    // Drops the tick due at 200. The timer then idles until 650, so its new ticks fall at 750 and
    // 850, counted from 1 again.
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
    loop.runFor(500);
    timer.start();
    loop.runFor(500);
    EXPECT_EQ(trace, (Trace {"timer 1@100", "timer 1@750", "timer 2@850", "complete@850"}));
}

TEST_F(TimerFixture, ChangingDelayOrRepeatCountWhileRunning)
{
    Timer timer(loop, 100, 0);
    watch(timer);
    timer.start();
    loop.runFor(150);
    // At 150 the tick due at 200 is replaced by one at 450, where the next run ends.
    timer.setDelay(300); // The next tick is a full new delay from now.
    loop.runFor(300);
    timer.setRepeatCount(2); // Already reached: stops without completing.
    loop.runFor(1000);
    EXPECT_EQ(trace, (Trace {"timer 1@100", "timer 2@450"}));
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerFixture, HandlerMayDestroyItsTimer)
{
    auto timer = std::make_unique<Timer>(loop, 100, 3);
    auto token = timer->addEventListener(TimerEvent::TIMER, [&](Event&) {
        trace.push_back("tick");
        // Destroys the timer while its tick() is still running; tick() must then return without
        // touching a member, so neither a further tick nor a completion follows.
        timer.reset();
    });
    timer->start();
    loop.runFor(1000);
    EXPECT_EQ(trace, (Trace {"tick"}));
}

TEST_F(TimerFixture, DestroyedTimerLeavesNothingScheduled)
{
    auto timer = std::make_unique<Timer>(loop, 100, 0);
    watch(*timer);
    timer->start();
    loop.runFor(100);
    // The tick at 100 has already scheduled the one for 200. The destructor has to cancel it,
    // since the queued call holds a bare pointer to the timer.
    timer.reset();
    loop.runFor(1000);
    EXPECT_EQ(trace, (Trace {"timer 1@100"}));
}

} // namespace
} // namespace platform
