// The tactics screen: the pitch with its eleven cards and the five bench
// cards, the squad list down the left, the owned formations down the right,
// the club's six totals over the pitch, and the bottom bar's buttons (back,
// automatic, save, formation strengthening, tactics study) with the bench
// toggle. Built once and reused; the mediator fills and places everything.
#pragma once

#include "modules/tactics/TacticsParts.h"
#include "platform/display/Sprite.h"
#include "ui/components/BtnBmpXT.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/tips/stageTip.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace tactics {

class TacticsFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.tactics::TacticsFrame";
    static constexpr double kListX = 5;
    static constexpr double kListY = 129;
    static constexpr double kListWidth = 172;
    static constexpr double kListHeight = 407;

    explicit TacticsFrame(ui::BitmapDataLoader* loader);

    // Rows of the squad list, one per player, replacing the earlier ones.
    void showRows(std::vector<std::shared_ptr<PlayerOnListElement>> rows);
    // Cells of the formations list, replacing the earlier ones.
    void showFormations(std::vector<std::shared_ptr<FormationElement>> cells);

    std::array<std::shared_ptr<PlayerOnSite>, 11> onSitePlayerList;
    std::array<std::shared_ptr<PlayerOnSite>, 5> tibuList;
    static constexpr std::array<std::array<double, 2>, 5> tibuPoint
        = {{{386, 200}, {586, 200}, {286, 302}, {486, 302}, {686, 302}}};
    std::shared_ptr<ui::ScrollSpriteContainer> playerScorll;
    std::shared_ptr<ui::ScrollSpriteContainer> formationScorll;
    std::shared_ptr<platform::display::Sprite> rowsHolder;
    std::shared_ptr<platform::display::Sprite> formationsHolder;
    std::vector<std::shared_ptr<PlayerOnListElement>> rows;
    std::vector<std::shared_ptr<FormationElement>> cells;
    std::shared_ptr<platform::display::TextField> txt_jingong;
    std::shared_ptr<platform::display::TextField> txt_fangshou;
    std::shared_ptr<platform::display::TextField> txt_sudu;
    std::shared_ptr<platform::display::TextField> txt_jishu;
    std::shared_ptr<platform::display::TextField> txt_liliang;
    std::shared_ptr<platform::display::TextField> txt_zonghe;
    std::shared_ptr<ui::stageTip> tip;
    std::shared_ptr<ui::Button> btn_fanhui;
    std::shared_ptr<ui::Button> btn_zidongshezhi;
    std::shared_ptr<ui::Button> btn_baochizhenrong;
    std::shared_ptr<ui::BtnBmpXT> btn_qiehuantibu;
    std::shared_ptr<ui::Button> btn_zhenxingqianghua;
    std::shared_ptr<ui::Button> btn_zhanshuyanjiu;
    // The web edition's drag picture, above everything; hidden while no drag is on.
    std::shared_ptr<ui::MxBitmap> dragPlayerImg;
};

} // namespace tactics
