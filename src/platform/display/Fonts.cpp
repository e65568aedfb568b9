#include "platform/display/Fonts.h"

#include "platform/core/Log.h"

#include <fontconfig/fontconfig.h>
#include <map>
#include <pango/pangocairo.h>

namespace platform::display::fonts {

namespace {

// Fonts are process-wide in fontconfig already; this mirrors that state.
struct Registry {
    std::map<std::string, std::string, std::less<>> aliases;
    std::string defaultFamily {kBundledCjkFamily};
    PangoFontMap* map = nullptr;
    unsigned generation = 1;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

namespace {

// The bundled CJK face has no bold or italic cut; let fontconfig make them,
// as it does on a desktop, so <b> and <i> still show.
constexpr const char* kSyntheticStyles = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
  </match>
</fontconfig>
)";

} // namespace

bool useBundledFonts(const std::vector<std::string>& files)
{
    FcConfig* config = FcConfigCreate();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kSyntheticStyles), FcTrue))
        log::warn("fonts", "cannot set up synthetic bold and italic");
    bool any = false;
    for (const std::string& file : files) {
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())))
            any = true;
        else
            log::warn("fonts", "cannot load font file ", file);
    }
    if (!any) {
        FcConfigDestroy(config);
        return false;
    }
    FcConfigBuildFonts(config);
    FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current config holds its own reference
    Registry& r = registry();
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (r.map)
        g_object_unref(r.map);
    r.map = map;
    ++r.generation;
    return true;
}

bool useDefaultFonts()
{
    static bool done = false;
    if (done)
        return true;
    if (!useBundledFonts({std::string(kBundledCjkFile)}))
        return false;
    setAlias("Microsoft JhengHei", std::string(kBundledCjkFamily));
    setAlias("STZhongsong", std::string(kBundledCjkFamily));
    done = true;
    return true;
}

void setAlias(std::string name, std::string family)
{
    registry().aliases[std::move(name)] = std::move(family);
    ++registry().generation;
}

void setDefaultFamily(std::string family)
{
    registry().defaultFamily = std::move(family);
    ++registry().generation;
}

std::string resolve(std::string_view name)
{
    const Registry& r = registry();
    if (auto it = r.aliases.find(name); it != r.aliases.end())
        return it->second;
    if (name.empty())
        return r.defaultFamily;
    // Unknown names still reach a bundled face for what they lack.
    return std::string(name) + "," + r.defaultFamily;
}

PangoFontMap* fontMap()
{
    Registry& r = registry();
    if (!r.map)
        r.map = pango_cairo_font_map_new();
    return r.map;
}

unsigned generation()
{
    return registry().generation;
}

} // namespace platform::display::fonts

// Fontconfig, pango and cairo keep process-wide font caches that they never
// free; the leak checker of the sanitizer builds is told so here, where the
// fonts are set up.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\nleak:libpangocairo-1.0.so\n"
           "leak:libcairo.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libharfbuzz.so\nleak:"
           "libfreetype.so\n";
}
