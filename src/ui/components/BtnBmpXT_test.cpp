/*
 * Checks the two-look button without a stage, then follows a glow's blur frame by frame on a real
 * one. Both read state back from the objects instead of comparing pixels.
 */
#include "ui/components/BtnBmpXT.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/GlowEx.h"
#include "ui/components/testing/PictureBook.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(BtnBmpXT, OwnerSwitchesBetweenItsTwoLooks)
{
    testing::PictureBook pictures;
    DastroStyle::init();
    auto up = pictures.add("tibuUp", 10, 10, 0xFF0000FF);
    auto down = pictures.add("tibuDown", 10, 10, 0xFFFF0000);
    BtnBmpXT button("替补", 5, 6, 80, 30, "tibuUp", "tibuDown");
    EXPECT_TRUE(button.buttonMode());
    EXPECT_EQ(button.label->text(), "替补");
    EXPECT_EQ(button.label->textColor(), 0xFFFFFFu);
    // The label is centred on half the button's width, 80 / 2 = 40, in the button's own
    // coordinates, so its x of 5 plays no part.
    EXPECT_NEAR(button.label->x() + button.label->width() / 2, 40, 0.5);
    const auto drawnUp = button.graphics().version();
    button.btnDwon();
    EXPECT_NE(button.graphics().version(), drawnUp);
    EXPECT_FALSE(button.graphics().empty());
    EXPECT_TRUE(pictures.misses().empty());
}

TEST(GlowEx, BlurRisesToTwentyAndFallsBackToOne)
{
    platform::display::Stage stage;
    auto target = std::make_shared<platform::display::Shape>();
    stage.addChild(target);
    GlowEx glow;
    glow.startGlow(target);
    std::vector<double> blurs;
    for (int frame = 0; frame < 40; ++frame) {
        stage.tickFrame();
        blurs.push_back(glow.blur());
    }
    // The blur moves by 1 a frame: index 0 shows 2, index 18 shows 20, and 19 falling steps then
    // reach 1 at index 37.
    EXPECT_EQ(blurs[0], 2);
    EXPECT_EQ(blurs[18], 20);
    EXPECT_EQ(blurs[19], 19);
    EXPECT_EQ(blurs[37], 1); // back at 1 after 38 frames
    EXPECT_EQ(blurs[38], 2);
    ASSERT_EQ(target->filters().size(), 1u);
    glow.stop();
    stage.tickFrame();
    EXPECT_EQ(glow.blur(), blurs.back());
    EXPECT_EQ(target->filters().size(), 1u); // the last glow stays
}

} // namespace
} // namespace ui
