// Formation strengthening's screen and the pieces the tactics-study pages
// share with it: a level row, the level pager, the list area, the five bonus
// bars and the bottom bar with the back and study buttons; and the screen with
// the formation's picture, level, proficiency, description, five bonus bars,
// costs, help text, and the back and strengthen buttons. The screen only
// draws; FormationStrongMed fills it.
#pragma once

#include "modules/formations/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/ListEvent.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/paging/BaseProcessBar.h"
#include "ui/paging/FlipPageBar.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace formations {

// A level pager: previous, "Lv N", next.
class FormationStrongFlipPagBar : public ui::FlipPageBar {
public:
    void initView() override;
    void update() override;
};

// A row of a level list (the formations', the tactics', the counters'): a
// name and a level over the row picture, lit while selected; a selection
// also tells the list (LISTCLICK).
class LevelRow : public ui::IListElement {
public:
    static constexpr double kRowStep = 88;

    std::shared_ptr<platform::display::Bitmap> selectedBG;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;

protected:
    // CLASS_NAME names the row kind; NAME_SIZE is the name's text size.
    LevelRow(std::string className, ui::FixedList& list, double nameSize);

private:
    void onSelected(ui::ListEvent& event);
    void onUnselected(ui::ListEvent& event);
    ui::FixedList& m_list;
};

// A row of the formation list.
class FormationStrongElement : public LevelRow {
public:
    explicit FormationStrongElement(ui::FixedList& list);
    // ENTRY: { formationId, formationLevel }.
    void setValue(const platform::Value& entry) override;
    void showSelected();
    void updateLevel(int32_t level);

    FormationEntry data;
};

// The level pager at (X, Y) on PARENT.
std::shared_ptr<FormationStrongFlipPagBar> addLevelPager(
    platform::display::Sprite& parent, double x, double y);
// The scrolled list area "formationListScroll", WIDTH x HEIGHT at (X, Y) on PARENT.
std::shared_ptr<ui::ScrollSpriteContainer> addListArea(
    platform::display::Sprite& parent, double width, double height, double x, double y);
// Takes LIST (built for one reply, or null) into AREA as the list on show INTO.
void showRows(ui::ScrollSpriteContainer& area, std::shared_ptr<ui::FixedList>& into,
    std::shared_ptr<ui::FixedList> list);
// The five bonus bars (attack, defence, speed, technique, strength) down
// from Y, STEP apart, each at BAR_X with its name at LABEL_X.
template <class Bar>
void addBonusBars(platform::display::Sprite& parent, std::array<std::shared_ptr<ui::BaseProcessBar>, 5>& bars,
    double labelX, double barX, double y, double step);
void addBonusLabel(platform::display::Sprite& parent, size_t bar, double x, double y);
// The bottom bar from Y: its backdrop, the back button "btn_fanhui" and the
// study button "btn_zhenxingqianghua" with its caption "强化" (CAPTION, when given).
struct BottomBar {
    std::shared_ptr<ui::Button> back;
    std::shared_ptr<ui::Button> study;
    std::shared_ptr<platform::display::TextField> caption;
};
BottomBar addBottomBar(platform::display::Sprite& parent, double y);

template <class Bar>
void addBonusBars(platform::display::Sprite& parent, std::array<std::shared_ptr<ui::BaseProcessBar>, 5>& bars,
    double labelX, double barX, double y, double step)
{
    for (size_t i = 0; i < bars.size(); ++i) {
        const double at = y + double(i) * step;
        addBonusLabel(parent, i, labelX, at - 2);
        bars[i] = ui::BaseProcessBar::create<Bar>();
        bars[i]->setX(barX);
        bars[i]->setY(at);
        parent.addChild(bars[i]);
    }
}

class FormationStrongFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.zhenxingQianghua::FormationStrongFrame";

    explicit FormationStrongFrame(ui::BitmapDataLoader* loader);

    // Shows STATE: level, proficiency (a current value above the maximum
    // is lowered to it, in STATE too), bars, description, costs against the
    // club's money and energy, picture; the strengthen button follows
    // CLUBLEVEL. A level the table has no row for shows "--" costs, no
    // picture or description, and the button off.
    void update(FormationStrongVO& state, int clubLevel);
    // The bars and the description of STATE's formation at STATE's level.
    void updateLeveInfo(const FormationStrongVO& state);
    // Takes LIST (built for one reply) into the scroll area.
    void showList(std::shared_ptr<ui::FixedList> list, bool dragToScroll);

    std::shared_ptr<ui::Button> btn_fanhui;
    std::shared_ptr<ui::Button> btn_zhenxingqianghua;
    std::shared_ptr<ui::MxBitmap> bmp_formationImg;
    std::shared_ptr<ui::ScrollSpriteContainer> formationListScroll;
    std::shared_ptr<FormationStrongFlipPagBar> flipPageBar;
    std::shared_ptr<ui::FixedList> list; // the list on show, or null
    std::shared_ptr<platform::display::TextField> txt_level;
    std::shared_ptr<ui::BaseProcessBar> proficiency;
    std::shared_ptr<platform::display::TextField> txt_desc;
    std::array<std::shared_ptr<ui::BaseProcessBar>, 5> bars; // attack, defence, speed, technique, strength
    std::shared_ptr<platform::display::TextField> txt_money;
    std::shared_ptr<platform::display::TextField> txt_energy;
    std::shared_ptr<platform::display::TextField> txt_rate;
    std::shared_ptr<platform::display::TextField> txt_help;

private:
    ui::BitmapDataLoader* m_loader;
};

// "--" for a cost of 0, else the digits with a comma every three, and TAIL.
std::string costText(int64_t cost, std::string_view tail);

} // namespace formations
