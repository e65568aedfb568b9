// The image a stage is drawn into: premultiplied ARGB device pixels in a
// cairo image surface. The headless backend writes it as PNG; the window
// backend uploads its changed rectangles.
#pragma once

#include "platform/display/Rectangle.h"

#include <cstdint>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Keeps nothing of the old pixels; the next frame redraws everything.
    void resize(int width, int height);
    cairo_surface_t* surface() const { return m_surface; }
    const uint32_t* pixels() const;
    int strideBytes() const;
    // 0xAARRGGBB, unpremultiplied; 0 outside.
    uint32_t pixel(int x, int y) const;
    bool writePng(const std::string& path) const;

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
};

} // namespace platform::render
