// What the toolkit takes from the client: pictures by name (the lookup the
// picture module registers with the root once the main library is in) and
// the root's sound player. Both may be missing: a missing picture draws
// nothing, a missing player plays nothing, and neither stops a screen.
#pragma once

#include "platform/display/BitmapData.h"

#include <functional>
#include <memory>
#include <string_view>

namespace ui {

using BitmapDataRef = std::shared_ptr<platform::display::BitmapData>;

class Toolkit {
public:
    using PictureLookup = std::function<BitmapDataRef(std::string_view name)>;

    // The root's picture lookup (Application's), set here by tests.
    static void setPictureLookup(PictureLookup lookup);
    // The shared picture of NAME; null when there is none or no lookup yet.
    static BitmapDataRef picture(std::string_view name);

    // Plays a sound of the root's player (Tovalo::sound); nothing before the
    // loading module has made it.
    static void playSound(std::string_view name);
};

} // namespace ui
