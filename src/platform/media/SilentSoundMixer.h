// The mixer of a machine without sound: nothing is heard, but channels keep
// their state (playing until stopped, volume), so the game behaves the same.
// RecordingSoundMixer also keeps a log of every call, for tests.
#pragma once

#include "platform/media/SoundMixer.h"

#include <vector>

namespace platform {

class SilentSoundMixer : public SoundMixer {
public:
    std::shared_ptr<SoundChannel> play(
        const std::shared_ptr<const SoundData>& sound, std::string_view name, int loops = 1) override;
    void stopAll() override;
    bool audible() const override { return false; }

    // Names of the channels still playing, oldest first.
    std::vector<std::string> playing() const;

protected:
    class Channel;
    // Called for every call on the mixer or on one of its channels.
    virtual void note(std::string) { }

private:
    std::shared_ptr<void> m_alive = std::make_shared<char>();
    std::vector<std::weak_ptr<Channel>> m_channels;
};

class RecordingSoundMixer : public SilentSoundMixer {
public:
    // One line per call: "play login_music x9999", "volume login_music 0",
    // "stop login_music", "stopAll". A channel played without data logs
    // "play name (no data)" and gives null, as a real mixer does.
    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

protected:
    void note(std::string call) override { m_calls.push_back(std::move(call)); }

private:
    std::vector<std::string> m_calls;
};

} // namespace platform
