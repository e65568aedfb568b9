// The special-training pop-up: a light veil over the whole stage, the
// 723 x 476 panel with its title and close button, and the tab row with
// "球员特训". The "属性传承" tab is built with its page but the game never
// puts it in the row; addInheritanceTab() does, for whoever wants it there.
#pragma once

#include "modules/training/QiangHuaFrame.h"
#include "platform/display/Sprite.h"
#include "ui/components/Button.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabNavigator.h"

#include <memory>
#include <string_view>

namespace training {

class QiuYuanQiangHuaFrame : public platform::display::Sprite {
public:
    static constexpr double kWidth = 723;
    static constexpr double kHeight = 476;
    // Where the pop-up layer puts the panel: centred on the 960 x 640 stage.
    static constexpr int kX = 118;
    static constexpr int kY = 82;

    QiuYuanQiangHuaFrame(
        std::shared_ptr<QiangHuaFrame> training, std::shared_ptr<ui::TabContainer> inheritance);

    // Puts "属性传承" in the row after "球员特训" (once).
    void addInheritanceTab();

    std::shared_ptr<ui::Button> btn_close;
    std::shared_ptr<ui::TabNavigator> tabs;
    std::shared_ptr<ui::Tab> trainingTab;
    std::shared_ptr<ui::Tab> inheritanceTab;
    std::shared_ptr<QiangHuaFrame> trainingPage;
    std::shared_ptr<ui::TabContainer> inheritancePage;

private:
    bool m_inheritanceAdded = false;
};

} // namespace training
