#include "platform/media/SdlSoundMixer.h"

#include "platform/core/Log.h"
#include "platform/media/OpeningSoundMixer.h"
#include "platform/media/SilentSoundMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

namespace platform {

class SdlSoundMixer::Channel : public SoundChannel {
public:
    Channel(std::weak_ptr<SdlSoundMixer> mixer, int channel, std::uint64_t generation)
        : m_mixer(std::move(mixer))
        , m_channel(channel)
        , m_generation(generation)
    {
    }

    void setVolume(double volume) override
    {
        if (!isPlaying())
            return;
        m_volume = std::clamp(volume, 0.0, 1.0);
        Mix_Volume(m_channel, static_cast<int>(std::lround(m_volume * MIX_MAX_VOLUME)));
    }
    double volume() const override { return m_volume; }
    void stop() override
    {
        if (isPlaying())
            Mix_HaltChannel(m_channel);
    }
    bool isPlaying() const override
    {
        auto mixer = m_mixer.lock();
        return mixer && mixer->owns(m_channel, m_generation) && Mix_Playing(m_channel);
    }

private:
    std::weak_ptr<SdlSoundMixer> m_mixer;
    int m_channel;
    std::uint64_t m_generation;
    double m_volume = 1;
};

namespace {

// ALSA writes its own complaints to stderr (dozens of lines when a machine
// has no sound card) and SDL's error says the same in one; they are dropped.
// SDL loads the same libasound, so the handler covers its calls.
void quietAlsa(const char*, int, const char*, int, const char*, ...)
{
}

} // namespace

std::shared_ptr<SdlSoundMixer> SdlSoundMixer::open(std::string* why)
{
    snd_lib_error_set_handler(&quietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why)
            *why = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        if (why)
            *why = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    std::shared_ptr<SdlSoundMixer> mixer(new SdlSoundMixer());
    mixer->m_generation.assign(static_cast<std::size_t>(Mix_AllocateChannels(16)), 0);
    return mixer;
}

SdlSoundMixer::~SdlSoundMixer()
{
    Mix_HaltChannel(-1);
    for (auto& [key, decoded] : m_decoded)
        Mix_FreeChunk(decoded.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSoundMixer::decode(const std::shared_ptr<const SoundData>& sound)
{
    if (auto it = m_decoded.find(sound.get()); it != m_decoded.end())
        return it->second.chunk;
    SDL_RWops* source = SDL_RWFromConstMem(sound->bytes.data(), static_cast<int>(sound->bytes.size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (chunk)
        m_decoded[sound.get()] = {sound, chunk};
    return chunk;
}

bool SdlSoundMixer::owns(int channel, std::uint64_t generation) const
{
    return channel >= 0 && static_cast<std::size_t>(channel) < m_generation.size()
        && m_generation[static_cast<std::size_t>(channel)] == generation;
}

std::shared_ptr<SoundChannel> SdlSoundMixer::play(
    const std::shared_ptr<const SoundData>& sound, std::string_view name, int loops)
{
    if (!sound || sound->bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return nullptr;
    Mix_Chunk* chunk = decode(sound);
    if (!chunk) {
        log::info("sound", "cannot decode " + std::string(name) + ": " + Mix_GetError());
        return nullptr;
    }
    // SDL_mixer counts repeats after the first play.
    const int repeats = std::max(loops, 1) - 1;
    int channel = Mix_PlayChannel(-1, chunk, repeats);
    if (channel < 0) {
        // All channels busy: add more rather than drop the sound.
        int count = Mix_AllocateChannels(static_cast<int>(m_generation.size() * 2));
        m_generation.resize(static_cast<std::size_t>(count), 0);
        channel = Mix_PlayChannel(-1, chunk, repeats);
        if (channel < 0)
            return nullptr;
    }
    Mix_Volume(channel, MIX_MAX_VOLUME); // A channel keeps the volume of its last user.
    const std::uint64_t generation = m_nextGeneration++;
    m_generation[static_cast<std::size_t>(channel)] = generation;
    return std::make_shared<Channel>(weak_from_this(), channel, generation);
}

void SdlSoundMixer::stopAll()
{
    Mix_HaltChannel(-1);
}

std::shared_ptr<SoundMixer> openSoundMixer()
{
    return std::make_shared<OpeningSoundMixer>([] {
        auto mixer = openSoundMixerNow();
        // The opening thread is not one of SDL's, so SDL does not free what it
        // kept for this thread (its error text) when the thread ends.
        SDL_TLSCleanup();
        return mixer;
    });
}

std::shared_ptr<SoundMixer> openSoundMixerNow()
{
    std::string why;
    if (auto mixer = SdlSoundMixer::open(&why))
        return mixer;
    log::info("sound", why, "; playing silently");
    return std::make_shared<SilentSoundMixer>();
}

} // namespace platform
