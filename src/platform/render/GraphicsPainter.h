// Draws a Graphics command list (fills, gradients, bitmap fills, strokes)
// with cairo at the node's device transform, so vector art stays crisp at
// any stage scale.
#pragma once

#include "platform/display/Graphics.h"
#include "platform/render/LayerCache.h"

#include <memory>
#include <optional>
#include <vector>

typedef struct _cairo cairo_t;

namespace platform::render {

void paintGraphics(
    cairo_t* cr, const display::Graphics& graphics, const display::Matrix& toDevice, double alpha);

// Device rectangles (whole pixels) that hold every pixel paintGraphics
// draws of GRAPHICS through TO_DEVICE: a fill the box of its path, a
// stroke of straight segments along the axes the band each segment's line
// covers with its caps and joins, so a stroked outline is a ring of bands
// and not its whole box. Empty when that cannot be told so (a turned
// transform, a curved or slanted stroke, too many pieces).
std::vector<display::Rectangle> inkBands(const display::Graphics& graphics, const display::Matrix& toDevice);

// A drawing of solid fills of rectangles along the axes only: each fill's
// colour and opacity, and its rectangles as device boxes on whole pixels,
// none overlapping another of its fill, in paint order.
struct SolidBoxes {
    uint32_t color = 0;
    double alpha = 1;
    std::vector<display::Rectangle> boxes;
};
// Null when GRAPHICS through TO_DEVICE draws anything else: a stroke, a
// curve, a gradient or bitmap, a turned transform, an edge off whole
// pixels, or rectangles of one fill that overlap (the even-odd rule cuts
// holes there).
std::optional<std::vector<SolidBoxes>> solidBoxes(
    const display::Graphics& graphics, const display::Matrix& toDevice);

// A rectangle of whole device pixels filled with a picture at its own size
// and on whole pixels: its pixels copied from the picture (tiled when it
// repeats), anchored with the picture's top-left at (originX, originY).
struct TiledRect {
    std::shared_ptr<display::BitmapData> picture; // null or disposed: nothing drawn
    int originX = 0;
    int originY = 0;
    PixelBox area;
    bool repeat = true;
};

// GRAPHICS drawn through TO_DEVICE as such rectangles, in paint order, when
// all it draws is rectangles filled with unsmoothed pictures (panels and
// bars cut from pictures) that an unscaled, unturned transform puts on whole
// pixels, in at most a few thousand pieces; nothing otherwise, and cairo
// draws it.
std::optional<std::vector<TiledRect>> tiledRects(
    const display::Graphics& graphics, const display::Matrix& toDevice);

} // namespace platform::render
