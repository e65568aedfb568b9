// A whole-second count-down on a one-second frame timer: a per-second
// callback with the milliseconds left (N*1000 at once, then one second less
// each tick down to 0) and a completion callback right after the 0.
//
//   m_countDown.setEventFunc([this](int leftMs) { showLeft(leftMs); });
//   m_countDown.setCompleteFunc([this] { requestReward(); });
//   m_countDown.startCountDown(reply["time"].toNumber());
#pragma once

#include "ui/timers/EnterFrameTimer.h"

#include <functional>

namespace ui {

class CountDownTimer {
public:
    static constexpr int COUNT_DOWN_DELAY = 1000;

    CountDownTimer();
    ~CountDownTimer();
    CountDownTimer(const CountDownTimer&) = delete;
    CountDownTimer& operator=(const CountDownTimer&) = delete;

    // The callback gets the milliseconds left first, then EXTRA.
    template <class F, class... Extra> void setEventFunc(F callback, Extra... extra)
    {
        m_onSecond = [callback, extra...](int leftMs) { callback(leftMs, extra...); };
    }
    void setEventFunc(std::nullptr_t) { m_onSecond = nullptr; }
    template <class F, class... Args> void setCompleteFunc(F callback, Args... args)
    {
        m_onComplete = [callback, args...] { callback(args...); };
    }
    void setCompleteFunc(std::nullptr_t) { m_onComplete = nullptr; }

    // Starts (or restarts) from MS rounded to whole seconds, halves up; a
    // start under half a second does nothing at all.
    void startCountDown(double ms);
    // Stops without a callback; leftTime() becomes -1.
    void stopCountDown();
    // Stops, sets leftTime() to 0 and drops both callbacks.
    void clear();

    int leftTime() const { return m_leftTime; }
    const EnterFrameTimer& timer() const { return m_timer; }

private:
    void onTick();

    EnterFrameTimer m_timer {COUNT_DOWN_DELAY};
    platform::ListenerToken m_tickToken;
    int m_leftTime = 0;
    std::function<void(int)> m_onSecond;
    std::function<void()> m_onComplete;
    // Lets onTick() notice that a callback destroyed the count-down.
    std::shared_ptr<char> m_life = std::make_shared<char>();
};

} // namespace ui
