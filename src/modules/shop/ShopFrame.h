// The shop screen (`ShopFrame`), built once and reused: the backdrop, the
// tab bar, the 2 x 2 list of offer cells filled left to right, top row
// first, the page bar, the bottom bar, and the quantity dialog, which is
// built with it and shown only as a pop-up.
#pragma once

#include "modules/shop/ShopParts.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/paging/FlipPageBar.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace shop {

class ShopFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.shop::ShopFrame";
    static constexpr double kBackX = 24;
    static constexpr double kBackY = 126;
    static constexpr double kTabsX = 60;
    static constexpr double kTabsY = 136;
    static constexpr double kListX = 44;
    static constexpr double kListY = 186;
    static constexpr double kColumnStep = 444;
    static constexpr double kRowStep = 180;
    static constexpr double kBarX = 24;
    static constexpr double kBarY = 560;

    explicit ShopFrame(ui::PictureKit& pictures);

    // Shows OFFERS (at most four) in the cells, in order.
    void showPage(std::vector<ShopItemViewVO> offers);
    // The cells on show, in order.
    std::vector<ShopItemView*> cells() const;
    const std::vector<ShopItemViewVO>& shown() const { return m_shown; }

    std::shared_ptr<TabBar> tabBar;
    std::shared_ptr<ui::FixedList> list;
    std::shared_ptr<ui::FlipPageBar> pageBar;
    std::shared_ptr<ShopDownBar> downBar;
    std::shared_ptr<shopAlert> dialog;

private:
    std::vector<ShopItemViewVO> m_shown;
};

} // namespace shop
