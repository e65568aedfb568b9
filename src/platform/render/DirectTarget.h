// Compositing kept rasters straight into an image surface's pixels.
//
// The renderer redraws a frame mostly by pasting rasters it keeps (vector
// art, text, filtered layers, bitmaps) at whole-pixel offsets under
// rectangular clips. Cairo's general drawing path costs more than the pixels
// for such a paste, so then the renderer hands it to pixman directly, and
// copies instead of blending where the raster is opaque. Anything else
// (transforms, fractional offsets, masks, soft clips) still goes to cairo.
//
//   DirectTarget direct(surface);
//   direct.clipTo(damageRects);
//   if (!direct.paint(layer, x, y, alpha))
//       ... draw it with cairo ...
#pragma once

#include "platform/display/Rectangle.h"
#include "platform/render/LayerCache.h"

#include <pixman.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace platform::render {

class DirectTarget {
public:
    // A target for the whole surface; unusable unless it is an ARGB image.
    explicit DirectTarget(cairo_surface_t* surface);
    ~DirectTarget();
    DirectTarget(const DirectTarget&) = delete;
    DirectTarget& operator=(const DirectTarget&) = delete;

    bool usable() const { return m_pixels != nullptr && m_usable; }
    // Whether any pixel of RECT (device pixels) lies within the clip.
    bool reaches(const display::Rectangle& rect) const;
    // Narrows the clip to the union of the rectangles. A rectangle off whole
    // pixels would need a soft edge: the target becomes unusable.
    void clipTo(const std::vector<display::Rectangle>& rects) { clipTo(rects.data(), rects.size()); }
    void clipTo(const display::Rectangle& rect) { clipTo(&rect, 1); }
    // Leaves all drawing to cairo (a clip it cannot follow).
    void disable() { m_usable = false; }

    // Saves and restores the clip around a narrower one.
    class ClipScope {
    public:
        ClipScope(DirectTarget& target, const display::Rectangle& rect);
        ~ClipScope();
        ClipScope(const ClipScope&) = delete;
        ClipScope& operator=(const ClipScope&) = delete;

    private:
        DirectTarget& m_target;
        pixman_region32_t m_saved;
        bool m_wasUsable;
    };

    // The share of each pixel within the clip that pastes cover (1 unless
    // set): a soft clip's edge, a pixel wide, that the clip covers only
    // partly. Pastes are then blended at their alpha times this, as cairo
    // blends through such a clip.
    double coverage() const { return m_coverage; }
    void setCoverage(double coverage) { m_coverage = coverage; }

    // For its scope, pastes in the pixel-wide columns and rows along the
    // edges of BOX (device pixels, a scroll window off whole ones) take only
    // the share of each pixel BOX covers, as cairo's soft cut blends them, so
    // a window's inside and edges are pasted together; solid fills and tiled
    // pastes are then left to cairo. The clip should lie within BOX's whole
    // pixels rounded out; one such box at a time.
    class SoftEdgesScope {
    public:
        SoftEdgesScope(DirectTarget& target, const display::Rectangle& box);
        ~SoftEdgesScope() { m_target.m_soft.reset(); }
        SoftEdgesScope(const SoftEdgesScope&) = delete;
        SoftEdgesScope& operator=(const SoftEdgesScope&) = delete;

    private:
        DirectTarget& m_target;
    };
    bool hasSoftEdges() const { return m_soft.has_value(); }

    // Composites the raster with its top-left at device (x, y) over what is
    // there, as cairo would; false (nothing drawn) when that is not a plain
    // paste and cairo must do it.
    bool paint(const Layer& layer, double x, double y, double alpha);
    // INK and OPAQUE, when known, tell where a transparent bitmap has any
    // pixels and where all of them are opaque.
    bool paint(const display::BitmapData& bitmap, double x, double y, double alpha,
        const PixelBox* ink = nullptr, const PixelBox* opaque = nullptr);
    // Fills AREA (device pixels) with BITMAP over what is there, the
    // picture's top-left at device (ORIGIN_X, ORIGIN_Y) and repeated across
    // the area when REPEAT, as cairo fills with such a picture on whole
    // pixels; OPAQUE as above. False (nothing drawn) when the target is
    // unusable.
    bool paintTiled(const display::BitmapData& bitmap, int originX, int originY, const PixelBox& area,
        bool repeat, double alpha, const PixelBox* opaque = nullptr);
    // Sets the pixels of RECT (device pixels) within the clip to the opaque
    // colour RGB, as cairo's source operator would; false (nothing done)
    // when the rectangle is off whole pixels or the target unusable.
    bool fill(const display::Rectangle& rect, uint32_t rgb);
    // Fills BOXES (device pixels, whole) within the clip with RGB at ALPHA
    // over what is there, as cairo's fill of a solid colour would; false
    // (nothing done) when a box is off whole pixels, the target unusable or
    // its pastes only partly cover the pixels.
    bool fill(const std::vector<display::Rectangle>& boxes, uint32_t rgb, double alpha);

private:
    // The pixels of a raster or bitmap to paste, and a pixman image of them
    // once one is needed.
    struct Source {
        uint32_t* pixels;
        int width;
        int height;
        int strideBytes;
        pixman_image_t* image = nullptr;
        Source(uint32_t* pixels, int width, int height, int strideBytes)
            : pixels(pixels)
            , width(width)
            , height(height)
            , strideBytes(strideBytes)
        {
        }
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;
        ~Source();
        pixman_image_t* asImage();
    };
    bool paintImage(
        Source& source, const PixelBox& ink, const PixelBox& opaque, double x, double y, double alpha);
    // Copies (or, BLEND, blends over, each pixel first taken at the coverage
    // MASK unless it is 255) the source's pixels at (SX, SY, W, H) to device
    // (DX, DY) within the clip, with pixman's own arithmetic: its setup for a
    // composite costs more than a digit's cell, and its blend of a strip is
    // no quicker. False when the part reaches past the source.
    // ALPHA is the paste's own (times the coverage), of which MASK is the
    // eight bits; the pixels along soft edges take it at their share.
    bool pasteByHand(Source& source, bool blend, uint32_t mask, double alpha, int sx, int sy, int dx, int dy,
        int w, int h);
    void clipTo(const display::Rectangle* rects, size_t count);
    // The image of the pixels with the clip set on it, for pixman's own
    // calls (pastes by hand read the pixels and the clip themselves): made
    // and clipped only once such a call comes.
    pixman_image_t* clippedImage();

    cairo_surface_t* m_surface = nullptr;
    uint32_t* m_pixels = nullptr; // the surface's, null unless it is an ARGB image
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0; // in bytes
    pixman_image_t* m_image = nullptr; // of the pixels, once pixman's own calls need it
    pixman_region32_t m_clip;
    bool m_usable = true;
    bool m_imageClipped = false; // the image holds the clip as it is now
    double m_coverage = 1;
    // The columns and rows of a soft window's edges (none: outside every
    // pixel) and the share of each pixel there the window covers.
    struct SoftEdges {
        int left, right, top, bottom;
        double leftShare, rightShare, topShare, bottomShare;
        double row(int y) const { return y == top ? topShare : y == bottom ? bottomShare : 1; }
    };
    std::optional<SoftEdges> m_soft;
};

} // namespace platform::render
