// Draws a stage into an image instead of a window: for tests, CI and
// screenshots. present() redraws what changed; screenshot() writes PNG. With
// WindowScale::Fit it shows the stage as the window would (WindowFit), and
// the screenshot is the whole window, bars included.
#pragma once

#include "platform/display/Stage.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/window/WindowFit.h"

#include <string>

namespace platform::window {

class HeadlessBackend {
public:
    // The stage is told the window size; it must outlive the backend.
    HeadlessBackend(display::Stage& stage, int windowWidth, int windowHeight, double pixelScale = 1,
        WindowScale scale = WindowScale::None);

    void resize(int windowWidth, int windowHeight, double pixelScale = 1);
    // Redraws the changed parts; returns the device rectangles redrawn.
    std::vector<display::Rectangle> present();
    // Presents, then writes the image; false when the file cannot be written.
    bool screenshot(const std::string& path);

    // The stage's image (the window less its bars).
    render::RenderTarget& target() { return m_target; }
    render::Renderer& renderer() { return m_renderer; }
    const WindowFit& fit() const { return m_fit; }

private:
    display::Stage& m_stage;
    WindowScale m_scale;
    WindowFit m_fit;
    PixelSize m_device;
    render::RenderTarget m_target {1, 1};
    render::Renderer m_renderer;
};

} // namespace platform::window
