// The five-axis radar chart of a star's attributes: a fixed pentagonal grid
// and, above it, the value polygon, each point on its own spoke at the
// fraction value / maximum. Values are not clamped.
#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <array>
#include <memory>
#include <utility>

namespace account {

class rodaUi : public platform::display::Sprite {
public:
    rodaUi();
    void init();
    // Five [value, maximum] pairs in axis order.
    void setValue(const std::array<std::pair<double, double>, 5>& pairs);
    // The polygon's points as last drawn.
    const std::array<std::pair<double, double>, 5>& points() const { return m_points; }

private:
    std::array<double, 5> m_slopes {};
    std::array<double, 5> m_lengths {};
    std::shared_ptr<platform::display::Shape> m_polygon;
    std::array<std::pair<double, double>, 5> m_points {};
};

} // namespace account
