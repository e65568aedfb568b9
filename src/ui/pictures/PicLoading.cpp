/*
 * Draws a progress bar from four pictures: the background goes once into the sprite's own
 * graphics, the bar into a child shape. Each setValue clears and redraws only that child, so the
 * background survives.
 */
#include "ui/pictures/PicLoading.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "ui/components/GDI.h"

namespace ui {

namespace {

BitmapDataPtr plain(int width, int height, uint32_t argb)
{
    return platform::display::BitmapData::create(width, height, true, argb);
}

} // namespace

PicLoading::Pictures PicLoading::Pictures::builtIn()
{
    return {plain(319, 56, 0xCC1A2433), plain(12, 26, 0xFF2E8B3A), plain(4, 26, 0xFF3CB44B),
        plain(12, 26, 0xFF2E8B3A)};
}

PicLoading::PicLoading(Pictures pictures)
    : m_pictures(std::move(pictures))
    , m_bar(std::make_shared<platform::display::Shape>())
{
    setClassName("PicLoading");
    GDI::drawBitmap(graphics(), 0, 0, 319, 56, m_pictures.waitLoading);
    addChild(m_bar);
}

void PicLoading::setValue(double fraction)
{
    platform::display::Graphics& g = m_bar->graphics();
    g.clear();
    // The middle grows from 0 to 292 pixels; at 1 the right cap starts at 14 + 292 = 306 and ends
    // at 318, just inside the 319 background.
    const double middle = 292 * fraction;
    GDI::drawBitmap(g, 2, -2, 12, 26, m_pictures.waitLeft);
    GDI::drawBitmap(g, 14, -2, middle, 26, m_pictures.waitMid);
    GDI::drawBitmap(g, 14 + middle, -2, 12, 26, m_pictures.waitRight);
}

} // namespace ui
