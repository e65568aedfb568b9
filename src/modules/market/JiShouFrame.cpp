/*
 * Makes the two halls, then a tab navigator that switches between them.
 */
#include "modules/market/JiShouFrame.h"

#include "modules/market/names.h"
#include "ui/components/ScreenParts.h"

namespace market {

jiShouFrame::jiShouFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
    , buyHall(std::make_shared<JiaoYiFrame>(pictures))
    , sellHall(std::make_shared<chuShouFrame>(pictures))
{
    setName(std::string(names::frame));
    // The navigator stands at (20, 128), so the page offset of (-20, 40) puts its pages at x 0, y
    // 168 in the frame.
    tabs = std::make_shared<ui::TabNavigator>(-kTabsX, kPageY - kTabsY);
    tabs->setX(kTabsX);
    tabs->setY(kTabsY);
    addChild(tabs);
    buyTab = std::make_shared<ui::Tab>("交易大厅", buyHall, 132, 36, "tab1", 0x009900, 0xFFFFFF);
    sellTab = std::make_shared<ui::Tab>("出售大厅", sellHall, 132, 36, "tab1", 0x009900, 0xFFFFFF);
    tabs->addTab(buyTab, 0);
    tabs->addTab(sellTab, 0);
    tabs->setSelected(buyTab);
}

} // namespace market
