// The title bar's view: the strip above every screen of the running game.
// It shows the club summary (name, badge, level, experience, funds, gold,
// bound gold, energy with its top-up count-down, power index, VIP level),
// the caption of the screen in front, the recharge, "+" and help buttons,
// the announcement marquee below it and, while the pointer is over the bar,
// the tips of its figures.
//
//   frame->build();                                  // once, when the module is first started
//   const Rises rises = frame->setValue(summary);    // a summary reply drawn
//   for (auto name : rises.popUps) AlertManager::showGifAlert(name);
//
// It remembers the figures it showed last, so a rise can be greeted: the
// first figure after the view was built (or reset) is only recorded.
#pragma once

#include "modules/title/Marquee.h"
#include "modules/title/bangZhuFrame.h"
#include "modules/title/requests.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/kit/BuiltOnce.h"
#include "ui/pictures/PlayBitmapData.h"
#include "ui/pictures/TitleLevel.h"
#include "ui/tips/ShouTipShape.h"
#include "ui/tips/stageTip.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class MxBitmap;
class PictureKit;
} // namespace ui

namespace title {

// What a summary changed that is worth a greeting.
struct Rises {
    bool level = false; // the level digits played
    bool power = false; // the power strip played
    std::vector<std::string_view> popUps; // "zijin", "jinbi", "exp", in this order
};

// The two bars' pieces: where each picture goes and how wide it is.
struct BarPiece {
    std::string_view picture;
    double x = 0;
    double width = 0;
    bool operator==(const BarPiece&) const = default;
};
// Energy: 112 px at full, from "NL_0" (body) and "NL_1" (an 8 px cap).
std::vector<BarPiece> energyBarPieces(double energy, double energyMax);
// Experience: 215 px at full, from "EXP_0" (9 px), "EXP_1" and "EXP_2" (7 px).
std::vector<BarPiece> expBarPieces(double exp, double expMax);

class TitleFrame : public ui::BuiltOnce<ui::Canvas> {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.title::TitleFrame";
    static constexpr std::string_view kFirstCaption = "主页";
    static constexpr double kEnergyBarLength = 112;
    static constexpr double kExpBarLength = 215;
    static constexpr double kCountDownShownBelow = 10000;

    TitleFrame(platform::MainLoop& loop, ui::PictureKit& pictures);

    // Draws SUMMARY and tells what rose since the figures recorded last.
    Rises setValue(const TitleSummary& summary);
    // Back to a view that has shown nothing: no club, no figures recorded.
    void clear();
    // The energy shown last (`currentNL`).
    double currentNL() const { return m_currentNL; }

    // The screen's caption, smaller when it would reach the figures beside it.
    void setCaption(std::string_view text);
    void setCountDown(std::string_view text);
    void setHelpShown(bool shown);
    // The recharge and "+" buttons take presses only once a summary is drawn.
    void setActionsLive(bool live);
    // The five tips on (the pointer is over the bar) or off.
    void setTips(bool on);

    std::shared_ptr<ui::MxBitmap> badge;
    std::shared_ptr<platform::display::TextField> txt_teamName;
    std::shared_ptr<ui::TitleLevel> level;
    std::shared_ptr<platform::display::Shape> expBar;
    std::shared_ptr<platform::display::TextField> txt_exp;
    std::shared_ptr<platform::display::TextField> txt_fund;
    std::shared_ptr<platform::display::TextField> txt_gold;
    std::shared_ptr<platform::display::TextField> txt_bindGold;
    std::shared_ptr<platform::display::TextField> txt_energy;
    std::shared_ptr<platform::display::Shape> energyBar;
    std::shared_ptr<platform::display::TextField> txt_countDown;
    std::shared_ptr<ui::PlayBitmapData> powerStrip;
    std::shared_ptr<platform::display::TextField> txt_power;
    std::shared_ptr<platform::display::Bitmap> vipPicture;
    std::shared_ptr<platform::display::TextField> txt_vip;
    std::shared_ptr<platform::display::TextField> txt_status;
    std::shared_ptr<ui::Button> btn_chongzhi;
    std::shared_ptr<ui::Button> btn_NLadd;
    std::shared_ptr<platform::display::Sprite> btn_bangzhu;
    std::shared_ptr<Marquee> marquee;
    std::shared_ptr<bangZhuFrame> help;
    std::shared_ptr<ui::stageTip> tip;
    std::array<std::shared_ptr<ui::ShouTipShape>, 5> hotSpots;

protected:
    void onBuild() override;

private:
    void showCaption(std::string_view text);
    void drawBar(platform::display::Shape& bar, const std::vector<BarPiece>& pieces, double height);

    platform::MainLoop& m_loop;
    ui::PictureKit& m_pictures;
    std::shared_ptr<ui::MxBitmap> m_helpPicture;
    // The figures shown last; 0 before the first.
    double m_level = 0;
    double m_power = 0;
    double m_fund = 0;
    double m_gold = 0;
    double m_exp = 0;
    double m_currentNL = 0;
};

} // namespace title
