/*
 * Computes easing curves as pure functions of a tween's elapsed share; the formulas run from 0 to
 * 1, and only the elastic ones clamp a share outside that range.
 */
#include "platform/core/Ease.h"

#include <cmath>
#include <numbers>

namespace platform::ease {

namespace {
// The usual overshoot of the back curves, about 10 %.
constexpr double kBack = 1.70158;
// The in-out curve squeezes each swing into half the time, so it takes a larger constant.
constexpr double kBackInOut = kBack * 1.525;
constexpr double kElasticPeriod = 2 * std::numbers::pi / 3;
} // namespace

double linear(double t)
{
    return t;
}

double quadIn(double t)
{
    return t * t;
}

double quadOut(double t)
{
    return t * (2 - t);
}

double quadInOut(double t)
{
    return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
}

double cubicIn(double t)
{
    return t * t * t;
}

double cubicOut(double t)
{
    return 1 - std::pow(1 - t, 3);
}

double cubicInOut(double t)
{
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

double backIn(double t)
{
    return t * t * ((kBack + 1) * t - kBack);
}

double backOut(double t)
{
    // Mirrors backIn: the result equals 1 - backIn(1 - t), so the overshoot comes at the end.
    double u = t - 1;
    return 1 + u * u * ((kBack + 1) * u + kBack);
}

double backInOut(double t)
{
    if (t < 0.5)
        return std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2;
    return (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
}

double elasticIn(double t)
{
    // The ends are returned exactly, since the formula would give about -0.0005 at 0.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElasticPeriod);
}

double elasticOut(double t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElasticPeriod) + 1;
}

// Four parabolas that meet at 1, each later one dipping less. For t = 0.5 the second applies: t
// becomes about -0.045 and the result is 0.765625.
double bounceOut(double t)
{
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double bounceIn(double t)
{
    return 1 - bounceOut(1 - t);
}

} // namespace platform::ease
