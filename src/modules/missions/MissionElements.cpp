/*
 * Shows one mission as an icon and badge chosen from its task-table row, and passes taps on
 * through the owning list instead of acting on them. The same list sends "Jump" to the row, which
 * starts a frame listener that runs until the hop's counter reaches zero.
 */
#include "modules/missions/MissionElements.h"

#include "modules/missions/MissionEvent.h"
#include "shell/records/GameConfig.h"
#include "ui/kit/PictureKit.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace missions {

using platform::display::MouseEvent;

MissionElements::MissionElements(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("MissionElements")
    , m_list(list)
    , m_pictures(pictures)
    , m_icon(std::make_shared<ui::MxBitmap>())
    , m_badge(std::make_shared<ui::MxBitmap>())
{
    setName("MissionElements");
    setButtonMode(true);
    // The whole icon takes the tap, also before its picture has arrived.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kIconSize, kIconSize);
    graphics().endFill();
    m_icon->setSize(kIconSize, kIconSize);
    m_badge->setSize(kBadgeSize, kBadgeSize);
    m_badge->setX(kBadgeX);
    m_badge->setY(kBadgeY);
    addChild(m_icon);
    addChild(m_badge);
    // The listener sits on the list but captures this row, so its token is a member and goes when
    // the row does.
    m_jump = list.addEventListener(MissionEvent::Jump, [this](platform::Event& event) { onJump(event); });
    addEventListener(MouseEvent::CLICK, this, &MissionElements::onTap);
}

MissionElements::~MissionElements() = default;

void MissionElements::setValue(const platform::Value& data)
{
    m_mission = MissionEntry::from(data);
    const data::Taskinfo* row
        = m_mission ? data::ClientData::shared().getTaskById(m_mission->taskId) : nullptr;
    // Back to 0 when the entry cannot be read or the table lacks it.
    m_taskType = row ? row->taskType : 0;
    auto* loader = m_pictures.bitmapLoader();
    if (!row || !loader)
        return;
    const std::string folder = shell::GameConfig::resourcePath + "task/";
    loader->load(folder + iconFile(*row), m_icon);
    loader->load(folder + std::string(badgeFile(m_mission->completed)), m_badge);
}

void MissionElements::onTap(MouseEvent&)
{
    if (!m_mission)
        return;
    MissionEvent event(MissionEvent::LookDetail, m_mission->toValue());
    m_list.dispatchEvent(event);
}

void MissionElements::onJump(platform::Event&)
{
    m_hopLeft = kHopFrames;
    // A "Jump" during a hop only refills the counter. A second frame listener would run the hop at
    // double speed.
    if (!m_hop.active())
        m_hop = addEventListener(
            platform::Event::ENTER_FRAME, [this](platform::Event& event) { onHopFrame(event); });
}

void MissionElements::onHopFrame(platform::Event&)
{
    // Up and to the right in frames 1-4, back in 5-8, again in 9-12 and 13-16.
    const int frame = kHopFrames - m_hopLeft + 1;
    // With 16 left, frame is 1 and the step +1; with 12 left, frame is 5 and the step -1. The
    // badge goes from (48, -8) to (52, -12) and back.
    const double step = ((frame - 1) / 4) % 2 == 0 ? 1 : -1;
    m_badge->setX(m_badge->x() + step);
    m_badge->setY(m_badge->y() - step);
    if (--m_hopLeft > 0)
        return;
    // A hop restarted midway would end away from its place, so the badge is put back exactly.
    m_badge->setX(kBadgeX);
    m_badge->setY(kBadgeY);
    m_hop.reset();
}

} // namespace missions
