// Draws a stage into an image instead of a window: for tests, CI and
// screenshots. present() redraws what changed; screenshot() writes PNG.
#pragma once

#include "platform/display/Stage.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

#include <string>

namespace platform::window {

class HeadlessBackend {
public:
    // The stage is told the window size; it must outlive the backend.
    HeadlessBackend(display::Stage& stage, int windowWidth, int windowHeight, double pixelScale = 1);

    void resize(int windowWidth, int windowHeight, double pixelScale = 1);
    // Redraws the changed parts; returns the device rectangles redrawn.
    std::vector<display::Rectangle> present();
    // Presents, then writes the image; false when the file cannot be written.
    bool screenshot(const std::string& path);

    render::RenderTarget& target() { return m_target; }
    render::Renderer& renderer() { return m_renderer; }

private:
    display::Stage& m_stage;
    render::RenderTarget m_target;
    render::Renderer m_renderer;
};

} // namespace platform::window
