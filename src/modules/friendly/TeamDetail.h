// The club detail of the friendly-match module: a row of four tabs over one
// page area ("球队信息", "查看阵容", "阵型展示", "战术展示"). The information
// page lays the shared club sheet over its background with the bottom bar's
// challenge, visit, delete and back; the squad page lists the club's
// players with a challenge and a back button. The pages only draw: the
// mediators of DetailMeds.h fill them and wire their buttons.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/clubshows/ClubInfoSheet.h"
#include "ui/clubshows/LineupShowFrame.h"
#include "ui/clubshows/SquadRow.h"
#include "ui/clubshows/TacticsShowFrame.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabNavigator.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace friendly {

class TeamDetailTabCon : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.match::TeamDetailTabCon";

    explicit TeamDetailTabCon(ui::BitmapDataLoader* loader);

    // INFO is the `gameInfoResult` of a club record; the sheet shows from then on.
    void setValue(const platform::Value& info);
    // No club: the sheet hidden until the next fill.
    void clear();

    std::shared_ptr<clubshows::ClubInfoSheet> sheet;
    std::shared_ptr<ui::Button> btn_TiaoZhan;
    std::shared_ptr<ui::Button> btn_FangWen;
    std::shared_ptr<ui::Button> btn_JieYue;
    std::shared_ptr<ui::Button> btn_back;
    // The sheet's declaration.
    std::shared_ptr<platform::display::TextField> txt_message;
};

// A squad row: the head over its quality background, the name in the
// quality's colour with its training mark, the score after it, the
// position-type icon, the best position, the player's club on the right
// and five figures (catalogue value plus the row's bonus). A tap does nothing.
class TeamPlayerElements : public clubshows::SquadRow {
public:
    TeamPlayerElements(ui::FixedList& list, ui::BitmapDataLoader* loader);
    // ROW is a `gameListResult` entry whose player the catalogue knows.
    void setValue(const platform::Value& row) override;

    std::shared_ptr<platform::display::TextField> txt_score;
};

// The best-position text of a squad row: "最佳位置:" with the position's
// name and "Lv." with the player's level there; nothing for a position
// outside 1 to 14.
std::string squadPositionText(const platform::Value& row);

class TeamDetailListCon : public clubshows::SquadPage {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.match::TeamDetailListCon";

    explicit TeamDetailListCon(ui::BitmapDataLoader* loader);

    // A new list for the squad ENTRIES in place of the one shown; players
    // the catalogue lacks are left out.
    void showSquad(const platform::Value& entries);
    // The row shown at INDEX, or null.
    TeamPlayerElements* rowAt(size_t index) const;
};

class TeamTabFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.match::TeamTabFrame";

    explicit TeamTabFrame(ui::BitmapDataLoader* loader);

    // Shows or hides the line-up and tactics tabs (a club the server runs has neither).
    void showClubTabs(bool shown);

    std::shared_ptr<ui::TabNavigator> teamNavegite;
    std::shared_ptr<TeamDetailTabCon> teamDetailFrame;
    std::shared_ptr<TeamDetailListCon> teamListFrame;
    std::shared_ptr<clubshows::LineupShowFrame> lineupShowFrame;
    std::shared_ptr<clubshows::TacticsShowFrame> tacticsShowFrame;
    std::shared_ptr<ui::Tab> teamDetailTab;
    std::shared_ptr<ui::Tab> teamListTab;
    std::shared_ptr<ui::Tab> lineupShowTab;
    std::shared_ptr<ui::Tab> tacticsShowTab;
};

} // namespace friendly
