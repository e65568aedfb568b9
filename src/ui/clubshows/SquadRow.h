// What a squad row of the club detail and of the my-team squad page share:
// the head over its quality background, the name, the position-type icon,
// the best position, the player's club on the right and the five figures'
// labels; the squad list of the players the catalogue knows, one column,
// 127 px apart, and the page that scrolls it. Each page's row adds its own
// parts between these, in its own order, and fills its own texts.
//
//   class MyRow : public clubshows::SquadRow { ... addHead(); ...; addName(200); addPlace(); addFigures(110);
//   }; fix = clubshows::makeSquadList<MyRow>(entries, loader, "myteam");
#pragma once

#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace data {
struct Playernature;
}

namespace ui {
class BitmapDataLoader;
}

namespace clubshows {

// A player's quality background and his head picture over it, at (14, 14)
// of ROW: the head block of the squad's rows and cards.
struct SquadHead {
    std::shared_ptr<platform::display::Bitmap> background;
    std::shared_ptr<ui::MxBitmap> head;
};
SquadHead addSquadHead(platform::display::DisplayObjectContainer& row);

class SquadRow : public ui::IListElement {
public:
    static constexpr double kRowStep = 127;
    static constexpr double kNameX = 118;

    std::shared_ptr<platform::display::Bitmap> headBg;
    std::shared_ptr<ui::MxBitmap> head;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::Bitmap> typeIcon;
    std::shared_ptr<platform::display::TextField> txt_position;
    std::shared_ptr<platform::display::TextField> txt_club;
    // 进攻, 防守, 技术, 速度, 力量.
    std::array<std::shared_ptr<platform::display::TextField>, 5> values;

protected:
    // A row named NAME over the picture BACKDROP.
    SquadRow(std::string name, std::string_view backdrop, ui::BitmapDataLoader* loader);

    // The quality background and the head at (14, 14).
    void addHead();
    // The name, NAME_WIDTH px wide, in bold 20 px white.
    void addName(double nameWidth);
    // The type icon and the best position under the name, the club on the right.
    void addPlace();
    // The five figures from the name's left, STEP apart, each after its label.
    void addFigures(double step);
    // A 60 px field named NAME at (X, Y).
    std::shared_ptr<platform::display::TextField> text(
        std::string_view name, double x, double y, uint32_t color, bool bold = false, double size = 16);

    // PLAYER's name colour, type icon, club, quality background and head picture.
    void showPlayer(const data::Playernature& player);

    ui::BitmapDataLoader* m_loader;
};

// The squad ENTRIES whose player the catalogue knows; the others are left
// out with a debug line under AREA.
platform::Value knownPlayers(const platform::Value& entries, std::string_view area);

// A list of ROW for the squad ENTRIES the catalogue knows.
template <class Row>
std::shared_ptr<ui::FixedList> makeSquadList(
    const platform::Value& entries, ui::BitmapDataLoader* loader, std::string_view area)
{
    const platform::Value known = knownPlayers(entries, area);
    auto list = std::make_shared<ui::FixedList>(1, double(known.length()), 0, SquadRow::kRowStep);
    list->build([loader](ui::FixedList& owner) { return std::make_shared<Row>(owner, loader); });
    list->setDataProvider(known);
    return list;
}

// A squad page: the scrolling view "scorll_squad" of a list of rows, built
// new for each squad, with a back and a challenge button its page lays out.
class SquadPage : public ui::TabContainer {
public:
    // Takes every row off the current list and drops it.
    void dropList();

    std::shared_ptr<ui::Button> btn_TiaoZhan;
    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::ScrollSpriteContainer> scorll;
    std::shared_ptr<ui::FixedList> fix;

protected:
    // The page NAME (and QUALIFIED_NAME) with its view at (VIEW_X, 4).
    SquadPage(std::string_view qualifiedName, std::string name, ui::BitmapDataLoader* loader, double viewX);
    // A new list of ROW for the squad ENTRIES in the view, in place of the one shown.
    template <class Row> void showRows(const platform::Value& entries, std::string_view area)
    {
        dropList();
        fix = makeSquadList<Row>(entries, m_loader, area);
        scorll->addContainer(fix);
    }

    ui::BitmapDataLoader* m_loader;
};

} // namespace clubshows
