// The display objects that listen for enter-frame, in the order they began
// to, so that the stage's tick reaches each of them, on the stage or off
// it, without walking the tree. An object joins when it gains an
// enter-frame listener and leaves in its destructor, or at a tick that
// finds it no longer listening. Only the main thread uses display objects.
#pragma once

#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace platform::display::detail {

class FrameListeners {
public:
    // Keeps the object's place when it is already in.
    static void join(DisplayObject& object);
    static void leave(DisplayObject& object);
    // The objects still listening, as weak references: one destroyed while
    // the tick runs is skipped, never called, and none is kept alive by
    // the list. Those found no longer listening leave the list.
    static std::vector<std::weak_ptr<DisplayObject>> listening();
};

} // namespace platform::display::detail
