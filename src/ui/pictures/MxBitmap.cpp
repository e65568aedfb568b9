#include "ui/pictures/MxBitmap.h"

#include <cmath>
#include <limits>

namespace ui {

namespace {

// Whole pixels toward zero; what is not a number, or is out of range, is 0.
int wholePixels(double value)
{
    if (!std::isfinite(value) || std::abs(value) > double(std::numeric_limits<int>::max()))
        return 0;
    return int(std::trunc(value));
}

} // namespace

MxBitmap::MxBitmap()
{
    setClassName("MxBitmap");
}

void MxBitmap::setSize(double width, double height)
{
    m_xs = wholePixels(width);
    m_ys = wholePixels(height);
}

void MxBitmap::onBitmapDataLoadSucess(BitmapDataLoadEvent& event)
{
    if (event.bitmapDataCache != m_bitmapDataCache)
        return; // News of a URL this view no longer shows.
    setBitmapData(event.bitmapDataCache->bitmapData);
    if (m_xs != 0 && m_ys != 0) {
        setWidth(m_xs);
        setHeight(m_ys);
    }
}

void MxBitmap::onBitmapDataLoadError(BitmapDataLoadEvent& event)
{
    if (event.bitmapDataCache != m_bitmapDataCache)
        return;
    setBitmapData(nullptr);
}

} // namespace ui
