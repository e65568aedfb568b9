/*
 * Drives a MainLoop on a fake clock so that time moves only when a test moves it. A test queues
 * calls that append to a shared trace, then either advances the clock and runs single turns, or
 * lets runFor() step from one due time to the next. Comparing the whole trace checks order, times
 * and missing calls at once. The thread tests use runUntil() instead, where real posts or wakes
 * from a worker drive the loop while the clock stands still.
 */
#include "platform/core/MainLoop.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

using Trace = std::vector<std::string>;

struct LoopFixture : ::testing::Test {
    FakeClock clock;
    // Declared after the clock because the loop keeps a reference to it: the clock is built first
    // and destroyed last.
    MainLoop loop {clock};
    Trace trace;

    // The time is read when the call runs, not when it is scheduled, so a call named a that fires
    // at 100 ms leaves "a@100".
    std::function<void()> record(std::string what)
    {
        return [this, what] { trace.push_back(what + "@" + std::to_string(loop.getTimer())); };
    }
};

// The calls are queued in the reverse of the expected order, so the trace can only come out right
// if the turn sets the order.
TEST_F(LoopFixture, TurnRunsPostedThenLaterThenDueCallsThenTheFrame)
{
    auto frame = loop.addEventListener(Event::ENTER_FRAME, [&](Event&) { trace.push_back("enterFrame"); });
    auto drawn = loop.addEventListener(Event::EXIT_FRAME, [&](Event&) { trace.push_back("exitFrame"); });
    loop.setTimeout([&] { trace.push_back("timeout"); }, 0);
    loop.callLater([&] { trace.push_back("later"); });
    loop.post([&] { trace.push_back("posted"); });
    clock.advance(34); // One frame at 30 fps is due.
    loop.runTurn();
    EXPECT_EQ(trace, (Trace {"posted", "later", "timeout", "enterFrame", "exitFrame"}));
}

// A turn takes only what was queued before it began; otherwise a call that queues itself again
// would keep one turn going for good.
TEST_F(LoopFixture, CallLaterFromATurnRunsInTheNextTurn)
{
    loop.callLater([&] {
        trace.push_back("first");
        loop.callLater([&] { trace.push_back("second"); });
    });
    loop.runTurn();
    EXPECT_EQ(trace, (Trace {"first"}));
    loop.runTurn();
    EXPECT_EQ(trace, (Trace {"first", "second"}));
}

TEST_F(LoopFixture, DelayedCallsRunWhenDueEarliestFirstTiesInOrderScheduled)
{
    // With the frame tick off, runFor() stops at the delayed calls alone.
    loop.setFrameRate(0);
    loop.setTimeout(record("c"), 300);
    loop.setTimeout(record("a"), 100);
    loop.setTimeout(record("b1"), 200);
    loop.setTimeout(record("b2"), 200);
    loop.setTimeout(record("late"), 1200);
    loop.runFor(1000);
    EXPECT_EQ(trace, (Trace {"a@100", "b1@200", "b2@200", "c@300"}));
    EXPECT_EQ(loop.getTimer(), 1000);
}

TEST_F(LoopFixture, ClearedCallsDoNotRunAndStrayIdsAreIgnored)
{
    TimeoutId later = loop.setTimeout(record("later"), 200);
    TimeoutId cleared = loop.setTimeout(record("cleared"), 100);
    // Due at 150, so it cancels a call that is still waiting for 200. The ids cleared below are a
    // repeat, the "none" id and one not handed out yet.
    loop.setTimeout([&] { loop.clearTimeout(later); }, 150);
    loop.clearTimeout(cleared);
    loop.clearTimeout(cleared);
    loop.clearTimeout(0);
    loop.clearTimeout(9999);
    EXPECT_FALSE(loop.isPending(cleared));
    EXPECT_TRUE(loop.isPending(later));
    loop.runFor(500);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(loop.isPending(later));
}

// Timers that step on round after round (their nodes used again) keep
// their order and ids, a nested turn from a call runs its own due calls,
// and what a fired or cleared call held is let go at once.
TEST_F(LoopFixture, SteppingTimersKeepTheirOrderAndLetGoOfWhatTheyHeld)
{
    // At 30 ms both timers are due. The slow one was scheduled for it at 15 and the fast one at
    // 20, so s@30 comes before f@30. The fast one stops itself at 40; the slow one, waiting for
    // 45, is cleared at 35.
    loop.setFrameRate(0);
    std::function<void()> fast, slow;
    TimeoutId slowId = 0;
    fast = [&] {
        trace.push_back("f@" + std::to_string(loop.getTimer()));
        if (loop.getTimer() < 40)
            loop.setTimeout(fast, 10);
    };
    slow = [&] {
        trace.push_back("s@" + std::to_string(loop.getTimer()));
        slowId = loop.setTimeout(slow, 15);
    };
    loop.setTimeout(fast, 10);
    slowId = loop.setTimeout(slow, 15);
    loop.runFor(35);
    loop.clearTimeout(slowId);
    loop.runFor(30);
    EXPECT_EQ(trace, (Trace {"f@10", "s@15", "f@20", "s@30", "f@30", "f@40"}))
        << "ties in the order scheduled";

    auto held = std::make_shared<int>(1);
    loop.setTimeout([held] {}, 5);
    TimeoutId cleared = loop.setTimeout([held] {}, 5);
    // A reused node gets a fresh id, so an old id cannot clear or find a newer call.
    EXPECT_NE(cleared, slowId);
    loop.clearTimeout(cleared);
    // Two owners are left: the local pointer and the call still pending.
    EXPECT_EQ(held.use_count(), 2) << "a cleared call lets go of its captures";
    // Time is 65 here. The outer call moves the clock to 70 and runs a turn inside its own, which
    // must pick up the call due at 68; that one is stamped 70, the time it really ran.
    loop.setTimeout(
        [&] {
            trace.push_back("outer");
            clock.advance(5);
            loop.runTurn();
        },
        0);
    loop.setTimeout(record("nested"), 3);
    loop.runTurn();
    loop.runFor(10);
    EXPECT_EQ(held.use_count(), 1) << "a fired call lets go of its captures";
    EXPECT_EQ(Trace(trace.end() - 2, trace.end()), (Trace {"outer", "nested@70"}));
}

TEST_F(LoopFixture, NegativeDelayRunsAtOnceAndAHugeOneNever)
{
    loop.setFrameRate(0);
    loop.setTimeout(record("negative"), -50);
    // Added to a clock reading above zero, this delay would overflow and could wrap round into the
    // past, so the call has to stay pending instead.
    TimeoutId huge = loop.setTimeout(record("huge"), std::numeric_limits<std::int64_t>::max());
    loop.runFor(1000);
    EXPECT_EQ(trace, (Trace {"negative@0"}));
    EXPECT_TRUE(loop.isPending(huge));
}

TEST_F(LoopFixture, CallScheduledFromADueCallWaitsForTheNextTurn)
{
    loop.setTimeout(
        [&] {
            trace.push_back("outer");
            // Already due when it is scheduled, yet it must wait, or calls that schedule each
            // other with no delay would never let the turn end.
            loop.setTimeout([&] { trace.push_back("inner"); }, 0);
        },
        10);
    clock.advance(10);
    loop.runTurn();
    EXPECT_EQ(trace, (Trace {"outer"}));
    loop.runTurn();
    EXPECT_EQ(trace, (Trace {"outer", "inner"}));
}

TEST_F(LoopFixture, WeakOwnerFormsSkipAnOwnerThatIsGone)
{
    struct Box {
        Trace* trace;
        void close() { trace->push_back("closed"); }
    };
    auto kept = std::make_shared<Box>(Box {&trace});
    auto gone = std::make_shared<Box>(Box {&trace});
    loop.setTimeout(
        kept, [](Box& b) { b.close(); }, 50);
    loop.setTimeout(
        gone, [](Box& b) { b.close(); }, 50);
    loop.callLater(gone, [](Box& b) { b.close(); });
    // The loop holds only weak pointers to the owners, so this destroys the box and both of its
    // queued calls are skipped.
    gone.reset();
    loop.runFor(100);
    EXPECT_EQ(trace, (Trace {"closed"}));
}

TEST_F(LoopFixture, FrameTickFollowsTheFrameRate)
{
    struct Case {
        double fps;
        std::int64_t ms;
        std::uint64_t frames;
    };
    // At 30 fps a period is 33.3 ms, so the first frame is not due at 33 but is at 34. The
    // thirtieth falls exactly on 1000. A negative rate gives no frames, like 0.
    const Case cases[]
        = {{30, 1000, 30}, {30, 33, 0}, {30, 34, 1}, {60, 500, 30}, {0, 1000, 0}, {-5, 1000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps for " + std::to_string(c.ms) + " ms");
        FakeClock clock;
        MainLoop loop(clock, c.fps);
        std::uint64_t seen = 0;
        auto counter = loop.addEventListener(Event::ENTER_FRAME, [&](Event&) { ++seen; });
        loop.runFor(c.ms);
        EXPECT_EQ(seen, c.frames);
        EXPECT_EQ(loop.frameCount(), c.frames);
    }
}

TEST_F(LoopFixture, LateLoopTicksOneFrameAndDoesNotCatchUp)
{
    std::uint64_t frames = 0;
    auto counter = loop.addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    // About thirty periods pass at once. The first turn ticks a single frame, the second none, and
    // the next frame comes within one period after that.
    clock.advance(1000);
    loop.runTurn();
    loop.runTurn();
    EXPECT_EQ(frames, 1u);
    loop.runFor(34);
    EXPECT_EQ(frames, 2u);
}

TEST_F(LoopFixture, ThrowingCallbackIsLoggedAndTheTurnGoesOn)
{
    log::DebugTextSink sink;
    log::setStderrEnabled(false);
    log::setDebugSink(&sink);
    loop.post([] { throw std::runtime_error("decoder failed"); });
    loop.callLater([] { throw std::logic_error("oops"); });
    // Not a std::exception, so there is no message to log, but it must be caught all the same.
    loop.setTimeout([] { throw 1; }, 0);
    loop.setTimeout(record("after"), 0);
    loop.runTurn();
    // The sink is a local, so it is detached before the test can leave the scope.
    log::setDebugSink(nullptr);
    log::setStderrEnabled(true);
    EXPECT_EQ(trace, (Trace {"after@0"}));
    EXPECT_TRUE(sink.contains("a posted completion threw: decoder failed"));
    EXPECT_TRUE(sink.contains("a callLater call threw: oops"));
    EXPECT_TRUE(sink.contains("a delayed call threw"));
}

TEST_F(LoopFixture, CompletionsPostedFromAWorkerRunOnTheMainThreadInOrder)
{
    loop.setFrameRate(0);
    const auto mainThread = std::this_thread::get_id();
    // These two need no lock: the worker only posts closures, and the closures touch them on the
    // main thread.
    std::vector<int> seen;
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            loop.post([&, i] {
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                seen.push_back(i);
            });
        }
    });
    loop.runUntil([&] { return seen.size() == 100; });
    worker.join();
    EXPECT_TRUE(allOnMain);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(seen[i], i);
}

TEST_F(LoopFixture, WakeFromAnotherThreadEndsTheWait)
{
    std::atomic<bool> ready = false;
    std::thread worker([&] {
        // Set before the wake. The other way round, the loop could wake, find the condition still
        // false and wait again with nothing left to wake it.
        ready = true;
        loop.wake();
    });
    loop.runUntil([&] { return ready.load(); });
    worker.join();
    EXPECT_TRUE(ready);
}

TEST_F(LoopFixture, RunReturnsAfterQuit)
{
    // The quit is requested while runFor() drives the loop and stays set until run() takes it. The
    // turn under way still finishes, so the posted call runs.
    loop.setTimeout([&] { loop.quit(); }, 40);
    loop.runFor(40);
    loop.post([&] { trace.push_back("posted"); });
    loop.run(); // The quit request of the timeout ends it after one turn.
    EXPECT_EQ(trace, (Trace {"posted"}));
}

} // namespace
} // namespace platform
