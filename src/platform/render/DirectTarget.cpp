#include "platform/render/DirectTarget.h"

#include "platform/display/BitmapData.h"
#include "platform/render/detail/PixelRows.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::render {

namespace {

// The whole number nearest V, half away from zero, as std::lround gives it
// but inline (a paste asks it of every edge); far-off values are held to a
// billion either way.
double nearest(double v)
{
    constexpr double kFar = 1e9;
    if (!(std::abs(v) < kFar))
        return v > 0 ? kFar : -kFar;
    return double(int64_t(v < 0 ? v - 0.5 : v + 0.5));
}

int toPixel(double v)
{
    return int(nearest(v));
}

bool isWhole(double v)
{
    return std::abs(v - nearest(v)) < 1e-6;
}

// The pixels of an ARGB image surface; null for any other surface.
uint32_t* pixelsOf(cairo_surface_t* surface)
{
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE
        || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

// The coverage cairo gives a paint at this opacity.
uint16_t cairoAlpha(double alpha)
{
    return uint16_t(std::clamp(alpha, 0.0, 1.0) * 65535.0 + 0.5);
}

} // namespace

DirectTarget::DirectTarget(cairo_surface_t* surface)
    : m_surface(surface)
    , m_pixels(pixelsOf(surface))
{
    if (m_pixels) {
        m_width = cairo_image_surface_get_width(surface);
        m_height = cairo_image_surface_get_height(surface);
        m_stride = cairo_image_surface_get_stride(surface);
        pixman_region32_init_rect(&m_clip, 0, 0, unsigned(m_width), unsigned(m_height));
    } else {
        pixman_region32_init(&m_clip);
    }
}

DirectTarget::~DirectTarget()
{
    pixman_region32_fini(&m_clip);
    if (m_image)
        pixman_image_unref(m_image);
}

void DirectTarget::clipTo(const display::Rectangle* rects, size_t count)
{
    // The boxes made into a region at once (pixman sorts and joins them),
    // not joined one by one; a few are kept on the stack.
    constexpr size_t kOnStack = 8;
    pixman_box32_t few[kOnStack];
    std::vector<pixman_box32_t> many;
    pixman_box32_t* boxes = few;
    if (count > kOnStack) {
        many.resize(count);
        boxes = many.data();
    }
    int made = 0;
    pixman_box32_t reach {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (size_t i = 0; i < count; ++i) {
        const display::Rectangle& r = rects[i];
        if (r.isEmpty())
            continue;
        if (!isWhole(r.x) || !isWhole(r.y) || !isWhole(r.width) || !isWhole(r.height))
            m_usable = false;
        const int x = toPixel(r.x), y = toPixel(r.y);
        const pixman_box32_t& box = boxes[made++] = {x, y, x + toPixel(r.width), y + toPixel(r.height)};
        reach = {std::min(reach.x1, box.x1), std::min(reach.y1, box.y1), std::max(reach.x2, box.x2),
            std::max(reach.y2, box.y2)};
    }
    // Within a clip of one rectangle (a frame's whole surface) the boxes
    // are the clip.
    const pixman_box32_t* now = pixman_region32_extents(&m_clip);
    if (pixman_region32_n_rects(&m_clip) == 1 && reach.x1 >= now->x1 && reach.y1 >= now->y1
        && reach.x2 <= now->x2 && reach.y2 <= now->y2) {
        pixman_region32_fini(&m_clip);
        pixman_region32_init_rects(&m_clip, boxes, made);
    } else {
        pixman_region32_t wanted;
        pixman_region32_init_rects(&wanted, boxes, made);
        pixman_region32_intersect(&m_clip, &m_clip, &wanted);
        pixman_region32_fini(&wanted);
    }
    m_imageClipped = false;
}

bool DirectTarget::reaches(const display::Rectangle& rect) const
{
    if (rect.isEmpty())
        return false;
    const pixman_box32_t box {int(std::floor(rect.x)), int(std::floor(rect.y)),
        int(std::ceil(rect.x + rect.width)), int(std::ceil(rect.y + rect.height))};
    return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&m_clip), &box)
        != PIXMAN_REGION_OUT;
}

pixman_image_t* DirectTarget::clippedImage()
{
    // Made once a call of pixman's own needs it: a pass that only pastes
    // by hand makes none.
    if (!m_image)
        m_image = pixman_image_create_bits(PIXMAN_a8r8g8b8, m_width, m_height, m_pixels, m_stride);
    if (!m_imageClipped)
        pixman_image_set_clip_region32(m_image, &m_clip);
    m_imageClipped = true;
    return m_image;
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
    m_target.m_imageClipped = false;
}

DirectTarget::Source::~Source()
{
    if (image)
        pixman_image_unref(image);
}

pixman_image_t* DirectTarget::Source::asImage()
{
    if (!image)
        image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels, strideBytes);
    return image;
}

bool DirectTarget::paint(const Layer& layer, double x, double y, double alpha)
{
    if (!usable() || !layer.surface || cairo_surface_get_type(layer.surface) != CAIRO_SURFACE_TYPE_IMAGE
        || cairo_image_surface_get_format(layer.surface) != CAIRO_FORMAT_ARGB32)
        return false;
    auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(layer.surface));
    if (!pixels)
        return false;
    Source source(pixels, cairo_image_surface_get_width(layer.surface),
        cairo_image_surface_get_height(layer.surface), cairo_image_surface_get_stride(layer.surface));
    return paintImage(source, layer.ink, layer.opaque, x, y, alpha);
}

bool DirectTarget::paint(const display::BitmapData& bitmap, double x, double y, double alpha,
    const PixelBox* ink, const PixelBox* opaque)
{
    if (!usable() || bitmap.disposed() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return false;
    Source source(
        const_cast<uint32_t*>(bitmap.data()), bitmap.width(), bitmap.height(), bitmap.strideBytes());
    const PixelBox whole {0, 0, bitmap.width(), bitmap.height()};
    return bitmap.transparent()
        ? paintImage(source, ink ? *ink : whole, opaque ? *opaque : PixelBox {}, x, y, alpha)
        : paintImage(source, whole, whole, x, y, alpha);
}

bool DirectTarget::fill(const display::Rectangle& rect, uint32_t rgb)
{
    if (!usable() || m_coverage != 1 || m_soft || !isWhole(rect.x) || !isWhole(rect.y) || !isWhole(rect.width)
        || !isWhole(rect.height))
        return false;
    if (rect.isEmpty())
        return true;
    const pixman_color_t colour {uint16_t(((rgb >> 16) & 0xFF) * 257), uint16_t(((rgb >> 8) & 0xFF) * 257),
        uint16_t((rgb & 0xFF) * 257), 0xFFFF};
    const int x = toPixel(rect.x), y = toPixel(rect.y);
    const int width = toPixel(rect.width), height = toPixel(rect.height);
    const pixman_box32_t box {x, y, x + width, y + height};
    cairo_surface_flush(m_surface);
    pixman_image_fill_boxes(PIXMAN_OP_SRC, clippedImage(), &colour, 1, &box);
    cairo_surface_mark_dirty_rectangle(m_surface, x, y, width, height);
    return true;
}

namespace {

// Pixman's OVER of one premultiplied pixel onto another: the destination
// times the source's remaining coverage, rounded as pixman rounds, plus the
// source, each channel saturated.
inline uint32_t over(uint32_t source, uint32_t destination)
{
    const uint32_t alpha = source >> 24;
    if (alpha == 0xFF)
        return source;
    if (source == 0)
        return destination;
    const uint32_t rest = 0xFF - alpha;
    uint32_t rb = (destination & 0x00FF00FFu) * rest + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((destination >> 8) & 0x00FF00FFu) * rest + 0x00800080u;
    ag = ((ag + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    rb += source & 0x00FF00FFu;
    rb |= 0x10000100u - ((rb >> 8) & 0x00FF00FFu);
    ag += (source >> 8) & 0x00FF00FFu;
    ag |= 0x10000100u - ((ag >> 8) & 0x00FF00FFu);
    return (rb & 0x00FF00FFu) | (ag & 0x00FF00FFu) << 8;
}

#ifdef __SSE2__
// The same for four pixels at once, as pixman's own SSE2 code does it.
inline __m128i over4(__m128i source, __m128i destination)
{
    const __m128i zero = _mm_setzero_si128();
    // Each pixel's remaining coverage in each of its four 16-bit channels.
    __m128i alpha = _mm_srli_epi32(source, 24);
    alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(0xFF), alpha);
    const __m128i half = _mm_set1_epi16(0x80), divide = _mm_set1_epi16(0x101);
    __m128i low = _mm_unpacklo_epi8(destination, zero), high = _mm_unpackhi_epi8(destination, zero);
    low = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(low, _mm_unpacklo_epi32(rest, rest)), half), divide);
    high
        = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(high, _mm_unpackhi_epi32(rest, rest)), half), divide);
    return _mm_adds_epu8(source, _mm_packus_epi16(low, high));
}
#endif

// Each channel of a premultiplied pixel times the coverage MASK (0 to 255),
// rounded as pixman rounds: the source of a paste at an alpha below one.
inline uint32_t masked(uint32_t pixel, uint32_t mask)
{
    uint32_t rb = (pixel & 0x00FF00FFu) * mask + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((pixel >> 8) & 0x00FF00FFu) * mask + 0x00800080u;
    ag = ((ag + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    return rb | ag << 8;
}

#ifdef __SSE2__
// The same for four pixels at once.
inline __m128i masked4(__m128i pixels, __m128i mask)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80), divide = _mm_set1_epi16(0x101);
    __m128i low = _mm_unpacklo_epi8(pixels, zero), high = _mm_unpackhi_epi8(pixels, zero);
    low = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(low, mask), half), divide);
    high = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(high, mask), half), divide);
    return _mm_packus_epi16(low, high);
}
#endif

// OVER of a row of COUNT pixels, each first taken at the coverage MASK (0 to
// 255) unless it is 255.
inline void overRowMasked(const uint32_t* in, uint32_t* out, int count, uint32_t mask)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i coverage = _mm_set1_epi16(short(mask));
    for (; x + 4 <= count; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(source, zero)) == 0xFFFF)
            continue;
        auto* at = reinterpret_cast<__m128i*>(out + x);
        _mm_storeu_si128(at, over4(masked4(source, coverage), _mm_loadu_si128(at)));
    }
#endif
    for (; x < count; ++x)
        out[x] = over(masked(in[x], mask), out[x]);
}

#if defined(__GNUC__) && defined(__x86_64__)
// OVER of a row of COUNT pixels eight at a time, as over4 does four, where
// the processor has AVX2; false (nothing done) where it has not. The
// channels stay in their pixels, two to a 32-bit lane (blue and red, green
// and alpha), so no unpacking is needed: each times the source's remaining
// coverage plus 128, then (t + t / 256) / 256 by shifts, as pixman divides.
__attribute__((target("avx2"))) void overRowAvx2(const uint32_t* in, uint32_t* out, int count)
{
    const __m256i evenBytes = _mm256_set1_epi32(0x00FF00FF), oddBytes = _mm256_set1_epi32(int(0xFF00FF00u));
    const __m256i half = _mm256_set1_epi16(0x80);
    // Each pixel's alpha byte into both of its 16-bit halves.
    const __m256i alphaTwice = _mm256_set_epi8(char(0x80), 15, char(0x80), 15, char(0x80), 11, char(0x80), 11,
        char(0x80), 7, char(0x80), 7, char(0x80), 3, char(0x80), 3, char(0x80), 15, char(0x80), 15,
        char(0x80), 11, char(0x80), 11, char(0x80), 7, char(0x80), 7, char(0x80), 3, char(0x80), 3);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
        auto* at = reinterpret_cast<__m256i*>(out + x);
        const __m256i destination = _mm256_loadu_si256(at);
        const __m256i rest = _mm256_xor_si256(_mm256_shuffle_epi8(source, alphaTwice), evenBytes);
        __m256i rb
            = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(destination, evenBytes), rest), half);
        __m256i ag = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(destination, 8), rest), half);
        rb = _mm256_srli_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), 8);
        ag = _mm256_and_si256(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), oddBytes);
        _mm256_storeu_si256(at, _mm256_adds_epu8(source, _mm256_or_si256(rb, ag)));
    }
    // The rest four at a time while it can, then one by one.
    for (; x + 4 <= count; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        auto* at = reinterpret_cast<__m128i*>(out + x);
        _mm_storeu_si128(at, over4(source, _mm_loadu_si128(at)));
    }
    for (; x < count; ++x)
        out[x] = over(in[x], out[x]);
}

inline bool overRowWide(const uint32_t* in, uint32_t* out, int count)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (!avx2)
        return false;
    overRowAvx2(in, out, count);
    return true;
}
#else
inline bool overRowWide(const uint32_t*, uint32_t*, int)
{
    return false;
}
#endif

using detail::copyRow;

// OVER of a row of COUNT pixels.
inline void overRow(const uint32_t* in, uint32_t* out, int count)
{
    int x = 0;
#ifdef __SSE2__
    if (count >= 8 && overRowWide(in, out, count))
        return;
    // Every pixel is blended: OVER of a transparent pixel leaves the one
    // beneath, of an opaque one gives itself, and a branch on either costs
    // more in a line of glyphs than it saves.
    for (; x + 4 <= count; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        auto* at = reinterpret_cast<__m128i*>(out + x);
        _mm_storeu_si128(at, over4(source, _mm_loadu_si128(at)));
    }
#endif
    for (; x < count; ++x)
        out[x] = over(in[x], out[x]);
}

// The colour PIXEL (premultiplied) over a row of COUNT pixels, or set there
// when it is opaque.
inline void solidRow(uint32_t pixel, uint32_t* out, int count)
{
    if (pixel >> 24 == 0xFF) {
        std::fill(out, out + count, pixel);
        return;
    }
    int x = 0;
#ifdef __SSE2__
    const __m128i source = _mm_set1_epi32(int(pixel));
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(out + x);
        _mm_storeu_si128(at, over4(source, _mm_loadu_si128(at)));
    }
#endif
    for (; x < count; ++x)
        out[x] = over(pixel, out[x]);
}

} // namespace

bool DirectTarget::fill(const std::vector<display::Rectangle>& boxes, uint32_t rgb, double alpha)
{
    if (!usable() || m_coverage != 1 || m_soft)
        return false;
    for (const display::Rectangle& r : boxes)
        if (!isWhole(r.x) || !isWhole(r.y) || !isWhole(r.width) || !isWhole(r.height))
            return false;
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == 0)
        return true;
    // Cairo's colour: each channel times the alpha, to 16 bits, rounded; and
    // pixman's eight bits of it.
    const auto channel
        = [alpha](uint32_t byte) { return uint32_t(byte / 255.0 * alpha * 65535.0 + 0.5) >> 8; };
    const uint32_t pixel = uint32_t(alpha * 65535.0 + 0.5) >> 8 << 24 | channel((rgb >> 16) & 0xFF) << 16
        | channel((rgb >> 8) & 0xFF) << 8 | channel(rgb & 0xFF);
    cairo_surface_flush(m_surface);
    // Each box within each of the clip's: set to the colour where it is
    // opaque (pixman's source operator), blended over what is there
    // otherwise, as pixman blends a solid colour.
    int count = 0;
    const pixman_box32_t* clip = pixman_region32_rectangles(&m_clip, &count);
    auto* target = reinterpret_cast<unsigned char*>(m_pixels);
    const int targetStride = m_stride;
    for (const display::Rectangle& r : boxes) {
        if (r.isEmpty())
            continue;
        const int left = toPixel(r.x), top = toPixel(r.y);
        const int right = toPixel(r.x + r.width), bottom = toPixel(r.y + r.height);
        int x1 = right, y1 = bottom, x2 = left, y2 = top;
        for (int i = 0; i < count; ++i) {
            const int boxLeft = std::max(left, clip[i].x1), boxRight = std::min(right, clip[i].x2);
            const int boxTop = std::max(top, clip[i].y1), boxBottom = std::min(bottom, clip[i].y2);
            if (boxLeft >= boxRight || boxTop >= boxBottom)
                continue;
            for (int y = boxTop; y < boxBottom; ++y)
                solidRow(pixel,
                    reinterpret_cast<uint32_t*>(target + size_t(y) * size_t(targetStride)) + boxLeft,
                    boxRight - boxLeft);
            x1 = std::min(x1, boxLeft);
            y1 = std::min(y1, boxTop);
            x2 = std::max(x2, boxRight);
            y2 = std::max(y2, boxBottom);
        }
        if (x2 > x1)
            cairo_surface_mark_dirty_rectangle(m_surface, x1, y1, x2 - x1, y2 - y1);
    }
    return true;
}

DirectTarget::SoftEdgesScope::SoftEdgesScope(DirectTarget& target, const display::Rectangle& box)
    : m_target(target)
{
    // An edge on whole pixels has no column or row covered in part.
    constexpr int kNone = std::numeric_limits<int>::min();
    const double left = std::floor(box.left()), right = std::ceil(box.right());
    const double top = std::floor(box.top()), bottom = std::ceil(box.bottom());
    target.m_soft = SoftEdges {
        left < box.left() ? int(left) : kNone,
        right > box.right() ? int(right) - 1 : kNone,
        top < box.top() ? int(top) : kNone,
        bottom > box.bottom() ? int(bottom) - 1 : kNone,
        left + 1 - box.left(),
        box.right() - (right - 1),
        top + 1 - box.top(),
        box.bottom() - (bottom - 1),
    };
}

namespace {

// COUNT pixels pasted at ALPHA times SHARE (the part of them a soft window
// covers), as a paste at that alpha is: blended at its eight bits.
void pasteShare(const uint32_t* in, uint32_t* out, int count, double alpha, double share)
{
    const uint32_t mask = uint32_t(cairoAlpha(alpha * share) >> 8);
    if (mask < 0xFF)
        overRowMasked(in, out, count, mask);
    else
        overRow(in, out, count);
}

} // namespace

bool DirectTarget::pasteByHand(
    Source& source, bool blend, uint32_t mask, double alpha, int sx, int sy, int dx, int dy, int w, int h)
{
    if (sx < 0 || sy < 0 || sx + w > source.width || sy + h > source.height)
        return false;
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&m_clip, &count);
    auto* target = reinterpret_cast<unsigned char*>(m_pixels);
    const int targetStride = m_stride;
    const auto* from = reinterpret_cast<const unsigned char*>(source.pixels);
    for (int i = 0; i < count; ++i) {
        const pixman_box32_t& box = boxes[i];
        const int x1 = std::max(dx, box.x1), x2 = std::min(dx + w, box.x2);
        const int y1 = std::max(dy, box.y1), y2 = std::min(dy + h, box.y2);
        if (x1 >= x2 || y1 >= y2)
            continue;
        const auto rowIn = [&](int y) {
            return reinterpret_cast<const uint32_t*>(from + size_t(sy + y - dy) * size_t(source.strideBytes))
                + (sx + x1 - dx);
        };
        const auto rowOut = [&](int y) {
            return reinterpret_cast<uint32_t*>(target + size_t(y) * size_t(targetStride)) + x1;
        };
        if (!m_soft) {
            // Row after row the same way (a glyph's cell, a band), with no
            // choice made per row.
            const auto rows = [&](auto paste) {
                const uint32_t* in = rowIn(y1);
                uint32_t* out = rowOut(y1);
                const size_t inStep = size_t(source.strideBytes) / 4, outStep = size_t(targetStride) / 4;
                for (int y = y1; y < y2; ++y, in += inStep, out += outStep)
                    paste(in, out, x2 - x1);
            };
            if (mask < 0xFF)
                rows([mask](
                         const uint32_t* in, uint32_t* out, int run) { overRowMasked(in, out, run, mask); });
            else if (blend)
                rows([](const uint32_t* in, uint32_t* out, int run) { overRow(in, out, run); });
            else
                rows([](const uint32_t* in, uint32_t* out, int run) { copyRow(in, out, run); });
            continue;
        }
        for (int y = y1; y < y2; ++y) {
            const uint32_t* in = rowIn(y);
            uint32_t* out = rowOut(y);
            int first = x1, end = x2;
            // The clip lies within the window's pixels: its edge column can
            // only be the row's first or last pixel.
            const double row = m_soft->row(y);
            if (first == m_soft->left) {
                pasteShare(in, out, 1, alpha, row * m_soft->leftShare);
                ++first;
            }
            if (end - 1 == m_soft->right && end > first) {
                --end;
                pasteShare(in + (end - x1), out + (end - x1), 1, alpha, row * m_soft->rightShare);
            }
            if (row < 1) {
                pasteShare(in + (first - x1), out + (first - x1), end - first, alpha, row);
                continue;
            }
            const int run = end - first;
            in += first - x1;
            out += first - x1;
            if (run <= 0)
                continue;
            if (mask < 0xFF)
                overRowMasked(in, out, run, mask);
            else if (blend)
                overRow(in, out, run);
            else
                copyRow(in, out, run);
        }
    }
    return true;
}

bool DirectTarget::paintTiled(const display::BitmapData& bitmap, int originX, int originY,
    const PixelBox& area, bool repeat, double alpha, const PixelBox* opaque)
{
    if (!usable() || m_soft)
        return false;
    if (bitmap.disposed() || bitmap.width() <= 0 || bitmap.height() <= 0 || !(alpha * m_coverage > 0))
        return true;
    const int width = bitmap.width(), height = bitmap.height();
    // The area within the clip's reach and, unrepeated, within the picture.
    const pixman_box32_t* reach = pixman_region32_extents(&m_clip);
    int x1 = std::max(area.x, reach->x1), x2 = std::min(area.x + area.width, reach->x2);
    int y1 = std::max(area.y, reach->y1), y2 = std::min(area.y + area.height, reach->y2);
    if (!repeat) {
        x1 = std::max(x1, originX);
        x2 = std::min(x2, originX + width);
        y1 = std::max(y1, originY);
        y2 = std::min(y2, originY + height);
    }
    if (x1 >= x2 || y1 >= y2)
        return true;
    // Where (device) column or row V falls within the picture.
    const auto within = [](int v, int size) { return (v % size + size) % size; };
    cairo_surface_flush(m_surface);
    // Row by row within each box of the clip, the picture's rows taken in
    // turn: copied when all its pixels are opaque and shown at full alpha,
    // blended otherwise (below full alpha at pixman's eight-bit coverage).
    const uint32_t mask = alpha * m_coverage < 1 ? uint32_t(cairoAlpha(alpha * m_coverage) >> 8) : 0xFF;
    const bool solid = mask == 0xFF
        && (!bitmap.transparent()
            || (opaque && opaque->x == 0 && opaque->y == 0 && opaque->width == width
                && opaque->height == height));
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&m_clip, &count);
    auto* target = reinterpret_cast<unsigned char*>(m_pixels);
    const int targetStride = m_stride;
    for (int i = 0; i < count; ++i) {
        const pixman_box32_t& box = boxes[i];
        if (box.y1 >= y2)
            break;
        const int left = std::max(x1, box.x1), right = std::min(x2, box.x2);
        const int top = std::max(y1, box.y1), bottom = std::min(y2, box.y2);
        if (left >= right || top >= bottom)
            continue;
        // The picture's row and column at the box's top-left, each taken on
        // from there (no division per piece).
        const int firstColumn = within(left - originX, width);
        for (int y = top, pictureRow = within(top - originY, height); y < bottom;
             ++y, pictureRow = pictureRow + 1 == height ? 0 : pictureRow + 1) {
            const uint32_t* row = bitmap.data() + size_t(pictureRow) * size_t(width);
            auto* out = reinterpret_cast<uint32_t*>(target + size_t(y) * size_t(targetStride));
            for (int x = left, from = firstColumn; x < right; from = 0) {
                const int run = std::min(width - from, right - x);
                if (solid)
                    copyRow(row + from, out + x, run);
                else if (mask < 0xFF)
                    overRowMasked(row + from, out + x, run, mask);
                else
                    overRow(row + from, out + x, run);
                x += run;
            }
        }
    }
    cairo_surface_mark_dirty_rectangle(m_surface, x1, y1, x2 - x1, y2 - y1);
    return true;
}

bool DirectTarget::paintImage(
    Source& source, const PixelBox& ink, const PixelBox& opaque, double x, double y, double alpha)
{
    if (!isWhole(x) || !isWhole(y))
        return false;
    alpha *= m_coverage;
    if (!(alpha > 0) || ink.isEmpty())
        return true;
    // Along soft edges only the pastes by hand take the share: parts past
    // the source (which those cannot paste) are left to cairo.
    const auto within = [&source](const PixelBox& box) {
        return box.isEmpty()
            || (box.x >= 0 && box.y >= 0 && box.x + box.width <= source.width
                && box.y + box.height <= source.height);
    };
    if (m_soft && (!within(ink) || !within(opaque)))
        return false;
    const int left = toPixel(x);
    const int top = toPixel(y);
    // Pastes the part of the source at (sx, sy, w, h), when it reaches into
    // the clip at all, within the clip's extents; at an alpha below one
    // each pixel is first taken at that coverage (pixman's solid mask of
    // eight bits).
    const pixman_box32_t* reach = pixman_region32_extents(&m_clip);
    const auto paste = [&](bool blend, uint32_t mask, int sx, int sy, int w, int h) {
        const int x1 = std::max(left + sx, reach->x1), x2 = std::min(left + sx + w, reach->x2);
        const int y1 = std::max(top + sy, reach->y1), y2 = std::min(top + sy + h, reach->y2);
        if (w <= 0 || h <= 0 || x1 >= x2 || y1 >= y2)
            return;
        if (pasteByHand(source, blend, mask, alpha, x1 - left, y1 - top, x1, y1, x2 - x1, y2 - y1))
            return;
        if (mask < 0xFF) {
            const pixman_color_t coverage {0, 0, 0, uint16_t(mask * 257)};
            pixman_image_t* solid = pixman_image_create_solid_fill(&coverage);
            pixman_image_composite32(PIXMAN_OP_OVER, source.asImage(), solid, clippedImage(), sx, sy, 0, 0,
                left + sx, top + sy, w, h);
            pixman_image_unref(solid);
            return;
        }
        pixman_image_composite32(blend ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, source.asImage(), nullptr,
            clippedImage(), sx, sy, 0, 0, left + sx, top + sy, w, h);
    };
    cairo_surface_flush(m_surface);
    if (alpha < 1) {
        paste(true, uint32_t(cairoAlpha(alpha) >> 8), ink.x, ink.y, ink.width, ink.height);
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
        paste(false, 0xFF, opaque.x, opaque.y, opaque.width, opaque.height);
        for (const PixelBox& part : frame)
            paste(true, 0xFF, part.x, part.y, part.width, part.height);
    } else {
        paste(true, 0xFF, ink.x, ink.y, ink.width, ink.height);
    }
    cairo_surface_mark_dirty_rectangle(m_surface, left + ink.x, top + ink.y, ink.width, ink.height);
    return true;
}

} // namespace platform::render
