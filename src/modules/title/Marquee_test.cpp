#include "modules/title/Marquee.h"

#include "platform/core/Clock.h"
#include "shell/records/GameConfig.h"

#include <gtest/gtest.h>

namespace {

using title::Marquee;

class MarqueeTest : public ::testing::Test {
protected:
    MarqueeTest() { shell::GameConfig::marqueeTime = 3000; }
    ~MarqueeTest() override { shell::GameConfig::reset(); }

    // Runs the clock for MS and counts the runs seen starting (hidden -> shown).
    void run(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += 10) {
            const bool was = marquee->visible();
            loop.runFor(10);
            shown += !was && marquee->visible();
        }
    }

    platform::FakeClock clock;
    platform::MainLoop loop {clock};
    std::shared_ptr<Marquee> marquee = std::make_shared<Marquee>(loop);
    int shown = 0;
};

TEST_F(MarqueeTest, RunsRepeatsPlusOneTimesWithHiddenPausesBetween)
{
    struct Case {
        int boradNum;
        int runs;
    };
    for (const Case c : {Case {0, 1}, Case {2, 3}}) {
        SCOPED_TRACE(c.boradNum);
        shown = 0;
        EXPECT_FALSE(marquee->visible() && marquee->running());
        marquee->setNumValue("公告", 1000, c.boradNum, 0);
        ++shown; // shown at once
        EXPECT_TRUE(marquee->visible());
        run(990);
        EXPECT_TRUE(marquee->visible());
        run(20); // the run is over: hidden for the pause
        EXPECT_FALSE(marquee->visible());
        run(10000 * (c.runs + 1));
        EXPECT_EQ(shown, c.runs);
        EXPECT_FALSE(marquee->visible());
        EXPECT_FALSE(marquee->running());
    }
}

TEST_F(MarqueeTest, TheTextMovesOnePixelEveryTenMillisecondsAndWrapsAtTheRight)
{
    marquee->setNumValue("很长很长的一条公告", 60000, 0, 0xFF0000);
    EXPECT_EQ(marquee->text()->textColor(), 0xFF0000u);
    EXPECT_EQ(marquee->textX(), -1); // the first step runs at once, from the left edge
    loop.runFor(100);
    EXPECT_EQ(marquee->textX(), -11);
    const double width = marquee->text()->textWidth();
    // Once its right end has left the window it comes in again at the right.
    loop.runFor(int64_t(width) * 10);
    EXPECT_GT(marquee->textX(), 300);
    EXPECT_LE(marquee->textX(), Marquee::kWindowWidth);
}

TEST_F(MarqueeTest, ANewAnnouncementCancelsThePauseAndGoesOnFromWhereTheTextStood)
{
    marquee->setNumValue("第一条", 500, 3, 0);
    loop.runFor(600); // in the first pause
    ASSERT_FALSE(marquee->visible());
    const double x = marquee->textX();
    marquee->setNumValue("第二条", 500, 0, 0);
    EXPECT_TRUE(marquee->visible());
    EXPECT_EQ(marquee->text()->text(), "第二条");
    EXPECT_EQ(marquee->textX(), x - 1);
    EXPECT_EQ(marquee->text()->textColor(), Marquee::kWhite);
    run(10000);
    EXPECT_EQ(shown, 0); // the first one's pending runs are gone with it
    marquee->stop();
    EXPECT_FALSE(marquee->running());
}

} // namespace
