/*
 * Owns one cairo image surface and replaces it when the size changes. Sizes are clamped before
 * they are stored, so the bounds test in pixel() works on the size the surface was requested with.
 * A resize that replaces the surface invalidates pointers taken earlier from surface() or
 * pixels().
 */
#include "platform/render/RenderTarget.h"

#include <algorithm>
#include <cairo.h>

namespace platform::render {

namespace {
int clampSide(int v)
{
    return std::clamp(v, 1, 16384);
}
} // namespace

RenderTarget::RenderTarget(int width, int height)
    : m_width(clampSide(width))
    , m_height(clampSide(height))
    , m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height))
{
}

RenderTarget::~RenderTarget()
{
    cairo_surface_destroy(m_surface);
}

void RenderTarget::resize(int width, int height)
{
    width = clampSide(width);
    height = clampSide(height);
    // Compared after clamping, so asking for width 0 on a target 1 wide counts as no change, and
    // the surface keeps its pixels.
    if (width == m_width && height == m_height)
        return;
    cairo_surface_destroy(m_surface);
    m_width = width;
    m_height = height;
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
}

const uint32_t* RenderTarget::pixels() const
{
    // Cairo may hold back drawing, so it is flushed before the memory is read directly.
    cairo_surface_flush(m_surface);
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(m_surface));
}

int RenderTarget::strideBytes() const
{
    return cairo_image_surface_get_stride(m_surface);
}

uint32_t RenderTarget::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    const auto* row = reinterpret_cast<const unsigned char*>(pixels()) + size_t(y) * size_t(strideBytes());
    const uint32_t pm = reinterpret_cast<const uint32_t*>(row)[x];
    const uint32_t a = pm >> 24;
    if (a == 0)
        return 0;
    if (a == 255)
        return pm;
    // Divides alpha back out, rounding to nearest: alpha 128 with a stored 64 gives (16320 + 64) /
    // 128 = 128. The cap keeps a channel larger than its alpha from spilling into the next one.
    auto un = [a](uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
    return a << 24 | un((pm >> 16) & 0xFF) << 16 | un((pm >> 8) & 0xFF) << 8 | un(pm & 0xFF);
}

bool RenderTarget::writePng(const std::string& path) const
{
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace platform::render
