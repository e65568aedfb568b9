#include "modules/mainscreen/MainInterfaceFrame.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "ui/components/testing/PictureBook.h"

#include <gtest/gtest.h>

namespace {

using mainscreen::MainInterfaceFrame;
using platform::display::Point;

// The tiles with pictures larger than their hexagons, so that every picture
// corner overlaps a neighbour, on a stage of their own.
struct Screen {
    Screen()
    {
        book.add("mainInterFaceBG", 960, 640, 0xFF336699);
        book.add("mainInterFaceYDBG", 960, 640, 0xFF993366);
        for (const auto& tile : mainscreen::kTiles)
            for (const char* state : {"_1", "_2", "_3"})
                book.add(std::string(tile.key) + state, 140, 127, 0xFF808080);
        frame->build(0, 2, "1.0.2");
        stage->addChild(frame);
    }
    // The tile whose hexagon takes a press at (x, y), or "" for none.
    std::string tileAt(double x, double y)
    {
        auto* target = stage->hitTarget(Point {x, y});
        for (const auto& button : frame->btnArray)
            if (target == button->maskSprite.get())
                return button->key();
        return "";
    }

    ui::testing::PictureBook book;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(960, 640);
    std::shared_ptr<MainInterfaceFrame> frame = std::make_shared<MainInterfaceFrame>();
};

TEST(MainInterfaceTiles, OnlyTheHexagonTakesThePress)
{
    Screen screen;
    struct Case {
        double x, y; // in the "bisai" tile's own coordinates
        std::string tile;
    };
    const Case cases[] = {
        {70, 63, "bisai"}, // the middle
        {41, 13, "bisai"}, // just inside the top-left corner
        {124, 61, "bisai"}, // the right point
        {16, 61, "bisai"}, // the left point
        {99, 114, "bisai"}, // just inside the bottom-right corner
        {70, 11, ""}, // above the top edge
        {8, 108, ""}, // the picture's bottom-left corner, outside every hexagon
        {24, 50, "bisai"}, // under a corner of the picture of a tile drawn later
        {2, 2, "qianyue"}, // the picture's top-left corner lies over a neighbour's hexagon
        {138, 120, "liansai"}, // and its bottom-right corner over another's
    };
    const auto& bisai = mainscreen::kTiles[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(screen.tileAt(bisai.x + c.x, bisai.y + c.y), c.tile);
    }
}

TEST(MainInterfaceTiles, EveryTileHasTheSameHexagonAndNoTwoOverlap)
{
    Screen screen;
    const auto corners = mainscreen::MainInterFaceButtonConfig::getButtonPointArray("bisai");
    for (const auto& tile : mainscreen::kTiles) {
        SCOPED_TRACE(tile.key);
        EXPECT_EQ(mainscreen::MainInterFaceButtonConfig::getButtonPointArray(tile.key), corners);
        EXPECT_EQ(screen.tileAt(tile.x + 70, tile.y + 63), tile.key);
    }
    // Each stage point is taken by one hexagon at most: walking the honeycomb
    // finds every tile and no point that two would claim (the topmost wins,
    // so an overlap shows as a tile found less often than its hexagon's area).
    std::map<std::string, int> area;
    for (int y = 140; y < 560; ++y)
        for (int x = 130; x < 620; ++x)
            ++area[screen.tileAt(x + 0.5, y + 0.5)];
    const int hexagon = area["bisai"];
    EXPECT_GT(hexagon, 8000); // about 110 x 103, less the corners
    for (const auto& tile : mainscreen::kTiles)
        EXPECT_NEAR(area[std::string(tile.key)], hexagon, 60) << tile.key;
}

TEST(MainInterfaceTiles, DisabledHexagonsTakeNothingAndWakeAgain)
{
    Screen screen;
    screen.frame->setTilesEnabled(false);
    for (const auto& tile : mainscreen::kTiles)
        EXPECT_EQ(screen.tileAt(tile.x + 70, tile.y + 63), "") << tile.key;
    screen.frame->setTilesEnabled(true);
    for (const auto& tile : mainscreen::kTiles)
        EXPECT_EQ(screen.tileAt(tile.x + 70, tile.y + 63), tile.key) << tile.key;
}

TEST(MainInterfaceFrame, BackdropAndVersionFollowTheEdition)
{
    struct Case {
        int client, iosOrAnd;
        const char* backdrop;
        bool version;
    };
    const Case cases[] = {
        {1, 1, "mainInterFaceYDBG", true}, // iOS phones
        {1, 2, "mainInterFaceBG", true}, // Android phones
        {0, 1, "mainInterFaceBG", false}, // the web, whatever the platform says
        {0, 2, "mainInterFaceBG", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.client) + "/" + std::to_string(c.iosOrAnd));
        ui::testing::PictureBook book;
        book.add(c.backdrop, 480, 320, 0xFF000000);
        auto frame = std::make_shared<MainInterfaceFrame>();
        frame->build(c.client, c.iosOrAnd, "1.0.2");
        EXPECT_EQ(frame->backdrop->name(), c.backdrop);
        EXPECT_EQ(frame->backdrop->width(), 960); // drawn over the whole stage
        EXPECT_EQ(frame->backdrop->height(), 640);
        ASSERT_EQ(frame->versionLabel != nullptr, c.version);
        if (c.version) {
            EXPECT_EQ(frame->versionLabel->text(), "v1.0.2");
            EXPECT_EQ(frame->versionLabel->x(), 0);
            EXPECT_EQ(frame->versionLabel->y(), 625);
            EXPECT_EQ(frame->versionLabel->defaultTextFormat().color, 0x000000u);
        }
    }
}

} // namespace
