/*
 * Draws placeholder pictures with cairo and pango and returns them as PNG bytes, and builds a
 * short sine tone as WAV bytes. For a single picture, a subject is worked out from the path, a
 * switch hands it to one painter, and small print with the name may go on top; sheets of frames
 * repeat a simpler drawing per cell. The painters share one cairo context and its current path:
 * shape helpers only build a path, a plain fill, stroke or clip uses it up, and the preserve forms
 * keep it for a following stroke. Restoring the context undoes transforms, clip and colour but
 * leaves the path alone.
 */
#include "placeholder-art/Drawing.h"

#include "placeholder-art/Theme.h"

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

// Each component runs from 0 to 1, the scale cairo takes.
struct Rgb {
    double r, g, b;
    // Compares the doubles exactly. That works for colours taken straight from hex, as in jersey's
    // collar test, but a colour that has been through shade should not be expected to match.
    bool operator==(const Rgb&) const = default;
};

// Splits 0xRRGGBB into its bytes and scales each by 255, so 0xC9A24A gives a red of 201 / 255,
// about 0.79. Bits above the low 24 are ignored.
constexpr Rgb hex(uint32_t v)
{
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// Moves a colour towards white for a positive amount and towards black for a negative one. A
// component of 0.2 becomes 0.4 at 0.25 and 0.1 at -0.5. Keep the amount within -1 to 1, or
// components leave the 0 to 1 range.
Rgb shade(Rgb c, double amount)
{
    auto mix = [amount](double v) { return amount >= 0 ? v + (1 - v) * amount : v * (1 + amount); };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

// The theme's colours: night-blue plates with gold rims.
constexpr Rgb kPlateTop = hex(0x30507E);
constexpr Rgb kPlateBottom = hex(0x1A2A48);
constexpr Rgb kRim = hex(0xC9A24A);
// The most of a clip's frame its card covers.
constexpr double kClipCardWidth = 420;
constexpr double kClipCardHeight = 160;
constexpr Rgb kRimBright = hex(0xF3D27A);
constexpr Rgb kBandTop = hex(0x4068A0);
constexpr Rgb kBandBottom = hex(0x284470);
constexpr Rgb kPaper = hex(0xF6F1E4);
constexpr Rgb kPaperEdge = hex(0xE4DBC4);
constexpr Rgb kInk = hex(0x5A4A2C);

// Club colours for badges, jerseys, portraits and flags.
constexpr std::array<Rgb, 10> kClub = {hex(0xC62828), hex(0x1565C0), hex(0x2E7D32), hex(0xF9A825),
    hex(0x6A1B9A), hex(0xEF6C00), hex(0x29B6F6), hex(0x263238), hex(0xF5F5F5), hex(0x7B1F2A)};
// Portraits choose from these by remainder of the array size, so adding, removing or reordering
// entries changes the look of existing numbers. The same holds for the club colours above and
// everything coloured from them.
constexpr std::array<Rgb, 4> kSkin = {hex(0xF1C9A5), hex(0xD9A274), hex(0xA86F45), hex(0x6E4528)};
constexpr std::array<Rgb, 5> kHair
    = {hex(0x2B1B10), hex(0x5A3A1E), hex(0xC9A04A), hex(0x1A1A1A), hex(0x8A3B1C)};

// Wraps round the palette, so any unsigned number is accepted: 13 gives entry 3. Callers multiply
// their number by 3 or 7 first, which spreads neighbouring numbers over the palette, as neither
// shares a factor with its ten entries.
Rgb club(unsigned i)
{
    return kClub[i % kClub.size()];
}

// Two club colours that differ, the second picked apart from the first.
std::pair<Rgb, Rgb> clubPair(unsigned n, unsigned step)
{
    const unsigned a = n % kClub.size();
    // The remainder by size - 1 gives 0 to 8, so b lies 1 to 9 places after a and cannot land on
    // it. With n = 37 and step = 12, a is 7, the offset is 1 + (3 + 12) % 9 = 7, and b is 14 % 10
    // = 4.
    unsigned b = (a + 1 + (n / kClub.size() + step) % (kClub.size() - 1)) % kClub.size();
    if (b == a)
        b = (a + 1) % kClub.size();
    return {kClub[a], kClub[b]};
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// The colour stays set on the context until another source replaces it or a restore brings back
// the earlier one.
void source(cairo_t* cr, Rgb c, double alpha = 1)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // The radius may not exceed half of either side, or the corner arcs would overlap. It is also
    // kept from going negative, since callers subtract insets from small sizes.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a new sub-path, the first arc would be joined by a line to whatever point was
    // current before. Between the arcs that joining is wanted: it draws the four straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Fills the current path with a gradient from TOP at y0 to BOTTOM at y1.
void fillDown(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool preserve = false)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    // The context takes its own reference to the gradient, so the destroy below only gives up this
    // function's share. The y0 and y1 positions are read in the coordinates in force here, so any
    // translation must already be set.
    cairo_set_source(cr, g);
    // With preserve the path stays for the caller's outline; without it the path is gone after the
    // fill.
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The sideways counterpart of fillDown, used for vertical bars. It has no preserve option, so a
// caller that wants an outline must build the path again.
void fillAcross(cairo_t* cr, double x0, double x1, Rgb left, Rgb right)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, left.r, left.g, left.b);
    cairo_pattern_add_color_stop_rgb(g, 1, right.r, right.g, right.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Uses up the current path and leaves its colour and line width set. The width is measured under
// the transform in force at the stroke, which is why squashed shapes restore the context before
// coming here.
void strokeWith(cairo_t* cr, Rgb c, double width, double alpha = 1)
{
    source(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Text centred on (CX, CY) at SIZE pixels, filled with FILL, outlined with
// OUTLINE when its width is above 0.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
    double outline = 0, Rgb outlineColour = hex(0x101010), bool bold = true)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(bold ? "Sans Bold" : "Sans");
    // An absolute size is in device units rather than points, so the font resolution of the
    // machine does not change the result. Pango counts in fractions of a pixel, hence the scale
    // factor.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Centres the inked area rather than the line box, so digits and capitals sit in the middle
    // without room left for descenders. With ink.x = 1, ink.width = 20 and cx = 50 the text starts
    // at 39 and its ink covers 40 to 60.
    cairo_move_to(cr, cx - ink.x - ink.width / 2.0, cy - ink.y - ink.height / 2.0);
    // Adds the glyph outlines to the path instead of showing the text, so the same outlines can be
    // stroked and then filled.
    pango_cairo_layout_path(cr, layout);
    if (outline > 0) {
        source(cr, outlineColour);
        cairo_set_line_width(cr, outline);
        // Round joins keep a thick outline from growing spikes at sharp glyph corners.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Stroked before the fill, which then covers the inner half of the line. The letters keep
        // their full weight, and about half the outline width shows round them.
        cairo_stroke_preserve(cr);
    }
    source(cr, fill);
    cairo_fill(cr);
    g_object_unref(layout);
}

// The picture's name in small print at the bottom right, where text the game
// lays over the picture (a caption, a typed name) is least likely to be;
// left out where it would not read.
void smallPrint(cairo_t* cr, const std::string& text, double w, double h, Rgb colour, double alpha)
{
    if (w < 48 || h < 20)
        return;
    // A fifth of the height, held between 7 and 9 pixels: a picture 40 high gets 8, one 200 high
    // gets 9.
    const double size = std::clamp(h / 5, 7.0, 9.0);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Sans");
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
    // Right alignment needs a layout width to align within. Taking 8 off and starting at x = 4
    // leaves 4 pixels free on either side.
    pango_layout_set_width(layout, int((w - 8) * PANGO_SCALE));
    pango_layout_set_height(layout, -1); // one line
    // A name too long for the width loses its beginning, so its end, with any number and
    // extension, stays readable.
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_START);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    // Sits 2 pixels above the bottom edge, but does not start above the picture when the text is
    // taller than the room.
    cairo_move_to(cr, 4, std::max(0.0, h - th - 2));
    source(cr, colour, alpha);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner)
{
    // Ten points 36 degrees apart, alternating between the outer and inner radius. The first is at
    // -90 degrees, which is straight up because y grows downwards. Only the path is made; the
    // caller paints it.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        i == 0 ? cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a))
               : cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void plate(cairo_t* cr, double w, double h, bool chosen)
{
    // A fifth of the shorter side within 3 to 14: a 100 x 40 plate gets 8, a 10 x 10 one gets 3
    // instead of 2.
    const double r = std::clamp(std::min(w, h) / 5, 3.0, 14.0);
    roundedRect(cr, 1, 1, w - 2, h - 2, r);
    fillDown(cr, 0, h, chosen ? shade(kPlateTop, 0.25) : kPlateTop,
        chosen ? shade(kPlateBottom, 0.2) : kPlateBottom, true);
    // Small plates get a thinner rim so that it does not crowd out the fill.
    strokeWith(cr, chosen ? kRimBright : kRim, std::min(w, h) < 30 ? 1 : 2);
    // A soft light along the top edge.
    roundedRect(cr, 3.5, 3.5, w - 7, h - 7, std::max(0.0, r - 2.5));
    strokeWith(cr, hex(0xFFFFFF), 1, 0.12);
}

void backdrop(cairo_t* cr, double w, double h)
{
    const double horizon = h * 0.34;
    cairo_rectangle(cr, 0, 0, w, horizon);
    fillDown(cr, 0, horizon, hex(0x0A1430), hex(0x1C3A66));
    // The pitch in stripes that widen towards the viewer.
    for (int i = 0; i < 9; ++i) {
        // The power spaces the stripe edges unevenly: the first stripe takes about 3% of the
        // pitch's depth and the last about 17%. Each t1 equals the next t0, so the stripes meet
        // from the horizon to the bottom edge.
        const double t0 = std::pow(i / 9.0, 1.6), t1 = std::pow((i + 1) / 9.0, 1.6);
        // The extra pixel of height runs under the next stripe, which is painted later, so no seam
        // shows where an edge falls between pixels.
        cairo_rectangle(cr, 0, horizon + t0 * (h - horizon), w, (t1 - t0) * (h - horizon) + 1);
        source(cr, i % 2 ? hex(0x1F6A3A) : hex(0x25794A));
        cairo_fill(cr);
    }
    // The halfway line and centre circle.
    cairo_save(cr);
    cairo_move_to(cr, 0, horizon + (h - horizon) * 0.42);
    cairo_line_to(cr, w, horizon + (h - horizon) * 0.42);
    strokeWith(cr, hex(0xFFFFFF), 2, 0.28);
    cairo_translate(cr, w / 2, horizon + (h - horizon) * 0.42);
    // Flattens the circle into an ellipse to suit the slanted view. The context is restored before
    // the stroke; otherwise the pen would be flattened too and the line would thin out at the top
    // and bottom.
    cairo_scale(cr, 1, 0.32);
    cairo_arc(cr, 0, 0, w * 0.14, 0, 2 * M_PI);
    cairo_restore(cr);
    strokeWith(cr, hex(0xFFFFFF), 2, 0.28);
    // Floodlights.
    for (double fx : {0.12, 0.88}) {
        // Fades from a pale yellow to fully clear at the rim. A gradient keeps its last colour
        // beyond the outer circle, so painting the whole surface adds nothing outside the glow.
        cairo_pattern_t* glow = cairo_pattern_create_radial(w * fx, h * 0.06, 0, w * fx, h * 0.06, w * 0.35);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.9, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    }
    // A darker rim, so what lies on top stands out.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(w / 2, h / 2, h * 0.3, w / 2, h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
}

void sheet(cairo_t* cr, double w, double h)
{
    // A quarter of the height up to 46 pixels: a sheet 120 high gets a band of 30, one 400 high
    // gets 46.
    const double band = std::min(46.0, h / 4);
    roundedRect(cr, 1, 1, w - 2, h - 2, 16);
    fillDown(cr, 0, h, kPaper, kPaperEdge, true);
    strokeWith(cr, kRim, 3);
    // A gold title band: the box's dark title reads on it.
    roundedRect(cr, 5, 5, w - 10, band, 12);
    fillDown(cr, 5, 5 + band, kRimBright, shade(kRim, 0.2));
    cairo_move_to(cr, 12, 5 + band + 0.5);
    cairo_line_to(cr, w - 12, 5 + band + 0.5);
    strokeWith(cr, kRim, 1);
}

void field(cairo_t* cr, double w, double h)
{
    // The h / 4 limit keeps low fields from turning into pills; fields 32 or more high get the
    // full 8.
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(8.0, h / 4));
    fillDown(cr, 0, h, hex(0xFBF8EE), hex(0xEAE3CF), true);
    strokeWith(cr, hex(0x8C7A50), 1.5);
    // A shadow along the top inside edge: the bed is sunk.
    cairo_move_to(cr, 6, 3.5);
    cairo_line_to(cr, w - 6, 3.5);
    strokeWith(cr, hex(0x000000), 1.5, 0.12);
}

// A middle slate tone (relative luminance about 0.17): white and black
// figures on it both stand out about 4.5 to 1.
void pageBox(cairo_t* cr, double w, double h)
{
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(8.0, h / 4));
    fillDown(cr, 0, h, hex(0x62809F), hex(0x587393), true);
    strokeWith(cr, kRim, 1.5);
}

// A slice of a bar or box, the same all along its length so it tiles.
void band(cairo_t* cr, double w, double h, const Subject& s, const std::string& name)
{
    if (s.boxPiece) {
        if (s.number >= 1 && s.number <= 3) {
            // The title band: its left cap (3) and right cap (1) round the
            // panel's top corners, the middle (2) tiles between them; a gold
            // rim runs along the top and down the outer sides.
            const double r = std::min(12.0, h / 3);
            const bool left = s.number == 3, right = s.number == 1;
            cairo_new_sub_path(cr);
            // The outline runs from the bottom left, up, along the top and down the right side. A
            // cap rounds its outer corner with an arc; any other corner is a plain point at the
            // edge, so neighbouring pieces join without a gap.
            cairo_move_to(cr, 0, h);
            if (left)
                cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
            else
                cairo_line_to(cr, 0, 0);
            if (right)
                cairo_arc(cr, w - r, r, r, -M_PI / 2, 0);
            else
                cairo_line_to(cr, w, 0);
            cairo_line_to(cr, w, h);
            cairo_close_path(cr);
            // The whole piece is painted gold first. The smaller blue shape drawn next leaves 2
            // pixels of it showing, which makes the rim without stroking a line down the joints
            // between pieces.
            source(cr, kRim);
            cairo_fill(cr);
            cairo_new_sub_path(cr);
            // Only a cap's outer side is set in by 2. An inner side reaches the very edge, or a
            // gold line would appear at every joint. The arcs keep their centre and lose 2 from
            // the radius, so the rim stays even round the corner.
            cairo_move_to(cr, left ? 2 : 0, h);
            if (left)
                cairo_arc(cr, r, r, r - 2, M_PI, 3 * M_PI / 2);
            else
                cairo_line_to(cr, 0, 2);
            if (right)
                cairo_arc(cr, w - r, r, r - 2, -M_PI / 2, 0);
            else
                cairo_line_to(cr, w, 2);
            cairo_line_to(cr, right ? w - 2 : w, h);
            cairo_close_path(cr);
            fillDown(cr, 0, h, kBandTop, kBandBottom);
            return;
        }
        cairo_rectangle(cr, 0, 0, w, h);
        // Piece 4 is filled with the dark plate colour; any other number outside 1 to 3 is drawn
        // as solid gold rim.
        source(cr, s.number == 4 ? kPlateBottom : kRim);
        cairo_fill(cr);
        return;
    }
    Rgb a = kBandTop, b = kBandBottom;
    // The tests run in order and the first match wins: xp anywhere in the name, then nl at its
    // very start, then handler anywhere. Names that match none keep the blue band colours.
    if (name.find("xp") != std::string::npos || name.find("XP") != std::string::npos)
        a = hex(0x7CD65A), b = hex(0x2F8A2A);
    else if (name.rfind("nl", 0) == 0 || name.rfind("NL", 0) == 0)
        a = hex(0xFFC04A), b = hex(0xD9801A);
    else if (name.find("handler") != std::string::npos)
        a = kRimBright, b = kRim;
    cairo_rectangle(cr, 0, 0, w, h);
    // The gradient runs across the bar's thickness, never along its length; along it, each
    // repeated slice would show a step.
    if (s.vertical)
        fillAcross(cr, 0, w, a, b);
    else
        fillDown(cr, 0, h, a, b);
    source(cr, shade(b, -0.35));
    // Only the two long sides get a dark edge. Edges on the short sides would show up as lines
    // between tiles.
    if (s.vertical) {
        cairo_rectangle(cr, 0, 0, 1, h);
        cairo_rectangle(cr, w - 1, 0, 1, h);
    } else {
        cairo_rectangle(cr, 0, 0, w, 1);
        cairo_rectangle(cr, 0, h - 1, w, 1);
    }
    cairo_fill(cr);
}

void arrow(cairo_t* cr, double cx, double cy, double size, Pointing p)
{
    // Angles turn clockwise on screen because y grows downwards, so up is -90 degrees. Any value
    // other than right, left or up ends as down.
    const double a = p == Pointing::Right ? 0
        : p == Pointing::Left             ? M_PI
        : p == Pointing::Up               ? -M_PI / 2
                                          : M_PI / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    // The triangle is built pointing right, with its tip 0.55 of the size ahead of the centre and
    // its base 0.35 behind, then turned. It is left as a path for the caller to fill or stroke.
    cairo_move_to(cr, size * 0.55, 0);
    cairo_line_to(cr, -size * 0.35, -size * 0.5);
    cairo_line_to(cr, -size * 0.35, size * 0.5);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void button(cairo_t* cr, double w, double h, const Subject& s, Look look)
{
    Rgb top = hex(0x5A9DEB), bottom = hex(0x2A5FA8);
    if (s.role == Role::Confirm)
        top = hex(0x66C96A), bottom = hex(0x2E7D32);
    else if (s.role == Role::Cancel)
        top = hex(0xEC7466), bottom = hex(0xA83228);
    else if (s.role == Role::Arrow)
        top = hex(0xF5CB5C), bottom = hex(0xC08A22);
    // Hover and press adjust the role's own colours, so the foot, outline and gloss derived from
    // them below follow along.
    if (look == Look::ButtonOver)
        top = shade(top, 0.18), bottom = shade(bottom, 0.15);
    const bool down = look == Look::ButtonDown;
    if (down)
        top = shade(top, -0.22), bottom = shade(bottom, -0.22);
    const double inset = down ? 2 : 1;
    const double r = std::min(h / 2.6, 14.0);
    // A dark foot under the button that the pressed look sinks onto.
    roundedRect(cr, 1, 2, w - 2, h - 2, r);
    source(cr, shade(bottom, -0.5), 0.8);
    cairo_fill(cr);
    // The lower edge stays at h - 2 in both states while the top moves down. At a height of 30 the
    // resting face covers 1 to 28 and the pressed one 2 to 28, and its sides come in by a pixel as
    // well.
    roundedRect(cr, inset, inset, w - 2 * inset, h - 1 - 2 * inset + (down ? 1 : 0), r);
    fillDown(cr, 0, h, top, bottom, true);
    strokeWith(cr, shade(bottom, -0.35), 1.2);
    if (!down) {
        // A pale gloss over the upper 45% of the face. The pressed look goes without it, so it
        // reads as flat and sunken.
        roundedRect(cr, inset + 2, inset + 1.5, w - 2 * inset - 4, (h - 2 * inset) * 0.45, r * 0.8);
        source(cr, hex(0xFFFFFF), 0.22);
        cairo_fill(cr);
    }
    if (s.role == Role::Arrow) {
        // The arrow moves down a pixel with the pressed face. Its size comes from the shorter
        // side, so it fits both wide and tall buttons.
        arrow(cr, w / 2, h / 2 + (down ? 1 : 0), std::min(w, h) * 0.45, s.pointing);
        source(cr, hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        strokeWith(cr, shade(bottom, -0.4), 1);
    }
}

void tab(cairo_t* cr, double w, double h, bool selected)
{
    const double r = std::min(10.0, h / 3);
    cairo_new_sub_path(cr);
    // The sides run right down to h with square lower corners, and only the top corners are
    // rounded, so the tab stands on the bottom edge of its picture.
    cairo_move_to(cr, 1, h);
    cairo_line_to(cr, 1, r + 1);
    cairo_arc(cr, r + 1, r + 1, r, M_PI, 3 * M_PI / 2);
    cairo_arc(cr, w - r - 1, r + 1, r, -M_PI / 2, 0);
    cairo_line_to(cr, w - 1, h);
    cairo_close_path(cr);
    fillDown(
        cr, 0, h, selected ? hex(0xF3C75E) : hex(0x34507A), selected ? hex(0xC8922E) : hex(0x1E3150), true);
    strokeWith(cr, selected ? hex(0xFFE7A0) : hex(0x5A7AA8), 1.5);
}

// The outline of a badge of shape KIND within W x H.
void badgeShape(cairo_t* cr, double w, double h, int kind)
{
    // Half the badge's size is 0.44 of the shorter side, which leaves room for the outline. The
    // shield's tip, the lowest point, reaches 0.5 + 1.05 * 0.44 = 0.96 of a square picture, and
    // half of badge's 6% outline takes it to about 0.99.
    const double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.44;
    switch (kind) {
    case 0: // a shield
        cairo_move_to(cr, cx - s, cy - s * 0.95);
        cairo_line_to(cr, cx + s, cy - s * 0.95);
        cairo_curve_to(cr, cx + s, cy + s * 0.2, cx + s * 0.6, cy + s * 0.75, cx, cy + s * 1.05);
        cairo_curve_to(cr, cx - s * 0.6, cy + s * 0.75, cx - s, cy + s * 0.2, cx - s, cy - s * 0.95);
        cairo_close_path(cr);
        break;
    case 1:
        cairo_arc(cr, cx, cy, s, 0, 2 * M_PI);
        break;
    case 2: // a hexagon
        for (int i = 0; i < 6; ++i) {
            // Starting at 30 degrees puts corners at the very top and bottom and upright sides at
            // the left and right.
            const double a = M_PI / 6 + i * M_PI / 3;
            i == 0 ? cairo_move_to(cr, cx + s * std::cos(a), cy + s * std::sin(a))
                   : cairo_line_to(cr, cx + s * std::cos(a), cy + s * std::sin(a));
        }
        cairo_close_path(cr);
        break;
    default: // a rounded diamond
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, M_PI / 4);
        roundedRect(cr, -s * 0.75, -s * 0.75, s * 1.5, s * 1.5, s * 0.2);
        cairo_restore(cr);
        break;
    }
}

// Stripes, a band, a sash or quarters of COLOUR over the clipped area.
void pattern(cairo_t* cr, double w, double h, int kind, Rgb colour)
{
    // The shapes below cover the full w by h rectangle, so the caller must clip to its outline
    // first and restore afterwards. All cases only add to the path, and one fill at the end paints
    // them together.
    source(cr, colour);
    switch (kind) {
    case 0: // vertical stripes
        // Five stripes, starting at 12%, 32%, 52%, 72% and 92% of the width, each 10% wide. The
        // last runs past the edge and is cut off there.
        for (double x = w * 0.12; x < w; x += w * 0.2)
            cairo_rectangle(cr, x, 0, w * 0.1, h);
        break;
    case 1: // hoops
        for (double y = h * 0.1; y < h; y += h * 0.2)
            cairo_rectangle(cr, 0, y, w, h * 0.1);
        break;
    case 2: // a sash
        cairo_move_to(cr, 0, h * 0.15);
        cairo_line_to(cr, w * 0.3, 0);
        cairo_line_to(cr, w, h * 0.7);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, w * 0.75, h);
        cairo_line_to(cr, 0, h * 0.45);
        cairo_close_path(cr);
        break;
    case 3: // halves
        cairo_rectangle(cr, w / 2, 0, w / 2, h);
        break;
    default: // quarters
        cairo_rectangle(cr, 0, 0, w / 2, h / 2);
        cairo_rectangle(cr, w / 2, h / 2, w / 2, h / 2);
        break;
    }
    cairo_fill(cr);
}

void badge(cairo_t* cr, double w, double h, int n)
{
    // The same number gives the same two colours on each run, as nothing here is random. Number 12
    // becomes clubPair(37, 12), entries 7 and 4.
    const auto [primary, secondary] = clubPair(unsigned(n) * 3 + 1, unsigned(n));
    const int shape = n % 4, stripes = (n / 4 + n) % 5;
    badgeShape(cr, w, h, shape);
    source(cr, primary);
    cairo_fill_preserve(cr);
    // The clip keeps the pattern inside the badge, and restoring lifts it again. Without the
    // restore the outline would lose its outer half and later drawing would be cut to the badge.
    cairo_save(cr);
    cairo_clip(cr);
    pattern(cr, w, h, stripes, secondary);
    cairo_restore(cr);
    // A gold rim inside a dark outline.
    badgeShape(cr, w, h, shape);
    strokeWith(cr, hex(0x101010), std::min(w, h) * 0.06);
    badgeShape(cr, w, h, shape);
    // Half as wide as the dark line and on the same centre, so dark shows on both sides. On a
    // badge of 100 pixels that is 3 of gold between two strips of 1.5.
    strokeWith(cr, kRim, std::min(w, h) * 0.03);
    const double s = std::min(w, h);
    star(cr, w / 2, h / 2 - s * 0.2, s * 0.09, s * 0.04);
    source(cr, kRimBright);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h / 2 + s * 0.1, s * 0.16, 0, 2 * M_PI);
    source(cr, hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    strokeWith(cr, hex(0x101010), 2);
    centredText(cr, std::to_string(n), w / 2, h / 2 + s * 0.1, s * 0.17, hex(0x101010));
}

void jersey(cairo_t* cr, double w, double h, int n)
{
    const auto [body, trim] = clubPair(unsigned(n) * 7 + 2, unsigned(n) + 3);
    // The sleeves reach 0.6 of s to each side, so the shirt is 1.2 s wide; dividing the width by
    // 1.3 leaves a margin. A width of 130 gives s = 100, a shirt of 120 and 5 free on each side,
    // if the height allows.
    const double s = std::min(w / 1.3, h);
    const double cx = w / 2, top = (h - s) / 2 + s * 0.06, bottom = top + s * 0.9;
    // Kept as a lambda because the outline is needed twice: once to fill and clip, and again to
    // stroke after the clip has used up the path.
    auto shirt = [&] {
        cairo_move_to(cr, cx - s * 0.14, top);
        cairo_line_to(cr, cx - s * 0.36, top + s * 0.06);
        cairo_line_to(cr, cx - s * 0.6, top + s * 0.3);
        cairo_line_to(cr, cx - s * 0.46, top + s * 0.44);
        cairo_line_to(cr, cx - s * 0.32, top + s * 0.34);
        cairo_line_to(cr, cx - s * 0.32, bottom);
        cairo_line_to(cr, cx + s * 0.32, bottom);
        cairo_line_to(cr, cx + s * 0.32, top + s * 0.34);
        cairo_line_to(cr, cx + s * 0.46, top + s * 0.44);
        cairo_line_to(cr, cx + s * 0.6, top + s * 0.3);
        cairo_line_to(cr, cx + s * 0.36, top + s * 0.06);
        cairo_line_to(cr, cx + s * 0.14, top);
        cairo_curve_to(cr, cx + s * 0.08, top + s * 0.1, cx - s * 0.08, top + s * 0.1, cx - s * 0.14, top);
        cairo_close_path(cr);
    };
    shirt();
    source(cr, body);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const int kind = n % 5;
    // Kinds 0 to 3 go to pattern with the meaning they have there. Kind 4 is handled here, so
    // pattern's quarters do not appear on shirts with numbers from 0 up.
    if (kind == 4) { // plain, with sleeves of the trim colour
        source(cr, trim);
        // Both rectangles reach beyond the sleeves and rely on the clip to trim them to the shirt.
        cairo_rectangle(cr, 0, 0, cx - s * 0.32, h);
        cairo_rectangle(cr, cx + s * 0.32, 0, w, h);
        cairo_fill(cr);
    } else {
        pattern(cr, w, h, kind, trim);
    }
    cairo_restore(cr);
    shirt();
    strokeWith(cr, hex(0x101010), 2);
    // The collar.
    cairo_move_to(cr, cx - s * 0.14, top);
    cairo_curve_to(cr, cx - s * 0.08, top + s * 0.1, cx + s * 0.08, top + s * 0.1, cx + s * 0.14, top);
    // The collar is off-white, except on a shirt whose trim is that same off-white, where it turns
    // dark so that it can still be seen.
    strokeWith(cr, trim == hex(0xF5F5F5) ? hex(0x263238) : hex(0xF5F5F5), s * 0.03);
    centredText(cr, std::to_string(n), cx, top + s * 0.52, s * 0.3, hex(0xFFFFFF), s * 0.03);
}

void portrait(cairo_t* cr, double w, double h, int n)
{
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.08);
    // Two darkened shades of one club colour, so the off-white entry also gives a background on
    // which the white number can be read.
    fillDown(cr, 0, h, shade(club(unsigned(n) * 3), -0.2), shade(club(unsigned(n) * 3), -0.7), true);
    strokeWith(cr, kRim, std::max(1.5, std::min(w, h) * 0.02));
    const double s = std::min(w, h);
    const double cx = w / 2, headY = h * 0.4, headR = s * 0.17;
    // Skin follows the remainder by 4 and hair the quotient by 4, so 20 numbers in a row cover
    // every pairing of the two. Number 6 gets skin 2 and hair 1.
    const Rgb skin = kSkin[unsigned(n) % kSkin.size()], hair = kHair[unsigned(n) / 4 % kHair.size()];
    const Rgb shirt = club(unsigned(n) * 7 + 1);
    // Shoulders in the club's shirt, with the shirt number.
    cairo_move_to(cr, cx - s * 0.4, h - 2);
    cairo_curve_to(
        cr, cx - s * 0.4, headY + headR * 1.6, cx - s * 0.2, headY + headR * 1.3, cx, headY + headR * 1.3);
    cairo_curve_to(
        cr, cx + s * 0.2, headY + headR * 1.3, cx + s * 0.4, headY + headR * 1.6, cx + s * 0.4, h - 2);
    cairo_close_path(cr);
    source(cr, shirt);
    cairo_fill_preserve(cr);
    strokeWith(cr, hex(0x101010), 1.5);
    // The neck and head.
    cairo_rectangle(cr, cx - headR * 0.35, headY + headR * 0.6, headR * 0.7, headR * 0.8);
    source(cr, shade(skin, -0.12));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, headY);
    // Narrows the circle to a face. Restoring before the fill and stroke keeps the outline equally
    // thick all round.
    cairo_scale(cr, 0.86, 1);
    cairo_arc(cr, 0, 0, headR, 0, 2 * M_PI);
    cairo_restore(cr);
    source(cr, skin);
    cairo_fill_preserve(cr);
    strokeWith(cr, hex(0x101010), 1.2);
    // Hair: cropped, a cap of curls or long.
    source(cr, hair);
    switch (n % 3) {
    case 0:
        // An arc from 189 to 351 degrees, closed by a straight chord, which forms a cap over the
        // top of the head.
        cairo_arc(cr, cx, headY - headR * 0.15, headR * 0.9, M_PI * 1.05, M_PI * 1.95);
        cairo_close_path(cr);
        break;
    case 1:
        for (int i = 0; i < 5; ++i)
            cairo_new_sub_path(cr),
                cairo_arc(cr, cx + (i - 2) * headR * 0.36, headY - headR * 0.78, headR * 0.3, 0, 2 * M_PI);
        break;
    default:
        // Long hair is a half disc over the head with a strip hanging down each side. The open arc
        // needs no closing, since a fill closes it.
        cairo_arc(cr, cx, headY - headR * 0.1, headR * 0.95, M_PI, 2 * M_PI);
        cairo_rectangle(cr, cx - headR * 0.95, headY - headR * 0.1, headR * 0.3, headR * 1.1);
        cairo_rectangle(cr, cx + headR * 0.65, headY - headR * 0.1, headR * 0.3, headR * 1.1);
        break;
    }
    cairo_fill(cr);
    // Eyes.
    source(cr, hex(0x1A1A1A));
    cairo_arc(cr, cx - headR * 0.3, headY + headR * 0.05, headR * 0.08, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, cx + headR * 0.3, headY + headR * 0.05, headR * 0.08, 0, 2 * M_PI);
    cairo_fill(cr);
    centredText(cr, std::to_string(n), cx, headY + headR * 2.5, s * 0.13, hex(0xFFFFFF), s * 0.015);
}

void flag(cairo_t* cr, double w, double h, unsigned hue)
{
    // The lowest bit of hue sets the direction and the rest picks the colours. A hue of 5 gives
    // stripes stacked from top to bottom in club colours 2, 5 and 8; an even hue sets them side by
    // side.
    const bool across = hue % 2;
    for (int i = 0; i < 3; ++i) {
        source(cr, club(hue / 2 + unsigned(i) * 3));
        // The extra half pixel overlaps the next stripe, so no gap shows when the size does not
        // divide by three.
        across ? cairo_rectangle(cr, 0, i * h / 3, w, h / 3 + 0.5)
               : cairo_rectangle(cr, i * w / 3, 0, w / 3 + 0.5, h);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    strokeWith(cr, hex(0x101010), 1, 0.6);
}

void medallion(cairo_t* cr, double w, double h, Rgb light, Rgb dark, Rgb rim)
{
    const double r = std::min(w, h) * 0.46;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    cairo_pattern_t* g
        = cairo_pattern_create_radial(w / 2 - r * 0.3, h / 2 - r * 0.3, r * 0.1, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    strokeWith(cr, rim, std::max(1.0, r * 0.12));
}

void bolt(cairo_t* cr, double w, double h)
{
    const double s = std::min(w, h);
    const double x = (w - s) / 2, y = (h - s) / 2;
    // Built on a centred square of the shorter side, so the bolt keeps its proportions in oblong
    // pictures. Only the path is made here.
    cairo_move_to(cr, x + s * 0.58, y + s * 0.12);
    cairo_line_to(cr, x + s * 0.3, y + s * 0.55);
    cairo_line_to(cr, x + s * 0.48, y + s * 0.55);
    cairo_line_to(cr, x + s * 0.4, y + s * 0.88);
    cairo_line_to(cr, x + s * 0.72, y + s * 0.42);
    cairo_line_to(cr, x + s * 0.54, y + s * 0.42);
    cairo_close_path(cr);
}

void icon(cairo_t* cr, double w, double h, const Subject& s, const std::string& stem)
{
    const double m = std::min(w, h);
    switch (s.art) {
    case Art::Coin:
        medallion(cr, w, h, hex(0xFFF1A8), hex(0xE8A317), hex(0xA8740E));
        centredText(cr, "金", w / 2, h / 2, m * 0.45, hex(0xFFFFFF), m * 0.05, hex(0x8A5A00));
        return;
    case Art::Money:
        for (int i = 2; i >= 0; --i) {
            cairo_save(cr);
            cairo_translate(cr, w / 2, h * 0.62 - i * m * 0.14);
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, m * 0.38, 0, 2 * M_PI);
            cairo_restore(cr);
            source(cr, hex(0xD9E3C0));
            cairo_fill_preserve(cr);
            strokeWith(cr, hex(0x5C7A2A), std::max(1.0, m * 0.04));
        }
        centredText(cr, "$", w / 2, h * 0.34, m * 0.32, hex(0x3E6B12));
        return;
    case Art::Reputation:
        medallion(cr, w, h, hex(0xC79BE8), hex(0x5B2A86), hex(0xE8D080));
        star(cr, w / 2, h / 2, m * 0.3, m * 0.13);
        source(cr, hex(0xFFF3C0));
        cairo_fill(cr);
        return;
    case Art::Energy:
        medallion(cr, w, h, hex(0x7FB8FF), hex(0x1D4E9E), hex(0xF5D04A));
        bolt(cr, w, h);
        source(cr, hex(0xFFE14A));
        cairo_fill_preserve(cr);
        strokeWith(cr, hex(0x8A5A00), std::max(1.0, m * 0.03));
        return;
    case Art::Experience:
        medallion(cr, w, h, hex(0x9BE37A), hex(0x2F7D22), hex(0xE8D080));
        centredText(cr, "EXP", w / 2, h / 2, m * 0.26, hex(0xFFFFFF), m * 0.03, hex(0x1D4A12));
        return;
    case Art::Ball:
        cairo_arc(cr, w / 2, h / 2, m * 0.44, 0, 2 * M_PI);
        source(cr, hex(0xFAFAFA));
        cairo_fill_preserve(cr);
        strokeWith(cr, hex(0x202020), std::max(1.0, m * 0.04));
        for (int i = 0; i < 5; ++i) {
            // Five points 72 degrees apart, the first at the top, make the ball's dark middle
            // patch.
            const double a = -M_PI / 2 + i * 2 * M_PI / 5;
            i == 0 ? cairo_move_to(cr, w / 2 + m * 0.16 * std::cos(a), h / 2 + m * 0.16 * std::sin(a))
                   : cairo_line_to(cr, w / 2 + m * 0.16 * std::cos(a), h / 2 + m * 0.16 * std::sin(a));
        }
        cairo_close_path(cr);
        source(cr, hex(0x202020));
        cairo_fill(cr);
        return;
    case Art::Star: {
        star(cr, w / 2, h / 2 + m * 0.03, m * 0.46, m * 0.2);
        // A stem with BG in it marks the unlit star that lies behind a lit one, so it is drawn in
        // grey.
        const bool background = stem.find("BG") != std::string::npos;
        source(cr, background ? hex(0x5A6478) : hex(0xF7C531));
        cairo_fill_preserve(cr);
        if (s.number == 1 && !background) { // half a star: its right half unlit
            cairo_save(cr);
            cairo_clip_preserve(cr);
            cairo_rectangle(cr, w / 2, 0, w / 2, h);
            source(cr, hex(0x5A6478));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        strokeWith(cr, hex(0x7A5A00), std::max(1.0, m * 0.04));
        return;
    }
    case Art::Medal: {
        // 1 is gold and 2 silver; every other number falls to bronze.
        const Rgb metal = s.number == 1 ? hex(0xF7C531) : s.number == 2 ? hex(0xC9CED6) : hex(0xCD7F45);
        cairo_move_to(cr, w * 0.3, 0);
        cairo_line_to(cr, w * 0.45, h * 0.45);
        cairo_line_to(cr, w * 0.55, h * 0.45);
        cairo_line_to(cr, w * 0.7, 0);
        source(cr, hex(0xC62828));
        cairo_fill(cr);
        // Drawn after the ribbon so that the disc hides its lower end.
        cairo_arc(cr, w / 2, h * 0.62, m * 0.34, 0, 2 * M_PI);
        source(cr, metal);
        cairo_fill_preserve(cr);
        strokeWith(cr, shade(metal, -0.45), std::max(1.0, m * 0.05));
        centredText(cr, std::to_string(s.number), w / 2, h * 0.62, m * 0.36, hex(0xFFFFFF), m * 0.04,
            shade(metal, -0.5));
        return;
    }
    case Art::Card: {
        // 1 is red and 2 yellow; any other number gets blue.
        const Rgb c = s.number == 1 ? hex(0xE53935) : s.number == 2 ? hex(0xFDD835) : hex(0x3F7FD8);
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // A tilt of 0.18 radians, about 10 degrees, round the middle of the picture. The rectangle
        // is therefore laid out about the origin.
        cairo_rotate(cr, 0.18);
        roundedRect(cr, -m * 0.28, -m * 0.4, m * 0.56, m * 0.8, m * 0.07);
        cairo_restore(cr);
        source(cr, c);
        cairo_fill_preserve(cr);
        strokeWith(cr, shade(c, -0.5), std::max(1.0, m * 0.04));
        return;
    }
    case Art::Trend: {
        const std::array<Rgb, 5> colours
            = {hex(0x2E9E44), hex(0x7CC24A), hex(0xE0B82E), hex(0xEF7B2E), hex(0xD63A2E)};
        // Numbers outside 1 to 5 are pulled to the nearest end, which keeps the array index valid.
        const int step = std::clamp(s.number, 1, 5) - 1;
        medallion(cr, w, h, shade(colours[size_t(step)], 0.35), colours[size_t(step)], hex(0xFFFFFF));
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // Turns the arrow in steps of 45 degrees from straight up at 1, through level at 3, to
        // straight down at 5. The arrow is asked to point right, its unrotated direction, so this
        // angle alone decides where it points.
        cairo_rotate(cr, -M_PI / 2 + step * M_PI / 4);
        arrow(cr, 0, 0, m * 0.5, Pointing::Right);
        cairo_restore(cr);
        source(cr, hex(0xFFFFFF));
        cairo_fill(cr);
        return;
    }
    case Art::Lock:
        // The shackle is a half circle whose ends stop at the top of the body. The body is painted
        // next and covers them.
        cairo_arc(cr, w / 2, h * 0.42, m * 0.2, M_PI, 2 * M_PI);
        strokeWith(cr, hex(0x9AA3AE), std::max(1.5, m * 0.08));
        roundedRect(cr, w * 0.24, h * 0.42, w * 0.52, h * 0.44, m * 0.06);
        source(cr, hex(0xE0B040));
        cairo_fill_preserve(cr);
        strokeWith(cr, hex(0x7A5A00), std::max(1.0, m * 0.04));
        return;
    case Art::Gift: {
        const Rgb box = club(s.hue);
        roundedRect(cr, w * 0.16, h * 0.34, w * 0.68, h * 0.56, m * 0.05);
        source(cr, box);
        cairo_fill_preserve(cr);
        strokeWith(cr, shade(box, -0.5), std::max(1.0, m * 0.03));
        // The upright ribbon and the lid overlap, but they are filled together in one solid
        // colour, so the crossing does not show.
        cairo_rectangle(cr, w * 0.44, h * 0.34, w * 0.12, h * 0.56);
        cairo_rectangle(cr, w * 0.12, h * 0.26, w * 0.76, h * 0.14);
        source(cr, hex(0xF7C531));
        cairo_fill(cr);
        return;
    }
    case Art::Mission: {
        // A paper scroll rolled at top and bottom, in the kind's colour.
        const Rgb roll = club(unsigned(s.number) * 3 + 1);
        roundedRect(cr, w * 0.22, h * 0.16, w * 0.56, h * 0.68, m * 0.04);
        fillDown(cr, h * 0.16, h * 0.84, kPaper, kPaperEdge, true);
        strokeWith(cr, kInk, std::max(1.0, m * 0.03));
        // The two rolls are drawn over the ends of the paper. A corner radius of half their height
        // makes the ends fully round.
        for (const double y : {h * 0.12, h * 0.8}) {
            roundedRect(cr, w * 0.16, y, w * 0.68, h * 0.09, h * 0.045);
            source(cr, roll);
            cairo_fill_preserve(cr);
            strokeWith(cr, shade(roll, -0.5), std::max(1.0, m * 0.025));
        }
        centredText(cr, std::to_string(s.number), w / 2, h / 2, m * 0.3, kInk);
        return;
    }
    case Art::Position: {
        // A medallion in the line's colour with its sign: 门 后 中 前 全.
        constexpr std::array<const char*, 5> kSigns = {"门", "后", "中", "前", "全"};
        const std::array<Rgb, 5> colours
            = {hex(0xF9A825), hex(0x1565C0), hex(0x2E7D32), hex(0xC62828), hex(0x6A1B9A)};
        // Clamped before it indexes both the colours and the signs, so a number out of range shows
        // the first or last line.
        const size_t line = size_t(std::clamp(s.number, 0, 4));
        medallion(cr, w, h, shade(colours[line], 0.35), shade(colours[line], -0.3), kRim);
        centredText(cr, kSigns[line], w / 2, h / 2, m * 0.42, hex(0xFFFFFF), m * 0.04, hex(0x101010));
        return;
    }
    case Art::Digit:
        // The width limits narrow pictures and the height the others: 20 x 40 gives the smaller of
        // 22 and 34, so 22.
        centredText(cr, std::to_string(s.number), w / 2, h / 2, std::min(w * 1.1, h * 0.85), hex(0xFFF3C0),
            std::max(1.0, m * 0.08), hex(0x5A3A00));
        return;
    default: { // a medallion with the name's initial
        const Rgb c = club(s.hue);
        medallion(cr, w, h, shade(c, 0.35), shade(c, -0.3), kRim);
        std::string initial;
        for (char ch : stem)
            if (std::isalpha(static_cast<unsigned char>(ch))) {
                initial = char(std::toupper(static_cast<unsigned char>(ch)));
                break;
            }
        // Dark ink goes on very light medallions only. Of the club colours just the off-white,
        // with a sum of about 2.88, passes the limit; the yellow reaches about 1.78 and keeps
        // white ink.
        const Rgb ink = c.r + c.g + c.b > 2.2 ? hex(0x202020) : hex(0xFFFFFF);
        centredText(cr, initial.empty() ? "?" : initial, w / 2, h / 2, m * 0.42, ink);
        return;
    }
    }
}

void formation(cairo_t* cr, double w, double h, const std::string& lines)
{
    roundedRect(cr, 1, 1, w - 2, h - 2, 6);
    fillDown(cr, 0, h, hex(0x2C8A4B), hex(0x1D6638), true);
    strokeWith(cr, hex(0xFFFFFF), 1.5, 0.7);
    cairo_move_to(cr, 4, h / 2);
    cairo_line_to(cr, w - 4, h / 2);
    strokeWith(cr, hex(0xFFFFFF), 1, 0.5);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.12, 0, 2 * M_PI);
    strokeWith(cr, hex(0xFFFFFF), 1, 0.5);
    // The goalkeeper at the bottom, then each line towards the top.
    const int rows = int(lines.size()) + 1;
    // The dot shrinks with the width or with the number of rows, whichever is tighter. At 140 x
    // 128 with four rows both limits come to 10.
    const double dot = std::min(w / 14, h / (rows * 3.2));
    for (int row = 0; row < rows; ++row) {
        // Reads the character as one digit, so lines must hold only 0 to 9 and a row can have at
        // most nine players.
        const int count = row == 0 ? 1 : lines[size_t(row - 1)] - '0';
        // Spreads the rows upwards from 10 pixels above the bottom. At a height of 120 with four
        // rows the goalkeeper is at 110 and the last row at 110 - 92 = 18. The lower limit of 1
        // avoids dividing by zero when there is a single row.
        const double y = h - 10 - row * (h - 20) / std::max(1, rows - 1) * 0.92;
        for (int i = 0; i < count; ++i) {
            // Divides the width into count + 1 equal gaps, so a row stays centred: four players
            // stand at one to four fifths of the width.
            cairo_arc(cr, w * (i + 1) / (count + 1), y, dot, 0, 2 * M_PI);
            source(cr, row == 0 ? hex(0xF7C531) : hex(0xFFFFFF));
            cairo_fill_preserve(cr);
            strokeWith(cr, hex(0x102030), 1);
        }
    }
}

void building(cairo_t* cr, double w, double h, unsigned hue)
{
    const Rgb wall = shade(club(hue), -0.1);
    cairo_rectangle(cr, w * 0.18, h * 0.42, w * 0.64, h * 0.46);
    fillDown(cr, h * 0.42, h * 0.88, shade(wall, 0.2), shade(wall, -0.3), true);
    strokeWith(cr, hex(0x101010), 1.5);
    // The roof is drawn after the wall. It reaches beyond the wall on both sides and 2% of the
    // height down over it, which hides the wall's top edge.
    cairo_move_to(cr, w * 0.1, h * 0.44);
    cairo_line_to(cr, w * 0.5, h * 0.16);
    cairo_line_to(cr, w * 0.9, h * 0.44);
    cairo_close_path(cr);
    source(cr, hex(0x8A3B1C));
    cairo_fill_preserve(cr);
    strokeWith(cr, hex(0x101010), 1.5);
    for (int i = 0; i < 3; ++i) {
        // Three windows start at 25%, 43% and 61% of the width, each 10% wide, inside a wall that
        // spans 18% to 82%.
        cairo_rectangle(cr, w * (0.25 + i * 0.18), h * 0.52, w * 0.1, h * 0.1);
        source(cr, hex(0xFFE79A));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, w * 0.44, h * 0.68, w * 0.12, h * 0.2);
    source(cr, hex(0x3A2414));
    cairo_fill(cr);
}

void draw(cairo_t* cr, std::string_view path, double w, double h, Look look)
{
    const bool isButton = look == Look::ButtonUp || look == Look::ButtonOver || look == Look::ButtonDown;
    const bool isTab = look == Look::TabUp || look == Look::TabSelected;
    // The look is reduced to two flags for choosing the subject; which state to show is decided
    // further down, where button and tab are called.
    const Subject s = subjectOf(path, int(w), int(h), isButton, isTab);
    const std::string name = printedName(path);
    std::string stem = name;
    // Drops only the last extension. A dot in first place is kept, so a name that begins with its
    // only dot does not become empty. The small print still uses the full name.
    if (const size_t dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.erase(dot);
    // The default suits dark pictures. Light ones switch to ink, and busy or small controls lower
    // the alpha so that the print stays in the background.
    Rgb print = hex(0xFFFFFF);
    double printAlpha = 0.55;
    switch (s.art) {
    case Art::Backdrop:
        backdrop(cr, w, h);
        break;
    case Art::Panel:
    case Art::Highlight:
        plate(cr, w, h, s.art == Art::Highlight);
        break;
    case Art::Sheet:
        sheet(cr, w, h);
        print = kInk;
        break;
    case Art::Field:
        field(cr, w, h);
        print = kInk;
        printAlpha = 0.6;
        break;
    case Art::PageBox:
        pageBox(cr, w, h);
        printAlpha = 0.35;
        break;
    case Art::Band:
        band(cr, w, h, s, stem);
        return; // slices carry no print: it would repeat along the bar
    case Art::Button:
        button(cr, w, h, s, look);
        printAlpha = 0.4;
        break;
    case Art::Tab:
        tab(cr, w, h, look == Look::TabSelected);
        printAlpha = 0.4;
        break;
    case Art::Badge:
        badge(cr, w, h, s.number);
        break;
    case Art::Jersey:
        jersey(cr, w, h, s.number);
        break;
    case Art::Portrait:
        portrait(cr, w, h, s.number);
        break;
    case Art::Flag:
        flag(cr, w, h, s.hue);
        return;
    case Art::Formation:
        formation(cr, w, h, s.lines);
        break;
    case Art::Building:
        building(cr, w, h, s.hue);
        break;
    // Whatever has no painter above counts as an icon, and icon has a default of its own, so every
    // subject gets some picture.
    default:
        icon(cr, w, h, s, stem);
        break;
    }
    smallPrint(cr, name, w, h, print, printAlpha);
}

// Cairo calls this repeatedly with pieces of the PNG, which must be added in the order they come.
// The closure has to point to the Bytes that pngOf passes in.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

Bytes pngOf(cairo_surface_t* surface)
{
    Bytes png;
    // Finishes any pending drawing before the pixels are read.
    cairo_surface_flush(surface);
    cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    return png;
}

} // namespace

Bytes picturePng(std::string_view path, int width, int height, Look look)
{
    // A new image surface starts fully transparent, so corners outside rounded shapes and areas
    // left unpainted stay clear in the PNG.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    draw(cr.get(), path, width, height, look);
    return pngOf(surface.get());
}

Bytes clipPng(std::string_view name, int width, int height, int frames, int columns)
{
    // Rounds up so that a partly filled last row still gets its space: 10 frames in 4 columns need
    // 3 rows, and the two cells left over stay clear. Columns must be above 0.
    const int rows = (frames + columns - 1) / columns;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * columns, height * rows),
        cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    // A clip as large as the screen plays over it: its card stands in the
    // middle and the rest stays clear, so the screen is seen while it plays.
    const double cardW = std::min(double(width), kClipCardWidth);
    const double cardH = std::min(double(height), kClipCardHeight);
    for (int frame = 0; frame < frames; ++frame) {
        cairo_save(cr.get());
        // Moves to the frame's cell, counted left to right and then down, and centres the card in
        // it. With 4 columns, frame 5 is in column 1 of row 1; a cell 800 wide puts its 420-wide
        // card 190 from the left. The restore at the end keeps these moves from adding up.
        cairo_translate(cr.get(), (frame % columns) * width + (width - cardW) / 2,
            (frame / columns) * height + (height - cardH) / 2);
        plate(cr.get(), cardW, cardH, false);
        centredText(cr.get(),
            std::string(name) + " " + std::to_string(frame + 1) + "/" + std::to_string(frames), cardW / 2.0,
            cardH / 2.0, std::max(8.0, cardH / 8.0), hex(0xFFF3C0));
        // A bar that grows frame by frame.
        cairo_rectangle(cr.get(), 6, cardH - 10, (cardW - 12) * (frame + 1.0) / frames, 4);
        source(cr.get(), kRimBright, 0.8);
        cairo_fill(cr.get());
        cairo_restore(cr.get());
    }
    return pngOf(surface.get());
}

Bytes stripPng(std::string_view name, int width, int height, int frames)
{
    Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * frames, height), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    const std::string text(name);
    for (int frame = 0; frame < frames; ++frame) {
        // A plate that brightens frame by frame, so a playing strip flickers;
        // a digit as large as the frame allows, a longer name in small print
        // at the bottom right, clear of the figure the game writes over it.
        const double glow = 0.5 * frame / std::max(1, frames - 1);
        cairo_save(cr.get());
        cairo_translate(cr.get(), double(frame) * width, 0);
        roundedRect(cr.get(), 0.5, 0.5, width - 1, height - 1, std::min(width, height) < 24 ? 2 : 6);
        fillDown(cr.get(), 0, height, shade(kPlateTop, glow), shade(kPlateBottom, glow), true);
        strokeWith(cr.get(), kRim, 1);
        // The size is in bytes, not characters, so a single Chinese character, three bytes in
        // UTF-8, already goes to the small print.
        if (text.size() > 2)
            smallPrint(cr.get(), text, width, height, kRimBright, 0.6);
        else
            centredText(cr.get(), text, width / 2.0, height / 2.0, std::max(6.0, height * 0.6),
                shade(kRimBright, glow), 0);
        cairo_restore(cr.get());
    }
    return pngOf(surface.get());
}

Bytes effectPng(int width, int height, int frames)
{
    Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * frames, height), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    const double radius = std::min(width, height) / 3.0;
    for (int frame = 0; frame < frames; ++frame) {
        // Takes the middle of each frame's share of the way, so the light rests at neither end:
        // four frames give 0.125, 0.375, 0.625 and 0.875.
        const double along = (frame + 0.5) / frames;
        // The centre stays at least one radius from the frame's left and right edges, so the glow
        // is not cut there. In a frame 90 x 90 the radius is 30, and the first of four frames has
        // its centre at 33.75.
        const double x = double(frame) * width + radius + along * (width - 2 * radius);
        const double y = height * 0.6;
        // Placed in coordinates of the whole strip, as no translation is used here. It is freed at
        // the end of each turn, while the context keeps its own reference until the next source is
        // set.
        Pattern light(cairo_pattern_create_radial(x, y, 0, x, y, radius), cairo_pattern_destroy);
        cairo_pattern_add_color_stop_rgba(light.get(), 0, 1, 1, 0.9, 0.35);
        cairo_pattern_add_color_stop_rgba(light.get(), 1, 1, 1, 0.9, 0);
        // Limits the fill to this frame's cell, so one frame's light cannot spill into its
        // neighbour.
        cairo_rectangle(cr.get(), double(frame) * width, 0, width, height);
        cairo_set_source(cr.get(), light.get());
        cairo_fill(cr.get());
    }
    return pngOf(surface.get());
}

Bytes toneWav(int milliseconds, int hertz)
{
    constexpr uint32_t kRate = 22050;
    // Multiplied before dividing to keep the precision: 100 ms gives 2205 samples. The product
    // fits in 32 bits up to 194783 ms, and a longer or negative time would wrap.
    const uint32_t samples = kRate * uint32_t(milliseconds) / 1000;
    const uint32_t dataBytes = samples * 2;
    // 44 bytes of header, then two for each sample. The writers below move a shared position
    // forward without checking it, so what they write must add up to exactly this size.
    Bytes wav(44 + dataBytes);
    size_t at = 0;
    // Copies the four letters of a chunk tag without the closing zero, so the tag must have at
    // least four characters.
    auto text = [&](const char* t) {
        std::memcpy(wav.data() + at, t, 4);
        at += 4;
    };
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav[at++] = uint8_t(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        wav[at++] = uint8_t(v);
        wav[at++] = uint8_t(v >> 8);
    };
    text("RIFF");
    // The size of everything after this field: the whole file less the 8 bytes of the tag and the
    // size itself.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    // The length of the format block that follows, from the PCM mark to the bits per sample.
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    // Bytes per second, from one channel of 2 bytes a sample. This, the 2 and the 16 below must
    // change together if the sample format does.
    u32(kRate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    // Fades over 20 ms, 441 samples, or a quarter of a short tone. A tone of 10 ms has 220 samples
    // and fades over 55 at each end.
    const double fade = std::min(0.02 * kRate, samples / 4.0);
    for (uint32_t i = 0; i < samples; ++i) {
        // Rises from 0, holds at 1 and falls again; a sudden start or stop would be heard as a
        // click. With no samples the loop does not run, so a fade of zero is not divided by.
        const double envelope = std::min({1.0, i / fade, (samples - i) / fade});
        const double v = 0.25 * envelope * std::sin(2 * M_PI * hertz * double(i) / kRate);
        // A quarter of full volume peaks near 8192, well inside 16 bits. Going through int16_t
        // keeps the sign, and the unsigned cast then hands the same bits to the byte writer.
        u16(uint16_t(int16_t(std::lround(v * 32767))));
    }
    return wav;
}

} // namespace placeholder

// Fontconfig and pango keep process-wide caches they never free; the
// sanitizer builds' leak checker is told so where the labels are drawn.
extern "C" const char* __lsan_default_suppressions();
// LeakSanitizer looks this function up by its plain C name, hence the C linkage and the place
// outside the namespace. Each entry drops leaks whose call stack passes through the named library,
// so a leak of this code's own cairo or pango objects can be hidden as well.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\nleak:libpangocairo-1.0.so\n"
           "leak:libcairo.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libharfbuzz.so\nleak:"
           "libfreetype.so\n";
}
