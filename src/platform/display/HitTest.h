// Finds the pointer target under a stage point: the topmost visible object
// hit (masks, scroll rectangles and hit areas honoured), resolved to its
// nearest mouse-enabled interactive ancestor. A container with neither
// mouseEnabled nor mouseChildren is transparent to the pointer. For the
// wheel, a sprite's wheel area also counts as hit, beneath its children and
// its drawing.
#pragma once

#include "platform/display/Point.h"

namespace platform::display {

class DisplayObject;
class InteractiveObject;

struct Pick {
    enum class Kind { Miss, PassThrough, Target };
    Kind kind = Kind::Miss;
    InteractiveObject* target = nullptr;
};

enum class PickFor { Pointer, Wheel };

// `parentPoint` is in the coordinates of the node's parent's content.
Pick pickAt(DisplayObject& node, Point parentPoint, Point stagePoint, PickFor purpose = PickFor::Pointer);

} // namespace platform::display
