/*
 * Opens the mixer through std::async and forwards each call to it once the opening has finished.
 */
#include "platform/media/OpeningSoundMixer.h"

#include <cassert>

namespace platform {

OpeningSoundMixer::OpeningSoundMixer(Open open)
    : m_opening(std::async(std::launch::async, std::move(open)))
{
}

OpeningSoundMixer::~OpeningSoundMixer()
{
    // The future is no longer valid once opened() has taken its result.
    if (m_opening.valid())
        m_opening.wait();
}

SoundMixer& OpeningSoundMixer::opened() const
{
    // get() may be called only once on a future, so the mixer is kept for later calls.
    if (!m_mixer) {
        m_mixer = m_opening.get();
        assert(m_mixer);
    }
    return *m_mixer;
}

std::shared_ptr<SoundChannel> OpeningSoundMixer::play(
    const std::shared_ptr<const SoundData>& sound, std::string_view name, int loops)
{
    return opened().play(sound, name, loops);
}

void OpeningSoundMixer::stopAll()
{
    opened().stopAll();
}

bool OpeningSoundMixer::audible() const
{
    return opened().audible();
}

} // namespace platform
