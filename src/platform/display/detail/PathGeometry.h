// Plain geometry over recorded paths: bounds, even-odd containment and
// distance to the outline, for hit testing without a drawing surface.
#pragma once

#include "platform/display/GraphicsTypes.h"
#include "platform/display/Rectangle.h"

#include <vector>

namespace platform::display::detail {

Rectangle pathBounds(const std::vector<PathSegment>& path);
bool pathContains(const std::vector<PathSegment>& path, Point p);
bool pathNear(const std::vector<PathSegment>& path, Point p, double distance);

} // namespace platform::display::detail
