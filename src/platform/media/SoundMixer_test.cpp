/*
 * Checks the mixers through the SoundMixer interface: the recording one by its log and channel
 * states, the opening one by what its worker thread has done, and the SDL one under drivers picked
 * by an environment variable. The opening tests hold the worker back with a promise, so what they
 * check does not hang on lucky timing. The SDL tests set the variable before they open a mixer,
 * and their fixture clears it afterwards.
 */
#include "platform/core/Log.h"
#include "platform/media/OpeningSoundMixer.h"
#include "platform/media/SdlSoundMixer.h"
#include "platform/media/SilentSoundMixer.h"
#include "platform/media/testing/MediaFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace platform {
namespace {

std::shared_ptr<const SoundData> wav(std::uint32_t ms)
{
    return std::make_shared<const SoundData>(SoundData {SoundFormat::Wav, testing::makeWav(ms)});
}

TEST(RecordingSoundMixer, RecordsPlaysVolumesAndStops)
{
    RecordingSoundMixer mixer;
    auto music = mixer.play(wav(10), "main_mp3", 9999);
    // A loop count of 0 is raised to 1, which the log below shows as "x1".
    auto click = mixer.play(wav(10), "mouseclick", 0);
    ASSERT_TRUE(music && click);
    EXPECT_EQ(mixer.playing(), (std::vector<std::string> {"main_mp3", "mouseclick"}));
    music->setVolume(0);
    EXPECT_EQ(music->volume(), 0);
    click->stop();
    // The second stop finds the channel stopped already and must leave no second line in the log.
    click->stop();
    click->setVolume(0.5); // Stopped: nothing to set.
    EXPECT_EQ(mixer.playing(), (std::vector<std::string> {"main_mp3"}));
    EXPECT_EQ(mixer.play(nullptr, "draw"), nullptr);
    mixer.stopAll();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(mixer.calls(),
        (std::vector<std::string> {"play main_mp3 x9999", "play mouseclick x1", "volume main_mp3 0",
            "stop mouseclick", "play draw (no data)", "stopAll"}));
    EXPECT_FALSE(mixer.audible());
}

TEST(RecordingSoundMixer, AChannelMayOutliveItsMixer)
{
    std::shared_ptr<SoundChannel> channel;
    {
        RecordingSoundMixer mixer;
        channel = mixer.play(wav(10), "war");
    }
    // The mixer died with the block above, so these calls may change the channel's own state but
    // must not reach note().
    channel->setVolume(0.3);
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
}

TEST(OpeningSoundMixer, ReturnsAtOnceAndPlaysOnTheMixerItOpened)
{
    std::promise<void> started, release;
    auto released = release.get_future().share();
    std::atomic<bool> opened = false;
    auto recording = std::make_shared<RecordingSoundMixer>();
    OpeningSoundMixer mixer([&]() -> std::shared_ptr<SoundMixer> {
        started.set_value();
        // Bounded, so a constructor that waited fails instead of hanging.
        released.wait_for(std::chrono::seconds(10));
        opened = true;
        return recording;
    });
    // The worker cannot get past its wait before release is set below. A constructor that waited
    // for it would return only after the ten seconds, with opened already true.
    EXPECT_FALSE(opened);
    // The opening runs by itself, before anyone asks for a sound.
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    release.set_value();
    // opened is checked right after this call, so play() itself has to wait until the worker has
    // its mixer.
    auto music = mixer.play(wav(10), "login_music", 9999);
    EXPECT_TRUE(opened);
    ASSERT_TRUE(music);
    mixer.stopAll();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(mixer.audible());
    // The log belongs to the mixer the opener returned, which shows that both calls were passed on
    // to it.
    EXPECT_EQ(recording->calls(), (std::vector<std::string> {"play login_music x9999", "stopAll"}));
}

TEST(OpeningSoundMixer, GoingAwayWaitsForTheOpening)
{
    std::promise<void> release;
    auto released = release.get_future().share();
    std::atomic<bool> opened = false;
    std::thread releaser;
    {
        OpeningSoundMixer mixer([&]() -> std::shared_ptr<SoundMixer> {
            released.wait_for(std::chrono::seconds(10));
            opened = true;
            return std::make_shared<SilentSoundMixer>();
        });
        // Releases the opening from another thread, as this one goes on to the mixer's destructor
        // at the end of the block. The thread is declared outside the block so that it can be
        // joined after the mixer is gone.
        releaser = std::thread([&] { release.set_value(); });
    }
    // True only if the destructor waited: the opener sets it after its own wait.
    EXPECT_TRUE(opened);
    releaser.join();
}

// SDL's "dummy" driver plays into nothing at real speed, so the real mixer
// runs on a machine without sound; an unknown driver is a machine without a device.
class SdlAudio : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so a value left behind would steer later tests
    // too.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudio, FallsBackToSilenceWithoutADevice)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    log::DebugTextSink sink;
    log::setDebugSink(&sink);
    auto mixer = openSoundMixer();
    ASSERT_TRUE(mixer);
    EXPECT_FALSE(mixer->audible());
    EXPECT_TRUE(mixer->play(wav(10), "login_music", 1)->isPlaying());
    // Detached before the lines are counted, so nothing logged later can add to the one expected.
    log::setDebugSink(nullptr);
    // One line says why and what follows.
    ASSERT_EQ(sink.lines().size(), 1u) << sink.text();
    EXPECT_NE(sink.text().find("playing silently"), std::string::npos) << sink.text();
}

TEST_F(SdlAudio, PlaysStopsAndSetsTheVolumeOfOneChannel)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = SdlSoundMixer::open();
    if (!mixer)
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    // Five seconds of sound, so that it is still playing when the checks below ask.
    auto sound = wav(5000);
    auto first = mixer->play(sound, "main_mp3", 3);
    auto second = mixer->play(sound, "wingame");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isPlaying());
    first->setVolume(0.25);
    EXPECT_EQ(first->volume(), 0.25);
    first->stop();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    // Three bytes are no Ogg stream: data that cannot be decoded gives null, not a channel that
    // never plays.
    EXPECT_EQ(mixer->play(std::make_shared<const SoundData>(SoundData {SoundFormat::Ogg, {1, 2, 3}}), "bad"),
        nullptr);
    mixer->stopAll();
    EXPECT_FALSE(second->isPlaying());
    // A stopped handle must not touch the sound that takes its channel next.
    auto third = mixer->play(sound, "draw");
    first->stop();
    EXPECT_TRUE(third->isPlaying());
}

} // namespace
} // namespace platform
