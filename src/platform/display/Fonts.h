// The fonts text fields use. The application registers its bundled font
// files at start-up; from then on text is set in those fonts, so the look
// does not depend on what the machine has. Only characters the bundled
// fonts lack (emoji, rare characters) are taken from the machine's fonts,
// which fontconfig finds for them. Font names the game asks for are mapped
// to a bundled family by alias; any other name falls back to the default
// family.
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
// The colour emoji family of the Debian package fonts-noto-color-emoji,
// tried first for what the bundled font lacks.
constexpr std::string_view kEmojiFamily = "Noto Color Emoji";

// Replaces the font set with exactly these files; false when none loads.
bool useBundledFonts(const std::vector<std::string>& files);
// Adds the machine's fonts behind the bundled ones, for the characters
// those lack; false when the machine has none.
bool addFallbackFonts();
// The bundled CJK font, the game's two font names mapped to it, and the
// machine's fonts behind it (colour emoji come from Debian's
// fonts-noto-color-emoji). Tests and the application call this once.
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
