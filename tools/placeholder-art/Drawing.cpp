#include "placeholder-art/Drawing.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace placeholder {

namespace {

struct Rgb {
    double r, g, b;
};

// Muted, mid-toned colours: light text reads on all of them.
constexpr std::array<Rgb, 8> kPalette = {{
    {0.36, 0.42, 0.56}, // slate
    {0.49, 0.60, 0.51}, // sage
    {0.62, 0.56, 0.40}, // sand
    {0.60, 0.47, 0.47}, // dusty rose
    {0.37, 0.56, 0.55}, // teal
    {0.55, 0.51, 0.66}, // lavender
    {0.54, 0.56, 0.37}, // olive
    {0.50, 0.50, 0.47}, // stone
}};

Rgb colourFor(std::string_view name)
{
    uint32_t hash = 2166136261u; // FNV-1a: stable across builds and machines
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return kPalette[hash % kPalette.size()];
}

Rgb shade(Rgb c, double amount)
{
    auto mix = [amount](double v) { return amount >= 0 ? v + (1 - v) * amount : v * (1 + amount); };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The label in small text at the bottom right, where text the game lays
// over the picture (a caption, a typed name) is least likely to be; left out
// where nothing fits.
void label(cairo_t* cr, const std::string& text, double x, double y, double w, double h)
{
    if (w < 16 || h < 9)
        return;
    const double size = std::clamp(std::min(h / 4, 9.0), 6.0, 9.0);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Sans");
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
    pango_layout_set_width(layout, int((w - 6) * PANGO_SCALE));
    pango_layout_set_height(layout, -1); // one line
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_START);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    cairo_move_to(cr, x + 3, y + std::max(0.0, h - th - 2));
    cairo_set_source_rgba(cr, 0.97, 0.97, 0.95, 0.7);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void drawPanel(cairo_t* cr, std::string_view name, double x, double y, double w, double h, Look look,
    const std::string& text)
{
    Rgb base = colourFor(name);
    if (look == Look::Over || look == Look::Selected)
        base = shade(base, 0.18);
    if (look == Look::Down)
        base = shade(base, -0.22);
    const double inset = look == Look::Down ? 1.5 : 0.5;
    const double radius = std::min(w, h) < 24 ? 2 : 6;
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius);
    cairo_set_source_rgb(cr, base.r, base.g, base.b);
    cairo_fill_preserve(cr);
    const Rgb edge = shade(base, look == Look::Selected ? 0.55 : 0.30);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_set_line_width(cr, look == Look::Selected ? 2 : 1);
    cairo_stroke(cr);
    // Button and tab skins carry the game's own caption: a name of ours
    // under it would only blur it.
    if (look == Look::Panel)
        label(cr, text, x, y, w, h);
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

Bytes pngOf(cairo_surface_t* surface)
{
    Bytes png;
    cairo_surface_flush(surface);
    cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    return png;
}

std::string sizeText(int width, int height)
{
    return std::to_string(width) + "×" + std::to_string(height);
}

} // namespace

Bytes panelPng(std::string_view name, int width, int height, Look look)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    std::string text(name);
    if (height >= 34 && width >= 60)
        text += " " + sizeText(width, height);
    drawPanel(cr.get(), name, 0, 0, width, height, look, text);
    return pngOf(surface.get());
}

Bytes clipPng(std::string_view name, int width, int height, int frames, int columns)
{
    const int rows = (frames + columns - 1) / columns;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * columns, height * rows),
        cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    for (int frame = 0; frame < frames; ++frame) {
        const double x = (frame % columns) * width;
        const double y = (frame / columns) * height;
        drawPanel(cr.get(), name, x, y, width, height, Look::Panel,
            std::string(name) + "\n" + std::to_string(frame + 1) + "/" + std::to_string(frames));
        // A bar that grows frame by frame.
        cairo_rectangle(cr.get(), x + 6, y + height - 10, (width - 12) * (frame + 1.0) / frames, 4);
        cairo_set_source_rgba(cr.get(), 1, 1, 1, 0.6);
        cairo_fill(cr.get());
    }
    return pngOf(surface.get());
}

Bytes toneWav(int milliseconds, int hertz)
{
    constexpr uint32_t kRate = 22050;
    const uint32_t samples = kRate * uint32_t(milliseconds) / 1000;
    const uint32_t dataBytes = samples * 2;
    Bytes wav(44 + dataBytes);
    size_t at = 0;
    auto text = [&](const char* t) {
        std::memcpy(wav.data() + at, t, 4);
        at += 4;
    };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav[at++] = uint8_t(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        wav[at++] = uint8_t(v);
        wav[at++] = uint8_t(v >> 8);
    };
    text("RIFF");
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    const double fade = std::min(0.02 * kRate, samples / 4.0);
    for (uint32_t i = 0; i < samples; ++i) {
        const double envelope = std::min({1.0, i / fade, (samples - i) / fade});
        const double v = 0.25 * envelope * std::sin(2 * M_PI * hertz * double(i) / kRate);
        u16(uint16_t(int16_t(std::lround(v * 32767))));
    }
    return wav;
}

} // namespace placeholder

// Fontconfig and pango keep process-wide caches they never free; the
// sanitizer builds' leak checker is told so where the labels are drawn.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\nleak:libpangocairo-1.0.so\n"
           "leak:libcairo.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libharfbuzz.so\nleak:"
           "libfreetype.so\n";
}
