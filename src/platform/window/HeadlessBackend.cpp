/*
 * Draws a stage into a picture in memory instead of a window. resize works out the sizes that
 * present and screenshot rely on, so the constructor calls it; screenshot presents first, so the
 * file shows the stage as it is now.
 */
#include "platform/window/HeadlessBackend.h"

#include <cmath>

namespace platform::window {

HeadlessBackend::HeadlessBackend(
    display::Stage& stage, int windowWidth, int windowHeight, double pixelScale, WindowScale scale)
    : m_stage(stage)
    , m_scale(scale)
{
    resize(windowWidth, windowHeight, pixelScale);
}

void HeadlessBackend::resize(int windowWidth, int windowHeight, double pixelScale)
{
    // Catches NaN as well as infinity, which a test of <= 0 alone would let through.
    if (!std::isfinite(pixelScale) || pixelScale <= 0)
        pixelScale = 1;
    m_device = {int(std::lround(windowWidth * pixelScale)), int(std::lround(windowHeight * pixelScale))};
    m_fit = WindowFit::compute(
        m_scale, m_stage.designWidth(), m_stage.designHeight(), {windowWidth, windowHeight}, m_device);
    if (m_scale == WindowScale::None) {
        // The stage keeps the density it was given.
        m_stage.setWindowSize(windowWidth, windowHeight, pixelScale);
        // Sized from the density the stage holds after setWindowSize, not from the argument: a
        // width of 960 at 1.5 gives 1440.
        m_target.resize(int(std::lround(windowWidth * m_stage.pixelScale())),
            int(std::lround(windowHeight * m_stage.pixelScale())));
        return;
    }
    m_stage.setWindowSize(m_fit.screenWidth, m_fit.screenHeight, m_fit.pixelScale);
    m_target.resize(m_fit.width, m_fit.height);
}

std::vector<display::Rectangle> HeadlessBackend::present()
{
    return m_renderer.render(m_stage, m_target);
}

bool HeadlessBackend::screenshot(const std::string& path)
{
    present();
    if (m_scale == WindowScale::None)
        return m_target.writePng(path);
    return writeWindowPng(m_target, m_fit, m_device, 0x000000, path);
}

} // namespace platform::window
