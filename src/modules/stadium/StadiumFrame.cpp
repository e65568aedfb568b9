/*
 * Builds the stadium screen as a stack of children and passes building data down to its cells. The
 * constructor makes the cells once, hidden, and later lists only refill them. Index i stands for
 * slot i + 1, in the cell names, in update() and in cellOfSlot() alike. The menu bar places its
 * own buttons but keeps no record of whose stadium is shown; the caller tells it through layout().
 */
#include "modules/stadium/StadiumFrame.h"

#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace stadium {

namespace {

constexpr double kBarY = 640 - 76;
constexpr double kButtonY = 9;
constexpr int kWideButton = 120;
constexpr double kRightMargin = 6;

} // namespace

FollowingMenuBar::FollowingMenuBar()
{
    setName("downBar");
    ui::addPicture(*this, "downBarBG");
    btn_fanhui = ui::DastroComponent::createButton(
        this, {.x = 14, .y = kButtonY, .width = 120, .height = 44, .skin = "btn5", .label = ""});
    btn_fanhui->setName("btn_fanhui");
    btn_yijianlingqu = ui::DastroComponent::createButton(this,
        {.x = kWidth - kRightMargin - kWideButton,
            .y = kButtonY,
            .width = kWideButton,
            .height = 44,
            .skin = "zhenrongUse",
            .label = "一键领取",
            .size = 22,
            .color = 0xFFFFFF});
    btn_yijianlingqu->setName("btn_yijianlingqu");
    btn_wodesheshi = ui::DastroComponent::createButton(this,
        {.x = kWidth - kRightMargin - 2 * kWideButton - 20,
            .y = kButtonY,
            .width = kWideButton,
            .height = 44,
            .skin = "zhenrongUse",
            .label = "我的体育场",
            .size = 22,
            .color = 0xFFFFFF});
    btn_wodesheshi->setName("btn_wodesheshi");
    btn_wodesheshi->setVisible(false);
}

// The rightmost place is x = 912 - 6 - 120 = 786. At a friend's with the one-key button shown, the
// way home stands at 786 - 20 - 120 = 646; without it, the way home takes 786 itself and leaves no
// gap. At home oneKeyShown is not looked at.
void FollowingMenuBar::layout(bool isMe, bool oneKeyShown)
{
    const double right = kWidth - kRightMargin - kWideButton;
    btn_yijianlingqu->setX(right);
    if (isMe) {
        btn_yijianlingqu->setLabel("一键领取");
        btn_yijianlingqu->setVisible(true);
        btn_wodesheshi->setVisible(false);
        return;
    }
    btn_yijianlingqu->setLabel("一键偷取");
    btn_wodesheshi->setVisible(true);
    btn_yijianlingqu->setVisible(oneKeyShown);
    btn_wodesheshi->setX(oneKeyShown ? right - 20 - kWideButton : right);
}

StadiumFrame::StadiumFrame(ui::PictureSource* source)
    : Canvas(kQualifiedName)
{
    setName("StadiumFrame");
    ui::addPicture(*this, "StadiumBG");
    for (size_t i = 0; i < buildingList.size(); ++i) {
        buildingList[i] = std::make_shared<BuildingElements>(source);
        buildingList[i]->setName("building" + std::to_string(i + 1));
        buildingList[i]->setVisible(false);
        addChild(buildingList[i]);
    }
    // Children draw in the order they are added, so the strip lies over the cells and the bar over
    // both.
    mask = ui::addPicture(*this, "stadiumMaskBitmap", 0, 640 - 80);
    downBar = std::make_shared<FollowingMenuBar>();
    downBar->setX((960 - FollowingMenuBar::kWidth) / 2);
    downBar->setY(kBarY);
    addChild(downBar);
}

void StadiumFrame::update(const std::vector<std::shared_ptr<BuildVO>>& list)
{
    for (size_t i = 0; i < buildingList.size(); ++i)
        buildingList[i]->update(i < list.size() ? list[i] : nullptr);
}

void StadiumFrame::clear()
{
    for (auto& cell : buildingList)
        cell->reset();
}

BuildingElements* StadiumFrame::cellOfSlot(int32_t slot) const
{
    // Slots count from 1: slot 1 is index 0, slot 10 is index 9, and 0 or 11 gives null.
    if (slot < 1 || slot > int32_t(buildingList.size()))
        return nullptr;
    return buildingList[size_t(slot - 1)].get();
}

} // namespace stadium
