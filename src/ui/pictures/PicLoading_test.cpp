/*
 * Checks the progress bar's geometry by reading back the recorded drawing operations instead of
 * rendering pixels. The helper turns each bitmap-filled path into its bounding rectangle, picture
 * and matrix. The test then compares these with the layout expected for the background and for two
 * fractions.
 */
#include "ui/pictures/PicLoading.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace platform::display;

namespace {

// The rectangles the bar fills, in drawing order, with the picture each tiles.
struct Fill {
    Rectangle rect;
    std::shared_ptr<BitmapData> picture;
    Matrix matrix;
};

// Operations without a fill, or filled with something other than a bitmap, are skipped, so list
// positions count bitmap fills only.
std::vector<Fill> fills(const Graphics& g)
{
    std::vector<Fill> out;
    for (const DrawOp& op : g.ops()) {
        if (!op.fill)
            continue;
        const auto* bitmap = std::get_if<BitmapFill>(&*op.fill);
        if (!bitmap)
            continue;
        out.push_back({Rectangle {}, bitmap->bitmap, bitmap->matrix});
        // The bounds start inverted, so the first point replaces all four values.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const PathSegment& s : op.path) {
            // A Close segment adds no corner, so its point must not widen the bounds.
            if (s.kind == PathSegment::Kind::Close)
                continue;
            x0 = std::min(x0, s.p1.x), y0 = std::min(y0, s.p1.y);
            x1 = std::max(x1, s.p1.x), y1 = std::max(y1, s.p1.y);
        }
        out.back().rect = {x0, y0, x1 - x0, y1 - y0};
    }
    return out;
}

TEST(PicLoading, DrawsTheBarForAFraction)
{
    PicLoading::Pictures pictures = PicLoading::Pictures::builtIn();
    PicLoading loading(pictures);
    const auto background = fills(loading.graphics());
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(background[0].rect, (Rectangle {0, 0, 319, 56}));
    EXPECT_EQ(background[0].picture, pictures.waitLoading);

    // Half of 292 is 146, so the right cap starts at 14 + 146 = 160.
    loading.setValue(0.5);
    auto bar = fills(loading.bar().graphics());
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar[0].rect, (Rectangle {2, -2, 12, 26}));
    EXPECT_EQ(bar[1].rect, (Rectangle {14, -2, 146, 26}));
    EXPECT_EQ(bar[2].rect, (Rectangle {160, -2, 12, 26}));
    EXPECT_EQ(bar[2].picture, pictures.waitRight);
    EXPECT_EQ(bar[2].matrix.tx, 160) << "tiles start at the rectangle's corner";

    loading.setValue(0.333); // 97.236 wide: cut to whole pixels.
    bar = fills(loading.bar().graphics());
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar[1].rect.width, 97);
    // The cap's position is cut as well: 14 + 97.236 = 111.236 becomes 111.
    EXPECT_EQ(bar[2].rect.x, 111);
}

} // namespace
