// The market's module frame, built once and reused: a tab navigator of
// "交易大厅" (the buy hall) and "出售大厅" (the sell hall), the buy hall
// selected when it is built.
#pragma once

#include "modules/market/BuyHall.h"
#include "modules/market/SellHall.h"
#include "ui/components/Canvas.h"
#include "ui/tabs/TabNavigator.h"

#include <memory>
#include <string_view>

namespace ui {
class PictureKit;
}

namespace market {

class jiShouFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.jishou::jiShouFrame";
    // The tab row below the title bar; the pages from y 168.
    static constexpr double kTabsX = 20;
    static constexpr double kTabsY = 128;
    static constexpr double kPageY = 168;

    explicit jiShouFrame(ui::PictureKit& pictures);

    std::shared_ptr<JiaoYiFrame> buyHall;
    std::shared_ptr<chuShouFrame> sellHall;
    std::shared_ptr<ui::TabNavigator> tabs;
    std::shared_ptr<ui::Tab> buyTab;
    std::shared_ptr<ui::Tab> sellTab;
};

} // namespace market
