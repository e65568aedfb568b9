// The formation page: a scrolling list of the club's formations on the
// left (the driving mediator makes it), and the chosen one on the pitch:
// eleven markers lit in three steps by the level, the description, five
// bonus bars and the composite out of 500. It sends no requests.
#pragma once

#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace clubshows {

class LineupShowFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.UserFrame::LineupShowFrame";
    static constexpr double kPitchX = 187;
    static constexpr double kBarLength = 167;

    // LOADER fetches the marker pictures (none: the markers stay empty).
    explicit LineupShowFrame(ui::BitmapDataLoader* loader);

    // ENTRY is {formationId, formationLevel}; undefined draws the empty page.
    void setValue(const platform::Value& entry);
    // The page with no formation: no level, no text, no markers, no bars.
    void showEmpty();

    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::FixedList> fix;

    std::shared_ptr<platform::display::TextField> txt_level;
    std::shared_ptr<platform::display::TextField> txt_description;
    std::array<std::shared_ptr<ui::MxBitmap>, 11> markers;
    // Attack, defence, speed, skill, strength, composite.
    std::array<std::shared_ptr<platform::display::Sprite>, 6> bars;
    std::array<std::shared_ptr<platform::display::TextField>, 6> barTexts;

private:
    ui::BitmapDataLoader* m_loader;
};

} // namespace clubshows
