// The inheritance page: the open player's card and the partner's side by
// side, the stone slot between them, the partner's name box with its
// drop-down of candidates, the chance and cost, "加入", "确定", "取消" and
// the help text. The buttons and the name box start off.
#pragma once

#include "modules/training/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class PictureKit;
}

namespace training {

// A candidate row of the drop-down: the catalogue name of `entry.playerid`.
// Pressing it lights it; releasing on it sends FixListEvent::SET_CLICK on
// its list with the entry; leaving it first sends nothing.
class QHplayerItems : public ui::IListElement {
public:
    explicit QHplayerItems(ui::FixedList& list);
    void setValue(const platform::Value& entry) override;
    void spClear();
    bool lit() const;

private:
    void onDown(platform::display::MouseEvent& event);
    void onUp(platform::display::MouseEvent& event);
    void onOut(platform::display::MouseEvent& event);

    ui::FixedList& m_list;
    platform::Value m_entry;
    bool m_pressed = false;
    std::shared_ptr<platform::display::Bitmap> m_highlight;
    std::shared_ptr<platform::display::TextField> m_name;
};

class ChuanChengFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.qiuYuanQiangHua::ChuanChengFrame";
    static constexpr double kRowPitch = 28;

    // One player's card.
    struct Card {
        std::shared_ptr<platform::display::TextField> name;
        std::shared_ptr<platform::display::TextField> level;
        std::shared_ptr<platform::display::Bitmap> background;
        std::shared_ptr<ui::MxBitmap> head;
        std::array<std::shared_ptr<platform::display::TextField>, 5> values;
    };

    explicit ChuanChengFrame(ui::PictureKit& pictures);

    // Blank and off, as before any answer.
    void clear();
    // The candidates in the drop-down, one row each.
    void setCandidates(const std::vector<std::string>& candidates);
    // Draws the panel for the open player GIVER and the partner PARTNER.
    void setValue(const std::string& giver, const std::string& partner, const InheritanceFigures& figures);
    // A partner picked from the drop-down: its name, head and catalogue attributes.
    void showPartner(const std::string& partner);
    void openDropDown();
    void closeDropDown();
    void setStone(bool in);

    Card giverCard;
    Card partnerCard;
    std::shared_ptr<platform::display::Sprite> nameBox;
    std::shared_ptr<platform::display::TextField> txt_partner;
    std::shared_ptr<platform::display::Sprite> dropDown;
    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::MxBitmap> stone;
    std::shared_ptr<platform::display::TextField> txt_jilv;
    std::shared_ptr<platform::display::TextField> txt_cost;
    std::shared_ptr<ui::Button> btn_add;
    std::shared_ptr<ui::Button> btn_confirm;
    std::shared_ptr<ui::Button> btn_cancel;

private:
    void drawCard(Card& card, const std::string& playerid, const InheritanceFigures* trained);

    ui::PictureKit& m_pictures;
};

} // namespace training
