// The game's music and effects, played by name from a fixed table of
// tracks out of the main library. Background music plays exclusively
// (playOnly); stored volumes survive a track being started again, which is
// how the sound switch mutes the game.
//
//   sound.createAllSound({"login_music", "sheshi_music", ...}, lookupSound);
//   if (sound.nowSound() != "main_mp3")
//       sound.playOnly("main_mp3", 9999);
//   sound.setAllVolume({0, 0, 0, 0, 0, 0, 0, 0, 0}); // the switch off
#pragma once

#include "platform/media/SoundMixer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class SoundMaster {
public:
    // The nine tracks the loading module builds, in slot order.
    static const std::vector<std::string>& gameTracks();

    using SoundLookup = std::function<std::shared_ptr<const platform::SoundData>(std::string_view name)>;

    explicit SoundMaster(std::shared_ptr<platform::SoundMixer> mixer);

    // COUNT slots; named after NAMES, with their library sounds, only when
    // exactly COUNT names are given (otherwise no track can play).
    void createAllSound(size_t count, const std::vector<std::string>& names, const SoundLookup& lookup);

    // Plays the named track from its beginning LOOPS times and gives its
    // sound data. A name that is not in the table plays nothing.
    std::shared_ptr<const platform::SoundData> start(std::string_view name, int loops = 1);
    void stop(std::string_view name);
    void stopAllSounds();
    // Stops everything, records the name as nowSound, then starts it.
    void playOnly(std::string_view name, int loops = 1);
    // Volumes for the tracks in table order, stored and applied; fewer
    // values change only the first tracks.
    void setAllVolume(const std::vector<double>& volumes);
    // Applies a volume to the playing track without storing it.
    void setVolume(std::string_view name, double volume);

    const std::string& nowSound() const { return m_nowSound; }

private:
    struct Slot {
        std::string name;
        std::shared_ptr<const platform::SoundData> data;
        std::shared_ptr<platform::SoundChannel> playing;
        std::optional<double> volume;
    };
    Slot* find(std::string_view name);

    std::shared_ptr<platform::SoundMixer> m_mixer;
    std::vector<Slot> m_slots;
    std::string m_nowSound;
};

} // namespace shell
