// Small drawing pieces the training pages share: a named picture stretched
// into a box, a word-wrapped HTML field, and a loose picture loaded under
// the resource path.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class PictureKit;
}

namespace training {

// Points BITMAP at the picture of NAME stretched to WIDTH x HEIGHT (0: its
// own size), or at nothing for an empty name or one without a picture.
void stretchPicture(
    platform::display::Bitmap& bitmap, std::string_view name, double width = 0, double height = 0);

// A field for HTML text at (X, Y), WIDTH wide and HEIGHT high.
std::shared_ptr<platform::display::TextField> htmlField(platform::display::DisplayObjectContainer& parent,
    std::string_view name, double x, double y, double width, double height, double size);

// Loads FILE under the resource path into VIEW (nothing without a loader).
void loadPicture(
    ui::PictureKit& pictures, const std::string& file, const std::shared_ptr<ui::MxBitmap>& view);

} // namespace training
