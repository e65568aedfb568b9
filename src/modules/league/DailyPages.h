// The daily league's two tab pages: the fixtures of one matchday
// (`SaiChengFrame`, driven by `RiChangSaiChengMed`) and the group's points
// table (`LianSaiJiFen`, driven by `RiChangJiFenBangMed`), with their rows.
// The server sends both ready to show; the rows compute only the matches
// played and the end-of-league marks.
#pragma once

#include "modules/league/requests.h"
#include "platform/display/TextField.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string_view>

namespace ui {
class BitmapDataLoader;
class PictureKit;
struct ModuleContext;
} // namespace ui

namespace league {

class LianSaiBaoMingHouTabFrame;

// One fixture: home place, name, badge and score, the middle text, the away
// side mirrored. A score of -1 (number or text) is a match not played.
class SaiChengElements : public ui::IListElement {
public:
    static constexpr double kRowStep = 62;
    SaiChengElements(ui::FixedList& list, ui::PictureKit& pictures, ui::BitmapDataLoader* loader);
    void setValue(const platform::Value& entry) override;

    using Field = std::shared_ptr<platform::display::TextField>;
    Field txt_homeRank, txt_homeName, txt_homeScore, txt_middle, txt_awayScore, txt_awayName, txt_awayRank;
    std::shared_ptr<ui::MxBitmap> homeBadge, awayBadge;

private:
    ui::BitmapDataLoader* m_loader;
};

// One table row: place (with the end-of-league mark), badge, name, played,
// won, drawn, lost, goals for and against, difference, points.
class LianSaiJiFenElements : public ui::IListElement {
public:
    static constexpr double kRowStep = 62;
    static constexpr int kMatchdays = 11;
    LianSaiJiFenElements(ui::FixedList& list, ui::PictureKit& pictures, ui::BitmapDataLoader* loader);
    void setValue(const platform::Value& row) override;

    using Field = std::shared_ptr<platform::display::TextField>;
    Field txt_place, txt_name, txt_played, txt_win, txt_ping, txt_lose, txt_for, txt_against, txt_diff,
        txt_score;
    std::shared_ptr<ui::MxBitmap> badge;

private:
    ui::BitmapDataLoader* m_loader;
};

// The fixtures page.
class SaiChengFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.match.pvp.LianSai::SaiChengFrame";
    static constexpr int kRows = 6;
    SaiChengFrame(ui::PictureKit& pictures, ui::BitmapDataLoader* loader);

    // With a body: its first six fixtures, "第N轮" and its time; without: empty.
    void setValue(const platform::Value& body = platform::Value());

    std::shared_ptr<ui::Button> btn_Left, btn_Right, btn_Refush, btn_back;
    const std::shared_ptr<ui::FixedList>& list() const { return fix; }
    const std::shared_ptr<platform::display::TextField>& matchday() const { return txt_ChangCi; }
    const std::shared_ptr<platform::display::TextField>& time() const { return txt_Time; }
    SaiChengElements* rowAt(int index) const;

private:
    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<platform::display::TextField> txt_ChangCi, txt_Time;
};

// The points-table page.
class LianSaiJiFen : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.match.pvp.LianSai::LianSaiJiFen";
    static constexpr int kRows = 12;
    LianSaiJiFen(ui::PictureKit& pictures, ui::BitmapDataLoader* loader);

    // The first twelve rows, the view back at the top.
    void setValue(const platform::Value& list);

    std::shared_ptr<ui::Button> btn_Refush, btn_back;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    const std::shared_ptr<ui::FixedList>& list() const { return fix; }
    LianSaiJiFenElements* rowAt(int index) const;

private:
    std::shared_ptr<ui::FixedList> fix;
};

// Drives the fixtures page from its tab's selection: every selection asks
// for the current matchday; the arrows and refresh go from the matchday
// last drawn and do nothing before one is.
class RiChangSaiChengMed : public shell::MediatorOf<SaiChengFrame> {
public:
    static constexpr std::string_view kName = "saichengMed";
    RiChangSaiChengMed(ui::ModuleContext& context, std::shared_ptr<SaiChengFrame> page);
    void onRegister() override;
    void onRemove() override;

    // A new opening: nothing of the last one shows or steers the arrows.
    void forget();
    const platform::Value& shown() const { return m_obj; }

private:
    void onSelected(platform::Event& event);
    void onLeft(platform::Event& event);
    void onLeftArrow(platform::Event& event);
    void onRightArrow(platform::Event& event);
    void onRefresh(platform::Event& event);
    void onBack(platform::Event& event);
    void ask(int page);

    ui::ModuleContext& m_context;
    platform::Value m_obj; // the body of the last fixtures drawn
    shell::CallbackScope m_ask; // only the newest request draws
};

// Drives the table page from its coming on the stage, and hands the module
// over to the tab frame on GOTORICHANGLIANSAIJIFEN, always on the table.
class RiChangJiFenBangMed : public shell::MediatorOf<LianSaiJiFen> {
public:
    static constexpr std::string_view kName = "jifenMed";
    RiChangJiFenBangMed(ui::ModuleContext& context, std::shared_ptr<LianSaiJiFen> page,
        std::shared_ptr<LianSaiBaoMingHouTabFrame> tabs);
    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    void forget();

private:
    void onAdded(platform::Event& event);
    void onRemoved(platform::Event& event);
    void onRefresh(platform::Event& event);
    void onBack(platform::Event& event);
    void ask();

    ui::ModuleContext& m_context;
    std::shared_ptr<LianSaiBaoMingHouTabFrame> m_tabs;
    shell::CallbackScope m_ask;
};

// Both pages' way out: the choose-a-match screen.
void backToChooseAMatch(ui::ModuleContext& context);

} // namespace league
