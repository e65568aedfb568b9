/*
 * Drives timers one frame at a time against a fake clock. frameAt sets the clock and dispatches a
 * single ENTER_FRAME on the loop, where the fixture's init subscribed the shared step, so a call
 * is one frame however far the clock jumped. record makes a timer log its ticks and completion in
 * trace, which the tests compare with the periods that were due.
 */
#include "ui/timers/EnterFrameTimer.h"

#include "platform/core/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

using platform::TimerEvent;
using Trace = std::vector<std::string>;

// The loop's own frame tick stands in for the stage's. Frames are stepped by
// hand (frame rate 0) so a test decides exactly when a late frame comes.
struct FrameTimerFixture : ::testing::Test {
    platform::FakeClock clock;
    platform::MainLoop loop {clock, 0};
    Trace trace;

    FrameTimerFixture() { EnterFrameTimer::init(loop, clock); }
    ~FrameTimerFixture() override { EnterFrameTimer::shutdown(); }

    void frameAt(std::int64_t ms)
    {
        clock.setNow(ms);
        platform::Event frame(platform::Event::ENTER_FRAME);
        loop.dispatchEvent(frame);
    }

    // The timer is captured by reference and must outlive its listeners. Its count is read as each
    // event arrives, so the labels number the periods within a batch.
    void record(EnterFrameTimer& timer, std::vector<platform::ListenerToken>& tokens)
    {
        tokens.push_back(timer.addEventListener(TimerEvent::TIMER, [this, &timer](platform::Event&) {
            trace.push_back("tick" + std::to_string(timer.currentCount()));
        }));
        tokens.push_back(timer.addEventListener(
            TimerEvent::TIMER_COMPLETE, [this](platform::Event&) { trace.push_back("complete"); }));
    }
};

TEST_F(FrameTimerFixture, CatchUpDeliversMissedPeriodsInOneFrameAndKeepsThePhase)
{
    struct Frame {
        std::int64_t at;
        Trace ticks;
    };
    // A 1000 ms timer started at 0 whose frames come late.
    const Frame frames[] = {
        {500, {}},
        {2500, {"tick1", "tick2"}},
        {2900, {}},
        {3000, {"tick3"}},
        {7999, {"tick4", "tick5", "tick6", "tick7"}},
        {8000, {"tick8"}},
    };
    EnterFrameTimer timer(1000);
    std::vector<platform::ListenerToken> tokens;
    record(timer, tokens);
    timer.start();
    // At 2500 two periods are delivered and the reference stands at 2000, so 2900 is too early and
    // 3000 is on time. At 7999 the 4999 ms since then give four more and leave the reference at
    // 7000, so the eighth is due just 1 ms later.
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.at);
        trace.clear();
        frameAt(frame.at);
        EXPECT_EQ(trace, frame.ticks);
    }
}

TEST_F(FrameTimerFixture, RepeatCountEndsTheBatchWithOneCompletion)
{
    EnterFrameTimer timer(1000, 3);
    std::vector<platform::ListenerToken> tokens;
    record(timer, tokens);
    timer.start();
    // Five periods are due, but the third reaches the repeat count: the timer stops, completes
    // once and drops the other two.
    frameAt(5000);
    EXPECT_EQ(trace, (Trace {"tick1", "tick2", "tick3", "complete"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(EnterFrameTimer::runningCount(), 0u);
    frameAt(9000);
    EXPECT_EQ(trace.size(), 4u);

    // Started again without reset: the count is already at 3, so the first
    // due period completes it again.
    trace.clear();
    timer.start();
    // The start at 9000 set a new reference, so three periods are due here; the first raises the
    // count to 4, past the limit of 3, and ends the batch.
    frameAt(12000);
    EXPECT_EQ(trace, (Trace {"tick4", "complete"}));
}

TEST_F(FrameTimerFixture, StoppedByAListenerInTheMiddleOfABatchDeliversNoMore)
{
    EnterFrameTimer timer(1000);
    auto token = timer.addEventListener(TimerEvent::TIMER, [&](platform::Event&) {
        trace.push_back("tick" + std::to_string(timer.currentCount()));
        // step looks at the running flag after each event, so the three periods still due at 5000
        // are not delivered.
        if (timer.currentCount() == 2)
            timer.stop();
    });
    timer.start();
    frameAt(5000);
    EXPECT_EQ(trace, (Trace {"tick1", "tick2"}));
    EXPECT_FALSE(timer.running());
}

TEST_F(FrameTimerFixture, ResetKeepsRunningAndRestartsThePeriod)
{
    EnterFrameTimer timer(1000);
    std::vector<platform::ListenerToken> tokens;
    record(timer, tokens);
    timer.start();
    frameAt(2000);
    clock.setNow(2600);
    // The reference moves from 2000 to 2600, so 3500 is only 900 ms into the new period and 3600
    // completes it.
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_TRUE(timer.running());
    trace.clear();
    frameAt(3500);
    EXPECT_TRUE(trace.empty());
    frameAt(3600);
    EXPECT_EQ(trace, (Trace {"tick1"}));
}

TEST_F(FrameTimerFixture, StartingARunningTimerOnlyMovesItsPeriod)
{
    EnterFrameTimer timer(1000);
    std::vector<platform::ListenerToken> tokens;
    record(timer, tokens);
    timer.start();
    clock.setNow(900);
    // Without this second start the timer would be due at 1000; now its reference is 900 and the
    // first tick comes at 1900.
    timer.start();
    EXPECT_EQ(EnterFrameTimer::runningCount(), 1u);
    frameAt(1800);
    EXPECT_TRUE(trace.empty());
    frameAt(1900);
    EXPECT_EQ(trace, (Trace {"tick1"}));
}

TEST_F(FrameTimerFixture, ADelayOfZeroOrLessNeverFires)
{
    for (int delay : {0, -5}) {
        SCOPED_TRACE(delay);
        EnterFrameTimer timer(delay);
        std::vector<platform::ListenerToken> tokens;
        record(timer, tokens);
        timer.start();
        // frameAt takes an absolute time and the clock carries on from the first pass, hence the
        // addition.
        frameAt(clock.nowMs() + 10000);
        EXPECT_TRUE(trace.empty());
        EXPECT_EQ(timer.currentCount(), 0);
    }
}

TEST_F(FrameTimerFixture, CountsEvenWithoutListeners)
{
    EnterFrameTimer timer(100);
    timer.start();
    // 1050 / 100 gives ten periods with 50 ms left over. step raises the count before it sends,
    // and send returns early when nobody listens.
    frameAt(1050);
    EXPECT_EQ(timer.currentCount(), 10);
}

TEST_F(FrameTimerFixture, AListenerMayDestroyItsOwnTimerAndStopOthers)
{
    auto first = std::make_unique<EnterFrameTimer>(1000);
    EnterFrameTimer second(1000);
    std::vector<platform::ListenerToken> tokens;
    record(second, tokens);
    // Destroys its timer with two more periods due, so step must notice the expired life token and
    // return. The second timer is still in the copy that stepAll walks, but stop has taken it off
    // the list and it is skipped.
    auto token = first->addEventListener(TimerEvent::TIMER, [&](platform::Event&) {
        trace.push_back("first");
        first.reset();
        second.stop();
    });
    first->start();
    second.start();
    frameAt(3000);
    EXPECT_EQ(trace, (Trace {"first"}));
    EXPECT_EQ(EnterFrameTimer::runningCount(), 0u);
}

TEST_F(FrameTimerFixture, TimersAreSteppedInTheOrderTheyStarted)
{
    EnterFrameTimer a(1000), b(1000);
    auto ta = a.addEventListener(TimerEvent::TIMER, [&](platform::Event&) { trace.push_back("a"); });
    auto tb = b.addEventListener(TimerEvent::TIMER, [&](platform::Event&) { trace.push_back("b"); });
    // Started against the order of declaration and of subscription, so only the start order can
    // explain the trace.
    b.start();
    a.start();
    frameAt(1000);
    EXPECT_EQ(trace, (Trace {"b", "a"}));
}

TEST_F(FrameTimerFixture, TheLoopsOwnFramesStepTheTimers)
{
    loop.setFrameRate(30);
    EnterFrameTimer timer(1000, 2);
    std::vector<platform::ListenerToken> tokens;
    record(timer, tokens);
    timer.start();
    // At 30 frames a second a frame comes soon after 1000 and after 2000, and the 100 ms to spare
    // leave room for the second.
    loop.runFor(2100);
    EXPECT_EQ(trace, (Trace {"tick1", "tick2", "complete"}));
}

} // namespace
} // namespace ui
