#include "platform/render/DirectTarget.h"

#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace platform::render {

namespace {

bool isWhole(double v)
{
    return std::abs(v - std::round(v)) < 1e-6;
}

pixman_image_t* imageOf(cairo_surface_t* surface)
{
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE
        || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    if (!pixels)
        return nullptr;
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, cairo_image_surface_get_width(surface),
        cairo_image_surface_get_height(surface), pixels, cairo_image_surface_get_stride(surface));
}

// The coverage cairo gives a paint at this opacity.
uint16_t cairoAlpha(double alpha)
{
    return uint16_t(std::clamp(alpha, 0.0, 1.0) * 65535.0 + 0.5);
}

} // namespace

DirectTarget::DirectTarget(cairo_surface_t* surface)
    : m_surface(surface)
    , m_image(imageOf(surface))
{
    pixman_region32_init(&m_clip);
    if (m_image)
        pixman_region32_init_rect(&m_clip, 0, 0, unsigned(pixman_image_get_width(m_image)),
            unsigned(pixman_image_get_height(m_image)));
    applyClip();
}

DirectTarget::~DirectTarget()
{
    pixman_region32_fini(&m_clip);
    if (m_image)
        pixman_image_unref(m_image);
}

void DirectTarget::clipTo(const std::vector<display::Rectangle>& rects)
{
    pixman_region32_t wanted;
    pixman_region32_init(&wanted);
    for (const display::Rectangle& r : rects) {
        if (r.isEmpty())
            continue;
        if (!isWhole(r.x) || !isWhole(r.y) || !isWhole(r.width) || !isWhole(r.height))
            m_usable = false;
        pixman_region32_union_rect(&wanted, &wanted, int(std::lround(r.x)), int(std::lround(r.y)),
            unsigned(std::lround(r.width)), unsigned(std::lround(r.height)));
    }
    pixman_region32_intersect(&m_clip, &m_clip, &wanted);
    pixman_region32_fini(&wanted);
    applyClip();
}

void DirectTarget::applyClip()
{
    if (m_image)
        pixman_image_set_clip_region32(m_image, &m_clip);
}

DirectTarget::ClipScope::ClipScope(DirectTarget& target, const display::Rectangle& rect)
    : m_target(target)
    , m_wasUsable(target.m_usable)
{
    pixman_region32_init(&m_saved);
    pixman_region32_copy(&m_saved, &target.m_clip);
    target.clipTo(rect);
}

DirectTarget::ClipScope::~ClipScope()
{
    pixman_region32_copy(&m_target.m_clip, &m_saved);
    pixman_region32_fini(&m_saved);
    m_target.m_usable = m_wasUsable;
    m_target.applyClip();
}

bool DirectTarget::paint(const Layer& layer, double x, double y, double alpha)
{
    if (!usable())
        return false;
    pixman_image_t* source = imageOf(layer.surface);
    if (!source)
        return false;
    const bool done = paintImage(source, layer.ink, layer.opaque, x, y, alpha);
    pixman_image_unref(source);
    return done;
}

bool DirectTarget::paint(const display::BitmapData& bitmap, double x, double y, double alpha,
    const PixelBox* ink, const PixelBox* opaque)
{
    if (!usable() || bitmap.disposed() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return false;
    pixman_image_t* source = pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width(), bitmap.height(),
        const_cast<uint32_t*>(bitmap.data()), bitmap.strideBytes());
    if (!source)
        return false;
    const PixelBox whole {0, 0, bitmap.width(), bitmap.height()};
    const bool done = bitmap.transparent()
        ? paintImage(source, ink ? *ink : whole, opaque ? *opaque : PixelBox {}, x, y, alpha)
        : paintImage(source, whole, whole, x, y, alpha);
    pixman_image_unref(source);
    return done;
}

bool DirectTarget::fill(const display::Rectangle& rect, uint32_t rgb)
{
    if (!usable() || m_coverage != 1 || !isWhole(rect.x) || !isWhole(rect.y) || !isWhole(rect.width)
        || !isWhole(rect.height))
        return false;
    if (rect.isEmpty())
        return true;
    const pixman_color_t colour {uint16_t(((rgb >> 16) & 0xFF) * 257), uint16_t(((rgb >> 8) & 0xFF) * 257),
        uint16_t((rgb & 0xFF) * 257), 0xFFFF};
    const int x = int(std::lround(rect.x)), y = int(std::lround(rect.y));
    const int width = int(std::lround(rect.width)), height = int(std::lround(rect.height));
    const pixman_box32_t box {x, y, x + width, y + height};
    cairo_surface_flush(m_surface);
    pixman_image_fill_boxes(PIXMAN_OP_SRC, m_image, &colour, 1, &box);
    cairo_surface_mark_dirty_rectangle(m_surface, x, y, width, height);
    return true;
}

bool DirectTarget::paintImage(
    pixman_image_t* source, const PixelBox& ink, const PixelBox& opaque, double x, double y, double alpha)
{
    if (!isWhole(x) || !isWhole(y))
        return false;
    alpha *= m_coverage;
    if (!(alpha > 0) || ink.isEmpty())
        return true;
    const int left = int(std::lround(x));
    const int top = int(std::lround(y));
    // Pastes the part of the source at (sx, sy, w, h), when it reaches into
    // the clip at all.
    const pixman_box32_t* reach = pixman_region32_extents(&m_clip);
    const auto paste = [&](pixman_op_t op, pixman_image_t* mask, int sx, int sy, int w, int h) {
        if (w > 0 && h > 0 && left + sx < reach->x2 && left + sx + w > reach->x1 && top + sy < reach->y2
            && top + sy + h > reach->y1)
            pixman_image_composite32(op, source, mask, m_image, sx, sy, 0, 0, left + sx, top + sy, w, h);
    };
    cairo_surface_flush(m_surface);
    if (alpha < 1) {
        const pixman_color_t coverage {0, 0, 0, cairoAlpha(alpha)};
        pixman_image_t* mask = pixman_image_create_solid_fill(&coverage);
        paste(PIXMAN_OP_OVER, mask, ink.x, ink.y, ink.width, ink.height);
        pixman_image_unref(mask);
    } else if (!opaque.isEmpty()) {
        // Blending an opaque pixel gives the pixel itself: the interior is a
        // copy, and only the ink around it (edges, corners) is blended.
        const int inkRight = ink.x + ink.width;
        const int inkBottom = ink.y + ink.height;
        const int right = opaque.x + opaque.width;
        const int bottom = opaque.y + opaque.height;
        const PixelBox frame[]
            = {{ink.x, ink.y, ink.width, opaque.y - ink.y}, {ink.x, bottom, ink.width, inkBottom - bottom},
                {ink.x, opaque.y, opaque.x - ink.x, opaque.height},
                {right, opaque.y, inkRight - right, opaque.height}};
        paste(PIXMAN_OP_SRC, nullptr, opaque.x, opaque.y, opaque.width, opaque.height);
        for (const PixelBox& part : frame)
            paste(PIXMAN_OP_OVER, nullptr, part.x, part.y, part.width, part.height);
    } else {
        paste(PIXMAN_OP_OVER, nullptr, ink.x, ink.y, ink.width, ink.height);
    }
    cairo_surface_mark_dirty_rectangle(m_surface, left + ink.x, top + ink.y, ink.width, ink.height);
    return true;
}

} // namespace platform::render
