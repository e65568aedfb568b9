// The five-axis radar chart of a player's attributes: a fixed pentagonal
// grid and, above it, the value polygon, each point on its own spoke at the
// fraction value / maximum. Values are not clamped.
//
//   auto radar = std::make_shared<ui::rodaUi>();
//   radar->init();
//   radar->setValue({{{hit, 175}, {speed, 175}, {body, 175}, {skill, 175}, {defend, 175}}});
#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

namespace ui {

class rodaUi : public platform::display::Sprite {
public:
    static constexpr std::string_view kName = "rodaUi";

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

} // namespace ui
