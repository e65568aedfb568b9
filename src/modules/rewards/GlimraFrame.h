// The premium membership's pop-up: the backdrop (picture id 2011), a
// column of three tabs (newcomer gift, daily gift, membership bonus), the
// three panels in one place of which one shows, the open / renew button
// and the claim button "领取礼包". The panels' gift texts come from the
// membership-gift table once, when the frame is built.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/tabs/TabBtn.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace data {
struct Glimra;
}
namespace ui {
class PictureKit;
}

namespace rewards {

// A daily gift's line: the items present ("×" and the count), joined by ",".
std::string glimraLine(const data::Glimra& row);

// A column of tab buttons: a click selects the tab and raises
// "selectClick" on the list with the tab; selectIndex raises nothing.
class TabselectList : public platform::display::Sprite {
public:
    static constexpr std::string_view SELECT_CLICK = "selectClick";

    TabselectList();
    void push(std::shared_ptr<ui::TabBtn> tab);
    void selectIndex(size_t index);

    const std::vector<std::shared_ptr<ui::TabBtn>>& tabs() const { return m_tabs; }
    int selected() const { return m_selected; }

private:
    void onClick(platform::display::MouseEvent& event);

    std::vector<std::shared_ptr<ui::TabBtn>> m_tabs;
    int m_selected = -1;
};

// The daily gift: a line per membership level and the yearly member's area.
class MeiRiLiBao : public platform::display::Sprite {
public:
    explicit MeiRiLiBao(ui::PictureKit& pictures, const std::string& background);
    void setBmp(bool isYearly);

    std::array<std::shared_ptr<platform::display::TextField>, 8> lines;
    std::shared_ptr<ui::MxBitmap> yearIcon;
    std::shared_ptr<platform::display::TextField> yearText;
    std::shared_ptr<ui::Button> btn_KTnianfei;
    std::shared_ptr<ui::Button> btn_nianfei;
};

// The newcomer gift: the header strip and four rewards.
class XinShouLiBao : public platform::display::Sprite {
public:
    explicit XinShouLiBao(ui::PictureKit& pictures, const std::string& background);
    void setbmp(bool isMember);

    std::shared_ptr<platform::display::Bitmap> header;
    std::string headerShown() const { return m_header; }
    std::array<std::shared_ptr<ui::MxBitmap>, 4> icons;
    std::array<std::shared_ptr<platform::display::TextField>, 4> names;
    std::array<std::shared_ptr<platform::display::TextField>, 4> counts;

private:
    ui::PictureKit& m_pictures;
    std::string m_header;
};

class GlimraFrame : public platform::display::Sprite {
public:
    static constexpr double kWidth = 665;
    static constexpr double kHeight = 481;

    explicit GlimraFrame(ui::PictureKit& pictures);
    // The panel of tab INDEX (0 newcomer, 1 daily, 2 bonus); the others hidden.
    void showPanel(size_t index);
    // The open or renew buttons for a member, a yearly member.
    void setMember(bool member, bool yearly);

    std::shared_ptr<ui::Button> btn_close;
    std::shared_ptr<TabselectList> tabList;
    std::shared_ptr<XinShouLiBao> xinshou;
    std::shared_ptr<MeiRiLiBao> meiri;
    std::shared_ptr<platform::display::Bitmap> jiacheng;
    std::shared_ptr<ui::Button> btn_KTVk;
    std::shared_ptr<ui::Button> btn_xufeiVk;
    std::shared_ptr<ui::Button> btn_get;
};

} // namespace rewards
