// The pieces of the tactics screen: the card of a pitch or bench place
// (player, form, injury, position badge, star column), a row of the squad
// list, and a cell of the owned-formations list. The mediator fills them and
// wires their presses; they hold no line-up state of their own.
#pragma once

#include "data/FormationVO.h"
#include "data/PlayerVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/clubshows/StarComponent.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class BitmapDataLoader;
}

namespace tactics {

class PlayerOnSite : public platform::display::Sprite {
public:
    static constexpr size_t PLAY_NAME_MaxChar = 6;
    static constexpr double kWidth = 98;
    static constexpr double kHeight = 112;

    explicit PlayerOnSite(ui::BitmapDataLoader* loader);

    // The position badge of SITEID; "0" is a bench place (the badge of 15, the site kept).
    void setPlayerRole(const std::string& siteId);
    // Shows PLAYER, or clears the card when given none.
    void update(const data::PlayerVO* player);
    void showStart(const std::string& siteId);
    void setCanMoveToStatus(bool on);
    void setSelectMoveStatus();
    void clear();

    std::optional<data::PlayerVO> data;
    std::shared_ptr<ui::MxBitmap> player;
    std::shared_ptr<ui::MxBitmap> bmp_roleName;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::Bitmap> form;
    std::shared_ptr<platform::display::Bitmap> injury;
    std::shared_ptr<platform::display::Bitmap> selectRoleBG;
    std::shared_ptr<platform::display::Bitmap> goToRoleBG;
    std::shared_ptr<clubshows::StarComponent> stars;
    std::string _ZhuangTai;
    std::optional<std::string> site; // the remembered site

private:
    ui::BitmapDataLoader* m_loader;
};

class PlayerOnListElement : public platform::display::Sprite {
public:
    static constexpr double kWidth = 164;
    static constexpr double kHeight = 80;
    static constexpr double kRowStep = 88;

    PlayerOnListElement(ui::BitmapDataLoader* loader, const data::PlayerVO& player);

    void setSelected(bool on);
    bool selected() const { return selectedBG->visible(); }

    data::PlayerVO data;
    std::shared_ptr<ui::MxBitmap> bmp_image;
    std::shared_ptr<platform::display::Bitmap> selectedBG;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;
    std::shared_ptr<platform::display::TextField> txt_position;
    std::shared_ptr<platform::display::TextField> txt_rating;
    std::string _ZhuangTai;
};

class FormationElement : public platform::display::Sprite {
public:
    static constexpr double kWidth = 100;
    static constexpr double kHeight = 136;

    explicit FormationElement(const data::FormationVO& formation);

    void setSelected(bool on);
    bool selected() const { return frame->visible(); }

    data::FormationVO data;
    std::shared_ptr<platform::display::Bitmap> picture;
    std::shared_ptr<platform::display::Bitmap> frame;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;
};

} // namespace tactics
