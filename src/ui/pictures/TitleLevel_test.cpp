/*
 * Checks both forms of TitleLevel against a book of plain coloured pictures. One test covers the
 * strips, their positions and their two passes of play. The other covers the painted count, using
 * the graphics version to tell a repaint from a skipped one.
 */
#include "ui/pictures/TitleLevel.h"

#include "ui/components/testing/PictureBook.h"

#include <gtest/gtest.h>

namespace {

using ui::TitleLevel;

class TitleLevelTest : public ::testing::Test {
protected:
    TitleLevelTest()
    {
        // A strip picture holds its 19 frames side by side, so the mark is 25 * 19 = 475 wide and
        // a digit 14 * 19 = 266. The numA_ pictures are single images.
        book.add("lv", 25 * 19, 27, 0xFF3060A0);
        for (char d = '0'; d <= '9'; ++d) {
            book.add(std::string("lv") + d, 14 * 19, 28, 0xFF102040);
            book.add(std::string("numA_") + d, 23, 27, 0xFF204060);
        }
    }

    ui::testing::PictureBook book;
    TitleLevel level;
};

TEST_F(TitleLevelTest, TheAnimatedLevelStandsMarkThenDigitsOnTheirFirstFrames)
{
    struct Case {
        const char* text;
        bool mark;
        double step;
        std::string shown;
        std::vector<double> xs;
    };
    // The expected x values are the mark width, if there is a mark, plus index times step. "35"
    // with the mark and step 12 gives 0 for the mark, then 25 and 37; without it and with step 9
    // it gives 0 and 9.
    const Case cases[] = {
        {"7", true, 12, "7", {0, 25}},
        {"35", true, 12, "35", {0, 25, 37}},
        {"35", false, 9, "35", {0, 9}},
        {"120", true, 12, "120", {0, 25, 37, 49}},
        {"1500", true, 12, "999", {0, 25, 37, 49}}, // three digits at most
        {"", true, 12, "", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        level.SetValuebmp(c.text, 0, 0, "", c.mark, c.step);
        EXPECT_EQ(level.shown(), c.shown);
        ASSERT_EQ(level.strips().size(), c.xs.size());
        EXPECT_EQ(level.numChildren(), int(c.xs.size())); // the last value's strips are gone
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(level.strips()[i]->x(), c.xs[i]);
            EXPECT_EQ(level.strips()[i]->frames().size(), 19u);
            EXPECT_FALSE(level.strips()[i]->playing());
        }
    }
    EXPECT_EQ(level.strips()[0]->frames()[0]->width(), 25);
    // The last case left only the mark, so a value with digits is needed before index 1 can be
    // read.
    level.SetValuebmp("35", 0, 0, "");
    EXPECT_EQ(level.strips()[1]->frames()[0]->width(), 14);
    EXPECT_EQ(level.strips()[1]->frames()[0]->height(), 28);
    level.playbmp();
    for (const auto& strip : level.strips())
        EXPECT_TRUE(strip->playing());
    // Two passes of 19 frames make 38 ticks; the two extra ones let the strips come to rest.
    for (int frame = 0; frame < 2 * 19 + 2; ++frame)
        for (const auto& strip : level.strips())
            strip->tick();
    for (const auto& strip : level.strips())
        EXPECT_FALSE(strip->playing()) << "two passes, then it stands";
}

TEST_F(TitleLevelTest, ItemCountsAreRightAlignedOnTheLastCharacter)
{
    // Starting from the animated form shows that the painted form takes the strips away.
    level.SetValuebmp("35", 0, 0, "");
    level.SetValueNum("128", 23, 27, "numA_", 14);
    EXPECT_TRUE(level.strips().empty());
    EXPECT_EQ(level.numChildren(), 0);
    const auto bounds = level.getBounds(&level);
    // The first of three characters starts at 10 - 28 = -18, and the last, 23 wide, ends at 33.
    EXPECT_EQ(bounds.x, 10 - 2 * 14);
    EXPECT_EQ(bounds.x + bounds.width, 10 + 23);
    EXPECT_EQ(bounds.height, 27);
    EXPECT_TRUE(book.misses().empty());
    // The same count again draws nothing new; another count, or the same
    // from a picture that came since, draws anew.
    const auto drawn = level.graphics().version();
    level.SetValueNum("128", 23, 27, "numA_", 14);
    EXPECT_EQ(level.graphics().version(), drawn);
    level.SetValueNum("129", 23, 27, "numA_", 14);
    EXPECT_NE(level.graphics().version(), drawn);
    const auto nine = level.graphics().version();
    // The arguments of the next call are the same as before; only the picture found for 9 differs,
    // and that alone must cause a repaint.
    book.add("numA_9", 23, 27, 0xFF406080);
    level.SetValueNum("129", 23, 27, "numA_", 14);
    EXPECT_NE(level.graphics().version(), nine);
}

} // namespace
