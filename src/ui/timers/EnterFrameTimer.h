// The frame timer behind every count-down: stepped from the frame tick, it
// measures time with the millisecond clock, so it never drifts. Periods
// missed by late frames (or a paused client) are delivered at once, in one
// batch, on the next frame.
//
//   EnterFrameTimer::init(stage, loop.clock());   // once, at start-up
//   auto timer = std::make_unique<EnterFrameTimer>(1000);
//   auto tick = timer->addEventListener(platform::TimerEvent::TIMER, [](platform::Event&) { ... });
//   timer->start();
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "ui/timers/ITimer.h"

#include <cstdint>
#include <memory>

namespace ui {

class EnterFrameTimer : public platform::EventDispatcher, public ITimer {
public:
    // Subscribes the one class-wide step of all running timers to FRAME_SOURCE's
    // Event::ENTER_FRAME. Called again, it starts over with an empty list.
    static void init(platform::EventDispatcher& frameSource, const platform::Clock& clock);
    // Drops the subscription and the list (the end of the run, and tests).
    static void shutdown();
    // The running timers, in the order they were started.
    static std::size_t runningCount();

    explicit EnterFrameTimer(int delayMs, int repeatCount = 0);
    ~EnterFrameTimer() override;

    int currentCount() const override { return m_currentCount; }
    int delay() const override { return m_delayMs; }
    void setDelay(int delayMs) override { m_delayMs = delayMs; }
    int repeatCount() const override { return m_repeatCount; }
    void setRepeatCount(int repeatCount) override { m_repeatCount = repeatCount; }
    bool running() const override { return m_running; }

    // Sets the count to 0 and restarts the period from now; keeps running.
    void reset() override;
    // Restarts the period from now and joins the stepped timers; the count
    // is kept.
    void start() override;
    void stop() override;
    // Delivers the periods that are due (called by the frame tick).
    void step() override;

private:
    void send(std::string_view type);

    int m_currentCount = 0;
    int m_delayMs;
    int m_repeatCount;
    bool m_running = false;
    std::int64_t m_referenceMs = 0;
    std::int64_t m_currentMs = 0;
    // Bumped by start() and reset(): a batch of the old phase ends there.
    std::uint64_t m_phase = 0;
    // Lets step() notice that a listener destroyed the timer.
    std::shared_ptr<char> m_life = std::make_shared<char>();
};

} // namespace ui
