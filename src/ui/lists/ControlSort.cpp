/*
 * Places each control by its index from x and y, and runs again whenever the row changes.
 */
#include "ui/lists/ControlSort.h"

#include <algorithm>

namespace ui {

namespace {
constexpr int kRowLength = 10;
constexpr int kSecondRowDrop = 85;
} // namespace

ControlSort::ControlSort(Controls controls, int space, std::string axis, bool forward)
    : m_controls(std::move(controls))
    , m_space(space)
    , m_alongX(axis != "y")
    , m_direction(forward ? 1 : -1)
{
    // x and y are still 0 here, so a caller that sets them must call update() again.
    update();
}

void ControlSort::update()
{
    for (size_t i = 0; i < m_controls.size(); ++i) {
        auto& control = *m_controls[i];
        control.setX(x);
        control.setY(y);
        if (i < kRowLength) {
            const double size = m_alongX ? control.width() : control.height();
            // Backwards from x 830 with space 5, a third control 60 wide lands at 830 - 65 * 2 =
            // 700.
            const double along = (size + m_space) * double(i) * m_direction + (m_alongX ? x : y);
            m_alongX ? control.setX(along) : control.setY(along);
        } else {
            control.setY(y + kSecondRowDrop);
            // Reads a control this pass has already placed, so the loop must run upwards.
            const double above = m_controls[i - kRowLength]->x();
            m_alongX ? control.setX(above) : control.setY(above);
        }
    }
}

void ControlSort::removeBtn(const platform::display::DisplayObject* button)
{
    std::erase_if(m_controls, [button](const auto& control) { return control.get() == button; });
    update();
}

} // namespace ui
