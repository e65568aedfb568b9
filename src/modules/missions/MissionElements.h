// One row of the missions strip: the mission's icon with its status badge
// at the upper right. A tap sends "LookDetail" with the row's mission on
// the list; "Jump" on the list makes the badge hop for 16 frames.
#pragma once

#include "modules/missions/MissionVO.h"
#include "platform/display/Sprite.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <optional>

namespace ui {
class PictureKit;
}

namespace missions {

class MissionElements : public ui::IListElement {
public:
    static constexpr double kIconSize = 70;
    static constexpr double kBadgeSize = 30;
    static constexpr double kBadgeX = 48;
    static constexpr double kBadgeY = -8;
    static constexpr int kHopFrames = 16;

    // The pictures come through the kit's bitmap loader (none while it has none).
    MissionElements(ui::FixedList& list, ui::PictureKit& pictures);
    ~MissionElements() override;

    // DATA is a mission entry (MissionEntry::toValue).
    void setValue(const platform::Value& data) override;

    const std::optional<MissionEntry>& mission() const { return m_mission; }
    // The task table's type of the mission shown (1 main-line), 0 before any.
    int taskType() const { return m_taskType; }
    const std::shared_ptr<ui::MxBitmap>& icon() const { return m_icon; }
    const std::shared_ptr<ui::MxBitmap>& badge() const { return m_badge; }
    // The frames of the hop still to run (0 at rest).
    int hopFramesLeft() const { return m_hopLeft; }

private:
    void onJump(platform::Event& event);
    void onHopFrame(platform::Event& event);
    void onTap(platform::display::MouseEvent& event);

    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    std::shared_ptr<ui::MxBitmap> m_icon;
    std::shared_ptr<ui::MxBitmap> m_badge;
    std::optional<MissionEntry> m_mission;
    int m_taskType = 0;
    int m_hopLeft = 0;
    platform::ListenerToken m_jump;
    platform::ListenerToken m_hop;
};

} // namespace missions
