// The side-bar pictures: one picture in each band beside the stage on
// screens wider than 3:2, chosen by the screen's short side. It sits on the
// tip layer, which is not clipped to the stage.
#pragma once

#include "platform/display/Sprite.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string>
#include <utility>

namespace phone {

// The left and right pictures (under the resource path) for a screen whose
// short side is SHORT_SIDE pixels.
std::pair<std::string, std::string> sideBarPictures(int shortSide);
// The width of one band in stage units: (long side - 960 x scale) / scale / 2, never below 0.
double sideBarWidth(int longSide, double scale);

class GuangGaoFrame : public platform::display::Sprite {
public:
    GuangGaoFrame();

    // Places both pictures for bands of WIDTH stage units.
    void layOut(double width);

    std::shared_ptr<ui::MxBitmap> left;
    std::shared_ptr<ui::MxBitmap> right;
};

} // namespace phone
