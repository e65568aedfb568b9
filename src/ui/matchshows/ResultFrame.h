// The match result: a frame of five tabs ("详细数据", "我方阵型", "我方状态",
// "对方阵型", "对方状态") over "tab_Line", built once by its owner and reused
// for every result. The pages only draw; their owners' mediators fill them
// and wire their buttons. Every module that shows a result builds its own.
#pragma once

#include "data/FormationVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/clubshows/BuffFrame.h"
#include "ui/clubshows/StarComponent.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/matchshows/MatchBody.h"
#include "ui/matchshows/ScoreDigits.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/PlayBitmapData.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabNavigator.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {
class BitmapDataLoader;
}

namespace matchshows {

// A scorer row: "name(63')", a long name cut to four characters and "..".
class MatchResultDetailElements : public ui::IListElement {
public:
    static constexpr double kRowStep = 32;

    explicit MatchResultDetailElements(ui::FixedList& list);
    void setValue(const platform::Value& event) override;

    std::shared_ptr<platform::display::TextField> txt;
};

// The detail page: the score by halves, the outcome, the scorers, the
// figures of both sides and the challenging club's rewards.
class MatchResultDetailCon : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.match::MatchResultDetailCon";

    explicit MatchResultDetailCon(ui::BitmapDataLoader* loader);

    void setValue(const platform::Value& body);
    // The outcome last filled: 1 draw, 2 won, 3 lost.
    int outcome() const { return m_outcome; }
    const SideEvents& events(Side side) const { return side == Side::Attack ? m_attack : m_defend; }

    std::shared_ptr<MatchNumCompents> num1;
    std::shared_ptr<MatchNumCompents> num2;
    std::array<std::shared_ptr<MatchNumCompents2>, 4>
        halves; // left first, left second, right first, right second
    std::shared_ptr<ui::PlayBitmapData> outcomeAnimation;
    std::shared_ptr<platform::display::Bitmap> outcomePicture;
    std::shared_ptr<platform::display::Bitmap> bannerLeft;
    std::shared_ptr<platform::display::Bitmap> bannerRight;
    std::shared_ptr<platform::display::TextField> txt_name1;
    std::shared_ptr<platform::display::TextField> txt_name2;
    // Shots, on target, possession, cards; left then right.
    std::array<std::shared_ptr<platform::display::TextField>, 4> left;
    std::array<std::shared_ptr<platform::display::TextField>, 4> right;
    std::shared_ptr<platform::display::Shape> cardIcons;
    std::shared_ptr<platform::display::TextField> txt_exp;
    std::shared_ptr<platform::display::TextField> txt_prestige;
    std::shared_ptr<platform::display::TextField> txt_item;
    std::shared_ptr<platform::display::Bitmap> levelUp;
    std::shared_ptr<ui::MxBitmap> buffIcon;
    std::shared_ptr<ui::MxBitmap> badge1;
    std::shared_ptr<ui::MxBitmap> badge2;
    std::shared_ptr<ui::ScrollSpriteContainer> scorers1;
    std::shared_ptr<ui::ScrollSpriteContainer> scorers2;
    std::shared_ptr<ui::FixedList> goals1;
    std::shared_ptr<ui::FixedList> goals2;
    std::shared_ptr<ui::Button> btn_again;
    std::shared_ptr<ui::Button> btn_TiaoZhan;
    std::shared_ptr<ui::Button> btn_back;

private:
    void playOutcome(int outcome);
    void drawCards();

    ui::BitmapDataLoader* m_loader;
    int m_outcome = 0;
    SideEvents m_attack;
    SideEvents m_defend;
    platform::ListenerToken m_animationOver;
};

// A starter's card on the line-up page.
class MatchPlayerOnStat : public platform::display::Sprite {
public:
    static constexpr size_t kNameChars = 6;

    explicit MatchPlayerOnStat(ui::BitmapDataLoader* loader);

    void setPlayerRole(std::string_view acronym);
    // ENTRY: a starter record; none, or a player the catalogue lacks, leaves background and badge only.
    void setValue(const platform::Value& entry);

    std::shared_ptr<ui::MxBitmap> background;
    std::shared_ptr<ui::MxBitmap> picture;
    std::shared_ptr<platform::display::Bitmap> injury;
    std::shared_ptr<platform::display::Bitmap> cardMark;
    std::shared_ptr<platform::display::Bitmap> offMark;
    std::shared_ptr<ui::MxBitmap> role;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<clubshows::StarComponent> stars;
    std::shared_ptr<platform::display::Bitmap> form;

private:
    ui::BitmapDataLoader* m_loader;
};

// A substitute's row on the line-up page.
class MatchTiBuElements : public ui::IListElement {
public:
    static constexpr double kRowStep = 72;
    static constexpr size_t kNameChars = 4;

    MatchTiBuElements(ui::FixedList& list, ui::BitmapDataLoader* loader);
    // ENTRY: a substitute record; none, or a player the catalogue lacks, empties the row.
    void setValue(const platform::Value& entry) override;

    std::shared_ptr<platform::display::Bitmap> quality;
    std::shared_ptr<ui::MxBitmap> picture;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_position;
    std::shared_ptr<platform::display::Bitmap> onMark;

private:
    ui::BitmapDataLoader* m_loader;
};

// The line-up page of one side: its totals, formation, counter level and
// substitutes; the starter cards are its owner's, added while the page shows.
class MatchResultTeamCon : public ui::TabContainer {
public:
    static constexpr size_t kSubstitutes = 5;

    MatchResultTeamCon(Side side, ui::BitmapDataLoader* loader);

    void setValue(const platform::Value& body);
    void setKeZhi(int level);

    const Side side;
    std::array<std::shared_ptr<platform::display::TextField>, 5> totals;
    std::shared_ptr<platform::display::TextField> txt_formation;
    std::shared_ptr<platform::display::TextField> txt_kezhi;
    std::shared_ptr<platform::display::Bitmap> keZhiMark;
    std::shared_ptr<ui::FixedList> tibu;
    std::shared_ptr<ui::Button> btn_TiaoZhan;
    std::shared_ptr<ui::Button> btn_back;
};

class MatchResultTabFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.match::MatchResultTabFrame";

    explicit MatchResultTabFrame(ui::BitmapDataLoader* loader);

    std::shared_ptr<ui::TabNavigator> resultNavegite;
    std::shared_ptr<MatchResultDetailCon> resultDetailFrame;
    std::shared_ptr<MatchResultTeamCon> resultMineFrame;
    std::shared_ptr<clubshows::BuffFrame> mineBuff;
    std::shared_ptr<MatchResultTeamCon> resultEnemyFrame;
    std::shared_ptr<clubshows::BuffFrame> enmyBuff;
    std::shared_ptr<ui::Tab> resultDetailTab;
    std::shared_ptr<ui::Tab> resultMineTab;
    std::shared_ptr<ui::Tab> mineBuffTab;
    std::shared_ptr<ui::Tab> resultEnemyTab;
    std::shared_ptr<ui::Tab> enmyBuffTab;
};

} // namespace matchshows
