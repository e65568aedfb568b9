#include "platform/window/HeadlessBackend.h"

#include <cmath>

namespace platform::window {

HeadlessBackend::HeadlessBackend(display::Stage& stage, int windowWidth, int windowHeight, double pixelScale)
    : m_stage(stage)
    , m_target(int(std::lround(windowWidth * pixelScale)), int(std::lround(windowHeight * pixelScale)))
{
    m_stage.setWindowSize(windowWidth, windowHeight, pixelScale);
}

void HeadlessBackend::resize(int windowWidth, int windowHeight, double pixelScale)
{
    m_stage.setWindowSize(windowWidth, windowHeight, pixelScale);
    m_target.resize(int(std::lround(windowWidth * m_stage.pixelScale())),
        int(std::lround(windowHeight * m_stage.pixelScale())));
}

std::vector<display::Rectangle> HeadlessBackend::present()
{
    return m_renderer.render(m_stage, m_target);
}

bool HeadlessBackend::screenshot(const std::string& path)
{
    present();
    return m_target.writePng(path);
}

} // namespace platform::window
