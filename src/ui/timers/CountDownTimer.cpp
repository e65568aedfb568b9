#include "ui/timers/CountDownTimer.h"

#include <algorithm>
#include <cmath>

namespace ui {

CountDownTimer::CountDownTimer()
{
    m_tickToken
        = m_timer.addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { onTick(); });
}

CountDownTimer::~CountDownTimer() = default;

void CountDownTimer::startCountDown(double ms)
{
    // Whole seconds, halves upward (1499 gives 1, 1500 gives 2). A start that
    // rounds to 0 or below starts nothing: a run already going on meets that
    // count at its next tick (0 completes it, below 0 ticks on idle).
    const double seconds = std::floor(ms / 1000 + 0.5);
    m_leftTime = std::isnan(seconds) ? 0 : static_cast<int>(std::clamp(seconds, -2147483.0, 2147483.0));
    if (m_leftTime <= 0)
        return;
    m_timer.start();
    if (m_onSecond)
        m_onSecond(m_leftTime * 1000);
}

void CountDownTimer::stopCountDown()
{
    m_timer.stop();
    m_leftTime = -1;
}

void CountDownTimer::clear()
{
    stopCountDown();
    m_leftTime = 0;
    m_onSecond = nullptr;
    m_onComplete = nullptr;
}

void CountDownTimer::onTick()
{
    const std::weak_ptr<char> alive = m_life;
    if (m_leftTime > 0) {
        --m_leftTime;
        if (m_onSecond) {
            auto onSecond = m_onSecond; // The callback may replace itself.
            onSecond(m_leftTime * 1000);
            if (alive.expired())
                return;
        }
    }
    if (m_leftTime == 0) {
        stopCountDown();
        if (m_onComplete) {
            auto onComplete = m_onComplete;
            onComplete();
        }
    }
}

} // namespace ui
