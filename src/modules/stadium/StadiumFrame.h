// The stadium screen: the ground, the ten building cells in slot order (slot
// 10 topmost), the foreground strip and the menu bar with back, collect-all
// (or steal-all) and the way back to the own stadium.
#pragma once

#include "modules/stadium/StadiumParts.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace stadium {

class FollowingMenuBar : public platform::display::Sprite {
public:
    static constexpr double kWidth = 912;
    FollowingMenuBar();

    // Lays the bar out for the own stadium or a friend's; the one-key button
    // shows only at home or at VIP level 3 and more.
    void layout(bool isMe, bool oneKeyShown);

    std::shared_ptr<ui::Button> btn_fanhui;
    std::shared_ptr<ui::Button> btn_yijianlingqu;
    std::shared_ptr<ui::Button> btn_wodesheshi;
};

class StadiumFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.stadium::StadiumFrame";
    explicit StadiumFrame(ui::PictureSource* source);

    // Hands entry i to cell i; a missing entry leaves its cell empty.
    void update(const std::vector<std::shared_ptr<BuildVO>>& list);
    // Every cell empty, as before a first list.
    void clear();
    BuildingElements* cellOfSlot(int32_t slot) const;

    std::array<std::shared_ptr<BuildingElements>, 10> buildingList;
    std::shared_ptr<platform::display::Bitmap> mask;
    std::shared_ptr<FollowingMenuBar> downBar;
};

} // namespace stadium
