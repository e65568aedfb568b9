// The fonts text fields use. The application registers its bundled font
// files at start-up; from then on only those fonts are used, so the look
// does not depend on what the machine has. Font names the game asks for are
// mapped to a bundled family by alias; any other name falls back to the
// default family.
//
//   fonts::useBundledFonts({"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"});
//   fonts::setAlias("Microsoft JhengHei", fonts::kBundledCjkFamily);
#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _PangoFontMap PangoFontMap;

namespace platform::display::fonts {

// The CJK family of the Debian package fonts-wqy-microhei, and its file.
constexpr std::string_view kBundledCjkFamily = "WenQuanYi Micro Hei";
constexpr std::string_view kBundledCjkFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Replaces the font set with exactly these files; false when none loads.
bool useBundledFonts(const std::vector<std::string>& files);
// The bundled CJK font, the game's two font names mapped to it. Tests and
// the application call this once.
bool useDefaultFonts();
void setAlias(std::string name, std::string family);
void setDefaultFamily(std::string family);
// The family to ask pango for, for a format's font name.
std::string resolve(std::string_view name);
// The font map text layouts are made from (the bundled fonts once set up).
PangoFontMap* fontMap();
// Changes whenever the fonts change, so cached layouts are rebuilt.
unsigned generation();

} // namespace platform::display::fonts
