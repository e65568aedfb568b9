/*
 * Forwards picture and sound requests to the shell; without a lookup a picture is null, and
 * without a player a sound request is dropped.
 */
#include "ui/components/Toolkit.h"

#include "shell/root/Application.h"
#include "shell/root/Tovalo.h"

namespace ui {

void Toolkit::setPictureLookup(PictureLookup lookup)
{
    shell::Application::setPictureLookup(std::move(lookup));
}

BitmapDataRef Toolkit::picture(std::string_view name)
{
    const auto& lookup = shell::Application::pictureLookup();
    return lookup ? lookup(name) : nullptr;
}

void Toolkit::playSound(std::string_view name)
{
    if (auto* player = shell::Tovalo::sound.get())
        player->start(name);
}

} // namespace ui
