// Ties a stage to the main loop: each frame tick of the loop becomes the
// stage's enter-frame, and after it the backend presents (draws) the frame.
// The loop ticks at the stage's frame rate.
//
//   FrameDriver driver(loop, *stage, [&] { backend.present(); });
#pragma once

#include "platform/core/MainLoop.h"
#include "platform/display/Stage.h"

#include <functional>

namespace platform::window {

class FrameDriver {
public:
    FrameDriver(MainLoop& loop, display::Stage& stage, std::function<void()> present);

private:
    ListenerToken m_enter;
    ListenerToken m_exit;
};

} // namespace platform::window
