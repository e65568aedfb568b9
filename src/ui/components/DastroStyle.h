// The shared text formats and the colour strings of the tip texts. The two
// formats are written into by the factory before each use, and what one
// call leaves carries over to the next (see DastroComponent).
#pragma once

#include "platform/display/TextFormat.h"

#include <string_view>

namespace ui {

class DastroStyle {
public:
    // Every button label: the user's font, centred, leading 10; the size is
    // the last one a button maker wrote. Centred from the start, so a box
    // made before start-up set the styles (a configuration that failed to
    // load) still centres its button's caption.
    static inline platform::display::TextFormat ButtonTextFormat = [] {
        platform::display::TextFormat format;
        format.align = platform::display::TextAlign::Center;
        format.leading = 10;
        return format;
    }();
    // Labels and input fields.
    static inline platform::display::TextFormat TextStyle;

    static constexpr std::string_view FristColor = "#ffffff";
    static constexpr std::string_view SecondColor = "#00CC99";
    static constexpr std::string_view ThirdColor = "#00FF00";

    static constexpr std::string_view kTextStyleFont = "Microsoft JhengHei";

    // Once at start-up, after the launch parameters chose the user's font.
    static void init();
};

} // namespace ui
