/*
 * Tests the tick rules on their own first, then the display object that follows them. The rules
 * are checked as text traces, one character per tick, so a whole play can be read in one line. The
 * PlayBitmapData tests compare the shown picture by pointer and count the over events, driving
 * ticks by hand except in the last test, where a stage supplies them.
 */
#include "ui/pictures/FramePlayer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "ui/pictures/PlayBitmapData.h"

#include <gtest/gtest.h>

#include <string>

using namespace ui;

namespace {

// One character a tick: the picture shown ("0".."9", "-" for nothing), and
// "!" after it when the play ended on that tick.
std::string play(std::size_t frames, bool loop, int limit, int ticks)
{
    FramePlayer player;
    player.setFrameCount(frames);
    player.start(loop, limit);
    std::string trace;
    // The tick limit only stops a play that fails to end; the plays in the table end well before
    // 100 ticks.
    for (int i = 0; i < ticks && player.playing(); ++i) {
        const FramePlayer::Tick t = player.tick();
        // One digit per picture, so a trace works for at most ten pictures.
        trace += t.show ? char('0' + *t.show) : '-';
        if (t.over)
            trace += '!';
    }
    return trace;
}

TEST(FramePlayer, FollowsTheTickRules)
{
    // The limit matters only when looping: two pictures without loop and a limit of 5 still end on
    // the second tick. With three pictures, loop and limit 1, the wraps fall on ticks 3 and 6, and
    // the second wrap exceeds the limit.
    struct Case {
        std::size_t frames;
        bool loop;
        int limit;
        const char* trace;
    };
    const Case cases[] = {
        {3, false, 0, "122!"}, // ends on the third tick, on the last picture
        {3, true, 1,
            "12012"
            "2!"}, // two passes, the sixth tick ends it
        {3, true, 0, "122!"}, // a limit of 0 loops like no loop
        {3, true, 2, "120120122!"},
        {1, false, 0, "0!"}, // one picture ends on the first tick
        {1, true, 2, "000!"},
        {0, false, 0, "-!"}, // nothing to show: every tick completes a pass
        {0, true, 2,
            "--"
            "-!"},
        {2, false, 5, "11!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + (c.loop ? " loop " : " once ") + std::to_string(c.limit));
        EXPECT_EQ(play(c.frames, c.loop, c.limit, 100), c.trace);
    }
}

std::vector<BitmapDataPtr> pictures(int n)
{
    std::vector<BitmapDataPtr> out;
    for (int i = 0; i < n; ++i)
        out.push_back(platform::display::BitmapData::create(1, 1));
    return out;
}

// Three pictures without loop: the ticks show 1, 2 and 2 again, and the third raises the event.
TEST(PlayBitmapData, ShowsFramesAndRaisesOverOnce)
{
    auto player = std::make_shared<PlayBitmapData>();
    const auto frames = pictures(3);
    player->setValue(frames);
    EXPECT_EQ(player->bitmap()->bitmapData(), nullptr) << "setValue changed the shown picture";
    int overs = 0;
    auto token = player->addEventListener(PlayBitmapData::MC_OVER, [&](platform::Event&) { ++overs; });

    player->startPlay(false);
    player->tick();
    EXPECT_EQ(player->bitmap()->bitmapData(), frames[1]);
    player->tick();
    player->tick();
    EXPECT_EQ(player->bitmap()->bitmapData(), frames[2]);
    EXPECT_EQ(overs, 1);
    player->tick(); // Stopped: nothing more.
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(player->mouseEnabled());
}

TEST(PlayBitmapData, RestartingAndStoppingShowTheFirstPictureWithoutOver)
{
    auto player = std::make_shared<PlayBitmapData>();
    const auto frames = pictures(3);
    player->setValue(frames);
    int overs = 0;
    auto token = player->addEventListener(PlayBitmapData::MC_OVER, [&](platform::Event&) { ++overs; });

    // Stopping without having played still shows picture 0, and it raises no event.
    player->stopPlay();
    EXPECT_EQ(player->bitmap()->bitmapData(), frames[0]);
    player->startPlay(true, 3);
    player->tick();
    player->tick();
    // Two ticks have reached picture 2; the restart must go back to 0 at once, before the next
    // tick.
    player->startPlay(false); // Restart mid-play.
    EXPECT_EQ(player->bitmap()->bitmapData(), frames[0]);
    player->tick();
    EXPECT_EQ(player->bitmap()->bitmapData(), frames[1]);
    EXPECT_EQ(overs, 0);

    player->stopPlay(7); // No such picture: nothing shown.
    EXPECT_EQ(player->bitmap()->bitmapData(), nullptr);
}

TEST(PlayBitmapData, AnEmptyListEndsShowingNothing)
{
    auto player = std::make_shared<PlayBitmapData>();
    int overs = 0;
    auto token = player->addEventListener(PlayBitmapData::MC_OVER, [&](platform::Event&) { ++overs; });
    // With a limit of 1 the first tick completes pass 1 and plays on; the second completes pass 2
    // and ends it.
    player->startPlay(true, 1);
    player->tick();
    player->tick();
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(player->bitmap()->bitmapData(), nullptr);
}

// Nobody calls tick() here: being on the stage is enough. Two pictures end on the second frame, so
// the third must not raise the event again.
TEST(PlayBitmapData, PlaysOnTheStagesFrameTick)
{
    platform::display::Stage stage;
    auto player = std::make_shared<PlayBitmapData>();
    const auto frames = pictures(2);
    player->setValue(frames);
    stage.addChild(player);
    int overs = 0;
    auto token = player->addEventListener(PlayBitmapData::MC_OVER, [&](platform::Event&) { ++overs; });

    player->startPlay(false);
    stage.tickFrame();
    EXPECT_EQ(player->bitmap()->bitmapData(), frames[1]);
    stage.tickFrame();
    stage.tickFrame();
    EXPECT_EQ(overs, 1) << "ticked after it ended";
}

} // namespace
