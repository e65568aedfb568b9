/*
 * Builds a repeating timer from one-shot delayed calls: each tick dispatches its event and only
 * then schedules the next. At most one call is pending, and m_pending holds its id, or 0 for none.
 * Starting, stopping and changing the delay all go through that id, even from inside a listener.
 */
#include "platform/core/Timer.h"

#include <algorithm>

namespace platform {

Timer::Timer(MainLoop& loop, std::int64_t delayMs, int repeatCount)
    : m_loop(loop)
    , m_delayMs(std::max(delayMs, kMinDelayMs))
    , m_repeatCount(std::max(repeatCount, 0))
{
}

Timer::~Timer()
{
    m_loop.clearTimeout(m_pending);
}

void Timer::setDelay(std::int64_t delayMs)
{
    m_delayMs = std::max(delayMs, kMinDelayMs);
    if (m_running) {
        m_loop.clearTimeout(m_pending);
        schedule();
    }
}

void Timer::setRepeatCount(int repeatCount)
{
    m_repeatCount = std::max(repeatCount, 0);
    if (m_running && countReached())
        stop();
}

void Timer::start()
{
    if (m_running)
        return;
    m_running = true;
    schedule();
}

void Timer::stop()
{
    m_running = false;
    m_loop.clearTimeout(m_pending);
    m_pending = 0;
}

void Timer::reset()
{
    stop();
    m_currentCount = 0;
}

void Timer::schedule()
{
    m_pending = m_loop.setTimeout([this] { tick(); }, m_delayMs);
}

void Timer::tick()
{
    // Zeroed before dispatching, so a nonzero id afterwards means that a listener has already
    // scheduled the next tick and scheduling here would double it.
    m_pending = 0;
    ++m_currentCount;
    std::weak_ptr<char> life = m_life;
    TimerEvent timer(TimerEvent::TIMER);
    dispatchEvent(timer);
    if (life.expired())
        return;
    // A listener stopped it, or stopped and started it again.
    if (!m_running || m_pending != 0)
        return;
    if (countReached()) {
        m_running = false;
        TimerEvent complete(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(complete);
        return;
    }
    schedule();
}

} // namespace platform
