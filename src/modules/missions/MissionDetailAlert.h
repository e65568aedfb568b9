// The detail pop-up of one mission: its name, description and progress,
// up to six rewards, the claim button (on once the mission is done), the
// go button to the screen where it is done with its moving arrow, and
// cancel. Built once and filled anew at every opening.
#pragma once

#include "modules/missions/MissionVO.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class PictureKit;
}

namespace missions {

class MissionDetailAlert : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.mission::MissionDetailAlert";
    static constexpr double kWidth = 857;
    static constexpr double kHeight = 470;
    static constexpr int kArrowTurn = 6; // the arrow turns every sixth frame

    explicit MissionDetailAlert(ui::PictureKit& pictures);

    // Fills every part from the mission and its task-table row.
    void setValue(const MissionEntry& mission, const data::Taskinfo& row);

    // The arrow's place away from its rest (moving only while shown).
    double arrowOffset() const;

    std::shared_ptr<platform::display::TextField> titleText;
    std::shared_ptr<platform::display::TextField> descText;
    std::shared_ptr<platform::display::TextField> progressText;
    std::shared_ptr<ui::FixedList> rewards;
    std::shared_ptr<ui::Button> btn_go;
    std::shared_ptr<ui::Button> btn_get;
    std::shared_ptr<ui::Button> btn_cancel;
    std::shared_ptr<ui::MxBitmap> arrow;
    // The target module id of the mission shown ("-1" or "0": none).
    std::string fowardId;

private:
    void onShown(platform::Event& event);
    void onHidden(platform::Event& event);
    void onArrowFrame(platform::Event& event);

    double m_arrowRestX = 0;
    int m_arrowStep = 1;
    int m_arrowFrames = 0;
    platform::ListenerToken m_arrowTick;
};

} // namespace missions
