// The missions strip on the main screen: up to four mission rows one under
// another, 80 px apart, and the tooltip of the daily missions.
#pragma once

#include "modules/missions/MissionElements.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/tips/stageTip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace missions {

class MissionFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.mission::MissionFrame";
    static constexpr int kRows = 4;
    static constexpr double kRowStep = 80;
    static constexpr double kX = 20;
    static constexpr double kY = 200;

    explicit MissionFrame(ui::PictureKit& pictures);

    // Shows the first four missions, in order.
    void setValueEx(const std::vector<MissionEntry>& missions);

    // The rows showing a mission now, top first.
    std::vector<MissionElements*> shownRows() const;

    std::shared_ptr<ui::FixedList> list;
    std::shared_ptr<ui::stageTip> tip;
};

} // namespace missions
