/*
 * Paints rectangles with repeated library pictures and composes both framed panels from nine such
 * fills. The two panel calls share one routine and differ only in a table of title-band measures
 * and pictures; body, sides, bottom and corners are the same. Later fills cover earlier ones, so
 * their order matters.
 */
#include "ui/components/GDI.h"

#include "platform/display/Matrix.h"

#include <cmath>

namespace ui {
namespace {

// Cuts toward zero, so 10.9 gives 10 and -0.5 gives 0. NaN and infinity become 0, because casting
// them to int is undefined.
int whole(double v)
{
    return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0;
}

struct Band {
    int height; // title band
    int bodyTop; // where the body and sides start
    int sideShorter; // sides end this much above the bottom
    int bodyShorter; // the body ends this much above the bottom
    const char* left;
    int leftWidth;
    const char* right;
    int rightWidth;
    const char* middle;
};

constexpr Band kBig {54, 52, 62, 56, "alert_big_3", 250, "alert_big_1", 268, "alert_big_2"};
constexpr Band kSmall {46, 43, 52, 47, "alert_small_3", 192, "alert_small_1", 196, "alert_small_2"};

void drawPanel(platform::display::Graphics& g, const Band& band, double fx, double fy, double fw, double fh)
{
    const int x = whole(fx), y = whole(fy), w = whole(fw), h = whole(fh);
    const auto body = Toolkit::picture("alert_big_4");
    const auto side = Toolkit::picture("alert_big_6");
    const auto bottom = Toolkit::picture("alert_big_5");
    // The body goes first, from x + 4 to x + w - 8, and the sides then cover its left and right
    // margins.
    GDI::drawBitmap(g, x + 4, y + band.bodyTop, w - 12, h - band.bodyShorter, body);
    // The big panel's sides end at 52 + h - 62 = h - 10, where the corners begin; the small one's
    // end at h - 9, and the corners painted later cover that last row.
    GDI::drawBitmap(g, x + 2, y + band.bodyTop, 9, h - band.sideShorter, side);
    GDI::drawBitmap(g, x + w - 13, y + band.bodyTop, 9, h - band.sideShorter, side);
    GDI::drawBitmap(g, x, y, band.leftWidth, band.height, Toolkit::picture(band.left));
    GDI::drawBitmap(
        g, x + w - band.rightWidth, y, band.rightWidth, band.height, Toolkit::picture(band.right));
    // A panel narrower than its two caps has no middle: the fill is skipped.
    GDI::drawBitmap(g, x + band.leftWidth, y, w - band.leftWidth - band.rightWidth, band.height,
        Toolkit::picture(band.middle));
    GDI::drawBitmap(g, x + 11, y + h - 10, w - 22, 9, bottom);
    GDI::drawBitmap(g, x + 2, y + h - 10, 9, 9, Toolkit::picture("alert_big_8"));
    GDI::drawBitmap(g, x + w - 13, y + h - 10, 9, 9, Toolkit::picture("alert_big_7"));
}

} // namespace

void GDI::drawBitmap(platform::display::Graphics& surface, double fx, double fy, double fw, double fh,
    const BitmapDataRef& picture)
{
    const int x = whole(fx), y = whole(fy), w = whole(fw), h = whole(fh);
    if (!picture || picture->disposed() || w <= 0 || h <= 0)
        return;
    // The translation ties the tiling to the rectangle's corner, so a moved rectangle still begins
    // with the picture's first column and row.
    surface.beginBitmapFill(picture, platform::display::Matrix::translation(x, y), true, false);
    surface.drawRect(x, y, w, h);
    surface.endFill();
}

void GDI::drawAlert_Biger(
    platform::display::Graphics& surface, double x, double y, double width, double height)
{
    drawPanel(surface, kBig, x, y, width, height);
}

void GDI::drawAlert_Smaller(
    platform::display::Graphics& surface, double x, double y, double width, double height)
{
    drawPanel(surface, kSmall, x, y, width, height);
}

} // namespace ui
