/*
 * Keeps one slot for each track with its name, data, volume and latest playing handle, and starts
 * and stops tracks by name through the mixer. createAllSound must fill the slots first, as the
 * other calls search them. An unknown name is logged and plays nothing.
 */
#include "shell/root/SoundMaster.h"

#include "platform/core/Log.h"

namespace shell {

const std::vector<std::string>& SoundMaster::gameTracks()
{
    static const std::vector<std::string> tracks = {"login_music", "sheshi_music", "wingame", "war",
        "signplayernature", "mouseclick", "main_mp3", "losegame", "draw"};
    return tracks;
}

SoundMaster::SoundMaster(std::shared_ptr<platform::SoundMixer> mixer)
    : m_mixer(std::move(mixer))
{
}

void SoundMaster::createAllSound(
    size_t count, const std::vector<std::string>& names, const SoundLookup& lookup)
{
    m_slots.assign(count, Slot {});
    // When the counts differ the slots stay nameless, so no name finds a track.
    if (names.size() != count)
        return;
    for (size_t i = 0; i < count; ++i) {
        m_slots[i].name = names[i];
        m_slots[i].data = lookup ? lookup(names[i]) : nullptr;
    }
}

SoundMaster::Slot* SoundMaster::find(std::string_view name)
{
    for (auto& slot : m_slots) {
        // Nameless slots are passed over, so an empty name does not match them.
        if (!slot.name.empty() && slot.name == name)
            return &slot;
    }
    // The game's own lookup fell back to slot 0 and played the sign-in music
    // for any unknown name; play nothing instead.
    platform::log::info("sound", "no track named \"", name, "\"");
    return nullptr;
}

std::shared_ptr<const platform::SoundData> SoundMaster::start(std::string_view name, int loops)
{
    Slot* slot = find(name);
    if (!slot)
        return nullptr;
    // An earlier start of the same track plays on, as effects overlap.
    slot->playing = m_mixer && slot->data ? m_mixer->play(slot->data, slot->name, loops) : nullptr;
    // Each start makes a new handle, so a volume stored by setAllVolume is applied again here.
    if (slot->playing && slot->volume)
        slot->playing->setVolume(*slot->volume);
    // The data is returned even when there is no mixer to play it; null means an unknown name or a
    // track without data.
    return slot->data;
}

void SoundMaster::stop(std::string_view name)
{
    if (Slot* slot = find(name); slot && slot->playing)
        slot->playing->stop();
}

void SoundMaster::stopAllSounds()
{
    for (auto& slot : m_slots) {
        if (slot.playing)
            slot.playing->stop();
    }
}

void SoundMaster::playOnly(std::string_view name, int loops)
{
    stopAllSounds();
    // The name is recorded before the start and stays even if no such track exists.
    m_nowSound = std::string(name);
    start(name, loops);
}

void SoundMaster::setAllVolume(const std::vector<double>& volumes)
{
    // Volumes go by slot position, and surplus values or slots are left alone.
    for (size_t i = 0; i < volumes.size() && i < m_slots.size(); ++i) {
        m_slots[i].volume = volumes[i];
        if (m_slots[i].playing)
            m_slots[i].playing->setVolume(volumes[i]);
    }
}

void SoundMaster::setVolume(std::string_view name, double volume)
{
    // This changes the current handle only; the next start uses the slot's stored volume.
    if (Slot* slot = find(name); slot && slot->playing)
        slot->playing->setVolume(volume);
}

} // namespace shell
