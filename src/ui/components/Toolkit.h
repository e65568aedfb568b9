// What the toolkit takes from the client at start-up: pictures by name (the
// picture lookup once the main library is in) and the sound player. Both
// may be missing: a missing picture draws nothing, a missing player plays
// nothing, and neither stops a screen from working.
//
//   Toolkit::setPictureLookup([](std::string_view name) { return PicData::getBitmapData(name); });
//   Toolkit::setSoundPlayer(&soundMaster);
#pragma once

#include "platform/display/BitmapData.h"

#include <functional>
#include <memory>
#include <string_view>

namespace shell {
class SoundMaster;
}

namespace ui {

using BitmapDataRef = std::shared_ptr<platform::display::BitmapData>;

class Toolkit {
public:
    using PictureLookup = std::function<BitmapDataRef(std::string_view name)>;

    static void setPictureLookup(PictureLookup lookup);
    // The shared picture of NAME; null when there is none or no lookup yet.
    static BitmapDataRef picture(std::string_view name);

    // Null detaches the player; it must outlive its installation.
    static void setSoundPlayer(shell::SoundMaster* player);
    static shell::SoundMaster* soundPlayer();
    // Plays a sound of the player's table; nothing before a player exists.
    static void playSound(std::string_view name);
};

} // namespace ui
