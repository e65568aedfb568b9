#include "ui/components/Toolkit.h"

#include "shell/SoundMaster.h"

namespace ui {
namespace {

struct Services {
    Toolkit::PictureLookup pictures;
    shell::SoundMaster* sound = nullptr;
};

Services& services()
{
    static Services s;
    return s;
}

} // namespace

void Toolkit::setPictureLookup(PictureLookup lookup) { services().pictures = std::move(lookup); }

BitmapDataRef Toolkit::picture(std::string_view name)
{
    const auto& lookup = services().pictures;
    return lookup ? lookup(name) : nullptr;
}

void Toolkit::setSoundPlayer(shell::SoundMaster* player) { services().sound = player; }

shell::SoundMaster* Toolkit::soundPlayer() { return services().sound; }

void Toolkit::playSound(std::string_view name)
{
    if (auto* player = services().sound)
        player->start(name);
}

} // namespace ui
