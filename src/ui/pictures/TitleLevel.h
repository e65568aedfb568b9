// A number drawn from digit pictures. Two forms:
//
//   count->SetValueNum("12", 23, 27, "numA_", 14);  // item counts: "numA_1", "numA_2", right-aligned
//   level->SetValuebmp("35", 0, 0, "", true, 12);    // the title bar's animated level: "lv", "lv3", "lv5"
//   level->playbmp();                                // plays the mark and digit strips (two passes)
//
// SetValueNum paints each character c as the picture PREFIX + c tiled into a
// W x H area, the last character at x 10 and each earlier one STEP further
// left. SetValuebmp puts up frame strips instead: the level mark ("lv", 19
// frames of 25 x 27) at x 0 and the digits ("lv" + d, 19 frames of 14 x 28)
// from x 25 (from 0 without the mark), STEP apart, each standing on its
// first frame. It holds three digits: a larger number shows "999".
#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "ui/pictures/PlayBitmapData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class TitleLevel : public platform::display::Sprite {
public:
    static constexpr int kMarkFrames = 19;
    static constexpr int kMarkWidth = 25;
    static constexpr int kMarkHeight = 27;
    static constexpr int kDigitWidth = 14;
    static constexpr int kDigitHeight = 28;
    static constexpr size_t kMaxDigits = 3;

    TitleLevel();

    void SetValueNum(std::string_view text, double w, double h, std::string_view prefix, double step = 9);
    // W, H and PREFIX are not used: the strips have their own pictures and sizes.
    void SetValuebmp(std::string_view text, double w, double h, std::string_view prefix, bool mark = true,
        double step = 9);
    void playbmp();

    // The strips of the animated form, mark first; empty after SetValueNum.
    const std::vector<std::shared_ptr<PlayBitmapData>>& strips() const { return m_strips; }
    // The text the animated form shows.
    const std::string& shown() const { return m_shown; }

private:
    void clearStrips();

    // What SetValueNum drew last: its arguments and the pictures it found.
    struct NumberDrawn {
        std::string text;
        double w = 0, h = 0, step = 0;
        std::vector<std::shared_ptr<platform::display::BitmapData>> pictures;
        bool operator==(const NumberDrawn&) const = default;
    };

    std::vector<std::shared_ptr<PlayBitmapData>> m_strips;
    std::string m_shown;
    NumberDrawn m_numberDrawn;
};

} // namespace ui
