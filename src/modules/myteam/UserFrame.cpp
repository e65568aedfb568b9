/*
 * Lays out the my-team screen once, in the constructor: the separator and the navigator go on the
 * canvas, then the four pages are built and each is wrapped in a tab that the navigator receives.
 * tabOf gives the tabs one shared look. The pages and tabs stay in members so that other code can
 * bind to a page or select a tab.
 */
#include "modules/myteam/UserFrame.h"

#include "ui/components/ScreenParts.h"

namespace myteam {

namespace {

// The tab row sits just under the title bar; the pages fill the stage below it.
constexpr double kTabsX = 31;
constexpr double kTabsY = 84;
constexpr double kTabHeight = 36;

std::shared_ptr<ui::Tab> tabOf(std::string title, std::shared_ptr<ui::TabContainer> page)
{
    return std::make_shared<ui::Tab>(
        std::move(title), std::move(page), 132, kTabHeight, "tab1", 0x009900, 0xFFFFFF);
}

} // namespace

UserFrame::UserFrame(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
{
    setName("UserFrame");
    // 84 + 36 puts the line at y = 120, the bottom edge of the tab row.
    ui::addPicture(*this, "tab_Line", kTabsX, kTabsY + kTabHeight);
    teamNavegite = std::make_shared<ui::TabNavigator>(0, kTabHeight);
    teamNavegite->setX(kTabsX);
    teamNavegite->setY(kTabsY);
    addChild(teamNavegite);
    detailPage = std::make_shared<MyTeamDetailFrameCon>(loader);
    detailPage->btn_TiaoZhan->setVisible(false);
    buffPage = std::make_shared<clubshows::BuffFrame>(loader);
    lineupPage = std::make_shared<clubshows::LineupShowFrame>(loader);
    tacticsPage = std::make_shared<clubshows::TacticsShowFrame>();
    detailTab = tabOf("球队信息", detailPage);
    buffTab = tabOf("球队状态", buffPage);
    lineupTab = tabOf("阵型展示", lineupPage);
    tacticsTab = tabOf("战术展示", tacticsPage);
    for (const auto& tab : {detailTab, buffTab, lineupTab, tacticsTab})
        teamNavegite->addTab(tab, 0);
}

} // namespace myteam
