// The tactics page: the nine tactics with their levels on plates coloured
// by level, five bonus bars out of 6000 and their total out of 30000, and a
// trophy filled from the bottom by the share of levels reached, with that
// share beside the fill line. It sends no requests.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/paging/BaseProcessBar.h"

#include <array>
#include <memory>
#include <string_view>

namespace clubshows {

class TacticsShowFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.UserFrame.tacticsShow::TacticsShowFrame";
    static constexpr int kRows = 9;
    static constexpr double kTrophyHeight = 418;

    TacticsShowFrame();

    // BODY is a tactics-study reply body {tacticsPower, tacticsList}.
    void setValue(const platform::Value& body);

    std::shared_ptr<ui::Button> btn_back;
    int sum = 0;
    int MAXsum = 0;

    // Attack, defence, speed, skill, strength, total.
    std::array<std::shared_ptr<ui::AttributeProcessBar>, 6> bars;
    std::array<std::shared_ptr<platform::display::Bitmap>, kRows> plates;
    std::array<std::shared_ptr<platform::display::TextField>, kRows> rowTexts;
    std::shared_ptr<platform::display::Bitmap> unreached;
    std::shared_ptr<platform::display::Bitmap> reached;
    std::shared_ptr<platform::display::Bitmap> pointer;
    std::shared_ptr<platform::display::Sprite> shareNumber;
    std::shared_ptr<platform::display::Bitmap> percentSign;
    std::shared_ptr<platform::display::TextField> txt_help;

private:
    void drawShare(int share);

    std::shared_ptr<platform::display::Sprite> m_trophy;
    std::shared_ptr<platform::display::Shape> m_unreachedMask;
    std::shared_ptr<platform::display::Shape> m_reachedMask;
};

} // namespace clubshows
