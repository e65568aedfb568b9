// Milliseconds for the main loop: a real monotonic clock for the client and a
// fake one that tests move by hand, so no test sleeps.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock();
    virtual std::int64_t nowMs() const = 0;
    // A real clock moves by itself, so the loop may block until its next
    // deadline; a fake clock moves only when told, so the loop never waits for it.
    virtual bool movesByItself() const = 0;
};

// Monotonic milliseconds since the clock was made.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    std::int64_t nowMs() const override;
    bool movesByItself() const override { return true; }

private:
    std::chrono::steady_clock::time_point m_start;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(std::int64_t startMs = 0);
    std::int64_t nowMs() const override { return m_now.load(); }
    bool movesByItself() const override { return false; }

    void advance(std::int64_t ms);
    // Never moves backwards: an earlier time is ignored.
    void setNow(std::int64_t ms);

private:
    std::atomic<std::int64_t> m_now;
};

} // namespace platform
