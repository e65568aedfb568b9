// The activities pop-up: a framed dialog (766 x 516) with a row of category
// tabs ("限时活动", "永久活动", then "开服活动" and "补偿活动" once the server
// has sent them), each tab a column of its activities beside the chosen
// one's detail: its time, its description and its reward tiers, each with
// its claim button and its reward items. Built once and reused.
#pragma once

#include "modules/rewards/requests.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/tabs/selectTabList.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class PictureKit;
}

namespace rewards {

// Sorts ENTRIES by `paixu_id` ascending with the game's exchange sort: for
// each position, each later one is swapped in when the key there is
// smaller. Equal keys end in the order this leaves (2, 2, 1 as C, B, A).
void sortByPaixu(std::vector<ActivityEntry>& entries);

// One reward item: its 71 x 71 icon, its name and "x" + count.
class JiangLiItem : public ui::IListElement {
public:
    JiangLiItem(ui::FixedList& list, ui::PictureKit* pictures);
    // DATA: {itemId, itemNum}; an item the table lacks shows its count only.
    void setValue(const platform::Value& data) override;

    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_num;

private:
    ui::PictureKit* m_pictures;
};

// One reward tier: the header picture over a faint box, the condition, the
// claim button "领取奖励" and the items two to a row.
class HuoDongSanCengJiangLiElements : public platform::display::Sprite {
public:
    HuoDongSanCengJiangLiElements(ui::PictureKit* pictures, size_t index);
    void setValue(const RewardTier& tier);
    double rowHeight() const { return m_height; }

    size_t index() const { return m_index; }
    platform::Value jiangLiId; // the claim's `id`
    std::shared_ptr<ui::Button> btn_get; // the claim's `mc`
    std::shared_ptr<platform::display::TextField> txt_condition;
    std::shared_ptr<ui::FixedList> grid;

private:
    void onClaim(platform::display::MouseEvent& event);

    ui::PictureKit* m_pictures;
    size_t m_index;
    double m_height = 0;
};

// The detail pane: the time, the description and the tier rows.
class HuoDongSanCengFrame : public platform::display::Sprite {
public:
    static constexpr double kFirstTier = 212;

    explicit HuoDongSanCengFrame(ui::PictureKit* pictures);
    void setValue(const ActivityDetail& detail);

    std::shared_ptr<platform::display::TextField> txt_time;
    std::shared_ptr<platform::display::TextField> txt_desc;
    std::vector<std::shared_ptr<HuoDongSanCengJiangLiElements>> tiers;

private:
    ui::PictureKit* m_pictures;
};

// A category tab: its entry list, the page all its entries share, and its
// own detail pane in a scroll area.
class HuoDongTabFrame : public platform::display::Sprite {
public:
    HuoDongTabFrame(ActivityTab tab, ui::PictureKit* pictures);
    // Rebuilds the entry list from LIST, sorted; the first entry is chosen.
    void setValue(std::vector<ActivityEntry> list);
    // Shows a detail in the pane and scrolls it to the top.
    void showDetail(const ActivityDetail& detail);
    void clearEntries();

    ActivityTab tab() const { return m_tab; }
    const std::vector<ActivityEntry>& entries() const { return m_entries; }

    std::shared_ptr<ui::selectTabList> selectTab;
    std::shared_ptr<platform::display::Sprite> sp;
    std::shared_ptr<HuoDongSanCengFrame> huoDongSanCeng;
    std::shared_ptr<ui::ScrollSpriteContainer> scorll;
    std::shared_ptr<ui::ScrollSpriteContainer> entryScroll; // the limited-time tab's only

private:
    ActivityTab m_tab;
    std::vector<ActivityEntry> m_entries;
};

class HuoDongFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.huodong::HuoDongFrame";
    static constexpr double kWidth = 766;
    static constexpr double kHeight = 516;

    explicit HuoDongFrame(ui::PictureKit& pictures);

    void showKaiFu();
    void showBuchang();
    HuoDongTabFrame& tabFrame(ActivityTab tab) const { return *m_tabs[size_t(tab)]; }

    std::shared_ptr<ui::Button> btn_close;
    std::shared_ptr<ui::selectTabList> selectTabBtn;
    std::shared_ptr<HuoDongTabFrame> xianshihuodong;
    std::shared_ptr<HuoDongTabFrame> yongjiuhuodong;
    std::shared_ptr<HuoDongTabFrame> kaifuhuodong;
    std::shared_ptr<HuoDongTabFrame> buchanghuodong;
    bool kaifuBoo = false;
    bool buchangBoo = false;

private:
    std::array<std::shared_ptr<HuoDongTabFrame>, 4> m_tabs;
};

} // namespace rewards
