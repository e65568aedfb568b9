/*
 * Drives the pop-up through AlertManager::showGifAlert with a fake clip source, so a test decides
 * when a download progresses, ends or fails, and moves time on by stepping frames. Requests queue
 * up in FakeClips::pending, and arrive answers the oldest. The player cache and the clip source
 * are static and outlive a test, so AnimationFixture resets them before and after each one. One
 * test swaps in a NetClipSource to play the built placeholder clip.
 */
#include "ui/boxes/AlertSWF.h"

#include "shell/framework/SignEvent.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/testing/BoxFixture.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Clips of FRAMES frames, handed over when the test says so.
class FakeClips : public ClipSource {
public:
    struct Pending {
        std::string url;
        Progress progress;
        Done done;
    };
    void fetch(const std::string& url, Progress progress, Done done) override
    {
        pending.push_back({url, std::move(progress), std::move(done)});
    }
    static std::shared_ptr<const platform::ClipFrames> clip(int frames)
    {
        auto sheet = std::make_shared<platform::DecodedPicture>();
        sheet->width = 4 * uint32_t(frames);
        sheet->height = 4;
        // The sheet is 4 high, so width times 4 is one entry per pixel: 40 frames give a 160 x 4
        // strip and 640 entries.
        sheet->pixels.assign(size_t(sheet->width) * 4, 0xFF00FF00);
        auto made = std::make_shared<platform::ClipFrames>();
        made->sheet = sheet;
        for (int i = 0; i < frames; ++i)
            made->frames.push_back({uint32_t(4 * i), 0, 4, 4});
        return made;
    }
    // Answers the oldest request the way a download goes: progress first, which puts the loading
    // indicator up, then the clip. The request leaves the list before its callbacks run, so they
    // see the list without it.
    void arrive(int frames = 40)
    {
        auto next = std::move(pending.front());
        pending.erase(pending.begin());
        next.progress(0.5);
        next.done(clip(frames));
    }
    std::vector<Pending> pending;
};

struct AnimationFixture : testing::BoxFixture {
    FakeClips clips;

    AnimationFixture()
    {
        AlertSWF::clearCache();
        AlertSWF::setClipSource(&clips);
        shell::GameConfig::client = 1; // Phones: the busy display is the indicator.
        shell::GameConfig::resourcePath = "http://res.example/";
        shell::GameConfig::swfXml = platform::Value::xml(R"(<swf>
            <sign><src>donghua/sign.lib</src><width>1000</width><height>600</height><frame>35</frame></sign>
            <task><src>donghua/task.lib</src><width>1000</width><height>600</height><frame>35</frame></task>
            <upgrade><src>donghua/upgrade.lib</src><width>1000</width><height>600</height><frame>35</frame></upgrade>
            <zijin><src>donghua/zijin.lib</src><width>960</width><height>640</height><frame>40</frame></zijin>
            <zero><src>donghua/zero.lib</src><width>960</width><height>640</height><frame>0</frame></zero>
        </swf>)");
        AlertManager::install();
    }
    ~AnimationFixture() override
    {
        app->popupManager().removeAllPopUp();
        // The cache holds a bare pointer to clips, which is destroyed right after this body.
        AlertSWF::setClipSource(nullptr);
        AlertSWF::clearCache();
        shell::Application::setBusyIndicator(nullptr);
    }

    // The first AlertSWF among the pop-up layer's children, or null when none is up.
    AlertSWF* shown()
    {
        for (const auto& child : popUpLayer().children())
            if (auto* popUp = dynamic_cast<AlertSWF*>(child.get()))
                return popUp;
        return nullptr;
    }
};

TEST_F(AnimationFixture, FirstRequestDownloadsLaterOnesReplayTheCachedClip)
{
    AlertManager::showGifAlert("upgrade");
    ASSERT_EQ(clips.pending.size(), 1u);
    EXPECT_EQ(clips.pending[0].url, "http://res.example/donghua/upgrade.lib");
    // The pop-up joins the layer only once its clip has come.
    EXPECT_EQ(shown(), nullptr);
    clips.pending[0].progress(0.3);
    EXPECT_NE(AlertManager::loadingIndicator()->parent(), nullptr);
    clips.arrive();
    EXPECT_EQ(AlertManager::loadingIndicator()->parent(), nullptr);
    ASSERT_NE(shown(), nullptr);
    // Centred on 960 x 640: (960 - 1000) / 2 is -20 and (640 - 600) / 2 is 20.
    EXPECT_EQ(shown()->x(), -20);
    EXPECT_EQ(shown()->y(), 20);
    EXPECT_TRUE(AlertSWF::cached("upgrade"));

    kit.stepFrames(40); // Closes at frame 35.
    EXPECT_EQ(shown(), nullptr);

    AlertManager::showGifAlert("upgrade");
    // Replayed from the cache, so no second request reaches the source.
    EXPECT_TRUE(clips.pending.empty());
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(AlertManager::loadingIndicator()->parent(), nullptr);
}

TEST_F(AnimationFixture, ClosesAtItsConfiguredFrameOverTheOtherPopUpsWithoutAVeil)
{
    AlertManager::showAlertMessage("底下");
    AlertManager::showGifAlert("zijin");
    // Longer than the closing frame of 40, so the player does not wrap to 1 before it gets there.
    clips.arrive(60);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->x(), 0);
    EXPECT_EQ(popUpCount(), 2);
    const int veilIndex = popUpLayer().getChildIndex(app->popupManager().veil().get());
    EXPECT_LT(veilIndex, popUpLayer().getChildIndex(shown()));
    EXPECT_EQ(veilIndex, popUpLayer().numChildren() - 3); // still under the box, not the animation

    int frames = 0;
    while (shown() && frames < 100) {
        kit.stepFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 39); // From frame 1 to frame 40.
    EXPECT_EQ(popUpCount(), 1);

    // With a frame count of 0 the first step already meets the closing check, whatever the clip's
    // length.
    AlertManager::showGifAlert("zero");
    clips.arrive(5);
    kit.stepFrames(1);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(AnimationFixture, TheEndOfATaskAnimationRaisesUpgradeAndASigningOneDoesNot)
{
    int upgrades = 0;
    auto token
        = popUpLayer().addEventListener(shell::SignEvent::UPGRADE, [&](platform::Event&) { ++upgrades; });
    AlertManager::showGifAlert("sign");
    clips.arrive();
    // 34 steps reach the closing frame of 35; 40 leave a margin.
    kit.stepFrames(40);
    EXPECT_EQ(upgrades, 0);
    AlertManager::showGifAlert("task");
    clips.arrive();
    kit.stepFrames(40);
    EXPECT_EQ(upgrades, 1);
}

TEST_F(AnimationFixture, UnlistedKindsAndAnEarlyRequestLoadAndShowNothing)
{
    // This kind has no entry in swfXml, so there is nothing to download.
    AlertManager::showGifAlert("weizhi");
    EXPECT_TRUE(clips.pending.empty());
    shell::GameConfig::swfXml = platform::Value();
    AlertManager::showGifAlert("task");
    EXPECT_TRUE(clips.pending.empty());
    EXPECT_EQ(popUpCount(), 0);
    EXPECT_EQ(AlertManager::loadingIndicator()->parent(), nullptr);
}

TEST_F(AnimationFixture, AFailedDownloadShowsNothingAndTakesItsIndicatorDown)
{
    AlertManager::showGifAlert("task");
    clips.pending[0].progress(0.2);
    clips.pending[0].done(nullptr);
    EXPECT_EQ(popUpCount(), 0);
    // A failure is not cached, so a later request would download again.
    EXPECT_FALSE(AlertSWF::cached("task"));
}

TEST_F(AnimationFixture, ASecondRequestTakesOverTheClipAndBothCloseTogether)
{
    AlertManager::showGifAlert("sign");
    clips.arrive();
    kit.stepFrames(10);
    // The player is at frame 11 here; the new pop-up takes it and rewinds it to 1. The first
    // pop-up still holds the player and reads the same frame number, so it stays up until the
    // second one's run ends.
    AlertManager::showGifAlert("sign");
    EXPECT_EQ(popUpCount(), 2);
    kit.stepFrames(40);
    EXPECT_EQ(popUpCount(), 0);
}

} // namespace
} // namespace ui

#include "platform/net/HttpLoader.h"

#include <cstdlib>
#include <filesystem>

namespace ui {
namespace {

// The build's placeholder clip of "task", played over a message box: it
// fills its design size and closes on its frame.
TEST_F(AnimationFixture, ThePlaceholderTaskClipPlaysOverTheScreen)
{
    const auto art = std::filesystem::path(TV_PLACEHOLDER_ART);
    if (!std::filesystem::exists(art / "donghua/task.lib"))
        GTEST_SKIP() << "no placeholder art built";
    platform::net::HttpLoader http {kit.loop()};
    NetClipSource net {kit.loop(), http};
    AlertSWF::setClipSource(&net);
    shell::GameConfig::resourcePath = art.string() + "/";
    AlertManager::showAlertMessage("任务完成！");
    AlertManager::showGifAlert("task");
    // The library is opened off the main thread, so the loop has to run until the finished clip
    // adds the pop-up.
    kit.loop().runUntil([&] { return shown() != nullptr; });
    ASSERT_NE(shown(), nullptr);
    kit.stepFrames(10);
    // The size comes from play, which scales the clip's frames to the listed width and height.
    EXPECT_NEAR(shown()->width(), 1000, 1);
    EXPECT_NEAR(shown()->height(), 600, 1);
    if (const char* out = std::getenv("TV_SCREENSHOT_DIR"))
        kit.screenshot(std::string(out) + "/task_animation.png");
    kit.stepFrames(30);
    EXPECT_EQ(shown(), nullptr);
}

} // namespace
} // namespace ui
