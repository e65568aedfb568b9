// Sound playback: a mixer plays a sound's data, LOOPS times in a row, and
// hands back the playing channel, whose volume can be set and which can be
// stopped. Several channels play at once (effects over music).
//
//   std::shared_ptr<SoundMixer> mixer = openSoundMixer(); // silent when there is no device
//   auto music = mixer->play(library->getDefinition("main_mp3")->sound, "main_mp3", 9999);
//   music->setVolume(0);
//   mixer->stopAll();
//
// All calls come from the main thread.
#pragma once

#include "platform/media/AssetInstance.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    // 0 (silent) to 1 (full), balance centred. Does nothing once stopped.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

class SoundMixer {
public:
    virtual ~SoundMixer() = default;

    // From the start; LOOPS below 1 counts as 1. NAME labels the sound for
    // tests and logs. Null when the sound cannot be played (no data, or data
    // the mixer cannot decode).
    virtual std::shared_ptr<SoundChannel> play(
        const std::shared_ptr<const SoundData>& sound, std::string_view name, int loops = 1)
        = 0;
    virtual void stopAll() = 0;
    // False for the silent stand-in.
    virtual bool audible() const = 0;
};

// The SDL_mixer mixer, or, when no audio device opens (a headless machine,
// CI), a silent one that keeps the same state; a machine without a device
// gets one log line saying so. openSoundMixer returns at once and opens the
// device on a worker thread (OpeningSoundMixer); start it after the window
// is open, as SDL starts its parts one at a time.
std::shared_ptr<SoundMixer> openSoundMixer();
std::shared_ptr<SoundMixer> openSoundMixerNow();

} // namespace platform
