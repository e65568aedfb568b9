/*
 * Draws a number as one or two digit pictures in the shape's own graphics. Both setValue methods
 * keep the number as given, clear the last drawing, split the number with digitsOf and place the
 * pictures at fixed offsets. A tens digit of 0 is left out, and the units digit then moves to the
 * middle.
 */
#include "ui/matchshows/ScoreDigits.h"

#include "ui/components/GDI.h"
#include "ui/components/Toolkit.h"

#include <cstdlib>
#include <string>

namespace matchshows {

namespace {

struct Digits {
    int tens;
    int units;
};

// The last two digits of N (a negative value draws as its size).
Digits digitsOf(int32_t n)
{
    // Widened to 64 bits first: the smallest int32_t has no positive counterpart in 32 bits.
    const int64_t value = std::llabs(int64_t(n));
    return {int((value % 100) / 10), int(value % 10)};
}

ui::BitmapDataRef digit(const char* prefix, int d)
{
    return ui::Toolkit::picture(std::string(prefix) + std::to_string(d));
}

} // namespace

MatchNumCompents::MatchNumCompents(bool leftSide)
    : left(leftSide)
{
    setName(leftSide ? "num1" : "num2");
}

void MatchNumCompents::setValue(int32_t n)
{
    currentNum = n;
    auto& g = graphics();
    g.clear();
    const Digits d = digitsOf(n);
    // 105 splits into 0 and 5 and draws a lone 5; -12 draws as 12.
    if (d.tens > 0) {
        ui::GDI::drawBitmap(g, 0, 0, 54, 66, digit("num_", d.tens));
        ui::GDI::drawBitmap(g, 55, 0, 54, 77, digit("num_", d.units));
    } else {
        ui::GDI::drawBitmap(g, 22, 0, 54, 66, digit("num_", d.units));
    }
}

MatchNumCompents2::MatchNumCompents2()
{
    setName("halfNum");
}

void MatchNumCompents2::setValue(int32_t n, double gap)
{
    currentNum = n;
    auto& g = graphics();
    g.clear();
    const Digits d = digitsOf(n);
    if (d.tens > 0) {
        ui::GDI::drawBitmap(g, -gap / 2, 0, 23, 27, digit("numA_", d.tens));
        ui::GDI::drawBitmap(g, gap / 2, 0, 23, 27, digit("numA_", d.units));
    } else {
        ui::GDI::drawBitmap(g, 0, 0, 23, 27, digit("numA_", d.units));
    }
}

} // namespace matchshows
