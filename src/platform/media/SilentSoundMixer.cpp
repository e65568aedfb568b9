/*
 * Keeps the books of sound playback without making a sound. play() hands the caller a shared
 * channel while the mixer keeps a weak pointer, through which stopAll() and playing() reach the
 * channels still held. A call on a channel changes its own state first and is then passed to the
 * mixer's note(), as long as the mixer lives.
 */
#include "platform/media/SilentSoundMixer.h"

#include "platform/core/Value.h"

#include <algorithm>

namespace platform {

class SilentSoundMixer::Channel : public SoundChannel {
public:
    Channel(SilentSoundMixer& mixer, std::string name)
        : m_mixer(&mixer)
        , m_mixerAlive(mixer.m_alive)
        , m_name(std::move(name))
    {
    }

    void setVolume(double volume) override
    {
        // A stopped channel keeps its last volume and notes nothing.
        if (!m_playing)
            return;
        m_volume = std::clamp(volume, 0.0, 1.0);
        tell("volume " + m_name + " " + numberToString(m_volume));
    }
    double volume() const override { return m_volume; }
    void stop() override
    {
        if (!m_playing)
            return;
        m_playing = false;
        tell("stop " + m_name);
    }
    bool isPlaying() const override { return m_playing; }

    const std::string& name() const { return m_name; }
    // Stops without a note, so stopAll() leaves one line rather than one more for each channel.
    void halt() { m_playing = false; }

private:
    // The game may keep a channel longer than the mixer lives.
    void tell(std::string call)
    {
        if (!m_mixerAlive.expired())
            m_mixer->note(std::move(call));
    }

    SilentSoundMixer* m_mixer;
    // Expires with the mixer's m_alive; from then on m_mixer dangles and must not be followed.
    std::weak_ptr<void> m_mixerAlive;
    std::string m_name;
    double m_volume = 1;
    bool m_playing = true;
};

std::shared_ptr<SoundChannel> SilentSoundMixer::play(
    const std::shared_ptr<const SoundData>& sound, std::string_view name, int loops)
{
    // Clamped before the note, so a count of 0 is noted as "x1".
    loops = std::max(loops, 1);
    if (!sound) {
        note("play " + std::string(name) + " (no data)");
        return nullptr;
    }
    note("play " + std::string(name) + " x" + std::to_string(loops));
    // A channel the game dropped is gone; forget it so the list stays short.
    std::erase_if(m_channels, [](const std::weak_ptr<Channel>& c) { return c.expired(); });
    auto channel = std::make_shared<Channel>(*this, std::string(name));
    m_channels.push_back(channel);
    return channel;
}

void SilentSoundMixer::stopAll()
{
    note("stopAll");
    for (auto& weak : m_channels) {
        if (auto channel = weak.lock())
            channel->halt();
    }
}

std::vector<std::string> SilentSoundMixer::playing() const
{
    std::vector<std::string> names;
    for (const auto& weak : m_channels) {
        if (auto channel = weak.lock(); channel && channel->isPlaying())
            names.push_back(channel->name());
    }
    return names;
}

} // namespace platform
