/*
 * Computes where and how large the stage appears in a window, converts points between the two, and
 * writes the composed window as PNG. compute() fills every value the conversions use, so they are
 * consistent with the image's placement.
 */
#include "platform/window/WindowFit.h"

#include "platform/render/RenderTarget.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace platform::window {

namespace {

// The stage takes no larger density; a larger window shows the stage at it,
// centred.
constexpr double kMaxPixelScale = 8;

PixelSize atLeastOne(PixelSize size)
{
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

} // namespace

WindowFit WindowFit::compute(
    WindowScale scale, int designWidth, int designHeight, PixelSize window, PixelSize device)
{
    // Raising sides to 1 keeps the divisions below, and later those by density and scale, away
    // from zero.
    window = atLeastOne(window);
    device = atLeastOne(device);
    designWidth = std::max(designWidth, 1);
    designHeight = std::max(designHeight, 1);
    WindowFit fit;
    fit.densityX = double(device.width) / window.width;
    fit.densityY = double(device.height) / window.height;
    if (scale == WindowScale::None) {
        fit.screenWidth = window.width;
        fit.screenHeight = window.height;
        // One scale serves both axes here, taken from the horizontal density.
        fit.pixelScale = std::min(fit.densityX, kMaxPixelScale);
        fit.width = device.width;
        fit.height = device.height;
        return fit;
    }
    // Device pixels per design pixel: the whole design area shows.
    const double pixels = std::min(
        {double(device.width) / designWidth, double(device.height) / designHeight, kMaxPixelScale});
    fit.screenWidth = designWidth;
    fit.screenHeight = designHeight;
    fit.pixelScale = pixels;
    // Rounds to whole pixels, so 466.7 becomes 467; the clamp keeps the image within the window
    // and at least one pixel wide.
    fit.width = std::clamp(int(std::lround(designWidth * pixels)), 1, device.width);
    fit.height = std::clamp(int(std::lround(designHeight * pixels)), 1, device.height);
    // Whole device pixels, so the image is copied into the window unscaled.
    fit.x = (device.width - fit.width) / 2;
    // An odd remainder goes to the far side: 433 spare rows leave 216 above and 217 below.
    fit.y = (device.height - fit.height) / 2;
    return fit;
}

// Goes to device pixels first, because the bars are measured in them. With a bar of 100 and scale
// 1.125, window x 156 gives 56 / 1.125 = 49.8. Points in the bars are not clamped.
display::Point WindowFit::toScreen(display::Point window) const
{
    const double deviceX = window.x * densityX;
    const double deviceY = window.y * densityY;
    return {(deviceX - x) / pixelScale, (deviceY - y) / pixelScale};
}

display::Point WindowFit::toWindow(display::Point screen) const
{
    return {(screen.x * pixelScale + x) / densityX, (screen.y * pixelScale + y) / densityY};
}

bool writeWindowPng(const render::RenderTarget& image, const WindowFit& fit, PixelSize device, uint32_t bar,
    const std::string& path)
{
    device = atLeastOne(device);
    render::RenderTarget window(device.width, device.height);
    cairo_t* cr = cairo_create(window.surface());
    cairo_set_source_rgb(cr, ((bar >> 16) & 0xFF) / 255.0, ((bar >> 8) & 0xFF) / 255.0, (bar & 0xFF) / 255.0);
    // The bar colour fills everything first and the image then covers its own place.
    cairo_paint(cr);
    cairo_set_source_surface(cr, image.surface(), fit.x, fit.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    return window.writePng(path);
}

} // namespace platform::window
