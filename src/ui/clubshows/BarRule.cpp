/*
 * Redraws a bar from the spans barPieces() works out for its length, cap and value, one picture
 * for each span. Each span's piece number picks its picture, so names must stay in the order left,
 * middle, right.
 */
#include "ui/clubshows/BarRule.h"

#include "ui/clubshows/ShowTexts.h"
#include "ui/components/GDI.h"
#include "ui/components/Toolkit.h"

#include <array>

namespace clubshows {

void drawCappedBar(platform::display::Sprite& bar, double length, int cap, double value,
    std::string_view left, std::string_view middle, std::string_view right, double height)
{
    bar.graphics().clear();
    const std::array<std::string_view, 3> names = {left, middle, right};
    for (const BarPiece& piece : barPieces(length, cap, value))
        ui::GDI::drawBitmap(bar.graphics(), piece.x, 0, piece.width, height,
            ui::Toolkit::picture(names[size_t(piece.piece)]));
}

} // namespace clubshows
