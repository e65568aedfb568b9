/*
 * Checks frame playback by ticking a Stage by hand and reading the clip's frame number, the
 * picture it shows and the calls its scripts and callbacks make. Clips are cut from a generated
 * sheet whose cell colours encode their frame numbers.
 */
#include "platform/display/FrameClip.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

using namespace platform::display;

namespace {

std::shared_ptr<FrameClip> clipOf(int frames)
{
    auto sheet = BitmapData::create(10 * frames, 10, true, 0);
    std::vector<Rectangle> cells;
    for (int i = 0; i < frames; ++i) {
        // Cell i is opaque with colour value i + 1, so the pixel of frame 2 reads back as 2.
        sheet->fillRect({10.0 * i, 0, 10, 10}, 0xFF000000u | uint32_t(i + 1));
        cells.push_back({10.0 * i, 0, 10, 10});
    }
    cells.push_back({500, 0, 10, 10}); // outside the sheet: dropped
    return FrameClip::fromStrip(*sheet, cells);
}

uint32_t shownColour(FrameClip& clip)
{
    // The clip's constructor adds its Bitmap as the first child, hence index 0 and the cast.
    return static_cast<Bitmap*>(clip.getChildAt(0))->bitmapData()->getPixel(5, 5);
}

} // namespace

TEST(FrameClip, PlaysOneFramePerTickAndLoops)
{
    auto stage = std::make_shared<Stage>();
    auto clip = clipOf(3);
    stage->addChild(clip);
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(clip->currentFrame(), 1);
    int ends = 0;
    clip->setOnPlayEnd([&] { ++ends; });
    stage->tickFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(shownColour(*clip), 2u);
    stage->tickFrame();
    // Two ticks go 1 to 2 to 3; the callback fires on reaching frame 3, before the wrap on the
    // third tick.
    EXPECT_EQ(ends, 1);
    stage->tickFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(FrameClip, GotoLabelsScriptsAndStop)
{
    auto stage = std::make_shared<Stage>();
    auto clip = clipOf(5);
    stage->addChild(clip);
    clip->addFrameLabel("win", 4);
    clip->addFrameLabel("nowhere", 9); // ignored
    std::vector<int> scripts;
    clip->setFrameScript(4, [&] { scripts.push_back(4); });
    clip->gotoAndStop("win");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentLabel(), "win");
    stage->tickFrame();
    EXPECT_EQ(clip->currentFrame(), 4) << "stopped";
    clip->gotoAndStop("missing");
    EXPECT_EQ(clip->currentFrame(), 4);
    clip->gotoAndPlay(2);
    stage->tickFrame();
    stage->tickFrame();
    // One call comes from the jump to "win", the other from playing 2, 3, 4. The tick while
    // stopped and the unknown label add none.
    EXPECT_EQ(scripts, (std::vector<int> {4, 4}));
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST(FrameClip, AnEndCallbackMayRemoveTheClip)
{
    auto stage = std::make_shared<Stage>();
    auto clip = clipOf(2);
    clip->setLooping(false);
    std::weak_ptr<FrameClip> watch = clip;
    // The weak pointer matters: a shared one held by the clip's own callback would keep the clip
    // alive for good.
    clip->setOnPlayEnd([&] { stage->removeChild(watch.lock().get()); });
    stage->addChild(clip);
    // From here the stage's child list owns the clip, so removal in the callback leaves only the
    // reference advance() holds.
    clip.reset();
    stage->tickFrame();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST(FrameClip, AnEmptyClipDoesNothing)
{
    auto stage = std::make_shared<Stage>();
    // The constructor drops null frames, so this clip has none.
    auto clip = std::make_shared<FrameClip>(std::vector<std::shared_ptr<BitmapData>> {nullptr});
    stage->addChild(clip);
    stage->tickFrame();
    clip->gotoAndPlay(3);
    EXPECT_EQ(clip->totalFrames(), 0);
    EXPECT_EQ(clip->currentFrame(), 0);
}
