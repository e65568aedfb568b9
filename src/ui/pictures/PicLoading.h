// A picture progress bar: a 319 x 56 background with a bar of a left cap,
// a middle stretched to the fraction and a right cap. The application makes
// one at start.
#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "ui/pictures/PictureSource.h"

#include <memory>

namespace ui {

class PicLoading : public platform::display::Sprite {
public:
    // The pictures built into the client; builtIn() gives plain stand-ins.
    struct Pictures {
        BitmapDataPtr waitLoading;
        BitmapDataPtr waitLeft;
        BitmapDataPtr waitMid;
        BitmapDataPtr waitRight;
        static Pictures builtIn();
    };

    explicit PicLoading(Pictures pictures = Pictures::builtIn());

    // Redraws the bar for FRACTION (0 to 1).
    void setValue(double fraction);

    const platform::display::Shape& bar() const { return *m_bar; }

private:
    Pictures m_pictures;
    std::shared_ptr<platform::display::Shape> m_bar;
};

} // namespace ui
