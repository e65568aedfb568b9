/*
 * Lays out the mission pop-up once in the constructor and refills the same parts in setValue().
 * Rewards pass from the task row through rewardCell() into a data provider for the list, and the
 * go button and its arrow follow one shared condition. The arrow's frame listener is started by
 * onShown() and dropped by onHidden(), so it costs nothing while the pop-up is off the stage.
 */
#include "modules/missions/MissionDetailAlert.h"

#include "modules/missions/MissionPkgElements.h"
#include "modules/missions/names.h"
#include "platform/core/Log.h"
#include "shell/records/GameConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace missions {

using namespace platform::display;

namespace {

constexpr double kTextX = 70;
// Equal margins on both sides: 857 - 2 * 70 = 717.
constexpr double kTextWidth = MissionDetailAlert::kWidth - 2 * kTextX;
constexpr double kRewardsY = 205;
constexpr double kButtonsY = 384;
constexpr double kGoX = 110;
constexpr double kGoWidth = 150;
constexpr double kArrowGap = 8;

// A wrapping text of the user's font in a box of its own size.
std::shared_ptr<TextField> textField(Sprite& parent, std::string_view name, double x, double y, double width,
    double height, double size, uint32_t color, TextAlign align, bool bold = false)
{
    auto field = ui::addLabel(parent, "", x, y, size, color, name);
    // The format is read, changed and set back, so the size and colour given to addLabel() stay in
    // it.
    TextFormat format = field->defaultTextFormat();
    format.bold = bold;
    format.align = align;
    field->setDefaultTextFormat(format);
    // Automatic sizing is turned off so that the width and height below hold and long text wraps
    // inside the box.
    field->setAutoSize(AutoSize::None);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setWidth(width);
    field->setHeight(height);
    return field;
}

std::shared_ptr<ui::Button> button(Sprite& parent, std::string_view name, double x, int width, int height,
    std::string_view skin, std::string_view label)
{
    auto made = ui::DastroComponent::createButton(&parent,
        {.x = x, .y = kButtonsY, .width = width, .height = height, .skin = skin, .label = label, .size = 18});
    made->setName(std::string(name));
    return made;
}

// What a reward cell shows: a currency's picture and count, an item's
// picture and name; none for an item the table lacks.
std::optional<platform::Value> rewardCell(const Reward& reward)
{
    platform::Value cell = platform::Value::object();
    // Currencies are tested first: their picture is named by the id itself and needs no row in the
    // item table. A num of 50 shows as "x50".
    if (isCurrency(reward.id)) {
        cell.set("file", "task/icon/" + std::to_string(reward.id) + ".png");
        cell.set("text", "x" + std::to_string(reward.num));
        return cell;
    }
    const data::Items* item = data::ClientData::shared().getItemByID(std::to_string(reward.id));
    if (!item) {
        platform::log::debug("missions", "reward item ", reward.id, " is not in the item table; left out");
        return std::nullopt;
    }
    cell.set("file", "items/" + std::string(item->icon));
    cell.set("text", std::string(item->name));
    return cell;
}

} // namespace

MissionDetailAlert::MissionDetailAlert(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
{
    setName(std::string(names::detail));
    // The backdrop is the picture listed first in the picture list.
    if (const std::string name = pictures.setName("1"); !name.empty())
        ui::addPicture(*this, name);
    titleText
        = textField(*this, names::detailTitle, 0, 30, kWidth, 40, 26, 0xFFE38A, TextAlign::Center, true);
    descText = textField(*this, names::detailDesc, kTextX, 96, kTextWidth, 60, 18, 0xFFFFFF, TextAlign::Left);
    progressText
        = textField(*this, names::detailProgress, kTextX, 160, kTextWidth, 30, 18, 0x9CF04F, TextAlign::Left);

    rewards = std::make_shared<ui::FixedList>(kShownRewards, 1, MissionPkgElements::kWidth, 0);
    rewards->build(
        [&pictures](ui::FixedList& owner) { return std::make_shared<MissionPkgElements>(owner, pictures); });
    // Centres what is seen of the row. The last cell counts only its picture, not its full width,
    // so the space to the right of that picture does not push the row to the left.
    rewards->setX(
        (kWidth - (double(kShownRewards - 1) * MissionPkgElements::kWidth + MissionPkgElements::kPictureSize))
        / 2);
    rewards->setY(kRewardsY);
    addChild(rewards);

    btn_go = button(*this, names::goButton, kGoX, int(kGoWidth), 48, "renwuGo", "现在就去比赛");
    // Centred at 353.5 and ending at 503.5, between go (110 to 260) and cancel (627 to 747).
    btn_get = button(*this, names::claimButton, (kWidth - 150) / 2, 150, 48, "renwuGet", "领取奖励");
    btn_cancel = button(*this, names::cancelButton, kWidth - kGoX - 120, 120, 44, "quxiao", "取消");

    arrow = std::make_shared<ui::MxBitmap>();
    arrow->setName(std::string(names::arrow));
    // The rest position is 110 + 150 + 8 = 268, just right of the go button; arrowOffset()
    // measures from here.
    m_arrowRestX = kGoX + kGoWidth + kArrowGap;
    arrow->setX(m_arrowRestX);
    arrow->setY(kButtonsY + 10);
    addChild(arrow);
    // Without a loader the arrow stays in place but has no picture.
    if (auto* loader = pictures.bitmapLoader())
        loader->load(shell::GameConfig::resourcePath + "UI/mission/arrow.png", arrow);

    addEventListener(platform::Event::ADDED_TO_STAGE, this, &MissionDetailAlert::onShown);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &MissionDetailAlert::onHidden);
}

void MissionDetailAlert::setValue(const MissionEntry& mission, const data::Taskinfo& row)
{
    titleText->setText(row.taskName);
    descText->setText(row.taskDesc);
    progressText->setText(progressLine(row, mission));

    platform::Value cells = platform::Value::array();
    for (const Reward& reward : rewardsOf(row)) {
        // The limit counts cells made, not rewards read, so a reward missing from the item table
        // gives its place to the next one.
        if (cells.length() == kShownRewards)
            break;
        if (auto cell = rewardCell(reward))
            cells.push(*cell);
    }
    rewards->setDataProvider(cells);

    btn_get->setEnable(mission.completed);
    // Kept as text, because the mediator compares it with module ids when go is tapped.
    fowardId = std::string(row.taskPoint);
    btn_go->setLabel(goLabel(row));
    const bool go = goEnabled(row, mission);
    btn_go->setEnable(go);
    arrow->setVisible(go);
}

double MissionDetailAlert::arrowOffset() const
{
    return arrow->x() - m_arrowRestX;
}

void MissionDetailAlert::onShown(platform::Event& event)
{
    if (event.target() != this)
        return;
    // Each showing starts from rest, whatever point of the swing the last one was hidden at.
    arrow->setX(m_arrowRestX);
    m_arrowStep = 1;
    m_arrowFrames = 0;
    m_arrowTick = addEventListener(
        platform::Event::ENTER_FRAME, [this](platform::Event& event) { onArrowFrame(event); });
}

void MissionDetailAlert::onHidden(platform::Event& event)
{
    if (event.target() != this)
        return;
    // Dropping the token ends the frame listener; the next onShown() makes a new one.
    m_arrowTick.reset();
}

void MissionDetailAlert::onArrowFrame(platform::Event&)
{
    arrow->setX(arrow->x() + m_arrowStep);
    // The step is taken before the count is tested: frames 1 to 6 carry the arrow from 0 to +6,
    // frames 7 to 12 bring it back to 0.
    if (++m_arrowFrames % kArrowTurn == 0)
        m_arrowStep = -m_arrowStep;
}

} // namespace missions
