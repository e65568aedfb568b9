/*
 * Lays out the pop-up once, in its constructor: veil at the back, then panel, title, tab row and
 * close button. Coordinates are relative to the panel's corner, not the stage. The pages come from
 * outside and are only wrapped in tabs here.
 */
#include "modules/training/QiuYuanQiangHuaFrame.h"

#include "modules/training/names.h"
#include "platform/display/Shape.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"

namespace training {

using namespace platform::display;

namespace {

constexpr double kStageWidth = 960;
constexpr double kStageHeight = 640;

std::shared_ptr<ui::Tab> makeTab(std::string title, std::shared_ptr<ui::TabContainer> page)
{
    return std::make_shared<ui::Tab>(std::move(title), std::move(page), 132, 36, "tab1", 0x009900, 0xFFFFFF);
}

} // namespace

// The parameters are moved into the members, so the body must read trainingPage and
// inheritancePage; the parameters are empty by then.
QiuYuanQiangHuaFrame::QiuYuanQiangHuaFrame(
    std::shared_ptr<QiangHuaFrame> training, std::shared_ptr<ui::TabContainer> inheritance)
    : Sprite(std::string(names::popup))
    , trainingPage(std::move(training))
    , inheritancePage(std::move(inheritance))
{
    auto veil = std::make_shared<Shape>();
    veil->graphics().beginFill(0x000000, 0.3);
    // Starts at (-118, -82) to undo the pop-up's own position, so the veil's corner falls on the
    // stage's origin.
    veil->graphics().drawRect(-kX, -kY, kStageWidth, kStageHeight);
    veil->graphics().endFill();
    addChild(veil);
    auto panel = std::make_shared<Shape>();
    ui::GDI::drawAlert_Smaller(panel->graphics(), 0, 0, kWidth, kHeight);
    addChild(panel);
    ui::addPicture(*this, "titlename", 300, 8);

    tabs = std::make_shared<ui::TabNavigator>(0, 38);
    tabs->setX(11);
    tabs->setY(12);
    addChild(tabs);
    trainingTab = makeTab("球员特训", trainingPage);
    tabs->addTab(trainingTab, 0);
    // Without a page inheritanceTab stays null, which addInheritanceTab() takes as nothing to add.
    if (inheritancePage)
        inheritanceTab = makeTab("属性传承", inheritancePage);

    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 6, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::close));
}

void QiuYuanQiangHuaFrame::addInheritanceTab()
{
    if (m_inheritanceAdded || !inheritanceTab)
        return;
    m_inheritanceAdded = true;
    tabs->addTab(inheritanceTab, 0);
}

} // namespace training
