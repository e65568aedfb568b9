// The two score displays drawn from digit pictures: the big one of the
// replay and the result ("num_0" to "num_9"), and the small one of a half's
// goals on the result ("numA_0" to "numA_9"). Up to two digits: a value of
// 100 or more shows its last two.
//
//   num1->setValue(num1->currentNum + 1);   // a goal on the replay
//   half->setValue(12);                     // "numA_1" at x -10, "numA_2" at x 10
#pragma once

#include "platform/display/Shape.h"

#include <cstdint>

namespace matchshows {

class MatchNumCompents : public platform::display::Shape {
public:
    // LEFT: the side of the scoreboard; it changes nothing in the drawing.
    explicit MatchNumCompents(bool left);

    void setValue(int32_t n);

    int32_t currentNum = 0;
    const bool left;
};

class MatchNumCompents2 : public platform::display::Shape {
public:
    MatchNumCompents2();

    void setValue(int32_t n, double gap = 20);

    int32_t currentNum = 0;
};

} // namespace matchshows
