// A player's quality grade (1 to 7) as name colours and card background.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class BitmapData;
}

namespace shell {

class PlayerQuality {
public:
    // 24-bit RGB; 0x000000 for a grade outside 1..7.
    static uint32_t getPlayerNameColor(int grade);
    // The same colour for HTML-styled text; "#" for a grade outside 1..7.
    static std::string getPlayerNameColor2(int grade);
    // The picture name of the card background, or "" for none.
    static std::string getPlayerBgName(int grade);
    // That picture, looked up by name; null for none.
    static std::shared_ptr<platform::display::BitmapData> getPlayerBg(int grade);
};

} // namespace shell
