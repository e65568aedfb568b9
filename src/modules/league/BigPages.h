// The big league's six tab pages and their rows: the next match with the
// league rules (`SaiChengGuiZeFrame`), one matchday's matches
// (`SaiChengFrame`), the points table (`LianSaiJiFen`), a season's final
// table (`LiJieFrame`), the scorers and assisters (`QiuYuanFrame`) and the
// rewards of the league's level (`JiangLiFrame`). Each page is built once
// and reused; `reset()` empties it for a new opening, with its arrows off.
#pragma once

#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string_view>

namespace ui {
class BitmapDataLoader;
class PictureKit;
} // namespace ui

namespace league::dls {

using Field = std::shared_ptr<platform::display::TextField>;
using Picture = std::shared_ptr<ui::MxBitmap>;

// The next match, the own rank, the league's picture and its rules.
class SaiChengGuiZeFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName
        = "com.dastro.ui.daLianSai.saiChengGuiZe::SaiChengGuiZeFrame";
    explicit SaiChengGuiZeFrame(ui::BitmapDataLoader* loader);

    void setValue(const platform::Value& body);
    void reset();

    Field txt_lunci, txt_paiming, txt_time, txt_zhu, txt_ke, txt_role;
    Picture leaguePicture, zhuBadge, keBadge;

private:
    ui::BitmapDataLoader* m_loader;
};

// One match: the first club's rank, name, badge and score, the middle
// mark, then the second club mirrored.
class SaiChengElements : public ui::IListElement {
public:
    static constexpr double kRowStep = 62;
    SaiChengElements(ui::PictureKit& pictures, ui::BitmapDataLoader* loader);
    void setValue(const platform::Value& match) override;

    Field txt_attackRank, txt_attackName, txt_attackScore, txt_middle, txt_defenseScore, txt_defenseName,
        txt_defenseRank;
    Picture attackBadge, defenseBadge;

private:
    ui::BitmapDataLoader* m_loader;
};

// One matchday: its time, its matches and the arrows between matchdays.
class SaiChengFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.daLianSai::SaiChengFrame";
    static constexpr int kRows = 12;
    SaiChengFrame(ui::PictureKit& pictures, ui::BitmapDataLoader* loader);

    // The label by NOW_PAGE, and the time when BODY carries one.
    void setValue(const platform::Value& body);
    void setMatches(const platform::Value& list);
    void reset();
    SaiChengElements* rowAt(int index) const;

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::ScrollSpriteContainer> scorl;
    std::shared_ptr<ui::Button> btn_Left, btn_Right;
    Field txt_ChangCi, txt_Time;
};

// A points-table row (WITH_FORM) or a season-table row: form, rank, badge,
// the name with its marks, played and the figures.
class LianSaiJiFenElements : public ui::IListElement {
public:
    static constexpr double kRowStep = 62;
    LianSaiJiFenElements(ui::PictureKit& pictures, ui::BitmapDataLoader* loader, bool withForm);
    void setValue(const platform::Value& row) override;

    Field txt_rank, txt_name, txt_played, txt_win, txt_ping, txt_lose, txt_jinqiu, txt_shiqiu, txt_jingsheng,
        txt_score;
    Picture badge;
    std::shared_ptr<platform::display::Bitmap> form;

private:
    ui::BitmapDataLoader* m_loader;
    bool m_withForm;
};

// The league's current points table, with "立即刷新".
class LianSaiJiFen : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.daLianSai::LianSaiJiFen";
    static constexpr int kRows = 24;
    LianSaiJiFen(ui::PictureKit& pictures, ui::BitmapDataLoader* loader);

    void setValue(const platform::Value& rows);
    LianSaiJiFenElements* rowAt(int index) const;

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::Button> btn_Refush;
};

// One season's final table, with the arrows between seasons.
class LiJieFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.daLianSai.liJieShuJu::LiJieFrame";
    static constexpr int kRows = 24;
    LiJieFrame(ui::PictureKit& pictures, ui::BitmapDataLoader* loader);

    void setValue(const platform::Value& rows);
    void reset();
    LianSaiJiFenElements* rowAt(int index) const;

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    Field txt_ChangCi;
    std::shared_ptr<ui::Button> btn_Left, btn_Right;
};

// A scorer or assister: rank, player, club, badge, count.
class QiuYuanItems : public ui::IListElement {
public:
    static constexpr double kRowStep = 32;
    explicit QiuYuanItems(ui::BitmapDataLoader* loader);
    void setValue(const platform::Value& entry) override;

    Field txt_paiming, txt_player, txt_club, txt_num;
    Picture badge;

private:
    ui::BitmapDataLoader* m_loader;
};

// The top ten scorers at the left, the top ten assisters at the right.
class QiuYuanFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.daLianSai::QiuYuanFrame";
    static constexpr int kRows = 10;
    explicit QiuYuanFrame(ui::BitmapDataLoader* loader);

    void setValue(const platform::Value& scorers, const platform::Value& assisters);
    QiuYuanItems* rowAt(const ui::FixedList& list, int index) const;

    std::shared_ptr<ui::FixedList> jingong, zhugong;
};

// A season reward row: its picture, the medal of the first three, the text.
// Its data: {rank, text}.
class JiangLiItems : public ui::IListElement {
public:
    static constexpr double kRowStep = 32;
    explicit JiangLiItems(ui::BitmapDataLoader* loader);
    void setValue(const platform::Value& row) override;

    Field txt_text;
    Picture rowPicture, medal;

private:
    ui::BitmapDataLoader* m_loader;
};

// The 24 season rewards of the league's level and its qualification line.
class JiangLiFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.daLianSai.jiangLi::JiangLiFrame";
    static constexpr int kRows = 24;
    explicit JiangLiFrame(ui::BitmapDataLoader* loader);

    // The qualification line of LEAGUE_ID's level (none for a level the tables lack).
    void setValue(int leagueId);
    void setRows(const platform::Value& rows);
    JiangLiItems* rowAt(int index) const;

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    Field txt_zige;
};

} // namespace league::dls
