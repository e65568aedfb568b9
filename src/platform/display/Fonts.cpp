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

// A new font map over fontconfig's current set; cached layouts are rebuilt.
void renewFontMap()
{
    Registry& r = registry();
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (r.map)
        g_object_unref(r.map);
    r.map = map;
    ++r.generation;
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

// The machine's font caches, so its fonts are read from them rather than
// scanned file by file: its cache folders as a configuration of their own.
std::string machineCacheDirs(FcConfig* machine)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    FcStrList* dirs = FcConfigGetCacheDirs(machine);
    while (FcChar8* dir = FcStrListNext(dirs)) {
        std::string escaped;
        for (const char c : std::string_view(reinterpret_cast<const char*>(dir))) {
            if (c == '&')
                escaped += "&amp;";
            else if (c == '<')
                escaped += "&lt;";
            else if (c == '>')
                escaped += "&gt;";
            else
                escaped += c;
        }
        xml += "  <cachedir>" + escaped + "</cachedir>\n";
    }
    FcStrListDone(dirs);
    return xml + "</fontconfig>\n";
}

} // namespace

bool useBundledFonts(const std::vector<std::string>& files)
{
    FcConfig* config = FcConfigCreate();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kSyntheticStyles), FcTrue))
        log::warn("fonts", "cannot set up synthetic bold and italic");
    if (FcConfig* machine = FcInitLoadConfig()) {
        const std::string caches = machineCacheDirs(machine);
        FcConfigDestroy(machine);
        if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(caches.c_str()), FcTrue))
            log::warn("fonts", "cannot use the machine's font caches");
    }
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
    renewFontMap();
    return true;
}

bool addFallbackFonts()
{
    // The machine's font folders as its own fontconfig set-up names them,
    // read through fontconfig's caches; none of its rules come along, so
    // the bundled faces look the same with or without them.
    FcConfig* current = FcConfigGetCurrent();
    FcConfig* machine = FcInitLoadConfig();
    if (!current || !machine) {
        if (machine)
            FcConfigDestroy(machine);
        return false;
    }
    bool any = false;
    FcStrList* dirs = FcConfigGetFontDirs(machine);
    while (FcChar8* dir = FcStrListNext(dirs))
        any = FcConfigAppFontAddDir(current, dir) || any;
    FcStrListDone(dirs);
    FcConfigDestroy(machine);
    if (!any) {
        log::warn("fonts", "no machine fonts to fall back on; missing characters show as boxes");
        return false;
    }
    // Emoji from the colour face first: other faces (DejaVu among them)
    // carry a few emoji in one flat colour. That face is pictures of one
    // size, scaled to the text's size by a matrix, as desktops do.
    const std::string emojiFirst = std::string(R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>)")
        + std::string(kEmojiFamily) + R"(</string></edit>
  </match>
  <match target="font">
    <test name="outline"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline"><bool>false</bool></test>
    <test name="pixelsizefixupfactor" compare="not_eq"><double>1.0</double></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix>
        <name>pixelsizefixupfactor</name><double>0</double>
        <double>0</double><name>pixelsizefixupfactor</name>
      </matrix></times>
    </edit>
    <edit name="size" mode="assign"><divide><name>size</name><name>pixelsizefixupfactor</name></divide></edit>
  </match>
</fontconfig>
)";
    if (!FcConfigParseAndLoadFromMemory(
            current, reinterpret_cast<const FcChar8*>(emojiFirst.c_str()), FcTrue))
        log::warn("fonts", "cannot set up the colour emoji");
    renewFontMap();
    return true;
}

bool useDefaultFonts()
{
    static bool done = false;
    if (done)
        return true;
    if (!useBundledFonts({std::string(kBundledCjkFile)}))
        return false;
    addFallbackFonts();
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
