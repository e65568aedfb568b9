/*
 * Exercises the track table through a recording mixer, so what is checked is the text and order of
 * the calls that reach it, or the tracks it reports as playing. The fixture fills the nine slots
 * before a test begins, and tests that compare calls clear the log right before the step they
 * measure.
 */
#include "shell/root/SoundMaster.h"

#include "platform/media/SilentSoundMixer.h"

#include <gtest/gtest.h>

using shell::SoundMaster;

namespace {

class SoundMasterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mixer = std::make_shared<platform::RecordingSoundMixer>();
        sound = std::make_unique<SoundMaster>(mixer);
        sound->createAllSound(9, SoundMaster::gameTracks(),
            [](std::string_view) { return std::make_shared<const platform::SoundData>(); });
    }
    std::vector<std::string> calls() const { return mixer->calls(); }

    std::shared_ptr<platform::RecordingSoundMixer> mixer;
    std::unique_ptr<SoundMaster> sound;
};

} // namespace

TEST_F(SoundMasterTest, PlayOnlyStopsEverythingAndRemembersTheMusic)
{
    sound->start("mouseclick");
    sound->playOnly("main_mp3", 9999);
    EXPECT_EQ(sound->nowSound(), "main_mp3");
    EXPECT_EQ(mixer->playing(), (std::vector<std::string> {"main_mp3"}));
}

TEST_F(SoundMasterTest, StoredVolumesReachTracksStartedLater)
{
    sound->setAllVolume(std::vector<double>(9, 0));
    mixer->clearCalls();
    sound->playOnly("sheshi_music", 9999);
    // The stored 0 follows the play call, so music begun while the game is muted stays silent.
    EXPECT_EQ(calls(), (std::vector<std::string> {"play sheshi_music x9999", "volume sheshi_music 0"}));

    sound->setVolume("sheshi_music", 0.5); // applied, not stored
    mixer->clearCalls();
    sound->start("sheshi_music");
    // Had 0.5 been stored, this second start would end in "volume sheshi_music 0.5".
    EXPECT_EQ(calls(), (std::vector<std::string> {"play sheshi_music x1", "volume sheshi_music 0"}));
}

TEST_F(SoundMasterTest, FewerVolumesChangeOnlyTheFirstTracks)
{
    sound->start("login_music");
    sound->start("wingame");
    mixer->clearCalls();
    sound->setAllVolume({0, 0});
    // Both tracks are playing, but the two values stop short of wingame's slot, so only
    // login_music gets a call.
    EXPECT_EQ(calls(), (std::vector<std::string> {"volume login_music 0"}));
}

TEST_F(SoundMasterTest, UnknownNamesAndEmptyTablesPlayNothing)
{
    mixer->clearCalls();
    EXPECT_EQ(sound->start("no such track"), nullptr);
    sound->stop("no such track");
    EXPECT_TRUE(calls().empty());

    // One name for nine slots is a mismatch, so even the name that was given cannot be played.
    sound->createAllSound(
        9, {"login_music"}, [](std::string_view) { return std::make_shared<const platform::SoundData>(); });
    EXPECT_EQ(sound->start("login_music"), nullptr);
    EXPECT_TRUE(calls().empty());
}
