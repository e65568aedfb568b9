// Forward declarations of the display layer.
#pragma once

#include <memory>

namespace platform::display {

class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class FrameClip;
class Graphics;
class InteractiveObject;
class Shape;
class Sprite;
class Stage;
class TextField;
struct TextFormat;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace platform::display
