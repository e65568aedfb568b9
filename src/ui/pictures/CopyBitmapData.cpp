/*
 * Copies each frame of a strip into a picture of its own, giving up with an empty list when one
 * cannot be created.
 */
#include "ui/pictures/CopyBitmapData.h"

#include "platform/display/BitmapData.h"

namespace ui {

std::vector<BitmapDataPtr> copyBitmapData(
    const BitmapDataPtr& strip, int count, int frameWidth, int frameHeight, int gap)
{
    std::vector<BitmapDataPtr> frames;
    if (!strip || count <= 0 || frameWidth <= gap || frameHeight <= 0)
        return frames;
    const int width = frameWidth - gap;
    frames.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        auto frame = platform::display::BitmapData::create(width, frameHeight, true, 0xFFFFFFFF);
        if (!frame)
            return {}; // Beyond what a picture may hold.
        // Computed in double, so a high index cannot overflow int. Frame width 10 and gap 2 put
        // frame 3 at 36.
        const double x = double(i) * (double(frameWidth) + gap);
        frame->copyPixels(*strip, {x, 0, double(width), double(frameHeight)}, {0, 0});
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace ui
