/*
 * Chooses the pictures and the band width for a screen, and sets the two bitmaps against the edges
 * of a 960 by 640 stage.
 */
#include "modules/phone/GuangGaoFrame.h"

#include "modules/phone/names.h"

#include <algorithm>
#include <cmath>

namespace phone {

std::pair<std::string, std::string> sideBarPictures(int shortSide)
{
    switch (shortSide) {
    case 480:
        return {"UI/guanggao/53.jpg", "UI/guanggao/53-1.jpg"};
    case 540:
        return {"UI/guanggao/91.jpg", "UI/guanggao/91-1.jpg"};
    default:
        return {"UI/guanggao/89.jpg", "UI/guanggao/89-1.jpg"};
    }
}

double sideBarWidth(int longSide, double scale)
{
    // Written as a negation so that NaN is caught along with zero and negatives, before the
    // division below.
    if (!(scale > 0) || !std::isfinite(scale))
        return 0;
    // A long side of 1400 at scale 1.25 leaves 1400 - 1200 = 200 pixels, which is 160 stage units
    // or 80 a band. A narrower screen comes out negative and is raised to 0, which layOut takes as
    // hidden.
    return std::max(0.0, (longSide - 960 * scale) / scale / 2);
}

GuangGaoFrame::GuangGaoFrame()
    : left(std::make_shared<ui::MxBitmap>())
    , right(std::make_shared<ui::MxBitmap>())
{
    setName(std::string(names::sideBars));
    left->setName(std::string(names::leftBar));
    right->setName(std::string(names::rightBar));
    setMouseEnabled(false);
    setMouseChildren(false);
    addChild(left);
    addChild(right);
}

void GuangGaoFrame::layOut(double width)
{
    left->setX(-width);
    right->setX(960);
    for (const auto& bitmap : {left, right}) {
        bitmap->setY(0);
        bitmap->setSize(width, 640);
        bitmap->setVisible(width > 0);
    }
}

} // namespace phone
