// Easing curves for tweens: each maps the elapsed share of a tween (0 to 1)
// to the share of the way its value has moved. Back and elastic overshoot.
#pragma once

namespace platform {

using Ease = double (*)(double t);

namespace ease {

double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double bounceIn(double t);
double bounceOut(double t);

} // namespace ease
} // namespace platform
