// The real mixer, over SDL_mixer. Each distinct sound is decoded once, on
// its first play, and kept while the mixer lives.
#pragma once

#include "platform/media/SoundMixer.h"

#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace platform {

class SdlSoundMixer : public SoundMixer, public std::enable_shared_from_this<SdlSoundMixer> {
public:
    // Null when SDL finds no audio device; WHY then says what SDL said.
    static std::shared_ptr<SdlSoundMixer> open(std::string* why = nullptr);
    ~SdlSoundMixer() override;

    std::shared_ptr<SoundChannel> play(
        const std::shared_ptr<const SoundData>& sound, std::string_view name, int loops = 1) override;
    void stopAll() override;
    bool audible() const override { return true; }

private:
    class Channel;
    struct Decoded {
        std::shared_ptr<const SoundData> data; // Keeps the key alive.
        Mix_Chunk* chunk = nullptr;
    };

    SdlSoundMixer() = default;
    Mix_Chunk* decode(const std::shared_ptr<const SoundData>& sound);
    bool owns(int channel, std::uint64_t generation) const;

    std::unordered_map<const SoundData*, Decoded> m_decoded;
    // SDL reuses channel numbers; a handle is ours while its generation holds.
    std::vector<std::uint64_t> m_generation;
    std::uint64_t m_nextGeneration = 1;
};

} // namespace platform
