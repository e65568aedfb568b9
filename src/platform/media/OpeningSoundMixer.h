// A mixer whose device opens on a worker thread, so that start-up does not
// wait for the audio system (finding no device takes tens of milliseconds).
// Every call waits until the opening has ended and then goes to the mixer it
// gave: the first sound comes long after start-up, so nobody waits in practice.
//
//   auto mixer = std::make_shared<OpeningSoundMixer>(&openSoundMixerNow);
#pragma once

#include "platform/media/SoundMixer.h"

#include <functional>
#include <future>
#include <memory>

namespace platform {

class OpeningSoundMixer : public SoundMixer {
public:
    using Open = std::function<std::shared_ptr<SoundMixer>()>;

    // OPEN runs on a worker thread and must not return null.
    explicit OpeningSoundMixer(Open open);
    // Waits for the opening: the audio system is never left half started.
    ~OpeningSoundMixer() override;

    std::shared_ptr<SoundChannel> play(
        const std::shared_ptr<const SoundData>& sound, std::string_view name, int loops = 1) override;
    void stopAll() override;
    bool audible() const override;

    // The opened mixer, after waiting for it.
    SoundMixer& opened() const;

private:
    mutable std::future<std::shared_ptr<SoundMixer>> m_opening;
    mutable std::shared_ptr<SoundMixer> m_mixer;
};

} // namespace platform
