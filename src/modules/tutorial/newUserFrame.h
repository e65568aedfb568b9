// The tutorial overlay on the tutorial layer, bottom to top: the dimming
// veil (four near-black rectangles at opacity 0.1 around the step's hole,
// which take the pointer, so only the hole can be pressed), the pulsing
// yellow outline of the hole, the bobbing arrow (54 x 54, "newUser/arrow.png"
// under the resource path) and the skip button "跳过". It is a plain sprite:
// it announces nothing on the bus, so the guide never hears itself.
#pragma once

#include "modules/tutorial/GuideFiles.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "ui/components/Button.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <optional>

namespace tutorial {

class newUserFrame : public platform::display::Sprite {
public:
    static constexpr double kStageWidth = 960;
    static constexpr double kStageHeight = 640;
    static constexpr uint32_t kVeilColor = 0x000001;
    static constexpr double kVeilAlpha = 0.1;
    static constexpr uint32_t kOutlineColor = 0xFFFF00;
    static constexpr double kArrowSize = 54;

    newUserFrame();

    // Draws STEP: the veil around its hole (none when the rectangle is
    // missing or has a zero side), and the arrow at its corner (hidden
    // unless both numbers are above 0), which starts the pulse. Null
    // changes nothing.
    void setValue(const GuideStep* step);
    // One frame of the pulse: the outline one pixel thicker or thinner,
    // the arrow one pixel up or down (the cycle is 14 frames).
    void pulse();

    bool pulsing() const { return m_pulsing; }
    int thickness() const { return m_counter; }
    const std::optional<StepRect>& hole() const { return m_rect; }

    std::shared_ptr<platform::display::Sprite> veil;
    std::shared_ptr<platform::display::Shape> outline;
    std::shared_ptr<ui::MxBitmap> arrow;
    std::shared_ptr<ui::Button> btn_Step;

private:
    void onRemovedFromStage(platform::Event& event);
    void startPulse();

    std::optional<StepRect> m_rect;
    int m_counter = 0;
    bool m_rising = true;
    bool m_pulsing = false;
    platform::ListenerToken m_frames;
};

} // namespace tutorial
