// How a window shows the stage. Fit: the stage's screen is its design size,
// scaled uniformly into the window and centred between bars; the renderer
// draws it at that scale times the window's pixel density, so vectors and
// text are drawn sharp at every size rather than stretched. None: the
// stage's screen is the window itself, one stage pixel per window pixel (the
// stage's own scale mode then decides).
//
//   const WindowFit fit = WindowFit::compute(WindowScale::Fit, 960, 640, {1280, 720}, {1280, 720});
//   stage.setWindowSize(fit.screenWidth, fit.screenHeight, fit.pixelScale); // 960 x 640 at 1.125
//   stage.pointerDown(fit.toScreen({x, y}).x, ...);                     // window -> stage screen
#pragma once

#include "platform/display/Point.h"

#include <string>

namespace platform::render {
class RenderTarget;
}

namespace platform::window {

enum class WindowScale { Fit, None };

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct WindowFit {
    // What the stage is told: its screen in logical pixels, and device
    // pixels per logical pixel.
    int screenWidth = 0;
    int screenHeight = 0;
    double pixelScale = 1;
    // Where the stage's image goes in the window, in device pixels.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Device pixels per window coordinate, on each axis (above 1 on HiDPI).
    double densityX = 1;
    double densityY = 1;

    // WINDOW is the size the windowing system gives (coordinates of pointer
    // events), DEVICE the pixels drawn into it. Sides below 1 count as 1.
    static WindowFit compute(
        WindowScale scale, int designWidth, int designHeight, PixelSize window, PixelSize device);

    // A window coordinate as a coordinate of the stage's screen, and back.
    display::Point toScreen(display::Point window) const;
    display::Point toWindow(display::Point screen) const;

    bool operator==(const WindowFit&) const = default;
};

// Writes the whole window as PNG: IMAGE (the stage's, WIDTH x HEIGHT) at its
// place, the bars around it in BAR (0xRRGGBB). False when it cannot be written.
bool writeWindowPng(const render::RenderTarget& image, const WindowFit& fit, PixelSize device, uint32_t bar,
    const std::string& path);

} // namespace platform::window
