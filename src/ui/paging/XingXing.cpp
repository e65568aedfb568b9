/*
 * Lays out copies of one picture from left to right as child bitmaps, which add up over calls
 * until clear() removes them.
 */
#include "ui/paging/XingXing.h"

#include "platform/display/Bitmap.h"
#include "ui/components/Toolkit.h"

namespace ui {

XingXing::XingXing()
    : Sprite("XingXing")
{
}

void XingXing::setXing(int count, double gap, std::string_view pictureName)
{
    // A count of 0 or less adds nothing.
    for (int i = 0; i < count; ++i) {
        auto star = std::make_shared<platform::display::Bitmap>(Toolkit::picture(pictureName));
        star->setX((star->width() + gap) * i);
        addChild(star);
    }
}

void XingXing::clear()
{
    removeChildren();
}

} // namespace ui
