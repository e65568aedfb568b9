/*
 * Draws a panel with ten dots in a circle and turns the circle about its own centre on every
 * frame.
 */
#include "ui/boxes/BusyIndicator.h"

#include <cmath>
#include <numbers>

namespace ui {

PicLoading::PicLoading()
{
    setClassName("picloading");
    setName("picloading");
    graphics().beginFill(0x1A1E2C, 0.8);
    graphics().drawRoundRect(0, 0, 96, 96, 18);
    graphics().endFill();
    m_ring = std::make_shared<platform::display::Shape>();
    m_ring->setX(48);
    m_ring->setY(48);
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDots;
        // Opacity climbs from 0.2 for the first dot to 0.92 for the last.
        m_ring->graphics().beginFill(0xA4FF21, 0.2 + 0.8 * i / kDots);
        m_ring->graphics().drawCircle(std::cos(angle) * 28, std::sin(angle) * 28, 5);
        m_ring->graphics().endFill();
    }
    addChild(m_ring);
    // 36 degrees is the gap between two of the ten dots, so each step lands dots on dot places; a
    // change to kDots needs a new angle.
    m_turn = m_ring->addEventListener(platform::Event::ENTER_FRAME,
        [this](platform::Event&) { m_ring->setRotation(m_ring->rotation() + 36); });
}

} // namespace ui
