// A pulsing glow: at every frame of the target its glow's blur moves by 1
// between 1 and 20 (a cycle of 38 frames) and replaces the target's filters.
//
//   m_glow.startGlow(extensionButton);  // ... m_glow.stop() when the screen leaves
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"

#include <cstdint>
#include <memory>

namespace ui {

class GlowEx {
public:
    explicit GlowEx(uint32_t color = 0x33FFFF);

    void startGlow(const std::shared_ptr<platform::display::DisplayObject>& target);
    // Ends the pulsing and forgets the target; the last glow stays on it.
    void stop();

    double blur() const { return m_blur; }

private:
    void pulse();

    uint32_t m_color;
    double m_blur = 1;
    double m_step = 1;
    std::weak_ptr<platform::display::DisplayObject> m_target;
    platform::ListenerToken m_frames;
};

} // namespace ui
