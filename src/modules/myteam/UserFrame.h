// The my-team screen: a tab row of "球队信息", "球队状态", "阵型展示" and
// "战术展示" over the separator "tab_Line", and the four pages. Built once
// and reused for the rest of the run.
#pragma once

#include "modules/myteam/MyTeamDetailFrameCon.h"
#include "ui/clubshows/BuffFrame.h"
#include "ui/clubshows/LineupShowFrame.h"
#include "ui/clubshows/TacticsShowFrame.h"
#include "ui/components/Canvas.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabNavigator.h"

#include <memory>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace myteam {

class UserFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.UserFrame::UserFrame";

    explicit UserFrame(ui::BitmapDataLoader* loader);

    std::shared_ptr<ui::TabNavigator> teamNavegite;
    std::shared_ptr<MyTeamDetailFrameCon> detailPage;
    std::shared_ptr<clubshows::BuffFrame> buffPage;
    std::shared_ptr<clubshows::LineupShowFrame> lineupPage;
    std::shared_ptr<clubshows::TacticsShowFrame> tacticsPage;
    std::shared_ptr<ui::Tab> detailTab;
    std::shared_ptr<ui::Tab> buffTab;
    std::shared_ptr<ui::Tab> lineupTab;
    std::shared_ptr<ui::Tab> tacticsTab;
};

} // namespace myteam
