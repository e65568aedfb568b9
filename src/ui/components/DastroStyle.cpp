/*
 * Builds both shared formats afresh, so a size or colour left by earlier use is dropped; only the
 * button format takes the user's font.
 */
#include "ui/components/DastroStyle.h"

#include "shell/records/UserConfig.h"

namespace ui {

void DastroStyle::init()
{
    using platform::display::TextAlign;
    ButtonTextFormat = {};
    ButtonTextFormat.font = shell::UserConfig::FontName;
    ButtonTextFormat.align = TextAlign::Center;
    ButtonTextFormat.leading = 10;
    TextStyle = {};
    TextStyle.font = std::string(kTextStyleFont);
    TextStyle.align = TextAlign::Left;
    TextStyle.leading = 5;
}

} // namespace ui
