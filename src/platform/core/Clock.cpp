/*
 * Supplies milliseconds from a steady clock's start point or from a counter that callers move.
 */
#include "platform/core/Clock.h"

#include <cassert>

namespace platform {

Clock::~Clock() = default;

SteadyClock::SteadyClock()
    : m_start(std::chrono::steady_clock::now())
{
}

std::int64_t SteadyClock::nowMs() const
{
    // Counted from construction; the cast drops fractions, so 1.9 ms reads as 1.
    auto elapsed = std::chrono::steady_clock::now() - m_start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

FakeClock::FakeClock(std::int64_t startMs)
    : m_now(startMs)
{
}

void FakeClock::advance(std::int64_t ms)
{
    // Where asserts are compiled out, a negative step is ignored.
    assert(ms >= 0);
    if (ms > 0)
        m_now += ms;
}

void FakeClock::setNow(std::int64_t ms)
{
    if (ms > m_now.load())
        m_now = ms;
}

} // namespace platform
