/*
 * Turns elapsed clock time into TIMER events, stepping the running timers on each frame. The list,
 * the clock and the frame subscription are shared by all timers and set up by init, before which
 * time reads as 0 and nothing is stepped. start puts a timer on the list and stop takes it off,
 * while step sends the periods due in one batch. Listeners may stop, restart or destroy timers
 * meanwhile, so step checks after a TIMER event before it goes on.
 */
#include "ui/timers/EnterFrameTimer.h"

#include <algorithm>
#include <vector>

namespace ui {
namespace {

struct FrameTimers {
    const platform::Clock* clock = nullptr;
    platform::ListenerToken tick;
    // Not owned: a timer leaves through stop, which its destructor calls as well.
    std::vector<EnterFrameTimer*> running;

    void stepAll()
    {
        // A timer may stop, start or destroy timers while it is stepped: walk
        // a copy, and skip whatever has left the list meanwhile.
        const auto snapshot = running;
        // The search compares addresses only, so a timer destroyed meanwhile is not dereferenced.
        // One first started during the walk is not in the copy and waits for the next frame.
        for (EnterFrameTimer* timer : snapshot) {
            if (std::find(running.begin(), running.end(), timer) != running.end())
                timer->step();
        }
    }
};

FrameTimers& frameTimers()
{
    static FrameTimers timers;
    return timers;
}

std::int64_t nowMs()
{
    const auto* clock = frameTimers().clock;
    return clock ? clock->nowMs() : 0;
}

} // namespace

void EnterFrameTimer::init(platform::EventDispatcher& frameSource, const platform::Clock& clock)
{
    auto& timers = frameTimers();
    timers.running.clear();
    timers.clock = &clock;
    timers.tick = frameSource.addEventListener(
        platform::Event::ENTER_FRAME, [](platform::Event&) { frameTimers().stepAll(); });
}

void EnterFrameTimer::shutdown()
{
    auto& timers = frameTimers();
    timers.tick.reset();
    timers.running.clear();
    timers.clock = nullptr;
}

std::size_t EnterFrameTimer::runningCount()
{
    return frameTimers().running.size();
}

EnterFrameTimer::EnterFrameTimer(int delayMs, int repeatCount)
    : m_delayMs(delayMs)
    , m_repeatCount(repeatCount)
{
}

EnterFrameTimer::~EnterFrameTimer()
{
    stop();
}

void EnterFrameTimer::reset()
{
    m_currentCount = 0;
    m_referenceMs = nowMs();
    ++m_phase;
}

void EnterFrameTimer::start()
{
    m_referenceMs = nowMs();
    ++m_phase;
    m_running = true;
    auto& list = frameTimers().running;
    // A timer already listed keeps its place; a second entry would have it stepped twice a frame.
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
}

void EnterFrameTimer::stop()
{
    if (!m_running)
        return;
    m_running = false;
    auto& list = frameTimers().running;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void EnterFrameTimer::step()
{
    // Also keeps a delay of 0 out of the division below.
    if (!m_running || m_delayMs <= 0)
        return;
    m_currentMs = nowMs();
    if (m_currentMs - m_referenceMs < m_delayMs)
        return;
    // With delay 1000, reference 0 and a clock at 2500, two periods are due; the reference ends at
    // 2000 and the 500 ms left count towards the next one.
    const std::int64_t due = (m_currentMs - m_referenceMs) / m_delayMs;
    const std::uint64_t phase = m_phase;
    const std::weak_ptr<char> alive = m_life;
    for (std::int64_t i = 0; i < due; ++i) {
        ++m_currentCount;
        m_referenceMs += m_delayMs;
        if (m_repeatCount > 0 && m_currentCount >= m_repeatCount) {
            // Stopped before the last events, so a listener may start the timer again and the
            // return leaves that new run alone.
            stop();
            send(platform::TimerEvent::TIMER);
            if (alive.expired())
                return;
            send(platform::TimerEvent::TIMER_COMPLETE);
            return;
        }
        send(platform::TimerEvent::TIMER);
        // A listener that stopped, restarted or reset the timer (or destroyed
        // it) ends the batch: the periods left belong to the old run.
        if (alive.expired() || !m_running || m_phase != phase)
            return;
    }
}

void EnterFrameTimer::send(std::string_view type)
{
    if (!hasEventListener(type))
        return;
    platform::TimerEvent event(type);
    dispatchEvent(event);
}

} // namespace ui
