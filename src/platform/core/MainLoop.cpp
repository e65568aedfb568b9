/*
 * Runs posted completions, callLater calls, timers and frame events in turns on the thread that
 * drives the loop. post, wake and quit change their state under m_mutex and notify m_wakeup, so
 * other threads may call them; timers, later calls and frame state have no lock and belong to the
 * loop's thread. runUntil alternates turns with waitForWork, which sleeps until something is due
 * or arrives, while runFor moves a FakeClock forward instead of sleeping.
 */
#include "platform/core/MainLoop.h"

#include "platform/core/detail/Guarded.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Means that nothing is scheduled. Timers are capped one below it, so a very distant one stays
// distinct.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

} // namespace

MainLoop::MainLoop(Clock& clock, double frameRate)
    : m_clock(clock)
    , m_startMs(clock.nowMs())
{
    setFrameRate(frameRate);
}

MainLoop::~MainLoop() = default;

void MainLoop::post(std::function<void()> completion)
{
    {
        std::lock_guard lock(m_mutex);
        m_posted.push_back(std::move(completion));
        // Set under the lock, so a turn that clears the flag has also taken this completion.
        m_postedOrWoken.store(true, std::memory_order_release);
    }
    m_wakeup.notify_one();
}

void MainLoop::wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_woken = true;
        m_postedOrWoken.store(true, std::memory_order_release);
    }
    m_wakeup.notify_one();
}

// The request stays set until takeQuit consumes it, so quitting before run still lets one turn
// through.
void MainLoop::quit()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wakeup.notify_one();
}

TimeoutId MainLoop::setTimeout(std::function<void()> call, std::int64_t delayMs)
{
    TimeoutId id = m_nextId++;
    std::int64_t now = m_clock.nowMs();
    // A delay past the end of time waits forever rather than overflowing.
    std::int64_t dueAt = delayMs >= kNever - now ? kNever - 1 : now + std::max<std::int64_t>(delayMs, 0);
    // Reuses the map and set nodes of a finished timer when there are any, which saves allocating
    // for timers that are set again and again.
    if (m_spareScheduled.empty()) {
        m_scheduled.emplace(id, Scheduled {dueAt, std::move(call)});
        m_due.emplace(dueAt, id);
        return id;
    }
    ScheduledMap::node_type scheduled = std::move(m_spareScheduled.back());
    m_spareScheduled.pop_back();
    scheduled.key() = id;
    scheduled.mapped() = Scheduled {dueAt, std::move(call)};
    m_scheduled.insert(std::move(scheduled));
    // recycle fills both spare lists together, so one is here whenever the other had one.
    DueSet::node_type due = std::move(m_spareDue.back());
    m_spareDue.pop_back();
    due.value() = {dueAt, id};
    m_due.insert(std::move(due));
    return id;
}

// An id that has already run or been cleared is ignored.
void MainLoop::clearTimeout(TimeoutId id)
{
    auto it = m_scheduled.find(id);
    if (it == m_scheduled.end())
        return;
    DueSet::node_type due = m_due.extract({it->second.dueAt, id});
    recycle(m_scheduled.extract(it), std::move(due));
}

void MainLoop::recycle(ScheduledMap::node_type scheduled, DueSet::node_type due)
{
    // A few are enough for the timers that step on at once.
    constexpr size_t kSpares = 8;
    if (!scheduled || !due || m_spareScheduled.size() >= kSpares)
        return;
    // Frees the call's captures now instead of when the node is next used.
    scheduled.mapped().call = nullptr;
    m_spareScheduled.push_back(std::move(scheduled));
    m_spareDue.push_back(std::move(due));
}

void MainLoop::callLater(std::function<void()> call)
{
    m_later.push_back(std::move(call));
}

void MainLoop::setFrameRate(double fps)
{
    // Zero, negative, infinite and NaN rates all turn frames off.
    m_frameRate = fps > 0 && std::isfinite(fps) ? fps : 0;
    restartFrames(m_clock.nowMs());
}

void MainLoop::restartFrames(std::int64_t originMs)
{
    m_frameOriginMs = originMs;
    m_framesSinceOrigin = 0;
    m_nextFrameMs = frameTime(1);
}

double MainLoop::frameTime(std::uint64_t frame) const
{
    // From the origin each time, so a period like 33.3 ms does not drift.
    return m_frameRate > 0 ? double(m_frameOriginMs) + double(frame) * 1000.0 / m_frameRate : 0;
}

void MainLoop::runTurn()
{
    std::vector<std::function<void()>> posted;
    if (m_postedOrWoken.load(std::memory_order_acquire)) {
        std::lock_guard lock(m_mutex);
        // Swapped out so that the calls run without the lock and may post again; whatever they add
        // waits for the next turn.
        posted.swap(m_posted);
        m_woken = false;
        m_postedOrWoken.store(false, std::memory_order_relaxed);
    }
    std::vector<std::function<void()>> later;
    later.swap(m_later);

    for (const auto& completion : posted)
        detail::runGuarded("loop", completion, "a posted completion");
    for (const auto& call : later)
        detail::runGuarded("loop", call, "a callLater call");
    runDueTimers();
    tickFrameIfDue();
}

void MainLoop::runDueTimers()
{
    // Fix the due set first, so a call scheduled from a call waits a turn.
    // The list is the one the last round used (a call running a nested
    // loop finds none and makes its own).
    std::int64_t now = m_clock.nowMs();
    std::vector<TimeoutId> due = std::move(m_dueScratch);
    due.clear();
    for (auto it = m_due.begin(); it != m_due.end() && it->first <= now; ++it)
        due.push_back(it->second);
    for (TimeoutId id : due) {
        auto it = m_scheduled.find(id);
        if (it == m_scheduled.end())
            continue; // Cleared by an earlier call of this step.
        // Both entries leave the registry before the call runs, so clearing its own id from inside
        // finds nothing and does no harm.
        DueSet::node_type dueNode = m_due.extract({it->second.dueAt, id});
        ScheduledMap::node_type scheduled = m_scheduled.extract(it);
        detail::runGuarded("loop", scheduled.mapped().call, "a delayed call");
        recycle(std::move(scheduled), std::move(dueNode));
    }
    m_dueScratch = std::move(due);
}

// Sends at most one frame each turn. At 25 fps from origin 0, a turn at 130 ms sends one frame;
// the next would be due at 80, already past, so counting restarts at 130 and the next frame falls
// at 170.
void MainLoop::tickFrameIfDue()
{
    if (m_frameRate <= 0 || double(m_clock.nowMs()) < m_nextFrameMs)
        return;
    ++m_framesSinceOrigin;
    m_nextFrameMs = frameTime(m_framesSinceOrigin + 1);
    if (m_nextFrameMs <= double(m_clock.nowMs()))
        restartFrames(m_clock.nowMs());
    ++m_frameCount;
    Event enter(Event::ENTER_FRAME);
    dispatchEvent(enter);
    Event exit(Event::EXIT_FRAME);
    dispatchEvent(exit);
}

bool MainLoop::hasQueuedWork()
{
    return !m_later.empty() || m_postedOrWoken.load(std::memory_order_acquire);
}

std::int64_t MainLoop::nextDueMs() const
{
    std::int64_t next = m_due.empty() ? kNever : m_due.begin()->first;
    if (m_frameRate > 0)
        next = std::min(next, std::int64_t(std::ceil(m_nextFrameMs)));
    return next;
}

void MainLoop::waitForWork()
{
    if (!m_later.empty())
        return;
    std::int64_t next = nextDueMs();
    std::unique_lock lock(m_mutex);
    // Checked under the lock, so a post made just before the wait is not missed.
    auto ready = [this] { return m_woken || m_quit || !m_posted.empty(); };
    // Without a moving clock or a due time, only post, wake or quit can end the wait.
    if (!m_clock.movesByItself() || next == kNever) {
        m_wakeup.wait(lock, ready);
        return;
    }
    std::int64_t waitMs = next - m_clock.nowMs();
    if (waitMs > 0)
        m_wakeup.wait_for(lock, std::chrono::milliseconds(waitMs), ready);
}

bool MainLoop::takeQuit()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_quit, false);
}

void MainLoop::run()
{
    runUntil([] { return false; });
}

// done is asked before and after each turn, so the loop does not sleep once the turn has met the
// condition.
void MainLoop::runUntil(const std::function<bool()>& done)
{
    while (!done()) {
        runTurn();
        if (done() || takeQuit())
            return;
        waitForWork();
    }
}

void MainLoop::runFor(std::int64_t ms)
{
    auto* fake = dynamic_cast<FakeClock*>(&m_clock);
    assert(fake && "runFor moves a FakeClock");
    if (!fake)
        return;
    const std::int64_t end = fake->nowMs() + std::max<std::int64_t>(ms, 0);
    for (;;) {
        runTurn();
        // Queued work gets another turn at the same time. At 25 fps from origin 0, runFor(100)
        // steps to 40 and 80, sees 120 past the end, and finishes at 100.
        std::int64_t next = hasQueuedWork() ? fake->nowMs() : nextDueMs();
        if (next > end)
            break;
        fake->setNow(next);
    }
    fake->setNow(end);
}

} // namespace platform
