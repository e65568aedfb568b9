// The VIP levels pop-up: a small framed dialog (721 x 461) with the title
// "Vipwenzi" over its top edge and the backdrop "vipBG": the club's level
// as a large digit and "VIP n", the recharge progress with its bar (a
// 427 px track) and the text under it, the privileges of the page's level
// (a 333 x 183 scroll area, one VipElements line each 30 px), the level's
// gift (picture, count, name and "领  取"), "充值", the corner close and the
// page bar (previous, "k/9", next).
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/TitleLevel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace recharge {

// One privilege line: its backdrop, the arrow and the word-wrapped text.
class VipElements : public platform::display::Sprite {
public:
    explicit VipElements(std::string_view text);
    std::shared_ptr<platform::display::TextField> txt_line;
};

class VipFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.vip::VipFrame";
    static constexpr double kWidth = 721;
    static constexpr double kHeight = 461;
    static constexpr double kTrack = 427;
    static constexpr double kLineStep = 30;

    VipFrame();

    // The bar for EXP of EXPMAX, drawn afresh; nothing at EXPMAX 0 or below,
    // never past the track.
    void drawBar(double exp, double expmax);
    // LINES in the privileges list, scrolled to the top.
    void showLines(const std::vector<std::string>& lines);
    std::vector<VipElements*> lines() const;

    std::shared_ptr<platform::display::TextField> txt_level;
    std::shared_ptr<platform::display::TextField> txt_vip;
    std::shared_ptr<platform::display::TextField> txt_progress;
    std::shared_ptr<platform::display::Sprite> bar;
    std::shared_ptr<platform::display::TextField> txt_tip;
    std::shared_ptr<platform::display::TextField> txt_headerLevel;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<platform::display::Sprite> lineBox;
    std::shared_ptr<ui::MxBitmap> giftIcon;
    std::shared_ptr<ui::TitleLevel> giftCount;
    std::shared_ptr<platform::display::TextField> txt_giftName;
    std::shared_ptr<ui::Button> btn_lingqu;
    std::shared_ptr<ui::Button> btn_chongzhi;
    std::shared_ptr<ui::Button> btn_close;
    std::shared_ptr<platform::display::TextField> txt_page;
    std::shared_ptr<ui::Button> btn_prev;
    std::shared_ptr<ui::Button> btn_next;

private:
    // The bar's left end, stretched middle and right end.
    std::shared_ptr<platform::display::Bitmap> m_barLeft;
    std::shared_ptr<platform::display::Bitmap> m_barMiddle;
    std::shared_ptr<platform::display::Bitmap> m_barRight;
};

} // namespace recharge
