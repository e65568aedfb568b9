/*
 * Runs count-downs on a fake clock through a MainLoop at 30 frames a second, with runFor letting
 * the time pass. The fixture's countDown logs each callback to trace with the second it came in,
 * so comparing the whole log checks values, order and timing together. Tests that need other
 * callbacks replace them or build a timer of their own.
 */
#include "ui/timers/CountDownTimer.h"

#include "platform/core/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

using Trace = std::vector<std::string>;

struct CountDownFixture : ::testing::Test {
    platform::FakeClock clock;
    platform::MainLoop loop {clock, 30};
    Trace trace;
    CountDownTimer countDown;

    CountDownFixture()
    {
        EnterFrameTimer::init(loop, clock);
        countDown.setEventFunc([this](int leftMs) {
            trace.push_back(std::to_string(leftMs) + "@" + std::to_string(loop.getTimer() / 1000));
        });
        countDown.setCompleteFunc(
            [this] { trace.push_back("done@" + std::to_string(loop.getTimer() / 1000)); });
    }
    // This body runs before the members are destroyed, so the running list is emptied first; a
    // countDown still running then finds nothing to erase when it stops.
    ~CountDownFixture() override { EnterFrameTimer::shutdown(); }
};

TEST_F(CountDownFixture, RunsToZeroOneSecondApartThenCompletes)
{
    // 5400 / 1000 + 0.5 is 5.9, floored to 5: one call at the start, then five ticks.
    countDown.startCountDown(5400);
    EXPECT_EQ(countDown.leftTime(), 5);
    loop.runFor(10'000);
    EXPECT_EQ(trace, (Trace {"5000@0", "4000@1", "3000@2", "2000@3", "1000@4", "0@5", "done@5"}));
    EXPECT_EQ(countDown.leftTime(), -1);
    EXPECT_FALSE(countDown.timer().running());
}

TEST_F(CountDownFixture, StartRoundsToWholeSecondsHalvesUp)
{
    struct Case {
        double ms;
        int left;
        bool started;
    };
    // 400 gives floor(0.9) = 0 and -3000 gives floor(-2.5) = -3; leftTime keeps that value though
    // nothing starts.
    const Case cases[]
        = {{1499, 1, true}, {1500, 2, true}, {400, 0, false}, {0, 0, false}, {-3000, -3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        CountDownTimer fresh;
        int calls = 0;
        fresh.setEventFunc([&](int) { ++calls; });
        fresh.startCountDown(c.ms);
        EXPECT_EQ(fresh.leftTime(), c.left);
        EXPECT_EQ(fresh.timer().running(), c.started);
        EXPECT_EQ(calls, c.started ? 1 : 0);
    }
}

TEST_F(CountDownFixture, MissedSecondsArriveTogetherAfterAPause)
{
    countDown.startCountDown(3000);
    loop.setFrameRate(0); // The client is paused: no frames.
    loop.runFor(10'000);
    loop.setFrameRate(30);
    // The first frame finds ten periods due, but the third brings the count to 0 and stops the
    // timer, so the other seven are dropped.
    loop.runFor(40);
    EXPECT_EQ(trace, (Trace {"3000@0", "2000@10", "1000@10", "0@10", "done@10"}));
}

TEST_F(CountDownFixture, ZeroWhileRunningCompletesAtTheNextTickWithoutASecondCall)
{
    countDown.startCountDown(5000);
    loop.runFor(1500);
    trace.clear();
    // Returns before the timer is restarted, so the tick due at 2 s still comes then. The count is
    // already 0, so onTick skips the per-second call and only completes.
    countDown.startCountDown(0);
    loop.runFor(1000);
    EXPECT_EQ(trace, (Trace {"done@2"}));
}

TEST_F(CountDownFixture, NegativeWhileRunningTicksIdleUntilStopped)
{
    countDown.startCountDown(5000);
    // The count becomes floor(-1.5) = -2, which matches neither branch of onTick, so the timer
    // keeps running without a callback.
    countDown.startCountDown(-2000);
    trace.clear();
    loop.runFor(5000);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(countDown.timer().running());
    countDown.clear();
    EXPECT_FALSE(countDown.timer().running());
}

TEST_F(CountDownFixture, StopAndClearCallNothing)
{
    countDown.startCountDown(3000);
    loop.runFor(1000);
    countDown.stopCountDown();
    EXPECT_EQ(countDown.leftTime(), -1);
    loop.runFor(5000);
    EXPECT_EQ(trace, (Trace {"3000@0", "2000@1"}));

    countDown.clear();
    EXPECT_EQ(countDown.leftTime(), 0);
    countDown.startCountDown(1000);
    loop.runFor(2000);
    EXPECT_EQ(trace.size(), 2u); // Callbacks were dropped.
}

TEST_F(CountDownFixture, CallbacksTakeTheirExtraArguments)
{
    CountDownTimer withArgs;
    Trace got;
    withArgs.setEventFunc(
        [&](int leftMs, int slot, std::string what) {
            got.push_back(what + std::to_string(slot) + ":" + std::to_string(leftMs));
        },
        7, std::string("slot"));
    withArgs.setCompleteFunc([&](int slot) { got.push_back("end" + std::to_string(slot)); }, 7);
    withArgs.startCountDown(1000);
    loop.runFor(1100);
    EXPECT_EQ(got, (Trace {"slot7:1000", "slot7:0", "end7"}));
}

TEST_F(CountDownFixture, ACallbackMayRestartItsOwnCountDown)
{
    int runs = 0;
    // The old run is stopped before this callback, so the start made here stays in force; the 1 s
    // and 2 s runs both fit into the 5 s.
    countDown.setCompleteFunc([&] {
        if (++runs < 2)
            countDown.startCountDown(2000);
    });
    countDown.startCountDown(1000);
    loop.runFor(5000);
    EXPECT_EQ(runs, 2);
}

TEST_F(CountDownFixture, ACallbackMayDestroyItsCountDown)
{
    auto owned = std::make_unique<CountDownTimer>();
    // Destroys the timer at its second tick, while onTick and step are still on the stack; their
    // life tokens tell them to return without touching members.
    owned->setEventFunc([&](int leftMs) {
        if (leftMs == 1000)
            owned.reset();
    });
    owned->startCountDown(3000);
    loop.runFor(5000);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(EnterFrameTimer::runningCount(), 0u);
}

} // namespace
} // namespace ui
