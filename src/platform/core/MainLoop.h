// The one main thread's loop. Everything of the client runs here in turn:
// completions posted by worker threads, delayed calls and timers, and the
// frame tick. Each turn runs, in this order:
//   1. completions posted from other threads before the turn began, in the
//      order posted;
//   2. calls queued with callLater() before the turn began, in order;
//   3. delayed calls (and so timers) that are due, earliest first, equal
//      times in the order scheduled; one scheduled while this step runs
//      waits for the next turn;
//   4. the frame tick, when a frame is due: Event::ENTER_FRAME, then
//      Event::EXIT_FRAME (the renderer draws on EXIT_FRAME), both dispatched
//      on the loop itself. A late loop ticks once and does not catch up.
// post() and wake() are the only calls allowed from other threads; the loop
// must outlive every worker that may post to it. A callback that throws is
// logged and the loop goes on.
//
//   loop.addEventListener(Event::ENTER_FRAME, this, &Stage::onEnterFrame);
//   auto id = loop.setTimeout([this] { showHint(); }, 2000);
//   loop.clearTimeout(id);
//   loop.setTimeout(box, [](Box& b) { b.close(); }, 500); // Skipped if box is gone.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// A delayed call's id; 0 is never used, so it can mean "none".
using TimeoutId = std::uint64_t;

class MainLoop : public EventDispatcher {
public:
    static constexpr double kDefaultFrameRate = 30;

    explicit MainLoop(Clock& clock, double frameRate = kDefaultFrameRate);
    ~MainLoop() override;

    Clock& clock() const { return m_clock; }
    // Milliseconds since the loop was made.
    std::int64_t getTimer() const { return m_clock.nowMs() - m_startMs; }

    // Any thread: queues a closure to run on the main thread and wakes the loop.
    void post(std::function<void()> completion);
    // Any thread: makes a waiting loop run a turn.
    void wake();
    // Any thread: makes run() return after the current turn.
    void quit();

    TimeoutId setTimeout(std::function<void()> call, std::int64_t delayMs);
    // Calls with the owner, or not at all when the owner is gone by then.
    template <class T>
    TimeoutId setTimeout(const std::shared_ptr<T>& owner, std::type_identity_t<std::function<void(T&)>> call,
        std::int64_t delayMs)
    {
        return setTimeout(guarded(owner, std::move(call)), delayMs);
    }
    // Unknown, fired and cleared ids are ignored.
    void clearTimeout(TimeoutId id);
    bool isPending(TimeoutId id) const { return m_scheduled.count(id) > 0; }

    // Runs the call at the start of the next turn.
    void callLater(std::function<void()> call);
    template <class T>
    void callLater(const std::shared_ptr<T>& owner, std::type_identity_t<std::function<void(T&)>> call)
    {
        callLater(guarded(owner, std::move(call)));
    }

    double frameRate() const { return m_frameRate; }
    // Frames per second; 0 stops the frame tick. The next frame is one new
    // period from now.
    void setFrameRate(double fps);
    std::uint64_t frameCount() const { return m_frameCount; }

    // Runs one turn without waiting.
    void runTurn();
    // Runs turns, waiting in between, until quit().
    void run();
    // Runs turns until done() holds (or quit()), waiting in between for due
    // work or a post. A fake clock does not move here, so with one only posts (and
    // wake()) move things on.
    void runUntil(const std::function<bool()>& done);
    // Tests: moves the fake clock forward by ms, stopping at each due timer
    // and frame in order and running its turn, without sleeping. The loop
    // must have been made with a FakeClock.
    void runFor(std::int64_t ms);

private:
    struct Scheduled {
        std::int64_t dueAt;
        std::function<void()> call;
    };
    using ScheduledMap = std::map<TimeoutId, Scheduled>;
    using DueSet = std::set<std::pair<std::int64_t, TimeoutId>>;

    template <class T>
    static std::function<void()> guarded(const std::shared_ptr<T>& owner, std::function<void(T&)> call)
    {
        return [weak = std::weak_ptr<T>(owner), call = std::move(call)] {
            if (auto alive = weak.lock())
                call(*alive);
        };
    }

    bool hasQueuedWork();
    bool takeQuit();
    // The clock time of the next timer or frame; INT64_MAX when there is none.
    std::int64_t nextDueMs() const;
    void waitForWork();
    void runDueTimers();
    // Keeps the emptied nodes of a fired or cleared call for later ones.
    void recycle(ScheduledMap::node_type scheduled, DueSet::node_type due);
    void tickFrameIfDue();
    void restartFrames(std::int64_t originMs);
    double frameTime(std::uint64_t frame) const;

    Clock& m_clock;
    std::int64_t m_startMs;

    std::mutex m_mutex; // Guards the three fields below, the cross-thread part.
    std::condition_variable m_wakeup;
    std::vector<std::function<void()>> m_posted;
    bool m_woken = false;
    bool m_quit = false;
    // Set (under the lock) with a post or a wake, so a turn with neither
    // takes no lock: the turns of a timer stepping every 10 ms are many.
    std::atomic<bool> m_postedOrWoken = false;

    std::vector<std::function<void()>> m_later;
    ScheduledMap m_scheduled;
    DueSet m_due;
    TimeoutId m_nextId = 1;
    // What a round of due calls leaves for the next ones: the list of due
    // ids and the nodes of fired or cleared calls, so that a timer
    // stepping on (a marquee's 10 ms steps) allocates nothing.
    std::vector<TimeoutId> m_dueScratch;
    std::vector<ScheduledMap::node_type> m_spareScheduled;
    std::vector<DueSet::node_type> m_spareDue;

    double m_frameRate = 0;
    std::int64_t m_frameOriginMs = 0;
    std::uint64_t m_framesSinceOrigin = 0;
    double m_nextFrameMs = 0;
    std::uint64_t m_frameCount = 0;
};

} // namespace platform
