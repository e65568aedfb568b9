// A Flash-style timer: fires TimerEvent::TIMER every delay milliseconds,
// repeatCount times (0: until stopped), then TimerEvent::TIMER_COMPLETE.
// It runs on the main loop's delayed calls; destroying it cancels it, and a
// TIMER listener may stop, reset or even destroy its timer. The loop must
// outlive the timer.
//
//   m_countDown = std::make_unique<Timer>(loop, 1000, 60);
//   m_countDown->addEventListener(TimerEvent::TIMER, this, &CountDownMed::onSecond);
//   m_countDown->start();
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"

#include <cstdint>
#include <memory>

namespace platform {

class TimerEvent : public Event {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";
    using Event::Event;
};

class Timer : public EventDispatcher {
public:
    // Shorter delays are raised to this, so a timer cannot spin the loop.
    static constexpr std::int64_t kMinDelayMs = 1;

    Timer(MainLoop& loop, std::int64_t delayMs, int repeatCount = 0);
    ~Timer() override;

    std::int64_t delay() const { return m_delayMs; }
    // While running, the wait for the next tick starts again from now.
    void setDelay(std::int64_t delayMs);
    int repeatCount() const { return m_repeatCount; }
    // A running timer whose count is already reached stops without completing.
    void setRepeatCount(int repeatCount);
    int currentCount() const { return m_currentCount; }
    bool running() const { return m_running; }

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    void schedule();
    void tick();
    bool countReached() const { return m_repeatCount > 0 && m_currentCount >= m_repeatCount; }

    MainLoop& m_loop;
    std::int64_t m_delayMs;
    int m_repeatCount;
    int m_currentCount = 0;
    bool m_running = false;
    TimeoutId m_pending = 0;
    // Lets tick() notice that a listener destroyed the timer.
    std::shared_ptr<char> m_life = std::make_shared<char>();
};

} // namespace platform
