/*
 * Tests the stepping of a sheet sprite and the cutting of a strip into frames. Both use generated
 * sheets whose cell colours encode column and row, so one sampled pixel shows which cell was
 * copied. Tables of unusable arguments check that each yields nothing.
 */
#include "ui/pictures/SheetSprite.h"

#include "platform/display/BitmapData.h"
#include "ui/pictures/CopyBitmapData.h"

#include <gtest/gtest.h>

using namespace ui;
using platform::display::BitmapData;

namespace {

// A sheet whose every cell (cellW x cellH) has its own colour: 0xFF0000cr,
// c the column and r the row, so a copied cell names itself.
BitmapDataPtr sheet(int columns, int rows, int cellW, int cellH)
{
    auto s = BitmapData::create(columns * cellW, rows * cellH, true, 0);
    // The column goes in the high four bits of the blue byte and the row in the low four, so
    // column 11, row 0 gives 0xB0. This stays unique up to 16 columns and 16 rows.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            s->fillRect({double(c * cellW), double(r * cellH), double(cellW), double(cellH)},
                0xFF000000u | std::uint32_t(c << 4 | r));
    return s;
}

TEST(SheetSprite, ShowsCellsRowByRowEverySpeedCalls)
{
    SheetSprite sprite(sheet(4, 2, 5, 3), 4, 2, 3);
    ASSERT_TRUE(sprite.shown());
    EXPECT_EQ(sprite.cellWidth(), 5);
    EXPECT_EQ(sprite.cellHeight(), 3);

    std::map<int, std::uint32_t> seen; // call -> the shown cell's colour
    // Eight cells at three calls each take 24 calls, so call 27 is the first to show a repeated
    // cell.
    for (int call = 1; call <= 27; ++call) {
        sprite.update();
        // The point (2, 1) is the centre of a 5 x 3 cell, away from its edges.
        seen[call] = sprite.shown()->getPixel32(2, 1);
    }
    EXPECT_EQ(seen[2], 0xFFFFFFFFu) << "white until the first cell";
    EXPECT_EQ(seen[3], 0xFF000000u); // cell (0, 0)
    EXPECT_EQ(seen[6], 0xFF000010u); // cell (1, 0)
    EXPECT_EQ(seen[15], 0xFF000001u); // cell (0, 1)
    EXPECT_EQ(seen[24], 0xFF000031u); // cell (3, 1), the last
    EXPECT_EQ(seen[27], 0xFF000000u); // and round again
}

TEST(SheetSprite, DegenerateSheetsShowNothingAndNeverDivideByZero)
{
    struct Case {
        const char* what;
        BitmapDataPtr picture;
        int columns, rows, speed;
    };
    // In the fourth case 3 pixels over 4 columns come to a cell width of 0, although the sheet
    // itself is valid.
    const Case cases[] = {
        {"no columns", sheet(4, 2, 5, 3), 0, 2, 3},
        {"no rows", sheet(4, 2, 5, 3), 4, 0, 3},
        {"negative columns", sheet(4, 2, 5, 3), -1, 2, 3},
        {"cells under a pixel", sheet(1, 1, 3, 3), 4, 1, 3},
        {"no sheet", nullptr, 4, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetSprite sprite(c.picture, c.columns, c.rows, c.speed);
        for (int i = 0; i < 10; ++i)
            sprite.update();
        EXPECT_EQ(sprite.shown(), nullptr);
        EXPECT_EQ(sprite.numChildren(), 0);
    }

    // A speed of 0 differs from the cases above: the white bitmap is created and shown, but no
    // cell ever replaces it.
    SheetSprite still(sheet(2, 1, 2, 2), 2, 1, 0);
    for (int i = 0; i < 10; ++i)
        still.update();
    EXPECT_EQ(still.shown()->getPixel32(0, 0), 0xFFFFFFFFu) << "speed 0 showed a cell";
}

TEST(CopyBitmapData, CutsAStripIntoFrames)
{
    auto strip = sheet(12, 1, 98, 41); // 1176 wide
    // Frame 11 starts at 11 * 98 = 1078, inside the strip's last cell.
    const auto frames = copyBitmapData(strip, 12, 98, 41);
    ASSERT_EQ(frames.size(), 12u);
    EXPECT_EQ(frames[11]->width(), 98);
    EXPECT_EQ(frames[11]->height(), 41);
    EXPECT_EQ(frames[11]->getPixel32(0, 0), 0xFF0000B0u) << "frame 11 starts at x = 1078";
    // The last pixel of frame 0 still has the first cell's colour, so the frame does not run into
    // its neighbour.
    EXPECT_EQ(frames[0]->getPixel32(97, 40), 0xFF000000u);

    // Beyond the strip the opaque white stays; a gap narrows the frames.
    const auto beyond = copyBitmapData(strip, 13, 98, 50);
    // Frame 12 would start at 12 * 98 = 1176, exactly the strip's width, so nothing is copied into
    // it.
    EXPECT_EQ(beyond[12]->getPixel32(0, 0), 0xFFFFFFFFu);
    // Row 45 lies below the strip's 41 rows but within the 50 asked for.
    EXPECT_EQ(beyond[0]->getPixel32(0, 45), 0xFFFFFFFFu);
    const auto gapped = copyBitmapData(strip, 2, 98, 41, 8);
    // The gap comes off the width, 98 - 8 = 90, and is added to the step, 98 + 8 = 106, which
    // still falls in the second cell.
    EXPECT_EQ(gapped[1]->width(), 90);
    EXPECT_EQ(gapped[1]->getPixel32(0, 0), 0xFF000010u) << "frame 1 starts at x = 106";
}

TEST(CopyBitmapData, NothingToCutGivesAnEmptyList)
{
    auto strip = sheet(2, 1, 10, 10);
    struct Case {
        const char* what;
        BitmapDataPtr picture;
        int count, width, height, gap;
    };
    // A frame is as wide as the width less the gap, so 4 - 4 = 0 and 3 - 4 = -1 both leave nothing
    // to cut.
    const Case cases[] = {
        {"count 0", strip, 0, 10, 10, 0},
        {"negative count", strip, -3, 10, 10, 0},
        {"width equal to the gap", strip, 2, 4, 10, 4},
        {"width under the gap", strip, 2, 3, 10, 4},
        {"zero width", strip, 2, 0, 10, 0},
        {"zero height", strip, 2, 10, 0, 0},
        {"no strip", nullptr, 2, 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(copyBitmapData(c.picture, c.count, c.width, c.height, c.gap).empty());
    }
}

} // namespace
