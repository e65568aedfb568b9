// Formation strengthening's screen and its pieces: a row of the formation
// list, the level pager (also the tactics-study page's), and the screen with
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

// A row of the formation list: name and level over the row picture.
class FormationStrongElement : public ui::IListElement {
public:
    static constexpr double kRowStep = 88;

    explicit FormationStrongElement(ui::FixedList& list);
    // ENTRY: { formationId, formationLevel }.
    void setValue(const platform::Value& entry) override;
    void showSelected();
    void updateLevel(int32_t level);

    FormationEntry data;
    std::shared_ptr<platform::display::Bitmap> selectedBG;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;

private:
    void onSelected(ui::ListEvent& event);
    void onUnselected(ui::ListEvent& event);
    ui::FixedList& m_list;
};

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
